/*
 * Exercises the helpers for random draws, geometry, percent and colour texts, counting maps and
 * the fly-in animation. The random tests share one engine-wide generator, which their fixture
 * seeds before each test so that draws from it repeat from run to run. Where a result is random,
 * the tests check what must hold for any draw, such as sums, minimums and membership. The geometry
 * and text tests need no fixture and compare with fixed values.
 */
#include "Base/Util/MyUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "Base/Util/DictionaryHelper.h"
#include "support/LogCapture.h"

using eng::Vector2;
using eng::Vector3;
using GM::MyUtil;

namespace {

// Every test here starts from the same seed, so a failure in a draw from the shared generator can
// be reproduced.
class MyUtilRandom : public ::testing::Test {
protected:
    void SetUp() override { eng::Random::Shared().Seed(12345); }
};

TEST_F(MyUtilRandom, WeightedDrawAlwaysPicksWhenAWeightIsPositive) {
    const std::vector<int> ids{7, 8, 9};
    // Zero weights around the only positive one: that one is always drawn, whatever the unit value.
    for (int i = 0; i < 2000; ++i) {
        EXPECT_EQ(MyUtil::RandomByWeight(ids, [](int id) { return id == 8 ? 1.0f : 0.0f; }), 8);
    }
    // With no positive weight nothing can be picked and the element type's default comes back. 0
    // is not among the ids, so it can't be mistaken for a pick.
    EXPECT_EQ(MyUtil::RandomByWeight(ids, [](int) { return 0.0f; }), 0);
    EXPECT_EQ(MyUtil::RandomByWeight(std::vector<int>{}, [](int) { return 1.0f; }), 0);
    const std::vector<const std::string*> none{nullptr};
    EXPECT_EQ(MyUtil::RandomByWeight(none, [](const std::string*) { return 0.0f; }), nullptr);
}

TEST_F(MyUtilRandom, WeightedDrawFollowsTheWeights) {
    const std::vector<int> ids{1, 2};
    int first = 0;
    const int draws = 20000;
    for (int i = 0; i < draws; ++i)
        first += MyUtil::RandomByWeight(ids, [](int id) { return id == 1 ? 1.0f : 3.0f; }) == 1;
    // Weights 1 and 3 give id 1 a chance of 1/4, about 5000 of 20000 draws. The tolerance of 0.02
    // allows 400 draws either way, far more than normal scatter.
    EXPECT_NEAR(double(first) / draws, 0.25, 0.02);
}

TEST_F(MyUtilRandom, DistributionEdgeCases) {
    EXPECT_EQ(MyUtil::RandomDistribution(1, 7), (std::vector<int>{7}));
    EXPECT_EQ(MyUtil::RandomDistribution(3, 0), (std::vector<int>{0, 0, 0}));
    // A total smaller than the number of shares leaves the rest at zero instead of dropping them.
    EXPECT_EQ(MyUtil::RandomDistribution(3, 1), (std::vector<int>{1, 0, 0}));
    EXPECT_TRUE(MyUtil::RandomDistribution(0, 5).empty());
    // Three shares of at least 2 need 6, more than the total of 5. The guarantee wins, so the sum
    // exceeds the requested total.
    EXPECT_EQ(MyUtil::RandomDistributionMinGuarantee(3, 2, 5), (std::vector<int>{2, 2, 2}));
    EXPECT_TRUE(MyUtil::RandomDistributionMinGuarantee(0, 2, 5).empty());
    for (int i = 0; i < 200; ++i) {
        const std::vector<int> shares = MyUtil::RandomDistribution(4, 50);
        EXPECT_EQ(std::accumulate(shares.begin(), shares.end(), 0), 50);
        EXPECT_GE(*std::min_element(shares.begin(), shares.end()), 0);
        // Here the guarantee fits: 4 shares of 3 take 12 and the other 18 are spread at random, so
        // the sum is exactly 30.
        const std::vector<int> guaranteed = MyUtil::RandomDistributionMinGuarantee(4, 3, 30);
        EXPECT_EQ(std::accumulate(guaranteed.begin(), guaranteed.end(), 0), 30);
        EXPECT_GE(*std::min_element(guaranteed.begin(), guaranteed.end()), 3);
    }
}

TEST_F(MyUtilRandom, PicksWithAndWithoutReplacement) {
    const std::vector<int> source{1, 2, 3, 4, 5};
    // Asking for 10 of 5 elements returns each one once. Their order is random, hence the sort
    // before comparing.
    std::vector<int> all = MyUtil::RandomElements(source, 10);
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, source);
    EXPECT_TRUE(MyUtil::RandomElements(source, 0).empty());
    EXPECT_TRUE(MyUtil::RandomElements(source, -3).empty());
    EXPECT_EQ(MyUtil::RandomElements(source, 2).size(), 2u);
    EXPECT_EQ(source, (std::vector<int>{1, 2, 3, 4, 5}));

    // This draw may repeat elements: 100 draws from 5 ids are returned as a count per id, and the
    // counts must add up to 100.
    const std::map<int, int> counts = MyUtil::RandomDistribution2(source, 100);
    int total = 0;
    for (const auto& [id, n] : counts) total += n;
    EXPECT_EQ(total, 100);
}

TEST_F(MyUtilRandom, ShuffleKeepsTheElements) {
    std::vector<int> empty;
    MyUtil::Shuffle(empty);
    EXPECT_TRUE(empty.empty());
    std::vector<float> one{1.5f};
    MyUtil::Shuffle(one);
    EXPECT_EQ(one, std::vector<float>{1.5f});
    std::string letters = "abcdefghij";
    // Seeding right before the shuffle makes the next value known. It still equals the first value
    // of a fresh generator with seed 99, so Shuffle took nothing from the shared one, and seeding
    // that does not make a shuffle repeatable.
    eng::Random::Shared().Seed(99);
    MyUtil::Shuffle(letters);
    EXPECT_EQ(eng::Random::Shared().Next(), eng::Random(99).Next()) << "the shared generator is not used";
    std::sort(letters.begin(), letters.end());
    EXPECT_EQ(letters, "abcdefghij");
}

TEST_F(MyUtilRandom, PointsOutsideTheScreen) {
    const Vector3 lb = MyUtil::ScreenLeftBottomWorldPoint();
    const Vector3 rt = MyUtil::ScreenRightTopWorldPoint();
    for (int i = 0; i < 200; ++i) {
        const Vector2 p = MyUtil::RandomPosOutScreen(1.0f);
        // Points lie on a rectangle one margin (1.0) outside the visible one, compared with a
        // small tolerance for float rounding.
        const bool onTopOrBottom = std::abs(p.Y - (rt.Y + 1)) < 1e-4f || std::abs(p.Y - (lb.Y - 1)) < 1e-4f;
        const bool onLeftOrRight = std::abs(p.X - (lb.X - 1)) < 1e-4f || std::abs(p.X - (rt.X + 1)) < 1e-4f;
        EXPECT_TRUE(onTopOrBottom || onLeftOrRight);
        // The other coordinate must stay within the visible range. This also rules out the outer
        // corners, since a point on two outer lines at once would fail both range checks.
        if (onTopOrBottom) {
            EXPECT_TRUE(p.X >= lb.X && p.X <= rt.X);
        }
        if (onLeftOrRight) {
            EXPECT_TRUE(p.Y >= lb.Y && p.Y <= rt.Y);
        }
    }
}

// Rotated vectors carry rounding errors from sine and cosine, so they are compared per component.
void ExpectNear(const Vector2& a, const Vector2& b) {
    EXPECT_NEAR(a.X, b.X, 1e-5f);
    EXPECT_NEAR(a.Y, b.Y, 1e-5f);
}

TEST(MyUtilGeometry, FanOrder) {
    const Vector2 up{0, 1};
    const auto r = [&](float a) { return MyUtil::Rotate(up, a); };
    ASSERT_EQ(MyUtil::ShootDirections(up, 1, 15).size(), 1u);
    // A count of 0 still yields the straight direction here, unlike Shoot, which makes no call for
    // 0.
    ExpectNear(MyUtil::ShootDirections(up, 0, 15)[0], up);
    const std::vector<Vector2> four = MyUtil::ShootDirections(up, 4, 15);
    // The fan starts at half the count times the step, 4 / 2 * 15 = 30, and goes down by 15. An
    // even count is therefore lopsided: two directions on the positive side, one on the negative.
    const std::vector<Vector2> expected{r(30), r(15), up, r(-15)};
    ASSERT_EQ(four.size(), 4u);
    for (size_t i = 0; i < 4; ++i) ExpectNear(four[i], expected[i]);

    std::vector<Vector2> shot;
    MyUtil::Shoot(up, 5, 10, [&](const Vector2& d) { shot.push_back(d); });
    // Shoot uses another order than ShootDirections: the centre first, then pairs of growing angle
    // with the positive side leading.
    const std::vector<Vector2> order{up, r(10), r(-10), r(20), r(-20)};
    ASSERT_EQ(shot.size(), 5u);
    for (size_t i = 0; i < 5; ++i) ExpectNear(shot[i], order[i]);
    int calls = 0;
    MyUtil::Shoot(up, 0, 15, [&](const Vector2&) { ++calls; });
    EXPECT_EQ(calls, 0);
}

TEST(MyUtilGeometry, FacingAndPivot) {
    // The first point is the target, the second the picture's own place. The angle is the turn
    // from the way the picture is drawn: one facing right needs 90 degrees to look up, one facing
    // up needs none.
    EXPECT_NEAR(MyUtil::RotationRightPic({0, 1, 0}, {0, 0, 0}), 90.0f, 1e-4f);
    EXPECT_NEAR(MyUtil::RotationUpPic({0, 1, 0}, {0, 0, 0}), 0.0f, 1e-4f);
    EXPECT_NEAR(MyUtil::RotationDownPic({1, 0, 0}, {0, 0, 0}), 90.0f, 1e-4f);
    // The offset from the pivot is (1, 0); turned by 90 degrees it is (0, 1), which added to (1,
    // 1) gives (1, 2). Z is the point's own 5, not the pivot's 0.
    const Vector3 p = MyUtil::RotatePointAroundPivot({2, 1, 5}, {1, 1, 0}, 90);
    EXPECT_NEAR(p.X, 1.0f, 1e-5f);
    EXPECT_NEAR(p.Y, 2.0f, 1e-5f);
    EXPECT_EQ(p.Z, 5.0f);
    // The longer side becomes 300 and the other keeps the ratio: 200 by 100 is scaled by 1.5.
    EXPECT_EQ(MyUtil::FitParentSize({200, 100}, 300), Vector2(300, 150));
    EXPECT_EQ(MyUtil::FitParentSize({100, 200}, 300), Vector2(150, 300));
}

TEST(MyUtilText, PercentTexts) {
    // Halves go to the even neighbour: 12.5 becomes 12 and 37.5 becomes 38. Both inputs are exact
    // in binary, so these are true ties.
    EXPECT_EQ(MyUtil::ToPercentShow(0.125f), "12%");
    EXPECT_EQ(MyUtil::ToPercentShow(0.375f), "38%");
    EXPECT_EQ(MyUtil::ToPercentShow(0.12f), "12%");
    // A tiny negative share rounds to zero and must not show as "-0%".
    EXPECT_EQ(MyUtil::ToPercentShow(-0.001f), "0%");
    EXPECT_EQ(MyUtil::ToPercentShow(NAN), "0%");
    support::LogCapture log;
    EXPECT_FLOAT_EQ(MyUtil::PercentShowToFloat("25%"), 0.25f);
    EXPECT_FLOAT_EQ(MyUtil::PercentShowToFloat(" 12.5 % "), 0.125f);
    EXPECT_FLOAT_EQ(MyUtil::PercentShowToFloat("-3"), -0.03f);
    // Must be checked before the malformed inputs below, because those write this message to the
    // same capture.
    EXPECT_FALSE(log.Contains("Invalid"));
    EXPECT_EQ(MyUtil::PercentShowToFloat("abc"), 0.0f);
    EXPECT_TRUE(log.Contains("Invalid percentage format: abc", eng::LogType::Error));
    EXPECT_EQ(MyUtil::PercentShowToFloat("%"), 0.0f);
    // Text after the percent sign makes the whole input invalid; the leading 12 is not used.
    EXPECT_EQ(MyUtil::PercentShowToFloat("12%x"), 0.0f);
}

TEST(MyUtilText, ColoursAndCounts) {
    EXPECT_EQ(MyUtil::ParseColor("#FF000080"), (eng::Color{1, 0, 0, 128.0f / 255}));
    EXPECT_EQ(MyUtil::ParseColor("#06D211"), *eng::Color::FromHex("06D211"));
    EXPECT_EQ(MyUtil::ParseColor("red"), (eng::Color{1, 0, 0, 1}));
    // Hex digits need the leading #. Without it the text is neither a hex colour nor a known name,
    // and the result is the clear colour.
    EXPECT_EQ(MyUtil::ParseColor("FF0000"), eng::Color::Clear());
    EXPECT_EQ(MyUtil::ParseColor("#GG0000"), eng::Color::Clear());
    EXPECT_EQ(MyUtil::WrapColor("x", "#9196B8"), "<color=#9196B8>x</color>");

    std::map<std::string, int> counts;
    // A missing key counts as 0, and the return value is the new sum: 0 + 3 = 3, then 3 - 1 = 2.
    EXPECT_EQ(Base::Util::DictionaryHelper::MergeAdd(counts, std::string("a"), 3), 3);
    EXPECT_EQ(Base::Util::DictionaryHelper::MergeAdd(counts, std::string("a"), -1), 2);
}

}  // namespace

#include "Base/Util/AnimHelper.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {

// The object jumps to the given point at once and then travels back to where it stood. 0.6 s is a
// little longer than the 0.5 s flight. Z ends at 0, so the original depth of 3 is not restored.
TEST(AnimHelper, FlyToStartsThereAndReturnsHome) {
    eng::Engine::Reset();
    eng::GameObject* object = eng::GameObject::Create("Coin");
    object->GetTransform().SetPosition({1, 2, 3});
    Base::Util::AnimHelper::MyFlyTo(object->GetTransform(), {5, 6}, 0.5f);
    EXPECT_EQ(object->GetTransform().Position(), Vector3(5, 6, 0));
    eng::Engine::RunSeconds(0.6);
    EXPECT_EQ(object->GetTransform().Position(), Vector3(1, 2, 0));
    eng::Engine::Reset();
}

}  // namespace
