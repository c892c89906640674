#pragma once
// Weapon 11: the drone is always shown; with skill 1 it fires a laser (WeaponSiXingJiguang) from its mount
// every 10 s, turned at a random zombie and 1.2x larger with skill 2. Each unit in the beam takes an energy
// hit; a survivor is pushed up 0.4 over 0.5 s (bosses and elites too) and, with skill 3, blinded 5 s at a
// draw below 0.2.
#include <string>

#include "Main/Fight/Skill/SkillJiguangBase.h"
#include "Main/Fight/SkillWeapon/WeaponSkill.h"
#include "engine/core/Component.h"

namespace Main::Fight {

class WeaponSiXingSkill final : public WeaponSkill {
public:
    static constexpr const char* ComponentKey = "WeaponSkill";

    void OnInitFight(HealtherController& hero) override;
};

// The laser's timer on the hero, under "WeaponSkill".
class WeaponSiXingMono final : public eng::Component {
public:
    static constexpr float Period = 10;  // seconds, also to the first call
    static constexpr const char* LaserTemplate = "Prefabs/Fight/SkillWeapon/SiXing";

    void Trigger();

protected:
    void Start() override;
};

class WeaponSiXingJiguang final : public SkillJiguangBase {
public:
    static constexpr int RowId = 100003;
    static constexpr float Skill2Scale = 1.2f;
    static constexpr float PushDistance = 0.4f;
    static constexpr float PushSeconds = 0.5f;
    static constexpr float BlindChance = 0.2f;  // a draw in 0..1 below it
    static constexpr const char* BlindKey = "ws11";
    static constexpr float BlindSeconds = 5;

    int SkillId() const override { return RowId; }
    std::string AnimName() const override { return "sixing"; }
    void OnFinish() override;
    void OnCauseDamage(HealtherController& unit) override;

protected:
    void Start() override;
};

}  // namespace Main::Fight
