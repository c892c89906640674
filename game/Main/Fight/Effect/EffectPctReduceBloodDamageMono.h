#pragma once
// Bleeding ticks: a hit of pct x the unit's maximum health from the hero, through the unit's Damage.
#include "Main/Fight/Skill/SkillIntervalDamageMono.h"

namespace Main::Fight {

class EffectPctReduceBloodDamageMono : public SkillIntervalDamageMono {
public:
    float pct = 0.0f;
    int skillId = 0;

protected:
    void OnCauseDamage() override;
};

}  // namespace Main::Fight
