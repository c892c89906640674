// The crystals that answer the wall losing health: chariots per four percents (74), fighter planes per
// step (73), and the crystal-97 routine of chariots three seconds apart.
#include <gtest/gtest.h>

#include "CrystalLogicFixture.h"
#include "Main/Fight/JingShi/JingShiHouseLossModifiers.h"
#include "Main/Fight/Skill/SkillZc.h"
#include "Main/Fight/Skill/SkillZj.h"
#include "engine/core/Scene.h"
#include "support/SkillFixture.h"

namespace crystallogic {
namespace {

// Feeds wall-health losses to crystals and counts the chariots and planes found in the scene
// afterwards. All but the last test hand a percentage straight to the group's hook, so that number
// is the whole input; the last one hits the wall and lets the loss arrive by itself. Progress
// towards the next step is kept as a skill value on the wall, which the tests read back and reset
// between phases. Counts are running totals of live objects, so an expected number includes those
// sent earlier in the same test.
std::vector<SkillZc*> Chariots() { return eng::FindObjectsOfType<SkillZc>(); }
std::vector<SkillZj*> Planes() { return eng::FindObjectsOfType<SkillZj>(); }

void Lose(JingShiCombineInst& g, HouseController& wall, int pct) {
    g.JingShiModifier->OnHouseReducePctHealth(g, wall, pct);
}

TEST_F(CrystalLogicTest, Crystal74SendsAChariotPerFourPercentsAndKeepsTheRest) {
    auto g = Socket(74, {0.15f});
    for (int i = 1; i <= 3; ++i) Lose(*g, Wall(), 1);
    EXPECT_TRUE(Chariots().empty()) << "three percents";
    Lose(*g, Wall(), 1);
    EXPECT_EQ(Chariots().size(), 1u) << "the fourth";
    EXPECT_FLOAT_EQ(Wall().SkillFloatValue(JingShi74Modifier::CounterKey), 0);

    // The counter stands at 0 here, so 9 makes two steps of 4 and leaves 1; with the chariot
    // already out that is three in the scene.
    Lose(*g, Wall(), 9);
    EXPECT_EQ(Chariots().size(), 3u) << "nine percents: two more";
    EXPECT_FLOAT_EQ(Wall().SkillFloatValue(JingShi74Modifier::CounterKey), 1);
    for (SkillZc* c : Chariots()) {
        const eng::Vector3 at = c->GetTransform().LocalPosition();
        EXPECT_GE(at.X, -2.4f);
        EXPECT_LE(at.X, 2.4f);
        EXPECT_LT(at.Y, -9.5f);
    }
}

// Crystal 73 at quality 5 reads 0.1: a step of 10 %.
TEST_F(CrystalLogicTest, Crystal73SendsAPlanePerStepOrFiresTheLearnedPlaneInstead) {
    auto member = std::make_shared<JingShiInst>(73, 5);
    auto g = Socket(73, {0.1f}, {member});
    const int key = JingShiHouseReduceBloodTriggerSkillModifierBase::CounterKey(*member);
    // 25 holds two steps of 10. They are used up even without a target: the counter keeps 5, not
    // 25.
    Lose(*g, Wall(), 25);
    EXPECT_TRUE(Planes().empty()) << "no zombie at y 3.3 or lower";
    EXPECT_EQ(Wall().SkillIntValue(key), 5);

    Zombie({0, 8, 0});
    Zombie({1, 3, 0});
    // Without this reset the 5 left over would make 30, and three steps.
    Wall().SetSkillIntValue(key, 0);
    Lose(*g, Wall(), 25);
    EXPECT_EQ(Planes().size(), 2u) << "two steps, two planes at the low zombie";
    EXPECT_EQ(Wall().SkillIntValue(key), 5);

    // Learned, the plane's own loop fires once per step and no plane is made here.
    for (SkillZj* p : Planes()) eng::Object::Destroy(p->GetGameObject());
    // The destroyed planes need time to leave the scene, or the last check would still find them.
    Run(0.02);
    auto launches = LogLaunches(10000);
    Learn(10000);
    // Drops whatever was logged so far, so the two calls counted come from the loss alone.
    launches->Calls.clear();
    Wall().SetSkillIntValue(key, 0);
    Lose(*g, Wall(), 25);
    EXPECT_EQ(launches->Calls.size(), 2u);
    EXPECT_TRUE(Planes().empty());
}

TEST_F(CrystalLogicTest, Crystal73MembersOfOneKindAndQualityFillOneCounter) {
    auto a = std::make_shared<JingShiInst>(73, 5), b = std::make_shared<JingShiInst>(73, 5);
    auto g = Socket(73, {0.2f}, {a, b});
    Zombie({0, 2, 0});
    // Each member adds its 5 under the same key. With a counter each, both would stop at 5 and no
    // plane would come.
    Lose(*g, Wall(), 5);
    EXPECT_EQ(Planes().size(), 1u) << "5, then 10: one step";
    EXPECT_EQ(Wall().SkillIntValue(JingShiHouseReduceBloodTriggerSkillModifierBase::CounterKey(*a)), 0);
}

// Crystal 97 at quality 3 reads 2.
TEST_F(CrystalLogicTest, Crystal97SendsItsChariotsThreeSecondsApartThenEnds) {
    auto g = Socket(97, {2}, {std::make_shared<JingShiInst>(97, 3)});
    Lose(*g, Wall(), 19);
    EXPECT_TRUE(Chariots().empty()) << "a step is twenty percents";
    Lose(*g, Wall(), 1);
    // Looked up afresh on each call, because the routine removes itself and a stored pointer would
    // outlive it.
    auto routine = [&] { return M->GetTransform().TryFind(JingShi97SkillMono::ObjectName); };
    ASSERT_NE(routine(), nullptr);
    EXPECT_EQ(Chariots().size(), 1u) << "the first at once";
    // The runs add up to 2.9, 3.1, 5.9 and 6.1 seconds, just before and just after the marks at 3
    // and 6.
    Run(2.9);
    EXPECT_EQ(Chariots().size(), 1u);
    Run(0.2);
    EXPECT_EQ(Chariots().size(), 2u) << "the second at 3 s";
    Run(2.8);
    EXPECT_NE(routine(), nullptr);
    Run(0.2);
    EXPECT_EQ(routine(), nullptr) << "gone at 6 s";
}

TEST_F(CrystalLogicTest, TheCrystal97RoutineEndsWithTheBattle) {
    auto g = Socket(97, {2}, {std::make_shared<JingShiInst>(97, 3)});
    Lose(*g, Wall(), 20);
    Run(1);
    eng::Object::Destroy(M->GetGameObject());
    // Brings the clock to 5 s, past the 3 s at which the second chariot would have been sent.
    Run(4);
    EXPECT_TRUE(eng::FindObjectsOfType<JingShi97SkillMono>().empty());
    EXPECT_TRUE(Chariots().empty());
}


// Through the wall's own hits: each whole percent beyond the first step reaches the crystal.
TEST_F(CrystalLogicTest, TheWallsLossesReachCrystal74) {
    Socket(74, {0.15f});
    // With no defence ten hits of 10 take exactly 100. Nine counted percents then give chariots at
    // 4 and 8, with 1 left over.
    M->HouseHealtherInst->Defense = 0;
    ZombieInstPtr z = Zombie({0, 2, 0});
    for (int i = 0; i < 10; ++i) {
        DamageContext hit(0, z, 10);
        Wall().Damage(hit);
    }
    EXPECT_EQ(WallHealth(), 400);
    EXPECT_EQ(Chariots().size(), 2u) << "nine percents counted (a total equal to a step waits)";
}

}  // namespace
}  // namespace crystallogic
