/*
 * Keeps a remaining time that a trigger refills and Update runs down, offsetting the camera while
 * it is positive.
 */
#include "Main/UI/Common/CameraShake.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/res/TemplateFields.h"
#include "engine/time/Time.h"

namespace Main::UI::Common {

void CameraShake::TriggerMain() {
    if (eng::Camera* camera = eng::Camera::Main())
        if (auto* shake = camera->GetComponent<CameraShake>()) shake->TriggerShake();
}

void CameraShake::Start() { _originalPos = GetTransform().Position(); }

void CameraShake::Update() {
    if (_currentShakeDuration <= 0 || eng::Time::TimeScale() <= 0) return;
    GetTransform().SetLocalPosition(_originalPos + _jitter.InsideUnitSphere() * shakeMagnitude);
    // dampingSpeed scales how fast the time runs out: a duration of 0.5 at speed 2 lasts 0.25
    // seconds.
    _currentShakeDuration -= eng::Time::DeltaTime() * dampingSpeed;
    if (_currentShakeDuration <= 0) {
        // The resting position has to be restored in this same frame: the next Update returns at
        // its first line and would leave the camera at its last jitter.
        _currentShakeDuration = 0;
        GetTransform().SetLocalPosition(_originalPos);
    }
}

void CameraShake::LoadFields(eng::TemplateFields& fields) {
    fields.Get("ShakeDuration", shakeDuration);
    fields.Get("ShakeMagnitude", shakeMagnitude);
    fields.Get("DampingSpeed", dampingSpeed);
}

}  // namespace Main::UI::Common
