// Per-day counters and cards of the player record.
#include <algorithm>
#include <climits>

#include "Base/Util/MyUtil.h"
#include "Base/Util/TablesUtil.h"
#include "Save/GameRuntimeData.h"
#include "Save/Goods.h"
#include "Save/RecordHooks.h"
#include "engine/log/Log.h"

namespace {
// Resets the daily allowances of the record and answers whether its paid cards still count.
// RefreshReward refills the counters, draws new shop offers and rebuilds the tasks, asking
// CheckBuyTime and CheckYueKa2Level for the card bonus. Those two checks also change the record:
// an expired card is erased by the first CheckBuyTime after its end.
const cfg::Tables& T() { return Base::Util::TablesUtil::Tables(); }
constexpr int64_t CardSeconds = 2592000;  // 30 days
}  // namespace

void GameRuntimeData::RefreshReward() {
    eng::Log::Info("刷新奖励");
    RewardLastRefreshTime = RecordHooks::Now();
    if (!IsShouConged) ShouCongTip = true;
    DayAdCount = 0;
    FightRewardDoubleRemainNum = 3;
    for (int id : {::MaterialInst::ID_TILI, ::MaterialInst::ID_Build}) {
        MaterialIdToBuyAdRemainNum[id] = 3;
        MaterialIdToBuyZuanshiRemainNum[id] = 3;
    }
    SaoDangRemainNum = 3;
    // An active card never reads as level 0 here, so the total is 6 at level 1 and 8 otherwise.
    if (CheckBuyTime(BuyTimeYueKa2) > 0) SaoDangRemainNum += CheckYueKa2Level() == 1 ? 3 : 5;
    SaoDangAdRemainNum = 3;
    for (const auto& row : T().TbBaoXiang().DataList()) BaoXiangIdToAdRemainNum[row.Id] = 1;
    for (const auto& row : T().TbLiLian().DataList()) {
        LiLianIdToRemainNum[row.Id] = row.DayNum;
        LiLianIdToAdRemainNUm[row.Id] = 2;
    }

    // Cleared first, or offers of the previous draw would remain beside the new ones.
    StoreMaterialStoreIdRemainBuyNum.clear();
    std::vector<const cfg::CfgStore*> offers;
    for (const auto& row : T().TbStore().DataList())
        if (row.MaterialStoreId > 0 && row.MaterialId > 0) offers.push_back(&row);
    for (const auto* row : GM::MyUtil::RandomElements(offers, 6))
        StoreMaterialStoreIdRemainBuyNum[row->MaterialStoreId] = row->MaterialLimit;
    for (const auto& row : T().TbStore().DataList())
        if (row.ZuanshiStoreId > 0) StoreZuanShiStoreIdBuyRemainNum[row.ZuanshiStoreId] = 3;
    StoreJinBiStoreIdLookedAd.clear();
    for (const auto& row : T().TbStore().DataList())
        if (row.JinbiStoreId > 0 && row.JinbiZuanshi == 0) StoreJinBiStoreIdLookedAd[row.JinbiStoreId] = false;
    StoreZuanShiStoreIdAdRemainNum.clear();
    StoreZuanShiStoreIdAdRemainNum[1] = 10;

    TaskInsts.clear();
    for (const auto& row : T().TbTask().DataList()) TaskInsts.emplace_back(row.Id);
}

int64_t GameRuntimeData::BuyTime(const std::string& key) const {
    auto it = MapKeyToBuyTime.find(key);
    return it == MapKeyToBuyTime.end() ? 0 : it->second;
}

// A card bought at 1000 still counts at 2592999; at 2593000 its entry is erased, the record is
// saved and 0 is returned.
int64_t GameRuntimeData::CheckBuyTime(const std::string& key) {
    auto it = MapKeyToBuyTime.find(key);
    if (it == MapKeyToBuyTime.end()) return 0;
    if (RecordHooks::Now() >= it->second + CardSeconds) {
        MapKeyToBuyTime.erase(it);
        OpSave();
        return 0;
    }
    return it->second;
}

// Brings the stored level in line with the card: no active card forces 0, an active card with
// level 0 gives 1, and level 2 is left alone.
int GameRuntimeData::CheckYueKa2Level() {
    int64_t time = CheckBuyTime(BuyTimeYueKa2);
    if (YueKa2Level != 0 && time == 0)
        YueKa2Level = 0;
    else if (YueKa2Level == 0 && time > 0)
        YueKa2Level = 1;
    return YueKa2Level;
}

// The bonus is not stored: a TiLiMax of 100 gives 120 at level 1 and 130 at level 2.
int GameRuntimeData::TiLiFinalMax() {
    const int level = CheckYueKa2Level();
    const int bonus = level == 1 ? 20 : level == 2 ? 30 : 0;
    return static_cast<int>(std::min<int64_t>(int64_t{TiLiMax} + bonus, INT_MAX));
}

std::vector<::MaterialInst> GameRuntimeData::YueKaRewards() {
    return {{::MaterialInst::ID_ZuanShi, 30},
            {::MaterialInst::ID_JinBi, 300},
            {::MaterialInst::ID_RandomEquipTuZhi, 5},
            {::MaterialInst::ID_RandomSkill, 30}};
}

std::vector<::MaterialInst> GameRuntimeData::YuekaRewardsFormat() {
    return ::MaterialInst::Format(YueKaRewards()).MaterialInsts;
}
