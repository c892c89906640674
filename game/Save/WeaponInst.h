#pragma once
// An owned weapon: an equipment piece of the weapon slot.
#include "Save/EquipInst.h"

namespace cfg {
class CfgWeapon;
}

class WeaponInst : public EquipInst {
public:
    WeaponInst() = default;
    // Type Weapon, the row's quality and its attack rounded half to even.
    explicit WeaponInst(int dataId);

    float Grow() const override;
    int StartQuality() const override;
    // The CfgWeapon row of DataId; throws when there is none.
    const cfg::CfgWeapon& Weapon() const;

    bool IsNew = false;  // unlocked and not yet looked at
};

using WeaponInstPtr = std::shared_ptr<WeaponInst>;

void to_json(nlohmann::json& j, const WeaponInst& w);
void from_json(const nlohmann::json& j, WeaponInst& w);
