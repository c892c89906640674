#pragma once
// A user-interface animator: while enabled it loops a small clip on its object (claimable chests and
// tiles). It starts the clip from its rest pose (the pose when enabled) and puts that pose back when
// disabled. Clips: "Wobble" turns about z by up to Amplitude degrees either way, "Pulse" scales by up
// to 1 + Amplitude, "Bob" moves up and down by Amplitude canvas units; one cycle per Period seconds,
// on scaled time unless UnscaledTime.
//
// Template kind "Animator": "Enabled": bool, "Clip": "Wobble" | "Pulse" | "Bob" ("Wobble"),
// "Amplitude": number (10 for a wobble, 0.1 for a pulse, 10 for a bob), "Period": seconds > 0 (1),
// "UnscaledTime": bool (false).
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace eng {

class TemplateFields;

enum class AnimatorClip { Wobble, Pulse, Bob };

class Animator : public Component {
public:
    AnimatorClip Clip = AnimatorClip::Wobble;
    // Unset: the clip's own default.
    std::optional<float> Amplitude;
    float Period = 1;
    bool UnscaledTime = false;

    // Seconds into the clip since enabled.
    float Elapsed() const { return _time; }
    void LoadFields(TemplateFields& fields);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    std::unique_ptr<Component> Clone() const override;

private:
    void Apply(float wave);
    float _time = 0;
    bool _posed = false;
    float _restRotation = 0;
    Vector3 _restScale{1, 1, 1};
    Vector2 _restPosition{};
};

}  // namespace eng
