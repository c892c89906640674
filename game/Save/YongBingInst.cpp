/*
 * Tracks a mercenary's growth along two separate paths, levels and stage steps, which both feed
 * one stored Attack. One table serves both: a row is found by its Level for level figures and by
 * its "quality_star" text for stage figures. The constructor sets Attack and the start step, then
 * LevelUp and StageUp add their gains to it. Neither checks the price; CanLevelUp and CanStageUp
 * do that against the player record.
 */
#include "Save/YongBingInst.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "Base/Util/TablesUtil.h"
#include "Gen/NumberText.h"
#include "Save/GameRuntimeData.h"

namespace {

const cfg::Tables& T() { return Base::Util::TablesUtil::Tables(); }

std::string StepText(int quality, int star) { return std::to_string(quality) + "_" + std::to_string(star); }

// "q_s" as two integers; throws when the text is not that.
std::pair<int, int> ParseStep(const std::string& text, int dataId) {
    // "3_1" gives quality 3 and star 1; "3", "3_1_0" and "3_x" all reach the throw.
    auto parts = cfg::NumberText::Split(text, "_");
    if (parts.size() == 2) {
        auto q = cfg::NumberText::ParseInt(parts[0]);
        auto s = cfg::NumberText::ParseInt(parts[1]);
        if (q && s) return {*q, *s};
    }
    throw std::invalid_argument("mercenary " + std::to_string(dataId) + ": start quality \"" + text +
                                "\" is not two integers joined by _");
}

}  // namespace

YongBingInst::YongBingInst(int id) : Id(id), Level(1) {
    // Data() in the next statement looks up Id, which the initialiser list has already set.
    Attack = InitAttack(id);
    std::tie(Quality, QualityStar) = ParseStep(Data().StartQuality, id);
}

const cfg::CfgYongBing& YongBingInst::Data() const { return T().TbYongBing().Get(Id); }

int YongBingInst::InitAttack(int dataId) {
    const std::string& start = T().TbYongBing().Get(dataId).StartQuality;
    int attack = FindByLevel(1).Attack;
    // Relies on the rows standing in step order. With a level 1 attack of 100 and gains of 5 and 7
    // on the two rows before the start step, the result is 112; the start row's own gain is left
    // for the first StageUp.
    for (const auto& row : T().TbYongBingLevelUp().DataList()) {
        if (row.QualityStar == start) return attack;
        attack += row.StageUpAddAttack;
    }
    throw std::out_of_range("mercenary " + std::to_string(dataId) + ": no step row \"" + start + "\"");
}

const cfg::CfgYongBingLevelUp& YongBingInst::FindByLevel(int level) {
    for (const auto& row : T().TbYongBingLevelUp().DataList())
        if (row.Level == level) return row;
    throw std::out_of_range("mercenary level " + std::to_string(level) + " has no row");
}

const cfg::CfgYongBingLevelUp& YongBingInst::FindByQualityStar(int quality, int star) {
    const std::string text = StepText(quality, star);
    for (const auto& row : T().TbYongBingLevelUp().DataList())
        if (row.QualityStar == text) return row;
    throw std::out_of_range("mercenary step " + text + " has no row");
}

// Kind 2 uses material 33 and kind 12 uses 43; kind 1 and any id outside the range use 32.
int YongBingInst::StageUpCostMaterialId(int dataId) { return dataId >= 2 && dataId <= 12 ? dataId + 31 : 32; }

int YongBingInst::StageUpCostMaterialId() const { return StageUpCostMaterialId(Id); }

float YongBingInst::InheritAttackPct() const { return FindByQualityStar(Quality, QualityStar).QualityInheritAttackPct; }

int YongBingInst::LevelUpCostJinBi() const { return FindByLevel(Level).LevelupCostJinbi; }

int YongBingInst::LevelUpCostMaterial() const { return FindByLevel(Level).LevelupCostMaterial; }

bool YongBingInst::CanLevelUp() const {
    if (Level >= MaxLevel) return false;
    auto& record = GameRuntimeData::Instance();
    return record.JinBi >= LevelUpCostJinBi() && record.MaterialNum(LevelUpMaterialId) >= LevelUpCostMaterial();
}

int YongBingInst::StageUpCostMaterial() const { return FindByQualityStar(Quality, QualityStar).StageUpCostMaterial; }

bool YongBingInst::CanStageUp() const {
    // At the top step the left side is already false, so neither the material nor the step row is
    // looked up.
    return !IsStageUpMax() && GameRuntimeData::Instance().MaterialNum(StageUpCostMaterialId()) >= StageUpCostMaterial();
}

bool YongBingInst::LevelUp(bool bNotify) {
    if (Level >= MaxLevel) return false;
    // Only the difference between the two level rows is added, which keeps the stage gains already
    // inside Attack. Both rows are found before anything changes, so a missing row throws with the
    // mercenary untouched.
    const int gain = FindByLevel(Level + 1).Attack - FindByLevel(Level).Attack;
    Level += 1;
    Attack += gain;
    if (bNotify) GameRuntimeData::OnYongBingLevelUp(*this);
    return true;
}

bool YongBingInst::StageUp(bool bNotify) {
    if (IsStageUpMax()) return false;
    // The gain belongs to the step being left, so it is read before Quality and QualityStar move.
    Attack += FindByQualityStar(Quality, QualityStar).StageUpAddAttack;
    // Stars run 0 to 3 within a quality, so 2_2 goes to 2_3 and 2_3 goes to 3_0.
    if (QualityStar > 2) {
        if (Quality <= 5) {
            Quality += 1;
            QualityStar = 0;
        }
    } else {
        QualityStar += 1;
    }
    if (bNotify) GameRuntimeData::OnYongBingStageUp(*this);
    return true;
}
