#pragma once
// Plays the battle screen's part of a normal level: the level tab's start, the screen's start, skill offers
// answered by a policy or held for the player, the boss reward draw, the finish, the rewards and the
// confirm. Play runs a level headless to its end; the per-frame form (Start, Step, the queries, Choose,
// Settle) lets a window drive the same code on the real clock. It is the hero's drag source (Drag).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Base/UI/IMoveTouch.h"
#include "Gen/CfgLevel.h"
#include "Main/Fight/BattleState.h"
#include "Main/Fight/Mode/BossRewardInst.h"
#include "Main/Fight/Mode/RewardGenerator.h"
#include "Save/FinishTypeEnum.h"
#include "Save/MaterialInst.h"

namespace Main::Fight {

class FightManager;
class NormalFightMode;

// How offers are answered: the first card, a seeded random card, or held until Choose (the player).
enum class PickPolicy { First, Random, Player };

struct BattleOptions {
    int LevelId = 1;
    uint64_t Seed = 1;
    float Speed = 0;  // 0: the mode's (1.5 when fast), else 1, 1.5 or 2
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

class BattleDriver : public Base::UI::IMoveTouch, public BattleState::FightScreenSlot {
public:
    BattleDriver();
    ~BattleDriver() override;

    // Seeds the shared generator, the record ids and the next battle from seed.
    static void SeedAll(uint64_t seed);
    // The level tab's check: an empty text when the player may start the level, else what is wrong
    // (also while an unfinished battle's snapshot waits to be settled).
    static std::string CanStart(int levelId);
    // Starts and plays the battle to its confirm in headless frames; the record is granted and saved.
    // Throws std::invalid_argument for a level the player cannot start.
    BattleReport Play(const BattleOptions& options);

    // ---- The per-frame form ----
    // The level tab's start (5 stamina) and the battle screen's start. Throws std::invalid_argument for a
    // level the player cannot start (nothing is taken then).
    void Start(const BattleOptions& options);
    // One engine frame of realDeltaSeconds (the engine scales and caps it).
    void Step(double realDeltaSeconds);
    // A battle is started and not yet settled.
    bool Running() const { return _fm != nullptr; }
    // The battle has raised its finish (the result is known; Settle grants it).
    bool Finished() const { return _finished; }
    // Battle seconds since Start.
    double Seconds() const;
    BattleStatus Status() const;
    // The offer held for the player (PickPolicy::Player), empty when none is shown.
    const std::vector<int>& Offers() const { return _offers; }
    // Takes card index of the held offer; false (nothing taken) without one or out of range.
    bool Choose(size_t index);
    // PickPolicy::Player: the boss reward dialog holds the battle until closed; what it drew.
    bool BossDialogOpen() const { return _boss.has_value(); }
    const std::vector<GM::BossRewardInst>& BossDialogRewards() const { return _bossRewards; }
    // Closes the dialog once its draw is done (not while an offer still waits for the player).
    bool CloseBossDialog();
    // Holds or releases the battle for source (counted with the offers' and the dialog's own holds).
    void Pause(const std::string& source);
    void Resume(const std::string& source);
    // The finish and confirm: a battle not finished is given up as a defeat; the rewards are granted and
    // saved and the battle controller is destroyed. Returns the report; nothing when not running.
    BattleReport Settle();
    // The report so far (events, waves; the totals once settled).
    const BattleReport& Report() const { return _report; }

    // A scripted drag of the hero: begins (when the mode lets the hero move) or moves to offset, in screen
    // pixels from its start; EndDrag releases it. The first drag sets "TipWalk".
    void Drag(eng::Vector2 offset);
    void EndDrag();
    // Called before every second of frames while the battle runs (tests script drags and events here).
    std::function<void(FightManager&)> OnStep;
    // Drag source: the offset of the scripted drag (zero when none).
    eng::Vector2 MoveVector() override { return _drag; }
    eng::GameObject* ShowPanel(const std::string& path, float delayHideLast) override;

    // The boss reward draw: five reels by weight from the level's pool, each result a copy with its drawn
    // sub-skill; TakeBossRewards takes the sub-skills and grants and saves the materials at once.
    static std::vector<GM::BossRewardInst> DrawBossRewards(FightManager& fm, const cfg::CfgLevel& level);

private:
    void Log(const std::string& line) { _report.Events.push_back(line); }
    void AnswerOffer(const std::vector<int>& offers);
    void BossDialog(const cfg::CfgLevel& level, const std::function<void(const Goods&)>& onReward);
    void DrawBossDialog();
    void TakeBossRewards(FightManager& fm, const cfg::CfgLevel& level,
                         const std::function<void(const Goods&)>& onReward);
    void Confirm(FightManager& fm, NormalFightMode& mode, FinishTypeEnum type, RewardGenerator& rewards);

    BattleOptions _options;
    BattleReport _report;
    eng::Vector2 _drag{};
    eng::Random _pickRandom;
    FightManager* _fm = nullptr;
    std::shared_ptr<NormalFightMode> _mode;
    bool _dragging = false;
    bool _finished = false;
    FinishTypeEnum _result = FinishTypeEnum::Fail;
    double _start = 0;
    std::vector<int> _offers;
    struct BossDraw {
        cfg::CfgLevel Level;
        std::function<void(const Goods&)> OnReward;
    };
    struct BossDialogState {
        std::vector<BossDraw> Pending;  // draws waiting for the shown offer to be taken
    };
    std::optional<BossDialogState> _boss;
    std::vector<GM::BossRewardInst> _bossRewards;
};

}  // namespace Main::Fight
