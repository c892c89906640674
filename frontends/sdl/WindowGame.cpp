/*
 * Starts the game for the window and passes frame steps, keys, pointer events and focus to an
 * optional battle driver, with the engine as the fallback. Start loads either the start scene or,
 * for a trial, the game scene directly. On the first way Step runs Tooling before each frame,
 * which passes the start screen and then opens the requested screen or presses the requested
 * level, each tried once. Arrived reads the flags Tooling leaves to tell when the requested place
 * is reached, and failures are collected in _failed. The driver factory is read during Start, so
 * it has to be set before that.
 */
#include "WindowGame.h"

#include <cstdio>

#include "Base/UI/CanvasUi.h"
#include "Base/Util/TablesUtil.h"
#include "Gen/Tables.h"
#include "Main/Common/GameLayers.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/House/Map.h"
#include "Main/Fight/Mode/NormalFightMode.h"
#include "Main/Fight/Skill/SkillFactory.h"
#include "Main/Fight/Utils/BattleDriver.h"
#include "Main/Fight/Utils/FightComponents.h"
#include "Main/Fight/Utils/GameScene.h"
#include "Main/GameApp.h"
#include "Main/UI/Buy2Modal.h"
#include "Main/UI/Common/LevelScrollView.h"
#include "Main/UI/Common/UiSetup.h"
#include "Main/UI/EquipDetModal.h"
#include "Main/UI/FightTabPanel.h"
#include "Main/UI/MainPanel.h"
#include "Main/UI/PrivacyModal.h"
#include "Main/UI/StartPanel.h"
#include "Main/UI/WeaponDetModal.h"
#include "Save/FightData.h"
#include "Save/GameRuntimeData.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/io/Settings.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/res/Template.h"
#include "engine/ui/Controls.h"
#include "engine/ui/EventSystem.h"

namespace win {
namespace {
// A local static is built on first use, so the factory can be set from other static initialisers
// whatever their order. While it is empty the game runs without a driver.
std::function<std::unique_ptr<IBattleDriver>()>& Factory() {
    static std::function<std::unique_ptr<IBattleDriver>()> factory;
    return factory;
}

// Hands the engine's application focus to the driver.
class FocusRelay : public eng::Component {
public:
    // Set after the component has been added; until then focus changes are ignored.
    std::function<void(bool)> OnFocus;

protected:
    void OnApplicationFocus(bool hasFocus) override {
        if (OnFocus) OnFocus(hasFocus);
    }
};

// What the window needs of the loaded scene; a missing piece is logged naming its template.
bool SceneComplete() {
    const std::string canvas = GM::UiSetup::CanvasTemplate(GM::UiSetup::GameScene);
    // The checks go on after a failure, so one start logs all the missing pieces together.
    bool ok = true;
    auto missing = [&](const std::string& what, const std::string& path) {
        eng::Log::Error("the scene \"" + std::string(GM::UiSetup::GameScene) + "\" has no " + what + " (template \"" +
                        path + "\")");
        ok = false;
    };
    if (!eng::FindObjectOfType<Main::Fight::Map>(true)) missing("map", Main::Fight::GameScene::MapTemplate);
    if (!eng::Camera::Main()) missing("main camera", Main::Fight::GameScene::CameraTemplate);
    Base::UI::CanvasUi* ui = Base::UI::CanvasUi::Instance();
    // "Match" is looked up only when there is a canvas, so a missing canvas is not reported twice.
    if (!ui)
        missing("screen canvas", canvas);
    else if (!ui->GetTransform().TryFind(Base::UI::CanvasUi::MatchName))
        missing("\"Match\" under its canvas", canvas);
    if (!eng::EventSystem::Installed()) missing("event system: no canvas woke to install it", canvas);
    return ok;
}

// Screens whose template alone shows nothing to use open through their own opener.
eng::GameObject* OpenWithOpener(const std::string& path) {
    if (path == GM::Buy2Modal::TemplatePath) {
        GM::Buy2Modal* modal = GM::Buy2Modal::ShowBuyTiLi();
        return modal ? modal->GetGameObject() : nullptr;
    }
    // The item details show the record's necklace and current weapon.
    GameRuntimeData& record = GameRuntimeData::Instance();
    if (path == GM::EquipDetModal::TemplatePath) {
        EquipInstPtr piece = record.Equiped(EquipTypeEnum::XiangLian);
        // With no necklace equipped there is nothing to show, and the result is null.
        GM::EquipDetModal* modal = piece ? GM::EquipDetModal::Show(piece) : nullptr;
        return modal ? modal->GetGameObject() : nullptr;
    }
    if (path == GM::WeaponDetModal::TemplatePath) {
        WeaponInstPtr weapon = record.WeaponNow();
        GM::WeaponDetModal* modal = weapon ? GM::WeaponDetModal::Show(weapon->DataId) : nullptr;
        return modal ? modal->GetGameObject() : nullptr;
    }
    // Null means either that the path has no opener of its own or that the opener had nothing to
    // show. OpenScreen treats both alike and goes on to its other ways.
    return nullptr;
}

// A second panel carries the back button that closes second panels. Read from the template, not from
// a copy: a copy's screen would wake and act on the record and the scene.
bool CarriesBackBar(const eng::TemplateNode& node) {
    // Searches depth first through the whole template and stops at the first match, so the bar may
    // sit at any depth.
    for (const auto& c : node.Components)
        if (c.Type == "BottomBackUI") return true;
    for (const auto& child : node.Children)
        if (CarriesBackBar(child)) return true;
    return false;
}

// A template that does not load counts as no second panel; OpenScreen then tries the canvas and
// logs the failure there.
bool IsSecondPanel(const std::string& path) {
    auto tpl = eng::Templates::Load(path);
    return tpl && CarriesBackBar(tpl->Root());
}

// Opens the template over the scene through the screen manager, or under the main screen's
// "SecondPanel" when it is a second panel.
bool OpenScreen(const std::string& path) {
    // The order matters: tabs first, then screens with an opener, then second panels, and last the
    // canvas. A failing tab or second panel ends here and is not opened on the canvas instead.
    if (GM::MainPanel::IsTab(path)) {
        if (GM::MainPanel::OpenTab(path)) return true;
        eng::Log::Error("the main screen's tab \"" + path + "\" cannot be shown");
        return false;
    }
    if (OpenWithOpener(path)) return true;
    if (GM::MainPanel::Instance() && IsSecondPanel(path)) {
        if (GM::MainPanel::ShowSecondPanel(path)) return true;
        eng::Log::Error("the second panel \"" + path + "\" cannot be opened");
        return false;
    }
    Base::UI::CanvasUi* ui = Base::UI::CanvasUi::Instance();
    // The last part of the path. Without a slash rfind gives npos, and npos + 1 wraps to 0, so the
    // whole path is the name.
    const std::string name = path.substr(path.rfind('/') + 1);
    // The ending decides how the canvas shows it: "ShopPanel" opens as a panel, "ShopModal" as a
    // modal. A name that is just "Panel" is not longer than the ending and opens as a modal.
    const bool panel = name.size() > 5 && name.compare(name.size() - 5, 5, "Panel") == 0;
    eng::GameObject* screen = !ui ? nullptr : panel ? ui->ShowPanel(path) : ui->ShowModal(path);
    if (!screen) eng::Log::Error("the screen \"" + path + "\" cannot be opened");
    return screen != nullptr;
}

}  // namespace

// Empty when the path can be opened, else the reason as text for the user. Tab names pass before
// the prefix check, since they need not be template paths.
std::string WindowGame::CheckScreenPath(const std::string& path) {
    if (GM::MainPanel::IsTab(path)) return {};
    if (path.rfind("Prefabs/", 0) != 0) return "'" + path + "' is not a template path under Prefabs/";
    // Checked after the prefix, as a path such as "Prefabs/../x" starts correctly and still leads
    // out of the folder.
    if (path.find('\\') != std::string::npos || path.find("..") != std::string::npos ||
        path.find("//") != std::string::npos)
        return "'" + path + "' is not a plain template path";
    if (!eng::Templates::Exists(path)) return "no template '" + path + "'";
    return {};
}

// Takes effect at the next Start; a driver that already exists is kept.
void WindowGame::SetDriverFactory(std::function<std::unique_ptr<IBattleDriver>()> factory) {
    Factory() = std::move(factory);
}

WindowGame::~WindowGame() {
    // The listener's callback holds a pointer to this object, so it must be removed before the
    // object goes.
    if (_fieldListener) eng::Input::RemovePointerListener(_fieldListener);
}

bool WindowGame::StartScene(const GameOptions& options) {
    _startPath = true;
    _screen = options.Open;
    _level = options.Level;
    _seed = options.Seed;
    // The start scene wins over a screen or level given with it. A level alone, say 3, gives
    // ToMain; no scene, screen or level gives None, and the person passes the start screen.
    _pass = options.Scene == GM::UiSetup::StartScene                                           ? Pass::StopAtStart
            : (options.Scene == GM::UiSetup::GameScene || !options.Open.empty() || _level > 0) ? Pass::ToMain
                                                                                               : Pass::None;
    // The tooling's pass to a screen stands in for a new record's first launch of level 1.
    if (_pass == Pass::ToMain && _level <= 0) eng::Settings::SetInt(GM::FightTabPanel::FirstLevelKey, 1);
    // Must come before LoadScene below, which asks for a scene by name.
    GM::UiSetup::RegisterScenes();
    // The hooks belong to the first scene load, so a start after that load does not register them
    // again.
    if (!eng::SceneManager::FirstSceneLoaded()) GM::GameApp::RegisterStartupHooks();
    // The driver follows the battles the game starts, from the first one on (its seed is set here).
    if (Factory()) _driver = Factory()();
    if (_driver) _driver->Start(options);
    eng::SceneManager::LoadScene(GM::UiSetup::StartScene);
    if (eng::Application::QuitRequested()) return true;  // the start-up said why
    Base::UI::CanvasUi* ui = Base::UI::CanvasUi::Instance();
    // The start panel is looked for under the canvas's "Match" layer, the same place Tooling and
    // Arrived look for it later.
    if (!ui || !ui->GetTransform().TryFind(std::string(Base::UI::CanvasUi::MatchName) + "/StartPanel")) {
        eng::Log::Error("the scene \"" + std::string(GM::UiSetup::StartScene) + "\" has no start screen (template \"" +
                        GM::UiSetup::CanvasTemplate(GM::UiSetup::StartScene) + "\")");
        return false;
    }
    ListenToField();
    return true;
}

void WindowGame::ListenToField() {
    eng::GameObject* relay = eng::GameObject::Create("WindowFocus");
    // The relay has to outlive the change from the start scene to the game scene, or focus changes
    // would stop reaching the driver.
    eng::SceneManager::DontDestroyOnLoad(relay);
    relay->AddComponent<FocusRelay>()->OnFocus = [this](bool hasFocus) {
        if (_driver) _driver->OnFocus(hasFocus);
    };
    // Registered once per object, even if the game is started again.
    if (!_fieldListener)
        _fieldListener = eng::Input::AddPointerListener(FieldOrder, [this](eng::PointerInput& in) {
            if (!_driver) return;
            // Whatever is neither Down nor Up is passed on as Move.
            const PointerPhase phase = in.Phase == eng::PointerPhase::Down ? PointerPhase::Down
                                       : in.Phase == eng::PointerPhase::Up ? PointerPhase::Up
                                                                           : PointerPhase::Move;
            // The event is marked as used only when the driver takes it; otherwise its mark is
            // left as it was.
            if (_driver->OnPointer(phase, in.Position)) in.Used = true;
        });
}

// Starts the level through the main screen's own controls. Empty means a battle of that level is
// playing, else the text says why not. The refusals up to the missing carousel come before
// anything on the screen is moved.
std::string WindowGame::PressLevel(int level) {
    const std::string name = "level " + std::to_string(level);
    GameRuntimeData& record = GameRuntimeData::Instance();
    // Tested before the unlock, so an unknown level is reported as such and not as locked.
    if (!Base::Util::TablesUtil::Tables().TbLevel().GetOrDefault(level)) return name + " does not exist";
    if (!record.IsLevelUnlock(level))
        return name + " is not unlocked (unlocked up to " + std::to_string(record.UnlockLevelId) + ")";
    if (Main::Fight::BattleState* fm = Main::Fight::BattleState::Current()) {
        // A new record's first launch is playing: it is the level asked for, or the level waits.
        auto* normal = dynamic_cast<Main::Fight::NormalFightMode*>(fm->FightMode());
        // The wanted level is already running, which counts as success; pressing start again is
        // not needed.
        if (normal && normal->Level().Id == level) return {};
        return name + " cannot start: a battle of " +
               (normal ? "level " + std::to_string(normal->Level().Id) : std::string("a trial")) + " is playing";
    }
    if (FightData::Exist()) return name + " cannot start: the unfinished battle could not be settled";
    if (std::string why = Main::Fight::BattleDriver::CanStart(level); !why.empty())
        return name + " cannot start: " + why;
    GM::MainPanel* main = GM::MainPanel::Instance();
    // Each step passes a null on, so a missing main screen, tab or carousel all end in the one
    // message below.
    eng::GameObject* go = main ? main->Child("FightTab") : nullptr;
    auto* tab = go ? go->GetComponent<GM::FightTabPanel>() : nullptr;
    GM::LevelScrollView* list = tab ? tab->List() : nullptr;
    if (!list) return name + " cannot start: the main screen has no level tab with its carousel";
    // As a person would: the level's card to the centre, then the start button; a given seed seeds the shared
    // generator and the record's ids too, as a battle of the headless runner starts.
    list->JumpTo(level - 1);
    // Cards are counted from 0, so level 3 is card 2. The selected level's id is compared because
    // the jump itself does not tell whether it landed on that card.
    if (!tab->Level() || tab->Level()->Id != level) return name + " cannot start: its card cannot be selected";
    // Done right before the start, so a level refused above leaves the generators as they were. A
    // seed of 0 means none was given.
    if (_seed != 0) Main::Fight::BattleDriver::SeedAll(_seed);
    tab->OnStartClick();
    // The click returns nothing, so a running battle is the only sign that it worked.
    if (!Main::Fight::BattleState::Current()) return name + " did not start from the level tab";
    return {};
}

// Called before each frame. On the start screen it takes at most one action per call and returns,
// so the game can react during the frame before the next look.
void WindowGame::Tooling() {
    if (!_startPath) return;
    Base::UI::CanvasUi* ui = Base::UI::CanvasUi::Instance();
    GM::MainPanel* main = GM::MainPanel::Instance();
    if (main && !_gameChecked) {
        // Set before the check, so a broken scene is logged once and not on each frame.
        _gameChecked = true;
        if (!SceneComplete()) _failed = true;
    }
    // The scene check above also runs on an ordinary start; only the automatic presses are
    // skipped.
    if (_pass == Pass::None) return;
    if (ui && !main) {
        // The start screen, as a person would pass it: consent, then the start button once it shows.
        for (const auto& info : ui->Modals())
            if (eng::GameObject* go = info.ui.Get())
                if (auto* privacy = go->GetComponent<GM::PrivacyModal>()) {
                    // Consent is given when stopping at the start screen too. Returning at once
                    // avoids walking on through a list of modals that the OK may have changed.
                    privacy->OnOk();
                    return;
                }
        // When stopping at the start screen the work ends here, with the start button left
        // unpressed.
        if (_pass != Pass::ToMain) return;
        eng::Transform* panel = ui->GetTransform().TryFind(std::string(Base::UI::CanvasUi::MatchName) + "/StartPanel");
        auto* start = panel ? panel->GetGameObject()->GetComponent<GM::StartPanel>() : nullptr;
        eng::GameObject* button = start ? start->Child("StartBtn") : nullptr;
        // Not ready yet: nothing is pressed and the next frame looks again.
        if (!start || !start->LoadStarted() || !button || !button->ActiveInHierarchy()) return;
        // The agreement is ticked only while its row is shown, and before the click, as a person
        // would do it.
        if (auto* agree = start->ChildComponent<eng::Toggle>("Zh/XieYi/Toggle");
            agree && start->Child("Zh/XieYi")->ActiveInHierarchy())
            agree->SetIsOn(true);
        start->OnStartClick();
        return;
    }
    if (main && main->Started() && !_screen.empty() && !_opened) {
        // Set before the attempt, so a screen that fails to open is not tried again on each frame.
        _opened = true;
        if (!OpenScreen(_screen)) _failed = true;
    }
    // Comes after the screen, so with both given the screen is opened first and the level is
    // pressed in the same call.
    if (main && main->Started() && _level > 0 && !_levelPressed) {
        _levelPressed = true;
        if (std::string why = PressLevel(_level); !why.empty()) {
            eng::Log::Error("--level: " + why);
            std::fprintf(stderr, "holdout: --level %d: %s\n", _level, why.c_str());
            _failed = true;
        }
    }
}

// Tells whether the place asked for is reached; with nothing asked for that is true at once. A
// requested level also needs a running battle, so after a refusal this stays false while none
// runs. A requested screen counts as reached once its opening was tried, even if that failed.
// _failed tells the difference.
bool WindowGame::Arrived() const {
    if (!_startPath || _pass == Pass::None) return true;
    if (_pass == Pass::StopAtStart) {
        // Before its first frame the template's button is still up: the bar must have run.
        Base::UI::CanvasUi* ui = Base::UI::CanvasUi::Instance();
        eng::Transform* panel =
            ui ? ui->GetTransform().TryFind(std::string(Base::UI::CanvasUi::MatchName) + "/StartPanel") : nullptr;
        auto* start = panel ? panel->GetGameObject()->GetComponent<GM::StartPanel>() : nullptr;
        eng::GameObject* button = start ? start->Child("StartBtn") : nullptr;
        return start && start->LoadStarted() && button && button->ActiveInHierarchy();
    }
    GM::MainPanel* main = GM::MainPanel::Instance();
    if (_level > 0) return main && main->Started() && _levelPressed && Main::Fight::BattleState::Current();
    return main && main->Started() && (_screen.empty() || _opened);
}

bool WindowGame::Start(const GameOptions& options) {
    // A trial given together with a screen to open takes the ordinary way through the start scene.
    if (options.Trial <= 0 || !options.Open.empty()) return StartScene(options);
    // A trial: the game scene at once, its main screen out of the way as a battle's start leaves it.
    Base::Util::TablesUtil::Load();
    // This way does not load the start scene, so the tables, the skill factory and the template
    // cache are prepared here.
    Main::Fight::SkillFactory::Init();
    eng::Templates::ClearCache();
    // The scenes as start-up registers them, and the screen manager's scene hook.
    GM::UiSetup::RegisterScenes();
    // Added before LoadScene, so that the hook runs for the scene loaded next; once a first scene
    // has loaded it is not added again.
    if (!eng::SceneManager::FirstSceneLoaded())
        eng::SceneManager::AddAfterFirstSceneLoad(&Base::UI::CanvasUi::SceneLoaded);
    eng::SceneManager::LoadScene(GM::UiSetup::GameScene);
    // An incomplete scene ends the start before a driver exists, so no battle begins in it.
    if (!SceneComplete()) return false;
    ListenToField();
    // Made after the scene has loaded, unlike in StartScene, because WindowBattle starts the trial
    // inside its Start and needs the scene by then.
    if (Factory()) _driver = Factory()();
    if (_driver) {
        // Hidden before the driver starts and before its first frame, the state
        // WindowBattle::StartTrial expects when it settles an unfinished battle itself. Without a
        // driver the main screen stays visible.
        if (GM::MainPanel* main = GM::MainPanel::Instance()) main->GetGameObject()->SetActive(false);
        _driver->Start(options);
    }
    return true;
}

// Tooling goes first, so what it opens takes part in this same frame. The driver steps the engine
// as part of its own step, so only one of the two may be called; both would advance the game
// twice.
void WindowGame::Step(double realDeltaSeconds) {
    Tooling();
    if (_driver)
        _driver->Step(realDeltaSeconds);
    else
        eng::Engine::Step(realDeltaSeconds);
}

// Sent through the engine only: the relay made in ListenToField brings it back to the driver, and
// a direct call here would tell the driver twice.
void WindowGame::Focus(bool hasFocus) { eng::Engine::SendApplicationFocus(hasFocus); }

void WindowGame::KeyDown(eng::Key key) {
    // The driver is asked first, and a key it takes does not reach the engine. WindowBattle takes
    // Space during a battle but lets Escape through to the screen manager.
    if (_driver && _driver->OnKey(key)) return;
    eng::Input::PressKey(key);
}

}  // namespace win
