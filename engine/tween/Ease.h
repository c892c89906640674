#pragma once
// Easing curves (Penner's equations): map a progress in [0, 1] to an eased progress.
namespace eng {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InBack,
    OutBack,
    InOutBack,
};

// Ease used by tweens that set none.
inline constexpr Ease DefaultEase = Ease::OutQuad;

// Eased progress of t (clamped to [0, 1]); 0 maps to 0 and 1 to 1 (the back curves overshoot between).
float Evaluate(Ease ease, float t);

}  // namespace eng
