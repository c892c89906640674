#pragma once
// Heals its unit by a fraction of its maximum health at once, then every second (scaled), until destroyed.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Main::Fight {

class HealtherController;

class EffectAddHealthMono : public eng::Component {
public:
    void Set(float pct, HealtherController& unit);
    float Pct() const { return _pct; }

private:
    void Trigger();
    float _pct = 0.0f;
    eng::Handle<HealtherController> _unit;
};

}  // namespace Main::Fight
