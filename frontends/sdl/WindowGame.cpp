#include "WindowGame.h"

#include "Base/Util/TablesUtil.h"
#include "Main/Common/GameLayers.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/Skill/SkillFactory.h"
#include "Main/Fight/Utils/FightComponents.h"
#include "Main/Fight/Utils/GameScene.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/res/Template.h"
#include "engine/ui/EventSystem.h"

namespace win {
namespace {
std::function<std::unique_ptr<IBattleDriver>()>& Factory() {
    static std::function<std::unique_ptr<IBattleDriver>()> factory;
    return factory;
}
}  // namespace

void WindowGame::SetDriverFactory(std::function<std::unique_ptr<IBattleDriver>()> factory) { Factory() = std::move(factory); }

bool WindowGame::Start(const GameOptions& options) {
    Base::Util::TablesUtil::Load();
    GM::GameLayers::Register();
    Main::Fight::RegisterFightComponents();
    Main::Fight::SkillFactory::Init();
    eng::Templates::ClearCache();
    eng::EventSystem::Install();
    Main::Fight::FightManager::SetNextSeed(options.Seed);
    if (!Main::Fight::GameScene::Build()) return false;
    if (Factory()) _driver = Factory()();
    if (_driver) _driver->Start(options);
    return true;
}

void WindowGame::Step(double realDeltaSeconds) {
    if (_driver) _driver->Step(realDeltaSeconds);
    else eng::Engine::Step(realDeltaSeconds);
}

bool WindowGame::Pointer(PointerPhase phase, eng::Vector2 position) { return _driver && _driver->OnPointer(phase, position); }

bool WindowGame::OverlayClick(size_t line) { return _driver && _driver->OnOverlayClick(line); }

void WindowGame::Focus(bool hasFocus) {
    eng::Engine::SendApplicationFocus(hasFocus);
    if (_driver) _driver->OnFocus(hasFocus);
}

void WindowGame::KeyDown(eng::Key key) {
    if (_driver && _driver->OnKey(key)) return;
    eng::Input::PressKey(key);
}

std::vector<std::string> WindowGame::Overlay() const {
    if (_driver) return _driver->Overlay();
    return {"Game scene (no battle driver yet)"};
}

}  // namespace win
