#pragma once
// Hooks of a weapon; a weapon skill is also a skill modifier. Every default does nothing.
#include <vector>

#include "Main/Fight/Skill/SkillModifier.h"

namespace Main::Fight {

class HealtherController;
class WeaponBullet;

class WeaponSkill : public SkillModifier {
public:
    // Once at battle set-up with the hero's controller.
    virtual void OnInitFight(HealtherController& /*hero*/) {}
    // Each time the hero's battle level rises.
    virtual void OnLevelUp() {}
    // The wall has lost further whole percents of its maximum health.
    virtual void OnHouseReducePctHealth(HealtherController& /*house*/, int /*pct*/) {}
    // Per fan bullet of a volley, with its index from 0.
    virtual void OnInterceptBullet(HealtherController& /*hero*/, WeaponBullet& /*bullet*/, int /*index*/) {}
};

}  // namespace Main::Fight
