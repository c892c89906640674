#pragma once
// The normal level mode: 25 waves from the level's row, battle experience and level-ups, the victory
// check, the result, the rewards, the unlock prompts and the battle snapshot.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Main/Fight/Mode/IFightMode.h"
#include "Save/Goods.h"
#include "engine/core/Random.h"

namespace eng {
class GameObject;
}

namespace cfg {
class CfgLevel;
}

namespace Main::Fight {

class NormalFightMode : public IFightMode {
public:
    // The boss reward dialog: pauses, draws, grants, hands the drawn materials to onReward, resumes.
    using BossRewardDialog =
        std::function<void(const cfg::CfgLevel& level, std::function<void(const Goods&)> onReward)>;
    // Whoever shows the dialogs fills this (the battle screen, a headless driver); absent: logged.
    static inline BossRewardDialog ShowBossRewardDialog;
    // Dialogs the exit prompts would open, with their row id (logged while no screen shows them).
    static inline std::function<void(const std::string& path, int rowId)> OpenExitDialog;

    explicit NormalFightMode(const cfg::CfgLevel& level);

    void OnInit(FightData* fightData) override;
    void OnFightPanelStart(eng::Transform* fightPanel) override;
    void OnZombieDead(ZombieInst& zombieInst) override;
    void OnZombiesToComeReleased() override { CheckFinish(); }
    void OnGenerateReward(FinishTypeEnum typeEnum, RewardGenerator& rewardGenerator, bool bFromPause) override;
    bool OnPreFinish(FinishTypeEnum typeEnum) override;
    void OnFinish(FinishTypeEnum typeEnum, int fightSecond) override;
    void OnFightExit(FinishTypeEnum typeEnum) override;
    float ZombieHealthPctAdd(const cfg::CfgZombie& zombie, int wave) override;
    float ZombieAttackPctAdd(const cfg::CfgZombie& zombie, int wave) override;
    eng::Routine OnGenZombie(FightData* fightData, int startWaveIndex) override;
    void ShowBossReward() override;
    void OnSaveFightData(FightData& fightData) override;
    void OnStartDrag(Base::UI::IMoveTouch& moveTouch) override;
    void OnEndDrag() override;
    bool IsSaveFightData() override { return true; }
    bool IsStartDfy() override;
    bool IsFastSpeed() override { return true; }

    float WaveInterval(int wave) const;
    void CheckFinish();
    static int WaveAddMonsterNum(int wave) { return (wave - 20) * 12; }
    // The wave's zombie ids and counts (waves above 20 repeat wave 20 with the extra zombies dealt round).
    void WaveGroups(int wave, std::vector<int>& ids, std::vector<int>& nums) const;
    // Kills needed at battle level L (0 at the cap).
    int KillsNeeded(int level) const;
    // Reseeds the enlarge generator (from the battle's seed).
    void SeedZombieRandom(uint64_t seed) { _zombieRandom.Seed(seed); }
    // The elite waves of a level drawn from random: the first in [AddWave + 7, AddWave + 12) with one elite
    // configured, the second from 4 waves after it to AddWave + 15 with both (0: none).
    static void DrawEliteWaves(const cfg::CfgLevel& level, eng::Random& random, int& first, int& second);
    // A new zombie of type "1" is enlarged with the chance (d + 1) / 200 from the enlarge generator: health
    // and maximum x1.3 (half to even), its object's scale x1.1. True when it was.
    bool Enlarge(ZombieInst& zombie, const cfg::CfgZombie& row, eng::GameObject* object, int d);

    const cfg::CfgLevel& Level() const { return *_level; }
    bool ZombieGenFinish() const { return _zombieGenFinish; }
    int NowWave() const { return _nowWave; }
    int KillZombieCounter() const { return _killZombieCounter; }
    // Elite waves drawn by the generator (0: none).
    int EliteWave1() const { return _eliteWave1; }
    int EliteWave2() const { return _eliteWave2; }
    const std::vector<Goods>& BossRewards() const { return _bossRewards; }
    void AddBossReward(const Goods& goods) { _bossRewards.push_back(goods); }

    static constexpr int BaseWave = 20, AddWave = 5, TotalWaves = 25, MaxRoleLevel = 25;

private:
    static eng::Routine Generate(NormalFightMode* self, FightData* fightData, int startWaveIndex);
    static eng::Routine OpenBossReward(NormalFightMode* self);
    void SpawnFormation(float maxY, int wave);
    void SpawnSingle(int zombieId, int wave, float maxY, bool atCentre);
    void Unlock(int zombieId);
    void AddExp();

    int _killZombieCounter = 0;
    const cfg::CfgLevel* _level;
    bool _zombieGenFinish = false;
    std::vector<float> _healthAddPcts;
    std::vector<float> _attackAddPcts;
    std::vector<float> _waveIntervals;
    int _nowWave = 1;
    eng::Random _zombieRandom;
    std::vector<Goods> _bossRewards;
    int _eliteWave1 = 0, _eliteWave2 = 0;
    bool _seeded = false;
};

}  // namespace Main::Fight
