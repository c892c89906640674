#pragma once
// Weapon 10: every gun hit explodes, with no skill unlocked: a fire hit on every zombie within half the
// weapon's ExplosionRange of the target, the target included, dealt before the gun hit's own damage. With
// skill 1 a critical gun hit launches a salvo of 3 missiles (5 with skill 2) 0.3 s apart at random zombies;
// with skill 3 a missile's hit is doubled and leaves burning ground ("Prefabs/Fight/HuoYan").
#include "Main/Fight/SkillWeapon/WeaponSkill.h"
#include "Main/Fight/SkillWeapon/WeaponSkillBulletBase.h"
#include "Main/Fight/SkillWeapon/WeaponSkillGroundBase.h"
#include "engine/core/Component.h"
#include "engine/sched/Routine.h"

namespace Main::Fight {

class WeaponYiFuLiTeSkill final : public WeaponSkill {
public:
    static constexpr const char* ComponentKey = "WeaponSkill";
    static constexpr const char* ExplosionName = "EffectExplosionYflt";
    static constexpr const char* ExplosionSound = "灼烧弹命中瞬间";

    void OnInitFight(HealtherController& hero) override;
    void OnModifyDamageEx(SkillChooseInfo&, DamageContext& hit) override;
    void OnCauseDamageAfter(SkillChooseInfo&, DamageContext& hit, int damage) override;
};

// The salvo launcher on the hero, under "WeaponSkill"; each Trigger runs a salvo of its own.
class WeaponYiFuLiTeSkillMono final : public eng::Component {
public:
    static constexpr const char* Sound = "枪械技能华丽谢幕";
    static constexpr const char* MissileTemplate = "Prefabs/Fight/SkillWeapon/YiFuLiTe";
    static constexpr int Missiles = 3;
    static constexpr int MissilesSkill2 = 5;
    static constexpr float Step = 0.3f;  // seconds after each missile, found or not
    static constexpr float MissileSpeed = 18;

    void Trigger();

private:
    eng::Routine TriggerImpl();
};

class WeaponYiFuLiTeFeiDan final : public WeaponSkillBulletBase {
public:
    static constexpr const char* SparkTemplate = "Prefabs/Fight/SkillWeapon/YiFuLiTeShouJi";
    static constexpr const char* GroundTemplate = "Prefabs/Fight/HuoYan";
    static constexpr float Skill3Pct = 100;

protected:
    void OnCauseDamage(HealtherController& unit) override;
};

// Weapon 10's burning ground: each tick a fire hit of the hero's attack.
class WeaponYiFuLiTeHuoKen final : public WeaponSkillGroundBase {
public:
    void OnCauseDamage(HealtherController& unit) override;
};

}  // namespace Main::Fight
