// The window's battle without a window: it follows the battles the level tab starts (the battle screen,
// clicks on its cards, drags on it, the window's pause, the result form waiting for its OK, which returns
// to the main screen) and starts a trial once the main screen has settled a battle left unfinished.
#include <gtest/gtest.h>

#include <cmath>

#include "Base/UI/CanvasUi.h"
#include "Base/Util/TablesUtil.h"
#include "Gen/Tables.h"
#include "Main/UI/CanvasFightScreen.h"
#include "Main/UI/Common/LevelScrollView.h"
#include "Main/UI/Common/UiSetup.h"
#include "Main/UI/FightPanel.h"
#include "Main/UI/FightTabPanel.h"
#include "Main/UI/MainPanel.h"
#include "Main/UI/TipModals.h"
#include "Save/FightData.h"
#include "Save/SkillInst.h"
#include "WindowBattle.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "engine/io/SaveFile.h"
#include "engine/io/Settings.h"
#include "engine/platform/Application.h"
#include "engine/res/Template.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "support/FightFixture.h"

namespace {

using fight::FightTest;
using Main::Fight::FightManager;
using win::WindowBattle;

// Drives a WindowBattle frame by frame while the fight itself is begun through the real level tab.
// The player record, the settings and the screen canvas are shared through singletons, so a test
// sets the values it depends on before it starts a battle.
class WindowBattleTest : public FightTest {
protected:
    void SetUp() override {
        FightTest::SetUp();
        // A value of 1 keeps the touch tip away; the drag test sets 0 again to see the tip appear
        // and go.
        eng::Settings::SetInt("TipWalk", 1);
    }
    void TearDown() override {
        // The quit request is process-wide, so it is cleared before the next test can read it.
        eng::Application::ResetQuit();
        FightTest::TearDown();
    }
    // The fixed seed makes runs repeatable. Level 0 stands for no level, as the trial test uses
    // it.
    static win::GameOptions Options(int level) {
        win::GameOptions o;
        o.Level = level;
        o.Seed = 3;
        return o;
    }
    static int Stamina() {
        // A record without a stamina entry counts as 0, the same as an entry that has run out.
        auto* tili = GameRuntimeData::Instance().MaterialInst(MaterialInst::ID_TILI);
        return tili ? tili->Num : 0;
    }
    // Overwrites the amount instead of adding to it; an entry is added just when the record has
    // none, so there is no second one.
    static void SetStamina(int n) {
        if (auto* tili = GameRuntimeData::Instance().MaterialInst(MaterialInst::ID_TILI))
            tili->Num = n;
        else
            GameRuntimeData::Instance().AddMaterials({MaterialInst(MaterialInst::ID_TILI, n)});
    }
    static bool Says(const WindowBattle& w, const std::string& text) {
        return w.Message().find(text) != std::string::npos;
    }
    // The game scene's screens (its main screen hidden, as a battle's start leaves it), once.
    static GM::FightTabPanel* Tab() {
        // An existing canvas means the scene is already built, so a later call goes straight to
        // the lookup. That is how a test can start a second battle from the same tab. Null comes
        // back when the template, the main screen or the tab is absent.
        if (!Base::UI::CanvasUi::Instance()) {
            GM::CanvasFightScreen::Install();
            GM::UiSetup::RegisterComponents();
            eng::GameObject* root = eng::Templates::Instantiate(GM::UiSetup::CanvasTemplate(GM::UiSetup::GameScene));
            if (!root) return nullptr;
            // The panel is looked up again below after being hidden, so the tab stays reachable
            // while inactive.
            if (GM::MainPanel* main = GM::MainPanel::Instance()) main->GetGameObject()->SetActive(false);
        }
        eng::GameObject* go = GM::MainPanel::Instance() ? GM::MainPanel::Instance()->Child("FightTab") : nullptr;
        return go ? go->GetComponent<GM::FightTabPanel>() : nullptr;
    }
    // The level tab's start on that level's card, as a person presses it.
    static void TabStart(int level) {
        GM::FightTabPanel* tab = Tab();
        // A failed ASSERT in a helper returns from the helper alone; the calling test goes on to
        // its own checks.
        ASSERT_NE(tab, nullptr);
        tab->RefreshLevel();
        // The list counts from 0 and levels from 1, so level 1 is card 0. The check below proves
        // the jump landed on the wanted level before anything is started.
        tab->List()->JumpTo(level - 1);
        ASSERT_EQ(tab->Level()->Id, level);
        tab->OnStartClick();
    }
    // Started as the level tab starts it, and followed by the window from its next frame.
    static void Play(WindowBattle& w, int level) {
        // The window has to be started first: it then waits, and the step after the tab's click is
        // the one in which it notices the new battle and moves to Playing.
        w.Start(Options(level));
        TabStart(level);
        w.Step(1.0 / 60);
    }
    // Frames of the window's battle.
    static void Frames(WindowBattle& w, int n) {
        // Sixty frames make one simulated second.
        for (int i = 0; i < n; ++i) w.Step(1.0 / 60);
    }
    // A click where a person would click: the centre of the card's rectangle, through the engine's input.
    static void ClickCard(WindowBattle& w, size_t index) {
        // Works just while an offer is on the screen, and the caller must step frames afterwards
        // before checking the result. Going through the card's screen point also covers hit
        // testing, which a direct call to the card's handler would skip.
        eng::GameObject* card = w.Driver().Screen() ? w.Driver().Screen()->Card(index) : nullptr;
        ASSERT_NE(card, nullptr);
        const auto at = eng::EventSystem::ScreenPointOf(*card);
        ASSERT_TRUE(at.has_value());
        eng::Input::PointerDown(*at);
        eng::Input::PointerUp(*at);
    }
};

TEST_F(WindowBattleTest, TheWindowFollowsTheBattleTheLevelTabStarts) {
    // Starting a level costs 5 stamina: 7 here leaves the 2 checked below, which also shows that
    // the cost is taken once.
    SetStamina(7);
    WindowBattle w;
    w.Start(Options(1));
    w.Step(1.0 / 60);
    EXPECT_EQ(w.CurrentPhase(), WindowBattle::Phase::Waiting) << "no battle of its own";
    EXPECT_FALSE(w.OnKey(eng::Key::Return)) << "levels start from the level tab";
    TabStart(1);
    w.Step(1.0 / 60);
    ASSERT_EQ(w.CurrentPhase(), WindowBattle::Phase::Playing);
    EXPECT_EQ(w.BattleName(), "Level 1");
    EXPECT_EQ(Stamina(), 2);
    Frames(w, 2);
    GM::FightPanel* screen = w.Driver().Screen();
    ASSERT_NE(screen, nullptr) << "the battle screen is open";
    EXPECT_EQ(screen->ChildComponent<eng::Text>("Health/Num")->GetText(), "3000");
    EXPECT_EQ(screen->SpeedType(), GM::FightSpeedTypeEnum::UpFirst);
}

TEST_F(WindowBattleTest, OffersAreTakenByAClickOnACardUnderTheWindowsOwnPause) {
    // The skills go into the player record before Play, so the battle finds them there when it
    // starts.
    for (int id : {1000, 2000}) GameRuntimeData::Instance().SkillInsts.push_back(std::make_shared<SkillInst>(id));
    WindowBattle w;
    Play(w, 1);
    ASSERT_EQ(w.CurrentPhase(), WindowBattle::Phase::Playing);
    Frames(w, 1);
    FightManager& m = *FightManager::Instance();
    // Kept to compare with the time scale later: a released battle must run at its own speed
    // again, not simply at 1.
    const float speed = m.CurrentSpeed;

    // Opens an offer directly instead of playing until one comes up; the frame after it lets the
    // window's driver see the cards.
    m.WaitChooseSkill(0);
    Frames(w, 1);
    ASSERT_EQ(w.Driver().Offers().size(), 3u);
    EXPECT_TRUE(w.OnKey(eng::Key::Space));
    EXPECT_TRUE(w.WindowPaused());
    ClickCard(w, 0);
    // Forty frames are two thirds of a second, time for the card's choice to finish and the offers
    // to clear.
    Frames(w, 40);
    EXPECT_TRUE(w.Driver().Offers().empty());
    EXPECT_EQ(m.SkillChooseInfos.size(), 2u) << "the card was taken";
    EXPECT_EQ(eng::Time::TimeScale(), 0) << "the card does not resume a battle the window holds";
    EXPECT_TRUE(w.OnKey(eng::Key::Space));
    EXPECT_EQ(eng::Time::TimeScale(), speed);

    // Space while an offer holds the battle: releasing the window's hold leaves the offer's.
    m.WaitChooseSkill(0);
    Frames(w, 1);
    ASSERT_GE(w.Driver().Offers().size(), 2u);
    // The two presses set and release the window's hold. The time scale must still be 0
    // afterwards, because the offer holds the battle independently; it takes the card click below
    // to bring the speed back.
    w.OnKey(eng::Key::Space);
    w.OnKey(eng::Key::Space);
    EXPECT_EQ(eng::Time::TimeScale(), 0);
    ClickCard(w, 1);
    Frames(w, 40);
    EXPECT_TRUE(w.Driver().Offers().empty());
    EXPECT_EQ(eng::Time::TimeScale(), speed);
}

TEST_F(WindowBattleTest, DraggingOnTheBattleScreenMovesTheHero) {
    eng::Settings::SetInt("TipWalk", 0);
    WindowBattle w;
    Play(w, 1);
    Frames(w, 2);
    GM::FightPanel* screen = w.Driver().Screen();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->Child("TouchTip")->ActiveSelf());
    // False tells the caller that the press was not consumed here, so the drag below is fed to the
    // engine's input instead.
    EXPECT_FALSE(w.OnPointer(win::PointerPhase::Down, {500, 600})) << "the screen takes the pointer itself";
    eng::Input::PointerDown({500, 600});
    Frames(w, 1);
    // The pointer ends 60 pixels right of the press at x 500, so the movement must have a positive
    // X. A frame follows each move so that it is handled before the next one.
    for (float x : {520.0f, 540.0f, 560.0f}) {
        eng::Input::PointerMove({x, 580});
        Frames(w, 1);
    }
    EXPECT_GT(w.Driver().MoveVector().X, 0);
    // The first drag records that the tip has done its work, and the tip disappears with it.
    EXPECT_EQ(eng::Settings::GetInt("TipWalk"), 1);
    EXPECT_FALSE(screen->Child("TouchTip")->ActiveSelf());
    EXPECT_TRUE(screen->Child("Touch")->ActiveSelf()) << "the joystick shows";
    eng::Input::PointerUp({560, 580});
    Frames(w, 1);
    EXPECT_FLOAT_EQ(w.Driver().MoveVector().X, 0);
    EXPECT_FALSE(screen->Child("Touch")->ActiveSelf());
}

// Builds the record of a battle broken off after 40 seconds with the wall still standing. Nothing
// is written until the caller calls Save().
FightData Unfinished(int levelId, int roleLevel) {
    FightData d;
    d.LevelId = levelId;
    d.RoleLevel = roleLevel;
    d.HouseHealth = 2000;
    d.GameTime = 40;
    return d;
}

TEST_F(WindowBattleTest, ATrialWaitsForTheMainScreensSettlementOfAnUnfinishedBattle) {
    // Called for its side effect: it builds the main screen, which does the settling and so has to
    // exist before the window starts.
    ASSERT_NE(Tab(), nullptr);
    ASSERT_TRUE(GameRuntimeData::Instance().OpSave());
    ASSERT_TRUE(Unfinished(1, 5).Save());
    const int gold = GameRuntimeData::Instance().JinBi;
    win::GameOptions trial = Options(0);
    trial.Trial = 1;
    trial.Pick = Main::Fight::PickPolicy::First;
    WindowBattle w;
    // Writes fail just during Start, so the settlement cannot be stored. The trial must then hold
    // back, and the unfinished battle must stay on disk for another attempt.
    eng::Files::SetFailBeforeRename(true);
    w.Start(trial);
    eng::Files::SetFailBeforeRename(false);
    EXPECT_EQ(w.CurrentPhase(), WindowBattle::Phase::Waiting);
    EXPECT_TRUE(Says(w, "could not be settled"));
    EXPECT_TRUE(FightData::Exist());
    EXPECT_EQ(FightManager::Instance(), nullptr);
    // Return tries again: the main screen's settlement goes through (silently), and the trial starts.
    EXPECT_TRUE(w.OnKey(eng::Key::Return));
    EXPECT_EQ(w.CurrentPhase(), WindowBattle::Phase::Playing);
    EXPECT_EQ(w.BattleName(), "Trial 1");
    const int jinbi = Base::Util::TablesUtil::Tables().TbLevel().Get(1).Jinbi;
    // The reward is the level's gold divided by 25, times 4, rounded to the nearest whole number;
    // a level worth 100 would add 16. Comparing with the amount taken before Start also proves
    // that the failed attempt paid nothing.
    EXPECT_EQ(GameRuntimeData::Instance().JinBi,
              gold + static_cast<int>(std::nearbyint(static_cast<float>(jinbi) / 25.0f * 4.0f)));
    EXPECT_NE(GameRuntimeData::Instance().FightDataSettledId, "");
}

TEST_F(WindowBattleTest, TheResultFormWaitsForItsOkWhichReturnsToTheMainScreen) {
    WindowBattle w;
    Play(w, 1);
    Frames(w, 1);
    // Ends the battle as a defeat at once. The full second of frames that follows gives the form
    // time to open, and the phase must not move on by itself.
    FightManager::Instance()->Finish(FinishTypeEnum::Fail, 0);
    Frames(w, 60);
    ASSERT_EQ(w.CurrentPhase(), WindowBattle::Phase::Playing) << "the result form waits for the person";
    GM::FightPanel* screen = w.Driver().Screen();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->Child("Finish/Content/Fail")->ActiveInHierarchy());
    EXPECT_EQ(w.Driver().Report().Result, FinishTypeEnum::Fail);
    EXPECT_EQ(w.Driver().Report().Exp, 15);
    // Taken after the start was paid for, so the checks below show that the result form and Return
    // cost nothing and that the next start costs 5.
    const int stamina = Stamina();

    // Esc on the result is the back key's: passed on to the exit screen.
    EXPECT_FALSE(w.OnKey(eng::Key::Escape));
    eng::GameObject* ok = screen->Child("Finish/Content/OkBtn");
    const auto at = eng::EventSystem::ScreenPointOf(*ok);
    ASSERT_TRUE(at.has_value());
    eng::Input::PointerDown(*at);
    eng::Input::PointerUp(*at);
    // Stops at the first frame that leaves Playing, or after two simulated seconds, so a button
    // that does nothing fails the check below instead of hanging the test.
    for (int i = 0; i < 120 && w.CurrentPhase() == WindowBattle::Phase::Playing; ++i) w.Step(1.0 / 60);
    ASSERT_EQ(w.CurrentPhase(), WindowBattle::Phase::Result);
    EXPECT_EQ(FightManager::Instance(), nullptr);
    // The battle screen is checked one frame after the phase change, when its closing has gone
    // through.
    Frames(w, 1);
    EXPECT_EQ(GM::FightPanel::Instance(), nullptr) << "the battle screen closed";
    EXPECT_NE(eng::FindObjectOfType<GM::TipBianQiangModal>(), nullptr) << "the first defeat's get-stronger prompt";
    // The next battle comes from the level tab, and the window follows it.
    EXPECT_FALSE(w.OnKey(eng::Key::Return));
    EXPECT_EQ(w.CurrentPhase(), WindowBattle::Phase::Result);
    EXPECT_EQ(Stamina(), stamina);
    EXPECT_FALSE(eng::Application::QuitRequested());
    TabStart(1);
    w.Step(1.0 / 60);
    EXPECT_EQ(w.CurrentPhase(), WindowBattle::Phase::Playing);
    EXPECT_EQ(Stamina(), stamina - 5);
}

}  // namespace
