// The top-up event tabs on their panel and the achievement modal: what each row shows for the counted
// diamonds, the claims (granted, rounds cleaned and saved before the dialog shows) and the achievements'
// progress and once-only claims.
#include <gtest/gtest.h>

#include "Base/Util/TablesUtil.h"
#include "Base/Util/TimeUtil.h"
#include "Gen/CfgAchievement.h"
#include "Gen/Tables.h"
#include "Main/GameApp.h"
#include "Main/UI/AchievementModal.h"
#include "Main/UI/BuySuccessModal.h"
#include "Main/UI/BuyZuanShiModal.h"
#include "Main/UI/HuoDongDayTab.h"
#include "Main/UI/HuoDongTotalTab.h"
#include "Main/UI/WuPinDetModal.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "game/rewardscreens/RewardScreensFixture.h"

namespace {

using GM::AchievementModal;
using GM::HuoDongDayTab;
using GM::HuoDongTotalTab;
using GM::TimeUtil;

// Seconds in a day; the record's times are counted in seconds.
constexpr int64_t Day = 86400;

// Tests fill the record with Count first, then call Open, which builds the panel from it, and then
// pick a threshold. Threshold, DayRow and OpenTotal search below the panel and day pointers that
// Open sets, so they come after it.
class HuoDongTest : public rewardscreens::RewardScreensTest {
protected:
    static int64_t Today() { return TimeUtil::BeginOfDay(GM::GameApp::NowTime()); }
    // Diamonds counted on the day daysAgo before today.
    static void Count(int diamonds, int daysAgo = 0) { Record().ChongZhiSummation(diamonds, Today() - Day * daysAgo); }
    // The panel gets one frame before its parts are looked up. ASSERT needs a void function, so
    // the results are left in the two members instead of being returned.
    void Open() {
        panel = GM::MainPanel::ShowSecondPanel(HuoDongDayTab::PanelPath);
        Frames(1);
        ASSERT_NE(panel, nullptr);
        day = Find(panel, "Tabs/DayTab/Content")->GetComponent<HuoDongDayTab>();
        ASSERT_NE(day, nullptr);
    }
    // Switches through the tab's own toggle, as a player would, and lets a frame pass. A value
    // other than LowThreshold selects the second toggle.
    void Threshold(int t) {
        Find(day, t == HuoDongDayTab::LowThreshold ? "Dang/One" : "Dang/Two")
            ->GetComponent<eng::Toggle>()
            ->SetIsOn(true);
        Frames(1);
    }
    // Rows are named by their day number, from 1. A claim rebuilds the list, so a row must be
    // looked up again afterwards rather than kept.
    eng::GameObject* DayRow(int d) {
        for (eng::GameObject* row : Rows(Find(day, HuoDongDayTab::ListPath)))
            if (row->Name() == std::to_string(d)) return row;
        return nullptr;
    }
    HuoDongTotalTab* OpenTotal() {
        Find(panel, "Tabs/TotalTab")->GetComponent<eng::Toggle>()->SetIsOn(true);
        Frames(1);
        return Find(panel, "Tabs/TotalTab/Content")->GetComponent<HuoDongTotalTab>();
    }
    // Both are overwritten by the next Open and are not valid after the panel is destroyed.
    eng::GameObject* panel = nullptr;
    HuoDongDayTab* day = nullptr;
};

TEST_F(HuoDongTest, TheDayRowsFollowTheCountedDiamonds) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> counts;  // diamonds, days ago
        int threshold;
        // Number of days that met the threshold. With 90 yesterday and 75 today at threshold 60
        // both days count, so this is 2, and the two row texts stop at "60".
        int reached;
        std::string row1, row2;  // "Progress/Text" of days 1 and 2
        // Day 2 is open once day 1 was met on an earlier day. If day 1 is met today, day 2 has not
        // come yet and stays closed.
        bool row2NotOpen;
    };
    const Case cases[] = {
        {"60 of 300 today", {{60, 0}}, 300, 0, "60", "0", true},
        {"300 reached today", {{300, 0}}, 300, 1, "300", "0", true},
        {"reached yesterday, 40 today", {{60, 1}, {40, 0}}, 60, 1, "60", "40", false},
        {"over the threshold, capped", {{90, 1}, {75, 0}}, 60, 2, "60", "60", false},
        {"nothing counted", {}, 60, 0, "0", "0", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Counted diamonds feed the rounds of both thresholds, so both lists are emptied before
        // the case adds its own. This happens before Open, because the panel shows what the record
        // holds then.
        Record().HuoDongDayRound60ChongZhiInsts.clear();
        Record().HuoDongDayRound300ChongZhiInsts.clear();
        for (auto [diamonds, ago] : c.counts) Count(diamonds, ago);
        Open();
        Threshold(c.threshold);
        EXPECT_EQ(TextOf(Find(day, "TotalDay")), std::to_string(c.reached));
        // The bar is the share of a seven-day round: 2 reached days fill 2/7 of it.
        EXPECT_FLOAT_EQ(Find(day, "TotalProgressBg/TotalProgress")->GetComponent<eng::Image>()->FillAmount(),
                        c.reached / 7.f);
        EXPECT_EQ(Rows(Find(day, HuoDongDayTab::ListPath)).size(), 7u);
        EXPECT_EQ(TextOf(Find(DayRow(1), "Progress/Text")), c.row1);
        EXPECT_EQ(TextOf(Find(DayRow(2), "Progress/Text")), c.row2);
        EXPECT_EQ(Shown(DayRow(2), "NotOpen"), c.row2NotOpen);
        // Days fill in order, so one reached day is enough to make row 1 claimable. The claim
        // button and the price button exclude each other.
        EXPECT_EQ(Shown(DayRow(1), "ReceiveBtn"), c.reached >= 1);
        EXPECT_EQ(Shown(DayRow(1), "PriceBtn"), c.reached < 1);
        EXPECT_EQ(Animating(Find(DayRow(1), "RewardItem1")), c.reached >= 1);
        EXPECT_EQ(TextOf(Find(DayRow(1), "NameLayout/Value")), std::to_string(c.threshold));
        // The next case opens its own panel, so this one is destroyed and given a frame to go.
        eng::Object::Destroy(panel);
        Frames(1);
    }
}

TEST_F(HuoDongTest, ADayClaimGrantsSavesAndRebuildsTheTab) {
    Count(60, 1);
    Open();
    Threshold(60);
    // The claim is checked by difference, so the starting amounts do not matter.
    const int gold = Record().JinBi, diamonds = Record().ZuanShi;
    // A handle turns null when its object is destroyed, so it can be asked after the claim; a
    // plain pointer would dangle.
    eng::Handle<eng::GameObject> oldRow(DayRow(1));
    ASSERT_TRUE(Click(Find(oldRow.Get(), "ReceiveBtn")));
    EXPECT_EQ(Record().JinBi, gold + 3500);
    EXPECT_EQ(Record().ZuanShi, diamonds + 15);
    auto* dialog = Top<GM::BuySuccessModal>();
    ASSERT_NE(dialog, nullptr);
    // The gold and diamonds have already gone up while the dialog is still open, so closing it
    // must not be what adds them.
    EXPECT_FALSE(dialog->IsCloseAddToSave());
    // The claim's change rebuilt the rows: the old one is gone.
    EXPECT_EQ(oldRow.Get(), nullptr);
    Canvas().CloseModal();
    Frames(1);
    eng::GameObject* row = DayRow(1);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(Shown(row, "Finish"));
    EXPECT_FALSE(Shown(row, "ReceiveBtn"));
    EXPECT_FALSE(Animating(Find(row, "RewardItem1")));
    GameRuntimeData& saved = Saved();
    EXPECT_EQ(saved.JinBi, gold + 3500);
    ASSERT_EQ(saved.HuoDongDayRound60ChongZhiInsts.size(), 1u);
    // DayEntry counts days from 0, so entry 0 is the row named "1".
    EXPECT_TRUE(saved.HuoDongDayRound60ChongZhiInsts.front().DayEntry(0, 60).second->DataIdToReceived[0]);
}

// Two earlier days at 60 make the reward for 2 days due and leave the one for 4 days out of reach.
TEST_F(HuoDongTest, CumulativeRewardsOpenAtTwoReachedDaysAndOtherwiseShowTheirDetail) {
    Count(60, 2);
    Count(60, 1);
    Open();
    Threshold(60);
    eng::GameObject* holder = Find(day, "TotalRewardList");
    ASSERT_EQ(Rows(holder).size(), 3u);
    eng::GameObject* two = Find(holder, "2");
    eng::GameObject* four = Find(holder, "4");
    ASSERT_TRUE(two && four);
    EXPECT_TRUE(Animating(Find(two, "RewardItem")));
    EXPECT_FALSE(Animating(Find(four, "RewardItem")));
    const int keys = Record().MaterialNum(47);
    // The reward that is not due is clicked first: it opens the item's detail and must leave the
    // key count at the starting value, which the real claim then raises by one.
    ASSERT_TRUE(Click(four));
    EXPECT_NE(Top<GM::WuPinDetModal>(), nullptr);
    EXPECT_EQ(Record().MaterialNum(47), keys);
    Canvas().CloseModal();
    Frames(1);
    ASSERT_TRUE(Click(two));
    EXPECT_EQ(Record().MaterialNum(47), keys + 1);
    EXPECT_TRUE(Record().HuoDongDayRound60ChongZhiInsts.front().SummationDayToReceived[2]);
    EXPECT_EQ(Saved().MaterialNum(47), keys + 1);
}

TEST_F(HuoDongTest, ANewRoundStartsAfterSevenReachedDaysAndTheOldOneStaysInView) {
    // Counted from the oldest day forward. Seven of the eight days fill the first round and the
    // eighth starts a second.
    for (int ago = 8; ago >= 1; --ago) Count(60, ago);
    ASSERT_EQ(Record().HuoDongDayRound60ChongZhiInsts.size(), 2u);
    Open();
    Threshold(60);
    // The tab stays on the full round while its rewards are unclaimed; the new round would show 1
    // here.
    EXPECT_EQ(TextOf(Find(day, "TotalDay")), "7");
    for (int d = 1; d <= 7; ++d) EXPECT_TRUE(Shown(DayRow(d), "ReceiveBtn")) << d;
}

TEST_F(HuoDongTest, WithNoToggleOnTheTabShowsNothingNew) {
    Open();
    Threshold(60);
    const auto before = Rows(Find(day, HuoDongDayTab::ListPath));
    Find(day, "Dang")->GetComponent<eng::ToggleGroup>()->SetAllTogglesOff(false);
    EXPECT_EQ(day->Threshold(), 0);
    day->Refresh();
    // The lists hold pointers, so equality means the very same row objects are still there and
    // Refresh rebuilt nothing.
    EXPECT_EQ(Rows(Find(day, HuoDongDayTab::ListPath)), before);
}

TEST_F(HuoDongTest, TheLabelsAndThePriceButton) {
    Open();
    Frames(1);
    EXPECT_EQ(TextOf(Find(day, "RemainTime/Value")), ":" + T(HuoDongDayTab::RemainTimeId));
    // Nothing has been counted, so day 1 shows its price button, which leads to the diamond
    // purchase dialog.
    ASSERT_TRUE(Click(Find(DayRow(1), "PriceBtn")));
    EXPECT_NE(Top<GM::BuyZuanShiModal>(), nullptr);
}

TEST_F(HuoDongTest, TheTotalRoundOverflowsAndAClaimCleansAFinishedRound) {
    const int cap = GameRuntimeData::ChongZhiTotalCap();
    // One top-up larger than the cap is split: the first round takes exactly the cap and the
    // remaining 200 open a second round.
    Count(cap + 200, 0);
    auto& rounds = Record().HuoDongTotalChongZhiInsts;
    ASSERT_EQ(rounds.size(), 2u);
    EXPECT_EQ(rounds[0].Num, cap);
    EXPECT_EQ(rounds[1].Num, 200);
    // Every row of the first round but the last claimed.
    std::vector<int> ids;
    // The table also holds rows of other events, so they are filtered by name. The ids keep the
    // table's order, which makes ids.back() the last reward of the round.
    for (const auto& row : Base::Util::TablesUtil::Tables().TbHuoDong().DataList())
        if (row.Name == GameRuntimeData::ChongZhiTotalName) ids.push_back(row.Id);
    // Stops one short, so a single claim is left to finish the round.
    for (size_t i = 0; i + 1 < ids.size(); ++i) rounds[0].DataIdToReceived[ids[i]] = true;
    Open();
    HuoDongTotalTab* total = OpenTotal();
    ASSERT_NE(total, nullptr);
    eng::GameObject* list = Find(total, HuoDongTotalTab::ListPath);
    ASSERT_EQ(Rows(list).size(), ids.size());
    eng::GameObject* last = Find(list, std::to_string(ids.back()));
    EXPECT_TRUE(Shown(last, "ReceiveBtn"));
    EXPECT_TRUE(Shown(Find(list, std::to_string(ids.front())), "Finish"));
    const int diamonds = Record().ZuanShi;
    ASSERT_TRUE(Click(Find(last, "ReceiveBtn")));
    EXPECT_EQ(Record().ZuanShi, diamonds + 300);
    // The claim of 300 diamonds completes the full round, which is then removed. The round with
    // 200 is the one left, both in the record and in the save.
    ASSERT_EQ(Record().HuoDongTotalChongZhiInsts.size(), 1u);
    EXPECT_EQ(Saved().HuoDongTotalChongZhiInsts.size(), 1u);
    Canvas().CloseModal();
    Frames(1);
    // The next round in view: 200 counted, the first row (100) due, the others not.
    list = Find(total, HuoDongTotalTab::ListPath);
    eng::GameObject* first = Find(list, std::to_string(ids.front()));
    EXPECT_TRUE(Shown(first, "ReceiveBtn"));
    eng::GameObject* second = Find(list, std::to_string(ids[1]));
    EXPECT_TRUE(Shown(second, "PriceBtn"));
    EXPECT_EQ(TextOf(Find(second, "Progress/Text")), "200");
    // The second row needs 300, so 200 fills two thirds of its bar. The comparison allows for
    // rounding in the bar's measured width.
    EXPECT_NEAR(BarX(second, "Progress/Value"), 200.f / 300, 1e-5);
    EXPECT_FALSE(Shown(second, "RewardItem2"));
}

class AchievementModalTest : public rewardscreens::RewardScreensTest {
protected:
    AchievementModal* Open() { return OpenModal<AchievementModal>(AchievementModal::TemplatePath); }
    // Rows are named by achievement id. They are looked up afresh on each call, so a rebuilt list
    // does no harm.
    static eng::GameObject* Row(AchievementModal* modal, int id) {
        return Find(Find(modal, AchievementModal::ListPath), std::to_string(id));
    }
    // Complete covers both a reward waiting to be claimed and one already taken.
    static bool Complete(eng::GameObject* row) { return Shown(row, "ReceiveBtn") || Shown(row, "Received"); }
};

TEST_F(AchievementModalTest, ProgressPastTheTargetShowsTheTargetWithAFullBar) {
    // One kill count serves two achievements: 5000 is past the target of 1000 for id 3, which
    // shows "1000/1000", and short of the 20000 for id 4, which shows its real progress.
    Record().KillMonsterCount = 5000;
    AchievementModal* modal = Open();
    ASSERT_NE(modal, nullptr);
    EXPECT_EQ(Rows(Find(modal, AchievementModal::ListPath)).size(),
              Base::Util::TablesUtil::Tables().TbAchievement().DataList().size());
    eng::GameObject* row = Row(modal, 3);
    EXPECT_EQ(TextOf(Find(row, "Progress/Text")), "1000/1000");
    EXPECT_FLOAT_EQ(BarX(row, "Progress/Value"), 1);
    EXPECT_TRUE(Shown(row, "ReceiveBtn"));
    EXPECT_FALSE(Shown(row, "GoBtn"));
    EXPECT_EQ(TextOf(Find(row, "ReceiveBtn/Reward/Value")), "x50");
    eng::GameObject* open = Row(modal, 4);
    EXPECT_EQ(TextOf(Find(open, "Progress/Text")), "5000/20000");
    EXPECT_TRUE(Shown(open, "GoBtn"));
    EXPECT_FALSE(Complete(open));
    auto* icon = Find(row, "Icon")->GetComponent<eng::Image>();
    ASSERT_NE(icon->GetSprite(), nullptr);
    // The go button of an unfinished achievement closes the modal.
    ASSERT_TRUE(Click(Find(open, "GoBtn")));
    EXPECT_TRUE(Canvas().Modals().empty());
}

TEST_F(AchievementModalTest, AClaimWithoutAPriorRecordSurvivesARestart) {
    Record().KillMonsterCount = 1000;
    // With the list emptied, the claim has to create the entry it marks as received.
    Record().Achievements.clear();
    const int diamonds = Record().ZuanShi;
    AchievementModal* modal = Open();
    ASSERT_TRUE(Click(Find(Row(modal, 3), "ReceiveBtn")));
    // A claim plays its own sound in place of the common button sound, not on top of it.
    EXPECT_EQ(SoundCount("升级和进阶音效"), 1);
    EXPECT_EQ(SoundCount("通用按钮音效"), 0);
    EXPECT_EQ(Record().ZuanShi, diamonds + 50);
    EXPECT_TRUE(Shown(Row(modal, 3), "Received"));
    GameRuntimeData& saved = Saved();
    EXPECT_TRUE(saved.Achievement(3).IsReceived);
    EXPECT_EQ(saved.ZuanShi, diamonds + 50);
    Canvas().CloseModal();
    // A newly opened modal takes its state from the record, so the row must still be claimed and
    // offer no second claim.
    modal = Open();
    EXPECT_TRUE(Shown(Row(modal, 3), "Received"));
    EXPECT_FALSE(Shown(Row(modal, 3), "ReceiveBtn"));
}

TEST_F(AchievementModalTest, TheCollectionsCompleteOnlyWhenEverythingIsOwned) {
    const auto& tables = Base::Util::TablesUtil::Tables();
    std::vector<int> weapons;
    for (const auto& w : tables.TbWeapon().DataList()) weapons.push_back(w.Id);
    // All weapons but the last are unlocked, which leaves achievement 14 exactly one short.
    for (size_t i = 0; i + 1 < weapons.size(); ++i) Record().WeaponUnlock(weapons[i]);
    for (const auto& m : tables.TbYongBing().DataList()) Record().YongBingUnlock(m.Id);
    AchievementModal* modal = Open();
    EXPECT_FALSE(Complete(Row(modal, 14)));
    EXPECT_TRUE(Complete(Row(modal, 8)));
    EXPECT_FALSE(Complete(Row(modal, 12)));
    Record().WeaponUnlock(weapons.back());
    // The record was changed behind the open modal, so it is refreshed by hand and given a frame
    // before the row is read.
    modal->Refresh();
    Frames(1);
    EXPECT_TRUE(Complete(Row(modal, 14)));
}

TEST_F(AchievementModalTest, TheSecondTrialsFirstDefeatCompletesFifteen) {
    AchievementModal* modal = Open();
    EXPECT_FALSE(Complete(Row(modal, 15)));
    // This achievement is driven by the count in its own entry, unlike the kill achievements,
    // which read KillMonsterCount. A count of 1 is enough to make it claimable.
    Record().Achievement(15).FinishCount = 1;
    modal->Refresh();
    Frames(1);
    EXPECT_TRUE(Shown(Row(modal, 15), "ReceiveBtn"));
}

}  // namespace
