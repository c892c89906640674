/*
 * Pins down when two floats count as equal and how far one step carries a number or a vector
 * towards its target.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Mathf.h"
#include "engine/core/Vector.h"

using eng::Mathf;
using eng::Vector2;
using eng::Vector3;

TEST(Mathf, ApproximatelyUsesARelativeToleranceWithATinyFloor) {
    struct Case {
        float A, B;
        bool Equal;
    };
    // Next to zero the relative tolerance vanishes and only the floor decides: a gap of 7 of these
    // smallest steps is equal, a gap of 8 is not.
    const float tiny = std::numeric_limits<float>::denorm_min();
    const Case cases[] = {
        {0, 0, true},
        {0, tiny * 7, true},
        {0, tiny * 8, false},  // the floor is strict
        {0, 1e-30f, false},
        {1, 1 + 5e-7f, true},
        {1, 1 + 2e-6f, false},
        {1e6f, 1e6f + 0.5f, true},  // 1e-6 of a million is 1
        {1e6f, 1e6f + 2, false},
        {-3, -3.000001f, true},
        {-3, 3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.A << " vs " << c.B);
        EXPECT_EQ(Mathf::Approximately(c.A, c.B), c.Equal);
        // Swapping the arguments must not change the answer.
        EXPECT_EQ(Mathf::Approximately(c.B, c.A), c.Equal);
    }
}

TEST(Mathf, MoveTowardsStepsWithoutOvershooting) {
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(10, 0, 3), 7);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(9, 10, 3), 10);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(5, 5, 0), 5);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, -1), -1);  // a negative step moves away

    // The distance is 5, so a step of 2.5 covers half of it and gives (1.5, 2).
    EXPECT_EQ(Vector2::MoveTowards({0, 0}, {3, 4}, 2.5f), Vector2(1.5f, 2));
    EXPECT_EQ(Vector2::MoveTowards({0, 0}, {3, 4}, 5), Vector2(3, 4));
    // Start and target coincide, so there is no direction to normalise; the result must be the
    // target, not NaN.
    EXPECT_EQ(Vector2::MoveTowards({1, 1}, {1, 1}, 0), Vector2(1, 1));
    Vector3 v = Vector3::MoveTowards({0, 0, 0}, {0, 0, 10}, 4);
    EXPECT_EQ(v, Vector3(0, 0, 4));
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {0, 0, 10}, 11), Vector3(0, 0, 10));
}
