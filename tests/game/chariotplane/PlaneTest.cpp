/*
 * Plane passes, craters and launches run here in a live battle, and what they do is compared with
 * positions and times worked out by hand. A test learns the skill with chosen picks, stands
 * zombies where blasts should land, triggers a pass and advances scaled time with Run. The hits
 * then come back from Recorder by zombie and skill row, each with its time and flags. State in M
 * outlives a loop round, so tests that loop over cases clear the learned skills themselves.
 */
#include <cmath>
#include <set>

#include "ChariotPlaneFixture.h"
#include "Main/Fight/Skill/SkillTrigger.h"
#include "Main/Fight/Skill/SkillZc.h"
#include "Main/Fight/Skill/SkillZj.h"
#include "Main/Fight/Skill/SkillZjHuoYan.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"

namespace chariotplane {
namespace {

// Sets the recorded speed of skill 10000 to 4, which the travel times below divide by: 9.4 units
// take 2.35 s, the full 14.8 take 3.7 s. The tests at the end that use ChariotPlaneTest directly
// do without this setting.
class PlaneTest : public ChariotPlaneTest {
protected:
    void SetUp() override {
        ChariotPlaneTest::SetUp();
        Recorder->Speeds[10000] = 4;
    }
    // The first explosion hit of each zombie, as seconds after t0.
    double FirstBlast(const ZombieInstPtr& z, double t0) const {
        // A zombie that was not hit gives -1, which lies far from each expected time, so the
        // comparison fails instead of reading an empty list.
        auto hits = Recorder->On(z, 10000);
        return hits.empty() ? -1 : hits[0].At - t0;
    }
};

// One frame of scaled time, twice over (a routine's waits each end on a frame).
constexpr double Frames = 2.5 / 60;

TEST_F(PlaneTest, APassLeadsAWalkingTargetAndItsOneBombFallsBelowThePlaneAboveIt) {
    Learn(10000);
    // At x 2 the plane starts on the left, 2 units outside: 9.4 units at speed 4 take 2.35 s.
    ZombieInstPtr z = Stand(2, {2, 5 - 2.35f, 0});
    // Read before the trigger, with no frame run in between, so blast times count from the launch
    // itself.
    const double t0 = eng::Time::ScaledTime();
    SkillZj* plane = SkillZj::Trigger({2, 5, 0}, 1);
    ASSERT_NE(plane, nullptr);
    EXPECT_NEAR(plane->GetTransform().LocalPosition().X, -7.4f, 1e-5f);
    // The lead is flight time times walking speed: 2.35 s at 1 lowers the aim from 5 to 2.65. The
    // plane flies 3.5 above that point, at 6.15, and the bomb falls back onto the zombie standing
    // at 2.65.
    EXPECT_NEAR(plane->GetTransform().LocalPosition().Y, 5 - 2.35f + 3.5f, 1e-4f);
    EXPECT_LT(plane->GetTransform().LocalScale().X, 0) << "mirrored when flying rightwards";
    EXPECT_FALSE(plane->AudioKey().empty());
    // 2.3 s stops just short of the blast at 2.35 s and the next 0.2 s passes it, so an early bomb
    // and a late one both fail.
    Run(2.3);
    EXPECT_TRUE(Recorder->On(z).empty());
    Run(0.2);
    ASSERT_EQ(Recorder->On(z, 10000).size(), 1u);
    EXPECT_NEAR(FirstBlast(z, t0), 2.35, Frames);
    Run(2);
    EXPECT_EQ(eng::FindObjectOfType<SkillZj>(), nullptr) << "gone at the far side";

    // The predicted point is never below the line where zombies stop.
    SkillZj* low = SkillZj::Trigger({-1, -7, 0}, 1);
    ASSERT_NE(low, nullptr);
    EXPECT_NEAR(low->GetTransform().LocalPosition().X, 7.4f, 1e-5f);
    EXPECT_GT(low->GetTransform().LocalScale().X, 0);
    // From x 7.4 to -1 is 8.4 units or 2.1 s, which would put the aim at -9.1. It is held at -8,
    // so the plane flies at -4.5.
    EXPECT_NEAR(low->GetTransform().LocalPosition().Y, -8 + 3.5f, 1e-5f);
}

TEST_F(PlaneTest, ThreeBombsFallEvenlyAlongTheCrossingAndOnlyTheFirstBreaksArmour) {
    // These two picks give the pass three bombs and let the first one break armour. The target
    // speed of 0 passed to Trigger below leaves the aim at y 5, where the zombies stand.
    Learn(10000, {{10008, 1}, {10005, 1}});
    // 14.8 units at speed 4 from the right: explosions at x 3.7, 0 and -3.7.
    std::vector<ZombieInstPtr> under;
    for (float x : {3.7f, 0.0f, -3.7f}) {
        under.push_back(Stand(2, {x, 5, 0}));
        under.back()->Armor = 50;
    }
    const double t0 = eng::Time::ScaledTime();
    ASSERT_NE(SkillZj::Trigger({-1, 5, 0}, 0), nullptr);
    Run(3);
    // Three bombs cut the 3.7 s crossing into four equal parts of 0.925 s, so no bomb falls at
    // either end of the flight.
    const double expected[] = {0.925, 1.85, 2.775};
    for (size_t i = 0; i < 3; ++i) {
        ASSERT_EQ(Recorder->On(under[i], 10000).size(), 1u) << i;
        EXPECT_NEAR(FirstBlast(under[i], t0), expected[i], Frames) << i;
        EXPECT_EQ(Recorder->On(under[i], 10000)[0].Pjd, i == 0) << i;
    }
    EXPECT_EQ(under[0]->Armor, 0) << "broken, then hit";
    EXPECT_EQ(under[1]->Armor, 49) << "one armour point took the hit";
    EXPECT_EQ(under[2]->Armor, 49);
}

TEST_F(PlaneTest, AHoverPassDropsEveryBombOverTheTargetAndOnlyTheFirstBreaksArmour) {
    Learn(10000, {{10008, 1}, {10005, 1}, {10014, 1}});
    // Wide enough to be in every blast while the plane wanders over the hover square.
    ZombieInstPtr z = Stand(2, {1, 5, 0});
    z->Transform.Get()->GetComponent<eng::CircleCollider2D>()->SetRadius(2.5f);
    z->Armor = 50;
    SkillZj* plane = nullptr;
    const double t0 = eng::Time::ScaledTime();
    // Whether a pass hovers is random, so passes are drawn until one does. With about one in three
    // hovering, 40 misses in a row have a chance near 1 in 11 million. No time is run in the loop,
    // so the rejected planes drop nothing and t0 still holds for the one that is kept.
    for (int tries = 0; tries < 40 && !plane; ++tries) {
        SkillZj* p = SkillZj::Trigger({1, 5, 0}, 0);
        ASSERT_NE(p, nullptr);
        if (p->IsHoverPass())
            plane = p;
        else
            eng::Object::Destroy(p->GetGameObject());
    }
    ASSERT_NE(plane, nullptr) << "about one pass in three hovers";
    // The handle can be asked whether the plane still exists after it has destroyed itself, which
    // a raw pointer cannot tell.
    eng::Handle<SkillZj> alive(plane);
    // 8.4 units at speed 4, then a blast 0.6 s after arriving and then every 0.62 .. 0.65 s.
    Run(2.1 + 0.6 + 1.4);
    // The blasts are due at 2.7 s, then 3.32 to 3.35 s, then 3.94 to 4.0 s, so the 4.1 s run
    // covers all three.
    const auto hits = Recorder->On(z, 10000);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_NEAR(hits[0].At - t0, 2.1 + 0.6, Frames);
    for (size_t i = 1; i < 3; ++i) {
        EXPECT_GE(hits[i].At - hits[i - 1].At, 0.62 - Frames) << i;
        EXPECT_LE(hits[i].At - hits[i - 1].At, 0.65 + Frames) << i;
    }
    EXPECT_TRUE(hits[0].Pjd);
    EXPECT_FALSE(hits[1].Pjd);
    EXPECT_FALSE(hits[2].Pjd);
    EXPECT_EQ(z->Armor, 0);
    Run(8);
    EXPECT_FALSE(alive) << "flown off the screen";
}

TEST_F(PlaneTest, EachPassLeavesExactlyOneCraterAlsoWithElevenBombs) {
    for (auto picks : {std::map<int, int>{{10009, 1}}, std::map<int, int>{{10009, 1}, {10008, 1}},
                       std::map<int, int>{{10009, 1}, {10008, 1}, {10013, 1}}}) {
        SkillChooseInfo& info = Learn(10000, picks);
        SkillZj* plane = SkillZj::Trigger({-1, 5, 0}, 0);
        ASSERT_NE(plane, nullptr);
        // The index names the bomb that leaves the crater, so it has to lie from 0 up to one less
        // than the number of bombs, whatever that number is.
        EXPECT_GE(plane->DanKenIndex(), 0);
        const int bombs = plane->BombCount();
        EXPECT_LT(plane->DanKenIndex(), bombs);
        // Over the whole crossing and the crater's 3 s.
        std::set<uint64_t> craters;
        // 140 steps of 0.05 s make 7 s, past the 3.7 s crossing plus 3 s of crater. Polling is
        // needed because a crater may be gone before the end, and the set counts one seen on many
        // steps once.
        for (int step = 0; step < 140; ++step) {
            for (SkillZjHuoYan* c : eng::FindObjectsOfType<SkillZjHuoYan>()) craters.insert(c->InstanceId());
            Run(0.05);
        }
        EXPECT_EQ(craters.size(), 1u) << bombs;
        EXPECT_TRUE(eng::FindObjectsOfType<SkillZjHuoYan>().empty());
        // The picks and the learned skills are emptied so that the next round starts with its own
        // picks alone.
        info.SubIdToNum.clear();
        M->SkillChooseInfos.clear();
    }
}

TEST_F(PlaneTest, ACraterBurnsOnlyZombiesWhoseCentreIsInsideAndTakesItsSlowAlongWhenItEnds) {
    Learn(10000, {{10009, 1}}, 10);
    // The box is 1.6 x 1 scaled by 1.6 / 1.6 + 0.4: half sizes 1.12 and 0.7.
    ZombieInstPtr inside = Stand(2, {0, 0, 0});
    // At 0.9 the centre lies beyond the half height of 0.7 while the zombie's collider still
    // reaches into the box. Touching is enough for the slow, but burning needs the centre inside.
    ZombieInstPtr edge = Stand(2, {0, 0.9f, 0});
    SkillZjHuoYan* crater = SkillZjHuoYan::Create({0, 0, 0});
    ASSERT_NE(crater, nullptr);
    EXPECT_TRUE(crater->IsJiansu()) << "above level 9";
    Run(0.05);
    for (auto& z : {inside, edge}) EXPECT_TRUE(Unit(z).HasEffect(SkillZjHuoYan::SlowKey()));
    const float slowed = inside->FinalSpeed;
    Run(2.5);
    // 2.55 s have passed, so the burns came at 0, 1 and 2 s. The next 0.6 s goes beyond the
    // crater's 3 s.
    EXPECT_EQ(Recorder->On(inside, 10009).size(), 3u) << "at once, then every second";
    EXPECT_TRUE(Recorder->On(edge).empty()) << "touching, centre outside";
    Run(0.6);
    EXPECT_EQ(eng::FindObjectOfType<SkillZjHuoYan>(), nullptr);
    for (auto& z : {inside, edge}) EXPECT_FALSE(Unit(z).HasEffect(SkillZjHuoYan::SlowKey()));
    EXPECT_GT(inside->FinalSpeed, slowed);

    // Leaving takes the slow off too.
    SkillZjHuoYan::Create({3, 0, 0});
    ZombieInstPtr walker = Stand(2, {3, 0, 0});
    Run(0.05);
    EXPECT_TRUE(Unit(walker).HasEffect(SkillZjHuoYan::SlowKey()));
    // This crater is about 0.05 s old here, so the slow must end because the zombie left and not
    // because the crater ran out.
    MoveTo(walker, {3, 5, 0});
    Run(0.05);
    EXPECT_FALSE(Unit(walker).HasEffect(SkillZjHuoYan::SlowKey()));
}

TEST_F(PlaneTest, RadiationHitsEachZombieOfItsOwnQueryOnceThoughAHitQueriesAgain) {
    Learn(10000, {{10007, 1}});
    SkillZj* outer = SkillZj::Trigger({-1, 2, 0}, 0);
    SkillZj* inner = SkillZj::Trigger({-1, 2, 0}, 0);
    ASSERT_NE(outer, nullptr);
    ASSERT_NE(inner, nullptr);
    // The planes are set far apart so that the radiation of one does not reach the zombies placed
    // around the other.
    outer->GetTransform().SetLocalPosition({0, 8, 0});
    inner->GetTransform().SetLocalPosition({-4, -2, 0});
    std::vector<ZombieInstPtr> near = {Stand(2, {0, 8, 0}), Stand(2, {1, 8, 0}), Stand(2, {0, 9, 0})};
    ZombieInstPtr far = Stand(2, {-4, -2, 0});
    auto nested = std::make_shared<fight::HitCounter>();
    // The hit on near[0] starts a second query while outer is still working through its own
    // results. If the two shared one result list, the inner query would overwrite it and outer
    // could skip zombies or hit them twice.
    nested->OnFirstHit = [inner] { inner->FuShe(); };
    near[0]->SkillHandlers.push_back(nested);
    outer->FuShe();
    for (auto& z : near) EXPECT_EQ(Recorder->On(z, 10007).size(), 1u);
    EXPECT_EQ(Recorder->On(far, 10007).size(), 1u);
}

TEST_F(PlaneTest, ExplosionHitsStunAboveLevel5AndBlindWith10011) {
    struct Case {
        int Level;
        bool Blind;
        float Stun;  // seconds; 0: none
    };
    // Level 5 is the last without a stun, 6 gives 1.5 s and 18 gives 3 s. Blindness is picked in
    // the middle case alone, which shows that it comes from 10011 and not from the level.
    for (const Case& c : {Case{5, false, 0}, Case{6, true, 1.5f}, Case{18, false, 3}}) {
        SetLevel(10000, c.Level);
        SkillChooseInfo& info = Learn(10000, c.Blind ? std::map<int, int>{{10011, 1}} : std::map<int, int>{});
        ZombieInstPtr z = Stand(2, {-1, 2, 0});
        SkillZj* plane = SkillZj::Trigger({-1, 2, 0}, 0);
        ASSERT_NE(plane, nullptr);
        // The blast happens BombDrop below the plane, so this height puts it exactly on the
        // zombie.
        plane->GetTransform().SetLocalPosition({-1, 2 + SkillZj::BombDrop, 0});
        plane->Explosion(false);
        // Destroyed before time runs on, since a bomb of its own flight could renew the stun whose
        // end is measured below.
        eng::Object::Destroy(plane->GetGameObject());
        const std::string stun = "10000xy";
        EXPECT_EQ(Unit(z).HasEffect(stun), c.Stun > 0) << c.Level;
        EXPECT_EQ(Unit(z).HasEffect("10011"), c.Blind) << c.Level;
        if (c.Stun > 0) {
            // The stun is checked 0.1 s before and 0.1 s after its end, at 1.4 and 1.6 s for a
            // stun of 1.5 s.
            Run(c.Stun - 0.1);
            EXPECT_TRUE(Unit(z).HasEffect(stun)) << c.Level;
            Run(0.2);
            EXPECT_FALSE(Unit(z).HasEffect(stun)) << c.Level;
        }
        // The next case uses the same spot, so this zombie is removed first and a short run
        // follows.
        M->ZombieDead(*z, 0);
        Run(0.05);
        info.SubIdToNum.clear();
        M->SkillChooseInfos.clear();
    }
}

TEST_F(PlaneTest, TheFirstLaunchLeadsAnEliteOrBossAndFurtherLaunchesDoNot) {
    M->ChooseSkill(10000, 0);
    SkillTrigger* trigger = M->SkillTrigger(10000);
    ASSERT_NE(trigger, nullptr);
    EXPECT_EQ(eng::FindObjectOfType<SkillZj>(), nullptr) << "nobody within reach";
    ZombieInstPtr z = Stand(2, {2, 0, 0});
    z->FinalSpeed = 1;
    ASSERT_TRUE(trigger->Trigger(0, 1));
    auto planes = eng::FindObjectsOfType<SkillZj>();
    ASSERT_EQ(planes.size(), 1u);
    // 9.4 units at speed 4 with the target walking at 1: 2.35 s of lead.
    EXPECT_NEAR(planes[0]->GetTransform().LocalPosition().Y, -2.35f + 3.5f, 1e-4f);
    // The first launch's plane has to be gone before the second, or the search would find both and
    // the count of one would fail.
    for (SkillZj* p : planes) eng::Object::Destroy(p->GetGameObject());
    Run(0.02);
    ASSERT_TRUE(trigger->Trigger(1, 2));
    planes = eng::FindObjectsOfType<SkillZj>();
    ASSERT_EQ(planes.size(), 1u);
    EXPECT_NEAR(planes[0]->GetTransform().LocalPosition().Y, 3.5f, 1e-4f) << "no lead";
}

TEST_F(PlaneTest, SpeedsThatAreNotPositiveAreFloored) {
    Learn(10000);
    // The lead divides the distance by the speed, so an unfloored 0 would make the flight time
    // infinite and spoil the position. With the floor the long lead stops at the lowest aim, -8,
    // which is -4.5 for the plane.
    Recorder->Speeds[10000] = 0;
    SkillZj* plane = SkillZj::Trigger({2, 5, 0}, 1);
    ASSERT_NE(plane, nullptr);
    EXPECT_TRUE(std::isfinite(plane->GetTransform().LocalPosition().Y));
    EXPECT_GE(plane->GetTransform().LocalPosition().Y, -8 + 3.5f);
    Run(0.1);
    EXPECT_TRUE(std::isfinite(plane->GetTransform().LocalPosition().X));
}

// What a crystal makes when the skill is not learned: no sub-skill effects, the permanent level counts.
TEST_F(ChariotPlaneTest, ObjectsMadeWithoutTheirSkillLearnedUseThePermanentLevelOnly) {
    SetLevel(4000, 22);
    SetLevel(10000, 10);
    ZombieInstPtr z = Stand(2, {0, 0, 0});
    // Created directly with no Learn before it, so the level set with SetLevel is all that can
    // raise the damage.
    ASSERT_NE(SkillZc::Create({0, -2, 0}), nullptr);
    Run(0.3);
    ASSERT_FALSE(Recorder->On(z, 4000).empty());
    EXPECT_FLOAT_EQ(Recorder->On(z, 4000)[0].PctAdd, 200);
    SkillZjHuoYan* crater = SkillZjHuoYan::Create({3, 0, 0});
    ASSERT_NE(crater, nullptr);
    EXPECT_TRUE(crater->IsJiansu());
}

// Every upgrade and perk of both skills at once, fired by their triggers into walking zombies that die in
// contact, inside craters and under bombs.
TEST_F(ChariotPlaneTest, BothSkillsFullyUpgradedFireTheirVolleysIntoAWaveSafely) {
    SetLevel(4000, 31);
    SetLevel(10000, 31);
    std::vector<ZombieInstPtr> wave;
    // The 24 zombies span x -4.5 to 4.7 in four rows from y 4 to 7, with armour from 0 to 4, so
    // bombs, craters and contacts overlap.
    for (int i = 0; i < 24; ++i) {
        ZombieInstPtr z =
            Spawn(*M, i % 3 == 0 ? 1 : 2, {-4.5f + 0.4f * static_cast<float>(i), 4.0f + static_cast<float>(i % 4), 0});
        z->Health = z->HealthMax = 2000;
        z->Armor = i % 5;
        wave.push_back(z);
    }
    M->ChooseSkill(4000, 0);
    M->ChooseSkill(10000, 0);
    // The picks follow their two main skills, and 4011 is listed twice to take it two times.
    for (int id : {4002,  4003,  4004,  4006,  4008,  4009,  4010,  4011,  4011,  4012, 4013,
                   10003, 10005, 10007, 10008, 10009, 10010, 10011, 10012, 10013, 10014})
        M->ChooseSkill(id, 0);
    Run(40);
    int dead = 0;
    for (auto& z : wave) dead += z->IsDead ? 1 : 0;
    // The outcome depends on chance, so the checks ask just for some deaths and for damage from
    // both skills. Getting through the 40 s is the main point.
    EXPECT_GT(dead, 0);
    EXPECT_GT(M->SkillChooseInfo(4000)->TotalDamage, 0);
    EXPECT_GT(M->SkillChooseInfo(10000)->TotalDamage, 0);
}

}  // namespace
}  // namespace chariotplane
