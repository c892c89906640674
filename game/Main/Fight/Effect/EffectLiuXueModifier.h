#pragma once
// Bleeding: a hit of pct x maximum health every second, from a component on the key's own child.
#include <map>
#include <string>

#include "Main/Fight/DamageTypeEnum.h"
#include "Main/Fight/Effect/EffectModifer.h"

namespace Main::Fight {

class EffectLiuXueModifier : public EffectModifer {
public:
    EffectLiuXueModifier(float pct, int skillId) : _pct(pct), _skillId(skillId) {}
    void OnStartEffect(EffectInfo&, HealtherController&) override;
    void OnEndEffect(EffectInfo&, HealtherController&) override;

private:
    float _pct;
    int _skillId;
};

}  // namespace Main::Fight
