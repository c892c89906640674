#pragma once
// Weapon 9: with skill 1 every 20th shot (counter 59000 on the hero) adds a thunder bullet (WeaponLeiYunMono)
// along the shot at speed 12. The first zombie it meets, or an obstacle, makes it explode: an electric hit on
// every zombie within 2 of the centre, paralysing survivors 3 s with skill 2; with skill 3 a zombie it met
// also draws the lightning strike. A flight that ends untouched explodes nowhere.
#include "Main/Fight/SkillWeapon/WeaponSkill.h"
#include "Main/Fight/SkillWeapon/WeaponSkillBulletBase.h"

namespace Main::Fight {

class WeaponLeiYunSkill final : public WeaponSkill {
public:
    static constexpr int ShotCounterKey = 59000;
    static constexpr int ShotsPerBullet = 20;
    static constexpr float Speed = 12;
    static constexpr const char* BulletTemplate = "Prefabs/Fight/SkillWeapon/LeiYun";

    void OnAttack(HealtherController& hero, const eng::Vector2& direction) override;
};

class WeaponLeiYunMono final : public WeaponSkillBulletBase {
public:
    static constexpr const char* ExplosionName = "电爆炸";
    static constexpr const char* ExplosionSound = "电爆弹爆炸瞬间";
    static constexpr float ExplosionShow = 5;
    static constexpr float Radius = 2;
    static constexpr const char* ParalysisKey = "ws9";
    static constexpr float ParalysisSeconds = 3;

    // Explodes at the zombie (with skill 3 also striking it), or at the bullet without one.
    void Explosion(HealtherController* zombie);

protected:
    void OnFinish() override;
    void OnCauseDamage(HealtherController& unit) override;

private:
    bool _exploded = false;
};

}  // namespace Main::Fight
