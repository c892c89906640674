#pragma once
// The gun's finale missile (sub-skill 14006): fired by the hero's shot that empties the magazine, it homes
// in on a zombie. Its hit is the hero's skill damage of its own row (no gun damage hooks) with a spark; its
// speed passes the gun line's speed picks.
//
// Template "Prefabs/Fight/Skill/SkillWeapon_fd": this component and a trigger collider on the root.
#include "Main/Fight/Skill/SkillBulletBase.h"

namespace Main::Fight {

class SkillWeapon14006 : public SkillBulletBase {
public:
    static constexpr int Id = 14006;
    static constexpr const char* TemplatePath = "Prefabs/Fight/Skill/SkillWeapon_fd";
    static constexpr const char* SparkPath = "Prefabs/Fight/Weapon/shouji13";

    int SkillId() const override { return Id; }
    void OnCauseDamage(HealtherController& healtherController) override;
};

}  // namespace Main::Fight
