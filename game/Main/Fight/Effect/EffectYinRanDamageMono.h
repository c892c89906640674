#pragma once
// Burning ticks: a hit of (pct + the unit's YinRanAddPct) x its maximum health from the hero.
#include "Main/Fight/Skill/SkillIntervalDamageMono.h"

namespace Main::Fight {

class EffectYinRanDamageMono : public SkillIntervalDamageMono {
public:
    float pct = 0.0f;
    int skillId = 1005;

protected:
    void OnCauseDamage() override;
};

}  // namespace Main::Fight
