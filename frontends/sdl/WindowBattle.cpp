#include "WindowBattle.h"

#include <chrono>
#include <cstdio>
#include <stdexcept>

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

std::string SkillName(int id) {
    const cfg::CfgSkill* row = Base::Util::TablesUtil::Tables().TbSkill().GetOrDefault(id);
    std::string name = row ? Base::Util::i18n::I18NTranslation::FormatText(row->Name) : "";
    return name.empty() ? "skill " + std::to_string(id) : name;
}

std::string MaterialName(int id) {
    const cfg::CfgMaterial* row = Base::Util::TablesUtil::Tables().TbMaterial().GetOrDefault(id);
    std::string name = row ? Base::Util::i18n::I18NTranslation::FormatText(row->Name) : "";
    return name.empty() ? "material " + std::to_string(id) : name;
}

const char* ResultName(FinishTypeEnum type) {
    switch (type) {
        case FinishTypeEnum::Perfect: return "perfect victory";
        case FinishTypeEnum::Success: return "victory";
        default: return "defeat";
    }
}

int DigitOf(eng::Key key) {
    if (key >= eng::Key::Alpha1 && key <= eng::Key::Alpha9)
        return static_cast<int>(key) - static_cast<int>(eng::Key::Alpha0);
    return 0;
}

}  // namespace

int WindowBattle::NextLevel() {
    const auto& levels = Base::Util::TablesUtil::Tables().TbLevel().DataList();
    const int last = levels.empty() ? 1 : levels.back().Id;
    return std::max(1, std::min(GameRuntimeData::Instance().UnlockLevelId, last));
}

void WindowBattle::Start(const GameOptions& game) {
    _requestedLevel = game.Level;
    _pick = game.Pick;
    const uint64_t seed = game.Seed;
    _seed = seed != 0 ? seed : static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) | 1u;
    StartNext();
}

bool WindowBattle::SettleUnfinished() {
    if (!FightData::Exist()) return true;
    const Main::Fight::InterruptedSettlement settled = Main::Fight::SettleInterruptedFight();
    _settledLine = settled.Line();
    if (!_settledLine.empty()) {
        eng::Log::Info(_settledLine);
        std::printf("holdout: %s\n", _settledLine.c_str());
        std::fflush(stdout);
    }
    return settled.Result != FightData::Settled::SaveFailed;
}

void WindowBattle::StartNext() {
    _resultLines.clear();
    _paused = false;
    _dragging = false;
    // Until the main screen exists, the window settles a battle left unfinished before it starts one.
    if (!SettleUnfinished()) {
        _phase = Phase::Waiting;
        _message = _settledLine;
        return;
    }
    _levelId = _requestedLevel > 0 && _battles == 0 ? _requestedLevel : NextLevel();
    Main::Fight::BattleOptions options;
    options.LevelId = _levelId;
    options.Seed = _seed + static_cast<uint64_t>(_battles);
    options.Pick = _pick;
    try {
        _driver.Start(options);
    } catch (const std::invalid_argument& e) {
        // Too little stamina, or a level that cannot be played: said on screen instead.
        _phase = Phase::Waiting;
        _message = "Level " + std::to_string(_levelId) + " cannot start: " + e.what();
        eng::Log::Info(_message);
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
    if (!_driver.Finished()) return;
    if (_dragging) _driver.EndDrag();
    _dragging = false;
    // Granted and saved as soon as the result is known; the result stays on screen until a key.
    const Main::Fight::BattleReport report = _driver.Settle();
    _paused = false;
    _phase = Phase::Result;
    _resultLines = {
        "Level " + std::to_string(_levelId) + ": " + ResultName(report.Result),
        "waves " + std::to_string(report.Waves) + "/25, kills " + std::to_string(report.Kills) + ", hero level " +
            std::to_string(report.HeroLevel),
        "wall " + std::to_string(report.WallHealth) + "/" + std::to_string(report.WallHealthMax),
        "rewards: exp " + std::to_string(report.Exp) + ", gold " + std::to_string(report.JinBi) + ", diamonds " +
            std::to_string(report.ZuanShi) + ", crystals " + std::to_string(report.JingShis),
    };
    for (const auto& m : report.Materials)
        _resultLines.push_back("  " + MaterialName(m.DataId) + " x" + std::to_string(m.Num));
    _resultLines.push_back("Press a key for the next level (Esc: leave the game)");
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
        StartNext();
        return true;
    }
    if (const int digit = DigitOf(key); digit > 0 && !_driver.Offers().empty())
        return _driver.Choose(static_cast<size_t>(digit - 1));
    if (key == eng::Key::Space) {
        TogglePause();
        return true;
    }
    if (key == eng::Key::Return && _driver.BossDialogOpen()) return _driver.CloseBossDialog();
    return false;
}

bool WindowBattle::OnPointer(PointerPhase phase, eng::Vector2 position) {
    if (_phase != Phase::Playing) {
        if (phase != PointerPhase::Down) return false;
        StartNext();
        return true;
    }
    switch (phase) {
        case PointerPhase::Down:
            if (!_driver.Offers().empty() || _driver.BossDialogOpen()) return false;
            _dragging = true;
            _dragStart = position;
            _driver.Drag({0, 0});
            return true;
        case PointerPhase::Move:
            if (!_dragging) return false;
            _driver.Drag(position - _dragStart);
            return true;
        case PointerPhase::Up:
            if (!_dragging) return false;
            _dragging = false;
            _driver.EndDrag();
            return true;
    }
    return false;
}

bool WindowBattle::OnOverlayClick(size_t line) {
    if (_phase != Phase::Playing) return false;
    if (!_driver.Offers().empty() && line >= _firstOfferLine) return _driver.Choose(line - _firstOfferLine);
    if (_driver.BossDialogOpen()) return _driver.CloseBossDialog();
    return false;
}

void WindowBattle::OnFocus(bool hasFocus) {
    if (!hasFocus) {
        GameRuntimeData::Instance().OpSave();
        eng::SaveFile::Flush();
    }
}

std::vector<std::string> WindowBattle::StatusLines() const {
    const Main::Fight::BattleStatus s = _driver.Status();
    char speed[32];
    std::snprintf(speed, sizeof speed, "speed x%g", static_cast<double>(s.Speed));
    std::vector<std::string> lines = {
        "Level " + std::to_string(_levelId) + "  wave " + std::to_string(s.Wave) + "/" + std::to_string(s.Waves),
        "wall " + std::to_string(s.WallHealth) + "/" + std::to_string(s.WallHealthMax),
        "hero level " + std::to_string(s.HeroLevel) + "  kills " + std::to_string(s.Kills),
        "bullets " + std::to_string(s.Bullets) + "/" + std::to_string(s.BulletsMax),
        std::string(speed) + (_paused ? "  PAUSED (Space resumes)" : ""),
    };
    return lines;
}

std::vector<std::string> WindowBattle::Overlay() const {
    if (_phase == Phase::Waiting) return {_message, "Press a key to try again (Esc: leave the game)"};
    if (_phase == Phase::Result) return _resultLines;
    std::vector<std::string> lines = StatusLines();
    // What settling the unfinished battle granted, over the first battle after it.
    if (!_settledLine.empty() && _battles == 1) lines.insert(lines.begin(), _settledLine);
    if (_levelId == 1 && eng::Settings::GetInt("TipWalk") == 0) lines.push_back("Drag on the field to move the hero");
    if (!_driver.Offers().empty()) {
        lines.push_back("Choose a skill (key 1-3 or click):");
        _firstOfferLine = lines.size();
        int n = 0;
        for (int id : _driver.Offers())
            lines.push_back(std::to_string(++n) + ". " + SkillName(id) + " (" + std::to_string(id) + ")");
    } else if (_driver.BossDialogOpen()) {
        lines.push_back("Boss reward:");
        for (const GM::BossRewardInst& reward : _driver.BossDialogRewards())
            lines.push_back(reward.SubSkillId > 0
                                ? "  " + SkillName(reward.SubSkillId) + " (" + std::to_string(reward.SubSkillId) + ")"
                                : "  " + MaterialName(reward.MaterialId) + " x" + std::to_string(reward.Num));
        lines.push_back("Return or click: continue");
    }
    return lines;
}

}  // namespace win
