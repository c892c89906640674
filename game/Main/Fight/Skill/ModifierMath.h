#pragma once
// Small helpers the skill families' modifiers share.
#include "Base/Util/FloatNumeric.h"
#include "Main/Fight/Skill/SkillChooseInfo.h"
#include "Save/SkillInst.h"

namespace Main::Fight::ModifierMath {

// Adds a percentage modifier; 0 adds none.
inline void AddPct(FloatNumeric& value, float points) {
    if (points != 0) value.AddModifier(ModifierType::PctAdd, points);
}

// Adds perPick points for each of picks as one percentage modifier; no pick adds none.
inline void AddPctPerPick(FloatNumeric& value, float perPick, int picks) {
    if (picks) value.AddModifier(ModifierType::PctAdd, perPick * picks);
}

// The player's permanent level of the state's skill, which the level perks read; 1 without a record.
inline int PerkLevel(const SkillChooseInfo& info) {
    auto inst = info.SkillInst();
    return inst ? inst->Level : 1;
}

// How many times a sub-skill was picked.
inline float Picks(const SkillChooseInfo& info, int subSkillId) {
    return static_cast<float>(info.ChooseNum(subSkillId));
}

}  // namespace Main::Fight::ModifierMath
