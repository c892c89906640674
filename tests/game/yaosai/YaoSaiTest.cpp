// The fortress tab and its map: buildings as their records stand, constructions finished on refresh, the
// generator's stamina, the flower's coins and collection, move mode, taps by kind and state, the speed-up.
#include <algorithm>
#include <string>
#include <vector>

#include "Base/UI/CanvasUi.h"
#include "Main/UI/BuildMove.h"
#include "Main/UI/BuySuccessModal.h"
#include "Main/UI/BuyZuanShiModal.h"
#include "Main/UI/Common/Dialogs.h"
#include "Main/UI/FaDianJiPanel.h"
#include "Main/UI/HeDanModal.h"
#include "Main/UI/HouseBuildPanel.h"
#include "Main/UI/HuaModal.h"
#include "Main/UI/LiLianPanel.h"
#include "Main/UI/SkillPanel.h"
#include "Main/UI/YaoSaiBuildModal.h"
#include "Main/UI/YongBingPanel.h"
#include "Main/UI/ZombiePanel.h"
#include "YaoSaiFixture.h"
#include "engine/nav/NavSurface2D.h"
#include "engine/render/SpriteRenderer.h"

namespace yaosai {
namespace {

// Drives the fortress map through the tab that owns it: a test writes building records, usually
// before Open, then taps objects or buttons and compares what is shown with the live record and
// with the saved one. Opening the tab refreshes the map, and that refresh finishes due
// constructions, fills the flower's store and corrects positions. Game time is Now, moved by hand,
// while Frames and Advance run the engine, so a timer can run out without a frame passing. Leave
// at the end of a loop case lets the next Open make a new map from the changed records.
class YaoSaiMapTest : public YaoSaiTest {
protected:
    eng::GameObject* SecondPanel() { return At("Match/MainPanel/SecondPanel"); }
    // Gives -1 when the holder itself is missing, so a lost holder can't pass for an empty one and
    // fails a comparison with 1.
    int SecondPanels() {
        eng::GameObject* second = SecondPanel();
        return second ? LiveChildren(second) : -1;
    }
    // The top open modal carries a T.
    template <typename T>
    bool TopModalIs() {
        // The top modal is the last entry. An empty stack, or an entry whose object is gone, gives
        // false instead of a null access.
        const auto& modals = Base::UI::CanvasUi::Instance()->Modals();
        eng::GameObject* top = modals.empty() ? nullptr : modals.back().ui.Get();
        return top && top->GetComponentInChildren<T>();
    }
    // A second panel carrying a T is open; it is closed again.
    template <typename T>
    bool ClosedSecondPanelOf() {
        // Read before the clear, since nothing is left to look at afterwards. The count is tested
        // first, so a missing holder (-1) ends the condition before SecondPanel() is dereferenced.
        const bool open = SecondPanels() == 1 && SecondPanel()->GetComponentInChildren<T>();
        // Clears also when the check failed, so one wrong panel doesn't make the later taps of the
        // same test fail as well.
        Base::UI::BaseUi::ClearChild(SecondPanel());
        Frames(1);
        return open;
    }
};

// ---- the tab and its map ----

TEST_F(YaoSaiMapTest, TheMapLivesWhileTheTabIsShownAndTheHelpMarkerFollowsItsSetting) {
    // Both values are written explicitly, so the result doesn't depend on what the settings held
    // before: 0 shows the marker, 1 hides it.
    eng::Settings::SetInt(GM::YaoSaiTabPanel::HelpKey, 0);
    YaoSai* map = Open();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(Shown(Tab()->Child("Help")));
    EXPECT_FALSE(Shown(Tab()->Child("DragMask")));
    EXPECT_NE(map->Surface(), nullptr);
    Leave();
    Frames(1);
    EXPECT_EQ(Map(), nullptr) << "destroyed each time the tab hides";
    eng::Settings::SetInt(GM::YaoSaiTabPanel::HelpKey, 1);
    ASSERT_NE(Open(), nullptr) << "made again each time it shows";
    EXPECT_FALSE(Shown(Tab()->Child("Help")));
}

TEST_F(YaoSaiMapTest, AKindWithoutARecordGetsOneAtTheFirstRefreshAndStaysHidden) {
    // Starting from no records at all, whatever is found after Open was made by the refresh.
    Record().BuildInsts.clear();
    ASSERT_NE(Open(), nullptr);
    std::vector<int> kinds;
    for (const auto& b : Record().BuildInsts) kinds.push_back(static_cast<int>(b->Type));
    // The order counts as well as the set: nine kinds by number, with no 4 among them. A kind
    // added to the map has to be added here too.
    EXPECT_EQ(kinds, (std::vector<int>{1, 2, 3, 5, 6, 7, 8, 9, 10}));
    for (B type : YaoSai::BuildTypes()) EXPECT_FALSE(Shown(Object(type))) << YaoSai::BuildObjectName(type);
}

TEST_F(YaoSaiMapTest, EachBuildingShowsItsStateAndAConstructionSignCountsDown) {
    Finished(B::SkillCenter);
    Building(B::DangAnGuan, 3725);
    Building(B::GongHui, 60);
    ASSERT_NE(Open(), nullptr);
    // Finished: the picture, shadow and name, no sign.
    EXPECT_TRUE(Shown(Object(B::SkillCenter)));
    for (const char* part : {"Image", "Shadow", "Canvas/TextBg"})
        EXPECT_TRUE(Shown(Part(B::SkillCenter, part))) << part;
    EXPECT_FALSE(Shown(Part(B::SkillCenter, "Canvas/Building")));
    // No position is set in this test; the object stands where its record puts it. The
    // refused-drop test relies on the same X of 3.
    EXPECT_EQ(Object(B::SkillCenter)->GetTransform().Position().XY(), (eng::Vector2{3, 5}));
    // Under construction: only the sign, its countdown and the building's name on it.
    EXPECT_TRUE(Shown(Object(B::DangAnGuan)));
    for (const char* part : {"Image", "Shadow", "Canvas/TextBg"})
        EXPECT_FALSE(Shown(Part(B::DangAnGuan, part))) << part;
    EXPECT_TRUE(Shown(Part(B::DangAnGuan, "Canvas/Building")));
    // 3725 s = 1 * 3600 + 2 * 60 + 5. The hour has no leading zero, while minutes and seconds have
    // two digits.
    EXPECT_EQ(TextOf(Part(B::DangAnGuan, "Canvas/Building/Time")), "1:02:05");
    // Compares the text's id and not its words, so the check doesn't depend on the language in
    // use.
    EXPECT_EQ(IdOf(Part(B::DangAnGuan, "Canvas/Building/TextBg/Text")), "1029");
    // A kind without a name text shows its plate's own name on the sign.
    EXPECT_EQ(TextOf(Part(B::GongHui, "Canvas/Building/TextBg/Text")), TextOf(Part(B::GongHui, "Canvas/TextBg/Text")));
    // The comparison above would also hold for two empty strings, so the plate's name must have
    // some text.
    EXPECT_FALSE(TextOf(Part(B::GongHui, "Canvas/TextBg/Text")).empty());
    // Never started: hidden.
    EXPECT_FALSE(Shown(Object(B::HeDan)));
}

TEST_F(YaoSaiMapTest, AStoredPositionOffTheBandTakesTheFixedFallbackAndIsLogged) {
    struct Case {
        float X, Y;
        bool MovesX, MovesY;
    };
    // Each axis is corrected on its own and to one fixed side, not to the nearest one. X = 9 is
    // too far right, yet it goes to the left edge plus the margin; Y = 20 is too high, yet it goes
    // to the band's bottom. (0, 2) is on the band and stays.
    for (const Case& c :
         {Case{0, 2, false, false}, Case{9, 2, true, false}, Case{-1, 20, false, true}, Case{-30, -30, true, true}}) {
        SCOPED_TRACE(std::to_string(c.X) + ", " + std::to_string(c.Y));
        BuildInst& b = Finished(B::FaDianJi);
        b.PosX = c.X;
        b.PosY = c.Y;
        // Cleared just before Open, so a message from an earlier case can't satisfy the check
        // below.
        Logs.Clear();
        YaoSai* map = Open();
        ASSERT_NE(map, nullptr);
        const float left = YaoSai::ScreenLeft() + YaoSai::BandMargin;
        // b refers to the live record, so this shows that the correction is written back to the
        // record and not just applied to the object.
        EXPECT_FLOAT_EQ(b.PosX, c.MovesX ? left : c.X);
        EXPECT_FLOAT_EQ(b.PosY, c.MovesY ? map->BandBottom() : c.Y);
        EXPECT_EQ(Logs.Contains("stood off the band"), c.MovesX || c.MovesY);
        EXPECT_EQ(Object(B::FaDianJi)->GetTransform().Position().XY(), (eng::Vector2{b.PosX, b.PosY}));
        Leave();
    }
}

// ---- constructions finished on refresh ----

TEST_F(YaoSaiMapTest, AConstructionThatEndedWhileClosedIsFinishedOnRefreshAndTheGeneratorGivesTwoStaminaOnce) {
    // Both constructions take 100 s and Now moves on by 101, so both are one second overdue when
    // the map first refreshes.
    Building(B::FaDianJi, 100);
    Building(B::SkillCenter, 100);
    Now += 101;  // the game was closed meanwhile
    const int64_t stamina = Stamina();
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(Build(B::FaDianJi).IsBuild);
    EXPECT_TRUE(Build(B::SkillCenter).IsBuild);
    // Production counts from the moment the construction was due to end, not from the refresh that
    // noticed it, which comes one second later here.
    EXPECT_EQ(Build(B::FaDianJi).LastGenTime, Build(B::FaDianJi).BuildFinishTime());
    EXPECT_TRUE(Shown(Part(B::FaDianJi, "Image")));
    // Two buildings were finished, but the generator alone gives stamina: 2, not 4.
    EXPECT_EQ(Stamina(), stamina + 2);
    auto* granted = Top<GM::BuySuccessModal>();
    ASSERT_NE(granted, nullptr) << "the stamina is shown";
    CloseTop();
    EXPECT_EQ(Stamina(), stamina + 2) << "shown, not added again";
    EXPECT_TRUE(Saved().BuildInst(static_cast<int>(B::FaDianJi))->IsBuild);
    EXPECT_EQ(Record().MaterialNum(MaterialInst::ID_TILI), stamina + 2) << "saved";
    Leave();
    // The second opening refreshes again, but the generator is already marked as built, so nothing
    // more is given.
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Stamina(), stamina + 2) << "once";
}

TEST_F(YaoSaiMapTest, AConstructionWhoseTimeRanOutTurnsFinishedOnlyAtTheNextRefresh) {
    Building(B::SkillCenter, 30);
    // The main screen as the game opens it after the scene load: the bottom of the panel stack.
    Base::UI::CanvasUi::InitScene();
    ASSERT_NE(Open(), nullptr);
    Now += 31;
    // The 30 s are over by one second, yet running frames changes neither the record nor the sign:
    // the end of a construction is acted on in a refresh, not in the frame update.
    Frames(2);
    EXPECT_FALSE(Build(B::SkillCenter).IsBuild);
    EXPECT_TRUE(Shown(Part(B::SkillCenter, "Canvas/Building")));
    // A modal over the tab closes: the main screen forwards "OnActivePanel" and the map refreshes.
    GM::DialogTip::Show();
    Frames(1);
    CloseTop();
    EXPECT_TRUE(Build(B::SkillCenter).IsBuild);
    EXPECT_TRUE(Shown(Part(B::SkillCenter, "Image")));
}

// ---- the flower ----

TEST_F(YaoSaiMapTest, TheFlowerShowsACoinForEachTenthOfAFullStore) {
    struct Case {
        int Hours, Coins;
    };
    // At level 0 the store takes 20 an hour for 12 hours, 240 in all, so one coin stands for 24.
    // One hour gives 20, less than a tenth, and still shows a coin; six hours give 120, five
    // coins; 30 hours stop at 240, ten coins.
    for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{6, 5}, Case{12, 10}, Case{30, 10}}) {
        SCOPED_TRACE(c.Hours);
        BuildInst& hua = Finished(B::Hua);
        hua.Level = 0;
        // Cleared for each case, so the amount found after Open comes from the elapsed hours
        // alone.
        hua.Num = hua.GenHour = 0;
        // The extra minute keeps the time off the exact hour. Only whole hours count, so with
        // Hours = 0 the 60 s store nothing.
        hua.LastGenTime = Now - int64_t{c.Hours} * 3600 - 60;
        ASSERT_NE(Open(), nullptr);
        int shown = 0;
        for (int i = 1; i <= YaoSai::CoinCount; ++i) shown += Shown(Part(B::Hua, "Canvas/JinBi" + std::to_string(i)));
        EXPECT_EQ(shown, c.Coins);
        EXPECT_EQ(hua.Num, 20 * std::min(c.Hours, 12));
        // Besides the count, the coin with the highest expected number has to be among those
        // shown.
        if (c.Coins > 0) EXPECT_TRUE(Shown(Part(B::Hua, "Canvas/JinBi" + std::to_string(c.Coins))));
        Leave();
    }
}

TEST_F(YaoSaiMapTest, TappingTheFlowerCollectsWithTheFlyAndSavesAFullStoreRestartingItsClock) {
    struct Case {
        int64_t Ago;
        bool Full;
    };
    // Six and a half hours are six whole hours in a store that takes twelve; thirteen hours are
    // past the full twelve.
    for (const Case& c : {Case{6 * 3600 + 1800, false}, Case{13 * 3600, true}}) {
        SCOPED_TRACE(c.Ago);
        BuildInst& hua = Finished(B::Hua);
        hua.Num = hua.GenHour = 0;
        const int64_t last = Now - c.Ago;
        hua.LastGenTime = last;
        const int gold = Record().JinBi;
        ASSERT_NE(Open(), nullptr);
        // Read after Open, because the refresh is what turns elapsed hours into stored gold. The
        // level isn't set in this test, so the amount is taken from the record and not worked out.
        const int stored = hua.Num;
        ASSERT_GT(stored, 0);
        Sounds.clear();
        TapBuild(B::Hua);
        EXPECT_EQ(SoundCount(YaoSai::CollectSound), 1);
        EXPECT_EQ(Record().JinBi, gold + stored);
        EXPECT_EQ(hua.Num, 0);
        EXPECT_EQ(hua.GenHour, 0);
        // A partial store keeps its clock, so the hour in progress still counts.
        EXPECT_EQ(hua.LastGenTime, c.Full ? Now : last + 6 * 3600);
        EXPECT_FALSE(Shown(Part(B::Hua, "Canvas/JinBi1")));
        EXPECT_EQ(Canvas().Modals().size(), 0u) << "no flower modal while gold was stored";
        EXPECT_EQ(Saved().JinBi, gold + stored);
        Leave();
    }
}

TEST_F(YaoSaiMapTest, TappingAnEmptyFlowerOpensItsModal) {
    // One minute is less than the hour needed for the first gold, so the tap finds nothing to
    // collect and opens the modal instead.
    Finished(B::Hua).LastGenTime = Now - 60;
    ASSERT_NE(Open(), nullptr);
    TapBuild(B::Hua);
    EXPECT_TRUE(TopModalIs<GM::HuaModal>());
}

// ---- taps by kind and state ----

TEST_F(YaoSaiMapTest, AFinishedBuildingOpensItsScreen) {
    // Production starts at Now, so no building has anything stored that could change what its tap
    // does.
    for (B type : YaoSai::BuildTypes()) Finished(type).LastGenTime = Now;
    ASSERT_NE(Open(), nullptr);
    // The trial hall is a second panel.
    TapBuild(B::ShiLianDaTing);
    ASSERT_EQ(SecondPanels(), 1);
    EXPECT_NE(SecondPanel()->GetComponentInChildren<GM::LiLianPanel>(), nullptr);
    // The holder is emptied before the next tap because the next check expects exactly one open
    // panel.
    Base::UI::BaseUi::ClearChild(SecondPanel());
    Frames(1);
    TapBuild(B::YongBingCang);
    EXPECT_TRUE(ClosedSecondPanelOf<GM::YongBingPanel>());
    TapBuild(B::FaDianJi);
    EXPECT_TRUE(ClosedSecondPanelOf<GM::FaDianJiPanel>());
    TapBuild(B::SkillCenter);
    EXPECT_TRUE(ClosedSecondPanelOf<GM::SkillPanel>());
    TapBuild(B::DangAnGuan);
    EXPECT_TRUE(ClosedSecondPanelOf<GM::ZombiePanel>());
    // These two answer a tap with a toast. The whole list is compared, so a second message would
    // fail as well.
    for (B type : {B::PaiHangBang, B::GongHui}) {
        SCOPED_TRACE(YaoSai::BuildObjectName(type));
        Toasts.clear();
        TapBuild(type);
        EXPECT_EQ(Toasts, std::vector<std::string>{T("1643")});
    }
    // This modal is not closed again, so the tap has to stay the last one of the test.
    TapBuild(B::HeDan);
    EXPECT_TRUE(TopModalIs<GM::HeDanModal>());
}

TEST_F(YaoSaiMapTest, TheHouseAndItsNamePlateOpenTheHouseBuildScreen) {
    // With the other devices gone, the new one added below is the only possible reason for the
    // tip.
    Record().HouseEquipInsts.clear();
    Own(9, 1)->isNew = true;
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(Shown(Tab()->Child("HouseName/Tip"))) << "a new device";
    auto* house = Map()->Child("House")->GetComponent<eng::Collider2D>();
    // Aims at the centre of the collider, converted from world to screen, so the tap keeps hitting
    // the house if it is moved in the template.
    TapAt(ScreenOf(house->GetBounds().Center));
    EXPECT_EQ(SecondPanels(), 1);
    EXPECT_NE(SecondPanel()->GetComponentInChildren<GM::HouseBuildPanel>(), nullptr);
}

TEST_F(YaoSaiMapTest, TheSpeedUpDialogCostsTheRemainingTimeAndItsTitleIsEmptyForKindsSevenToTen) {
    struct Case {
        B Type;
        const char* Title;
    };
    for (const Case& c : {Case{B::FaDianJi, "1025"}, Case{B::HeDan, ""}, Case{B::Hua, ""}, Case{B::PaiHangBang, ""},
                          Case{B::GongHui, ""}}) {
        SCOPED_TRACE(YaoSai::BuildObjectName(c.Type));
        Building(c.Type, 2 * 3600 + 600);
        ASSERT_NE(Open(), nullptr);
        TapBuild(c.Type);
        auto* dialog = Top<GM::Dialog>();
        ASSERT_NE(dialog, nullptr);
        // An empty string in the table stands for a kind without a title; the first character is
        // tested so that no text is looked up for it.
        EXPECT_EQ(TextOf(dialog->Child("Content/Title")), *c.Title ? T(c.Title) : "");
        EXPECT_EQ(TextOf(dialog->Child("Content/Text")), T(YaoSai::SpeedUpTextId));
        // 7800 s remain and 300 s cost one diamond: 24 for the two hours and 2 for the ten
        // minutes, 26 together.
        EXPECT_EQ(dialog->CostZuanShi(), 12 * 2 + 2);
        CloseTop();
        Leave();
    }
}

TEST_F(YaoSaiMapTest, TheSpeedUpTakesItsDiamondsFinishesAndSavesOrOpensTheStoreWhenShort) {
    Building(B::SkillCenter, 3600);
    // An hour costs 12, so 5 are too few and the confirm must leave both diamonds and construction
    // as they are.
    Record().ZuanShi = 5;
    ASSERT_NE(Open(), nullptr);
    TapBuild(B::SkillCenter);
    ASSERT_NE(Top<GM::Dialog>(), nullptr);
    ASSERT_TRUE(Click(Top<GM::Dialog>()->Child("Content/OkBtn")));
    EXPECT_NE(Top<GM::BuyZuanShiModal>(), nullptr) << "too few diamonds: the store";
    EXPECT_EQ(Record().ZuanShi, 5);
    EXPECT_TRUE(Build(B::SkillCenter).IsBuilding());
    CloseTop();
    Record().ZuanShi = 100;
    Sounds.clear();
    // Closing the store uncovers the same dialog, still open, and this time the price of 12 can be
    // paid.
    ASSERT_TRUE(Click(Top<GM::Dialog>()->Child("Content/OkBtn")));
    EXPECT_EQ(Record().ZuanShi, 100 - 12);
    EXPECT_EQ(SoundCount(YaoSai::SpeedUpSound), 1);
    EXPECT_TRUE(Build(B::SkillCenter).IsBuild);
    EXPECT_TRUE(Shown(Part(B::SkillCenter, "Image"))) << "refreshed";
    EXPECT_TRUE(Saved().BuildInst(static_cast<int>(B::SkillCenter))->IsBuild);
}

TEST_F(YaoSaiMapTest, ASpeedUpConfirmedAfterTheTimerRanOutTakesNothingAndOnlyFinishes) {
    Building(B::FaDianJi, 3600 + 120);
    Record().ZuanShi = 100;
    const int64_t stamina = Stamina();
    ASSERT_NE(Open(), nullptr);
    TapBuild(B::FaDianJi);
    auto* dialog = Top<GM::Dialog>();
    ASSERT_NE(dialog, nullptr);
    // 3720 s hold 12.4 blocks of 300 s, and the part block is not charged.
    EXPECT_EQ(dialog->CostZuanShi(), 12);
    // The construction ends while the dialog is still open with its price of 12. The confirm has
    // to look at the time again instead of charging what was shown.
    Now += 3600 + 121;
    ASSERT_TRUE(Click(dialog->Child("Content/OkBtn")));
    EXPECT_EQ(Record().ZuanShi, 100);
    EXPECT_TRUE(Build(B::FaDianJi).IsBuild);
    EXPECT_EQ(Stamina(), stamina + 2);
    EXPECT_NE(Top<GM::BuySuccessModal>(), nullptr) << "the generator's stamina is shown, not closed by the dialog";
    EXPECT_TRUE(Saved().BuildInst(static_cast<int>(B::FaDianJi))->IsBuild);
}

// ---- move mode ----

TEST_F(YaoSaiMapTest, InMoveModeATapPicksABuildingUpAndAValidDropStoresSavesAndRebuildsTheGrid) {
    Finished(B::SkillCenter);
    Finished(B::GongHui);
    YaoSai* map = Open();
    ASSERT_NE(map, nullptr);
    // Has to be over before the builds are counted below, or the first build would be taken for
    // the one caused by the drop.
    Advance(0.5);  // the first build of the grid
    ASSERT_TRUE(map->Surface()->IsBuilt());
    ASSERT_TRUE(Click(Tab()->Child("MoveBtn")));
    EXPECT_TRUE(map->IsMoving());
    EXPECT_TRUE(Shown(Part(B::SkillCenter, "Move")));
    TapBuild(B::SkillCenter);
    EXPECT_EQ(map->Dragging(), Object(B::SkillCenter)) << "also a finished building";
    EXPECT_EQ(Canvas().Modals().size(), 0u) << "no screen opens in move mode";
    EXPECT_TRUE(Shown(Tab()->Child("DragMask")));
    EXPECT_EQ(map->ManagedTweenCount(), 1) << "the picture blinks";
    // It follows the pointer to an empty spot.
    PointTo({1.5f, 2.5f, 0});
    Advance(0.1);
    // Read from the object and not from the pointer: a building picked up by a tap keeps its
    // distance to the pointer, so the two positions can differ.
    const eng::Vector3 at = Object(B::SkillCenter)->GetTransform().Position();
    EXPECT_FALSE(Shown(Part(B::SkillCenter, "Move/No")));
    // The count is static, a running total and not one of this map, so only its growth can be
    // checked.
    const uint64_t builds = eng::NavSurface2D::BuildCount();
    Sounds.clear();
    ASSERT_TRUE(Click(Tab()->Child("DragMask")));
    EXPECT_EQ(SoundCount(YaoSai::DropSound), 1);
    EXPECT_FALSE(map->IsMoving());
    EXPECT_EQ(map->Dragging(), nullptr);
    EXPECT_FALSE(Shown(Part(B::SkillCenter, "Move")));
    EXPECT_FALSE(Shown(Tab()->Child("DragMask")));
    // The blink changes the picture's alpha, so the drop has to set it back to 1 in whatever phase
    // it stops.
    EXPECT_FLOAT_EQ(Part(B::SkillCenter, "Image")->GetComponent<eng::SpriteRenderer>()->Alpha(), 1);
    EXPECT_FLOAT_EQ(Build(B::SkillCenter).PosX, at.X);
    EXPECT_FLOAT_EQ(Build(B::SkillCenter).PosY, at.Y);
    EXPECT_FLOAT_EQ(Saved().BuildInst(static_cast<int>(B::SkillCenter))->PosX, at.X);
    Advance(0.3);
    EXPECT_EQ(eng::NavSurface2D::BuildCount(), builds + 1) << "the grid waits 0.2 s, then is rebuilt";
}

TEST_F(YaoSaiMapTest, ARefusedDropKeepsTheBuildingFollowingWithTheMaskHiddenAndATapPicksAnotherUp) {
    Finished(B::SkillCenter);
    Finished(B::GongHui);
    Finished(B::HeDan);
    YaoSai* map = Open();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(Click(Tab()->Child("MoveBtn")));
    TapBuild(B::SkillCenter);
    ASSERT_EQ(map->Dragging(), Object(B::SkillCenter));
    // Dragged onto the bomb workshop: its marker overlaps.
    const eng::Vector3 offset = Object(B::SkillCenter)->GetTransform().Position() - YaoSai::GetMousePosition();
    PointTo(Object(B::HeDan)->GetTransform().Position() - offset);
    Advance(0.1);
    EXPECT_TRUE(Shown(Part(B::SkillCenter, "Move/No")));
    EXPECT_TRUE(Part(B::SkillCenter, "Move")->GetComponent<GM::BuildMove>()->HasTrigger());
    ASSERT_TRUE(Click(Tab()->Child("DragMask")));
    EXPECT_TRUE(map->IsMoving());
    EXPECT_EQ(map->Dragging(), Object(B::SkillCenter)) << "it keeps following";
    EXPECT_FALSE(Shown(Tab()->Child("DragMask"))) << "the mask hides whatever the outcome";
    EXPECT_FLOAT_EQ(Build(B::SkillCenter).PosX, 3) << "nothing stored";
    // A tap on another building picks that one up.
    TapBuild(B::GongHui);
    EXPECT_EQ(map->Dragging(), Object(B::GongHui));
}

TEST_F(YaoSaiMapTest, MoveBtnAndBuildBtnStoreTheDraggedBuildingAlsoOnAnOverlappingSpot) {
    for (bool build : {false, true}) {
        SCOPED_TRACE(build ? "BuildBtn" : "MoveBtn");
        Finished(B::SkillCenter);
        Finished(B::HeDan);
        YaoSai* map = Open();
        ASSERT_NE(map, nullptr);
        ASSERT_TRUE(Click(Tab()->Child("MoveBtn")));
        TapBuild(B::SkillCenter);
        const eng::Vector3 offset = Object(B::SkillCenter)->GetTransform().Position() - YaoSai::GetMousePosition();
        PointTo(Object(B::HeDan)->GetTransform().Position() - offset);
        Advance(0.1);
        // Makes sure that the spot really is refused by the marker; a click on the mask would not
        // store it, but the two buttons do.
        ASSERT_TRUE(Shown(Part(B::SkillCenter, "Move/No")));
        const eng::Vector3 at = Object(B::SkillCenter)->GetTransform().Position();
        ASSERT_TRUE(Click(Tab()->Child(build ? "BuildBtn" : "MoveBtn")));
        EXPECT_FALSE(map->IsMoving());
        EXPECT_FLOAT_EQ(Build(B::SkillCenter).PosX, at.X);
        EXPECT_FLOAT_EQ(Build(B::SkillCenter).PosY, at.Y);
        // One comparison covers both passes: the list must be open after BuildBtn and must not be
        // after MoveBtn.
        EXPECT_EQ(TopModalIs<GM::YaoSaiBuildModal>(), build) << "then the build list";
        Leave();
    }
}

TEST_F(YaoSaiMapTest, ANewConstructionFollowsThePointerUntilDropped) {
    YaoSai* map = Open();
    ASSERT_NE(map, nullptr);
    // Set before the construction starts, because the new building takes its place from the
    // pointer at once.
    PointTo({-1, 3, 0});
    BuildInst& b = Building(B::SkillCenter, 3600);
    // The record changed after the map had opened, so this call is what tells the map. No frame is
    // run before the checks: the call itself starts move mode, shows the sign and writes the
    // position.
    GameRuntimeData::OnBuildStart(b);
    EXPECT_TRUE(map->IsMoving());
    EXPECT_EQ(map->Dragging(), Object(B::SkillCenter));
    EXPECT_TRUE(Shown(Part(B::SkillCenter, "Canvas/Building")));
    EXPECT_NEAR(b.PosX, -1, 1e-4);
    EXPECT_NEAR(b.PosY, 3, 1e-4);
    PointTo({-1, 2, 0});
    ASSERT_TRUE(Click(Tab()->Child("DragMask")));
    // 2 and not the 3 stored at the start: the place at the moment of the drop is what gets saved.
    EXPECT_NEAR(Saved().BuildInst(static_cast<int>(B::SkillCenter))->PosY, 2, 1e-4);
}

TEST_F(YaoSaiMapTest, APlacementMarkerLogsWhatItMeetsAndLeaves) {
    Finished(B::SkillCenter);
    Finished(B::HeDan);
    ASSERT_NE(Open(), nullptr);
    Map()->StartMove();
    Logs.Clear();
    // Moved by its transform and not by a drag, so the marker's messages come from the overlap
    // itself. The time run afterwards lets the contact be noticed.
    Object(B::SkillCenter)->GetTransform().SetPosition(Object(B::HeDan)->GetTransform().Position());
    Advance(0.1);
    EXPECT_TRUE(Logs.Contains("BuildMove enter: Move"));
    Object(B::SkillCenter)->GetTransform().SetPosition({0, 2, 0});
    Advance(0.1);
    EXPECT_TRUE(Logs.Contains("BuildMove exit: Move"));
    EXPECT_FALSE(Part(B::SkillCenter, "Move")->GetComponent<GM::BuildMove>()->HasTrigger());
}

}  // namespace
}  // namespace yaosai
