#pragma once
// Plays the battle screen's part of a normal level without a window: the level tab's start, the screen's
// start, skill offers answered by a policy, the boss reward draw, the finish, the rewards and the confirm.
// It is the hero's drag source; a test (or the window) scripts drags through Drag.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Base/UI/IMoveTouch.h"
#include "Main/Fight/BattleState.h"
#include "Main/Fight/Mode/RewardGenerator.h"
#include "Save/FinishTypeEnum.h"
#include "Save/MaterialInst.h"

namespace cfg {
class CfgLevel;
}

namespace Main::Fight {

class FightManager;
class NormalFightMode;

enum class PickPolicy { First, Random };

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

class BattleDriver : public Base::UI::IMoveTouch, public BattleState::FightScreenSlot {
public:
    BattleDriver();
    ~BattleDriver() override;

    // Seeds the shared generator, the record ids and the next battle from seed.
    static void SeedAll(uint64_t seed);
    // The level tab's check: an empty text when the player may start the level, else what is wrong.
    static std::string CanStart(int levelId);
    // Starts and plays the battle to its confirm; the record is granted and saved. Throws
    // std::invalid_argument for a level the player cannot start.
    BattleReport Play(const BattleOptions& options);

    // A scripted drag of the hero: begins (when the mode lets the hero move) or moves to offset, in screen
    // pixels from its start; EndDrag releases it. The first drag sets "TipWalk".
    void Drag(eng::Vector2 offset);
    void EndDrag();
    // Called before every second of frames while the battle runs (tests script drags and events here).
    std::function<void(FightManager&)> OnStep;
    // Drag source: the offset of the scripted drag (zero when none).
    eng::Vector2 MoveVector() override { return _drag; }
    eng::GameObject* ShowPanel(const std::string& path, float delayHideLast) override;

    // The boss reward draw: five results by weight from the level's pool; sub-skills taken, materials
    // granted and saved at once, handed to onReward.
    static std::vector<std::pair<int, MaterialInst>> DrawBossRewards(FightManager& fm, const cfg::CfgLevel& level);

private:
    void Log(const std::string& line) { _report.Events.push_back(line); }
    void AnswerOffer(const std::vector<int>& offers);
    void BossDialog(const cfg::CfgLevel& level, const std::function<void(const Goods&)>& onReward);
    void Confirm(FightManager& fm, NormalFightMode& mode, FinishTypeEnum type, RewardGenerator& rewards);

    BattleOptions _options;
    BattleReport _report;
    eng::Vector2 _drag{};
    eng::Random _pickRandom;
    FightManager* _fm = nullptr;
    std::shared_ptr<NormalFightMode> _mode;
    bool _dragging = false;
};

}  // namespace Main::Fight
