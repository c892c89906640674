/*
 * Checks the random generator: repeatable sequences, the bounds of its ranges, points in a circle
 * and a sphere, and the GUIDs. Fixed seeds make the range and point tests repeat exactly, so a
 * failure there means changed behaviour and not bad luck. The shared generator and the GUID source
 * keep state between tests, so checks on their exact output seed them first.
 */
#include <gtest/gtest.h>

#include <climits>
#include <regex>
#include <set>
#include <vector>

#include "engine/core/Random.h"
#include "engine/time/Clock.h"

using eng::Random;

TEST(Random, SameSeedGivesTheSameSequence) {
    Random a(42), b(42), c(43);
    std::vector<uint64_t> first, second, other;
    for (int i = 0; i < 100; ++i) {
        first.push_back(a.Next());
        second.push_back(b.Next());
        other.push_back(c.Next());
    }
    EXPECT_EQ(first, second);
    EXPECT_NE(first, other);
    // Seeding again rewinds to the start of the sequence, however many values were drawn.
    a.Seed(42);
    EXPECT_EQ(a.Next(), first[0]);
}

TEST(Random, SequenceIsFixedAcrossPlatforms) {
    // splitmix64 seeding then xoroshiro128+: pinned so a change of algorithm shows.
    Random r(0);
    EXPECT_EQ(r.Next(), 0x509946a41cd733a3ull);
    EXPECT_EQ(r.Next(), 0xd805fcac6824536eull);
}

TEST(Random, IntegerRangeExcludesMax) {
    struct Case {
        int Min, Max;
    } cases[] = {{0, 2}, {-3, 3}, {5, 6}, {INT_MIN, INT_MIN + 3}, {INT_MAX - 3, INT_MAX}};
    Random r(7);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Min) + ".." + std::to_string(c.Max));
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            int v = r.Range(c.Min, c.Max);
            ASSERT_GE(v, c.Min);
            ASSERT_LT(v, c.Max);
            seen.insert(v);
        }
        // Every value must turn up: -3 to 3 gives six, and 5 to 6 gives only 5.
        EXPECT_EQ(seen.size(), static_cast<size_t>(static_cast<int64_t>(c.Max) - c.Min));
    }
    // An empty or reversed integer range returns its first argument.
    EXPECT_EQ(r.Range(4, 4), 4);
    EXPECT_EQ(r.Range(9, 2), 9);
    // This span is 2^32 - 1, which does not fit an int, so a width computed in int would overflow.
    int v = r.Range(INT_MIN, INT_MAX);
    EXPECT_LT(v, INT_MAX);
}

TEST(Random, FloatRangeIncludesBothEnds) {
    // Each end has a chance of 1 in 2^24 per draw; this seed reaches both within 552242 draws.
    Random r(82);
    bool sawMin = false, sawMax = false;
    for (int i = 0; i < 600'000 && !(sawMin && sawMax); ++i) {
        float v = r.Range(-1.0f, 1.0f);
        ASSERT_GE(v, -1.0f);
        ASSERT_LE(v, 1.0f);
        sawMin |= v == -1.0f;
        sawMax |= v == 1.0f;
    }
    EXPECT_TRUE(sawMin);
    EXPECT_TRUE(sawMax);
    EXPECT_EQ(r.Range(2.5f, 2.5f), 2.5f);
    // Reversed float bounds still give a value between the two, unlike the integer form.
    float reversed = r.Range(3.0f, 1.0f);
    EXPECT_GE(reversed, 1.0f);
    EXPECT_LE(reversed, 3.0f);
    for (int i = 0; i < 1000; ++i) {
        float u = r.Value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
}

TEST(Random, SharedGeneratorIsSeededFromTheClock) {
    // With the clock frozen, both seedings read the same millisecond, which is itself the seed.
    eng::Clock::SetFakeNowMs(1'700'000'000'000);
    Random::SeedSharedFromClock();
    uint64_t first = Random::Shared().Next();
    Random::SeedSharedFromClock();
    EXPECT_EQ(Random::Shared().Next(), first);
    EXPECT_EQ(first, Random(1'700'000'000'000).Next());
    // Without this, later tests in the same process would still see the frozen time.
    eng::Clock::ClearFake();
}

TEST(Random, GuidsAreVersion4AndDistinct) {
    const std::regex shape("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::set<std::string> seen;
    for (int i = 0; i < 1000; ++i) {
        std::string g = eng::NewGuid();
        ASSERT_TRUE(std::regex_match(g, shape)) << g;
        seen.insert(g);
    }
    EXPECT_EQ(seen.size(), 1000u);
    eng::SeedGuids(5);
    std::string a = eng::NewGuid();
    eng::SeedGuids(5);
    EXPECT_EQ(eng::NewGuid(), a);
}

TEST(Random, UnitCircleAndSpherePointsStayInsideAndComeFromTheCallersGenerator) {
    Random a(7), b(7);
    Random& shared = Random::Shared();
    shared.Seed(99);
    // Worked out on a separate generator with the same seed, so the shared one is not advanced.
    const uint64_t sharedNext = Random(99).Next();
    float maxR = 0;
    bool negativeX = false, positiveZ = false;
    for (int i = 0; i < 500; ++i) {
        eng::Vector2 c = a.InsideUnitCircle();
        eng::Vector3 s = a.InsideUnitSphere();
        EXPECT_LE(c.SqrMagnitude(), 1.0f);
        EXPECT_LE(s.SqrMagnitude(), 1.0f);
        maxR = std::max(maxR, c.Magnitude());
        negativeX |= c.X < 0;
        positiveZ |= s.Z > 0;
        // b must draw in the same order as a, circle then sphere, or the two fall out of step.
        EXPECT_EQ(c, b.InsideUnitCircle());  // same seed, same points
        EXPECT_EQ(s, b.InsideUnitSphere());
    }
    // These three checks catch points bunched near the centre or confined to one side.
    EXPECT_GT(maxR, 0.9f);
    EXPECT_TRUE(negativeX);
    EXPECT_TRUE(positiveZ);
    EXPECT_EQ(shared.Next(), sharedNext);  // the shared generator was not drawn from
}
