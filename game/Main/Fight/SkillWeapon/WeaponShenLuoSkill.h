#pragma once
// Weapon 8: with skill 1 every 18th shot (counter 58000 on the hero) adds a bolt (WeaponShenLuoMono) along
// the shot: row 100002's damage on every zombie it flies through; a survivor is slowed 70 % for 5 s with
// skill 2, and with skill 3 loses its armour and takes double damage for 6 s
// (WeaponShenLuoSkill3EffectModifier under "Weapon-skill3"). An obstacle ("Obslacle") ends the bolt.
#include "Main/Fight/Effect/EffectModifer.h"
#include "Main/Fight/SkillWeapon/WeaponSkill.h"
#include "engine/core/Component.h"
#include "engine/physics/Collider2D.h"

namespace cfg {
class CfgSkill;
}

namespace Main::Fight {

class WeaponShenLuoSkill final : public WeaponSkill {
public:
    static constexpr int ShotCounterKey = 58000;
    static constexpr int ShotsPerBolt = 18;
    static constexpr const char* BoltTemplate = "Prefabs/Fight/SkillWeapon/ShenLuo";

    void OnAttack(HealtherController& hero, const eng::Vector2& direction) override;
};

class WeaponShenLuoMono final : public eng::Component, public eng::IContactHandler2D {
public:
    static constexpr int RowId = 100002;
    static constexpr float Length = 30;  // world units of flight
    static constexpr float MinSpeed = 0.01f;
    static constexpr const char* SparkTemplate = "Prefabs/Fight/SkillWeapon/ShenLuo_shouji";
    static constexpr const char* SlowKey = "weapon-skill2";
    static constexpr int SlowPct = 70;
    static constexpr float SlowSeconds = 5;
    static constexpr const char* MarkKey = "Weapon-skill3";
    static constexpr float MarkSeconds = 6;

    // Turns along direction and flies Length at the row's speed, then is removed.
    void SetDirection(const eng::Vector2& direction);
    void OnTriggerEnter2D(eng::Collider2D& other) override;

protected:
    void OnDestroy() override;

private:
    const cfg::CfgSkill* _skill = nullptr;
};

// Every hit the marked zombie takes is doubled (a final +100 %).
class WeaponShenLuoSkill3EffectModifier final : public EffectModifer {
public:
    static constexpr float FinalPct = 100;
    void OnModifyDamage(EffectInfo&, HealtherController&, FloatNumeric& value) override;
};

}  // namespace Main::Fight
