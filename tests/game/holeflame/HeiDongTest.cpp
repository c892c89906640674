/*
 * Opens holes in a running battle and checks what they do to zombies and to each other, from
 * moving aside and swallowing to the blast and small holes left on closing. A test usually learns
 * skill 6000 with chosen picks, places zombies and a hole, then advances time with Run; the
 * lengths are fitted to hit intervals and row durations, so changing one can shift which event is
 * seen. Zombies stand still and log their hits, so movement comes from the hole and the log tells
 * which row struck. Tests that loop over cases share one battle and must clear it between cases.
 */
#include <cmath>

#include "HoleFlameFixture.h"
#include "Main/Fight/Effect/EffectReduceSpeedModifier.h"
#include "Main/Fight/Skill/SkillHeiDong.h"
#include "Main/Fight/Skill/SkillHeiDongModifier.h"
#include "Main/Fight/Skill/SkillHeiDongSmall.h"
#include "engine/physics/Collider2D.h"

namespace holeflame {
namespace {

class HeiDongTest : public HoleFlameTest {
protected:
    // Puts a hole down directly from its template, without the skill's trigger, and gives null if
    // that fails.
    SkillHeiDong* Hole(eng::Vector3 pos) { return Place<SkillHeiDong>(SkillHeiDong::TemplatePath, pos); }
    // The row's range is taken as a diameter, so two holes stop overlapping when their centres are
    // 2 * HoleRadius() apart.
    static float HoleRadius() { return Row(6000).ExplosionRange / 2; }
};

TEST_F(HeiDongTest, ANewHoleMovesAsideFromTheOpenOnes) {
    const float r = HoleRadius();
    // Expected follows from the diameter 2r. In the first case the new hole starts 0.4 below the
    // open one and goes down by the missing 2r - 0.4, ending at -2r, while X also shifts by 2r
    // towards the free side.
    struct Case {
        const char* Rule;
        eng::Vector3 Open, Opened, Expected;
    } cases[] = {
        {"open on the right: moves left, and down from a higher one",
         {3, 0, 0},
         {3, -0.4f, 0},
         {3 - 2 * r, -0.4f - (2 * r - 0.4f), 0}},
        {"open on the left near the top: moves right, and just below it",
         {-3, 10, 0},
         {-3, 9.8f, 0},
         {-3 + 2 * r, 10 - 2 * r, 0}},
        {"open in the middle near the wall: no side move, just above it",
         {0, -5, 0},
         {0.5f, -5, 0},
         {0.5f, -5 + 2 * r, 0}},
        {"no overlap: stays", {3, 0, 0}, {-3, 0, 0}, {-3, 0, 0}},
    };
    for (const Case& c : cases) {
        Learn(6000);
        SkillHeiDong* open = Hole(c.Open);
        ASSERT_NE(open, nullptr);
        // The first hole gets a step of its own, so it is already open when the second appears.
        Run(0.05);
        SkillHeiDong* opened = Hole(c.Opened);
        Run(0.05);
        const eng::Vector3 at = opened->GetTransform().Position();
        EXPECT_NEAR(at.X, c.Expected.X, 1e-4) << c.Rule;
        EXPECT_NEAR(at.Y, c.Expected.Y, 1e-4) << c.Rule;
        // Both holes must be gone before the next case, or they would count as open ones there.
        // The learned entry is cleared too, because Learn appends a new one each time.
        eng::Object::Destroy(open->GetGameObject());
        eng::Object::Destroy(opened->GetGameObject());
        Run(0.05);
        M->SkillChooseInfos.clear();
    }
}

TEST_F(HeiDongTest, SwallowsOrdinaryZombiesButOnlyDamagesBossesAndElites) {
    Learn(6000, {{6010, 1}, {6011, 1}}, 31);
    AddCrystal(900001, std::make_shared<ChanceCrystal>(1000));  // every chance sure
    Unit walker = Zombie(2, {0, 2, 0});
    Unit boss = Zombie(65, {0, 2, 0});
    Unit elite = Zombie(24, {0.5f, 2, 0});
    // Taken before the hole exists, so any later shift of the boss or elite is the hole's doing.
    const eng::Vector3 bossAt = boss.Pos(), eliteAt = elite.Pos();
    SkillHeiDong* hole = Hole({0, 2, 0});
    Run(1);

    // The record is read through a shared pointer, so it stays valid even after the body is
    // removed.
    EXPECT_TRUE(walker.Record->IsDead);
    EXPECT_EQ(walker.C().GetTransform().Parent(), &hole->GetTransform());
    EXPECT_FALSE(walker.C().GetComponent<eng::Collider2D>()->Enabled());
    for (const Unit* u : {&boss, &elite}) {
        EXPECT_FALSE(u->Record->IsDead);
        // The log separates the hole's own hits, row 6000, from the swallow, row 6011: the first
        // must arrive and the second must not, even with every chance sure.
        EXPECT_GT(u->Log->Count(6000), 0) << "damaged";
        EXPECT_EQ(u->Log->Count(6011), 0) << "never swallowed";
        EXPECT_TRUE(u->Record->IsEnterSkillId(6000)) << "marked";
        EXPECT_FALSE(u->C().HasEffect(SkillHeiDong::EffectKey)) << "the slow is refused";
    }
    EXPECT_NEAR(boss.Pos().X, bossAt.X, 1e-5);
    EXPECT_NEAR(boss.Pos().Y, bossAt.Y, 1e-5) << "never thrown back or pulled";
    EXPECT_NEAR(elite.Pos().X, eliteAt.X, 1e-5);
    EXPECT_NEAR(elite.Pos().Y, eliteAt.Y, 1e-5);

    // Scale and distance are sampled at 1 s and again at 1.9 s, both before the body is removed,
    // so the two samples show a movement in progress.
    const float early = walker.C().GetTransform().LocalScale().X;
    const eng::Vector3 centre = hole->CenterPos();
    const float farEarly = std::hypot(walker.Pos().X - centre.X, walker.Pos().Y - centre.Y);
    Run(0.9);
    const float late = walker.C().GetTransform().LocalScale().X;
    const float farLate = std::hypot(walker.Pos().X - centre.X, walker.Pos().Y - centre.Y);
    EXPECT_LT(late, early) << "shrinking on its spiral";
    EXPECT_GT(late, 0.3f);
    EXPECT_LT(farLate, farEarly / 3) << "spiralling into the centre";
    // Brings the total to 2.1 s, just past the removal, after which the handle no longer finds its
    // controller.
    Run(0.2);  // the battle removes the body 2 s after the kill
    EXPECT_FALSE(walker.Controller);
}

TEST_F(HeiDongTest, BelowLevel31OnlyZombiesAlreadyHurtBySomethingAreSwallowed) {
    Learn(6000, {{6011, 1}}, 30);
    AddCrystal(900001, std::make_shared<ChanceCrystal>(1000));
    // Both zombies share kind and place, so the slow added under another key is the only
    // difference between them.
    Unit plain = Zombie(2, {-3, 2, 0});
    Unit slowed = Zombie(2, {-3, 2, 0});
    slowed.C().AddEffect("test", 0, std::make_shared<EffectReduceSpeedModifier>(10));
    SkillHeiDong* first = Hole({-3, 2, 0});
    Run(0.3);
    EXPECT_FALSE(plain.Record->IsDead) << "the hole's own slow does not count";
    EXPECT_TRUE(slowed.Record->IsDead);

    eng::Object::Destroy(first->GetGameObject());
    // Only the permanent level changes, from 30 to 31; the learned entry stays. The new zombie
    // carries no earlier effect, so its death shows that the condition is gone.
    SetLevel(6000, 31);
    Unit later = Zombie(2, {3, 2, 0});
    Hole({3, 2, 0});
    Run(0.3);
    EXPECT_TRUE(later.Record->IsDead);
}

TEST_F(HeiDongTest, ASwallowCapturesOnlyAZombieTheKillTook) {
    Learn(6000, {{6011, 1}}, 31);
    AddCrystal(900001, std::make_shared<ChanceCrystal>(1000));
    Unit z = Zombie(2, {0, 2, 0});
    // The log records a hit before it refuses it, so the swallow is counted once below although it
    // kills nothing.
    z.Log->Refused = {6011};
    SkillHeiDong* hole = Hole({0, 2, 0});
    Run(0.5);
    ASSERT_EQ(z.Log->Count(6011), 1) << "the swallow was tried";
    EXPECT_FALSE(z.Record->IsDead);
    // A capture would move the body under the hole, switch off its collider and take the record
    // off the battle's list; none of the three may happen after a refused kill.
    EXPECT_NE(z.C().GetTransform().Parent(), &hole->GetTransform());
    EXPECT_TRUE(z.C().GetComponent<eng::Collider2D>()->Enabled());
    EXPECT_NE(std::find(M->ZombieInsts.begin(), M->ZombieInsts.end(), z.Record), M->ZombieInsts.end());
    Run(4);  // the hole closes: the zombie lives on, not destroyed with it
    EXPECT_TRUE(z.Controller);
}

TEST_F(HeiDongTest, WalkersArePulledFlyersAreNotAndThrowBackSendsThemUp) {
    struct Case {
        const char* Rule;
        int Kind;
        std::map<int, int> Picks;
        bool Moves, ToTop;
    } cases[] = {
        {"a walker is pulled to the centre", 2, {}, true, false},
        {"a flyer is never pulled", 1, {}, false, false},
        {"a flyer is thrown back", 1, {{6010, 1}}, true, true},
    };
    // Added once, before the loop, because the cases do not clear the crystal list. With every
    // chance sure, the flyer without pick 6010 also shows that the throw needs the pick.
    AddCrystal(900001, std::make_shared<ChanceCrystal>(1000));
    for (const Case& c : cases) {
        Learn(6000, c.Picks);
        Unit z = Zombie(c.Kind, {0.8f, 2, 0});
        const eng::Vector3 from = z.Pos();
        SkillHeiDong* hole = Hole({0, 2, 0});
        Run(0.45);  // the first hit and the pull after it, before the second
        const eng::Vector3 to = z.Pos();
        if (!c.Moves) {
            EXPECT_NEAR(to.X, from.X, 1e-5) << c.Rule;
            EXPECT_NEAR(to.Y, from.Y, 1e-5) << c.Rule;
        } else if (c.ToTop) {
            Run(2);
            EXPECT_NEAR(z.Pos().Y, 9.7f, 1e-3) << c.Rule;
            EXPECT_NEAR(z.Pos().X, from.X, 1e-5) << c.Rule;
        } else {
            const eng::Vector3 centre = hole->CenterPos();
            const float before = std::hypot(from.X - centre.X, from.Y - centre.Y);
            const float after = std::hypot(to.X - centre.X, to.Y - centre.Y);
            // One pull shortens the distance to the centre by 0.5. Distance is compared rather
            // than X, since the centre need not lie at the zombie's height.
            EXPECT_NEAR(before - after, 0.5f, 1e-3) << c.Rule;
        }
        eng::Object::Destroy(hole->GetGameObject());
        eng::Object::Destroy(z.C().GetGameObject());
        Run(0.05);
        M->SkillChooseInfos.clear();
    }
}

TEST_F(HeiDongTest, ClosingTakesTheSlowAndMarkFromEveryoneStillInside) {
    Learn(6000);
    Unit z = Zombie(2, {0, 2, 0});
    Hole({0, 2, 0});
    Run(0.5);
    // Slow and mark must be there first, or their absence after closing would prove nothing.
    ASSERT_TRUE(z.C().HasEffect(SkillHeiDong::EffectKey));
    ASSERT_TRUE(z.Record->IsEnterSkillId(6000));
    // With the 0.5 s already run this passes the full duration, so the hole has closed by itself.
    Run(Row(6000).Duration);
    EXPECT_TRUE(Live<SkillHeiDong>().empty());
    EXPECT_FALSE(z.C().HasEffect(SkillHeiDong::EffectKey));
    EXPECT_FALSE(z.Record->IsEnterSkillId(6000));
}

TEST_F(HeiDongTest, ItsLoopingSoundStopsWhenItClosesAndWhenTheBattleEndsFirst) {
    Learn(6000);
    SkillHeiDong* closing = Hole({-3, 2, 0});
    SkillHeiDong* open = Hole({3, 2, 0});
    Run(0.1);
    // The keys are copied while the holes live, because the pointers must not be used once the
    // holes have closed. Each hole is looked up by its own key.
    const std::string closingKey = closing->AudioFromKey(), openKey = open->AudioFromKey();
    ASSERT_NE(Base::Util::AudioManager::LoopSource(closingKey), nullptr);
    ASSERT_NE(Base::Util::AudioManager::LoopSource(openKey), nullptr);
    Run(Row(6000).Duration);
    EXPECT_EQ(Base::Util::AudioManager::LoopSource(closingKey), nullptr);

    SkillHeiDong* last = Hole({0, 2, 0});
    Run(0.1);
    const std::string lastKey = last->AudioFromKey();
    ASSERT_NE(Base::Util::AudioManager::LoopSource(lastKey), nullptr);
    // Destroying the manager's object ends the battle long before the hole's duration is up; M
    // must not be used after this.
    eng::Object::Destroy(M->GetGameObject());
    Run(0.1);
    EXPECT_EQ(Base::Util::AudioManager::LoopSource(lastKey), nullptr);
}

TEST_F(HeiDongTest, TheTriggerOpensAHoleOnAZombieWithinReachAndRetriesWithoutOne) {
    Zombie(2, {1, 10, 0});  // beyond the reach
    // Unlike Learn, this starts the skill's trigger, which has to find its target itself.
    M->ChooseSkill(6000, 0);
    Run(0.3);
    EXPECT_TRUE(Live<SkillHeiDong>().empty());
    Zombie(2, {-1.5f, -5, 0});
    // The skill is not chosen again: the same trigger must retry and find the new zombie. No other
    // hole is open, so this one stays exactly at its target.
    Run(0.6);
    const auto holes = Live<SkillHeiDong>();
    ASSERT_EQ(holes.size(), 1u);
    EXPECT_NEAR(holes[0]->GetTransform().LocalPosition().X, -1.5f, 1e-4);
    EXPECT_NEAR(holes[0]->GetTransform().LocalPosition().Y, -5, 1e-4);
}

TEST_F(HeiDongTest, ClosingExplodesAndThrowsFourSmallHolesThatLandInsideTheZombieArea) {
    SkillChooseInfo& info =
        Learn(6000, {{6005, 1}, {6006, 1}}, 22);  // above 21 the blast blinds; from 6 small holes last 4 s more
    Unit z = Zombie(2, {4.3f, 2, 0});
    Hole({4.8f, 2, 0});
    // Uses the learned duration rather than the row's, so changes from picks or level are
    // included.
    Run(info.Duration() + 0.05);
    EXPECT_EQ(std::count_if(z.Log->Hits.begin(), z.Log->Hits.end(),
                            [](const HitLog::Hit& h) { return h.SkillId == 6005 && h.IsExplosion; }),
              1);
    ASSERT_EQ(Live<SkillHeiDongSmall>().size(), 4u);
    // Gives the small holes time to land before their places are read.
    Run(1.1);
    float right = -100;
    for (SkillHeiDongSmall* small : Live<SkillHeiDongSmall>()) {
        const float x = small->GetTransform().LocalPosition().X;
        EXPECT_GE(x, M->ZombieMinX);
        EXPECT_LE(x, M->ZombieMaxX);
        right = std::max(right, x);
    }
    EXPECT_FLOAT_EQ(right, M->ZombieMaxX) << "the one thrown right lands on the edge";
    EXPECT_TRUE(z.C().HasEffect("6005-lv")) << "blinded";
    // The row lasts 4 s and the level adds 4. At 1.1 + 4 + 1.5 = 6.6 s the holes would be gone
    // without the addition; the next 1.6 s reach 8.2 s, past the full 8.
    Run(Row(6006).Duration + 1.5);  // about 6.6 s of their 8
    EXPECT_EQ(Live<SkillHeiDongSmall>().size(), 4u);
    Run(1.6);
    EXPECT_TRUE(Live<SkillHeiDongSmall>().empty());
}

TEST_F(HeiDongTest, SmallHolesExplodeWithTheirSubSkillOrTheCrystal) {
    // Must match the hero's attack set by the fixture. With the crystal alone the expected blast
    // is 0.5 * 100 = 50, reported under row 6005; with 6013 the two factors add up first.
    const float attack = 100;
    struct Case {
        const char* Rule;
        bool With6013;
        float P;             // the crystal's parameter, 0: no crystal
        int ExplosionSkill;  // 0: no explosion
        float Damage;
    } cases[] = {
        {"6013 with the crystal", true, 0.5f, 6013, (0.5f + Row(6013).ExplosionFactor) * attack},
        {"6013 alone", true, 0, 6013, Row(6013).ExplosionFactor * attack},
        {"the crystal alone", false, 0.5f, 6005, 0.5f * attack},
        {"neither", false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        std::map<int, int> picks{{6006, 1}};
        if (c.With6013) picks[6013] = 1;
        Learn(6000, picks);
        // Drops the crystal of the case before, which would otherwise also act in the cases meant
        // to have none.
        M->JingShiCombineInstList.clear();
        if (c.P > 0) AddCrystal(SkillHeiDongSmall::CrystalId, std::make_shared<JingShiModifier>(), {c.P});
        Unit z = Zombie(2, {-2, 0, 0});
        auto* small = Place<SkillHeiDongSmall>(SkillHeiDongSmall::TemplatePath, {-2, 0, 0});
        ASSERT_NE(small, nullptr);
        // The drop target is the hole's own place, so it stays over the zombie.
        small->SetDropPos({-2, 0, 0});
        Run(Row(6006).Duration + 0.1);
        int explosions = 0;
        for (const HitLog::Hit& h : z.Log->Hits)
            if (h.IsExplosion) {
                ++explosions;
                EXPECT_EQ(h.SkillId, c.ExplosionSkill) << c.Rule;
                EXPECT_NEAR(h.Damage, c.Damage, 1e-3) << c.Rule;
            }
        EXPECT_EQ(explosions, c.ExplosionSkill ? 1 : 0) << c.Rule;
        // The small hole's ordinary hits must arrive in each case; without them, no explosion
        // could simply mean that the zombie was out of reach.
        EXPECT_GT(z.Log->Count(6006), 0) << c.Rule;
        eng::Object::Destroy(z.C().GetGameObject());
        Run(0.05);
        M->SkillChooseInfos.clear();
    }
}

TEST_F(HeiDongTest, PicksChangeItsNumbersAndOffers) {
    SkillChooseInfo& info = Learn(6000, {{6002, 1}, {6007, 1}, {6003, 2}}, 1);
    EXPECT_EQ(info.LaunchContinuousNum(1), 3);
    EXPECT_FLOAT_EQ(info.Duration(), Row(6000).Duration + 10);
    SkillHeiDongModifier modifier;
    // The levels straddle each threshold: 6004 is refused at 1 and offered at 2, 6008 refused at
    // 17 and offered at 18.
    struct Offer {
        int SubSkill, Level;
        bool Offered;
    } offers[] = {{6004, 1, false}, {6004, 2, true}, {6008, 17, false}, {6008, 18, true}, {6001, 1, true}};
    for (const Offer& o : offers) {
        SetLevel(6000, o.Level);
        EXPECT_EQ(modifier.CanChoose(info, Row(o.SubSkill)), o.Offered) << o.SubSkill << " at " << o.Level;
    }

    // 6012 makes the hole's own energy hits 80 % stronger, nothing else.
    M->ChooseSkill(6012, 0);
    SkillModifier* global = M->GlobalSkillModifier(6000);
    ASSERT_NE(global, nullptr);
    // The two contexts differ only in their source row and share the damage type set below, so the
    // row alone decides who gets the 80.
    DamageContext hole(Row(6000), M->RoleHealtherInst, 10), blast(Row(6005), M->RoleHealtherInst, 10);
    hole.DamageType = blast.DamageType = DamageTypeEnum::NengLiang;
    global->OnModifyDamageEx(info, hole);
    global->OnModifyDamageEx(info, blast);
    EXPECT_FLOAT_EQ(hole.Damage.pctAdd, 80);
    EXPECT_FLOAT_EQ(blast.Damage.pctAdd, 0);
}

}  // namespace
}  // namespace holeflame
