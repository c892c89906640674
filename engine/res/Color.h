#pragma once
// RGBA colour with float channels in [0, 1].
#include <optional>
#include <string>
#include <string_view>

namespace eng {

struct Color {
    float R = 1.0f, G = 1.0f, B = 1.0f, A = 1.0f;

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    // Channel-wise linear interpolation; t is not clamped.
    static Color Lerp(const Color& a, const Color& b, float t);
    // Colour of "#RRGGBB" or "#RRGGBBAA" (the '#' optional); nothing for any other text.
    static std::optional<Color> FromHex(std::string_view text);
    // "#RRGGBBAA".
    std::string ToHex() const;

    bool operator==(const Color&) const = default;
};

}  // namespace eng
