#pragma once
// One owned crystal.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include "Save/SaveJson.h"

namespace cfg {
class CfgJingShi;
}
namespace Main::Fight {
class JingShiModifier;
}

enum class EquipTypeEnum : int;
class JingShiInst;
using JingShiInstPtr = std::shared_ptr<JingShiInst>;

class JingShiInst {
public:
    static constexpr int MaxDataId = 236;  // only rows up to this id are drawn
    static constexpr int XiLianMaterialId = 45;

    JingShiInst() = default;
    JingShiInst(int dataId, int quality) : DataId(dataId), Quality(quality) {}

    // The CfgJingShi row of DataId; throws when there is none.
    const cfg::CfgJingShi& Data() const;
    // The slot the crystal fits.
    EquipTypeEnum EqupType() const;
    // A new modifier object of the crystal's class on every call.
    std::shared_ptr<Main::Fight::JingShiModifier> CreateModifier() const;
    // Re-roll price in material 45: 6, 12 and 24 for qualities 5, 6 and 7, else 0.
    int XiLianCost() const;

    // The row's parameter text of the crystal's quality ("Quality<q>").
    std::string QualityParamStr() const;
    // That text split at "," (or else at "，"); one part when it has neither.
    std::vector<std::string> Params() const;
    // The whole text as a number; throws std::invalid_argument when it is not one.
    float QualityParam() const;
    // Part index as a number ("25%" gives 0.25); throws on a bad index or text.
    float QualityParamEx(int index) const;
    // Whether part index is shown as a plain number rather than a percentage.
    bool IsNumber(int index) const;
    bool isNumber() const { return IsNumber(0); }
    // The texts put into the description: the parts, or the one value as "0.#", as a percentage, or for
    // the crit kinds, whose value is already in percent points, as stored with "%" ("2" shows "2%").
    std::vector<std::string> DescParams() const;

    // The crystal of the same kind socketed (current loadout) in the piece equipped in this crystal's slot.
    JingShiInstPtr EquipSameJingShiInst() const;
    bool EquipExistSameHighQualityJingShiInst() const;

    // Rows up to id 236, in file order, that have a parameter text for that quality.
    static std::vector<const cfg::CfgJingShi*> QualityDatas(int quality);
    // A new crystal of a random row of that quality (no Id yet); while UnlockLevelId <= 14 the attack
    // crystals 12, 35, 57, 80, 103 and 125 are left out. Null when no row fits.
    static JingShiInstPtr RandomByQuality(int quality);
    // The attack crystals held back in the first levels.
    static bool IsAttackCrystal(int dataId);

    std::string Id;   // GUID text, given when granted
    int DataId = 0;   // CfgJingShi id
    int Quality = 0;  // 1..7
    bool isNew = false;
    bool IsLock = false;
};

SAVE_RECORD_JSON(JingShiInst, Id, DataId, Quality, isNew, IsLock)
