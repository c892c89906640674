#pragma once
// One equipment piece of the hero: strengthening level, quality steps and socketed crystals.
// The operations neither spend stock nor save; the screens do.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Save/JingShiInst.h"
#include "Save/SaveJson.h"

namespace cfg {
class CfgEquip;
class CfgEquipLevelUp;
}  // namespace cfg

// Equipment slots.
enum class EquipTypeEnum : int { Weapon = 1, XiangLian = 2, ShouTao = 3, YiFu = 4, YaoDai = 5, XieZi = 6 };

class EquipInst {
public:
    static constexpr int MaxQuality = 7;
    static constexpr int DuanZaoShiMaterialId = 12;  // forging stones
    static constexpr int MaxJingShiPerPiece = 5;

    EquipInst() = default;
    // Quality 1 and the attack of its CfgEquip row.
    EquipInst(int dataId, EquipTypeEnum type);
    virtual ~EquipInst() = default;

    // Factor applied to the attack gain of a quality step.
    virtual float Grow() const { return 1.0f; }
    // Quality of a new piece.
    virtual int StartQuality() const { return 1; }

    // ---- Queries ----
    // Socket list of the current loadout key; created (empty) and stored when missing.
    std::vector<JingShiInstPtr>& JingShiInsts();
    // Star count of a quality: 0 below 4, else quality - 2.
    static int MaxStar(int quality);
    int QualityMaxStar() const { return MaxStar(Quality); }
    // Key of the step row of (quality, star) in TbEquipLevelUp.
    static int StepRowKey(int quality, int qualityStar);
    // The step row; throws when the table has none.
    static const cfg::CfgEquipLevelUp& EquipLevelUpByQuality(int quality, int qualityStar);
    // Level cap at the current step.
    int MaxLevel() const;
    // Gold and drawings to reach the next level; forging stones to leave the current step.
    int LevelUpJingBi() const;
    int LevelUpTuZhi() const;
    int LevelUpQualityDuanZaoShi() const;
    const cfg::CfgEquip& Equip() const;
    bool CanLevelUp() const;
    // CanLevelUp without the gold test (reminder dots).
    bool CanLevelUpForTip() const;
    // The last step: quality 7, star 5.
    bool IsQualityAndStarMax() const;
    bool CanLevelUpQuality() const;
    // The step after the current one (the current one at the top).
    int NextQuality() const;
    int NextQualityStar() const;
    int NextMaxLevel() const;
    // First crystal of the current socket list of the same kind, or null.
    JingShiInstPtr SameJingShiInst(const JingShiInst& jingshiInst);
    bool ExistSameHighQualityJingShiInst(const JingShiInst& jingshiInst);
    // Spent so far: gold and drawings over levels 0..Level-1, forging stones over the steps passed.
    int64_t TotalCostJinBi() const;
    int64_t TotalCostTuZhi() const;
    int64_t TotalCostDuanZaoShi() const;
    // Attack gained on leaving the current step: Grow() x the row's gain, ties to even.
    int LevelUpQualityAttackAdd() const;

    // ---- Changes (no spending, no save) ----
    // One level up to MaxLevel; false (nothing changes) at the cap.
    bool LevelUp(bool bNotify);
    // One step up; false (nothing changes) at the last step.
    bool LevelUpQuality(bool bNotify);

    int DataId = 0;
    int Level = 0;
    int Quality = 0;
    int QualityStar = 0;
    EquipTypeEnum Type = EquipTypeEnum::Weapon;
    int Attack = 0;
    // Socketed crystals per loadout key.
    std::map<std::string, std::vector<JingShiInstPtr>> KeyToJingShiInsts;
};

using EquipInstPtr = std::shared_ptr<EquipInst>;

SAVE_RECORD_JSON(EquipInst, DataId, Level, Quality, QualityStar, Type, Attack, KeyToJingShiInsts)
