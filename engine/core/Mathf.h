#pragma once
// Scalar helpers shared by engine and game code.
#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {

struct Mathf {
    // Smallest positive float (a denormal).
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

    // a and b differ by less than the larger of 1e-6 x the larger magnitude and 8 x Epsilon.
    static bool Approximately(float a, float b) {
        return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8);
    }

    // current moved toward target by at most maxDelta (never past it; a negative maxDelta moves away).
    static float MoveTowards(float current, float target, float maxDelta) {
        if (std::fabs(target - current) <= maxDelta) return target;
        return current + (target > current ? maxDelta : -maxDelta);
    }

    static float Clamp01(float v) { return v < 0 ? 0.0f : (v > 1 ? 1.0f : v); }
};

}  // namespace eng
