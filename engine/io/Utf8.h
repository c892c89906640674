#pragma once
// Well-formed UTF-8 (no overlong forms, no surrogates, nothing beyond U+10FFFF), as the JSON library checks it.
#include <cstddef>

namespace eng::utf8 {

// Length of the well-formed sequence starting at `p` whose lead byte is 0x80 or above, or 0 when the bytes
// from `p` (up to `end`) are not one.
std::size_t SequenceLength(const unsigned char* p, const unsigned char* end);

}  // namespace eng::utf8
