#pragma once
// Burning: a hit of (pct + YinRanAddPct) x maximum health every second, from the key's own child.
#include <map>
#include <string>

#include "Main/Fight/DamageTypeEnum.h"
#include "Main/Fight/Effect/EffectModifer.h"

namespace Main::Fight {

class EffectYinRanModifier : public EffectModifer {
public:
    explicit EffectYinRanModifier(float pct, int skillId = 1005) : _pct(pct), _skillId(skillId) {}
    bool OnPrevEffect(const std::string& key, HealtherController&) override;
    void OnStartEffect(EffectInfo&, HealtherController&) override;
    void OnEndEffect(EffectInfo&, HealtherController&) override;

private:
    float _pct;
    int _skillId;
};

}  // namespace Main::Fight
