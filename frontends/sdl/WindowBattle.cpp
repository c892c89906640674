#include "WindowBattle.h"

#include <chrono>
#include <cstdio>
#include <stdexcept>

#include "Base/UI/CanvasUi.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/Mode/NormalFightMode.h"
#include "Main/UI/MainPanel.h"
#include "Save/FightData.h"
#include "Save/GameRuntimeData.h"
#include "engine/core/Engine.h"
#include "engine/io/SaveFile.h"
#include "engine/log/Log.h"

namespace win {
namespace {

const char* ResultName(FinishTypeEnum type) {
    switch (type) {
        case FinishTypeEnum::Perfect: return "perfect victory";
        case FinishTypeEnum::Success: return "victory";
        default: return "defeat";
    }
}

}  // namespace

void WindowBattle::Start(const GameOptions& game) {
    _requestedTrial = game.Trial;
    _pick = game.Pick;
    const uint64_t seed = game.Seed;
    _seed = seed != 0 ? seed : static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) | 1u;
    // The first battle the game starts (the level tab, its first launch) plays on this seed.
    Main::Fight::FightManager::SetNextSeed(_seed);
    if (_requestedTrial > 0) StartTrial();
}

std::string WindowBattle::BattleName() const {
    return _trialId ? "Trial " + std::to_string(_trialId) : "Level " + std::to_string(_levelId);
}

void WindowBattle::Say(const std::string& text) {
    eng::Log::Info(text);
    std::printf("holdout: %s\n", text.c_str());
    std::fflush(stdout);
    if (Base::UI::CanvasUi* canvas = Base::UI::CanvasUi::Instance()) canvas->ShowTip(text);
}

bool WindowBattle::Follow() {
    Main::Fight::BattleState* fm = Main::Fight::BattleState::Current();
    if (!fm) return false;
    Main::Fight::BattleOptions options;
    options.Seed = _seed + static_cast<uint64_t>(_battles);
    options.Pick = _pick;
    auto* normal = dynamic_cast<Main::Fight::NormalFightMode*>(fm->FightMode());
    options.LevelId = normal ? normal->Level().Id : 0;
    if (!_driver.Attach(options)) return false;
    _levelId = options.LevelId;
    _trialId = 0;
    _paused = false;
    _message.clear();
    _phase = Phase::Playing;
    ++_battles;
    // The next battle's seed.
    Main::Fight::FightManager::SetNextSeed(_seed + static_cast<uint64_t>(_battles));
    return true;
}

void WindowBattle::StartTrial() {
    _paused = false;
    // The main screen, hidden before its first frame, has not run its start step: its settlement of a
    // battle left unfinished comes first.
    if (GM::MainPanel* main = GM::MainPanel::Instance(); main && !main->Started()) main->SettleFightData();
    _trialId = _requestedTrial;
    if (FightData::Exist()) {
        _phase = Phase::Waiting;
        _message = BattleName() + " cannot start: the unfinished battle could not be settled (Return: try again)";
        Say(_message);
        return;
    }
    Main::Fight::BattleOptions options;
    options.Trial = _trialId;
    options.Seed = _seed + static_cast<uint64_t>(_battles);
    options.Pick = _pick;
    try {
        _driver.Start(options);
    } catch (const std::invalid_argument& e) {
        _phase = Phase::Waiting;
        _message = BattleName() + " cannot start: " + e.what() + " (Return: try again)";
        Say(_message);
        return;
    }
    _message.clear();
    _phase = Phase::Playing;
    ++_battles;
    Main::Fight::FightManager::SetNextSeed(_seed + static_cast<uint64_t>(_battles));
}

void WindowBattle::Step(double realDeltaSeconds) {
    if (_phase != Phase::Playing && !Follow()) {
        eng::Engine::Step(realDeltaSeconds);
        return;
    }
    _driver.Step(realDeltaSeconds);
    // The person confirms the result on the battle screen; its exit step ends the battle.
    if (_driver.Running()) return;
    _paused = false;
    _phase = Phase::Result;
    const Main::Fight::BattleReport& report = _driver.Report();
    eng::Log::Info(BattleName() + ": " + ResultName(report.Result) +
                   (_trialId ? std::string() : ", waves " + std::to_string(report.Waves) + "/25") + ", kills " +
                   std::to_string(report.Kills));
}

void WindowBattle::TogglePause() {
    if (_paused)
        _driver.Resume(PauseSource);
    else
        _driver.Pause(PauseSource);
    _paused = !_paused;
}

bool WindowBattle::OnKey(eng::Key key) {
    // Esc is the back key everywhere: the screen manager's exit screen.
    if (key == eng::Key::Escape) return false;
    if (_phase != Phase::Playing) {
        // A refused trial is tried again; levels start from the level tab.
        if (key != eng::Key::Return || _phase != Phase::Waiting || _requestedTrial <= 0 || _battles > 0) return false;
        StartTrial();
        return true;
    }
    if (key == eng::Key::Space) {
        TogglePause();
        return true;
    }
    return false;
}

// The battle screen covers the field and takes the pointer itself (the joystick, field taps, cards).
bool WindowBattle::OnPointer(PointerPhase, eng::Vector2) { return false; }

void WindowBattle::OnFocus(bool hasFocus) {
    if (!hasFocus) {
        GameRuntimeData::Instance().OpSave();
        eng::SaveFile::Flush();
    }
}

}  // namespace win
