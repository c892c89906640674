/*
 * Converts colours to and from hex text and blends them.
 */
#include "engine/res/Color.h"

#include <cmath>
#include <cstdio>

namespace eng {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

int Channel(float v) {
    float c = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
    // Rounds to the nearest step: 0.5 becomes 127.5, then 128, written as 80 in hex.
    return static_cast<int>(std::lround(c * 255.0f));
}

}  // namespace

Color Color::Lerp(const Color& a, const Color& b, float t) {
    return {a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t, a.A + (b.A - a.A) * t};
}

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    // Six digits leave the fourth channel untouched, so the alpha stays 1.
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (size_t i = 0; i < text.size(); i += 2) {
        int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // For "AA", 10 * 16 + 10 = 170, and 170 / 255 is about 0.667.
        channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string Color::ToHex() const {
    // Room for '#', eight digits and the closing zero; Channel's clamp keeps each value to two
    // digits.
    char buf[10];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", Channel(R), Channel(G), Channel(B), Channel(A));
    return buf;
}

}  // namespace eng
