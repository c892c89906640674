/*
 * Runs the war chariot (skill 4000) through its launch, drive, contact hits, thrown discs and
 * sub-skill numbers, and its shared modifier with the plane (skill 10000). Most tests learn a
 * skill state without a trigger, create a chariot or disc by hand, advance the battle clock and
 * then read the hits the Spy recorded. The learned state has to exist before a chariot is created,
 * and permanent levels come from the player's record. The expected times and counts follow from a
 * drive speed of 5 units per second, so a changed speed or start height shifts them.
 */
#include <algorithm>
#include <tuple>

#include "ChariotPlaneFixture.h"
#include "Main/Fight/Skill/SkillTrigger.h"
#include "Main/Fight/Skill/SkillZc.h"
#include "Main/Fight/Skill/SkillZcModifier.h"
#include "Main/Fight/Skill/SkillZj.h"
#include "Main/Fight/Skill/SkillZjModifier.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"

namespace chariotplane {
namespace {

std::vector<SkillZc*> Chariots() { return eng::FindObjectsOfType<SkillZc>(); }

TEST_F(ChariotPlaneTest, AVolleyStartsBelowTheNearestZombieInsideTheEdgesAndWaitsForOne) {
    M->ChooseSkill(4000, 0);
    SkillTrigger* trigger = M->SkillTrigger(4000);
    ASSERT_NE(trigger, nullptr);
    EXPECT_TRUE(Chariots().empty()) << "no zombie: the first launch fails";
    // A launch with first argument 0 opens a volley and needs a zombie to aim at; later launches,
    // tested below with 1, do not.
    EXPECT_FALSE(trigger->Trigger(0, 1));

    // Nearest is the lowest; its x is kept inside the edges moved 1.5 inwards.
    ZombieInstPtr nearest = Stand(2, {5, 4, 0});
    // Higher up and at x 0: if this one were picked as nearest, the chariot would start at x 0
    // instead of 3.9.
    Stand(2, {0, 6, 0});
    Run(0.55);  // the retry
    ASSERT_EQ(Chariots().size(), 1u);
    EXPECT_NEAR(Chariots()[0]->GetTransform().LocalPosition().X, 3.9f, 1e-5f);
    // It starts at -10 and has driven only since the retry; at speed 5 it would need 0.1 s to
    // reach -9.5.
    EXPECT_LT(Chariots()[0]->GetTransform().LocalPosition().Y, -9.5f);

    for (auto [x, expected] : std::vector<std::pair<float, float>>{{-5, -3.9f}, {1.25f, 1.25f}}) {
        MoveTo(nearest, {x, 4, 0});
        for (SkillZc* c : Chariots()) eng::Object::Destroy(c->GetGameObject());
        // Gives the destruction a moment to take effect, so the old chariots are not counted
        // below.
        Run(0.02);
        ASSERT_TRUE(trigger->Trigger(0, 1));
        ASSERT_EQ(Chariots().size(), 1u);
        // Compared exactly, since no frame runs between the launch and this check.
        EXPECT_EQ(Chariots()[0]->GetTransform().LocalPosition(), (eng::Vector3{expected, -10, 0})) << x;
    }

    // Further launches need no zombie: random x within the edges.
    M->ZombieDead(*nearest, 0);
    // Walks a copy, because a death may change ZombieInsts during the loop.
    for (auto& z : std::vector<ZombieInstPtr>(M->ZombieInsts)) M->ZombieDead(*z, 0);
    for (SkillZc* c : Chariots()) eng::Object::Destroy(c->GetGameObject());
    Run(0.02);
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(trigger->Trigger(1, 3));
    ASSERT_EQ(Chariots().size(), 8u);
    for (SkillZc* c : Chariots()) {
        const eng::Vector3 p = c->GetTransform().LocalPosition();
        EXPECT_GE(p.X, -3.9f);
        EXPECT_LE(p.X, 3.9f);
        EXPECT_EQ(p.Y, -10.0f);
    }
}

TEST_F(ChariotPlaneTest, TheChariotEndsWhenHalfOfItIsPastTheTopAndLeavesFadingTracks) {
    Learn(4000);
    SkillZc* chariot = SkillZc::Create({0, -10, 0});
    ASSERT_NE(chariot, nullptr);
    Run(0.05);
    // The skeleton is 2 units tall: it drives to 11.7 + 1 at speed 5.
    EXPECT_NEAR(chariot->MoveTarget().Y, 12.7f, 1e-4f);
    EXPECT_FLOAT_EQ(chariot->CurrentMoveSpeed(), 5);
    Run(1);
    // A mark every 0.2 units of travel (every 0.04 s), each fading out over 4 s.
    const size_t marks = eng::FindObjectsOfType<SkillZcHj>().size();
    // 1.05 s at speed 5 is 5.25 units, about 26 marks at 0.2 units each; the range leaves room for
    // frame steps.
    EXPECT_GE(marks, 25u);
    EXPECT_LE(marks, 28u);
    eng::Handle<SkillZc> alive(chariot);
    // The full way is 22.7 units, or 4.54 s. At 4.4 s the chariot is near y 12; the next 0.3 s
    // carries it past the end.
    Run(3.35);
    EXPECT_TRUE(alive) << "4.4 s: not yet at 12.7";
    Run(0.3);
    EXPECT_FALSE(alive);
    // The last mark is laid by about 4.54 s and fades for 4 s, so by 8.8 s all are gone.
    Run(4.1);
    EXPECT_TRUE(eng::FindObjectsOfType<SkillZcHj>().empty());
}

TEST_F(ChariotPlaneTest, ARamKnocksBackOnceThenContactHitsRepeatAtTheInterval) {
    Learn(4000, {{4004, 1}});
    ZombieInstPtr z = Stand(2, {0, 0, 0});
    // A wide zombie stays in contact for about 1.4 s.
    z->Transform.Get()->GetComponent<eng::CircleCollider2D>()->SetRadius(2);
    SkillZc* chariot = SkillZc::Create({0, -5, 0});
    ASSERT_NE(chariot, nullptr);
    Run(0.6);
    // Contact has lasted less than one 0.5 s interval, so no repeat hit is due yet.
    ASSERT_EQ(Recorder->On(z).size(), 1u) << "the ram";
    EXPECT_TRUE(Recorder->On(z)[0].Knockback);
    EXPECT_TRUE(Unit(z).HasEffect("4000"));
    EXPECT_TRUE(Unit(z).HasEffect("4004"));
    EXPECT_FLOAT_EQ(chariot->CurrentMoveSpeed(), 4.5f) << "90 % while pushing";
    Run(1.5);
    const auto hits = Recorder->On(z, 4000);
    ASSERT_GE(hits.size(), 3u);
    for (size_t i = 1; i < hits.size(); ++i) {
        EXPECT_FALSE(hits[i].Knockback) << i;
        EXPECT_NEAR(hits[i].At - hits[i - 1].At, 0.5, 0.03) << i;
    }
    EXPECT_FLOAT_EQ(chariot->CurrentMoveSpeed(), 5) << "full speed once free";
}

TEST_F(ChariotPlaneTest, ReenteringTheSameChariotIsHitAgainWithoutKnockbackOrEffects) {
    Learn(4000);
    ZombieInstPtr z = Stand(2, {0, 0, 0});
    z->IsJingYing = true;  // not pushed: the test alone moves it
    SkillZc* chariot = SkillZc::Create({0, -2, 0});
    ASSERT_NE(chariot, nullptr);
    Run(0.3);
    ASSERT_EQ(Recorder->On(z).size(), 1u);
    EXPECT_TRUE(Recorder->On(z)[0].Knockback);
    MoveTo(z, {0, 8, 0});
    // Taken off by hand, so that an effect seen after the second contact could only come from that
    // contact.
    Unit(z).RemoveEffect("4000");
    Run(0.1);
    MoveTo(z, chariot->GetTransform().LocalPosition());
    Run(0.05);
    const auto hits = Recorder->On(z);
    ASSERT_EQ(hits.size(), 2u);
    // The chariot remembers whom it has rammed, even after contact was lost. The memory belongs to
    // that one chariot, as the fresh ram below shows.
    EXPECT_FALSE(hits[1].Knockback);
    EXPECT_FALSE(Unit(z).HasEffect("4000"));
    // Another chariot rams it afresh.
    SkillZc::Create({0, -3, 0});
    MoveTo(z, {0, -3, 0});
    Run(0.05);
    ASSERT_EQ(Recorder->On(z).size(), 3u);
    EXPECT_TRUE(Recorder->On(z)[2].Knockback);
    EXPECT_TRUE(Unit(z).HasEffect("4000"));
}

TEST_F(ChariotPlaneTest, TheFirstHitAtLevel22GetsTripleDamageEvenOnAFlyingZombieWhichTakesNoEffects) {
    Learn(4000, {}, 22);
    ZombieInstPtr flying = Stand(1, {0, 0, 0});
    ZombieInstPtr ground = Stand(2, {0, 2.5f, 0});
    ASSERT_NE(SkillZc::Create({0, -3, 0}), nullptr);
    Run(1.2);
    ASSERT_FALSE(Recorder->On(flying).empty());
    ASSERT_FALSE(Recorder->On(ground).empty());
    // 200 percent on top of the base 100 makes triple damage.
    EXPECT_FLOAT_EQ(Recorder->On(flying)[0].PctAdd, 200);
    EXPECT_TRUE(Recorder->On(flying)[0].Knockback);
    EXPECT_FALSE(Unit(flying).HasEffect("4000"));
    EXPECT_FLOAT_EQ(Recorder->On(ground)[0].PctAdd, 0) << "only the chariot's first hit";
    EXPECT_TRUE(Recorder->On(ground)[0].Knockback);
    EXPECT_TRUE(Unit(ground).HasEffect("4000"));
}

TEST_F(ChariotPlaneTest, DiscHitsGainThirtyPercentAndThirtyMorePerPickOf4011) {
    SkillChooseInfo& info = Learn(4000, {{4010, 1}});
    // With 4011 picked the bonus is 30 + 30 per pick: 60 for one, 90 for two. Without it there is
    // none, not 30.
    for (auto [picks, pct] : std::vector<std::pair<int, float>>{{0, 0}, {1, 60}, {2, 90}}) {
        info.SubIdToNum[4011] = picks;
        // Indexing has just created the key, so it is erased to make "not picked" an absent entry
        // rather than a zero.
        if (!picks) info.SubIdToNum.erase(4011);
        ZombieInstPtr z = Stand(2, {0, 0, 0});
        eng::GameObject* disc = SkillBehaviour::Instantiate(SkillZc::ChiLunTemplatePath, {0, -2, 0});
        ASSERT_NE(disc, nullptr);
        disc->GetComponent<SkillZcChiLun>()->SetLineMove({0, 1, 0}, eng::Ease::Linear, false);
        Run(0.5);
        const auto hits = Recorder->On(z, 4010);
        ASSERT_EQ(hits.size(), 1u) << picks;
        EXPECT_FLOAT_EQ(hits[0].PctAdd, pct) << picks;
        eng::Object::Destroy(disc);
        // Each round gets a new zombie, and hits are looked up by unit, so earlier rounds do not
        // add to the count.
        M->ZombieDead(*z, 0);
        Run(0.1);
    }
}

TEST_F(ChariotPlaneTest, DiscsAreThrownAtTheRowIntervalFasterWith4011AndInPairsAboveLevel30) {
    struct Case {
        int Picks4011;
        int Level;
        size_t Discs;  // thrown in the first 2 s: at once, then every 1 s (0.8 s with 4011)
    };
    SkillChooseInfo& info = Learn(4000, {{4010, 1}});
    // Throws at 0 and 1 s give 2 discs; at 0, 0.8 and 1.6 s they give 3; above level 30 the two
    // throws bring two each, so 4.
    for (const Case& c : {Case{0, 1, 2}, Case{1, 1, 3}, Case{0, 31, 4}}) {
        info.SubIdToNum[4011] = c.Picks4011;
        if (!c.Picks4011) info.SubIdToNum.erase(4011);
        SetLevel(4000, c.Level);
        // Off the obstacles' columns.
        ASSERT_NE(SkillZc::Create({1.2f, -10, 0}), nullptr);
        Run(2);
        EXPECT_EQ(eng::FindObjectsOfType<SkillZcChiLun>().size(), c.Discs) << c.Picks4011 << " " << c.Level;
        // Chariots go first and discs after a short run, so no chariot can throw another disc
        // during the clean-up.
        for (SkillZc* z : Chariots()) eng::Object::Destroy(z->GetGameObject());
        Run(0.05);
        for (SkillZcChiLun* d : eng::FindObjectsOfType<SkillZcChiLun>()) eng::Object::Destroy(d->GetGameObject());
        Run(0.05);
    }
}

TEST_F(ChariotPlaneTest, SpeedsThatAreNotPositiveAreFloored) {
    Learn(4000);
    for (float speed : {0.0f, -3.0f}) {
        // The Spy puts this in as the base speed through its move speed hook.
        Recorder->Speeds[4000] = speed;
        SkillZc* chariot = SkillZc::Create({0, -10, 0});
        ASSERT_NE(chariot, nullptr);
        Run(0.05);
        EXPECT_FLOAT_EQ(chariot->CurrentMoveSpeed(), SkillBehaviour::MinMoveSpeed);
        EXPECT_TRUE(chariot->IsInvoking("HengJi")) << "the track interval divides by the speed";
        eng::Object::Destroy(chariot->GetGameObject());
        Run(0.02);
    }
}

TEST_F(ChariotPlaneTest, SubSkillNumbersFollowTheirPicksAndThePermanentLevel) {
    SkillChooseInfo& info = Learn(4000, {{4001, 2}, {4003, 1}, {4006, 1}, {4009, 2}, {4012, 1}}, 14);
    const cfg::CfgSkill& row = info.Skill();
    EXPECT_EQ(info.LaunchContinuousNum(1), 2);
    EXPECT_FLOAT_EQ(info.LaunchSize(1), 1.2f);
    EXPECT_FLOAT_EQ(info.ReduceSpeedTime(), row.ReduceSpeedTime + 2);
    // The cooldown drops by 40 percent in all: a base of 10 s would become 6 s.
    EXPECT_NEAR(info.CoolDownTime(), info.SkillInst()->CoolDown() * 0.6f, 1e-4f);
    EXPECT_FLOAT_EQ(info.IgnitionTime2(4012), info.SubSkill(4012).IgnitionTime + 5) << "level 14";
    // Above level 5, 4003 costs no damage: 100 + 10.
    FloatNumeric damage(1);
    SkillFactory::SkillModifier(4000).OnModifyDamage(info, damage);
    EXPECT_FLOAT_EQ(damage.pctAdd, 110);
    info.SubIdToNum[4005] = 1;
    // Once 4005 is picked, the slow time starts from that sub-skill's own row instead of the main
    // row, and the 2 s extra still comes on top.
    EXPECT_FLOAT_EQ(info.ReduceSpeedTime(), info.SubSkill(4005).ReduceSpeedTime + 2);

    // Offers: 4006 above level 1, 4005 above 9.
    info.SubIdToNum.erase(4005);
    info.SubIdToNum.erase(4006);
    // The levels sit on both sides of each threshold, 1 and 2 for 4006, 9 and 10 for 4005, to
    // catch an off-by-one.
    for (auto [level, with4006, with4005] : std::vector<std::tuple<int, bool, bool>>{
             {1, false, false}, {2, true, false}, {9, true, false}, {10, true, true}}) {
        SetLevel(4000, level);
        const auto ids = info.CanChooseSubSkillIds();
        EXPECT_EQ(std::find(ids.begin(), ids.end(), 4006) != ids.end(), with4006) << level;
        EXPECT_EQ(std::find(ids.begin(), ids.end(), 4005) != ids.end(), with4005) << level;
    }
}

TEST_F(ChariotPlaneTest, ThePlanesKeyHoldsWhicheverOf4009And10012WasPickedLast) {
    Learn(4000);
    SkillChooseInfo& plane = Learn(10000);
    const float base = plane.CoolDownTime();
    // Looked up anew on each call, because a pick replaces the modifier held under the plane's id.
    auto key = [&] { return M->GlobalSkillModifier(10000); };
    // The PctAdd of one of the plane's (physical) explosion hits.
    ZombieInstPtr z = Stand(2, {0, 0, 0});
    // Places the plane by hand and explodes it at once, so no flight time is needed. The last
    // recorded hit is read, since those of earlier blasts stay in the list.
    auto blast = [&] {
        SkillZj* p = SkillZj::Trigger({0, 0, 0}, 0);
        p->GetTransform().SetLocalPosition({0, SkillZj::BombDrop, 0});
        p->Explosion(false);
        eng::Object::Destroy(p->GetGameObject());
        return Recorder->On(z, 10000).back().PctAdd;
    };
    M->ChooseSkill(4009, 0);
    EXPECT_NE(dynamic_cast<SkillZcGlobalModify*>(key()), nullptr);
    EXPECT_NEAR(plane.CoolDownTime(), base * 0.8f, 1e-4f);
    EXPECT_FLOAT_EQ(blast(), 0);
    M->ChooseSkill(10012, 0);
    EXPECT_NE(dynamic_cast<SkillZjGlobalModifier*>(key()), nullptr);
    EXPECT_NEAR(plane.CoolDownTime(), base, 1e-4f) << "the cut is gone";
    EXPECT_FLOAT_EQ(blast(), 20);
    M->ChooseSkill(4009, 0);
    EXPECT_NE(dynamic_cast<SkillZcGlobalModify*>(key()), nullptr);
    // 4009 has now been chosen twice, yet the cut is again 20 percent of the base and does not add
    // up.
    EXPECT_NEAR(plane.CoolDownTime(), base * 0.8f, 1e-4f);
    EXPECT_FLOAT_EQ(blast(), 0) << "the bonus is gone";
}

}  // namespace
}  // namespace chariotplane
