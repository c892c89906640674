/*
 * Computes easing curves from a few shared shapes. Evaluate clamps t, answers both ends itself and
 * sends the rest to the formula of the chosen ease. The Out curves are the In curves mirrored, 1 -
 * f(1 - t), so a change to InPow or InBack changes its Out form too.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

constexpr float Pi = 3.14159265358979f;
constexpr float BackOvershoot = 1.70158f;

float InPow(float t, int n) {
    float r = 1.0f;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}
float OutPow(float t, int n) { return 1.0f - InPow(1.0f - t, n); }
// Two half-size curves meet at 0.5: with n = 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
float InOutPow(float t, int n) {
    return t < 0.5f ? 0.5f * InPow(2.0f * t, n) : 1.0f - 0.5f * InPow(2.0f - 2.0f * t, n);
}

// Dips below 0 before it rises: t = 0.5 gives about -0.088, so OutBack gives about 1.088 there.
float InBack(float t) { return t * t * ((BackOvershoot + 1.0f) * t - BackOvershoot); }
float OutBack(float t) { return 1.0f - InBack(1.0f - t); }
float InOutBack(float t) {
    const float s = BackOvershoot * 1.525f;
    if (t < 0.5f) {
        float u = 2.0f * t;
        return 0.5f * (u * u * ((s + 1.0f) * u - s));
    }
    float u = 2.0f * t - 2.0f;
    return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
}

}  // namespace

float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // Exact ends: the formulas could miss 0 or 1 by a rounding error, and a finished tween has to
    // rest on its end value.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0f - std::cos(t * Pi * 0.5f);
        case Ease::OutSine: return std::sin(t * Pi * 0.5f);
        case Ease::InOutSine: return -0.5f * (std::cos(Pi * t) - 1.0f);
        case Ease::InQuad: return InPow(t, 2);
        case Ease::OutQuad: return OutPow(t, 2);
        case Ease::InOutQuad: return InOutPow(t, 2);
        case Ease::InCubic: return InPow(t, 3);
        case Ease::OutCubic: return OutPow(t, 3);
        case Ease::InOutCubic: return InOutPow(t, 3);
        case Ease::InQuart: return InPow(t, 4);
        case Ease::OutQuart: return OutPow(t, 4);
        case Ease::InOutQuart: return InOutPow(t, 4);
        case Ease::InQuint: return InPow(t, 5);
        case Ease::OutQuint: return OutPow(t, 5);
        case Ease::InOutQuint: return InOutPow(t, 5);
        case Ease::InBack: return InBack(t);
        case Ease::OutBack: return OutBack(t);
        case Ease::InOutBack: return InOutBack(t);
    }
    return t;
}

}  // namespace eng
