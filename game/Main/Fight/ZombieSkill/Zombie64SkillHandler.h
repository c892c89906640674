#pragma once
// The nuke boss (64): from its line at y 3 it launches three nukes every 10 to 14 s, but only once the
// last volley's nukes are all gone. A nuke is a slow, tough walker: at the wall it costs half the house's
// maximum health; shot down, it hurts every zombie within 2 by half that zombie's own maximum.
#include <memory>

#include "Main/Fight/ZombieSkill/ISkillHandler.h"
#include "Main/Fight/ZombieSkill/IntervalTriggerSkillMono.h"

namespace eng {
class Template;
}

namespace Main::Fight {

class BattleState;
class ZombieInst;

class Zombie64SkillHandler : public ISkillHandler {
public:
    static constexpr const char* Key = "zs";
    static constexpr float StopLineY = 3;
    static constexpr const char* AttackAnim = "jineng";
    void OnInit(HealtherController& healtherController) override;
};

class Zombie64SkillMono : public IntervalTriggerSkillMono {
public:
    static constexpr int MinWait = 10, MaxWait = 14;  // whole seconds
    static constexpr const char* VolleyAnim = "jineng2";
    static constexpr const char* NukePath = "Prefabs/Fight/Zombie/64_2";
    static constexpr int NukeKind = 4, NukeDataId = 24, NukeWave = 1, NukeHealthFactor = 10;
    static constexpr float NukeXs[3] = {-3, 0, 3};
    static constexpr float LaunchUp = 3, HopUp = 2, HopSeconds = 0.5f, PulseScale = 1.1f, PulseSeconds = 0.3f;
    static constexpr const char* HopFlag = "zs64";

    // Three nukes from the boss; the boss's count of nukes alive is set to those made.
    void TriggerHeDan();
    bool IsWaitTriggerSkill() const { return _isWaitTriggerSkill; }

protected:
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerSkill() override;

private:
    void ScheduleVolley();
    bool LaunchNuke(BattleState& fm, HealtherController& boss, const eng::Template& tpl, float x);

    bool _isWaitTriggerSkill = false;
};

// A nuke's own abilities; it knows the boss that launched it by a weak link.
class Zombie64HeDanSkillHandler : public ISkillHandler {
public:
    static constexpr const char* ExplosionName = "EffectExplosion";
    static constexpr const char* ExplosionAudio = "爆炸通用音效1";
    static constexpr float ExplosionSize = 6, ShakeSeconds = 0.5f, ShakeStrength = 3;
    static constexpr float HouseDamagePct = 0.5f, BlastRadius = 2, ZombieDamagePct = 0.5f;
    static constexpr int MaxHits = 50;

    explicit Zombie64HeDanSkillHandler(const std::shared_ptr<Healther>& fromHealther) : _fromHealther(fromHealther) {}

    bool OnPrevFroze(HealtherController&) override { return true; }
    void OnModifyDamage(HealtherController& healtherController, DamageContext& damageContext) override;
    void OnPrepareAttack(HealtherController& healtherController) override;
    void OnDead(HealtherController& healtherController, DamageContext& damageContext) override;
    void OnDeadDestory(HealtherController& healtherController) override;

    std::shared_ptr<Healther> FromHealther() const { return _fromHealther.lock(); }

private:
    static void Explode(HealtherController& nuke);
    static void Blast(HealtherController& nuke);

    std::weak_ptr<Healther> _fromHealther;
};

}  // namespace Main::Fight
