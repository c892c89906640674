#pragma once
// The bomber (4, 27): at its stop line it counts as killed and blows up 1.5 s later; killed by a hit it
// blows up 1.5 s after death the same way. The blast hurts the wall and the zombies around it by a share
// of their own maximum health. Kind 27 gives no experience; its blast shows the boss reward instead.
#include "Main/Fight/ZombieSkill/ISkillHandler.h"

namespace Main::Fight {

class Zombie4SkillHandler : public ISkillHandler {
public:
    static constexpr float DelayDestoryTime = 1.5f;  // seconds from death to the blast
    static constexpr int MaxHits = 50;
    static constexpr int BossKind = 27;
    static constexpr const char* ExplosionName = "EffectExplosion";
    static constexpr const char* ExplosionAudio = "爆炸通用音效1";

    Zombie4SkillHandler(float radius, float houseDamagePct, float zombieDamagePct)
        : _radius(radius), _houseDamagePct(houseDamagePct), _zombieDamagePct(zombieDamagePct) {}

    void OnInit(HealtherController& healtherController) override;
    void OnDead(HealtherController& healtherController, DamageContext& damageContext) override;
    void OnDeadDestory(HealtherController& healtherController) override;
    void OnPrepareAttack(HealtherController& healtherController) override;

    float _radius;
    float _houseDamagePct;
    float _zombieDamagePct;

private:
    void Blast(HealtherController& bomber);
};

}  // namespace Main::Fight
