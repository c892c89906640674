#pragma once
// Freeze, held under the effect's key: the unit thaws when its last freeze ends.
#include <map>
#include <string>

#include "Main/Fight/DamageTypeEnum.h"
#include "Main/Fight/Effect/EffectModifer.h"

namespace Main::Fight {

class EffectFrozeModifier : public EffectModifer {
public:
    EffectFrozeModifier() = default;
    void OnStartEffect(EffectInfo&, HealtherController&) override;
    void OnEndEffect(EffectInfo&, HealtherController&) override;
};

}  // namespace Main::Fight
