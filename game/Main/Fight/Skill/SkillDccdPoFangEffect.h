#pragma once
// The chain's armour break on a stunned zombie: every hit it takes gets +30 in the FinalPctAdd bucket.
#include "Main/Fight/Effect/EffectModifer.h"

namespace Main::Fight {

class SkillDccdPoFangEffect final : public EffectModifer {
public:
    static constexpr float DamagePct = 30;
    void OnModifyDamage(EffectInfo& info, HealtherController& unit, FloatNumeric& value) override;
};

}  // namespace Main::Fight
