#pragma once
// Paralysis under the effect's key: no movement, no attacks.
#include <map>
#include <string>

#include "Main/Fight/DamageTypeEnum.h"
#include "Main/Fight/Effect/EffectModifer.h"

namespace Main::Fight {

class EffectMaBiModifier : public EffectModifer {
public:
    EffectMaBiModifier() = default;
    void OnStartEffect(EffectInfo&, HealtherController&) override;
    void OnEndEffect(EffectInfo&, HealtherController&) override;
    void OnModifyMoveSpeed(EffectInfo&, HealtherController&, FloatNumeric& value) override;
};

}  // namespace Main::Fight
