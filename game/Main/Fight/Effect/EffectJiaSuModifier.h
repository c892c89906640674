/*
 * Adds _pct as a PctAdd to the move speed and has the speed updated at start and end; the sign
 * decides the kind, so 30 speeds up while -30 slows and counts as negative.
 */
#pragma once
// Move speed changed by pct percent points.
#include <map>
#include <string>

#include "Main/Fight/DamageTypeEnum.h"
#include "Main/Fight/Effect/EffectModifer.h"

namespace Main::Fight {

class EffectJiaSuModifier : public EffectModifer {
public:
    explicit EffectJiaSuModifier(int pct) : _pct(pct) {}
    bool IsNegative() override { return _pct < 0; }
    void OnStartEffect(EffectInfo&, HealtherController&) override;
    void OnEndEffect(EffectInfo&, HealtherController&) override;
    void OnModifyMoveSpeed(EffectInfo&, HealtherController&, FloatNumeric& value) override;

private:
    int _pct;
};

}  // namespace Main::Fight
