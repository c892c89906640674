#include "WindowBattle.h"

#include <chrono>
#include <cstdio>
#include <stdexcept>

#include "Base/UI/CanvasUi.h"
#include "Base/Util/TablesUtil.h"
#include "Base/i18n/I18NTranslation.h"
#include "Gen/Tables.h"
#include "Main/Fight/Mode/InterruptedFight.h"
#include "Save/FightData.h"
#include "Save/GameRuntimeData.h"
#include "engine/core/Engine.h"
#include "engine/io/SaveFile.h"
#include "engine/io/Settings.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"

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

int WindowBattle::NextLevel() {
    const auto& levels = Base::Util::TablesUtil::Tables().TbLevel().DataList();
    const int last = levels.empty() ? 1 : levels.back().Id;
    return std::max(1, std::min(GameRuntimeData::Instance().UnlockLevelId, last));
}

void WindowBattle::Start(const GameOptions& game) {
    _requestedLevel = game.Level;
    _requestedTrial = game.Trial;
    _pick = game.Pick;
    const uint64_t seed = game.Seed;
    _seed = seed != 0 ? seed : static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) | 1u;
    StartNext();
}

std::string WindowBattle::BattleName() const {
    return _trialId ? "Trial " + std::to_string(_trialId) : "Level " + std::to_string(_levelId);
}

bool WindowBattle::SettleUnfinished() {
    if (!FightData::Exist()) return true;
    const Main::Fight::InterruptedSettlement settled = Main::Fight::SettleInterruptedFight();
    _settledLine = settled.Line();
    if (!_settledLine.empty()) Say(_settledLine);
    return settled.Result != FightData::Settled::SaveFailed;
}

void WindowBattle::Say(const std::string& text) {
    eng::Log::Info(text);
    std::printf("holdout: %s\n", text.c_str());
    std::fflush(stdout);
    if (Base::UI::CanvasUi* canvas = Base::UI::CanvasUi::Instance()) canvas->ShowTip(text);
}

void WindowBattle::StartNext() {
    _paused = false;
    // Until the main screen exists, the window settles a battle left unfinished before it starts one.
    if (!SettleUnfinished()) {
        _phase = Phase::Waiting;
        _message = _settledLine;
        return;
    }
    _levelId = _requestedLevel > 0 && _battles == 0 ? _requestedLevel : NextLevel();
    _trialId = _requestedTrial > 0 && _battles == 0 ? _requestedTrial : 0;
    Main::Fight::BattleOptions options;
    options.LevelId = _levelId;
    options.Trial = _trialId;
    options.Seed = _seed + static_cast<uint64_t>(_battles);
    options.Pick = _pick;
    try {
        _driver.Start(options);
    } catch (const std::invalid_argument& e) {
        // Too little stamina, or a level that cannot be played: said on screen instead.
        _phase = Phase::Waiting;
        _message = BattleName() + " cannot start: " + e.what() + " (Return: try again)";
        Say(_message);
        return;
    }
    _message.clear();
    _phase = Phase::Playing;
    ++_battles;
}

void WindowBattle::Step(double realDeltaSeconds) {
    if (_phase != Phase::Playing) {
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
        // A start refused (stamina, an unsettled battle) is tried again; after a battle, the level tab starts
        // the next one.
        if (key != eng::Key::Return || _phase != Phase::Waiting) return false;
        StartNext();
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
