#pragma once
// The reviver (51, 58): unless crystal 226 wins its draw when the zombie starts, its first death gives no
// experience and 2 to 3 s after its object goes the same kind rises where it fell, without abilities.
// From its death until the revived zombie exists the battle counts it as a zombie still to come.
#include <memory>

#include "Main/Fight/ZombieSkill/ISkillHandler.h"
#include "engine/core/Vector.h"
#include "engine/sched/Routine.h"

namespace Main::Fight {

class ZombieInst;

class Zombie51SkillHandler : public ISkillHandler {
public:
    static constexpr int CrystalId = 226;
    static constexpr const char* RiseFlag = "fuhuo";
    static constexpr const char* RiseAnim = "fuhuo";

    void OnInit(HealtherController& healtherController) override;
    void OnDead(HealtherController& healtherController, DamageContext& damageContext) override;
    bool OnPrevDefeat(HealtherController&) override { return true; }
    void OnDeadDestory(HealtherController& healtherController) override;

    // Run on the fight manager: waits 2 to 3 s, then raises a new zombie of the record's kind and wave at
    // position (local to the manager). Releases the held zombie-to-come once made or failed.
    static eng::Routine DelayFuHuo(std::shared_ptr<ZombieInst> zombieInst, eng::Vector3 position);

private:
    bool _holding = false;
};

}  // namespace Main::Fight
