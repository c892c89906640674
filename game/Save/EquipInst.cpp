/*
 * Computes an equipment piece's costs, caps and attack, and raises its level or quality step.
 * TbEquipLevelUp is read with two kinds of key: the plain level for level costs and attack, and
 * StepRowKey for the level cap, forging stones and attack gain of a quality step. Stock checks
 * read the player record, but LevelUp and LevelUpQuality do not repeat them, so a caller tests
 * CanLevelUp or CanLevelUpQuality first.
 */
#include "Save/EquipInst.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Base/Util/FloatNumeric.h"
#include "Base/Util/TablesUtil.h"
#include "Save/GameRuntimeData.h"

namespace {

const cfg::Tables& T() { return Base::Util::TablesUtil::Tables(); }

const cfg::CfgEquipLevelUp& LevelRow(int level) { return T().TbEquipLevelUp().Get(level); }

}  // namespace

EquipInst::EquipInst(int dataId, EquipTypeEnum type) : DataId(dataId), Quality(1), Type(type) {
    Attack = T().TbEquip().Get(dataId).Attack;
}

std::vector<JingShiInstPtr>& EquipInst::JingShiInsts() {
    // Looking up a missing loadout key inserts an empty list, so even a query such as
    // SameJingShiInst can change the saved map.
    return KeyToJingShiInsts[GameRuntimeData::Instance().NowJingShiKey];
}

int EquipInst::MaxStar(int quality) { return quality < 4 ? 0 : quality - 2; }

// Numbers the steps consecutively from 0: each lower quality takes MaxStar + 1 keys, then the
// current stars are added. Quality 5 star 1 gives 1 + 1 + 1 + 3 + 2 - 1 = 7, and the last step,
// quality 7 star 5, gives 20. A quality of 0 gives -1.
int EquipInst::StepRowKey(int quality, int qualityStar) {
    int key = 0;
    for (int i = 1; i <= quality; ++i) key += (i == quality ? qualityStar : MaxStar(i)) + 1;
    return key - 1;
}

const cfg::CfgEquipLevelUp& EquipInst::EquipLevelUpByQuality(int quality, int qualityStar) {
    return LevelRow(StepRowKey(quality, qualityStar));
}

int EquipInst::MaxLevel() const { return EquipLevelUpByQuality(Quality, QualityStar).MaxLevel; }

int EquipInst::LevelUpJingBi() const { return LevelRow(Level).CostJinbi; }

int EquipInst::LevelUpTuZhi() const { return LevelRow(Level).CostTuzhi; }

int EquipInst::LevelUpQualityDuanZaoShi() const {
    return EquipLevelUpByQuality(Quality, QualityStar).LevelupCostDuanzaoshi;
}

const cfg::CfgEquip& EquipInst::Equip() const { return T().TbEquip().Get(DataId); }

bool EquipInst::CanLevelUp() const {
    return CanLevelUpForTip() && GameRuntimeData::Instance().JinBi >= LevelUpJingBi();
}

bool EquipInst::CanLevelUpForTip() const {
    // The cap is tested first, so the cost row is not looked up for a piece already at its cap.
    return Level < MaxLevel() && GameRuntimeData::Instance().TuZhi(Type) >= LevelUpTuZhi();
}

bool EquipInst::IsQualityAndStarMax() const { return Quality > 6 && QualityStar > 4; }

bool EquipInst::CanLevelUpQuality() const {
    return !IsQualityAndStarMax() &&
           GameRuntimeData::Instance().MaterialNum(DuanZaoShiMaterialId) >= LevelUpQualityDuanZaoShi();
}

int EquipInst::NextQuality() const {
    return QualityStar < MaxStar(Quality) ? Quality : std::min(MaxQuality, Quality + 1);
}

int EquipInst::NextQualityStar() const { return QualityStar < MaxStar(Quality) ? QualityStar + 1 : 0; }

int EquipInst::NextMaxLevel() const { return EquipLevelUpByQuality(NextQuality(), NextQualityStar()).MaxLevel; }

JingShiInstPtr EquipInst::SameJingShiInst(const JingShiInst& jingshiInst) {
    for (const auto& c : JingShiInsts())
        if (c && c->DataId == jingshiInst.DataId) return c;
    return nullptr;
}

bool EquipInst::ExistSameHighQualityJingShiInst(const JingShiInst& jingshiInst) {
    auto same = SameJingShiInst(jingshiInst);
    // Equal quality counts too, and only the first crystal with that DataId is compared.
    return same && same->Quality >= jingshiInst.Quality;
}

int64_t EquipInst::TotalCostJinBi() const {
    int64_t sum = 0;
    for (int level = 0; level < Level; ++level) sum += LevelRow(level).CostJinbi;
    return sum;
}

int64_t EquipInst::TotalCostTuZhi() const {
    int64_t sum = 0;
    for (int level = 0; level < Level; ++level) sum += LevelRow(level).CostTuzhi;
    return sum;
}

int64_t EquipInst::TotalCostDuanZaoShi() const {
    // Counts the rows of the steps already left. From quality 1 to quality 5 star 1 these are keys
    // 0 to 6; steps below StartQuality() were never paid for and stay out.
    int64_t sum = 0;
    for (int q = StartQuality(); q < Quality; ++q)
        for (int s = 0; s <= MaxStar(q); ++s) sum += EquipLevelUpByQuality(q, s).LevelupCostDuanzaoshi;
    for (int s = 0; s < QualityStar; ++s) sum += EquipLevelUpByQuality(Quality, s).LevelupCostDuanzaoshi;
    return sum;
}

int EquipInst::LevelUpQualityAttackAdd() const {
    const float gain = Grow() * static_cast<float>(EquipLevelUpByQuality(Quality, QualityStar).LevelupQualityAddAttack);
    // Ties go to the even number: a factor of 1.5 on a gain of 3 is 4.5 and adds 4.
    return Main::Fight::RoundHalfEven(static_cast<double>(gain));
}

bool EquipInst::LevelUp(bool bNotify) {
    if (Level >= MaxLevel()) return false;
    const auto* next = T().TbEquipLevelUp().GetOrDefault(Level + 1);
    if (!next) return false;
    // Adds the difference between the two rows instead of setting the value, so attack from
    // quality steps survives.
    Attack += next->Attack - LevelRow(Level).Attack;
    Level += 1;
    if (bNotify) GameRuntimeData::OnEquipLevelUp(*this);
    return true;
}

bool EquipInst::LevelUpQuality(bool bNotify) {
    if (Quality > MaxQuality || (Quality == MaxQuality && QualityStar >= MaxStar(MaxQuality))) return false;
    // Taken before the step changes, because the gain belongs to the row being left.
    const int gain = LevelUpQualityAttackAdd();
    if (Quality >= 4 && QualityStar < MaxStar(Quality)) {
        QualityStar += 1;
    } else {
        // Qualities below 4 have no stars, so they come straight here, as does a quality whose
        // stars are full: 4 with 2 stars becomes 5 with none.
        Quality += 1;
        QualityStar = 0;
    }
    Attack += gain;
    if (bNotify) GameRuntimeData::OnEquipLevelUpQuality(*this);
    return true;
}
