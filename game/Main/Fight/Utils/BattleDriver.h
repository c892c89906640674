#pragma once
// Plays a normal level through the real battle screen: the level tab's start, the screen opened over the
// main screen by the battle, skill offers answered by tapping a card on the screen and boss reward draws
// stopped and closed by their buttons (by a policy, or left to the player), the result form confirmed by
// its OK button. Play runs a level headless to its end; the per-frame form (Start, Step, the queries,
// Choose, Settle) lets a window drive the same code on the real clock. Scripted drags go through the
// screen's own drag events.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Gen/CfgLevel.h"
#include "Main/Fight/BattleState.h"
#include "Save/FinishTypeEnum.h"
#include "Save/MaterialInst.h"
#include "engine/core/Handle.h"

namespace GM {
class BossRewardModal;
class FightPanel;
}  // namespace GM

namespace Main::Fight {

class FightManager;
class IFightMode;
class TrialPolicy;

// How offers are answered: the first card, a seeded random card, or held until Choose (the player).
// First and Random tap their card in the frame after the cards show, and stop a boss draw at once and
// close it when it lets them; under Player the draw waits for the player (or stops itself after 5 s).
enum class PickPolicy { First, Random, Player };

struct BattleOptions {
    int LevelId = 1;
    int Trial = 0;  // 1 to 4: plays that trial (started as the trial hall starts it) instead of the level
    uint64_t Seed = 1;
    float Speed = 0;  // 0: the mode's (1.5 when fast), else 1, 1.5 or 2 set on the screen after its start
    PickPolicy Pick = PickPolicy::First;
    double MaxSeconds = 3600;  // battle seconds before the driver gives up
};

struct BattleSkill {
    int Id = 0;
    int Picks = 0;  // sub-skills taken
    int64_t TotalDamage = 0;
};

struct BattleReport {
    bool Finished = false;
    FinishTypeEnum Result = FinishTypeEnum::Fail;
    int Waves = 0;
    int Kills = 0;
    int HeroLevel = 1;
    std::vector<BattleSkill> Skills;
    int WallHealth = 0, WallHealthMax = 0;
    int Exp = 0, JinBi = 0, ZuanShi = 0;
    std::vector<MaterialInst> Materials;
    int JingShis = 0;
    double SimSeconds = 0;
    std::vector<std::string> Events;  // the battle's event log, in order
};

// What a battle screen shows while the battle runs.
struct BattleStatus {
    int Wave = 0, Waves = 25;
    int WallHealth = 0, WallHealthMax = 0;
    int HeroLevel = 1;
    int Bullets = 0, BulletsMax = 0;
    float Speed = 1;  // the chosen battle speed (the time scale when nothing holds a pause)
    int Kills = 0;
    bool Paused = false;  // some source holds the battle
};

class BattleDriver {
public:
    // Where scripted drags begin on the screen (pixels, y up).
    static constexpr eng::Vector2 DragStart{540, 1200};

    BattleDriver();
    ~BattleDriver();
    BattleDriver(const BattleDriver&) = delete;
    BattleDriver& operator=(const BattleDriver&) = delete;

    // Seeds the shared generator, the record ids and the next battle from seed.
    static void SeedAll(uint64_t seed);
    // The level tab's check: an empty text when the player may start the level, else what is wrong
    // (also while an unfinished battle's snapshot waits to be settled).
    static std::string CanStart(int levelId);
    // Starts and plays the battle to its confirm in headless frames; the record is granted and saved.
    // Throws std::invalid_argument for a level or trial the player cannot start.
    BattleReport Play(const BattleOptions& options);

    // ---- The per-frame form ----
    // The level tab's start (5 stamina), which opens the battle screen through the scene's screen manager
    // (a scene without one gets the game scene's canvas, its main screen hidden). Throws
    // std::invalid_argument for a level the player cannot start (nothing is taken then).
    void Start(const BattleOptions& options);
    // Follows the battle running now, started by the game itself (the level tab, its first launch): offers
    // answered by options.Pick, the report kept as Start's. False without one, or while one is followed.
    bool Attach(const BattleOptions& options);
    // Taps a card the policy chose, presses the boss draw's stop or close button, then one engine frame
    // of realDeltaSeconds (the engine scales and caps it). Once the result's confirmation has ended the
    // battle (its manager gone) the driver is no longer running.
    void Step(double realDeltaSeconds);
    // A battle is started and not yet settled.
    bool Running() const { return _fm != nullptr; }
    // The battle has raised its finish (the result is known; Settle grants it).
    bool Finished() const { return _finished; }
    // Battle seconds since Start.
    double Seconds() const;
    BattleStatus Status() const;
    // The battle screen while a battle runs, or null.
    GM::FightPanel* Screen() const;
    // PickPolicy::Player: the ids of the cards shown and waiting for the player; empty when none waits
    // (also once a card is tapped).
    std::vector<int> Offers() const;
    // Taps card index of the waiting offer; it is taken half a second after the tap lands (next frame).
    // False (nothing tapped) without one, out of range, or while a tap is already on its way.
    bool Choose(size_t index);
    // Holds or releases the battle for source (counted with the offers' and the dialog's own holds).
    void Pause(const std::string& source);
    void Resume(const std::string& source);
    // The finish and confirm through the screens: offers and draws are answered (the first card), a battle
    // not finished is given up by the pause button and the give-up button, and the result form's OK is
    // pressed; frames run until the confirmation has granted and saved the rewards, the battle controller
    // is destroyed and the screen closed (the panel under it returns). Returns the report; nothing more
    // when not running.
    BattleReport Settle();
    // The report so far (events, waves; the totals once settled).
    const BattleReport& Report() const { return _report; }

    // A scripted drag of the hero through the screen's drag events: begins at DragStart (when the mode
    // lets the hero move) and moves to offset pixels from it; EndDrag ends it.
    void Drag(eng::Vector2 offset);
    void EndDrag();
    bool Dragging() const { return _dragging; }
    // The screen's drag offset (zero when none).
    eng::Vector2 MoveVector() const;
    // Called before every second of frames while the battle runs (tests script drags and events here).
    std::function<void(FightManager&)> OnStep;

    // The open boss reward draw, or null.
    static GM::BossRewardModal* BossDraw();

private:
    void Log(const std::string& line) { _report.Events.push_back(line); }
    void EnsureScreenSlot();
    void AnswerOffer();
    void Tap(size_t index);
    // Presses the draw's stop, then its close once shown; logs its results once.
    void AnswerBossDraw(bool policy);
    // One click of the settle sequence; false when it waits (a click on its way, a fade or a fly).
    void SettleClick();
    // The result and the rewards the result form lists.
    void CaptureResult(FinishTypeEnum type);
    // Captures the result once, when the battle finishes.
    void HearFinish(FightManager* fm);
    // Forgets the battle once its manager is gone.
    void CheckEnded();
    void StartTrial(const BattleOptions& options);
    // Follows fm from now on: the screen, the events the report keeps, the start of its clock.
    void Watch(FightManager* fm, std::shared_ptr<IFightMode> mode);
    // A new battle's options and report, nothing pending.
    void Reset(const BattleOptions& options);
    // A press and release on the screen's child at path, landing next frame.
    bool ClickAt(eng::GameObject* object);

    BattleOptions _options;
    BattleReport _report;
    eng::Random _pickRandom;
    FightManager* _fm = nullptr;
    eng::Handle<FightManager> _fmRef;
    std::shared_ptr<IFightMode> _mode;
    std::unique_ptr<TrialPolicy> _trialPolicy;  // the seeded taps and drags of a trial (not for the player)
    eng::Handle<GM::FightPanel> _screen;
    BattleState::FightScreenSlot* _previousSlot = nullptr;
    bool _slotInstalled = false;
    bool _dragging = false;
    bool _finished = false;
    bool _offerWaiting = false;  // a policy's offer shows and its card is not yet tapped
    bool _tapOnItsWay = false;   // a tap lands in the next frame
    bool _captured = false;      // the report holds the result form's rewards
    bool _confirmed = false;     // OK was pressed
    eng::Handle<GM::BossRewardModal> _drawStopped, _drawClosed, _drawLogged;
    bool _speedSet = false;
    FinishTypeEnum _result = FinishTypeEnum::Fail;
    double _start = 0;
};

}  // namespace Main::Fight
