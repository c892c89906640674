#pragma once
// The fallbacks for device and affix ids without a class: every operation keeps its default.
#include "Main/Fight/HouseEquip/HouseEquipModifier.h"
#include "Main/Fight/HouseEquip/HouseEquipSkillModifier.h"

namespace Main::Fight {

class HouseEquipEmptyModifier final : public HouseEquipModifier {};

class HouseEquipSkillEmptyModifier final : public HouseEquipSkillModifier {};

}  // namespace Main::Fight
