#pragma once
// The permanent level a skill family reads for its level perks (tests are strict: above 17 means 18+).
#include "Main/Fight/Skill/SkillChooseInfo.h"
#include "Save/SkillInst.h"

namespace Main::Fight {

// The player's level of the state's skill; 1 when the player never upgraded it.
inline int PerkLevel(const SkillChooseInfo& info) {
    auto inst = info.SkillInst();
    return inst ? inst->Level : 1;
}

}  // namespace Main::Fight
