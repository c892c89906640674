// The pulse laser 5000: what its beam hits and when, its widths, its forks, its purple and ground beams.
#include <cmath>

#include "LaserFixture.h"
#include "Main/Fight/Skill/SkillJiguang.h"
#include "Main/Fight/Skill/SkillJiguangBeams.h"
#include "Main/Fight/Skill/SkillJiguangModifier.h"

namespace lasers {
namespace {

// Depends on All() returning components in creation order, so the back of the list is the youngest
// live beam. Beams already being destroyed are left out, and the result is null once none is left.
SkillJiguang* NewestBeam() {
    auto beams = All<SkillJiguang>();
    return beams.empty() ? nullptr : beams.back();
}

// Level 1 gives one hit, at the damage moment; level 31 adds a second hit at the end of the
// animation. The zombie that enters between the two is hit only at level 31, and the one that
// leaves before the first is never hit.
TEST_F(LaserTest, OnlyZombiesInsideTheBeamAtItsDamageMomentAreHit) {
    struct Case {
        int Level;
        int Inside, Entered, Left;  // hits of row 5000
    };
    // Above level 30 what is still inside when the animation ends takes a second hit.
    for (Case c : {Case{1, 1, 0, 0}, Case{31, 2, 1, 0}}) {
        SCOPED_TRACE(c.Level);
        SetLevel(5000, c.Level);
        Learned(5000);
        const float x = Drone().JiGuangParent()->Position().X;
        // Two zombies share the x of the beam's parent, so an upward beam covers them. The third
        // starts at x 4, beside the beam.
        ZombieInstPtr inside = Zombie(x, 0), left = Zombie(x, 4), entered = Zombie(4, -7);
        MakeElite(inside);  // the aim: straight up at it
        ASSERT_TRUE(SkillJiguang::Launch(0));
        Run(0.4);
        MoveTo(left, 4, -6);
        Run(0.4);  // the hit at 0.7 s
        EXPECT_EQ(Hits(inside).Count(5000), 1);
        // At 0.8 s the damage moment has passed but the animation still runs, so only the end hit
        // can reach this zombie.
        MoveTo(entered, x, 5);
        Run(0.5);  // the animation ends at 1 s
        EXPECT_TRUE(All<SkillJiguang>().empty());
        EXPECT_EQ(Hits(inside).Count(5000), c.Inside);
        EXPECT_EQ(Hits(entered).Count(5000), c.Entered);
        EXPECT_EQ(Hits(left).Count(5000), c.Left);
        for (auto& z : {inside, left, entered}) Kill(z);
        // The list holds shared pointers, so the dead elite would stay in it and could still
        // affect the next case's aim.
        M->JingYingBossZombieInsts.clear();
        Run(0.1);
    }
}

TEST_F(LaserTest, WithNoZombieThePulseLaserStillFiresAndItsCooldownStarts) {
    std::vector<float> cooldowns;
    // Subscribed before the skill is chosen, because the first shot and its cooldown follow within
    // the next 0.05 s and the event would otherwise be missed.
    M->OnSkillCoolDownEvent.Add([&](int id, float full, float) {
        if (id == 5000) cooldowns.push_back(full);
    });
    M->ChooseSkill(5000, 0);
    Run(0.05);
    SkillJiguang* beam = NewestBeam();
    ASSERT_NE(beam, nullptr);
    EXPECT_EQ(beam->GetTransform().Parent(), Drone().JiGuangParent());
    EXPECT_TRUE(beam->IsFirst());
    EXPECT_EQ(beam->Target(), nullptr);
    ASSERT_EQ(cooldowns.size(), 1u);
    EXPECT_TRUE(M->SkillTrigger(5000)->IsCoolingDown());
}

// The width is not a product of the picks: 5006 alone gives 1.2, but together with 5008 it gives
// 1.0. Only 5008 changes the animation and moves the damage moment from 0.7 s to 1.1 s.
TEST_F(LaserTest, BeamWidthsAndTemplatesFollowTheWideAndChargedPicks) {
    struct Case {
        std::initializer_list<int> Picks;
        float Width;
        const char* Anim;
        float Hit;
    };
    for (const Case& c : {Case{{}, 0.65f, "1", 0.7f}, Case{{5006}, 1.2f, "1", 0.7f},
                          Case{{5008}, 0.65f, "animation", 1.1f}, Case{{5006, 5008}, 1.0f, "animation", 1.1f}}) {
        SkillChooseInfo& entry = Learned(5000);
        // Learned() returns the same entry in each round and only adds to its counts, so the picks
        // of the previous case have to be dropped first.
        entry.SubIdToNum.clear();
        for (int id : c.Picks) ++entry.SubIdToNum[id];
        SkillJiguang::Launch(1);
        Run(0.05);
        SkillJiguang* beam = NewestBeam();
        ASSERT_NE(beam, nullptr);
        EXPECT_FLOAT_EQ(beam->GetTransform().LocalScale().X, c.Width);
        EXPECT_EQ(beam->AnimName(), c.Anim);
        EXPECT_FLOAT_EQ(beam->CauseDamageDelay(), c.Hit);
        EXPECT_FALSE(beam->IsFirst());
        EXPECT_EQ(beam->GetGameObject()->Name().find("_zj") != std::string::npos, entry.isChoose(5008));
        // With the 0.05 s above this makes 1.65 s, enough for either animation to end. The next
        // round's NewestBeam() then cannot return this beam.
        Run(1.6);
        EXPECT_TRUE(All<SkillJiguang>().empty());
    }
}

TEST_F(LaserTest, RefractionCountsRoundHalfToEvenAndAKillAtLevel26AddsOne) {
    struct Case {
        float Add;  // EffectValue(5011, 2) = 2 + Add
        int Level;
        bool Kills;
        int Beams;
    };
    // 2 + 0.5 = 2.5 rounds down to 2 and 2 + 1.5 = 3.5 rounds up to 4, both to the even neighbour.
    // At level 26 the kill turns the 2 into 3, while at level 25 the same kill adds nothing.
    for (Case c :
         {Case{0.5f, 1, false, 2}, Case{1.5f, 1, false, 4}, Case{0.5f, 26, true, 3}, Case{0.5f, 25, true, 2}}) {
        SCOPED_TRACE(c.Add + c.Level);
        // Crystals add up: without this the second case would see 0.5 + 1.5 on top of the base 2.
        M->JingShiCombineInstList.clear();
        AddCrystal(1, std::make_shared<EffectValueCrystal>(c.Add));
        SetLevel(5000, c.Level);
        Learned(5000, {5011});
        const float x = Drone().JiGuangParent()->Position().X;
        // One point of health lets the beam's own hit kill the target; a million lets it survive.
        ZombieInstPtr frozen = Zombie(x, 0, c.Kills ? 1 : 1000000);
        ZombieInstPtr other = Zombie(3, 6);
        Controller(*frozen).SetFroze(true);
        SkillJiguang::Launch(0);
        Run(0.05);
        ASSERT_EQ(NewestBeam()->Target(), frozen);  // frozen zombies are aimed at before the ray search
        // 0.75 s after the launch, just past the damage moment at 0.7 s, so the forks exist and
        // have not yet run out.
        Run(0.7);
        EXPECT_EQ(static_cast<int>(All<SkillJiguangZheShe>().size()), c.Beams);
        Run(1.2);
        EXPECT_TRUE(All<SkillJiguangZheShe>().empty());
        for (auto& z : {frozen, other})
            if (!z->IsDead) Kill(z);
        Run(0.1);
        M->SkillChooseInfo(5000)->SubIdToNum.clear();
    }
}

TEST_F(LaserTest, PurpleAndGroundBeamsComeOnlyFromTheFirstBeamOfAVolley) {
    SetLevel(5000, 1);
    SkillChooseInfo& entry = Learned(5000, {5007, 5016, 5014, 5015});
    ASSERT_EQ(entry.LaunchContinuousNum(1), 3);
    Zombie(2, 5);
    // Distinct positions in the order they were first seen, which the comparison with GroundPos(j)
    // below relies on.
    std::vector<eng::Vector3> stands;
    int controls = 0, purples = 0;
    StartTrigger(entry);
    for (int step = 0; step < 400; ++step) {  // 8 s: three launches 1 s apart, each beam 1 s long
        Run(0.02);
        // The highest number alive in one step is kept, since a single look at the end would miss
        // beams that have come and gone. A later beam of the volley that made its own control
        // would push it above 1 if the two overlapped.
        controls = std::max(controls, static_cast<int>(All<SkillJiguangZiGuangXianControl>().size()));
        purples = std::max(purples, static_cast<int>(All<SkillJiguangZiGuangXian>().size()));
        for (SkillJiGuang5016* ground : All<SkillJiGuang5016>()) {
            const eng::Vector3 p = ground->GetTransform().Parent()->LocalPosition();
            if (std::find(stands.begin(), stands.end(), p) == stands.end()) stands.push_back(p);
        }
    }
    EXPECT_EQ(controls, 1);
    EXPECT_EQ(purples, 2);  // EffectValue(5007, 2): two purple beams 0.6 s apart, each 1 s long, overlapping
    const int n = entry.SubSkill(5016).BulletNum;
    ASSERT_EQ(static_cast<int>(stands.size()), n);
    for (int j = 0; j < n; ++j) EXPECT_EQ(stands[static_cast<size_t>(j)], SkillJiGuang5016::GroundPos(j));
    // The first three stands alternate left and right of the centre and move outwards, all at y
    // -9.
    EXPECT_EQ(SkillJiGuang5016::GroundPos(0), eng::Vector3(-1, -9, 0));
    EXPECT_EQ(SkillJiGuang5016::GroundPos(1), eng::Vector3(1, -9, 0));
    EXPECT_EQ(SkillJiGuang5016::GroundPos(2), eng::Vector3(-2.5f, -9, 0));
}

TEST_F(LaserTest, TheRayOrderComesFromTheBattlesSeed) {
    // Zombies on three of the nine rays: which is aimed at depends only on the battle's generator.
    const eng::Vector3 from = Drone().JiGuangParent()->Position() + eng::Vector3{0, 0.5f, 0};
    // The zombies stand 9 units out at 50, 65 and 80 degrees, measured from a point 0.5 above the
    // beam's parent.
    for (int angle : {50, 65, 80}) {
        const float r = 9, a = static_cast<float>(angle) * 3.14159265f / 180;
        Zombie(from.X + r * std::cos(a), from.Y + r * std::sin(a));
    }
    Learned(5000);
    // Reseeds both generators, launches once and reads the target after one step. The beam is then
    // destroyed and given a step to go, so that the next call sees only its own beam.
    auto aim = [&](uint64_t battleSeed, uint64_t sharedSeed) {
        M->SetSeed(battleSeed);
        eng::Random::Shared().Seed(sharedSeed);
        SkillJiguang::Launch(1);
        Run(0.02);
        SkillJiguang* beam = NewestBeam();
        const HealtherPtr target = beam ? beam->Target() : nullptr;
        if (beam) eng::Object::Destroy(beam->GetGameObject());
        Run(0.02);
        return target;
    };
    const HealtherPtr first = aim(77, 1);
    ASSERT_NE(first, nullptr);
    // Six other seeds of the shared generator must leave the target unchanged, which shows that
    // the aim draws nothing from it.
    for (uint64_t shared = 2; shared < 8; ++shared) EXPECT_EQ(aim(77, shared), first);
    // Varying the battle's seed must reach at least two targets; otherwise the check above would
    // also pass with a fixed ray order.
    std::set<const Healther*> seen;
    for (uint64_t seed = 1; seed < 20; ++seed) seen.insert(aim(seed, 1).get());
    EXPECT_GT(seen.size(), 1u);
}

TEST_F(LaserTest, FamilyNumbersOffersAndTheSplitFlag) {
    // 5001 is listed twice on purpose: each mention raises its count by one. The factor below is
    // therefore 1 + 2 * 0.5 + 1 - 0.3 = 2.7.
    SkillChooseInfo& entry = Learned(5000, {5001, 5001, 5008, 5014, 5003});
    SkillJiguangModifier modifier;
    RoleInst& role = *M->RoleHealtherInst;
    // Row 5000's hits: +50 % per 5001, +100 % with 5008, -30 % with 5014; the sub-skill rows keep their own.
    EXPECT_NEAR(role.SkillDamage(entry.Skill()).Damage.baseValue,
                role.FinalAttack() * role.SkillDamageFactor(entry.Skill()) * 2.7f, 1e-3);
    EXPECT_NEAR(role.SkillDamage(entry.SubSkill(5011)).Damage.baseValue,
                role.FinalAttack() * role.SkillDamageFactor(entry.SubSkill(5011)), 1e-3);
    // 5014 alone gives two launches; with 5015 as well, the purple beam test gets three.
    EXPECT_EQ(entry.LaunchContinuousNum(1), 2);
    EXPECT_FLOAT_EQ(entry.Duration(), 0);  // no base duration: +50 % of nothing

    struct Offer {
        int SubSkill, Level;
        bool Offered;
    };
    // Each pair brackets a threshold: 5002 opens at level 2, 5008 at 10 and 5007 at 18, while 5013
    // is open from level 1.
    for (Offer o : {Offer{5002, 1, false}, Offer{5002, 2, true}, Offer{5008, 9, false}, Offer{5008, 10, true},
                    Offer{5007, 17, false}, Offer{5007, 18, true}, Offer{5013, 1, true}}) {
        SetLevel(5000, o.Level);
        EXPECT_EQ(modifier.CanChoose(entry, entry.SubSkill(o.SubSkill)), o.Offered) << o.SubSkill << " " << o.Level;
    }

    // Above level 5 a zombie the main beam kills may not split; 5009 adds 60 % to the beam's energy hits.
    for (int level : {5, 6}) {
        SetLevel(5000, level);
        ZombieInstPtr z = Zombie(0, 0);
        DamageContext hit = M->RoleHealtherInst->SkillDamage(entry.Skill());
        Controller(*z).Damage(hit);
        ASSERT_EQ(Hits(z).Hits.size(), 1u);
        EXPECT_EQ(Hits(z).Hits[0].CanSplit, level <= 5);
        Kill(z);
    }
    M->ChooseSkill(5009, 0);
    ZombieInstPtr z = Zombie(0, 0);
    DamageContext hit = M->RoleHealtherInst->SkillDamage(entry.Skill());
    Controller(*z).Damage(hit);
    // A hit of row 5011 on the same zombie shows that 5009 raises only the main row: the log holds
    // 60 for the first hit and 0 for the second.
    DamageContext subRow = M->RoleHealtherInst->SkillDamage(entry.SubSkill(5011));
    Controller(*z).Damage(subRow);
    ASSERT_EQ(Hits(z).Hits.size(), 2u);
    EXPECT_FLOAT_EQ(Hits(z).Hits[0].PctAdd, 60);
    EXPECT_FLOAT_EQ(Hits(z).Hits[1].PctAdd, 0);
}

}  // namespace
}  // namespace lasers
