/*
 * Declares a modifier whose overrides act at the effect's start and end and whenever the unit's
 * move speed is worked out.
 */
#pragma once
// Stun under the effect's key.
#include <map>
#include <string>

#include "Main/Fight/DamageTypeEnum.h"
#include "Main/Fight/Effect/EffectModifer.h"

namespace Main::Fight {

class EffectVertigoModifier : public EffectModifer {
public:
    EffectVertigoModifier() = default;
    void OnStartEffect(EffectInfo&, HealtherController&) override;
    void OnEndEffect(EffectInfo&, HealtherController&) override;
    // The value comes by reference, so the override can change it in place.
    void OnModifyMoveSpeed(EffectInfo&, HealtherController&, FloatNumeric& value) override;
};

}  // namespace Main::Fight
