// The window's game without a window: the scene "Game" with its screen canvas, pointer input to the
// user interface before the field, and the back key's exit screen.
#include <gtest/gtest.h>

#include <filesystem>

#include "Base/UI/CanvasUi.h"
#include "Main/Fight/FightManager.h"
#include "Main/UI/Common/EndGameModal.h"
#include "Save/GameRuntimeData.h"
#include "WindowBattle.h"
#include "WindowGame.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/io/Resources.h"
#include "engine/io/SaveFile.h"
#include "engine/io/Settings.h"
#include "engine/platform/Application.h"
#include "engine/res/Template.h"
#include "engine/time/Time.h"
#include "engine/ui/Controls.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "support/SaveFixture.h"

namespace {

using Base::UI::CanvasUi;
using win::WindowBattle;

// Runs a whole WindowGame, whose battle comes from the driver factory set here. Engine objects,
// time scale, factory, seed and quit request are global, so they are put back after each test.
class WindowGameTest : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        eng::Engine::Reset();
        eng::Time::SetTimeScale(1);
        eng::Settings::SetInt("TipWalk", 1);
        // Battle() depends on this factory: it casts the game's driver to WindowBattle.
        win::WindowGame::SetDriverFactory([] { return std::make_unique<WindowBattle>(); });
    }
    void TearDown() override {
        // Objects are destroyed first, while the save fixture they may still use is in place; the
        // base class is torn down last.
        eng::Engine::Reset();
        eng::Time::SetTimeScale(1);
        eng::Application::ResetQuit();
        eng::Templates::ClearCache();
        win::WindowGame::SetDriverFactory(nullptr);
        Main::Fight::FightManager::SetNextSeed(0);
        SaveTest::TearDown();
    }
    // Trial 1 (the window's one start of its own: the game scene at once, its main screen hidden).
    bool StartGame() {
        win::GameOptions o;
        o.Trial = 1;
        o.Seed = 3;
        return Game.Start(o);
    }
    // Valid just after StartGame has succeeded. Without a driver there is nothing to dereference,
    // which is why the broken-scene test looks at Game.Driver() instead.
    WindowBattle& Battle() { return *dynamic_cast<WindowBattle*>(Game.Driver()); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Game.Step(1.0 / 60);
    }
    // A button of 200 x 200 pixels on the screen canvas, centred at a screen point.
    eng::Button* ButtonAt(eng::Vector2 centre, int* clicks) {
        // The probe is placed under the canvas's match node, so it can be created once the scene
        // is loaded and not before.
        eng::Transform* match = CanvasUi::Instance()->GetTransform().TryFind(CanvasUi::MatchName);
        eng::GameObject* go = eng::GameObject::Create("Probe", match);
        auto& rect = eng::RectTransform::Ensure(*go);
        // With both anchors in the same corner, the size delta is the full size and the position
        // counts from that corner, not from the middle of the parent.
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({0, 0});
        rect.SetSizeDelta({200, 200});
        rect.SetAnchoredPosition(centre);
        go->AddComponent<eng::Image>();
        auto* button = go->AddComponent<eng::Button>();
        // The listener keeps the pointer, not the count, so the caller's counter must outlive the
        // last click.
        button->OnClick.AddListener([clicks] { ++*clicks; });
        return button;
    }

    // Destroyed with the fixture object, which is after TearDown has reset the engine.
    win::WindowGame Game;
};

TEST_F(WindowGameTest, TheWindowLoadsTheGameSceneWithItsScreenCanvas) {
    ASSERT_TRUE(StartGame());
    CanvasUi* canvas = CanvasUi::Instance();
    ASSERT_NE(canvas, nullptr);
    EXPECT_NE(canvas->GetTransform().TryFind(CanvasUi::MatchName), nullptr);
    EXPECT_NE(CanvasUi::TalkParent(), nullptr);
    EXPECT_EQ(Battle().CurrentPhase(), WindowBattle::Phase::Playing);
    EXPECT_NE(Main::Fight::FightManager::Instance(), nullptr);
    Frames(2);
    // Counted after two frames, so a canvas added a second time by a later step would show up too.
    EXPECT_EQ(eng::FindObjectsOfType<CanvasUi>().size(), 1u);
}

TEST_F(WindowGameTest, TheUserInterfaceTakesAPressBeforeTheFieldAndTheFieldGetsTheRest) {
    ASSERT_TRUE(StartGame());
    Frames(1);
    int clicks = 0;
    // The button covers x 440 to 640 and y 900 to 1100. The first press and its small move to 545,
    // 1004 stay inside; the second press at y 600 is well outside.
    ButtonAt({540, 1000}, &clicks);
    Frames(1);

    // A press on the button clicks it and leaves the hero where he stands.
    eng::Input::PointerDown({540, 1000});
    Frames(1);
    // A slight move while pressed must neither cancel the click nor reach the joystick.
    eng::Input::PointerMove({545, 1004});
    Frames(1);
    EXPECT_FLOAT_EQ(Battle().Driver().MoveVector().X, 0);
    eng::Input::PointerUp({545, 1004});
    Frames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(Battle().Driver().MoveVector().X, 0);

    // A press elsewhere on the battle screen drags the hero (the screen's joystick).
    eng::Input::PointerDown({540, 600});
    Frames(1);
    // The pointer goes through 560, 590 and 580, 580 to 600, 570, where it is released. X grows
    // throughout, hence the positive movement.
    for (float step : {1.0f, 2.0f, 3.0f}) {
        eng::Input::PointerMove({540 + 20 * step, 600 - 10 * step});
        Frames(1);
    }
    EXPECT_GT(Battle().Driver().MoveVector().X, 0);
    eng::Input::PointerUp({600, 570});
    Frames(1);
    EXPECT_FLOAT_EQ(Battle().Driver().MoveVector().X, 0);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WindowGameTest, EscInABattleOpensTheExitScreenWhoseConfirmSavesAndQuits) {
    ASSERT_TRUE(StartGame());
    Frames(1);
    // The press goes through the game, which routes the back key; a frame passes before the
    // release so that the press is handled as its own event.
    Game.KeyDown(eng::Key::Escape);
    Frames(1);
    eng::Input::ReleaseKey(eng::Key::Escape);
    Frames(1);
    eng::GameObject* exit = CanvasUi::Instance()->EndGameObject();
    ASSERT_NE(exit, nullptr);
    EXPECT_NE(exit->GetComponent<GM::EndGameModal>(), nullptr) << "\"Prefabs/Common/EndGameModal\"";
    EXPECT_EQ(Battle().CurrentPhase(), WindowBattle::Phase::Playing);
    EXPECT_FALSE(eng::Application::QuitRequested());

    // With the save removed first, its presence after the click can come just from the quitting
    // itself.
    eng::SaveFile::Delete(GameRuntimeData::SaveId);
    eng::Transform* ok = exit->GetTransform().TryFind("Content/OkBtn");
    ASSERT_NE(ok, nullptr);
    ASSERT_TRUE(eng::EventSystem::Click(*ok->GetGameObject()));
    Frames(1);
    EXPECT_TRUE(eng::Application::QuitRequested());
    EXPECT_TRUE(eng::SaveFile::Exists(GameRuntimeData::SaveId)) << "the focus-loss save comes first";
}

TEST_F(WindowGameTest, ASceneWithoutItsCanvasIsATemplateErrorNamingIt) {
    // The shipped resources without the game scene's canvas.
    const std::filesystem::path shipped = eng::Resources::Root();
    // Builds a resource folder of links to the shipped one. "Scenes" is a real folder here,
    // holding a link to "Start" alone, so the lookup of the game scene's canvas fails while
    // everything else loads as usual.
    const std::filesystem::path root = Dirs.Root() / "resources";
    std::filesystem::create_directories(root / "Scenes");
    for (const auto& entry : std::filesystem::directory_iterator(shipped))
        if (entry.path().filename() != "Scenes")
            std::filesystem::create_directory_symlink(entry.path(), root / entry.path().filename());
    std::filesystem::create_directory_symlink(shipped / "Scenes" / "Start", root / "Scenes" / "Start");
    eng::Resources::SetRoot(root);
    EXPECT_FALSE(StartGame());
    // The logged error must carry the template's path, so that a broken installation can be traced
    // to the piece it lacks.
    EXPECT_TRUE(Logs.Contains("Scenes/Game/Canvas", eng::LogType::Error));
    EXPECT_EQ(Game.Driver(), nullptr) << "no battle on a broken scene";
}

}  // namespace
