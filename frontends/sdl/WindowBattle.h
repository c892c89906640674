#pragma once
// The window's battle: starts the player's next level the way the level tab does, steps it on the frame
// loop, shows a plain text overlay (wave, wall, hero level, bullets, speed, offers, the boss reward, the
// result), moves the hero by dragging on the field, takes offers by key or click, pauses on Space with a
// pause source of its own, and after a result starts the next level on a key (Esc is left to the back
// key's exit screen). Before any start it settles a battle left unfinished (its snapshot), and starts
// none while that cannot be saved.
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
    bool OnOverlayClick(size_t line) override;
    void OnFocus(bool hasFocus) override;
    std::vector<std::string> Overlay() const override;

    Phase CurrentPhase() const { return _phase; }
    Main::Fight::BattleDriver& Driver() { return _driver; }
    bool WindowPaused() const { return _paused; }
    // The level the next start plays: the newest unlocked one (at least 1, at most the last level).
    static int NextLevel();

    // The line that settling an unfinished battle left for the player (empty when there was none).
    const std::string& SettledLine() const { return _settledLine; }

private:
    // Settles a snapshot left by an unfinished battle; false when it must stay (no battle may start).
    bool SettleUnfinished();
    void StartNext();
    void TogglePause();
    std::vector<std::string> StatusLines() const;

    Main::Fight::BattleDriver _driver;
    Phase _phase = Phase::Waiting;
    int _requestedLevel = 0;  // the first start's level (0: the next level)
    int _levelId = 0;
    uint64_t _seed = 0;
    Main::Fight::PickPolicy _pick = Main::Fight::PickPolicy::Player;
    int _battles = 0;
    bool _paused = false;
    bool _dragging = false;
    eng::Vector2 _dragStart{};
    std::string _message;                   // why no battle could start
    std::string _settledLine;               // what settling an unfinished battle granted
    std::vector<std::string> _resultLines;  // the last result, shown until a key
    mutable size_t _firstOfferLine = 0;     // overlay line of the first offer card
};

}  // namespace win
