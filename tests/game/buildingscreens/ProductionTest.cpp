// The build list, the bomb workshop, the flower and the generator: rows by record state, building and
// speeding up, one bomb at a time, level caps, batches and the stamina research.
#include <string>

#include "BuildingScreensFixture.h"
#include "Main/Common/GameUtils.h"
#include "Main/Common/TableHelper.h"
#include "Main/UI/Buy2Modal.h"
#include "Main/UI/BuySuccessModal.h"
#include "Main/UI/Common/Dialogs.h"
#include "Main/UI/Common/HmsTimeCountDown.h"
#include "Main/UI/Common/MaterialCost.h"
#include "Main/UI/FaDianJiPanel.h"
#include "Main/UI/HeDanModal.h"
#include "Main/UI/HouseParts.h"
#include "Main/UI/HuaModal.h"
#include "Main/UI/YaoSaiBuildModal.h"
#include "engine/input/Input.h"

namespace buildingscreens {
namespace {

using GM::YaoSaiBuildModal;

// Runs the timed production screens against a clock that stands still until a test moves Now, so
// remaining times and speed-up prices can be computed exactly. A typical test sets stocks and
// start times in the record, opens a screen, clicks, and checks both the charge and the new state.
// Speed-ups take two steps, the button and then ConfirmDialog, and the clock may pass the end of
// the timer between them. Build and Workshop return references into the record, so tests can
// change a building and watch the screen's effect on it through the same object.
class ProductionTest : public BuildingScreensTest {
protected:
    YaoSaiBuildModal* OpenList() {
        Canvas().ShowModal(YaoSaiBuildModal::TemplatePath);
        Frames(1);
        return Top<YaoSaiBuildModal>();
    }
    // Rows are named after their kind number, so a lookup by path does not depend on their order
    // in the list.
    static eng::GameObject* Row(YaoSaiBuildModal& list, int kind) {
        return list.Child(std::string(YaoSaiBuildModal::ListPath) + "/" + std::to_string(kind));
    }
    // Presses OK on the open diamond dialog.
    void ConfirmDialog() {
        GM::Dialog* dialog = Top<GM::Dialog>();
        // A missing dialog ends only this helper, so the calling test still runs its own checks
        // afterwards.
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(Click(dialog->Child("Content/OkBtn")));
        Frames(1);
    }
    static BuildInst& Build(BuildTypeEnum type) { return *Record().BuildInst(static_cast<int>(type)); }
};

TEST_F(ProductionTest, BuildListRowsFollowTheRecordAndAMissingRecordIsCreated) {
    Record().BuildInsts.clear();
    // Level 4 lies between the two unlock levels used below, 3 and 6, so one row is buildable and
    // another locked.
    Record().Level = 4;
    Build(BuildTypeEnum::YongBingCang).IsBuild = true;
    BuildInst& generator = Build(BuildTypeEnum::FaDianJi);
    // 600 of 3600 seconds have passed, which leaves the 3000 seconds expected on the row's
    // countdown.
    generator.BuildStartTime = Now - 600;
    generator.BuildTime = 3600;
    YaoSaiBuildModal* list = OpenList();
    ASSERT_NE(list, nullptr);
    struct Case {
        int Kind;
        const char* Shown;  // the one of Lock, BuildBtn, Own, SpeedUpBtn shown
    };
    // Kind 3 unlocks at level 3, kind 7 at 6.
    for (const Case& c : {Case{1, "Own"}, Case{2, "SpeedUpBtn"}, Case{3, "BuildBtn"}, Case{7, "Lock"}}) {
        SCOPED_TRACE(c.Kind);
        eng::GameObject* row = Row(*list, c.Kind);
        ASSERT_NE(row, nullptr);
        // Compares all four parts with the expected name, so a row that shows two of them at once
        // fails as well.
        for (const char* part : {"Lock", "BuildBtn", "Own", "SpeedUpBtn"})
            EXPECT_EQ(Shown(Under(row, part)), std::string(part) == c.Shown) << part;
    }
    EXPECT_EQ(TextOf(Under(Row(*list, 3), "BuildBtn/Cost/Num")), "80");
    EXPECT_EQ(TextOf(Under(Row(*list, 7), "Lock/Desc")), GM::HouseParts::WithValue("1136", 6));
    EXPECT_EQ(TextOf(Under(Row(*list, 2), "SpeedUpBtn/Time/Value")), GM::HmsTimeCountDown::Format(3000));
    EXPECT_EQ(IdOf(Under(Row(*list, 1), "Desc")), "18500");
    // Every listed kind now has its record.
    EXPECT_EQ(Record().BuildInsts.size(), YaoSaiBuildModal::Kinds.size());
}

TEST_F(ProductionTest, BuildingSpendsStoresStartAndPlaceSavesRaisesTheStartAndCloses) {
    Record().Level = 10;
    // Kind 3 costs 80, so 150 leaves 70.
    SetStock(MaterialInst::ID_Build, 150);
    BuildInst* started = nullptr;
    GameRuntimeData::OnBuildStart.Add([&](BuildInst& b) { started = &b; });
    YaoSaiBuildModal* list = OpenList();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(Click(Under(Row(*list, 3), "BuildBtn")));
    Frames(1);
    BuildInst& trial = Build(BuildTypeEnum::ShiLianDaTing);
    // Compares addresses: the event must hand over the record's own object, not a copy.
    EXPECT_EQ(started, &trial);
    EXPECT_EQ(Record().MaterialNum(MaterialInst::ID_Build), 70);
    EXPECT_EQ(trial.BuildStartTime, Now);
    EXPECT_EQ(trial.BuildTime, 2 * 3600);
    const eng::Vector3 pos = GM::TableHelper::BuildDefaultPos(BuildTypeEnum::ShiLianDaTing);
    EXPECT_FLOAT_EQ(trial.PosX, pos.X);
    EXPECT_FLOAT_EQ(trial.PosY, pos.Y);
    // A started building closes the list without a separate tap.
    EXPECT_EQ(Top<YaoSaiBuildModal>(), nullptr);
    EXPECT_EQ(Saved().BuildInst(3)->BuildStartTime, Now);
}

TEST_F(ProductionTest, ShortMaterialOpensThePurchaseAndBuildsNothing) {
    Record().Level = 10;
    // One below the price of 80, the closest failing case.
    SetStock(MaterialInst::ID_Build, 79);
    YaoSaiBuildModal* list = OpenList();
    ASSERT_TRUE(Click(Under(Row(*list, 3), "BuildBtn")));
    Frames(1);
    EXPECT_NE(Top<GM::Buy2Modal>(), nullptr);
    EXPECT_EQ(Build(BuildTypeEnum::ShiLianDaTing).BuildStartTime, 0);
    EXPECT_EQ(Record().MaterialNum(MaterialInst::ID_Build), 79);
}

TEST_F(ProductionTest, ASpeedUpThenAnotherBuildInTheSameListChargesMaterialOnce) {
    Record().Level = 10;
    Record().ZuanShi = 1000;
    SetStock(MaterialInst::ID_Build, 500);
    BuildInst& barracks = Build(BuildTypeEnum::YongBingCang);
    // 60 of 7200 seconds have passed, so the speed-up is priced on the 7140 that remain.
    barracks.BuildStartTime = Now - 60;
    barracks.BuildTime = 2 * 3600;
    int finished = 0;
    GameRuntimeData::OnBuildFinish.Add([&](BuildInst&) { ++finished; });
    YaoSaiBuildModal* list = OpenList();
    ASSERT_TRUE(Click(Under(Row(*list, 1), "SpeedUpBtn")));
    Frames(1);
    ConfirmDialog();
    EXPECT_TRUE(barracks.IsBuild);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Record().ZuanShi, 1000 - GM::GameUtils::SpeedUpCostZuanShi(2 * 3600 - 60));
    // The list stays open after a speed-up, and the row must already show the finished state
    // before the next building is started from it.
    EXPECT_TRUE(Shown(Under(Row(*list, 1), "Own")));
    ASSERT_TRUE(Click(Under(Row(*list, 2), "BuildBtn")));
    Frames(1);
    // The finished speed-up must not leave anything behind that charges again on the next press:
    // 500 less the 60 of kind 2 is 440.
    EXPECT_EQ(Record().MaterialNum(MaterialInst::ID_Build), 500 - 60);
    EXPECT_EQ(SoundCount(YaoSaiBuildModal::LevelUpSound), 1);
}

TEST_F(ProductionTest, ASpeedUpWhoseTimerRanOutBeforeOkTakesNothing) {
    Record().ZuanShi = 1000;
    BuildInst& barracks = Build(BuildTypeEnum::YongBingCang);
    // 3540 seconds remain when the dialog opens, so moving the clock by 3600 ends the timer before
    // OK is pressed.
    barracks.BuildStartTime = Now - 60;
    barracks.BuildTime = 3600;
    YaoSaiBuildModal* list = OpenList();
    ASSERT_TRUE(Click(Under(Row(*list, 1), "SpeedUpBtn")));
    Frames(1);
    Now += 3600;
    ConfirmDialog();
    EXPECT_EQ(Record().ZuanShi, 1000);
    // The late OK must neither charge nor complete the building, even though its time is already
    // over.
    EXPECT_FALSE(barracks.IsBuild);
    EXPECT_EQ(Top<GM::Dialog>(), nullptr);
}

TEST_F(ProductionTest, TheBombAndResearchSpeedUpsTakeNothingOnceTheirTimerRanOut) {
    Record().ZuanShi = 5000;
    BuildInst& b = GM::HeDanModal::Workshop();
    b.IsBuildingHeDan = true;
    // One hour of the eight has passed, so the dialog opens on a running timer and the later jump
    // of eight hours goes beyond its end.
    b.LastGenTime = Now - 3600;
    Canvas().ShowModal(GM::HeDanModal::TemplatePath);
    Frames(1);
    ASSERT_TRUE(Click(Top<GM::HeDanModal>()->Child("Content/SpeedUpBtn")));
    Frames(1);
    Now += 8 * 3600;
    ConfirmDialog();
    EXPECT_EQ(Record().ZuanShi, 5000);
    EXPECT_EQ(b.Num, 0) << "counted by the next refresh, not by the speed-up";
    CloseTop();

    Record().TiLiYanFaStartTime = Now - 1000;
    // Kept from before the late OK, to show that it does not raise the cap.
    const int cap = Record().TiLiMax;
    auto* panel = OpenSecond<GM::FaDianJiPanel>(GM::FaDianJiPanel::TemplatePath);
    ASSERT_TRUE(Click(panel->Child("SpeedUpBtn")));
    Frames(1);
    // 1000 seconds had already passed, so adding the full research time puts the clock 1000
    // seconds past the end.
    Now += GameRuntimeData::TiLiYanFaSeconds;
    ConfirmDialog();
    EXPECT_EQ(Record().ZuanShi, 5000);
    EXPECT_EQ(Record().TiLiMax, cap);
}

#ifdef HOLDOUT_DEV_BUILD
TEST_F(ProductionTest, KeyBAddsTenThousandBuildingMaterialInDevelopmentBuilds) {
    // Starts from a small non-zero stock, so 10005 proves that the key adds to the stock and does
    // not replace it.
    SetStock(MaterialInst::ID_Build, 5);
    ASSERT_NE(OpenList(), nullptr);
    eng::Input::PressKey(eng::Key::B);
    // The key has to be down during a frame for the screen to see it. It is released afterwards so
    // that the pressed state does not last into later frames.
    Frames(1);
    eng::Input::ReleaseKey(eng::Key::B);
    Frames(1);
    EXPECT_EQ(Record().MaterialNum(MaterialInst::ID_Build), 10005);
}
#endif

TEST_F(ProductionTest, TheWorkshopMakesOneBombAtATimeCountedAtTheRefreshAfterEightHours) {
    Record().ZuanShi = 1000;
    GM::HeDanModal::Workshop().IsBuild = true;
    Canvas().ShowModal(GM::HeDanModal::TemplatePath);
    Frames(1);
    auto* modal = Top<GM::HeDanModal>();
    ASSERT_NE(modal, nullptr);
    EXPECT_EQ(TextOf(modal->Child("Content/BuildBtn/Cost/Value")), "200");
    ASSERT_TRUE(Click(modal->Child("Content/BuildBtn")));
    Frames(1);
    BuildInst& b = GM::HeDanModal::Workshop();
    EXPECT_EQ(Record().ZuanShi, 800);
    EXPECT_TRUE(b.IsBuildingHeDan);
    EXPECT_FALSE(Shown(modal->Child("Content/BuildBtn")));
    EXPECT_TRUE(Shown(modal->Child("Content/SpeedUpBtn")));
    // While one is in production another press charges nothing.
    modal->Make();
    // Make is called directly because its button is hidden by now; the guard against a second bomb
    // therefore has to be in the method itself.
    EXPECT_EQ(Record().ZuanShi, 800);
    // Only the clock moves here and no frame runs, so the count can change no earlier than the
    // explicit Refresh.
    Now += 8 * 3600;
    EXPECT_EQ(b.Num, 0) << "not counted before the refresh";
    modal->Refresh();
    EXPECT_EQ(b.Num, 1);
    EXPECT_FALSE(b.IsBuildingHeDan);
    EXPECT_EQ(SuffixOf(modal->Child("Content/Num")), ": 1");
    // A speed-up ends the next one at once.
    ASSERT_TRUE(Click(modal->Child("Content/BuildBtn")));
    Frames(1);
    ASSERT_TRUE(Click(modal->Child("Content/SpeedUpBtn")));
    Frames(1);
    ConfirmDialog();
    EXPECT_EQ(b.Num, 2);
    // The second bomb takes 800 down to 600. The clock does not move between starting and
    // confirming, so the speed-up is priced on the full eight hours.
    EXPECT_EQ(Record().ZuanShi, 600 - GM::GameUtils::SpeedUpCostZuanShi(8 * 3600));
}

TEST_F(ProductionTest, TheWorkshopStopsAtLevelTenWithItsCoverAndFourHundredPercent) {
    Record().ZuanShi = 5000;
    BuildInst& b = GM::HeDanModal::Workshop();
    // Starts one level below the cap, so a single paid step of 1000 diamonds reaches it: 5000
    // becomes 4000 and the damage goes from 380% to 400%.
    b.Level = 9;
    Canvas().ShowModal(GM::HeDanModal::TemplatePath);
    Frames(1);
    auto* modal = Top<GM::HeDanModal>();
    ASSERT_NE(modal, nullptr);
    EXPECT_EQ(SuffixOf(modal->Child("Content/Damage")), ": 380%");
    EXPECT_FALSE(Shown(modal->Child("Content/LevelUpBtn/Disable")));
    ASSERT_TRUE(Click(modal->Child("Content/LevelUpBtn")));
    Frames(1);
    EXPECT_EQ(b.Level, 10);
    EXPECT_EQ(Record().ZuanShi, 4000);
    EXPECT_TRUE(Shown(modal->Child("Content/LevelUpBtn/Disable")));
    EXPECT_EQ(SuffixOf(modal->Child("Content/Damage")), ": 400%");
    // Goes past the disabled button to prove that LevelUp itself refuses at the cap and takes
    // nothing.
    modal->LevelUp();
    EXPECT_EQ(b.Level, 10);
    EXPECT_EQ(Record().ZuanShi, 4000);
}

TEST_F(ProductionTest, TheFlowerLevelsUpForTwoHundredBuildingMaterialOrOpensThePurchase) {
    // Enough for one step of 200 but not for two: the 50 left over make the second press open the
    // purchase.
    SetStock(MaterialInst::ID_Build, 250);
    Canvas().ShowModal(GM::HuaModal::TemplatePath);
    Frames(1);
    auto* modal = Top<GM::HuaModal>();
    ASSERT_NE(modal, nullptr);
    EXPECT_EQ(TextOf(modal->Child("Content/Cost/Num")), GM::MaterialCost::CostText(200, 250));
    ASSERT_TRUE(Click(modal->Child("Content/LevelUpBtn")));
    Frames(1);
    BuildInst& flower = *Record().BuildInst(static_cast<int>(BuildTypeEnum::Hua));
    EXPECT_EQ(flower.Level, 1);
    EXPECT_EQ(Record().MaterialNum(MaterialInst::ID_Build), 50);
    // Searching backwards from position 0 can only match at the very start, so this checks that
    // the text begins with "22".
    EXPECT_EQ(TextOf(modal->Child("Content/Num")).rfind("22", 0), 0u);
    ASSERT_TRUE(Click(modal->Child("Content/LevelUpBtn")));
    Frames(1);
    EXPECT_NE(Top<GM::Buy2Modal>(), nullptr);
    EXPECT_EQ(flower.Level, 1);
    EXPECT_EQ(Record().MaterialNum(MaterialInst::ID_Build), 50);
}

TEST_F(ProductionTest, TheNextBatchIsTheFirstSlotStrictlyAfterNow) {
    struct Case {
        int64_t At, Next;
    };
    // One second after 22:00 the answer is 7:00 on the next day, so the search must cross
    // midnight. At exactly 7:00 it is 12:00, because a slot equal to the given time does not
    // count.
    for (const Case& c : {Case{Local(12, 22, 0, 1), Local(13, 7)}, Case{Local(12, 6, 59), Local(12, 7)},
                          Case{Local(12, 7), Local(12, 12)}, Case{Local(12, 19, 30), Local(12, 22)}}) {
        SCOPED_TRACE(c.At);
        EXPECT_EQ(GM::FaDianJiPanel::NextBatchTime(c.At), c.Next);
    }
}

TEST_F(ProductionTest, TheGeneratorClaimsABatchOnceAndShowsTheNextCountdown) {
    Record().FaDianJiInsts.clear();
    // One second past the 22:00 slot, so the countdown runs to 7:00 the next day and shows 8
    // hours, 59 minutes and 59 seconds.
    Now = Local(12, 22, 0, 1);
    auto* panel = OpenSecond<GM::FaDianJiPanel>(GM::FaDianJiPanel::TemplatePath);
    ASSERT_NE(panel, nullptr);
    std::vector<eng::GameObject*> items = Live(panel->Child(GM::FaDianJiPanel::ListPath));
    ASSERT_EQ(items.size(), 1u) << "with no batch only the next one's countdown";
    EXPECT_TRUE(Shown(Under(items[0], "BuChong")));
    EXPECT_EQ(TextOf(Under(items[0], "Time")), GM::HmsTimeCountDown::Format(Local(13, 7) - Now));

    // A batch added meanwhile shows at the next one-second refresh.
    Record().AddFaDianJiInst(Local(12, 22));
    Advance(1.1);
    // The refresh may have replaced the items, so they are collected again; the claimable batch
    // now comes before the countdown.
    items = Live(panel->Child(GM::FaDianJiPanel::ListPath));
    ASSERT_EQ(items.size(), 2u);
    EXPECT_TRUE(Shown(Under(items[0], "WaitReceive")));
    EXPECT_EQ(TextOf(Under(items[0], "Num")), "X5");
    const int stamina = Record().MaterialNum(MaterialInst::ID_TILI);
    ASSERT_TRUE(Click(items[0]));
    Frames(1);
    EXPECT_EQ(Record().MaterialNum(MaterialInst::ID_TILI), stamina + 5);
    EXPECT_NE(Top<GM::BuySuccessModal>(), nullptr);
    CloseTop();
    // The same item again before the list is rebuilt grants nothing more.
    ASSERT_TRUE(Click(items[0]));
    Frames(1);
    // Still one batch of 5 in total, so the claim has to check the batch itself and not rely on
    // the item having vanished.
    EXPECT_EQ(Record().MaterialNum(MaterialInst::ID_TILI), stamina + 5);
    EXPECT_TRUE(Saved().FaDianJiInsts.empty());
}

TEST_F(ProductionTest, TheResearchStartsAndItsSpeedUpRaisesTheStaminaCapByFive) {
    Record().ZuanShi = 5000;
    // The cap is compared as a difference, so the test does not depend on its starting value.
    const int cap = Record().TiLiMax;
    auto* panel = OpenSecond<GM::FaDianJiPanel>(GM::FaDianJiPanel::TemplatePath);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Shown(panel->Child("OkBtn")));
    EXPECT_FALSE(Shown(panel->Child("SpeedUpBtn")));
    ASSERT_TRUE(Click(panel->Child("OkBtn")));
    Frames(1);
    EXPECT_EQ(Record().TiLiYanFaStartTime, Now);
    EXPECT_FALSE(Shown(panel->Child("OkBtn")));
    // 432000 seconds is five full days; nothing has elapsed because the clock has not moved since
    // the start.
    EXPECT_EQ(TextOf(panel->Child("SpeedUpBtn/Time/Value")), GM::HmsTimeCountDown::Format(432000));
    // Lets 1000 seconds pass, so the speed-up is charged for 431000 and not for the whole
    // research.
    Now += 1000;
    ASSERT_TRUE(Click(panel->Child("SpeedUpBtn")));
    Frames(1);
    ConfirmDialog();
    EXPECT_EQ(Record().TiLiMax, cap + 5);
    // A start time of zero or less means that no research is running, which is why the start
    // button returns below.
    EXPECT_LE(Record().TiLiYanFaStartTime, 0);
    EXPECT_EQ(Record().ZuanShi, 5000 - GM::GameUtils::SpeedUpCostZuanShi(431000));
    EXPECT_TRUE(Shown(panel->Child("OkBtn")));
    EXPECT_EQ(Saved().TiLiMax, cap + 5);
}

}  // namespace
}  // namespace buildingscreens
