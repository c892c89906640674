#pragma once
// The burning shell's burn (row 1005): the burn fraction of the learned shell (its 1005 factor through the
// hooks, or the row's own when the shell is not learned); a burning zombie that dies explodes with 1009.
#include "Main/Fight/Effect/EffectYinRanModifier.h"

namespace Main::Fight {

class SkillZsdYinRan final : public EffectYinRanModifier {
public:
    static constexpr int SkillId = 1005;
    static constexpr int DeathExplosionId = 1009;

    SkillZsdYinRan();
    // The fraction of maximum health burnt every second, fixed at construction.
    static float BurnFraction();
    void OnDead(EffectInfo& info, HealtherController& unit) override;
};

}  // namespace Main::Fight
