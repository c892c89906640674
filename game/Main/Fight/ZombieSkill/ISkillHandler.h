#pragma once
// Ability hooks of a fighting unit. Every default does nothing or answers false. The battle asks a unit's
// handlers in list order; for OnPrev* hooks and OnFixedUpdateMove the first true ends the asking.
namespace Base::Util {
class FloatNumeric;
}  // namespace Base::Util

namespace Main::Fight {

class DamageContext;
using Base::Util::FloatNumeric;
class Healther;
class HealtherController;
class WeaponBullet;
class ZombieBullet;

class ISkillHandler {
public:
    virtual ~ISkillHandler() = default;

    // When the unit starts.
    virtual void OnInit(HealtherController&) {}
    // When a hit kills the unit; may set DelayDestoryTime.
    virtual void OnDead(HealtherController&, DamageContext&) {}
    // When a dead unit's object is destroyed during a battle.
    virtual void OnDeadDestory(HealtherController&) {}
    virtual bool OnPrevDiLeiExplosion(HealtherController&) { return false; }
    // True cancels a status effect.
    virtual bool OnPrevEffect(HealtherController&, bool /*isNegative*/) { return false; }
    virtual bool OnPrevPuncture(HealtherController&) { return false; }
    virtual bool OnPrevEjection(HealtherController&) { return false; }
    virtual bool OnPrevDefeat(HealtherController&) { return false; }
    virtual bool OnPrevVertigo(HealtherController&) { return false; }
    virtual bool OnPrevMaBi(HealtherController&) { return false; }
    virtual bool OnPrevYinRan(HealtherController&) { return false; }
    virtual bool OnPrevDamageFromBullet(HealtherController&, WeaponBullet&) { return false; }
    virtual bool OnPrevDamageFromZombieBullet(HealtherController&, ZombieBullet&) { return false; }
    virtual bool OnPrevFroze(HealtherController&) { return false; }
    // The owner (attacker) meets the target's defence.
    virtual void OnModifyTargetDefense(HealtherController& /*attacker*/, Healther& /*target*/, FloatNumeric&) {}
    // Each hit the owner takes.
    virtual void OnModifyDamage(HealtherController&, DamageContext&) {}
    virtual void OnModifyIgnitionTime(HealtherController&, FloatNumeric& /*duration*/) {}
    // Each hit the owner deals, after its hit test succeeded.
    virtual void OnCauseDamage(HealtherController& /*attacker*/, DamageContext&) {}
    virtual void OnReduceHealth(HealtherController&, DamageContext&) {}
    // Zombies: in the physics step in which the zombie reaches its stop line.
    virtual void OnPrepareAttack(HealtherController&) {}
    virtual void OnStopMove(HealtherController&) {}
    virtual void OnRecoveryMove(HealtherController&) {}
    virtual void OnMoveControlFinish(HealtherController&) {}
    // Zombies away from their line: true means the ability moved the zombie this step.
    virtual bool OnFixedUpdateMove(HealtherController&) { return false; }
};

}  // namespace Main::Fight
