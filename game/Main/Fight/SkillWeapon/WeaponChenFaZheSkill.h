#pragma once
// Weapon 6: every gun hit bursts (the splash hits every other zombie within 1 of the target with the hit's
// damage, as gun hits flagged IsChenFaZhe that burst no further). With skill 1 every 6th shot (counter 56000
// on the hero, first bullet of each shot) adds a 1.5x big bullet marked 100003 at a random zombie 0.2 s later;
// its hit leaves burning ground with skill 2 and, with skill 3 as well, ignites the target.
#include <memory>

#include "Main/Fight/SkillWeapon/WeaponSkill.h"
#include "Main/Fight/SkillWeapon/WeaponSkillGroundBase.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/sched/Routine.h"

class WeaponInst;

namespace Main::Fight {

// The big bullet's launcher on the hero, under the key "wpsk".
class WeaponChenFaZheBigBullet final : public eng::Component {
public:
    static constexpr float Delay = 0.2f;  // seconds from the 6th shot to the big bullet
    static constexpr float Scale = 1.5f;

    void Set(HealtherController& hero);
    // Aims at a random zombie (none: nothing) and fires the big bullet after Delay.
    void Trigger(const std::shared_ptr<const ::WeaponInst>& weapon);

private:
    eng::Routine TriggerImpl(std::shared_ptr<const ::WeaponInst> weapon, eng::Vector2 direction);

    eng::Handle<HealtherController> _healtherController;
};

// Weapon 6's burning ground: each tick 5 % of the unit's maximum health, a hit of row 100003 from the hero.
class WeaponChenFaZheMono final : public WeaponSkillGroundBase {
public:
    static constexpr float HealthPct = 0.05f;
    void OnCauseDamage(HealtherController& unit) override;
};

class WeaponChenFaZheSkill final : public WeaponSkill {
public:
    static constexpr const char* ComponentKey = "wpsk";
    static constexpr int ShotCounterKey = 56000;
    static constexpr int ShotsPerBigBullet = 6;
    static constexpr int BigBulletMarker = 100003;
    static constexpr const char* ExplosionName = "EffectExplosionCfz";
    static constexpr const char* ExplosionSound = "灼烧弹命中瞬间";
    static constexpr float ExplosionShow = 2.5f;
    static constexpr float SplashRadius = 1;
    static constexpr const char* GroundTemplate = "Prefabs/Fight/SkillWeapon/HuoKen";
    static constexpr float GroundDrop = 0.7f;  // below the target
    static constexpr const char* IgniteKey = "100003";
    static constexpr float IgniteSeconds = 5;
    static constexpr float IgnitePct = 0.05f;

    void OnInitFight(HealtherController& hero) override;
    void OnInterceptBullet(HealtherController& hero, WeaponBullet& bullet, int index) override;
    void OnCauseDamageBefore(DamageContext& hit) override;
};

}  // namespace Main::Fight
