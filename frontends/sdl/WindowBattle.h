#pragma once
// The window's battle: starts the player's next level the way the level tab does, so the battle opens
// its screen over the main screen, and steps it on the frame loop; the person plays on that screen (the
// joystick, the cards, the pause form, the speed switch, the bomb, the boss draw, the result form). Space
// pauses with a pause source of its own. After the result's OK the main screen returns with the prompts
// (Esc is left to the back key's exit screen). Before any start it settles a battle left unfinished (its
// snapshot), and starts none while that cannot be saved; Return then tries again.
#include <cstdint>
#include <string>
#include <vector>

#include "Main/Fight/Utils/BattleDriver.h"
#include "WindowGame.h"

namespace win {

class WindowBattle : public IBattleDriver {
public:
    // The window's own hold on the battle (counted with the offers' and the boss dialog's).
    static constexpr const char* PauseSource = "Window";

    enum class Phase { Waiting, Playing, Result };

    void Start(const GameOptions& options) override;
    void Step(double realDeltaSeconds) override;
    bool OnKey(eng::Key key) override;
    bool OnPointer(PointerPhase phase, eng::Vector2 position) override;
    void OnFocus(bool hasFocus) override;

    Phase CurrentPhase() const { return _phase; }
    Main::Fight::BattleDriver& Driver() { return _driver; }
    bool WindowPaused() const { return _paused; }
    // The level the next start plays: the newest unlocked one (at least 1, at most the last level).
    // "Level N" or "Trial N" of the battle playing now.
    std::string BattleName() const;
    static int NextLevel();

    // The line that settling an unfinished battle left for the player (empty when there was none).
    const std::string& SettledLine() const { return _settledLine; }
    // Why no battle could start, as the toast said it.
    const std::string& Message() const { return _message; }

private:
    // Settles a snapshot left by an unfinished battle; false when it must stay (no battle may start).
    bool SettleUnfinished();
    void StartNext();
    void TogglePause();
    // The screen manager's toast, and standard output.
    void Say(const std::string& text);

    Main::Fight::BattleDriver _driver;
    Phase _phase = Phase::Waiting;
    int _requestedLevel = 0;  // the first start's level (0: the next level)
    int _requestedTrial = 0;  // the first start's trial (0: none)
    int _trialId = 0;         // the trial playing now (0: a level)
    int _levelId = 0;
    uint64_t _seed = 0;
    Main::Fight::PickPolicy _pick = Main::Fight::PickPolicy::Player;
    int _battles = 0;
    bool _paused = false;
    std::string _message;      // why no battle could start
    std::string _settledLine;  // what settling an unfinished battle granted
};

}  // namespace win
