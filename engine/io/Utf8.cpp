/*
 * Picks the sequence length and the allowed range of the second byte from the lead byte, then
 * checks the bytes that follow without reading past `end`; `p` must be before `end`.
 */
#include "engine/io/Utf8.h"

namespace eng::utf8 {

std::size_t SequenceLength(const unsigned char* p, const unsigned char* end) {
    const unsigned char lead = *p;
    const std::size_t left = static_cast<std::size_t>(end - p);
    // `n` bytes, the second within [lo, hi] and the rest continuation bytes.
    auto tail = [&](std::size_t n, unsigned char lo, unsigned char hi) -> std::size_t {
        if (left < n || p[1] < lo || p[1] > hi) return 0;
        for (std::size_t i = 2; i < n; ++i)
            if (p[i] < 0x80 || p[i] > 0xBF) return 0;
        return n;
    };
    if (lead >= 0xC2 && lead <= 0xDF) return tail(2, 0x80, 0xBF);
    if (lead == 0xE0) return tail(3, 0xA0, 0xBF);
    if ((lead >= 0xE1 && lead <= 0xEC) || lead == 0xEE || lead == 0xEF) return tail(3, 0x80, 0xBF);
    // ED A0 would begin U+D800, the first surrogate, so the second byte stops at 9F.
    if (lead == 0xED) return tail(3, 0x80, 0x9F);
    if (lead == 0xF0) return tail(4, 0x90, 0xBF);
    if (lead >= 0xF1 && lead <= 0xF3) return tail(4, 0x80, 0xBF);
    if (lead == 0xF4) return tail(4, 0x80, 0x8F);
    return 0;
}

}  // namespace eng::utf8
