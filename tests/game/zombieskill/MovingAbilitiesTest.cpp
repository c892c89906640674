// The movement, aura, summon and projectile abilities in a running battle on the manual clock.
#include <algorithm>
#include <map>
#include <string>

#include "Base/Util/TablesUtil.h"
#include "Gen/CfgSkill.h"
#include "Main/Fight/DamageContext.h"
#include "Main/Fight/Effect/EffectReduceSpeedModifier.h"
#include "Main/Fight/House/HouseHealther.h"
#include "Main/Fight/Zombie/ZombieAttackRoleBullet.h"
#include "Main/Fight/Zombie/ZombieBullet.h"
#include "Main/Fight/ZombieSkill/Zombie10SkillHandler.h"
#include "Main/Fight/ZombieSkill/Zombie1SkillHandler.h"
#include "Main/Fight/ZombieSkill/Zombie21SkillHandler.h"
#include "Main/Fight/ZombieSkill/Zombie34SkillHandler.h"
#include "Main/Fight/ZombieSkill/ZombieSkillKeys.h"
#include "engine/core/Scene.h"
#include "support/FightFixture.h"
#include "support/LogCapture.h"

namespace fight {
namespace {

// The battle runs on real manager updates here, so each test places units, advances the clock with
// Run and reads effects, positions or shots. Stand and Plain pin units in place to keep walking
// out of the result; tests about movement call Spawn directly instead.
class MovingAbilitiesTest : public FightTest {
protected:
    void SetUp() override {
        FightTest::SetUp();
        // M is taken from the reference Start() returns, so it can be used only once SetUp has
        // run.
        M = &Start();
    }
    static ZombieController& Ctl(const ZombieInstPtr& z) {
        return *z->Transform.Get()->GetComponent<ZombieController>();
    }
    static eng::Vector3 Pos(const ZombieInstPtr& z) { return z->Transform.Get()->GetTransform().LocalPosition(); }
    static void MoveTo(const ZombieInstPtr& z, eng::Vector3 p) {
        z->Transform.Get()->GetTransform().SetLocalPosition(p);
    }
    // A zombie of the kind with its abilities, standing still and not striking.
    ZombieInstPtr Stand(int kind, eng::Vector3 pos, int health = 100000) {
        ZombieInstPtr z = Spawn(*M, kind, pos);
        // The position is written again after the spawn, so the unit stands exactly at pos
        // whatever the spawn did with it.
        MoveTo(z, pos);
        // Both values are set together, so the unit starts at full health and percentage heals
        // have a round base: 20 % of the default 100000 is 20000.
        z->Health = z->HealthMax = health;
        // The stop stays under the key "test" and no helper releases it.
        Ctl(z).SetStopMove("test", true);
        Ctl(z).SetStopAttack("test", true);
        return z;
    }
    // One that has no abilities.
    ZombieInstPtr Plain(eng::Vector3 pos) {
        ZombieInstPtr z = Stand(2, pos);
        // The list is cleared as well, so whatever the spawn attached, this unit can only receive
        // effects and never cause them.
        z->SkillHandlers.clear();
        return z;
    }
    static void Kill(const ZombieInstPtr& z) {
        // The amount is far above the 100000 health Stand gives, and it goes through Damage, so
        // death takes its normal path rather than a flag being set by hand.
        DamageContext hit(0, nullptr, 1e9f);
        Ctl(z).Damage(hit);
    }
    template <class T>
    static std::shared_ptr<T> Handler(const ZombieInstPtr& z) {
        // Returns the first handler that casts to T, or null when there is none. Asking for
        // ISkillHandler itself therefore gives the first handler of whatever type.
        for (auto& h : z->SkillHandlers)
            if (auto t = std::dynamic_pointer_cast<T>(h)) return t;
        return nullptr;
    }
    // The manager's children of that name not yet going.
    int Shots(const std::string& name) const {
        int n = 0;
        // Looks at the manager's direct children only; a shot parented elsewhere would not be
        // counted.
        eng::Transform& root = M->GetTransform();
        for (int i = 0; i < root.ChildCount(); ++i) {
            eng::GameObject* o = root.GetChild(i)->GetGameObject();
            if (o->Name() == name && !o->IsDestroying()) ++n;
        }
        return n;
    }
    // Returns a separate list in the manager's order, so a later spawn or removal does not disturb
    // a loop over the result.
    std::vector<ZombieInstPtr> OfKind(int kind) const {
        std::vector<ZombieInstPtr> out;
        for (auto& z : M->ZombieInsts)
            if (z->ConfigDataId() == kind) out.push_back(z);
        return out;
    }

    FightManager* M = nullptr;
};

// ---- The zigzag flyer ----

TEST_F(MovingAbilitiesTest, FlyerArcsBulgeAwayFromTheEdgeAndAlternateInTheMiddle) {
    // Each letter is the side of one arc in turn. Near the right edge (4) the four arcs bulge
    // left, near the left edge (-4.2) right, and at 0 they take turns.
    const struct {
        float X;
        std::string Sides;
    } cases[] = {{4, "LLLL"}, {0, "RLRL"}, {-4.2f, "RRRR"}};
    for (const auto& c : cases) {
        ZombieInstPtr flyer = Stand(1, {c.X, 9, 0});
        auto arc = Handler<Zombie1SkillHandler>(flyer);
        ASSERT_TRUE(arc);
        // Fixing the flag gives the middle case a known first side: from false, the arcs at x 0 go
        // R, L, R, L.
        arc->_isControlPointLeft = false;
        std::string sides;
        for (int i = 0; i < 4; ++i) {
            // The arc is planned by a direct call with no time passing. Moving the flyer to the
            // target afterwards makes it the start of the next arc, so from y 9 the targets are 7,
            // 5, 3 and 1.
            arc->NewTargetPos(Ctl(flyer));
            // Start and end share the same x, so comparing the control point with the start is
            // enough to tell the side.
            sides += arc->_controlPoint.X < arc->_startPos.X ? 'L' : 'R';
            EXPECT_FLOAT_EQ(arc->_targetPos.X, c.X) << "an arc ends at the x where it began";
            EXPECT_FLOAT_EQ(arc->_targetPos.Y, arc->_startPos.Y - 2);
            MoveTo(flyer, {arc->_targetPos.X, arc->_targetPos.Y, 0});
        }
        EXPECT_EQ(sides, c.Sides) << c.X;
    }
}

TEST_F(MovingAbilitiesTest, FlyerFliesItsArcsDownAndItsLastArcEndsOnTheLine) {
    ZombieInstPtr flyer = Spawn(*M, 1, {0, -6.2f, 0});
    MoveTo(flyer, {0, -6.2f, 0});
    // This short run lets the unit start and may already move it, so it is put back at -6.2 before
    // the arc under test is planned.
    Run(0.01);
    MoveTo(flyer, {0, -6.2f, 0});
    auto arc = Handler<Zombie1SkillHandler>(flyer);
    ASSERT_TRUE(arc);
    EXPECT_NEAR(Ctl(flyer).GetTransform().LocalScale().X, 1.3f, 1e-5f) << "gives experience: larger";
    arc->NewTargetPos(Ctl(flyer));
    // A full step of 2 would end at -8.2, beyond the line at -8, so the last arc is cut short to
    // 1.8.
    EXPECT_FLOAT_EQ(arc->_targetPos.Y, -8);
    const float duration = arc->_duration;
    // The time comes from the height lost, 1.8, and not from the longer curved path.
    EXPECT_NEAR(duration, 1.8f / flyer->FinalSpeed, 1e-4f);
    Run(duration * 0.5);
    EXPECT_GT(std::abs(Pos(flyer).X), 0.5f) << "off the straight line mid-arc";
    // The extra 0.1 s carries the flyer past the end of the arc, so the switch to attacking has
    // happened too.
    Run(duration * 0.5 + 0.1);
    // On the line as the walk measures it.
    EXPECT_NEAR(Pos(flyer).X, 0, 1e-5f);
    EXPECT_NEAR(Pos(flyer).Y, -8, 1e-5f);
    EXPECT_EQ(Ctl(flyer).State(), ZombieState::Attack);
}

TEST_F(MovingAbilitiesTest, GroundSkillsMissTheFlyerAndOtherHitsLand) {
    ZombieInstPtr flyer = Stand(1, {0, 5, 0}, 1000);
    const auto& skills = Base::Util::TablesUtil::Tables().TbSkill();
    // Both skills are dodged: the flag is set on the caller's context, which Damage takes by
    // reference, and no health is lost.
    for (int ground : {10000, 7000}) {
        DamageContext hit(skills.Get(ground), nullptr, 100);
        Ctl(flyer).Damage(hit);
        EXPECT_TRUE(hit.IsShanBi) << ground;
        EXPECT_EQ(flyer->Health, 1000) << ground;
    }
    // This hit is built from 0 instead of a skill row, so the ground rule does not apply and the
    // full 100 comes off.
    DamageContext gun(0, nullptr, 100);
    Ctl(flyer).Damage(gun);
    EXPECT_FALSE(gun.IsShanBi);
    EXPECT_EQ(flyer->Health, 900);
}

TEST_F(MovingAbilitiesTest, AFlyerThatCannotMoveWaitsAndStartsAfreshFromWhereItStands) {
    ZombieInstPtr flyer = Spawn(*M, 1, {1, 8, 0});
    Run(0.5);
    // A reduction of 100 takes the whole speed away. Given with duration 0, the effect is still
    // there after a second and goes only when removed by its key.
    Ctl(flyer).AddEffect("slow", 0, std::make_shared<EffectReduceSpeedModifier>(100));
    EXPECT_EQ(flyer->FinalSpeed, 0);
    const eng::Vector3 held = Pos(flyer);
    Run(1);
    EXPECT_EQ(Pos(flyer), held) << "waits in place";
    Ctl(flyer).RemoveEffect("slow");
    // One short step is enough to begin a new arc. Its start must be the held position, not the
    // start of the arc that was interrupted.
    Run(0.02);
    auto arc = Handler<Zombie1SkillHandler>(flyer);
    EXPECT_FLOAT_EQ(arc->_startPos.X, held.X);
    EXPECT_FLOAT_EQ(arc->_startPos.Y, held.Y);
    EXPECT_LT(Pos(flyer).Y, held.Y);

    // A freeze stops the walk; the thaw starts a new arc there.
    Ctl(flyer).SetFroze(true);
    // Read after the freeze, so the comparison below covers just the frozen half second.
    const eng::Vector3 frozen = Pos(flyer);
    Run(0.5);
    EXPECT_EQ(Pos(flyer), frozen);
    Ctl(flyer).SetFroze(false);
    // No time runs between the thaw and this check, so the new arc is planned inside
    // SetFroze(false) itself.
    EXPECT_FLOAT_EQ(arc->_startPos.Y, frozen.Y);
}

// ---- The shield and heal auras ----

TEST_F(MovingAbilitiesTest, ShieldAuraShieldsUpToItsLimitAndAFifthOnlyByEnteringAgain) {
    ZombieInstPtr aura = Stand(10, {0, 5, 0});
    std::vector<ZombieInstPtr> near;
    // The four stand at x -1.5, -0.5, 0.5 and 1.5, at most about 1.6 from the aura.
    for (int i = 0; i < 4; ++i) near.push_back(Plain({-1.5f + i, 5.5f, 0}));
    // The aura must take these four before the fifth exists; otherwise it would not be certain
    // which unit is left out.
    Run(0.05);
    ZombieInstPtr fifth = Plain({0, 4, 0});
    Run(0.05);
    for (auto& z : near) {
        EXPECT_TRUE(Ctl(z).HasEffect("zs10"));
        EXPECT_TRUE(Ctl(z).HasEffectObject("zsef10"));
    }
    EXPECT_FALSE(Ctl(fifth).HasEffect("zs10")) << "four already shielded";
    EXPECT_FALSE(Ctl(aura).HasEffect("zs10")) << "never the owner";
    EXPECT_TRUE(Ctl(aura).HasEffectObject("skillef"));

    // Energy and electric hits lose 60 %; others do not.
    DamageContext energy(0, nullptr, 100);
    energy.DamageType = DamageTypeEnum::NengLiang;
    const int before = near[0]->Health;
    Ctl(near[0]).Damage(energy);
    // The 60 % reduction leaves 40 of the 100.
    EXPECT_EQ(before - near[0]->Health, 40);

    // The move puts the unit 8 below the aura, well outside, which frees one of the four places.
    MoveTo(near[0], {0, -3, 0});
    Run(0.05);
    EXPECT_FALSE(Ctl(near[0]).HasEffect("zs10"));
    EXPECT_TRUE(Ctl(near[0]).HasEffectObject("zsef10")) << "the shield goes 0.5 s later";
    EXPECT_FALSE(Ctl(fifth).HasEffect("zs10")) << "only a new entry counts";
    Run(0.5);
    EXPECT_FALSE(Ctl(near[0]).HasEffectObject("zsef10"));

    MoveTo(fifth, {0, -3, 0});
    // The aura needs this step to notice the exit. Moving out and back without time between would
    // leave it nothing to see, and the unit would not count as entering again.
    Run(0.05);
    MoveTo(fifth, {0, 4, 0});
    Run(0.05);
    EXPECT_TRUE(Ctl(fifth).HasEffect("zs10"));
}

TEST_F(MovingAbilitiesTest, TwoShieldAurasShareOneKeyAndLeavingEitherTakesIt) {
    ZombieInstPtr a = Stand(10, {-1, 5, 0});
    ZombieInstPtr b = Stand(10, {1, 5, 0});
    // The unit stands 1 away from both auras, so it is inside both when the key is given.
    ZombieInstPtr between = Plain({0, 5, 0});
    Run(0.05);
    EXPECT_TRUE(Ctl(between).HasEffect("zs10"));
    MoveTo(a, {-4, -5, 0});
    Run(0.05);
    // The effect has one key and no count of its givers, so the exit from a removes it, and b
    // gives it again only on a new entry.
    EXPECT_FALSE(Ctl(between).HasEffect("zs10")) << "still inside b, yet the shared key is gone";
}

TEST_F(MovingAbilitiesTest, AurasTakeBackWhatTheyGaveWhenTheirOwnerDies) {
    ZombieInstPtr shield = Stand(10, {-2, 5, 0});
    ZombieInstPtr heal = Stand(34, {2, 5, 0});
    ZombieInstPtr nearShield = Plain({-2.5f, 5.5f, 0});
    ZombieInstPtr nearHeal = Plain({2.5f, 5.5f, 0});
    // Lowered so that the first heal shows in full instead of being hidden by the maximum.
    nearHeal->Health = 1000;
    Run(0.05);
    EXPECT_TRUE(Ctl(nearShield).HasEffect("zs10"));
    EXPECT_TRUE(Ctl(nearHeal).HasEffect("zs34"));
    EXPECT_TRUE(Ctl(heal).HasEffectObject("zsef"));
    EXPECT_EQ(nearHeal->Health, 1000 + 20000) << "20 % of its maximum at once";
    Kill(shield);
    Kill(heal);
    Run(0.05);
    EXPECT_FALSE(Ctl(nearShield).HasEffect("zs10"));
    // After the owner's death the shield object is gone within 0.05 s, unlike the half second it
    // lingers when a unit walks out.
    EXPECT_FALSE(Ctl(nearShield).HasEffectObject("zsef10"));
    EXPECT_FALSE(Ctl(nearHeal).HasEffect("zs34"));
    // A long wait catches an aura that would still give its effect from a timer after its owner
    // died.
    Run(5);
    EXPECT_FALSE(Ctl(nearShield).HasEffect("zs10"));
    EXPECT_FALSE(Ctl(nearHeal).HasEffect("zs34"));
}

TEST_F(MovingAbilitiesTest, HealAuraHealsEveryUnitInsideEverySecondUntilItLeaves) {
    ZombieInstPtr heal = Stand(34, {0, 5, 0});
    std::vector<ZombieInstPtr> inside;
    // Six units, from x -2.5 to 2.5, are more than the four the shield aura takes.
    for (int i = 0; i < 6; ++i) {
        inside.push_back(Plain({-2.5f + i, 5, 0}));
        inside.back()->Health = 1;
    }
    Run(0.05);
    for (auto& z : inside) EXPECT_EQ(z->Health, 20001) << "no limit";
    // At 1.05 s the heal on entry and one repeat have landed: 1 + 20000 + 20000.
    Run(1);
    EXPECT_EQ(inside[0]->Health, 40001);
    MoveTo(inside[0], {0, -5, 0});
    // The unit that left must stay at 40001 while those still inside gain more.
    Run(1.5);
    EXPECT_FALSE(Ctl(inside[0]).HasEffect("zs34"));
    EXPECT_EQ(inside[0]->Health, 40001);
    EXPECT_GT(inside[1]->Health, 40001);
}

// ---- Healer, summoner, sprinter, haste ----

TEST_F(MovingAbilitiesTest, HealerWaitsForAWoundedZombieAndHealsItselfWhenAlone) {
    ZombieInstPtr healer = Stand(11, {0, 5, 0}, 1000);
    ZombieInstPtr other = Plain({2, 5, 0});
    // Both units are at full health, so the first round finds nobody to heal.
    Run(2.1);
    EXPECT_FALSE(Ctl(healer).HasEffect("zs11"));
    EXPECT_FALSE(Ctl(other).HasEffect("zs11"));
    healer->Health = 500;
    Run(2);
    EXPECT_TRUE(Ctl(healer).HasEffect("zs11"));
    EXPECT_FALSE(Ctl(other).HasEffect("zs11"));
    // The healer is the one wounded unit, and by 4.1 s one heal has landed: 500 plus 10 % of 1000.
    EXPECT_EQ(healer->Health, 600) << "10 % at once";
}

TEST_F(MovingAbilitiesTest, SummonerCallsKindSevenAtTheHerosLevelInsideItsBounds) {
    // The level is set before the call because the summoned units take it as their Wave.
    M->SetRoleLevel(6);
    // Placed near the right edge and the stop line so that the limits matter: the called units
    // stay at or left of 4.9 and at or above -8.
    ZombieInstPtr summoner = Stand(8, {4.5f, -7.5f, 0});
    Run(5.05);
    auto called = OfKind(7);
    // The number called varies, so a range is checked.
    ASSERT_GE(called.size(), 2u);
    ASSERT_LE(called.size(), 4u);
    for (auto& z : called) {
        EXPECT_EQ(z->Wave, 6);
        EXPECT_TRUE(z->IsAddExp);
        const eng::Vector3 p = Pos(z);
        EXPECT_GE(p.X, 3.5f);
        EXPECT_LE(p.X, 4.9f);
        EXPECT_GE(p.Y, -8);
        EXPECT_LE(p.Y, -7.5f);
        EXPECT_TRUE(z->SkillHandlers.empty()) << "kind 7 has no ability";
    }
    // Its own hits ignore half the wall's defence.
    FloatNumeric defense(100);
    // The factory gives kind 8 a share of 0.5, so a defence of 100 counts as 50.
    Handler<ISkillHandler>(summoner)->OnModifyTargetDefense(Ctl(summoner), *M->HouseHealtherInst, defense);
    EXPECT_FLOAT_EQ(defense.Update(), 50);
}

TEST_F(MovingAbilitiesTest, SprinterAndHasteAuraSpeedUpOnTheirTimers) {
    ZombieInstPtr sprinter = Spawn(*M, 6, {3, 11, 0});
    ZombieInstPtr haste = Stand(12, {-2, 5, 0});
    ZombieInstPtr near = Plain({-1, 5, 0});
    ZombieInstPtr far = Plain({1, 5, 0});
    const float base = sprinter->FinalSpeed;
    const double t0 = eng::Time::ScaledTime();
    bool sprinted = false;
    // The moment of the sprint is not fixed, so it is polled every 0.1 s for up to 6 s. Stopping
    // at the first sighting means the speed below is read while the sprint is on.
    for (int i = 0; i < 60 && !sprinted; ++i) {
        Run(0.1);
        sprinted = Ctl(sprinter).HasEffect("zskill6");
    }
    EXPECT_TRUE(sprinted);
    EXPECT_FLOAT_EQ(sprinter->FinalSpeed, base * 3);
    // Fills up to 5.1 s since the start, whatever the loop used: a sprint seen at 3 s leaves 2.1 s
    // to run. The max guards against a negative time.
    Run(std::max(0.0, 5.1 - (eng::Time::ScaledTime() - t0)));
    EXPECT_TRUE(Ctl(near).HasEffect("zskill12"));
    // The haste radius is 1.5; near stands 1 away and far stands 3 away.
    EXPECT_FALSE(Ctl(far).HasEffect("zskill12"));
    EXPECT_FALSE(Ctl(haste).HasEffect("zskill12"));
}

// ---- Shredder and anti-heal ----

TEST_F(MovingAbilitiesTest, ShredderStacksStopAtTwentyAndOutliveTheShredders) {
    HouseController& house = House();
    M->HouseHealtherInst->Defense = 100;
    // Enough health that 21 hits cannot bring the house down before the stacks are counted.
    M->HouseHealtherInst->HealthMax = M->HouseHealtherInst->Health = 1000000;
    ZombieInstPtr shredder = Stand(21, {0, 5, 0});
    for (int i = 0; i < 21; ++i) {
        // The shredder is passed as the attacker, which is what brings its handler into the hit.
        DamageContext hit(0, shredder, 10);
        house.Damage(hit);
    }
    EXPECT_EQ(house.SkillIntValue(ZombieSkillKeys::DefenseShredStacks), 20) << "the 21st adds nothing";
    Kill(shredder);
    Run(3);
    ZombieInstPtr next = Stand(21, {1, 5, 0});
    FloatNumeric defense(100);
    // This shredder has hit nothing yet, so the reduction comes from the stacks kept on the house:
    // 20 of them take 60 %, and 100 becomes 40.
    Handler<Zombie21SkillHandler>(next)->OnModifyTargetDefense(Ctl(next), *M->HouseHealtherInst, defense);
    EXPECT_FLOAT_EQ(defense.Update(), 40) << "-60 % kept for the battle";
}

TEST_F(MovingAbilitiesTest, AntiHealWeakensOnlyTheHousesHealsByTheLargestKeyedShare) {
    auto& record = *M->HouseHealtherInst;
    record.HealthMax = 100000;
    // Resets health before each heal, so the result is the gain of that heal alone, far from the
    // maximum of 100000.
    auto healed = [&] {
        record.Health = 1000;
        House().AddHealth(100);
        return record.Health - 1000;
    };
    EXPECT_EQ(healed(), 100);
    ZombieInstPtr first = Stand(48, {0, 5, 0});
    Run(0.02);
    EXPECT_EQ(healed(), 50);
    ZombieInstPtr second = Stand(48, {1, 5, 0});
    Run(0.02);
    EXPECT_EQ(M->KeyToInt[ZombieSkillKeys::AntiHealZombiesAlive], 2);
    // Two of kind 48 still leave 50, not 25: the second raises the count but adds no second cut.
    EXPECT_EQ(healed(), 50) << "one subscription for every 48";
    ZombieInstPtr strong = Stand(55, {2, 5, 0});
    Run(0.02);
    // The larger cut replaces the smaller. Multiplying 50 % by 40 % would have given 20.
    EXPECT_EQ(healed(), 40);
    ZombieInstPtr zombie = Plain({3, 5, 0});
    zombie->Health = 1000;
    Ctl(zombie).AddHealth(100);
    EXPECT_EQ(zombie->Health, 1100) << "other units' heals unchanged";

    // With the strongest gone, the share of kind 48 must come back rather than the full heal.
    Kill(strong);
    Run(3);
    EXPECT_EQ(healed(), 50);
    Kill(first);
    Run(3);
    // The count falls by one per death, and the cut is lifted only when it reaches 0.
    EXPECT_EQ(M->KeyToInt[ZombieSkillKeys::AntiHealZombiesAlive], 1);
    EXPECT_EQ(healed(), 50) << "the second still counts";
    Kill(second);
    Run(3);
    EXPECT_EQ(M->KeyToInt[ZombieSkillKeys::AntiHealZombiesAlive], 0);
    EXPECT_EQ(healed(), 100);
}

// ---- Throwers and the teleporter ----

TEST_F(MovingAbilitiesTest, ParalysisThrowerThrowsOnlyAboveItsLimit) {
    Stand(62, {-2, -8, 0});
    // Longer than the 5.1 s in which the higher thrower below gets its shot away, so the silence
    // is not a matter of waiting too briefly.
    Run(5.5);
    EXPECT_EQ(Shots("ZombieSkill62"), 0) << "at its stop line: nothing";
    ZombieInstPtr high = Stand(62, {2, 0, 0});
    Run(4.5);
    EXPECT_EQ(Shots("ZombieSkill62"), 0) << "winding up";
    // Brings the higher thrower to 5.1 s. The low one is still standing, so a single shot also
    // shows that it stayed silent.
    Run(0.6);
    EXPECT_EQ(Shots("ZombieSkill62"), 1);
}

TEST_F(MovingAbilitiesTest, StunAndParalysisShotsFlyAtTheHero) {
    Stand(26, {0, 5, 0});
    Stand(36, {2, 5, 0});
    // The most seen at once in 7 s: one spinning stun shot, one fan of three.
    int stun = 0, fan = 0;
    // 142 steps of 0.05 s make 7.1 s. Shots come and go, so the peak is tracked instead of a count
    // at the end.
    for (int i = 0; i < 142; ++i) {
        Run(0.05);
        stun = std::max(stun, Shots("ZombieShot26"));
        fan = std::max(fan, Shots("ZombieSkill36_2"));
        for (auto* shot : eng::FindObjectsOfType<ZombieAttackRoleBullet>())
            EXPECT_EQ(shot->GetGameObject()->Layer(), GM::GameLayers::BulletToPlayer);
    }
    EXPECT_EQ(stun, 1);
    EXPECT_EQ(fan, 3);
}

TEST_F(MovingAbilitiesTest, TeleporterReappearsInsideItsBoundsAndFiresThreeShotsDown) {
    // Uses the real prefab rather than the fixture's template, because the teleport depends on an
    // animation.
    auto tpl = eng::Templates::Load("Prefabs/Fight/Zombie/53");
    auto z = std::make_shared<ZombieInst>(Row(53), 1, Mode.get());
    M->CreateZombie(z, {0, 10, 0}, tpl.get(), false);
    MoveTo(z, {0, 10, 0});
    // Only striking is stopped; the unit goes on walking between its teleports.
    Ctl(z).SetStopAttack("test", true);
    int moves = 0;
    eng::Vector3 last = Pos(z);
    for (int i = 0; i < 300 && moves < 2; ++i) {
        Run(0.1);
        const eng::Vector3 p = Pos(z);
        // Walking just lowers y, so a sideways change or a rise in y can only be a teleport.
        if (std::abs(p.X - last.X) > 1e-4f || p.Y - last.Y > 1e-4f) {
            ++moves;
            EXPECT_GE(p.X, -4.9f);
            EXPECT_LE(p.X, 4.9f);
            // The landing height is a whole number from -2 to 3.
            EXPECT_EQ(p.Y, std::round(p.Y));
            EXPECT_GE(p.Y, -2);
            EXPECT_LE(p.Y, 3);
        }
        last = p;
    }
    EXPECT_EQ(moves, 2);
    Run(1);
    EXPECT_GE(Shots("ZombieShot53"), 3);
}

TEST_F(MovingAbilitiesTest, TeleporterWithoutItsAnimationStaysAndWalksOn) {
    support::LogCapture logs;
    ZombieInstPtr z = Spawn(*M, 53, {1, 11, 0});  // the test template has no skeleton
    MoveTo(z, {1, 11, 0});
    // Long enough for a teleport to be tried and given up.
    Run(8.1);
    // The failed attempt must not leave the unit stopped; the unchanged x and lower y show that it
    // simply walked on.
    EXPECT_FALSE(Ctl(z).IsStopMove());
    EXPECT_FLOAT_EQ(Pos(z).X, 1);
    EXPECT_LT(Pos(z).Y, 11);
    // The missing animation is reported by name in the log.
    EXPECT_TRUE(logs.Contains("xiaoshi"));
}

}  // namespace
}  // namespace fight
