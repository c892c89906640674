/*
 * Works out what a skill deals and costs at its level by scanning the skill level table on each
 * call. The object stores just DataId and Level, so every figure follows as soon as Level changes.
 * Damage factors add the gains of all rows up to the level to a base, while cooldown, duration and
 * costs come from the one row of the current level. CanLevelUp compares those costs with the
 * player record; LevelUp raises the level and notifies without looking at them, so paying is up to
 * the caller.
 */
#include "Save/SkillInst.h"

#include <stdexcept>
#include <string>

#include "Base/Util/TablesUtil.h"
#include "Gen/NumberText.h"
#include "Save/GameRuntimeData.h"
#include "Save/RecordLookups.h"

namespace {

const cfg::Tables& T() { return Base::Util::TablesUtil::Tables(); }

float NumberOrZero(const std::string& text) {
    auto value = cfg::NumberText::ParseNumber(text);
    return value ? static_cast<float>(*value) : 0.0f;
}

}  // namespace

const cfg::CfgSkill& SkillInst::Skill() const { return T().TbSkill().Get(DataId); }

const cfg::CfgSkillLevel* SkillInst::FindLevel(int id, int level) {
    for (const auto& row : T().TbSkillLevel().DataList())
        if (row.Id == id && row.Level == level) return &row;
    return nullptr;
}

const cfg::CfgSkillLevel& SkillInst::SkillLevel() const {
    const auto* row = FindLevel(DataId, Level);
    if (!row)
        throw std::out_of_range("skill " + std::to_string(DataId) + " level " + std::to_string(Level) + " has no row");
    return *row;
}

// The pointers lead into the loaded table's own rows, so they must not outlive the tables.
std::vector<const cfg::CfgSkillLevel*> SkillInst::UnlockSkillLevels() const {
    std::vector<const cfg::CfgSkillLevel*> rows;
    for (const auto& row : T().TbSkillLevel().DataList())
        if (row.Id == DataId && row.Level <= Level) rows.push_back(&row);
    return rows;
}

// Gains are cumulative: with rows of 0.1, 0.2 and 0.3 for levels 1 to 3, a skill at level 2 adds
// 0.1 + 0.2 = 0.3.
float SkillInst::DamageFactorAdd() const {
    float sum = 0.0f;
    for (const auto* row : UnlockSkillLevels()) sum += row->Damage;
    return sum;
}

float SkillInst::DamageFactor() const { return Skill().DamageFactor + DamageFactorAdd(); }

float SkillInst::ExplosionDamageFactorAdd() const {
    float sum = 0.0f;
    for (const auto* row : UnlockSkillLevels()) sum += NumberOrZero(row->ExplosionDamage);
    return sum;
}

float SkillInst::ExplosionDamageFactor() const { return Skill().ExplosionFactor + ExplosionDamageFactorAdd(); }

float SkillInst::JianSheDamageFactorAdd() const {
    float sum = 0.0f;
    for (const auto* row : UnlockSkillLevels()) sum += NumberOrZero(row->Jianshe);
    return sum;
}

float SkillInst::JianSheDamageFactor() const { return JianSheBase + JianSheDamageFactorAdd(); }

float SkillInst::CoolDown() const { return SkillLevel().Cooldown; }

float SkillInst::Duration() const {
    auto value = cfg::NumberText::ParseNumber(SkillLevel().Duration);
    return value ? static_cast<float>(*value) : Skill().Duration;
}

int SkillInst::Puncture() const {
    auto value = cfg::NumberText::ParseInt(SkillLevel().Puncture);
    return value ? *value : Skill().Puncture;
}

int SkillInst::LevelUpJinBi() const { return SkillLevel().CostJinbi; }

int SkillInst::LevelUpTuZhi() const { return SkillLevel().CostShouce; }

int SkillInst::TuZhiMaterialId() const { return RecordLookups::SkillTuZhiMaterialId(DataId); }

bool SkillInst::IsMaxLevel() const { return FindLevel(DataId, Level + 1) == nullptr; }

int SkillInst::MaxLevel() const {
    int last = 0;
    for (const auto& row : T().TbSkillLevel().DataList())
        if (row.Id == DataId) last = row.Level;
    return last;
}

bool SkillInst::IsTuZhiEnough() const {
    // Uses FindLevel rather than SkillLevel, so a level without a row answers false instead of
    // throwing.
    const auto* row = FindLevel(DataId, Level);
    return row && GameRuntimeData::Instance().MaterialNum(TuZhiMaterialId()) >= row->CostShouce;
}

bool SkillInst::CanLevelUp() const {
    // Needed before the cost test: the last level's row has cost fields too, and a rich player
    // would otherwise be told that another level is open.
    if (IsMaxLevel()) return false;
    // The price stands on the row of the level being left, not on that of the level being reached.
    const auto& row = SkillLevel();
    auto& record = GameRuntimeData::Instance();
    return record.JinBi >= row.CostJinbi && record.MaterialNum(TuZhiMaterialId()) >= row.CostShouce;
}

bool SkillInst::LevelUp() {
    if (IsMaxLevel()) return false;
    // Raised before the hook runs, so that a listener reading the skill sees the new level and its
    // sums.
    Level += 1;
    GameRuntimeData::OnSkillLevelUp(*this);
    return true;
}
