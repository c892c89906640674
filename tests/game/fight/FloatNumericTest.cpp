/*
 * Checks the arithmetic of FloatNumeric, a base value with modifiers sorted into five buckets that
 * are combined when Update runs. Value keeps the last computed result between updates, while
 * running sums such as final2Add and pctAddKeyMax change as soon as a modifier is added or
 * removed. Some tests allow a small float tolerance, others demand the exact float. The last test
 * covers BoolValueCompose, a flag that holds while at least one named source sets it.
 */
#include <gtest/gtest.h>

#include "Base/Util/FloatNumeric.h"
#include "Main/Fight/BoolValueCompose.h"

using namespace Main::Fight;

TEST(FloatNumeric, ReadsZeroUntilFirstUpdate) {
    FloatNumeric n(10);
    EXPECT_EQ(n.Value, 0.0f);
    EXPECT_EQ(n.Update(), 10.0f);
    n.AddModifier(ModifierType::Add, 5.0f);
    // Adding a modifier leaves Value stale: it still reads 10 until the next Update yields 15.
    EXPECT_EQ(n.Value, 10.0f);
    EXPECT_EQ(n.IntValue(), 10);
    EXPECT_EQ(n.Update(), 15.0f);
    EXPECT_EQ(n.TypeModifierCollections.size(), 5u);
    // Plain modifiers do not create the keyed collection, so check the optional before
    // dereferencing it.
    EXPECT_FALSE(n.PctAddKeyToMaxValueModifierCollections.has_value());
}

TEST(FloatNumeric, FormulaAppliesBucketsInOrder) {
    struct Case {
        float base, add, pct, finalAdd, finalPct, final2, expected;
    };
    // The formula is ((base + add) x (100 + pct) / 100 + finalAdd) x (100 + finalPct) / 100 +
    // final2Add.
    const Case cases[] = {
        {10, 0, 50, 0, -20, 0, 12},  // 10 x 150 / 100 = 15, then x 80 / 100
        {10, 5, 100, 3, 0, 0, 33},   // (10 + 5) x 2 + 3
        {10, 0, 0, 5, 100, 1, 31},   // (10 + 5) x 2 + 1
        {100, 0, 0, 0, -100, 7, 7},  // final pct of -100 leaves only final2Add
        {10, 0, 0, 0, -150, 0, -5},  // below -100 goes negative
        {0.1f, 0.2f, 0, 0, 0, 0, 0.1f + 0.2f},
    };
    for (const auto& c : cases) {
        FloatNumeric n(c.base);
        // A zero column adds no modifier at all, so the rows also exercise empty buckets.
        if (c.add) n.AddModifier(ModifierType::Add, c.add);
        if (c.pct) n.AddModifier(ModifierType::PctAdd, c.pct);
        if (c.finalAdd) n.AddModifier(ModifierType::FinalAdd, c.finalAdd);
        if (c.finalPct) n.AddModifier(ModifierType::FinalPctAdd, c.finalPct);
        if (c.final2) n.AddModifier(ModifierType::Final2Add, c.final2);
        EXPECT_FLOAT_EQ(n.Update(), c.expected) << "base " << c.base;
    }
}

TEST(FloatNumeric, SinglePrecisionStepsAreExact) {
    // 0.1 x 110 / 100 computed step by step in float, not in double.
    FloatNumeric n(0.1f);
    n.AddModifier(ModifierType::PctAdd, 10.0f);
    float b = 0.1f * 110.0f;
    b = b / 100.0f;
    // With no final modifier the last step still multiplies by 100 and divides by 100, and both
    // may round, so the expectation repeats them.
    float d = 100.0f * b;
    d = d / 100.0f;
    EXPECT_EQ(n.Update(), 0.0f + d);
}

TEST(FloatNumeric, UpdateRoundsEachStepToFloatInTheGivenOrder) {
    // Exact float results: a step taken in double, or c + c x p / 100 for the final percentage, is one unit off.
    struct Case {
        float base, pct, finalPct, expected;
    };
    // A hexadecimal literal names one exact float, which lets EXPECT_EQ compare without tolerance.
    const Case cases[] = {
        {0.1f, 10, 10, 0x1.ef9db4p-4f},  // 0.121000007
        {7.7f, 7, 33, 0x1.5ea6dcp+3f},   // 10.9578686
        {3.3f, 10, 10, 0x1.ff1aa2p+1f},  // 3.99300027
    };
    for (const auto& c : cases) {
        FloatNumeric n(c.base);
        n.AddModifier(ModifierType::PctAdd, c.pct);
        n.AddModifier(ModifierType::FinalPctAdd, c.finalPct);
        EXPECT_EQ(n.Update(), c.expected) << "base " << c.base;
    }
}

TEST(FloatNumeric, BaseOperations) {
    FloatNumeric n(10);
    // The base stops at 0 and the shortfall is forgotten: 10 - 15 gives 0, and adding 4 then gives
    // 4, not -1.
    EXPECT_EQ(n.MinusBase(15), 0.0f);
    EXPECT_EQ(n.AddBase(4), 4.0f);
    EXPECT_EQ(n.SetBase(7), 7.0f);
    EXPECT_EQ(n.MinusBase(2), 5.0f);
}

TEST(FloatNumeric, RemoveModifierRemovesThatObject) {
    FloatNumeric n(10);
    auto a = n.AddModifier(ModifierType::Final2Add, 4.0f);
    auto b = n.AddModifier(ModifierType::Final2Add, 4.0f);  // same value, another object
    EXPECT_EQ(n.final2Add, 8.0f);
    n.RemoveModifier(ModifierType::Final2Add, a);
    EXPECT_EQ(n.final2Add, 4.0f);
    n.RemoveModifier(ModifierType::Final2Add, a);  // already gone
    EXPECT_EQ(n.final2Add, 4.0f);
    // Index 4 is the Final2Add bucket. The survivor is b, so removal went by identity and not by
    // the equal value 4.
    EXPECT_EQ(n.TypeModifierCollections[4].Modifiers.front(), b);
    EXPECT_EQ(n.Update(), 14.0f);
    n.AddModifier(ModifierType::Final2Add, b);  // the same object twice: one removal takes one
    n.RemoveModifier(ModifierType::Final2Add, b);
    // Adding b again raised the sum to 8, and a single removal brings it back to 4.
    EXPECT_EQ(n.final2Add, 4.0f);
    EXPECT_EQ(n.TypeModifierCollections[4].Modifiers.size(), 1u);
}

TEST(FloatNumeric, KeyedTermTakesLargestMagnitudeOfLatestKey) {
    FloatNumeric n(100);
    n.AddModifierChooseMax(ModifierType::Add, "224", -30.0f);
    n.AddModifierChooseMax(ModifierType::PctAdd, "224", 20.0f);
    // The magnitude 30 beats 20 and the sign is kept, so the result is 100 x 70 / 100 = 70.
    EXPECT_EQ(n.pctAddKeyMax, -30.0f);
    n.AddModifierChooseMax(ModifierType::PctAdd, "224", 30.0f);  // equal magnitude: the earlier wins
    EXPECT_EQ(n.pctAddKeyMax, -30.0f);
    EXPECT_FLOAT_EQ(n.Update(), 70.0f);
    n.AddModifierChooseMax(ModifierType::PctAdd, "zs48", 5.0f);  // only the latest key's group counts
    EXPECT_EQ(n.pctAddKeyMax, 5.0f);
    EXPECT_EQ(n.pctAdd, 0.0f);  // the type argument is not consulted
    n.AddModifier(ModifierType::PctAdd, 10.0f);
    // The keyed 5 and the plain 10 share one percentage: 100 x 115 / 100.
    EXPECT_FLOAT_EQ(n.Update(), 115.0f);
    // The older group keeps its three modifiers, though it no longer counts.
    EXPECT_EQ(n.PctAddKeyToMaxValueModifierCollections->at("224").Modifiers.size(), 3u);
}

TEST(FloatNumeric, RoundsHalfToEven) {
    const std::pair<float, int> cases[] = {
        {0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {2.4999f, 2}, {-0.5f, 0}, {2.5001f, 3},
    };
    for (auto [value, expected] : cases) {
        FloatNumeric n(value);
        n.Update();
        EXPECT_EQ(n.IntValue(), expected) << value;
    }
    // A value beyond the int range saturates.
    EXPECT_EQ(RoundHalfEven(1e20), std::numeric_limits<int>::max());
    // 1.125 is exact in binary, so this is a true tie and goes to the even digit.
    EXPECT_FLOAT_EQ(RoundHalfEven(1.125f, 2), 1.12f);
}

TEST(BoolValueCompose, TrueWhileAnySourceHoldsIt) {
    BoolValueCompose flag;
    EXPECT_FALSE(flag.Set("never", false));
    EXPECT_TRUE(flag.Set("A", true));
    EXPECT_TRUE(flag.Set("B", true));
    // Setting A twice does not count twice, so one false below releases it.
    EXPECT_TRUE(flag.Set("A", true));
    EXPECT_TRUE(flag.Set("A", false));
    EXPECT_TRUE(flag.Has("B"));
    EXPECT_FALSE(flag.Has("A"));
    EXPECT_FALSE(flag.Set("B", false));
    EXPECT_FALSE(flag.Get());
}
