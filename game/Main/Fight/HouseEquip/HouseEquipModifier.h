#pragma once
// Hooks of a house device; every default does nothing.
#include "Main/Fight/FloatNumeric.h"
#include "Main/Fight/House/HouseStateEnum.h"

class HouseEquipInst;

namespace Main::Fight {

class DamageContext;

class HouseEquipModifier {
public:
    virtual ~HouseEquipModifier() = default;

    // The device's final-health value.
    virtual void OnModifyHealth(HouseEquipInst&, FloatNumeric&) {}
    // The house's final-defence value, for a mounted device.
    virtual void OnModifyDefense(HouseEquipInst&, FloatNumeric&) {}
    // After every hit that reached the wall.
    virtual void OnHouseDamage(HouseEquipInst&, DamageContext&) {}
    virtual void OnHouseStateChange(HouseEquipInst&, HouseStateEnum) {}
};

}  // namespace Main::Fight
