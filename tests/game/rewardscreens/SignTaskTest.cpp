// The sign-in and daily task modals: the cards and the claims of the seven-day cycle (granted and saved at
// the click), the senior track, the cycle's end, and the task rows with their progress and claims.
#include <gtest/gtest.h>

#include <algorithm>

#include "Main/UI/BuySuccessModal.h"
#include "Main/UI/SignModal.h"
#include "Main/UI/TaskModal.h"
#include "Main/UI/WuPinDetModal.h"
#include "game/rewardscreens/RewardScreensFixture.h"

namespace {

using GM::SignModal;
using GM::TaskModal;

class SignModalTest : public rewardscreens::RewardScreensTest {
protected:
    // Today at dayIndex, with the rewards of the days claimed (both, when the senior track is open).
    static void Cycle(int dayIndex, std::initializer_list<int> claimed, bool senior = false) {
        // Writes only the record, so it has to run before the modal opens. A day d holds two
        // reward indexes, 2d for the normal one and 2d + 1 for the senior one: day 3 gives 6 and
        // 7. The old claims are cleared, so a test may set up several cycles in turn.
        Record().SignDayIndex = dayIndex;
        Record().SignSeniorIsUnlock = senior;
        Record().SignReceivedIndexs.clear();
        for (int d : claimed) {
            Record().SignReceivedIndexs.push_back(2 * d);
            if (senior) Record().SignReceivedIndexs.push_back(2 * d + 1);
        }
    }
    // Days count from 0 and the cards from 1, so day 0 is the card "1".
    eng::GameObject* Card(SignModal* modal, int d) { return Find(modal, "Content/List/" + std::to_string(d + 1)); }
    // Takes a reward index and not a day: 5 is the senior reward of day 2, as 2 * 2 + 1.
    static bool Taken(int index) {
        const auto& list = Record().SignReceivedIndexs;
        return std::find(list.begin(), list.end(), index) != list.end();
    }
};

TEST_F(SignModalTest, CardsShowTodayTheClaimedDaysAndTheLockedSeniorTrack) {
    // One cycle with every kind of day: 0 and 2 are past and open, 1 is past and claimed, 3 is
    // today and claimed, and 4 to 6 are still to come.
    Cycle(3, {1, 3});
    SignModal* modal = OpenModal<SignModal>(SignModal::TemplatePath);
    ASSERT_NE(modal, nullptr);
    EXPECT_TRUE(Shown(modal->GetGameObject(), "Content/AdProgressBtn"));
    EXPECT_FALSE(Shown(modal->GetGameObject(), "Content/UnLocked"));
    EXPECT_EQ(TextOf(Find(modal, "Content/AdProgressBtn/Text")), "0/10");
    for (int d = 0; d < SignModal::Days; ++d) {
        SCOPED_TRACE(d);
        eng::GameObject* card = Card(modal, d);
        ASSERT_NE(card, nullptr);
        const bool claimed = d == 1 || d == 3;
        EXPECT_EQ(Shown(card, "Mark"), claimed);
        EXPECT_EQ(Shown(card, "Reward1/Received"), claimed);
        EXPECT_TRUE(Shown(card, "Reward2/Lock"));
        // Today (3) keeps its mark while its senior reward is open.
        EXPECT_EQ(Shown(card, "Now"), d == 3);
        // Only the unclaimed days up to today invite a click. Senior tiles stay still on each day
        // while their track is locked.
        EXPECT_EQ(Animating(Find(card, "Reward1")), d == 0 || d == 2);
        EXPECT_FALSE(Animating(Find(card, "Reward2")));
        // A claimed day's senior tile and picture are drawn above its mark.
        if (claimed) {
            // Siblings are drawn in order, so the last child lies on top of the card.
            EXPECT_EQ(Find(card, "Reward2")->GetTransform().GetSiblingIndex(), card->GetTransform().ChildCount() - 1);
            EXPECT_GT(Find(card, "Image")->GetTransform().GetSiblingIndex(),
                      Find(card, "Mark")->GetTransform().GetSiblingIndex());
        }
    }
    // One-digit formatting: 2000 gold reads "x2K".
    EXPECT_EQ(TextOf(Find(Card(modal, 0), "Reward1/Num")), "x2K");
}

TEST_F(SignModalTest, APastDayIsClaimedAndSavedAtTheClickAndTheDialogOnlyShows) {
    Cycle(3, {1, 3});
    // The balance before the claim; day 0 pays 2000 gold on top of it.
    const int gold = Record().JinBi;
    SignModal* modal = OpenModal<SignModal>(SignModal::TemplatePath);
    ASSERT_TRUE(Click(Find(Card(modal, 0), "Reward1")));
    EXPECT_TRUE(Taken(0));
    EXPECT_FALSE(Taken(1));  // the senior track is locked
    EXPECT_EQ(Record().JinBi, gold + 2000);
    auto* dialog = Top<GM::BuySuccessModal>();
    // The dialog is still open here although the gold is already counted, so the grant does not
    // wait for the player to close it.
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->IsCloseAddToSave());
    // A kill right after the click: the file holds the claim and its goods.
    GameRuntimeData& saved = Saved();
    EXPECT_EQ(saved.JinBi, gold + 2000);
    EXPECT_NE(std::find(saved.SignReceivedIndexs.begin(), saved.SignReceivedIndexs.end(), 0),
              saved.SignReceivedIndexs.end());
}

TEST_F(SignModalTest, OneClickClaimsBothRewardsOfADayOnceTheSeniorTrackIsOpen) {
    Cycle(3, {1, 3}, true);
    const int gold = Record().JinBi, diamonds = Record().ZuanShi;
    SignModal* modal = OpenModal<SignModal>(SignModal::TemplatePath);
    EXPECT_TRUE(Shown(modal->GetGameObject(), "Content/UnLocked"));
    EXPECT_FALSE(Shown(modal->GetGameObject(), "Content/AdProgressBtn"));
    EXPECT_TRUE(Animating(Find(Card(modal, 0), "Reward2")));
    // The click goes to the card and not to one of its tiles, and still claims both rewards of the
    // day, indexes 0 and 1.
    ASSERT_TRUE(Click(Card(modal, 0)));
    EXPECT_TRUE(Taken(0));
    EXPECT_TRUE(Taken(1));
    EXPECT_EQ(Record().JinBi, gold + 2000);
    EXPECT_EQ(Record().ZuanShi, diamonds + 50);
    EXPECT_EQ(Saved().ZuanShi, diamonds + 50);
}

TEST_F(SignModalTest, AFutureDayGrantsNothingAndItsTileOpensTheItemDetail) {
    Cycle(3, {1, 3});
    SignModal* modal = OpenModal<SignModal>(SignModal::TemplatePath);
    // A copy of the list, so a claim made by the clicks below would show as a difference.
    const auto before = Record().SignReceivedIndexs;
    // Day 5 lies after today, 3, so its tile has nothing to claim and falls back to the detail.
    ASSERT_TRUE(Click(Find(Card(modal, 5), "Reward1")));
    EXPECT_EQ(Record().SignReceivedIndexs, before);
    EXPECT_NE(Top<GM::WuPinDetModal>(), nullptr);
    // A day with nothing left open does the same; a click on the card itself opens nothing.
    Canvas().CloseModal();
    Frames(1);
    ASSERT_TRUE(Click(Card(modal, 1)));
    EXPECT_EQ(Top<GM::WuPinDetModal>(), nullptr);
    EXPECT_EQ(Record().SignReceivedIndexs, before);
}

TEST_F(SignModalTest, SeniorRewardsOfPastDaysOpenWhenTheTrackIsUnlocked) {
    Cycle(3, {0, 1, 2, 3});
    SignModal* modal = OpenModal<SignModal>(SignModal::TemplatePath);
    // The normal reward of day 2 is taken and its senior one locked, so this click finds nothing
    // to claim.
    ASSERT_TRUE(Click(Find(Card(modal, 2), "Reward2")));
    EXPECT_FALSE(Taken(5));  // locked: nothing recorded, the detail opens
    EXPECT_NE(Top<GM::WuPinDetModal>(), nullptr);
    Canvas().CloseModal();
    Frames(1);
    // The flag is set straight in the record, past the advert button, so the open modal has to be
    // refreshed by hand to show it.
    Record().SignSeniorIsUnlock = true;
    modal->Refresh();
    // All four days up to today become claimable, not just today's. Day 4 is still to come and
    // stays closed although the track is open.
    for (int d = 0; d <= 3; ++d) EXPECT_TRUE(Animating(Find(Card(modal, d), "Reward2"))) << d;
    EXPECT_FALSE(Animating(Find(Card(modal, 4), "Reward2")));
    Frames(1);
    ASSERT_TRUE(Click(Find(Card(modal, 2), "Reward2")));
    EXPECT_TRUE(Taken(5));
}

TEST_F(SignModalTest, TheLastDayArmsTheNextCycleOnlyWithTheLastOpenClaim) {
    // Days 2 and 6 are the only ones left open. The cases take them in both orders to show that
    // neither the last day nor the last claim is enough alone; the senior case has two rewards
    // open on each of them.
    struct Case {
        const char* name;
        bool senior;
        int first, second;  // days clicked in order; the second click takes the last open reward
    };
    for (const Case c :
         {Case{"day 6 first", false, 6, 2}, Case{"day 2 first", false, 2, 6}, Case{"senior track", true, 6, 2}}) {
        SCOPED_TRACE(c.name);
        Cycle(6, {0, 1, 3, 4, 5}, c.senior);
        // The record lives on through the loop and the case before leaves this flag set, so it is
        // cleared for the next one.
        Record().SignIsWaitNext = false;
        SignModal* modal = OpenModal<SignModal>(SignModal::TemplatePath);
        ASSERT_TRUE(Click(Card(modal, c.first)));
        EXPECT_FALSE(Record().SignIsWaitNext);
        // The dialog of the first claim is closed, and a frame run, before the second card
        // underneath is clicked.
        Canvas().CloseModal();
        Frames(1);
        ASSERT_TRUE(Click(Card(modal, c.second)));
        EXPECT_TRUE(Record().SignIsWaitNext);
        // With both days claimed nothing is left to collect, so the record must no longer report
        // an open sign-in.
        EXPECT_FALSE(Record().HasSign());
        Canvas().CloseModal();
        // The second close takes the sign-in modal itself, after the dialog above it, so the next
        // case opens a new one from its own cycle.
        Canvas().CloseModal();
        Frames(1);
    }
}

TEST_F(SignModalTest, TheCloseButtonPlaysItsOwnSoundAndClosesTheModal) {
    SignModal* modal = OpenModal<SignModal>(SignModal::TemplatePath);
    ASSERT_TRUE(Click(Find(modal, "Content/Close")));
    EXPECT_EQ(SoundCount("关闭按钮音效"), 1);
    // The press must not play the general button sound on top of the close button's own.
    EXPECT_EQ(SoundCount("通用按钮音效"), 0);
    EXPECT_TRUE(Canvas().Modals().empty());
}

TEST_F(SignModalTest, TheSeniorAdvertButtonUnlocksTheTrackAndRefreshesTheModal) {
    StartVideos();
    // Nine of the ten adverts are counted already, so one video unlocks the track.
    Record().GoodsIdToAdNum["AdvancedSignIn"] = 9;
    SignModal* modal = OpenModal<SignModal>(SignModal::TemplatePath);
    Watch([&] { Click(Find(modal, "Content/AdProgressBtn")); });
    EXPECT_TRUE(Record().SignSeniorIsUnlock);
    EXPECT_TRUE(Shown(modal->GetGameObject(), "Content/UnLocked"));
    EXPECT_FALSE(Shown(modal->GetGameObject(), "Content/AdProgressBtn"));
    EXPECT_TRUE(Saved().SignSeniorIsUnlock);
}

class TaskModalTest : public rewardscreens::RewardScreensTest {
protected:
    // The index is the row's place in the list from 0, so task 6 is row 5 and task 3 is row 2.
    // Null past the end; the index must not be negative.
    eng::GameObject* Row(TaskModal* modal, int index) {
        auto rows = Rows(Find(modal, TaskModal::ListPath));
        return index < static_cast<int>(rows.size()) ? rows[index] : nullptr;
    }
};

TEST_F(TaskModalTest, ProgressStopsAtTheTargetAndAFinishedTaskOffersItsClaim) {
    // Task 6: six adverts; at 5 of 6, three more finish it at 6/6.
    Record().Task(6).FinishNum = 5;
    Record().FinishTask(6, 3);
    TaskModal* modal = OpenModal<TaskModal>(TaskModal::TemplatePath);
    ASSERT_NE(modal, nullptr);
    ASSERT_EQ(Rows(Find(modal, TaskModal::ListPath)).size(), 6u);
    eng::GameObject* row = Row(modal, 5);
    EXPECT_EQ(TextOf(Find(row, "Progress/Text")), "6/6");
    // Uncapped, 5 + 3 = 8 of 6 would stretch the bar beyond its frame; the cap leaves it at
    // exactly 1.
    EXPECT_FLOAT_EQ(BarX(row, "Progress/Value"), 1);
    EXPECT_FALSE(Shown(row, "GoBtn"));
    EXPECT_TRUE(Shown(row, "ReceiveBtn"));
    EXPECT_EQ(Rows(Find(row, "RewardList")).size(), 2u);
    eng::GameObject* open = Row(modal, 0);
    EXPECT_EQ(TextOf(Find(open, "Progress/Text")), "0/30");
    EXPECT_TRUE(Shown(open, "GoBtn"));
    EXPECT_FALSE(Shown(open, "ReceiveBtn"));
}

TEST_F(TaskModalTest, ReceiveGrantsOnceAndTheTaskShowsFinish) {
    // Set straight to the target of 3, so the task can be claimed as soon as the modal opens.
    Record().Task(3).FinishNum = 3;
    const int diamonds = Record().ZuanShi;
    TaskModal* modal = OpenModal<TaskModal>(TaskModal::TemplatePath);
    eng::GameObject* row = Row(modal, 2);
    ASSERT_TRUE(Click(Find(row, "ReceiveBtn")));
    EXPECT_TRUE(Record().Task(3).IsReceived);
    EXPECT_EQ(Record().ZuanShi, diamonds + 30);
    EXPECT_TRUE(Saved().Task(3).IsReceived);
    // Opened a second time, so the finished state is shown to come from the record and not from
    // what the click changed on the old row.
    modal = OpenModal<TaskModal>(TaskModal::TemplatePath);
    row = Row(modal, 2);
    EXPECT_FALSE(Shown(row, "ReceiveBtn"));
    EXPECT_FALSE(Shown(row, "GoBtn"));
    EXPECT_TRUE(Shown(row, "Finish"));
    // Opening the modal again must not pay the reward a second time.
    EXPECT_EQ(Record().ZuanShi, diamonds + 30);
}

TEST_F(TaskModalTest, GoClosesTheModal) {
    TaskModal* modal = OpenModal<TaskModal>(TaskModal::TemplatePath);
    // Task 1 has no progress on a fresh record, so its row offers the go button and not the claim.
    ASSERT_TRUE(Click(Find(Row(modal, 0), "GoBtn")));
    EXPECT_TRUE(Canvas().Modals().empty());
}

}  // namespace
