// The continuous laser 15000: holding and re-taking its target, its mark, its refraction lines, its second
// beam, its family numbers; and the drone that every beam holds still.
#include <cmath>
#include <vector>

#include "Base/Util/TablesUtil.h"
#include "Gen/Tables.h"
#include "LaserFixture.h"
#include "Main/Fight/Skill/SkillJiguang.h"
#include "Main/Fight/Skill/SkillJjjg.h"
#include "Main/Fight/Skill/SkillJjjgModifier.h"
#include "Main/Fight/Skill/SkillJjjgOrigin.h"

namespace lasers {
namespace {

// Fires the continuous laser, and in places the pulse laser, in a running fight and reads the
// outcome from targets, effects and the hit log. A test sets the level, learns the skill with its
// picks, places zombies and only then launches, since a beam takes its target at launch. Run then
// moves the fight on by seconds, and checks follow at chosen moments. Hits are told apart by their
// source row and their percentage bonus. Beam gives the last beam in the list, which the tests use
// as the newest, or null when none is left.
SkillJjjg* Beam() {
    auto beams = All<SkillJjjg>();
    return beams.empty() ? nullptr : beams.back();
}

// Measures in the x-y plane only and ignores Z.
float Distance(const eng::Vector3& a, const eng::Vector3& b) { return std::hypot(a.X - b.X, a.Y - b.Y); }

// The zombie's transform must still exist, so ask this for one that is alive.
eng::Vector3 PosOf(const ZombieInstPtr& z) { return z->Transform.Get()->GetTransform().Position(); }

TEST_F(LaserTest, TheBeamFollowsItsTargetAndTakesTheNearestWithinReachWhenItDies) {
    // Launched with reach 0: a new target may stand at y 1, or 3 above level 9.
    for (int level : {1, 10}) {
        SCOPED_TRACE(level);
        SetLevel(15000, level);
        Learned(15000);
        // Held is the target at launch. High stands at y 1.5, above the limit of 1 but below 3, so
        // only the higher level may switch to it. Far, at y 6, is out of reach for both.
        ZombieInstPtr held = Zombie(1, -2), high = Zombie(-2, 1.5f), far = Zombie(3, 6);
        ASSERT_TRUE(SkillJjjg::Launch(0));
        SkillJjjg* beam = Beam();
        ASSERT_NE(beam, nullptr);
        EXPECT_EQ(beam->Target(), held);
        EXPECT_FLOAT_EQ(beam->MaxY(), level > 9 ? 2 : 0);
        for (eng::Vector3 walk : {eng::Vector3{1, -2, 0}, eng::Vector3{2, -4, 0}, eng::Vector3{-1, -5, 0}}) {
            MoveTo(held, walk.X, walk.Y);
            Run(0.04);
            // Read again after every step, because length and angle are measured from where the
            // beam starts now.
            const eng::Vector3 from = beam->GetTransform().Position();
            EXPECT_NEAR(beam->LineLength(), Distance(from, walk), 1e-3);
            EXPECT_NEAR(beam->GetTransform().Rotation(), SkillBehaviour::RotationZ(walk, from), 1e-2);
            EXPECT_GT(Hits(held).Count(15000), 0);
        }
        Kill(held);
        Run(0.04);
        EXPECT_EQ(beam->Target(), level > 9 ? high : nullptr);
        if (level <= 9) {
            // Without a target the beam lives on with length 0. Moving high to y 0.9, just under
            // the limit of 1, is enough for it to be taken without a new launch.
            EXPECT_FLOAT_EQ(beam->LineLength(), 0);
            MoveTo(high, -2, 0.9f);
            Run(0.04);
            EXPECT_EQ(beam->Target(), high);
        }
        EXPECT_EQ(Hits(far).Count(15000), 0);
        // Empties the field and ends the beam, so the next level's launch finds only its own
        // zombies.
        for (auto& z : {high, far}) Kill(z);
        Run(0.1);
        beam->Finish();
        Run(0.1);
    }
}

TEST_F(LaserTest, TheMarkMovesToEachNewlyHeldTargetAndLeavesTheLastWhenTheBeamEnds) {
    // 14 is the first level at which 15007, the pick tested here, is offered.
    SetLevel(15000, 14);
    SkillChooseInfo& entry = Learned(15000, {15007});
    ZombieInstPtr first = Zombie(0, -3), second = Zombie(1, -2);
    ASSERT_TRUE(SkillJjjg::Launch(0));
    Run(0.04);
    EXPECT_TRUE(Controller(*first).HasEffect(SkillJjjg::MarkKey));
    EXPECT_FALSE(Controller(*second).HasEffect(SkillJjjg::MarkKey));
    Kill(first);
    Run(0.04);
    EXPECT_EQ(Beam()->Target(), second);
    EXPECT_TRUE(Controller(*second).HasEffect(SkillJjjg::MarkKey));
    // About 0.08 s have already passed, so a full duration more runs past the beam's end. The
    // second zombie is still alive then, so its mark goes because the beam ended.
    Run(entry.Duration());
    EXPECT_EQ(Beam(), nullptr);
    EXPECT_FALSE(Controller(*second).HasEffect(SkillJjjg::MarkKey));
}

TEST_F(LaserTest, RefractionLinesFlickerFromTheTargetAndAreNeverShorterThanThree) {
    SetLevel(15000, 6);
    // Each pick of 15003 adds one line, so two picks give two. Level 6 is the first that offers
    // it.
    Learned(15000, {15003, 15003});
    ZombieInstPtr held = Zombie(3, -4);
    ASSERT_TRUE(SkillJjjg::Launch(0));
    Run(0.1);
    const auto& lines = Beam()->ZheSheInfos();
    ASSERT_EQ(lines.size(), 2u);
    // Alone on the field: the lines keep their first point, the origin, 5 units away.
    for (const auto& line : lines) {
        EXPECT_TRUE(line.Jiguang.Get()->ActiveSelf());
        // The target stands at (3, -4), and its distance from the origin is the root of 9 + 16,
        // which is 5.
        EXPECT_NEAR(line.LineSpriteRender.Get()->Size().Y, 5, 1e-3);
        EXPECT_NEAR(Distance(line.Jiguang.Get()->GetTransform().Position(), PosOf(held)), 0, 1e-3);
    }
    Run(0.3);  // 0.4 s: hidden
    for (const auto& line : lines) EXPECT_FALSE(line.Jiguang.Get()->ActiveSelf());
    ZombieInstPtr near = Zombie(3, -3);  // 1 unit from the target
    Run(0.2);                            // 0.6 s: shown again, pointing at it
    for (const auto& line : lines) {
        EXPECT_TRUE(line.Jiguang.Get()->ActiveSelf());
        // The neighbour is only 1 unit away, but the line is drawn with the minimum length of 3.
        // It points straight up from (3, -4), so its end and the spark lie at y -4 + 3 = -1,
        // beyond the neighbour.
        EXPECT_NEAR(line.LineSpriteRender.Get()->Size().Y, 3, 1e-3);
        const eng::Vector3 spark = line.ShouJi.Get()->GetTransform().Position();
        EXPECT_NEAR(spark.X, 3, 1e-3);
        EXPECT_NEAR(spark.Y, -1, 1e-3);
    }
}

TEST_F(LaserTest, Crystal216SplitsOffASecondBeamThatTheMainBeamEnds) {
    Learned(15000);
    // With the parameter at 1 the beam splits. The end of the test sets it to 0, and no second
    // beam appears.
    AddCrystal(216, std::make_shared<JingShiModifier>(), 1.0f);
    ZombieInstPtr held = Zombie(0, -3), other = Zombie(2, -2), high = Zombie(-3, 8);
    ASSERT_TRUE(SkillJjjg::Launch(0));
    SkillJjjg* beam = Beam();
    ASSERT_EQ(beam->SecondJjjgs().size(), 1u);
    SkillJjjgOrigin* second = beam->SecondJjjgs().front().Get();
    // The second beam picks a different zombie from the main one, and its hits are logged under
    // row 15001 instead of 15000.
    EXPECT_EQ(second->Target(), other);
    Run(0.1);
    EXPECT_GT(Hits(other).Count(15001), 0);
    EXPECT_EQ(Hits(other).Count(15000), 0);
    // With no height limit it takes the zombie nearest to where its target stood.
    Kill(other);
    Run(0.04);
    EXPECT_EQ(second->Target(), held);
    Kill(held);
    Run(0.04);
    EXPECT_EQ(second->Target(), high);
    // High stands at y 8, beyond the main beam's reach, so the main beam is left without a target
    // while the second one still has it.
    EXPECT_EQ(beam->Target(), nullptr);
    beam->Finish();
    Run(0.04);
    EXPECT_TRUE(All<SkillJjjgOrigin>().empty());

    M->JingShiCombineInstList.front()->Params = {0.0f};
    Zombie(0, -3);
    ASSERT_TRUE(SkillJjjg::Launch(0));
    EXPECT_TRUE(Beam()->SecondJjjgs().empty());
}

TEST_F(LaserTest, ContinuousLaserNumbersOffersAndItsBonusOnlyForItsOwnHits) {
    SkillChooseInfo& entry = Learned(15000, {15001, 15001, 15004});
    RoleInst& role = *M->RoleHealtherInst;
    // With 15001 picked twice, the base value is double the attack times the skill factor.
    EXPECT_NEAR(role.SkillDamage(entry.Skill()).Damage.baseValue,
                role.FinalAttack() * role.SkillDamageFactor(entry.Skill()) * 2, 1e-3);
    for (int level : {25, 26}) {
        SetLevel(15000, level);
        SkillChooseInfo fresh(15000);
        fresh.SubIdToNum[15004] = 1;
        // Both durations are taken at the same level, so the difference is the pick's part alone:
        // 15 x 0.2 = 3 s at level 25 and 25 x 0.2 = 5 s from 26 on.
        EXPECT_NEAR(fresh.Duration(), SkillChooseInfo(15000).Duration() + (level >= 26 ? 25 : 15) * 0.2f, 1e-4);
    }
    SkillJjjgModifier modifier;
    struct Offer {
        int SubSkill, Level;
        bool Offered;
    };
    // The pairs sit right at the thresholds: 15002 is offered from level 2, 15003 from 6 and 15007
    // from 14, while 15005 is offered at level 1 already.
    for (Offer o : {Offer{15002, 1, false}, Offer{15002, 2, true}, Offer{15003, 5, false}, Offer{15003, 6, true},
                    Offer{15007, 13, false}, Offer{15007, 14, true}, Offer{15005, 1, true}}) {
        SetLevel(15000, o.Level);
        EXPECT_EQ(modifier.CanChoose(entry, entry.SubSkill(o.SubSkill)), o.Offered) << o.SubSkill << " " << o.Level;
    }

    // 15009: hits of row 15000 gain 60 %, a lightning strike's hits (row 8000) do not.
    M->ChooseSkill(15009, 0);
    ZombieInstPtr z = Zombie(0, 0);
    // Row 15003 belongs to the same laser and still gains nothing, so the bonus depends on the
    // exact row and not on the family. The hits are logged in this order, which the indices below
    // rely on.
    for (int row : {15000, 8000, 15003}) {
        DamageContext hit = role.SkillDamage(Base::Util::TablesUtil::Tables().TbSkill().Get(row));
        Controller(*z).Damage(hit);
    }
    ASSERT_EQ(Hits(z).Hits.size(), 3u);
    EXPECT_FLOAT_EQ(Hits(z).Hits[0].PctAdd, 60);
    EXPECT_FLOAT_EQ(Hits(z).Hits[1].PctAdd, 0);
    EXPECT_FLOAT_EQ(Hits(z).Hits[2].PctAdd, 0);
}

TEST_F(LaserTest, MainHitsCallLightningThatGainsNoBonusOf15009) {
    Learned(15000, {15005, 15002});
    M->ChooseSkill(15009, 0);
    ZombieInstPtr held = Zombie(0, -3);
    ASSERT_TRUE(SkillJjjg::Launch(0));
    Run(2);
    const HitLog& log = Hits(held);
    ASSERT_GT(log.Count(8000), 0);
    // Without this flag the loop would also pass if the log held only hits with the plain 60 %.
    bool mainHit = false;
    for (const Hit& h : log.Hits) {
        if (h.Source == 8000) {
            EXPECT_FLOAT_EQ(h.PctAdd, 0);
        }
        if (h.Source == 15000) {
            EXPECT_GE(h.PctAdd, 60);
            mainHit = mainHit || h.PctAdd >= 260;  // +200 % on the main hit, +60 % on every hit of the row
        }
    }
    EXPECT_TRUE(mainHit);
}

// Main hits carry 15002's +200 %; crossing hits carry nothing.
int MainHits(const HitLog& log) {
    int n = 0;
    for (const Hit& h : log.Hits) n += h.Source == 15000 && h.PctAdd >= 200;
    return n;
}
int CrossingHits(const HitLog& log) { return log.Count(15000) - MainHits(log); }

TEST_F(LaserTest, TheHeldTargetTakesMainHitsAtTheIntervalAndZombiesCrossingTheBeamTheCrossingDamage) {
    SetLevel(15000, 2);
    Learned(15000, {15002});
    const float interval = SkillJjjgModifier::DamageInterval(Base::Util::TablesUtil::Tables().TbSkill().Get(15000));
    ASSERT_GT(interval, 0);
    ZombieInstPtr held = Zombie(0, -3);
    ASSERT_TRUE(SkillJjjg::Launch(0));
    SkillJjjg* beam = Beam();
    // Lets the beam settle on its target before the midpoint is worked out.
    Run(0.04);
    // A zombie halfway along the beam.
    const eng::Vector3 from = beam->GetTransform().Position(), to = PosOf(held);
    ZombieInstPtr crossing = Zombie((from.X + to.X) / 2, (from.Y + to.Y) / 2);
    Run(2);
    // The crossing zombie stands nearer to the beam's start, yet the beam must keep its first
    // target, or the two counts below would be swapped.
    ASSERT_EQ(beam->Target(), held);
    // The hit count depends on where in the interval the measuring starts, so one more or less is
    // accepted. An interval of 0.5 s would give 4 and allow 3 to 5.
    const int expected = static_cast<int>(2 / interval);
    EXPECT_GE(MainHits(Hits(held)), expected - 1);
    EXPECT_LE(MainHits(Hits(held)), expected + 1);
    EXPECT_EQ(CrossingHits(Hits(held)), 0);
    EXPECT_GE(CrossingHits(Hits(crossing)), expected - 1);
    EXPECT_LE(CrossingHits(Hits(crossing)), expected + 1);
    EXPECT_EQ(MainHits(Hits(crossing)), 0);
}

TEST_F(LaserTest, EveryMainHitStrikesExplodesBurnsAndPushesWithItsPicksAndPerks) {
    // At 22 a main hit both burns and pushes. At 17, used further down, it does neither.
    SetLevel(15000, 22);
    Learned(15000, {15002, 15005, 15006});
    ZombieInstPtr held = Zombie(0, -3);
    ASSERT_TRUE(SkillJjjg::Launch(0));
    Run(2);
    const HitLog& log = Hits(held);
    const int main = MainHits(log);
    EXPECT_GE(main, 5);
    // One fewer is allowed, because what the latest main hit sets off may not have landed when the
    // run stops.
    EXPECT_GE(log.Count(8000), main - 1) << "a lightning strike at every main hit";
    EXPECT_GE(log.Count(15006), main - 1) << "an explosion at every main hit";
    EXPECT_TRUE(Controller(*held).HasEffect("15000yr"));
    EXPECT_GT(held->Transform.Get()->GetTransform().LocalPosition().Y, -3 + 0.5f) << "knocked back along +y";

    // Below the perks' levels a main hit neither burns nor pushes.
    SetLevel(15000, 17);
    // The old beam ends before the new zombie appears, so none of its level 22 hits can reach it.
    // With held killed as well, the next launch has only the new zombie to take.
    Beam()->Finish();
    Run(0.1);
    ZombieInstPtr plain = Zombie(3, -4);
    Kill(held);
    ASSERT_TRUE(SkillJjjg::Launch(0));
    Run(1);
    EXPECT_GT(MainHits(Hits(plain)), 0);
    EXPECT_FALSE(Controller(*plain).HasEffect("15000yr"));
    EXPECT_NEAR(plain->Transform.Get()->GetTransform().LocalPosition().Y, -4, 1e-4);
}

TEST_F(LaserTest, AMainHitDealtDirectlyCarriesEachOfItsParts) {
    struct Case {
        int Level;
        std::vector<int> Picks;
        float PctAdd;
        bool Strike, Blast, Burn, Push;
    };
    // Each case turns on one part, except the last: 22 lies above the burn level too, so a push
    // comes with a burn.
    for (const Case& c :
         {Case{1, {}, 0, false, false, false, false}, Case{2, {15002}, 200, false, false, false, false},
          Case{1, {15005}, 0, true, false, false, false}, Case{1, {15006}, 0, false, true, false, false},
          Case{18, {}, 0, false, false, true, false}, Case{22, {}, 0, false, false, true, true}}) {
        SCOPED_TRACE(c.Level);
        SetLevel(15000, c.Level);
        SkillChooseInfo& entry = Learned(15000);
        // The picks are written straight into the entry, so the skill holds exactly those of the
        // case.
        entry.SubIdToNum.clear();
        for (int id : c.Picks) ++entry.SubIdToNum[id];
        // Held gives the beam something to aim at. Target stands at y 7, out of its reach, so the
        // direct call below is the only source of its row 15000 hit and the count must be 1.
        ZombieInstPtr held = Zombie(0, -3), target = Zombie(4, 7);
        ASSERT_TRUE(SkillJjjg::Launch(0));
        SkillJjjg* beam = Beam();
        beam->CauseDamageMain(Controller(*target));
        // Gives the strike, the explosion and the push time to happen before the log and position
        // are read.
        Run(0.5);
        const HitLog& log = Hits(target);
        ASSERT_EQ(log.Count(15000), 1);
        for (const Hit& h : log.Hits) {
            if (h.Source == 15000) {
                EXPECT_FLOAT_EQ(h.PctAdd, c.PctAdd);
            }
        }
        EXPECT_EQ(log.Count(8000) > 0, c.Strike);
        EXPECT_EQ(log.Count(15006) > 0, c.Blast);
        EXPECT_EQ(Controller(*target).HasEffect("15000yr"), c.Burn);
        // The push goes towards +y. The margin of 0.1 keeps a tiny shift from counting as one.
        EXPECT_EQ(target->Transform.Get()->GetTransform().LocalPosition().Y > 7.1f, c.Push);
        beam->Finish();
        for (auto& z : {held, target}) Kill(z);
        Run(0.1);
    }
}

TEST_F(LaserTest, TheDroneMovesAgainOnlyWhenTheLastBeamHoldingItEnds) {
    RoleJiGuangQi& drone = Drone();
    Learned(5000);
    // Two pulse lasers half a second apart.
    SkillJiguang::Launch(1);
    Run(0.5);
    SkillJiguang::Launch(1);
    Run(0.1);
    // Each beam counts as one hold, and the drone is free only at 0. The launches are at 0 and 0.5
    // s, so at 1.2 s the second still holds it and at 1.7 s none does.
    EXPECT_EQ(drone.StopHolds(), 2);
    Run(0.6);  // the first has ended
    EXPECT_TRUE(drone.IsStopMove());
    Run(0.5);
    EXPECT_FALSE(drone.IsStopMove());

    // Two continuous beams: the older ends, the drone stays held and watches the younger, which points far
    // to the side, so the drone sinks.
    SetLevel(15000, 31);
    SkillChooseInfo& entry = Learned(15000);
    ZombieInstPtr side = Zombie(5, -8.5f);
    side->IsJingYing = true;  // the level-22 main hits do not push it out of the side
    ASSERT_TRUE(SkillJjjg::Launch(0));
    // Kept before the second launch, because Beam then returns the newer one.
    SkillJjjg* older = Beam();
    Run(1.0);
    ASSERT_TRUE(SkillJjjg::Launch(0));
    SkillJjjg* younger = Beam();
    ASSERT_NE(older, younger);
    // Brings the older beam to 0.05 s past its duration, while the younger, launched 1 s later,
    // has about 0.95 s left.
    Run(entry.Duration() - 1.0 + 0.05);  // the older has ended and fired its pulse laser along itself
    EXPECT_EQ(All<SkillJjjg>().size(), 1u);
    EXPECT_EQ(drone.CheckChildRotation(), &younger->GetTransform());
    ASSERT_EQ(All<SkillJiguang>().size(), 1u);
    SkillJiguang* pulse = All<SkillJiguang>().front();
    EXPECT_EQ(pulse->GetTransform().Parent(), &drone.GetTransform());
    EXPECT_EQ(pulse->Target(), nullptr);  // it fires along the beam, without aiming
    // One hold is the younger beam's and the other belongs to the pulse laser that the older beam
    // fired at its end.
    EXPECT_EQ(drone.StopHolds(), 2);
    // Still watching the younger beam: lifted back up, the drone sinks again.
    drone.GetTransform().SetLocalPosition({-1.5f, -9.5f, 0});
    Run(0.2);
    EXPECT_LT(drone.GetTransform().LocalPosition().Y, -9.6f);
    // The older beam's pulse laser has run out by now as well, which is why a single hold remains.
    Run(1.0);  // the younger has ended; its own pulse laser still holds the drone
    EXPECT_TRUE(All<SkillJjjg>().empty());
    EXPECT_EQ(drone.CheckChildRotation(), nullptr);
    EXPECT_EQ(drone.StopHolds(), 1);
    Run(1.0);
    EXPECT_TRUE(All<SkillJiguang>().empty());
    EXPECT_EQ(drone.StopHolds(), 0);
}

}  // namespace
}  // namespace lasers

namespace lasers {
namespace {

TEST_F(LaserTest, ASeededBattleWithBothLasersReplaysIdentically) {
    // Each run from a fresh engine and record, with the same battle seed and unit ids (as the headless
    // driver seeds them); only the shared generator differs.
    auto play = [&](uint64_t sharedSeed) {
        TearDown();
        // Seeded between the two calls, so that the ids handed out during SetUp repeat from run to
        // run as well.
        eng::SeedGuids(99);
        SetUp();
        eng::Random::Shared().Seed(sharedSeed);
        SetLevel(5000, 31);
        SetLevel(15000, 31);
        std::vector<ZombieInstPtr> zombies;
        // Twelve zombies spread from x -4.5 to 4.3 in five heights from y 2.0 to 4.8, the same in
        // every run.
        for (int i = 0; i < 12; ++i) {
            ZombieInstPtr z =
                Spawn(*M, 1, {-4.5f + 0.8f * static_cast<float>(i), 2.0f + 0.7f * static_cast<float>(i % 5), 0});
            z->HealthMax = z->Health = 2500;
            zombies.push_back(z);
        }
        // Each laser is chosen before its picks, which build on it.
        M->ChooseSkill(5000, 0);
        for (int id : {5007, 5011, 5013, 5016, 5002, 5004}) M->ChooseSkill(id, 0);
        M->ChooseSkill(15000, 0);
        for (int id : {15003, 15003, 15007, 15002}) M->ChooseSkill(id, 0);
        Run(20);
        // The outcome is 14 numbers: the total damage of both lasers and the final health of the
        // twelve zombies. A single differing hit would normally show in them.
        std::vector<long long> out{M->SkillChooseInfo(5000)->TotalDamage, M->SkillChooseInfo(15000)->TotalDamage};
        for (auto& z : zombies) out.push_back(z->Health);
        return out;
    };
    const auto first = play(1);
    // Both lasers must have done damage, otherwise equal runs would prove little.
    EXPECT_GT(first[0], 0);
    EXPECT_GT(first[1], 0);
    EXPECT_EQ(play(1), first);
    // Another seed for the shared generator must change nothing, so no roll that affects the
    // outcome may be drawn from it.
    EXPECT_EQ(play(2), first);
}

}  // namespace
}  // namespace lasers
