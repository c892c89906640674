/*
 * Builds the daily reward tab for the chosen threshold. Refresh reads the toggles, takes the front
 * round of that threshold's list and rebuilds the summation tiles and a row for each matching
 * table day; it runs when the tab is enabled, a toggle turns on or OnChongZhiChange fires. Click
 * handlers keep only keys and copied rewards, look the round up again at the press, mark the claim
 * and pass the rewards to Grant. Grant saves the record, so the mark has to be set before it.
 */
#include "Main/UI/HuoDongDayTab.h"

#include <string>

#include "Base/UI/UIEventListener.h"
#include "Base/Util/TablesUtil.h"
#include "Base/Util/TimeUtil.h"
#include "Base/i18n/I18NTranslation.h"
#include "Gen/CfgHuoDong.h"
#include "Gen/Tables.h"
#include "Main/GameApp.h"
#include "Main/UI/BuySuccessModal.h"
#include "Main/UI/BuyZuanShiModal.h"
#include "Main/UI/Common/RewardMaterialItem.h"
#include "Main/UI/Common/RewardRows.h"
#include "Main/UI/Common/ScreenTexts.h"
#include "Main/UI/WuPinDetModal.h"
#include "Save/GameRuntimeData.h"
#include "Save/Goods.h"
#include "Save/HuoDongDayRoundChongZhiInst.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/res/Template.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace GM {

namespace {

using Base::Util::i18n::I18NTranslation;
using RewardRows::Find;

const cfg::Tables& T() { return Base::Util::TablesUtil::Tables(); }

// Where the cumulative rewards 2, 4 and 6 sit in their holder.
eng::Vector2 SummationPlace(int day) { return {210.f + 120.f * static_cast<float>(day - 2), -51.5f}; }

void OpenPrice(eng::GameObject* button) {
    if (button)
        Base::UI::BaseUi::AddEventListener(button)->OnClick.AddListener(
            [](eng::GameObject*, eng::PointerEventData&) { BuyZuanShiModal::Show(); });
}

}  // namespace

// ---- shared by both tabs ----

namespace HuoDongTabs {

// Returns the record's own list, so a change to a round is stored by the next save. A threshold
// other than LowThreshold selects the 300 list.
std::vector<HuoDongDayRoundChongZhiInst>& Rounds(int threshold) {
    GameRuntimeData& record = GameRuntimeData::Instance();
    return threshold == HuoDongDayTab::LowThreshold ? record.HuoDongDayRound60ChongZhiInsts
                                                    : record.HuoDongDayRound300ChongZhiInsts;
}

void SetReward(eng::GameObject* row, const std::string& path, const std::vector<int>& reward, bool canClick) {
    eng::GameObject* go = Find(row, path);
    auto* tile = go ? go->GetComponent<RewardMaterialItem>() : nullptr;
    if (!tile) return;
    // A reward is an id followed by a count; with fewer than two numbers the tile is hidden.
    go->SetActive(reward.size() >= 2);
    if (reward.size() < 2) return;
    // Ids from WeaponIDStart up are accepted without a row in the material table; a lower id needs
    // one.
    if (!T().TbMaterial().ContainsKey(reward[0]) && reward[0] < MaterialInst::WeaponIDStart) {
        eng::Log::Error("HuoDong: no material " + std::to_string(reward[0]) + " in the table; its tile stays empty");
        return;
    }
    tile->Set(MaterialInst(reward[0], reward[1]), canClick, false);
}

// Turns up to two rewards into items and skips an incomplete one: {5, 100} and {} give a single
// item, 100 of id 5.
std::vector<MaterialInst> Rewards(const std::vector<int>& reward1, const std::vector<int>& reward2) {
    std::vector<MaterialInst> list;
    if (reward1.size() >= 2) list.emplace_back(reward1[0], reward1[1]);
    if (reward2.size() >= 2) list.emplace_back(reward2[0], reward2[1]);
    return list;
}

// Format sorts the list into materials and JingShi, which the record takes through separate calls.
// The save comes after both, so it also stores the claim mark the caller has just set.
void Grant(const std::vector<MaterialInst>& list) {
    GameRuntimeData& record = GameRuntimeData::Instance();
    const Goods goods = MaterialInst::Format(list);
    record.AddMaterials(goods.MaterialInsts);
    if (!goods.JingShiInsts.empty()) record.AddJingShis(goods.JingShiInsts);
    record.ChongZhiClearReceived();
    record.OpSave();
    BuySuccessModal::Show(goods, false);
}

}  // namespace HuoDongTabs

// ---- the daily tab ----

void HuoDongDayTab::Awake() {
    // The callbacks hold a handle instead of this, so one that fires after the tab is gone finds
    // null and does nothing.
    eng::Handle<HuoDongDayTab> self(this);
    _subscription = GameRuntimeData::OnChongZhiChange.Add([self] {
        if (HuoDongDayTab* tab = self.Get()) tab->Refresh();
    });
    // Tells OnDestroy that there is a subscription to remove; a tab destroyed before Awake has
    // none.
    _subscribed = true;
    for (const char* path : {"Dang/One", "Dang/Two"}) {
        AddEventListener(path);
        if (auto* toggle = ChildComponent<eng::Toggle>(path))
            toggle->OnValueChanged.AddListener([self](bool on) {
                // Switching turns one toggle off and the other on; reacting only to "on" rebuilds
                // the list once.
                if (HuoDongDayTab* tab = self.Get(); tab && on) tab->Refresh();
            });
    }
    GameRuntimeData::Instance().ChongZhiClearReceived();
}

void HuoDongDayTab::Start() {
    ScreenTexts::SetSuffix(Child("RemainTime/Value"), ":" + I18NTranslation::FormatText(RemainTimeId));
}

void HuoDongDayTab::OnEnable() { Refresh(); }

void HuoDongDayTab::OnDestroy() {
    BaseUi::OnDestroy();
    if (_subscribed) GameRuntimeData::OnChongZhiChange.Remove(_subscription);
    _subscribed = false;
}

// Returns 0 when neither toggle is on, and Refresh then leaves the tab as it is. If both are on,
// the first one wins.
int HuoDongDayTab::Threshold() const {
    // The toggles themselves: before their first frame they may not have joined the group yet.
    auto* one = ChildComponent<eng::Toggle>("Dang/One");
    auto* two = ChildComponent<eng::Toggle>("Dang/Two");
    if (one && one->IsOn()) return LowThreshold;
    if (two && two->IsOn()) return HighThreshold;
    return 0;
}

void HuoDongDayTab::Refresh() {
    const int threshold = Threshold();
    if (threshold == 0) return;
    eng::GameObject* list = Child(ListPath);
    if (!list) {
        eng::Log::Error(std::string("HuoDongDayTab: no child \"") + ListPath + "\"");
        return;
    }
    // The rows are rebuilt from nothing each time, so the old ones must go first or they would
    // appear twice.
    ClearChild(list);
    std::vector<HuoDongDayRoundChongZhiInst>& rounds = HuoDongTabs::Rounds(threshold);
    // Stands in when the record has no round yet, so the tab still draws its rows. It lives only
    // until Refresh returns, which is why no click handler may keep a reference to round.
    HuoDongDayRoundChongZhiInst empty;
    HuoDongDayRoundChongZhiInst& round = rounds.empty() ? empty : rounds.front();
    const int reached = round.MatchDay(threshold);
    RewardRows::SetText(GetGameObject(), "TotalDay", std::to_string(reached));
    RewardRows::SetText(GetGameObject(), "TotalDayTip",
                        RewardRows::Filled(I18NTranslation::FormatText(SummationName), std::to_string(reached)));
    if (auto* bar = ChildComponent<eng::Image>("TotalProgressBg/TotalProgress"))
        bar->SetFillAmount(static_cast<float>(reached) / RoundDays);
    if (eng::GameObject* holder = Child("TotalRewardList")) {
        ClearChild(holder);
        for (int day : {2, 4, 6}) AddSummation(*holder, round, threshold, day, reached);
    }
    // The rounds key their days by the start of the day, so the current time is cut down to that
    // before it is compared.
    const int64_t today = TimeUtil::BeginOfDay(GameApp::NowTime());
    // Both flags pass from row to row through AddDay, so the table has to list the days in rising
    // order for the right row to show today's progress.
    bool todayReached = false, progressShown = false;
    for (const cfg::CfgHuoDong& row : T().TbHuoDong().DataList())
        if (row.Name == DayName && row.Condition == threshold)
            AddDay(*list, row, round, threshold, reached, today, todayReached, progressShown);
}

void HuoDongDayTab::AddSummation(eng::GameObject& holder, const HuoDongDayRoundChongZhiInst& round, int threshold,
                                 int day, int reached) {
    // Takes the first table row for this threshold and day; without one the day gets no tile.
    const cfg::CfgHuoDong* row = nullptr;
    for (const cfg::CfgHuoDong& r : T().TbHuoDong().DataList())
        if (r.Name == SummationName && r.Condition == threshold && r.Day == day) {
            row = &r;
            break;
        }
    if (!row) return;
    eng::GameObject* item = eng::Templates::Instantiate(TotalItemPath, &holder.GetTransform());
    if (!item) return;
    item->SetName(std::to_string(day));
    // Days 2, 4 and 6 land at x 210, 450 and 690.
    if (auto* rect = eng::RectTransform::Of(*item)) rect->SetAnchoredPosition(SummationPlace(day));
    HuoDongTabs::SetReward(item, "RewardItem", row->Reward1, false);
    RewardRows::SetText(item, "Day",
                        RewardRows::Filled(I18NTranslation::FormatText(SummationName), std::to_string(day)));
    // The round is const here, so find is used instead of []; a missing entry counts as not taken,
    // the same as false.
    const auto taken = round.SummationDayToReceived.find(day);
    const bool claimable = reached >= day && (taken == round.SummationDayToReceived.end() || !taken->second);
    RewardRows::Animate(Find(item, "RewardItem"), claimable);
    const int materialId = row->Reward1.empty() ? 0 : row->Reward1[0];
    // Copied so that the click handler owns its reward and does not depend on the table row.
    const std::vector<int> reward = row->Reward1;
    AddEventListener(item)->OnClick.AddListener(
        [threshold, day, materialId, reward](eng::GameObject*, eng::PointerEventData&) {
            std::vector<HuoDongDayRoundChongZhiInst>& rounds = HuoDongTabs::Rounds(threshold);
            HuoDongDayRoundChongZhiInst* first = rounds.empty() ? nullptr : &rounds.front();
            // Checked afresh at the press, so a second press on a tile already claimed opens the
            // item's details instead of paying again. The [] adds a false entry when the day has
            // none, which still means not taken.
            const bool due = first && first->MatchDay(threshold) >= day && !first->SummationDayToReceived[day];
            if (!due) {
                WuPinDetModal::Show(materialId);
                return;
            }
            first->SummationDayToReceived[day] = true;
            HuoDongTabs::Grant(HuoDongTabs::Rewards(reward, {}));
        });
}

// Draws one day in one of three states: reached (claimable or finished), in progress today, or not
// open yet. With reached 2 and neither of those days being today, days 1 and 2 are reached, day 3
// shows today's progress and day 4 on are not open. If day 2 was reached today, day 3 is not open
// either.
void HuoDongDayTab::AddDay(eng::GameObject& list, const cfg::CfgHuoDong& row, HuoDongDayRoundChongZhiInst& round,
                           int threshold, int reached, int64_t today, bool& todayReached, bool& progressShown) {
    eng::GameObject* item = eng::Templates::Instantiate(ItemPath, &list.GetTransform());
    if (!item) return;
    item->SetName(std::to_string(row.Day));
    RewardRows::SetText(item, "NameLayout/Name",
                        RewardRows::Filled(I18NTranslation::FormatText(row.Name), std::to_string(row.Day)) + ":");
    RewardRows::SetText(item, "NameLayout/Value", std::to_string(row.Condition));
    HuoDongTabs::SetReward(item, "RewardItem1", row.Reward1, true);
    HuoDongTabs::SetReward(item, "RewardItem2", row.Reward2, true);
    eng::GameObject* receive = Find(item, "ReceiveBtn");
    // Table days count from 1 and round entries from 0: with reached 3, day 3 gives 2 < 3 and
    // reads entry 2.
    if (row.Day - 1 < reached) {
        const auto [key, entry] = round.DayEntry(row.Day - 1, threshold);
        RewardRows::SetText(item, "Progress/Text", std::to_string(threshold));
        RewardRows::SetBar(item, "Progress/Value", 1);
        // Today already counts as a reached day, so no later row may show progress for it.
        if (key == today) todayReached = true;
        RewardRows::Show(item, "PriceBtn", false);
        // Key 0 holds the one claim mark of the day, which covers both rewards of the row.
        const bool taken = entry && entry->DataIdToReceived[0];
        RewardRows::Show(item, "Finish", taken);
        RewardRows::Show(receive, "", !taken);
        if (!taken && receive) {
            const std::vector<MaterialInst> rewards = HuoDongTabs::Rewards(row.Reward1, row.Reward2);
            // The handler finds the day by its key, not by its position in the round.
            const int64_t dayKey = key;
            AddEventListener(receive)->OnClick.AddListener(
                [threshold, dayKey, rewards](eng::GameObject*, eng::PointerEventData&) {
                    std::vector<HuoDongDayRoundChongZhiInst>& rounds = HuoDongTabs::Rounds(threshold);
                    if (rounds.empty()) return;
                    auto& days = rounds.front().DayToChongZhiInsts;
                    const auto it = days.find(dayKey);
                    // Pays only if the day still exists, its amount meets the threshold and it is
                    // unclaimed; the order matters, as the entry may be read only once it is known
                    // to exist.
                    if (it == days.end() || it->second.Num < threshold || it->second.DataIdToReceived[0]) return;
                    it->second.DataIdToReceived[0] = true;
                    HuoDongTabs::Grant(rewards);
                });
        }
    } else if (!progressShown && !todayReached) {
        // Set at the first unreached row, so only that one can show today's amount.
        progressShown = true;
        const auto it = round.DayToChongZhiInsts.find(today);
        // A day without an entry counts as 0, and the cap keeps the bar from passing full. With 25
        // of 60 the text is "25" and the bar about 0.42.
        const int counted = std::min(it == round.DayToChongZhiInsts.end() ? 0 : it->second.Num, threshold);
        RewardRows::SetText(item, "Progress/Text", std::to_string(counted));
        RewardRows::SetBar(item, "Progress/Value", static_cast<float>(counted) / static_cast<float>(threshold));
    } else {
        progressShown = true;
        RewardRows::SetText(item, "Progress/Text", "0");
        // Scaling the bar to zero hides it without switching its object off.
        if (eng::GameObject* bar = Find(item, "Progress/Value")) bar->GetTransform().SetLocalScale({0, 0, 0});
        RewardRows::Show(item, "NotOpen", true);
    }
    // Read after the branches above have shown or hidden the button, so the tiles animate only
    // while the row can be claimed.
    const bool receiving = receive && receive->ActiveSelf();
    RewardRows::Animate(Find(item, "RewardItem1"), receiving);
    RewardRows::Animate(Find(item, "RewardItem2"), receiving);
    OpenPrice(Find(item, "PriceBtn"));
}

}  // namespace GM
