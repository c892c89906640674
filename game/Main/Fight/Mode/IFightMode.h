#pragma once
// The rules of one kind of battle. The fight manager, the units and the battle screen call these at fixed
// points; every operation has a default, so a mode overrides only what differs.
#include "Save/FinishTypeEnum.h"
#include "engine/sched/Routine.h"

class FightData;

namespace cfg {
class CfgZombie;
}
namespace eng {
class Transform;
}
namespace Base::UI {
class IMoveTouch;
}

namespace Main::Fight {

class RewardGenerator;
class WeaponBullet;
class ZombieInst;

class IFightMode {
public:
    virtual ~IFightMode() = default;

    // Set-up, after the wall and the hero exist and before pools, weapon skill and devices; fightData is absent.
    virtual void OnInit(FightData* /*fightData*/) {}
    // Last step of the battle screen's start.
    virtual void OnFightPanelStart(eng::Transform* /*fightPanel*/) {}
    // A zombie left the registry (counted once).
    virtual void OnZombieDead(ZombieInst& /*zombieInst*/) {}
    // The last zombie still to come back exists or will not come (FightManager::ZombiesToCome is 0).
    virtual void OnZombiesToComeReleased() {}
    virtual void OnGenerateReward(FinishTypeEnum /*type*/, RewardGenerator& /*generator*/, bool /*bFromPause*/) {}
    // Asked when a finish's delay has run out; true cancels the finish.
    virtual bool OnPreFinish(FinishTypeEnum /*type*/) { return false; }
    // fightSecond: the battle clock in whole seconds.
    virtual void OnFinish(FinishTypeEnum /*type*/, int /*fightSecond*/) {}
    virtual void OnFightExit(FinishTypeEnum /*type*/) {}
    // Health and attack of a new zombie are (1 + these) x the row's values.
    virtual float ZombieHealthPctAdd(const cfg::CfgZombie& /*zombie*/, int /*wave*/) { return 0; }
    virtual float ZombieAttackPctAdd(const cfg::CfgZombie& /*zombie*/, int /*wave*/) { return 0; }
    // The wave generator, run to its end by the manager's wave routine; by default it ends at once.
    virtual eng::Routine OnGenZombie(FightData* fightData, int startWaveIndex);
    // After a created zombie's controller is initialised.
    virtual void OnInitZombie(ZombieInst& /*zombieInst*/) {}
    virtual void ShowBossReward() {}
    // For each bullet of a hero volley.
    virtual void OnInterceptBullet(WeaponBullet& /*bullet*/, int /*bulletIndex*/) {}
    // 2 s after the start and then every 5 s while IsSaveFightData.
    virtual void OnSaveFightData(FightData& /*fightData*/) {}
    virtual bool RoleCanMove() { return true; }
    virtual void OnStartDrag(Base::UI::IMoveTouch& /*moveTouch*/) {}
    virtual void OnEndDrag() {}
    virtual bool IsSaveFightData() { return false; }
    // The opening voice lines; by default true with a chance of 51 % (the battle's generator).
    virtual bool IsStartDfy();
    virtual bool IsFastSpeed() { return false; }
    virtual bool UseTiming() { return true; }
    virtual bool IsShowSkill() { return true; }
    virtual int TimeCountDownSecond() { return 0; }
    virtual void OnTimeCountDownFinish() {}
};

}  // namespace Main::Fight
