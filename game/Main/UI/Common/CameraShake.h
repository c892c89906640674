#pragma once
// Shakes the camera it sits on: for shakeDuration seconds of game time its local position jitters each
// frame by a random point of the unit sphere times shakeMagnitude around where it was before its first
// frame, then it goes back there. Nothing moves while the time scale is 0. A new trigger restarts it.
// The jitter draws from a generator of its own, so it never shifts the battle's draws.
//
// Template kind "CameraShake", fields: "ShakeDuration", "ShakeMagnitude", "DampingSpeed": numbers.
#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/core/Vector.h"

namespace eng {
class TemplateFields;
}

namespace Main::UI::Common {

class CameraShake : public eng::Component {
public:
    // (Re)starts the shake.
    void TriggerShake() { _currentShakeDuration = shakeDuration; }
    // TriggerShake on the main camera's CameraShake, when there is one.
    static void TriggerMain();

    float RemainingTime() const { return _currentShakeDuration; }
    eng::Vector3 OriginalPos() const { return _originalPos; }
    void SeedJitter(uint64_t seed) { _jitter.Seed(seed); }

    float shakeDuration = 0.5f;
    float shakeMagnitude = 0.7f;
    float dampingSpeed = 1;

    void LoadFields(eng::TemplateFields& fields);

protected:
    void Start() override;
    void Update() override;

private:
    eng::Vector3 _originalPos;
    float _currentShakeDuration = 0;
    eng::Random _jitter{0x5CA3E};
};

}  // namespace Main::UI::Common
