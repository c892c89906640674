/*
 * Draws the total top-up rows from the config table and the first saved round, and lets a reached
 * row be claimed. Being shown and the top-up event both lead to Refresh, which throws the old rows
 * away and has AddRow build new ones, so a tile keeps no state of its own. A claim goes the other
 * way: the click handler looks the round up in the save again, marks the row there and hands the
 * rewards to HuoDongTabs::Grant.
 */
#include "Main/UI/HuoDongTotalTab.h"

#include <string>

#include "Base/UI/UIEventListener.h"
#include "Base/Util/TablesUtil.h"
#include "Base/i18n/I18NTranslation.h"
#include "Gen/CfgHuoDong.h"
#include "Gen/Tables.h"
#include "Main/UI/BuyZuanShiModal.h"
#include "Main/UI/Common/ProgressAnim.h"
#include "Main/UI/Common/RewardRows.h"
#include "Main/UI/Common/ScreenTexts.h"
#include "Main/UI/HuoDongDayTab.h"
#include "Save/GameRuntimeData.h"
#include "Save/HuoDongChongZhiInst.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/res/Template.h"

namespace GM {

using Base::Util::i18n::I18NTranslation;
using RewardRows::Find;

void HuoDongTotalTab::Awake() {
    eng::Handle<HuoDongTotalTab> self(this);
    // The handle yields null once the tab is gone, so a late event does nothing instead of
    // reaching a dead object.
    _subscription = GameRuntimeData::OnChongZhiChange.Add([self] {
        if (HuoDongTotalTab* tab = self.Get()) tab->Refresh();
    });
    _subscribed = true;
}

void HuoDongTotalTab::Start() {
    ScreenTexts::SetSuffix(Child("TipTime/Text"), ":" + I18NTranslation::FormatText(HuoDongDayTab::RemainTimeId));
}

void HuoDongTotalTab::OnEnable() { Refresh(); }

void HuoDongTotalTab::OnDestroy() {
    BaseUi::OnDestroy();
    // The flag decides, not the id: _subscription also holds 0 before Awake has run.
    if (_subscribed) GameRuntimeData::OnChongZhiChange.Remove(_subscription);
    _subscribed = false;
}

void HuoDongTotalTab::Refresh() {
    eng::GameObject* list = Child(ListPath);
    if (!list) {
        eng::Log::Error(std::string("HuoDongTotalTab: no child \"") + ListPath + "\"");
        return;
    }
    ClearChild(list);
    auto& rounds = GameRuntimeData::Instance().HuoDongTotalChongZhiInsts;
    // Stands in when no round is saved, so the rows still appear. It dies with this call, so no
    // listener may keep a reference to round.
    HuoDongChongZhiInst empty;
    HuoDongChongZhiInst& round = rounds.empty() ? empty : rounds.front();
    for (const cfg::CfgHuoDong& row : Base::Util::TablesUtil::Tables().TbHuoDong().DataList())
        if (row.Name == GameRuntimeData::ChongZhiTotalName) AddRow(*list, row, round);
}

void HuoDongTotalTab::AddRow(eng::GameObject& list, const cfg::CfgHuoDong& row, HuoDongChongZhiInst& round) {
    eng::GameObject* item = eng::Templates::Instantiate(ItemPath, &list.GetTransform());
    if (!item) return;
    item->SetName(std::to_string(row.Id));
    RewardRows::SetText(item, "NameLayout/Name", I18NTranslation::FormatText(row.Name) + ":");
    RewardRows::SetText(item, "NameLayout/Value", std::to_string(row.Condition));
    HuoDongTabs::SetReward(item, "RewardItem1", row.Reward1, true);
    HuoDongTabs::SetReward(item, "RewardItem2", row.Reward2, true);
    eng::GameObject* receive = Find(item, "ReceiveBtn");
    // Reaching the threshold exactly counts: with a Condition of 300, Num 299 shows the price
    // button and 300 takes the other branch. There the text stops at the threshold, so Num 450
    // still reads 300.
    if (round.Num < row.Condition) {
        RewardRows::Show(receive, "", false);
        RewardRows::Show(item, "PriceBtn", true);
        RewardRows::SetBar(item, "Progress/Value", ProgressFill(round.Num, row.Condition));
        RewardRows::SetText(item, "Progress/Text", std::to_string(round.Num));
    } else {
        RewardRows::Show(item, "PriceBtn", false);
        RewardRows::SetBar(item, "Progress/Value", 1);
        RewardRows::SetText(item, "Progress/Text", std::to_string(row.Condition));
        // find, unlike operator[], adds no entry to the saved map for a row that is merely drawn.
        const auto taken = round.DataIdToReceived.find(row.Id);
        const bool claimed = taken != round.DataIdToReceived.end() && taken->second;
        RewardRows::Show(receive, "", !claimed);
        RewardRows::Show(item, "Finish", claimed);
        if (!claimed && receive) {
            const int id = row.Id, condition = row.Condition;
            const std::vector<MaterialInst> rewards = HuoDongTabs::Rewards(row.Reward1, row.Reward2);
            AddEventListener(receive)->OnClick.AddListener(
                [id, condition, rewards](eng::GameObject*, eng::PointerEventData&) {
                    auto& rounds = GameRuntimeData::Instance().HuoDongTotalChongZhiInsts;
                    // Checked again at the click, since the round may have changed or been claimed
                    // after the row was built.
                    if (rounds.empty() || rounds.front().Num < condition || rounds.front().DataIdToReceived[id]) return;
                    // Marked before Grant, which saves, so that the claim and its goods land in
                    // the same save.
                    rounds.front().DataIdToReceived[id] = true;
                    HuoDongTabs::Grant(rewards);
                });
        }
    }
    // Read after both branches have set the button: true just for a reached, unclaimed row, whose
    // rewards then animate.
    const bool receiving = receive && receive->ActiveSelf();
    RewardRows::Animate(Find(item, "RewardItem1"), receiving);
    RewardRows::Animate(Find(item, "RewardItem2"), receiving);
    if (eng::GameObject* price = Find(item, "PriceBtn"))
        AddEventListener(price)->OnClick.AddListener(
            [](eng::GameObject*, eng::PointerEventData&) { BuyZuanShiModal::Show(); });
}

}  // namespace GM
