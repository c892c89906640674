// The fortress walkers on fixed physics steps: idle on arrival and a new walk after 2 to 3 s, the 5 s
// timeout keeping the agent's destination, the facing by the path's second corner, and the mercenaries
// shown by their place in the battle line.
#include <cmath>
#include <memory>
#include <string>

#include "Main/Common/GameUtils.h"
#include "Main/UI/YaoSaiRole.h"
#include "Save/YongBingInst.h"
#include "YaoSaiFixture.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/nav/NavAgent2D.h"
#include "engine/nav/NavSurface2D.h"

namespace yaosai {
namespace {

using GM::YaoSaiRole;

// Adds helpers for reading a walker from outside: its current animation and the sign of its scale,
// which shows the way it faces.
class WalkerTest : public YaoSaiTest {
protected:
    // The map with its grid built, and the hero walker idle at a known point.
    YaoSaiRole* Hero() {
        YaoSai* map = Open();
        if (!map) return nullptr;
        // Half a second of frames lets the walking grid get built; right after opening, points
        // can't be sampled yet.
        Advance(0.5);
        auto* hero = map->Child("Role")->GetComponent<YaoSaiRole>();
        hero->GetTransform().SetPosition({0, 2, 0});
        return hero;
    }
    static std::string Anim(YaoSaiRole& role) {
        // Track 0 holds the walk or idle animation. With no entry the result is an empty string,
        // so a comparison fails instead of crashing.
        auto entry = role.GetGameObject()->GetComponent<eng::SkeletonAnimation>()->Current(0);
        return entry ? entry->Animation() : "";
    }
    static float ScaleX(YaoSaiRole& role) { return role.GetTransform().LocalScale().X; }
};

TEST_F(WalkerTest, AWalkerIdlesOnArrivalAndWalksAgainTwoToThreeSecondsLater) {
    YaoSaiRole* hero = Hero();
    ASSERT_NE(hero, nullptr);
    ASSERT_TRUE(Map()->Surface()->IsBuilt());
    // The agent must leave the object's rotation alone, since a walker turns by mirroring its
    // scale.
    EXPECT_FALSE(hero->Agent()->UpdateRotation);
    EXPECT_FALSE(hero->Agent()->UpdateUpAxis);
    hero->SetTargetPos({1.5f, 2});
    EXPECT_TRUE(hero->IsMoving());
    EXPECT_EQ(Anim(*hero), hero->YiDongAnimName());
    EXPECT_EQ(hero->YiDongAnimName(), "yidong.tui") << "the hero's own walk";
    int frames = 0;
    // The cap of 120 frames, two seconds, makes a walker that never arrives fail the test instead
    // of hanging it.
    while (hero->IsMoving() && frames < 120) {
        Frames(1);
        ++frames;
    }
    EXPECT_FALSE(hero->IsMoving()) << "arrived within two seconds";
    EXPECT_LT(eng::Vector2::Distance(hero->GetTransform().Position().XY(), {1.5f, 2}), YaoSaiRole::ArriveDistance);
    EXPECT_EQ(Anim(*hero), hero->DaijiAnimName());
    // Arrival swaps the timers: the walk's timeout is cancelled and the next walk is scheduled.
    EXPECT_FALSE(hero->IsInvoking("OnMoveTimeout"));
    EXPECT_TRUE(hero->IsInvoking("StartWalk"));
    // The pause is random between 2 and 3 s. 1.95 s lies before the earliest start and 1.95 + 1.1
    // = 3.05 s after the latest.
    Advance(1.95);
    EXPECT_FALSE(hero->IsMoving()) << "not before 2 s";
    Advance(1.1);
    // The target is compared rather than IsMoving, because a short new walk could already be over.
    EXPECT_NE(hero->TargetPos(), (eng::Vector2{1.5f, 2})) << "a new walk by 3 s";
}

TEST_F(WalkerTest, AWalkStillUnderwayAfterFiveSecondsIdlesAndTheAgentKeepsItsDestination) {
    YaoSaiRole* hero = Hero();
    ASSERT_NE(hero, nullptr);
    // From y 2 to y 6 is 4 units, which takes 20 s at this speed, so the walker can't arrive
    // before the timeout.
    hero->Agent()->Speed = 0.2f;
    hero->SetTargetPos({0, 6});
    // 4.9 s and then 0.2 s more put the two checks on either side of the 5 s limit.
    Advance(4.9);
    EXPECT_TRUE(hero->IsMoving());
    Advance(0.2);
    EXPECT_FALSE(hero->IsMoving());
    EXPECT_EQ(Anim(*hero), hero->DaijiAnimName());
    // The timeout ends the walk on the walker's side but does not clear the agent's destination.
    EXPECT_EQ(hero->Agent()->Destination().XY(), (eng::Vector2{0, 6}));
    EXPECT_TRUE(hero->IsInvoking("StartWalk"));
    // A new walk cancels the pending one.
    hero->SetTargetPos({0, 3});
    EXPECT_FALSE(hero->IsInvoking("StartWalk"));
}

TEST_F(WalkerTest, AWalkerFacesThePathsSecondCorner) {
    YaoSaiRole* hero = Hero();
    ASSERT_NE(hero, nullptr);
    // The sides alternate so that each walk has to turn the walker round; a facing left over from
    // the walk before would fail.
    for (float x : {-3.0f, 3.0f, -2.0f}) {
        SCOPED_TRACE(x);
        hero->SetTargetPos({x, 2});
        Advance(0.1);
        // Has to stop the test here, because the next check reads the path's second corner. The
        // first corner is the start and gives no direction.
        ASSERT_TRUE(hero->Agent()->HasPath());
        EXPECT_EQ(ScaleX(*hero) > 0, hero->Agent()->Path().Corners[1].X > hero->GetTransform().Position().X);
        // After 0.1 s the walker is still close to x = 0, so the sign of the target's x is also
        // the direction of travel.
        EXPECT_EQ(ScaleX(*hero) > 0, x > 0);
        EXPECT_FLOAT_EQ(std::fabs(ScaleX(*hero)), 0.7f) << "the size is kept";
    }
}

TEST_F(WalkerTest, AStartPointOffTheGroundKeepsItsDrawnPointWhenNothingWalkableIsNear) {
    // Opens the map directly instead of through Hero(), which would run long enough for the grid
    // to be built and would then move the walker.
    YaoSai* map = Open();
    ASSERT_NE(map, nullptr);
    // Before the first build no point samples: the walker stands where it was drawn.
    const eng::Vector3 p = map->Child("Role")->GetTransform().Position();
    // The start point is drawn in whole numbers; a whole position shows that it was kept as drawn.
    EXPECT_EQ(p.X, std::round(p.X));
    EXPECT_EQ(p.Y, std::round(p.Y));
    EXPECT_GE(p.X, YaoSaiRole::StartMinX);
    EXPECT_LT(p.Y, YaoSaiRole::StartMaxY);
}

TEST_F(WalkerTest, TheBarracksShowsTheMercenariesOfTheBattleLine) {
    auto merc = std::make_shared<YongBingInst>(3);
    // The place in the battle line, not the position in the list, decides which figure on the map
    // shows the mercenary.
    merc->UpPos = YongBingUpPosEnum::Left;
    Record().YongBingInsts = {merc};
    // With 600 s left of a 3600 s build, work began 3000 s ago and the barracks does not count as
    // built.
    Building(B::YongBingCang, 600);
    YaoSai* map = Open();
    ASSERT_NE(map, nullptr);
    EXPECT_FALSE(Shown(map->Child("YongBing1"))) << "not while the barracks is being built";
    // The record is changed while the tab is closed, and the reopened map takes it up. The map
    // pointer is fetched again because the earlier one may be gone.
    Leave();
    Finished(B::YongBingCang);
    map = Open();
    ASSERT_NE(map, nullptr);
    auto* left = map->Child("YongBing1")->GetComponent<YaoSaiRole>();
    EXPECT_TRUE(Shown(map->Child("YongBing1")));
    // The record holds a single mercenary, so the second figure has nobody to show.
    EXPECT_FALSE(Shown(map->Child("YongBing2")));
    // The expected names and the skeleton path come from the same mercenary id, 3, so the test
    // does not depend on the names themselves.
    const auto names = GM::GameUtils::YongBingAnimNames(3);
    EXPECT_EQ(left->DaijiAnimName(), names.IdleAnim);
    EXPECT_EQ(left->YiDongAnimName(), names.WalkAnim);
    EXPECT_TRUE(left->IsMoving());
    EXPECT_EQ(left->GetGameObject()->GetComponent<eng::SkeletonAnimation>()->SkeletonDataPath,
              GM::GameUtils::YongBingSpinePath(3));
}

}  // namespace
}  // namespace yaosai
