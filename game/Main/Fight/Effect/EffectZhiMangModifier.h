#pragma once
// Blindness: the unit's own attacks always miss.
#include <map>
#include <string>

#include "Main/Fight/DamageTypeEnum.h"
#include "Main/Fight/Effect/EffectModifer.h"

namespace Main::Fight {

class EffectZhiMangModifier : public EffectModifer {
public:
    EffectZhiMangModifier() = default;
    void OnStartEffect(EffectInfo&, HealtherController&) override;
    void OnModifyHit(EffectInfo&, HealtherController&, FloatNumeric& value) override;
};

}  // namespace Main::Fight
