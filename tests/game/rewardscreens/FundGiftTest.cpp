// The growth fund, the piggy bank and the first-purchase gift: grey rows above the player's level, the
// once-only tile claims of the open tracks, the scroll to the player's row, the full bank's pulse and
// advert, and the gift's tiles, weapon detail and advert.
#include <gtest/gtest.h>

#include "Base/Util/TablesUtil.h"
#include "Gen/CfgLevelUp.h"
#include "Gen/Tables.h"
#include "Main/UI/JiJinPanel.h"
#include "Main/UI/QianGuanModal.h"
#include "Main/UI/ShouCongModal.h"
#include "Main/UI/WeaponDetModal.h"
#include "Save/EquipInst.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "game/rewardscreens/RewardScreensFixture.h"

namespace {

using GM::JiJinPanel;
using GM::QianGuanModal;
using GM::ShouCongModal;

// A null object or one without a Graphic counts as not grey, the same answer as a coloured one, so
// callers that need the object itself to exist assert that separately.
bool Grey(eng::GameObject* go) {
    auto* graphic = go ? go->GetComponent<eng::Graphic>() : nullptr;
    return graphic && graphic->GetMaterial().IsGrey();
}

class JiJinPanelTest : public rewardscreens::RewardScreensTest {
protected:
    JiJinPanel* Open() { return OpenSecondPanel<JiJinPanel>(JiJinPanel::TemplatePath); }
    // Scans the live rows for the one whose name is the level in decimal, so level 5 is the row
    // "5". Rows leaves out children already being destroyed, so a list refilled in the same frame
    // gives its new row and not the old one of the same name. Null when no row has that level.
    static eng::GameObject* Row(JiJinPanel* panel, int level) {
        for (eng::GameObject* row : Rows(Find(panel, JiJinPanel::ListPath)))
            if (row->Name() == std::to_string(level)) return row;
        return nullptr;
    }
};

TEST_F(JiJinPanelTest, AtLevelOneOnlyTheFirstRowIsInColourAndTheNextIsMarked) {
    // Set before Open, so the panel is filled from this level. Level 1 is the tightest case: row 1
    // is reached and row 2 is already the first one above the player.
    Record().Level = 1;
    JiJinPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    // The shipped table's levels 1 to 80, the row named by its level.
    ASSERT_EQ(Rows(Find(panel, JiJinPanel::ListPath)).size(), 80u);
    eng::GameObject* first = Row(panel, 1);
    eng::GameObject* second = Row(panel, 2);
    ASSERT_TRUE(first && second);
    // Each part is checked on both rows, so colour and grey are shown to follow the row's level
    // and not the kind of part. The path is printed on failure to tell which of the five broke.
    for (const char* path : {"", "Free", "Mid/Lock", "Level", "Line"}) {
        EXPECT_FALSE(Grey(Find(first, path))) << path;
        EXPECT_TRUE(Grey(Find(second, path))) << path;
    }
    // Both extra lines belong to the first row above the player's level, here row 2, and must be
    // absent from the row the player has reached.
    EXPECT_FALSE(Shown(first, "Line2"));
    EXPECT_TRUE(Shown(second, "Line2"));
    EXPECT_FALSE(Shown(first, "LevelLine"));
    EXPECT_TRUE(Shown(second, "LevelLine"));
    EXPECT_EQ(TextOf(Find(first, "Level/Value")), "1");
    EXPECT_EQ(TextOf(Find(first, "Free/Num")), "x600");
    // A tile animates only when its level is reached and its track is open. Row 1 has both on the
    // free track, its middle tile lacks the open track, and row 2 lacks the level.
    EXPECT_TRUE(Animating(Find(first, "Free")));
    EXPECT_FALSE(Animating(Find(first, "Mid")));
    EXPECT_FALSE(Animating(Find(second, "Free")));
    EXPECT_TRUE(Shown(first, "Mid/Lock"));
    EXPECT_TRUE(Shown(panel->GetGameObject(), "Head/Mid/AdProgressBtn"));
    EXPECT_FALSE(Shown(panel->GetGameObject(), "Head/Mid/Tip"));
}

TEST_F(JiJinPanelTest, TheListOpensScrolledToThePlayersRow) {
    Record().Level = 60;
    JiJinPanel* panel = Open();
    Frames(1);
    auto* scroll = Find(panel, "List")->GetComponent<eng::ScrollRect>();
    const float at60 = scroll->VerticalNormalizedPosition();
    // The position runs from 1 at the top to 0 at the bottom. Row 60 of 80 lies well down the
    // list, so anything under 0.9 proves the list left its top without tying the test to the exact
    // row height.
    EXPECT_LT(at60, 0.9f);
    EXPECT_GE(at60, 0.f);
    // A player past the listed levels opens at the row of level 100 when the table has one; the shipped
    // table ends at 80, so the list stays at its top.
    Canvas().CloseModal();
    Record().Level = 120;
    panel = Open();
    Frames(1);
    EXPECT_EQ(Rows(Find(panel, JiJinPanel::ListPath)).size(), 80u);
    // Level 120 is above every listed level, so even the last row, 80, must be in colour.
    EXPECT_FALSE(Grey(Find(Row(panel, 80), "")));
    EXPECT_GT(Find(panel, "List")->GetComponent<eng::ScrollRect>()->VerticalNormalizedPosition(), 0.99f);
}

TEST_F(JiJinPanelTest, AnOpenTrackPaysEachReachedLevelOnceAndALockedTrackNothing) {
    // Level 30 with only track 2 open gives reached and unreached rows as well as an open and a
    // locked paid track in one panel.
    Record().Level = 30;
    Record().JiJin2IsUnlock = true;
    // Taken before any click, so the later checks compare differences and do not depend on what a
    // fresh record starts with.
    const int diamonds = Record().ZuanShi, gold = Record().JinBi;
    JiJinPanel* panel = Open();
    EXPECT_TRUE(Shown(panel->GetGameObject(), "Head/Mid/Tip"));
    EXPECT_FALSE(Shown(panel->GetGameObject(), "Head/Mid/AdProgressBtn"));
    // The lowest level, one in between and the player's own level: the limit is inclusive, so 30
    // can be claimed while 31, checked after the loop, cannot.
    for (int level : {1, 15, 30}) {
        EXPECT_TRUE(Animating(Find(Row(panel, level), "Mid"))) << level;
        EXPECT_FALSE(Animating(Find(Row(panel, level), "Right"))) << level;
        EXPECT_TRUE(Shown(Row(panel, level), "Right/Lock"));
        EXPECT_FALSE(Shown(Row(panel, level), "Mid/Lock"));
    }
    EXPECT_FALSE(Animating(Find(Row(panel, 31), "Mid")));
    // Back to the top, where the first rows are in view.
    Find(panel, "List")->GetComponent<eng::ScrollRect>()->SetVerticalNormalizedPosition(1);
    Frames(1);
    eng::GameObject* row = Row(panel, 5);
    // The expected payment is read from the level table with the panel's own parser, so an edited
    // table does not break the test. It stays 0 if no row has level 5 or its text has no count,
    // and the assertion after the loop then stops the test before a payment of nothing could pass
    // as a claim.
    int pays = 0;
    for (const auto& r : Base::Util::TablesUtil::Tables().TbLevelUp().DataList())
        if (r.Level == 5) pays = JiJinPanel::FundCount(r.Jijin2);
    ASSERT_GT(pays, 0);
    ASSERT_TRUE(Click(Find(row, "Mid")));
    EXPECT_EQ(Record().ZuanShi, diamonds + pays);
    // Exactly one entry: a click claims its own level and leaves the other reached levels, such as
    // 1 and 30, open.
    EXPECT_EQ(Record().JiJin2ReceivedLevels, std::vector<int>{5});
    EXPECT_TRUE(Shown(row, "Mid/Received"));
    EXPECT_FALSE(Animating(Find(row, "Mid")));
    EXPECT_EQ(Saved().JiJin2ReceivedLevels, std::vector<int>{5});
    // The tile still takes the press after its claim, so it is the received list that has to
    // refuse the second payment.
    ASSERT_TRUE(Click(Find(row, "Mid")));
    EXPECT_EQ(Record().JiJin2ReceivedLevels, std::vector<int>{5});
    EXPECT_EQ(Record().ZuanShi, diamonds + pays);
    // Track 3 is locked: its tile takes no claim; a level not reached (the record's level lowered under
    // the shown row) pays nothing.
    ASSERT_TRUE(Click(Find(row, "Right")));
    // The panel was drawn at level 30, so row 7 still looks reached. With the record now at 5, the
    // claim has to compare with the record at the click and not with what the row shows.
    Record().Level = 5;
    ASSERT_TRUE(Click(Find(Row(panel, 7), "Free")));
    EXPECT_TRUE(Record().JiJin3ReceivedLevels.empty());
    EXPECT_TRUE(Record().JiJin1ReceivedLevels.empty());
    EXPECT_EQ(Record().JinBi, gold);
}

TEST_F(JiJinPanelTest, AFundTextWithoutACountPaysNothing) {
    // The count is the part after the comma: "0,75" gives 75. A part that is no number gives 0,
    // and a text with no comma gives 0 as well and is logged.
    EXPECT_EQ(JiJinPanel::FundCount("0,75"), 75);
    EXPECT_EQ(JiJinPanel::FundCount("0,x"), 0);
    EXPECT_EQ(JiJinPanel::FundCount("75"), 0);
    EXPECT_TRUE(Logs.Contains("\"75\" has no count"));
}

class QianGuanModalTest : public rewardscreens::RewardScreensTest {
protected:
    QianGuanModal* Open() { return OpenModal<QianGuanModal>(QianGuanModal::TemplatePath); }
};

TEST_F(QianGuanModalTest, ABankShortOfFullShowsItsBarAndNoButton) {
    // One diamond short of the 600 that fill the bank, the nearest value that must still count as
    // not full.
    Record().QianGuanZuanShi = 599;
    QianGuanModal* modal = Open();
    ASSERT_NE(modal, nullptr);
    eng::GameObject* root = modal->GetGameObject();
    // 599 / 600 is about 0.99833, so the tolerance of 1e-6 tells it clearly from a full bar at 1.
    EXPECT_NEAR(BarX(root, "Content/Progress/Value"), 599.f / 600, 1e-6);
    EXPECT_EQ(TextOf(Find(root, "Content/TipStatus/ZuanShi/Value")), "599");
    EXPECT_EQ(TextOf(Find(root, "Content/ZuanShi/Value")), "600");
    EXPECT_FALSE(Shown(root, "Content/AdProgressBtn"));
    EXPECT_FALSE(Shown(root, "Content/DisableBtn"));
    // No tween may run here, because the pulse belongs to a full bank only.
    EXPECT_EQ(modal->ManagedTweenCount(), 0);
    // A press on the content keeps it open; one outside the content closes it.
    ASSERT_TRUE(Click(Find(root, "Content")));
    EXPECT_FALSE(Canvas().Modals().empty());
    // A screen point outside the content; the frame after it lets the close take effect before the
    // modal list is read.
    TapAt({540, 100});
    Frames(1);
    EXPECT_TRUE(Canvas().Modals().empty());
    // The "not full" button toasts when it is pressed.
    root = Open()->GetGameObject();
    // The modal keeps this button hidden, so the test shows it by hand to reach its click handler.
    Find(root, "Content/DisableBtn")->SetActive(true);
    ASSERT_TRUE(Click(Find(root, "Content/DisableBtn")));
    EXPECT_EQ(Toasts, std::vector<std::string>{T(QianGuanModal::NotFullTipId)});
}

TEST_F(QianGuanModalTest, AFullBankPulsesItsNoticeAndItsAdvertEmptiesIt) {
    // Exactly the full amount: 600 already counts as full, where 599 in the test above does not.
    Record().QianGuanZuanShi = 600;
    QianGuanModal* modal = Open();
    eng::GameObject* root = modal->GetGameObject();
    EXPECT_TRUE(Shown(root, "Content/AdProgressBtn"));
    EXPECT_EQ(modal->ManagedTweenCount(), 1);
    // OpenModal has already advanced 0.4 s, so the two readings fall 0.65 s and 1.15 s after the
    // modal was shown. The first only has to be a visible size, as it may fall within the pulse;
    // by the second the notice is back at scale 1.
    Advance(0.25);
    const float scale = Find(root, "Content/TipStatus")->GetTransform().LocalScale().X;
    EXPECT_GT(scale, 0.f);
    Advance(0.5);
    EXPECT_NEAR(Find(root, "Content/TipStatus")->GetTransform().LocalScale().X, 1, 1e-3);
    // Every refresh of a full bank starts one more pulse, all killed with the modal.
    modal->Refresh();
    EXPECT_EQ(modal->ManagedTweenCount(), 2);

    StartVideos();
    // The advert count starts at 9, so the single video watched below is enough to complete the
    // offer.
    Record().GoodsIdToAdNum["PiggyBank"] = 9;
    const int diamonds = Record().ZuanShi;
    Watch([&] { Click(Find(root, "Content/AdProgressBtn")); });
    EXPECT_EQ(Record().QianGuanZuanShi, 0);
    // The whole content of the bank moves to the player: 600 out of the bank, 600 more diamonds.
    EXPECT_EQ(Record().ZuanShi, diamonds + 600);
    EXPECT_FALSE(Shown(root, "Content/AdProgressBtn"));
    // Both sides of the move must be in the save. With only the diamonds written, a restart would
    // bring back a full bank that could be emptied again.
    GameRuntimeData& saved = Saved();
    EXPECT_EQ(saved.QianGuanZuanShi, 0);
    EXPECT_EQ(saved.ZuanShi, diamonds + 600);
}

class ShouCongModalTest : public rewardscreens::RewardScreensTest {
protected:
    ShouCongModal* Open() { return OpenModal<ShouCongModal>(ShouCongModal::TemplatePath); }
};

TEST_F(ShouCongModalTest, TheTilesShowGiftRowOneAndTheWeaponTileOpensWeaponFour) {
    ShouCongModal* modal = Open();
    ASSERT_NE(modal, nullptr);
    eng::GameObject* root = modal->GetGameObject();
    EXPECT_EQ(TextOf(Find(root, "Content/List/2/Num")), "x100");
    EXPECT_EQ(TextOf(Find(root, "Content/List/3/Num")), "x20");
    EXPECT_TRUE(Shown(root, "Content/AdProgressBtn"));
    EXPECT_FALSE(Shown(root, "Content/Buyed"));
    EXPECT_EQ(modal->ManagedTweenCount(), 2);
    ASSERT_TRUE(Click(Find(root, "Content/List/1")));
    auto* detail = Top<GM::WeaponDetModal>();
    ASSERT_NE(detail, nullptr);
    // The item is checked for null first, since the next line reads through it.
    ASSERT_NE(detail->Item(), nullptr);
    EXPECT_EQ(detail->Item()->DataId, ShouCongModal::WeaponId);
    EXPECT_TRUE(detail->IsPreview());
}

TEST_F(ShouCongModalTest, TheAdvertsGrantTheGiftOnceAndTheButtonGoes) {
    StartVideos();
    // One advert is already counted, so a single further video completes the gift.
    Record().GoodsIdToAdNum["FirstPurchase"] = 1;
    ShouCongModal* modal = Open();
    eng::GameObject* root = modal->GetGameObject();
    Watch([&] { Click(Find(root, "Content/AdProgressBtn")); });
    EXPECT_TRUE(Record().IsShouConged);
    EXPECT_NE(Record().Weapon(ShouCongModal::WeaponId), nullptr);
    EXPECT_TRUE(Shown(root, "Content/Buyed"));
    EXPECT_FALSE(Shown(root, "Content/AdProgressBtn"));
    EXPECT_TRUE(Saved().IsShouConged);
    // Taken: shown as taken from the start.
    Canvas().CloseModal();
    // Two closes, so neither the gift modal nor one opened over it by the grant is left when the
    // modal is opened anew.
    Canvas().CloseModal();
    modal = Open();
    EXPECT_TRUE(Shown(modal->GetGameObject(), "Content/Buyed"));
    EXPECT_FALSE(Shown(modal->GetGameObject(), "Content/AdProgressBtn"));
}

}  // namespace
