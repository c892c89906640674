#pragma once
// The fallbacks of the skill and weapon registries: every hook keeps its default.
#include "Main/Fight/Skill/SkillModifier.h"
#include "Main/Fight/SkillWeapon/WeaponSkill.h"

namespace Main::Fight {

class EmptySkill final : public SkillModifier {};

class EmptyWeaponSkill final : public WeaponSkill {};

}  // namespace Main::Fight
