#pragma once
// An owned mercenary: level 1..200 and the stage steps (quality, star) up to 6_3.
#include <memory>

#include <nlohmann/json.hpp>
#include "Save/SaveJson.h"

namespace cfg {
class CfgYongBing;
class CfgYongBingLevelUp;
}  // namespace cfg

// Place in the battle line.
enum class YongBingUpPosEnum : int { NO = 0, Left = 1, Right = 2 };

class YongBingInst {
public:
    static constexpr int MaxLevel = 200;
    static constexpr int MaxQuality = 6;
    static constexpr int MaxStar = 3;
    static constexpr int LevelUpMaterialId = 30;  // training material

    // Level 1, quality 2 (for loading).
    YongBingInst() = default;
    // Level 1 at the kind's start step, with InitAttack.
    explicit YongBingInst(int id);

    // ---- Queries ----
    const cfg::CfgYongBing& Data() const;
    bool IsUp() const { return UpPos != YongBingUpPosEnum::NO; }
    // Attack of a newly unlocked mercenary: level 1's attack plus the stage gains of the steps before its start.
    static int InitAttack(int dataId);
    // The first row of that level / of that step ("q_s"); throw when there is none.
    static const cfg::CfgYongBingLevelUp& FindByLevel(int level);
    static const cfg::CfgYongBingLevelUp& FindByQualityStar(int quality, int star);
    // Shard material of the kind: id + 31 for kinds 2..12, else 32.
    int StageUpCostMaterialId() const;
    static int StageUpCostMaterialId(int dataId);
    bool IsSkillUnlock(int skillId) const { return Quality >= skillId; }
    float InheritAttackPct() const;
    int LevelUpCostJinBi() const;
    int LevelUpCostMaterial() const;
    bool CanLevelUp() const;
    int StageUpCostMaterial() const;
    bool IsStageUpMax() const { return Quality == MaxQuality && QualityStar > 2; }
    bool CanStageUp() const;

    // ---- Changes (no spending, no save) ----
    // One level up; false (nothing changes) at level 200.
    bool LevelUp(bool bNotify);
    // One step up; false (nothing changes) at 6_3.
    bool StageUp(bool bNotify);

    int Id = 0;  // kind 1..12 (CfgYongBing id)
    int Level = 1;
    int Attack = 0;
    int Quality = 2;      // 2..6
    int QualityStar = 0;  // 0..3
    YongBingUpPosEnum UpPos = YongBingUpPosEnum::NO;
};

using YongBingInstPtr = std::shared_ptr<YongBingInst>;

SAVE_RECORD_JSON(YongBingInst, Id, Level, Attack, Quality, QualityStar, UpPos)
