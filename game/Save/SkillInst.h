#pragma once
// The permanent record of one hero skill: its level and the sums of its level rows.
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>
#include "Save/SaveJson.h"

namespace cfg {
class CfgSkill;
class CfgSkillLevel;
}  // namespace cfg

class SkillInst {
public:
    static constexpr float JianSheBase = 0.45f;

    SkillInst() = default;
    // Level 1; not added to the player record.
    explicit SkillInst(int dataId) : DataId(dataId), Level(1) {}

    // ---- Queries ----
    const cfg::CfgSkill& Skill() const;
    // The level row of (DataId, Level); throws when there is none.
    const cfg::CfgSkillLevel& SkillLevel() const;
    // The first row of (id, level) in file order, or null.
    static const cfg::CfgSkillLevel* FindLevel(int id, int level);
    // Rows of the skill up to the current level, in file order.
    std::vector<const cfg::CfgSkillLevel*> UnlockSkillLevels() const;
    float DamageFactorAdd() const;
    float DamageFactor() const;
    // Sums of the number texts (a text that is not a number adds nothing).
    float ExplosionDamageFactorAdd() const;
    float ExplosionDamageFactor() const;
    float JianSheDamageFactorAdd() const;
    // 0.45 plus the splash sum.
    float JianSheDamageFactor() const;
    float CoolDown() const;
    // The level row's text as a number, or the skill row's value when it is not one.
    float Duration() const;
    int Puncture() const;
    // Gold and manuals to reach the next level.
    int LevelUpJinBi() const;
    int LevelUpTuZhi() const;
    int TuZhiMaterialId() const;
    // The table has no row for the next level.
    bool IsMaxLevel() const;
    // Level of the skill's last row in file order (0 when it has none).
    int MaxLevel() const;
    bool IsTuZhiEnough() const;
    bool CanLevelUp() const;

    // ---- Changes (no spending, no save) ----
    // One level up and OnSkillLevelUp; false (nothing changes) at the last level.
    bool LevelUp();

    int DataId = 0;  // main skill id
    int Level = 0;
};

using SkillInstPtr = std::shared_ptr<SkillInst>;

SAVE_RECORD_JSON(SkillInst, DataId, Level)
