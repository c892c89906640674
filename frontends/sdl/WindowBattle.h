#pragma once
// The window's battle: follows every battle the game starts (the level tab's start button, a new record's
// first launch of level 1) and steps it on the frame loop; the person plays on that screen (the joystick,
// the cards, the pause form, the speed switch, the bomb, the boss draw, the result form). Space pauses
// with a pause source of its own. After the result's OK the main screen returns with the prompts and
// the level tab starts the next battle (Esc is left to the back key's exit screen). `--trial N` starts
// that trial itself, as the trial hall does, once the main screen's start step has settled a battle left
// unfinished; Return tries a refused trial again.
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

    // The seed of the first battle and how offers are answered; a trial starts here.
    void Start(const GameOptions& options) override;
    void Step(double realDeltaSeconds) override;
    bool OnKey(eng::Key key) override;
    bool OnPointer(PointerPhase phase, eng::Vector2 position) override;
    void OnFocus(bool hasFocus) override;

    Phase CurrentPhase() const { return _phase; }
    Main::Fight::BattleDriver& Driver() { return _driver; }
    bool WindowPaused() const { return _paused; }
    // "Level N" or "Trial N" of the battle playing now.
    std::string BattleName() const;
    // Why the trial could not start, as the toast said it.
    const std::string& Message() const { return _message; }

private:
    // Follows a battle the game started; false when none runs.
    bool Follow();
    void StartTrial();
    void TogglePause();
    // The screen manager's toast, and standard output.
    void Say(const std::string& text);

    Main::Fight::BattleDriver _driver;
    Phase _phase = Phase::Waiting;
    int _requestedTrial = 0;  // the first start's trial (0: none)
    int _trialId = 0;         // the trial playing now (0: a level)
    int _levelId = 0;
    uint64_t _seed = 0;
    Main::Fight::PickPolicy _pick = Main::Fight::PickPolicy::Player;
    int _battles = 0;
    bool _paused = false;
    std::string _message;  // why the trial could not start
};

}  // namespace win
