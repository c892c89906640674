// The main screen: its start step, the red dots, the top buttons and the bars' slide-in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Main/UI/BuyJinBiModal.h"
#include "Main/UI/BuySuccessModal.h"
#include "Main/UI/Common/UiSetup.h"
#include "Main/UI/MainPanel.h"
#include "Save/FightData.h"
#include "Save/GameRuntimeData.h"
#include "Save/RecordHooks.h"
#include "Save/WeaponInst.h"
#include "engine/core/Scene.h"
#include "engine/io/SaveFile.h"
#include "engine/io/Settings.h"
#include "engine/ui/Controls.h"
#include "engine/ui/RectTransform.h"
#include "support/UiScreenFixture.h"

namespace {

// Tests below offset from this fixed moment, so a stamp such as Now - 60 lies exactly one minute
// back however long a run takes.
constexpr int64_t Now = 1767009600;  // 2025-12-29 12:00:00 UTC
int64_t FixedClock() { return Now; }

// Fixture for tests on the game scene with the record's clock frozen. A test edits the record in
// memory, saves it, and calls Restart() to run the start step again on what came back from the
// file. Paths given to Shown(), On() and Y() are relative to the main panel.
class MainScreenTest : public support::UiScreenTest {
protected:
    void SetUp() override {
        // SetClock hands back the clock it replaces, which TearDown reinstates. It is swapped
        // before the base SetUp so that the screen already starts on the frozen time.
        _clock = RecordHooks::SetClock(&FixedClock);
        UiScreenTest::SetUp();
    }
    void TearDown() override {
        // The hook is static and may hold a lambda that captured a test's local vector by
        // reference. Left in place, it would be called on a dead vector at the next start.
        GM::MainPanel::OnStartStep = nullptr;
        UiScreenTest::TearDown();
        RecordHooks::SetClock(_clock);
    }
    static GameRuntimeData& Record() { return GameRuntimeData::Instance(); }
    // The game scene loaded again, as at the next start, its record read back from the file.
    void Restart() {
        // Flush comes first because the next line drops the record from memory. A save still
        // waiting would otherwise be missing from the file that is read back.
        eng::SaveFile::Flush();
        GameRuntimeData::Clear();
        eng::SceneManager::LoadScene(GM::UiSetup::GameScene);
        Frames(1);
    }
    // The default id is the same on each call, so two calls without an id write what counts as the
    // same battle twice.
    static void WriteSnapshot(int level, int roleLevel, const std::string& id = "kept") {
        FightData d;
        d.Id = id;
        d.LevelId = level;
        d.RoleLevel = roleLevel;
        d.HouseHealth = 100;
        // A fatal assertion leaves only this helper, not the test that called it, so the test runs
        // on after a failed save.
        ASSERT_TRUE(d.Save());
        eng::SaveFile::Flush();
    }
    // A missing object counts as hidden, and so does one whose parent is inactive. A false result
    // therefore does not tell which of these it was.
    bool Shown(const std::string& path) {
        eng::GameObject* go = At("Match/MainPanel/" + path);
        return go && go->ActiveInHierarchy();
    }
    bool On(const std::string& path) { return At("Match/MainPanel/" + path)->GetComponent<eng::Toggle>()->IsOn(); }
    float Y(const std::string& path) {
        return eng::RectTransform::Of(*At("Match/MainPanel/" + path))->AnchoredPosition().Y;
    }
    // Null means that no modal is open, that the top one's object is gone, or that it lacks the
    // component T. A null result alone does not prove that the canvas is empty.
    template <class T>
    T* TopModal() {
        if (Canvas().Modals().empty()) return nullptr;
        eng::GameObject* go = Canvas().Modals().back().ui.Get();
        return go ? go->GetComponent<T>() : nullptr;
    }

private:
    RecordHooks::Clock _clock = nullptr;
};

TEST_F(MainScreenTest, TheStartStepRunsItsPartsInOrder) {
    std::vector<std::string> steps;
    // The hook is set before the restart because the steps run while the scene loads and in the
    // single frame after it.
    GM::MainPanel::OnStartStep = [&](const std::string& s) { steps.push_back(s); };
    Restart();
    EXPECT_EQ(steps, (std::vector<std::string>{"SetStart", "ShouCong", "FightData", "YueKa"}));
}

TEST_F(MainScreenTest, TheFirstPurchaseOfferComesFromTheSecondEligibleStart) {
    // With no key stored, the count starts at nothing: the first start only raises it to 1, and
    // the offer waits for the second.
    eng::Settings::DeleteKey(GM::MainPanel::ShowShouCongKey);
    Restart();
    Advance(1);
    EXPECT_TRUE(Canvas().Modals().empty());
    EXPECT_EQ(eng::Settings::GetInt(GM::MainPanel::ShowShouCongKey), 1);
    Restart();
    // The two short waits bracket the delay: nothing after 0.3 s, the offer open by about 0.6 s.
    Advance(0.3);
    EXPECT_TRUE(Canvas().Modals().empty());
    Advance(0.3);
    ASSERT_FALSE(Canvas().Modals().empty());
    EXPECT_EQ(Canvas().Modals().back().ui.Get()->Name(), "ShouCongModal");
    Canvas().CloseModal();
    Record().IsShouConged = true;
    // Without this save the flag would be lost, since Restart() throws the record away and reads
    // the file.
    Record().OpSave();
    Restart();
    Advance(1);
    EXPECT_TRUE(Canvas().Modals().empty());
}

TEST_F(MainScreenTest, AnInterruptedBattleIsSettledSilentlyOnceAsADefeat) {
    // The snapshot below is for level 3, which lies within the 5 unlocked levels, so it is
    // accepted and settled.
    Record().UnlockLevelId = 5;
    // Two short of 600, so a grant of more than 2 has to be clipped. The range checked below, 598
    // to 600, allows for any size of grant.
    Record().QianGuanZuanShi = 598;
    Record().OpSave();
    const int exp = Record().Exp;
    WriteSnapshot(3, 8);
    Restart();
    EXPECT_FALSE(FightData::Exist());
    EXPECT_GT(Record().Exp, exp);
    EXPECT_LE(Record().QianGuanZuanShi, 600);
    EXPECT_GE(Record().QianGuanZuanShi, 598);
    // The settled snapshot's id is kept in the record. It is what lets the next start recognise
    // the same battle and grant nothing.
    EXPECT_EQ(Record().FightDataSettledId, "kept");
    EXPECT_EQ(TopModal<GM::BuySuccessModal>(), nullptr) << "nothing is shown";
    // Killed after the settling save, before the file went: the same snapshot is only removed.
    const nlohmann::json settled = Record().ToJson();
    // Same id as the one just settled. Comparing the whole record as JSON catches a second grant
    // of any kind, not only of experience.
    WriteSnapshot(3, 8);
    Restart();
    EXPECT_FALSE(FightData::Exist());
    EXPECT_EQ(Record().ToJson(), settled);
}

TEST_F(MainScreenTest, ASnapshotThatDoesNotFitIsRemovedWithoutAGrant) {
    Record().UnlockLevelId = 5;
    Record().OpSave();
    struct Case {
        int Level, RoleLevel;
    };
    // Level 6 is past the 5 unlocked, hero level 0 is below the lowest valid one, and level 999999
    // is far out of range. Each snapshot has one thing wrong.
    for (Case c : {Case{6, 8}, Case{3, 0}, Case{999999, 8}}) {
        SCOPED_TRACE(c.Level);
        // This start runs without a snapshot, so whatever a plain start changes is already in the
        // record when the baseline is taken. Any later difference would come from the snapshot.
        Restart();
        const nlohmann::json before = Record().ToJson();
        WriteSnapshot(c.Level, c.RoleLevel, "s" + std::to_string(c.Level));
        Restart();
        EXPECT_FALSE(FightData::Exist());
        EXPECT_EQ(Record().ToJson(), before);
    }
}

TEST_F(MainScreenTest, TheMonthCardCatchesUpMissedDaysInOneDialog) {
    constexpr int64_t Day = 86400;
    struct Case {
        const char* Name;
        int64_t Buy, LastReceive;
        int Days;
    };
    // A purchase exactly three days old with nothing received owes 3 days. One received 60 s ago
    // owes nothing. In the third row the last receipt was 31 days after the purchase (40 - 9), and
    // nothing is owed any more.
    const Case cases[] = {
        {"three days back", Now - 3 * Day, 0, 3},
        {"received today", Now - 3 * Day, Now - 60, 0},
        {"expired and received after", Now - 40 * Day, Now - 9 * Day, 0},
        {"never bought", 0, 0, 0},
    };
    const size_t perDay = GameRuntimeData::YuekaRewardsFormat().size();
    // With no rewards per day, the comparison of tile counts further down would hold for an empty
    // list too.
    ASSERT_GT(perDay, 0u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Record().MapKeyToBuyTime[GameRuntimeData::BuyTimeYueKa1] = c.Buy;
        Record().YueKaLastReceiveTime = c.LastReceive;
        Record().OpSave();
        // Puts the count of the first-purchase offer back to its beginning, so the repeated
        // restarts of this loop do not bring that modal up among the ones checked here.
        eng::Settings::SetInt(GM::MainPanel::ShowShouCongKey, 0);
        Restart();
        auto* modal = TopModal<GM::BuySuccessModal>();
        if (c.Days == 0) {
            EXPECT_EQ(modal, nullptr);
            // Nothing handed out also means that the receipt time stays as it was.
            EXPECT_EQ(Record().YueKaLastReceiveTime, c.LastReceive);
            continue;
        }
        ASSERT_NE(modal, nullptr);
        // Three owed days still give a single modal, not a stack of three.
        EXPECT_EQ(Canvas().Modals().size(), 1u);
        // Every day's rewards in the one dialog (tiles of the same material are shown together).
        EXPECT_GE(modal->Child(GM::BuySuccessModal::ListPath)->GetTransform().ChildCount(), static_cast<int>(perDay));
        // Exact equality works only because the clock is frozen.
        EXPECT_EQ(Record().YueKaLastReceiveTime, Now);
        Canvas().CloseModal();
        Frames(1);
    }
}

TEST_F(MainScreenTest, RedDotsFollowTheRecord) {
    struct Case {
        const char* Name;
        // A plain function pointer is enough, as the lambdas in the table capture nothing.
        void (*Set)(GameRuntimeData&);
        const char* Dot;
        bool Expected;
    };
    // The cases build on each other, as the record is not reset between them. That is why the free
    // gold case first clears the chest videos left by the case before: otherwise the dot would be
    // lit for the wrong reason.
    const Case cases[] = {
        {"no chest videos nor free gold videos",
         [](GameRuntimeData& d) {
             d.BaoXiangIdToAdRemainNum.clear();
             d.StoreJinBiStoreIdLookedAd.clear();
         },
         "Bottom/StoreBtn/Tip", false},
        {"a chest video left", [](GameRuntimeData& d) { d.BaoXiangIdToAdRemainNum[1] = 1; }, "Bottom/StoreBtn/Tip",
         true},
        {"a free gold video unwatched",
         [](GameRuntimeData& d) {
             d.BaoXiangIdToAdRemainNum.clear();
             d.StoreJinBiStoreIdLookedAd[1] = false;
         },
         "Bottom/StoreBtn/Tip", true},
        {"a new weapon", [](GameRuntimeData& d) { d.WeaponInsts.front()->IsNew = true; }, "Bottom/WeaponBtn/Tip", true},
        {"no new weapon",
         [](GameRuntimeData& d) {
             for (auto& w : d.WeaponInsts) w->IsNew = false;
         },
         "Bottom/WeaponBtn/Tip", false},
    };
    // Two cases touch the weapons, and front() on an empty list would be undefined behaviour.
    ASSERT_FALSE(Record().WeaponInsts.empty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Set(Record());
        // The fields were changed directly, so the event that refreshes the dots is raised by
        // hand.
        GameRuntimeData::OnUpdateMainTabTip.Invoke();
        EXPECT_EQ(Shown(c.Dot), c.Expected);
    }
}

TEST_F(MainScreenTest, TheGoldButtonOpensTheStoreTabOrTheModalOverASecondPanel) {
    // The bars take 1 s to slide in, so the top bar is at rest before its button is clicked.
    Advance(1.1);
    ASSERT_TRUE(Click("Match/MainPanel/Top/JinBi"));
    EXPECT_TRUE(On("StoreTab"));
    EXPECT_TRUE(On("Bottom/StoreBtn"));
    EXPECT_TRUE(Canvas().Modals().empty());
    // The bottom buttons' widths follow their toggles in 0.5 s.
    Advance(0.6);
    auto width = [&](const char* b) {
        return eng::RectTransform::Of(*At(std::string("Match/MainPanel/Bottom/") + b))->SizeDelta().X;
    };
    EXPECT_FLOAT_EQ(width("StoreBtn"), GM::MainPanel::OnWidth);
    EXPECT_FLOAT_EQ(width("FightBtn"), GM::MainPanel::OffWidth);
    // Back to the fight tab first. The last check can then tell that the gold button left the tab
    // alone while a second panel was open.
    ASSERT_TRUE(Click("Match/MainPanel/Bottom/FightBtn"));
    ASSERT_TRUE(On("FightTab"));
    ASSERT_NE(GM::MainPanel::ShowSecondPanel("Prefabs/UIPanel/ZhiZuoModal"), nullptr);
    ASSERT_TRUE(Click("Match/MainPanel/Top/JinBi"));
    EXPECT_NE(TopModal<GM::BuyJinBiModal>(), nullptr);
    EXPECT_TRUE(On("FightTab"));
}

TEST_F(MainScreenTest, TheBarsSlideInEachTimeTheScreenIsShown) {
    // In place: from 220 below and 230 above, in 1 s.
    EXPECT_NEAR(Y("Bottom"), -220, 10);
    EXPECT_NEAR(Y("Top"), 230, 10);
    Advance(1.05);
    EXPECT_FLOAT_EQ(Y("Bottom"), 0);
    EXPECT_FLOAT_EQ(Y("Top"), 0);
    // Back from a battle: the tab hidden, the bars away; they return and the tab with them.
    GM::MainPanel* panel = GM::MainPanel::Instance();
    GM::MainPanel::HideTab();
    eng::RectTransform::Of(*At("Match/MainPanel/Bottom"))->SetAnchoredPosition({0, -220});
    eng::RectTransform::Of(*At("Match/MainPanel/Top"))->SetAnchoredPosition({0, 223});
    // Hiding and showing the panel object starts the slide again, as a return from a battle does.
    panel->GetGameObject()->SetActive(false);
    panel->GetGameObject()->SetActive(true);
    // Half way through the 1 s slide the bar is between its ends and the tab still hidden. Another
    // 0.55 s takes it past the end, and only then is the tab back.
    Advance(0.5);
    EXPECT_LT(Y("Bottom"), 0);
    EXPECT_GT(Y("Bottom"), -220);
    EXPECT_FALSE(Shown("FightTab"));
    Advance(0.55);
    EXPECT_FLOAT_EQ(Y("Bottom"), 0);
    EXPECT_TRUE(Shown("FightTab"));
    EXPECT_FALSE(panel->SlideRunning());
    // A bottom button during the slide completes it at once.
    panel->GetGameObject()->SetActive(false);
    panel->GetGameObject()->SetActive(true);
    Advance(0.2);
    // Makes sure the slide is still going 0.2 s in, so that the zeros checked below are the
    // click's doing and not the slide's own end.
    ASSERT_TRUE(panel->SlideRunning());
    ASSERT_TRUE(Click("Match/MainPanel/Bottom/StoreBtn"));
    EXPECT_FLOAT_EQ(Y("Bottom"), 0);
    EXPECT_FLOAT_EQ(Y("Top"), 0);
    EXPECT_TRUE(On("StoreTab"));
}

TEST_F(MainScreenTest, TheMusicStartsTwoSecondsAfterShowingUnlessStopped) {
    GM::MainPanel* panel = GM::MainPanel::Instance();
    // The checks ask for the pending call by its method name, so no time has to pass and no music
    // has to play.
    ASSERT_TRUE(panel->IsInvoking("PlayBGM"));
    GM::MainPanel::StopBgm();
    EXPECT_FALSE(panel->IsInvoking("PlayBGM"));
    // Stopping holds only until the next showing: enabling the panel again schedules the call
    // anew.
    panel->GetGameObject()->SetActive(false);
    panel->GetGameObject()->SetActive(true);
    EXPECT_TRUE(panel->IsInvoking("PlayBGM"));
    panel->GetGameObject()->SetActive(false);
    EXPECT_FALSE(panel->IsInvoking("PlayBGM")) << "hiding cancels it";
}

}  // namespace
