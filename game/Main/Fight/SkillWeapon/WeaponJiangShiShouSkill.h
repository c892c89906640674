#pragma once
// Weapon 3: every gun hit marks its zombie (5 s; 10 s with skills 2 and 3); the gun aims at the lowest zombie,
// with skill 1 at the lowest unmarked one; skill 2 makes the mark poison (JiangShiShouEffectModifier).
#include "Main/Fight/SkillWeapon/WeaponSkill.h"

namespace Main::Fight {

class WeaponJiangShiShouSkill final : public WeaponSkill {
public:
    static constexpr float MarkSeconds = 5, LongMarkSeconds = 10;

    void OnModifyDamageEx(SkillChooseInfo&, DamageContext& hit) override;
    // Never the nearest-to-hero rule: the lowest local y (ties: lowest x); with skill 1 the lowest unmarked.
    HealtherPtr OnChooseTarget(const std::vector<HealtherPtr>& candidates) override;
};

}  // namespace Main::Fight
