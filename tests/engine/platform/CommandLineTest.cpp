// Number values of command-line options: taken as written or refused.
#include <gtest/gtest.h>

#include "engine/platform/CommandLine.h"

namespace {

// Text is either taken whole or refused with an empty optional, never trimmed, clamped or read up
// to the first odd character. Leading zeros are refused too, while "0" itself is fine.
TEST(CommandLineTest, WholeNumbersArePlainDigitsWithinTheirRange) {
    struct Case {
        const char* Text;
        std::optional<uint64_t> Value;
    };
    // The upper limit passed below is 2 to the power 53, which is 9007199254740992: that row
    // passes and the one above it is refused. The long row of nines exceeds 64 bits and must be
    // refused, not wrapped.
    for (const Case& c : {Case{"1", 1}, Case{"0", 0}, Case{"25", 25}, Case{"9007199254740992", 9007199254740992ULL},
                          Case{"", {}}, Case{" 1", {}}, Case{"1 ", {}}, Case{"+1", {}}, Case{"-1", {}}, Case{"01", {}},
                          Case{"00", {}}, Case{"1.0", {}}, Case{"1e3", {}}, Case{"0x10", {}},
                          Case{"9007199254740993", {}}, Case{"99999999999999999999999", {}}}) {
        EXPECT_EQ(eng::CommandLine::WholeNumber(c.Text, 0, 1ULL << 53), c.Value) << "'" << c.Text << "'";
    }
    // Both ends belong to the range: from 1 to 10, 0 and 11 are refused and 10 is taken.
    EXPECT_EQ(eng::CommandLine::WholeNumber("0", 1, 10), std::nullopt);
    EXPECT_EQ(eng::CommandLine::WholeNumber("11", 1, 10), std::nullopt);
    EXPECT_EQ(eng::CommandLine::WholeNumber("10", 1, 10), 10u);
}

// A point needs a digit on both sides, so ".5" and "1." are refused, as are exponents, a comma and
// the words "inf" and "nan".
TEST(CommandLineTest, DecimalsArePlainDigitsWithOnePointWithinTheirRange) {
    struct Case {
        const char* Text;
        std::optional<double> Value;
    };
    // The expected fractions, such as 0.25 and 1.5, are exact in binary, so plain equality works.
    for (const Case& c : {Case{"1", 1},     Case{"1.5", 1.5}, Case{"2.5", 2.5}, Case{"0", 0},     Case{"0.25", 0.25},
                          Case{"60", 60},   Case{"", {}},     Case{" 1", {}},   Case{"+1.5", {}}, Case{"-1", {}},
                          Case{"01.5", {}}, Case{"00", {}},   Case{".5", {}},   Case{"1.", {}},   Case{"1.2.3", {}},
                          Case{"1e3", {}},  Case{"inf", {}},  Case{"nan", {}},  Case{"1,5", {}},  Case{"1.5 ", {}}}) {
        EXPECT_EQ(eng::CommandLine::Decimal(c.Text, 0, 1e9), c.Value) << "'" << c.Text << "'";
    }
    EXPECT_EQ(eng::CommandLine::Decimal("0.5", 1, 2), std::nullopt);
    EXPECT_EQ(eng::CommandLine::Decimal("1000000001", 0, 1e9), std::nullopt);
}

}  // namespace
