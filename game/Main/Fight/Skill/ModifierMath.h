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

// How many times a sub-skill was picked.
inline float Picks(const SkillChooseInfo& info, int subSkillId) { return static_cast<float>(info.ChooseNum(subSkillId)); }

}  // namespace Main::Fight::ModifierMath
