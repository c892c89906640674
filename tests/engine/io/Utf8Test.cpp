/*
 * Feeds byte strings to the UTF-8 sequence measurer and expects the length of the first sequence,
 * or 0 if it is malformed.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/io/Utf8.h"

namespace {

std::size_t Length(const std::string& bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    return eng::utf8::SequenceLength(p, p + bytes.size());
}

// Bytes after a complete sequence are ignored, so EF BF BD followed by "x" gives 3. Overlong forms
// (C0 80), surrogates (ED A0 80), values above U+10FFFF (F4 90 80 80), stray continuation bytes
// and cut-off sequences all give 0.
TEST(Utf8, SequencesAreMeasuredOnlyWhenWellFormed) {
    const struct {
        const char* Bytes;
        std::size_t Length;
    } cases[] = {
        {"\xC3\xA9", 2},      {"\xE6\x99\xAE", 3},     {"\xF0\x9F\x98\x80", 4}, {"\xF4\x8F\xBF\xBF", 4},
        {"\xEF\xBF\xBDx", 3}, {"\xC0\x80", 0},         {"\xC1\xBF", 0},         {"\xE0\x80\x80", 0},
        {"\xED\xA0\x80", 0},  {"\xF0\x80\x80\x80", 0}, {"\xF4\x90\x80\x80", 0}, {"\xF5\x80\x80\x80", 0},
        {"\x80", 0},          {"\xE6\x99", 0},         {"\xE6\x99x", 0},        {"\xFF", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(Length(c.Bytes), c.Length) << c.Bytes;
}

}  // namespace
