/*
 * Loops a sine wave over the rotation, scale or position of an object. Enabling records the pose
 * that the motion is measured from, Update turns the clock into a wave between -1 and 1, and Apply
 * writes the recorded pose plus an offset. Update does nothing until a pose has been recorded.
 */
#include "engine/ui/Animator.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/res/TemplateFields.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {
Vector2 PositionOf(GameObject& go) {
    if (auto* r = RectTransform::Of(go)) return r->AnchoredPosition();
    return go.GetTransform().LocalPosition().XY();
}
// Writes the same coordinate that PositionOf reads, so a recorded position stays valid; a plain
// transform keeps its Z.
void SetPositionOf(GameObject& go, Vector2 p) {
    if (auto* r = RectTransform::Of(go))
        r->SetAnchoredPosition(p);
    else
        go.GetTransform().SetLocalPosition({p.X, p.Y, go.GetTransform().LocalPosition().Z});
}
}  // namespace

void Animator::OnEnable() {
    Transform& t = GetTransform();
    _restRotation = t.LocalRotation();
    _restScale = t.LocalScale();
    _restPosition = PositionOf(*GetGameObject());
    _posed = true;
    _time = 0;
}

void Animator::OnDisable() {
    if (!_posed) return;
    Apply(0);
    _posed = false;
}

void Animator::Update() {
    if (!_posed) return;
    _time += UnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    // Code can set Period directly, past the check in LoadFields; 0 or less then counts as 1
    // second instead of dividing by zero.
    float period = Period > 0 ? Period : 1;
    // With a period of 2, time 4.5 leaves 0.5, so cycle is 0.25 and the wave is at its peak of 1.
    float cycle = std::fmod(_time, period) / period;
    Apply(std::sin(cycle * 2 * std::numbers::pi_v<float>));
}

void Animator::Apply(float wave) {
    Transform& t = GetTransform();
    switch (Clip) {
        case AnimatorClip::Wobble: t.SetLocalRotation(_restRotation + wave * Amplitude.value_or(10)); break;
        case AnimatorClip::Pulse: {
            // Maps the wave to 0..1 so the scale never drops below rest for a positive amplitude:
            // 0.1 gives 1 at wave -1 and 1.1 at wave 1.
            float k = 1 + Amplitude.value_or(0.1f) * (wave + 1) / 2;
            t.SetLocalScale({_restScale.X * k, _restScale.Y * k, _restScale.Z});
            break;
        }
        case AnimatorClip::Bob:
            SetPositionOf(*GetGameObject(), _restPosition + Vector2{0, wave * Amplitude.value_or(10)});
            break;
    }
}

std::unique_ptr<Component> Animator::Clone() const {
    // Copies settings only; the copy records its own pose when enabled.
    auto a = std::make_unique<Animator>();
    a->Clip = Clip;
    a->Amplitude = Amplitude;
    a->Period = Period;
    a->UnscaledTime = UnscaledTime;
    return a;
}

void Animator::LoadFields(TemplateFields& fields) {
    bool enabled = true;
    if (fields.Get("Enabled", enabled)) SetEnabled(enabled);
    std::string clip;
    if (fields.Get("Clip", clip)) {
        if (clip == "Wobble")
            Clip = AnimatorClip::Wobble;
        else if (clip == "Pulse")
            Clip = AnimatorClip::Pulse;
        else if (clip == "Bob")
            Clip = AnimatorClip::Bob;
        else
            throw TemplateError("field \"Clip\": expected \"Wobble\", \"Pulse\" or \"Bob\", not \"" + clip + "\"");
    }
    float amplitude = 0;
    if (fields.Get("Amplitude", amplitude)) Amplitude = amplitude;
    if (fields.Get("Period", Period) && !(Period > 0))
        throw TemplateError("field \"Period\": expected a number above 0");
    fields.Get("UnscaledTime", UnscaledTime);
}

}  // namespace eng
