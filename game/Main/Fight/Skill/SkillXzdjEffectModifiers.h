#pragma once
// The spinning blade's damage-taken marks: 13009 (+35 % on every hit taken) and the level-18 mark (+30 %).
#include "Main/Fight/Effect/EffectModifer.h"

namespace Main::Fight {

class SkillXzdj13009EffectModifier : public EffectModifer {
public:
    void OnModifyDamage(EffectInfo&, HealtherController&, FloatNumeric& value) override;
};

class SkillXzdjLevel18EffectModifier : public EffectModifer {
public:
    void OnModifyDamage(EffectInfo&, HealtherController&, FloatNumeric& value) override;
};

}  // namespace Main::Fight
