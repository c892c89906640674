#pragma once
// An owned weapon: an equipment piece of the weapon slot.
#include <functional>
#include <memory>
#include <vector>

#include "Save/EquipInst.h"

namespace cfg {
class CfgWeapon;
}
namespace Main::Fight {
class JingShiCombineInst;
}

class WeaponInst : public EquipInst {
public:
    static constexpr int SpreadGunId = 2;

    WeaponInst() = default;
    // Type Weapon, the row's quality and its attack rounded half to even.
    explicit WeaponInst(int dataId);

    float Grow() const override;
    int StartQuality() const override;
    // The CfgWeapon row of DataId; throws when there is none.
    const cfg::CfgWeapon& Weapon() const;

    // The weapon spreads its bullets by itself.
    bool IsSpreadGun() const { return DataId == SpreadGunId; }
    // Quality reaches the row's "Skill<index>quality" (index 1..3); throws for another index.
    bool IsSkillUnlock(int skillIndex) const;
    // Critical roll of one hit in a battle: the row's Baoji through the weapon skill and the running battle's
    // crystal groups; true when it reaches an integer drawn from 0..99 by the battle's generator.
    bool RandomBaoji() const;
    bool RandomBaoji(const std::vector<std::shared_ptr<Main::Fight::JingShiCombineInst>>& combines) const;

    int64_t ResetReturnJinBi() const { return TotalCostJinBi(); }
    int64_t ResetReturnTuZhi() const { return TotalCostTuZhi(); }
    int64_t ResetReturnDuanZhaoShi() const { return TotalCostDuanZaoShi(); }
    // Level / 10 x 10 + 50 diamonds.
    int ResetCostZuanShi() const { return Level / 10 * 10 + 50; }
    // Back to level 0 and the row's quality and attack; crystals stay. Raises OnEquipReset.
    void Reset();

    bool IsNew = false;  // unlocked and not yet looked at
};

using WeaponInstPtr = std::shared_ptr<WeaponInst>;

void to_json(nlohmann::json& j, const WeaponInst& w);
void SaveWrite(save_json::Writer& w, const WeaponInst& weapon);
void from_json(const nlohmann::json& j, WeaponInst& w);
void SaveRead(const nlohmann::json& j, WeaponInst& w);
