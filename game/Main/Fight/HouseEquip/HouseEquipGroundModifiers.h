#pragma once
// The ground devices 1 to 6 of the trap slot (mines, freeze traps, spike groups, electric towers, grinder,
// bulldozer), registered by id; each gets its mounting with its device.
#include "Main/Fight/HouseEquip/HouseEquipModifier.h"

namespace GM {

class HouseEquip1Modifier final : public Main::Fight::HouseEquipModifier {};
class HouseEquip2Modifier final : public Main::Fight::HouseEquipModifier {};
class HouseEquip3Modifier final : public Main::Fight::HouseEquipModifier {};
class HouseEquip4Modifier final : public Main::Fight::HouseEquipModifier {};
class HouseEquip5Modifier final : public Main::Fight::HouseEquipModifier {};
class HouseEquip6Modifier final : public Main::Fight::HouseEquipModifier {};

}  // namespace GM
