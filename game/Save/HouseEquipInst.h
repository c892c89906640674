#pragma once
// An owned house device: level, quality, affixes. Only mounting and unmounting (HousePartInst) save.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include "Save/SaveJson.h"

namespace cfg {
class CfgHouseEquip;
}

class HouseEquipInst;
using HouseEquipInstPtr = std::shared_ptr<HouseEquipInst>;

class HouseEquipInst {
public:
    static constexpr int MaxLevelCap = 200;  // the level cap that applies
    static constexpr int MaxQuality = 7;
    static constexpr int ZuJianMaterialId = 29;  // device parts
    static constexpr int FallbackDataId = 8;

    // Attack and health of the row keyed 1 (0 before the tables are loaded).
    HouseEquipInst();
    HouseEquipInst(int dataId, int quality);

    // ---- Queries ----
    // The CfgHouseEquip row of DataId; throws when there is none.
    const cfg::CfgHouseEquip& Data() const;
    // The first row whose Level is level, or null.
    static const cfg::CfgHouseEquip* LevelUpInfo(int level);
    // The row keyed by a quality number; throws when there is none.
    static const cfg::CfgHouseEquip& QualityInfo(int quality);
    // Gold and device parts to reach the next level; throw when the level has no row.
    int LevelUpJingBi() const;
    int LevelUpTuZhi() const;
    bool IsLevelUpMaterialEnough() const;
    // The quality row's QualityMaxLevel (shown only; LevelUp caps at 200).
    int MaxLevel() const;
    int64_t TotalCostJinBi() const;
    int64_t TotalCostTuZhi() const;
    int64_t ResetReturnJinBi() const { return TotalCostJinBi(); }
    int64_t ResetReturnTuZhi() const { return TotalCostTuZhi(); }
    int ResetCostZuanShi() const { return Level / 10 * 10 + 50; }
    // Share of the hero's final attack the device's hits deal: 0.25 + 0.05 x (Quality - 1).
    float InheritAttackPct() const;
    // The kind's parameter text of the device's quality, its parts, and part index as a number.
    std::string QualityParam() const;
    std::vector<std::string> ParamsShow() const;
    // Part index as a float ("25%" gives 0.25); throws on a bad index or text.
    float ParamPct(int index) const;
    // Part index as an integer; throws on a bad index or text.
    int ParamInt(int index) const;
    // Strength of affix skillId on this device; throws when the affix row is absent.
    float SkillParam(int skillId) const;
    // Health through the kind's modifier, ties to even.
    int FinalHealth();

    // Affix ids, in file order, with a positive value at that quality and that part in their Parts.
    static std::vector<int> QualitySkillIds(int quality, int part);
    // One of them at random, or 0 when there is none.
    static int RandomSkillByQuality(int quality, int part);
    // A new device of that quality of a random kind of HouseEquipUnlockIds (kind 8 when that is empty).
    static HouseEquipInstPtr RandomByQuality(int quality);
    // Device kinds a player can own: rows in file order whose id is not 16, 17 or 18 and whose name is not empty.
    static std::vector<const cfg::CfgHouseEquip*> ValidHouseEquip();

    // ---- Changes (no spending, no save) ----
    // One level up; false (nothing changes) at level 200 or when the next level has no row.
    bool LevelUp();
    // One quality up; false (nothing changes) at quality 7.
    bool StageUp();
    // Level 0 and the attack and health of the row keyed 1; quality and affixes stay.
    void Reset();

    std::string Id;  // GUID text, given when granted
    int DataId = 0;  // CfgHouseEquip id
    int Level = 0;
    int Quality = 0;  // 1..7
    bool isNew = false;
    int Attack = 0;
    int Health = 0;
    std::vector<int> SkillIds;  // affix ids
};

SAVE_RECORD_JSON(HouseEquipInst, Id, DataId, Level, Quality, isNew, Attack, Health, SkillIds)
