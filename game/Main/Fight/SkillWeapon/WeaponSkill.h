#pragma once
// Hooks of a weapon; a weapon skill is also a skill modifier. Every default does nothing, except
// OnChooseTarget, which picks the candidate nearest to the hero.
#include <string>
#include <vector>

#include "Main/Fight/Healther.h"
#include "Main/Fight/Skill/SkillModifier.h"
#include "engine/core/Random.h"
#include "engine/core/Vector.h"

namespace Main::Fight {

class HealtherController;
class RoleInst;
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

    // The hero's unlock flag of skill 1, 2 or 3; false outside a battle (also read by the skills' objects).
    static bool IsSkillUnlock(int index);

protected:
    // The running battle's hero record, or null.
    static std::shared_ptr<RoleInst> Hero();
    // The magazine is empty (the last shot, and any bullet landing during the reload).
    static bool IsMagazineEmpty();
    // "weapon-" + the battle's weapon id + suffix: the weapon skills' effect key.
    static std::string EffectKey(const std::string& suffix = "");
    // The battle's seeded generator.
    static eng::Random& Random();
};

}  // namespace Main::Fight
