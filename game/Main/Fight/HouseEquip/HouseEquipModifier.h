#pragma once
// Hooks of a house device; every default does nothing.
#include "Base/Util/FloatNumeric.h"
#include "Main/Fight/House/HouseStateEnum.h"

class HouseEquipInst;
class HousePartInst;

namespace eng {
class Transform;
}

namespace Main::Fight {

class DamageContext;

class HouseEquipModifier {
public:
    virtual ~HouseEquipModifier() = default;

    // Mounts the device of a house part in a battle (parent from the battle, disY 0, bFromFight true).
    virtual void OnInitFight(HousePartInst&, HouseEquipInst&, eng::Transform* /*parent*/, float /*disY*/,
                             bool /*bFromFight*/) {}

    // The device's final-health value.
    virtual void OnModifyHealth(HouseEquipInst&, FloatNumeric&) {}
    // The house's final-defence value, for a mounted device.
    virtual void OnModifyDefense(HouseEquipInst&, FloatNumeric&) {}
    // After every hit that reached the wall.
    virtual void OnHouseDamage(HouseEquipInst&, DamageContext&) {}
    virtual void OnHouseStateChange(HouseEquipInst&, HouseStateEnum) {}
};

}  // namespace Main::Fight
