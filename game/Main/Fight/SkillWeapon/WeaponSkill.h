#pragma once
// Hooks of a weapon; a weapon skill is also a skill modifier. Every default does nothing, except
// OnChooseTarget, which picks the candidate nearest to the hero.
#include <vector>

#include "Main/Fight/Healther.h"
#include "Main/Fight/Skill/SkillModifier.h"
#include "engine/core/Vector.h"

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
    // The unit to shoot among the fighting candidates in range, or null: by default the nearest to the hero
    // by planar distance between world positions (strictly smaller wins, so the earlier on a tie).
    virtual HealtherPtr OnChooseTarget(const std::vector<HealtherPtr>& candidates);
    // Once per hero attack, with the aim direction before scatter and fan.
    virtual void OnAttack(HealtherController& /*hero*/, const eng::Vector2& /*direction*/) {}
    // Per fan bullet of a volley, with its index from 0.
    virtual void OnInterceptBullet(HealtherController& /*hero*/, WeaponBullet& /*bullet*/, int /*index*/) {}
};

}  // namespace Main::Fight
