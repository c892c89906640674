/*
 * Checks how effects enter, act on and leave a fighting unit. Most tests build a unit with
 * MakeUnit, add effects under string keys through its controller, advance the clock with Run and
 * read the result from the unit's Record or the controller's queries. Two small helper classes
 * serve where only the hooks or the duration matter, and the later tests use the real modifiers.
 * Time adds up within a test, so an expected value depends on the earlier Run calls as well as the
 * latest one.
 */
#include "Main/Fight/DamageContext.h"
#include "Main/Fight/Effect/EffectAddHealthModifier.h"
#include "Main/Fight/Effect/EffectAddHealthMono.h"
#include "Main/Fight/Effect/EffectAttackCdModifier.h"
#include "Main/Fight/Effect/EffectFrozeModifier.h"
#include "Main/Fight/Effect/EffectInvincibleModifier.h"
#include "Main/Fight/Effect/EffectJiaSuModifier.h"
#include "Main/Fight/Effect/EffectLiuXueModifier.h"
#include "Main/Fight/Effect/EffectMaBiModifier.h"
#include "Main/Fight/Effect/EffectReduceSpeedModifier.h"
#include "Main/Fight/Effect/EffectVertigoModifier.h"
#include "Main/Fight/Effect/EffectYinRanModifier.h"
#include "Main/Fight/Effect/EffectZhiMangModifier.h"
#include "support/UnitsFixture.h"

namespace units {
namespace {

// Counts its start and end hooks; negative or not, vetoing or not, as asked.
class Probe : public EffectModifer {
public:
    explicit Probe(bool negative = true, bool veto = false) : _negative(negative), _veto(veto) {}
    bool IsNegative() override { return _negative; }
    // Returning true refuses the effect before OnStartEffect, so a vetoed probe must end with
    // Starts at 0.
    bool OnPrevEffect(const std::string&, HealtherController&) override { return _veto; }
    void OnStartEffect(EffectInfo&, HealtherController&) override { ++Starts; }
    void OnEndEffect(EffectInfo&, HealtherController&) override { ++Ends; }
    int Starts = 0, Ends = 0;

private:
    bool _negative, _veto;
};

// Stretches negative effects to twice their length: 100 points of PctAdd on a base of 1 s give 1 *
// (1 + 100 / 100) = 2 s.
class DoubleDuration : public JingShiModifier {
public:
    void OnModifyNagativeEffectDuration(JingShiCombineInst&, FloatNumeric& d) override {
        d.AddModifier(ModifierType::PctAdd, 100.0f);
    }
};

}  // namespace

TEST_F(UnitsTest, AddEffectAppliesOrRefusesByImmunityVetoesAndArmour) {
    struct Case {
        const char* What;
        std::function<void(Unit&)> Prepare;
        bool Negative, EffectVeto, Applied;
        // Armour left after one attempt. A blocked effect costs one point, so 2 becomes 1, while
        // the handler's veto leaves 1 at 1.
        int ArmorAfter;
    };
    const Case cases[] = {
        {"plain negative effect", [](Unit&) {}, true, false, true, 0},
        {"immune unit refuses a negative effect", [](Unit& u) { u.Record->IsIgnoreNagetiveEffect = true; }, true, false,
         false, 0},
        {"immune unit accepts a helpful effect", [](Unit& u) { u.Record->IsIgnoreNagetiveEffect = true; }, false, false,
         true, 0},
        {"the effect's own veto", [](Unit&) {}, true, true, false, 0},
        {"a handler's veto uses no armour",
         [](Unit& u) {
             // With armour also set, this case fixes the order: if armour were spent before the
             // handler is asked, the count would drop to 0.
             u.Handler->VetoEffect = true;
             u.Record->Armor = 1;
         },
         true, false, false, 1},
        {"armour blocks a helpful effect too", [](Unit& u) { u.Record->Armor = 1; }, false, false, false, 0},
        {"armour 2 blocks and counts down", [](Unit& u) { u.Record->Armor = 2; }, true, false, false, 1},
        {"armour never goes below 0", [](Unit& u) { u.Record->Armor = 0; }, true, false, true, 0},
        {"negative armour reads as none and stays", [](Unit& u) { u.Record->Armor = -3; }, true, false, true, -3},
    };
    for (const auto& c : cases) {
        Unit u = MakeUnit(100, c.What);
        c.Prepare(u);
        auto probe = std::make_shared<Probe>(c.Negative, c.EffectVeto);
        u.C().AddEffect("k", 0, probe);
        EXPECT_EQ(u.C().HasEffect("k"), c.Applied) << c.What;
        EXPECT_EQ(probe->Starts, c.Applied ? 1 : 0) << c.What;
        EXPECT_EQ(u.Record->Armor, c.ArmorAfter) << c.What;
        EXPECT_EQ(u.C().HasNegativeEffect(), c.Applied && c.Negative) << c.What;
    }
    Unit u = MakeUnit(100, "armour then effect");
    u.Record->Armor = 1;
    u.C().AddEffect("a", 0, std::make_shared<Probe>(false));
    u.C().AddEffect("b", 0, std::make_shared<Probe>(false));
    EXPECT_FALSE(u.C().HasEffect("a"));
    EXPECT_TRUE(u.C().HasEffect("b"));
    EXPECT_EQ(u.Record->Armor, 0);
}

TEST_F(UnitsTest, EffectsExpireInScaledTimeAndDurationZeroLastsUntilRemoved) {
    Battle.AddCrystal(std::make_shared<DoubleDuration>());
    Unit u = MakeUnit();
    auto timed = std::make_shared<Probe>();
    u.C().AddEffect("timed", 1.0f, timed);  // the crystal doubles it to 2 s
    u.C().AddEffect("forever", 0.0f, std::make_shared<Probe>(false));
    // At scale 0 battle time stands still, so ten seconds of Run use up none of the 2 s.
    eng::Time::SetTimeScale(0);
    Run(10.0);
    EXPECT_TRUE(u.C().HasEffect("timed"));
    eng::Time::SetTimeScale(2);
    Run(0.9);  // 1.8 s of battle time
    EXPECT_TRUE(u.C().HasEffect("timed"));
    Run(0.2);
    EXPECT_FALSE(u.C().HasEffect("timed"));
    EXPECT_EQ(timed->Ends, 1);
    EXPECT_TRUE(u.C().HasNegativeEffect());  // stays while any effect remains, the helpful one here
    Run(30.0);
    EXPECT_TRUE(u.C().HasEffect("forever"));
    u.C().RemoveEffect("forever");
    u.C().RemoveEffect("forever");  // absent: nothing
    EXPECT_FALSE(u.C().HasEffect("forever"));
}

TEST_F(UnitsTest, ReplacingAnEffectRestartsItsTimeWithoutTheEndHook) {
    Unit u = MakeUnit();
    auto first = std::make_shared<Probe>(), second = std::make_shared<Probe>();
    u.C().AddEffect("stun", 1.0f, first);
    Run(0.8);
    // Added at 0.8 s, the second probe takes over the key and is due at 1.8 s. The first one is
    // dropped without OnEndEffect, so a modifier must not count on that hook when its key is
    // reused.
    u.C().AddEffect("stun", 1.0f, second);
    EXPECT_EQ(first->Ends, 0);
    Run(0.5);  // the first timer would have fired here
    EXPECT_TRUE(u.C().HasEffect("stun"));
    Run(0.6);
    EXPECT_FALSE(u.C().HasEffect("stun"));
    EXPECT_EQ(first->Ends, 0);
    EXPECT_EQ(second->Ends, 1);
}

TEST_F(UnitsTest, AnOldExpiryTimerNeverEndsALaterEffectUnderTheSameKey) {
    Unit u = MakeUnit();
    u.C().AddEffect("k", 1.0f, std::make_shared<Probe>());
    Run(0.5);
    u.C().RemoveEffect("k");
    // The key is free again at 0.5 s; the new entry is due at 2.5 s, while the removed one had
    // been due at 1.0 s.
    u.C().AddEffect("k", 2.0f, std::make_shared<Probe>());
    Run(0.8);  // past the first entry's expiry
    EXPECT_TRUE(u.C().HasEffect("k")) << "removed entry's timer ended the new one";

    u.C().Init();  // the house's reset clears the table and its timers
    u.C().AddEffect("k", 0.0f, std::make_shared<Probe>());
    // Init came at 1.3 s and the cleared entry was due 1.2 s later, so three seconds pass that
    // moment. The new entry has duration 0 and must survive it.
    Run(3.0);
    EXPECT_TRUE(u.C().HasEffect("k")) << "cleared entry's timer ended the new one";
}

TEST_F(UnitsTest, SlowsScaleOneAfterAnotherAndSpeedUpsAddPoints) {
    Unit u = MakeUnit();
    u.Record->InitSpeed = 2.0f;
    u.C().UpdateSpeed();
    EXPECT_FLOAT_EQ(u.Record->FinalSpeed, 2.0f);
    u.C().AddEffect("s1", 0, std::make_shared<EffectReduceSpeedModifier>(50));
    u.C().AddEffect("s2", 0, std::make_shared<EffectReduceSpeedModifier>(50));
    // A negative slow counts as a speed-up: -50 gives the factor 1.5, so the speed is 2 * 0.5 *
    // 0.5 * 1.5 = 0.75.
    u.C().AddEffect("up", 0, std::make_shared<EffectReduceSpeedModifier>(-50));
    EXPECT_FLOAT_EQ(u.Record->FinalSpeed, 2.0f * 0.5f * 0.5f * 1.5f);
    // The 100 points join the 50 already there, giving 1 + 1.5 = 2.5 and a speed of 1.25.
    // Multiplying the two speed-ups separately would give 1.5 * 2 = 3 instead.
    u.C().AddEffect("fast", 0, std::make_shared<EffectJiaSuModifier>(100));
    EXPECT_FLOAT_EQ(u.Record->FinalSpeed, 2.0f * 0.25f * 2.5f);
    u.C().AddEffect("stun", 0, std::make_shared<EffectVertigoModifier>());
    EXPECT_FLOAT_EQ(u.Record->FinalSpeed, 0.0f);
    u.C().RemoveEffect("stun");
    u.C().RemoveEffect("fast");
    u.C().RemoveEffect("s1");
    EXPECT_FLOAT_EQ(u.Record->FinalSpeed, 2.0f * 0.5f * 1.5f);

    Unit still = MakeUnit(100, "still");
    // InitSpeed stays 0 on this unit, and 7 is a marker: recomputing from 0 would overwrite it.
    still.Record->FinalSpeed = 7.0f;
    still.C().AddEffect("s", 0, std::make_shared<EffectReduceSpeedModifier>(50));
    EXPECT_FLOAT_EQ(still.Record->FinalSpeed, 7.0f) << "InitSpeed 0 changes nothing";

    Unit cd = MakeUnit(100, "cd");
    cd.C().AddEffect("cd", 0, std::make_shared<EffectAttackCdModifier>(-0.25f));
    EXPECT_FLOAT_EQ(cd.C().AttackCdTime(), 0.75f);
}

TEST_F(UnitsTest, TwoFreezesThawOnlyWhenTheLastEnds) {
    Unit u = MakeUnit();
    u.C().AddEffect("f1", 1.0f, std::make_shared<EffectFrozeModifier>());
    // The freezes are due at 1.0 s and 2.0 s, so the checks at 1.2 s and 2.2 s fall just after
    // each end.
    u.C().AddEffect("f2", 2.0f, std::make_shared<EffectFrozeModifier>());
    EXPECT_TRUE(u.C().IsFroze());
    EXPECT_TRUE(u.C().IsStopAttack());
    Run(1.2);
    EXPECT_TRUE(u.C().IsFroze()) << "the first freeze to end thawed the unit";
    Run(1.0);
    EXPECT_FALSE(u.C().IsFroze());
    EXPECT_FALSE(u.C().IsStopMove());

    u.Handler->VetoFroze = true;
    u.C().AddEffect("f3", 0, std::make_shared<EffectFrozeModifier>());
    EXPECT_FALSE(u.C().IsFroze());
}

// The stuns do not each hold the stop flags: the first end, at 1.0 s, clears them for both, while
// IsVertigo holds until 2.0 s. Code that asks whether a unit can move must therefore not infer it
// from IsVertigo.
TEST_F(UnitsTest, TwoStunsFreeMovementAtTheFirstEndButKeepTheStunUntilTheSecond) {
    Unit u = MakeUnit();
    u.C().AddEffect("v1", 1.0f, std::make_shared<EffectVertigoModifier>());
    u.C().AddEffect("v2", 2.0f, std::make_shared<EffectVertigoModifier>());
    EXPECT_TRUE(u.C().IsStopMove());
    Run(1.2);
    EXPECT_FALSE(u.C().IsStopMove());
    EXPECT_FALSE(u.C().IsStopAttack());
    EXPECT_TRUE(u.C().IsVertigo());
    Run(1.0);
    EXPECT_FALSE(u.C().IsVertigo());
}

// Each paralysis holds the stop flags under its own effect key, so movement returns only when the
// last one goes.
TEST_F(UnitsTest, ParalysisHoldsItsOwnKeyOnTheStopFlags) {
    Unit u = MakeUnit();
    u.Record->InitSpeed = 1.0f;
    u.C().AddEffect("m1", 0, std::make_shared<EffectMaBiModifier>());
    u.C().AddEffect("m2", 0, std::make_shared<EffectMaBiModifier>());
    EXPECT_FLOAT_EQ(u.Record->FinalSpeed, 0.0f);
    u.C().RemoveEffect("m1");
    EXPECT_TRUE(u.C().IsStopMove());
    EXPECT_TRUE(u.C().IsMaBi());
    u.C().RemoveEffect("m2");
    EXPECT_FALSE(u.C().IsStopMove());
    EXPECT_FLOAT_EQ(u.Record->FinalSpeed, 1.0f);
}

TEST_F(UnitsTest, HealsOverTimeUnderDifferentKeysTickOnTheirOwn) {
    Unit u = MakeUnit(1000);
    // Health starts far below the maximum to leave room for the ticks. The heal is a share of the
    // maximum: 0.01 of 1000 is 10, whereas 0.01 of the current 100 would be 1.
    u.Record->Health = 100;
    u.C().AddEffect("h1", 0, std::make_shared<EffectAddHealthModifier>(0.01f, false));
    u.C().AddEffect("h2", 0, std::make_shared<EffectAddHealthModifier>(0.02f, false));
    EXPECT_TRUE(u.Record->ContinusTreatEffectKeys->count("h1"));
    Run(0.05);  // the first calls at once
    EXPECT_EQ(u.Record->Health, 100 + 10 + 20);
    Run(1.0);
    EXPECT_EQ(u.Record->Health, 100 + 2 * 30);
    u.C().RemoveEffect("h1");
    EXPECT_FALSE(u.Record->ContinusTreatEffectKeys->count("h1"));
    Run(1.0);
    EXPECT_EQ(u.Record->Health, 160 + 20) << "ending one heal stopped the other";
    EXPECT_NE(u.C().GetEffectComponent<EffectAddHealthMono>("h2_hp"), nullptr);
    EXPECT_FLOAT_EQ(u.C().GetEffectComponent<EffectAddHealthMono>("h2_hp")->Pct(), 0.02f);
}

TEST_F(UnitsTest, BleedTicksAreHitsThroughTheUnitsDamageAndEndWithTheirKey) {
    Battle.Role->Id = "Role";
    Unit u = MakeUnit(1000);
    u.C().AddEffect("b1", 0, std::make_shared<EffectLiuXueModifier>(0.01f, 0));
    // Both bleeds tick at about 0, 1 and 2 s for a share of the maximum health, 10 and 20. The 2.5
    // s end lies between ticks, so b2's third tick counts and a fourth never comes.
    u.C().AddEffect("b2", 2.5f, std::make_shared<EffectLiuXueModifier>(0.02f, 1001));
    EXPECT_TRUE(u.C().IsLiuXue());
    Run(0.05);
    EXPECT_EQ(u.Record->Health, 1000 - 10 - 20);
    Run(1.0);
    EXPECT_EQ(u.Record->Health, 1000 - 2 * 30);
    Run(1.5);  // b2 expired at 2.5 s after its third tick
    EXPECT_EQ(u.Record->Health, 1000 - 3 * 30);
    EXPECT_TRUE(u.C().IsLiuXue());
    Run(1.0);
    EXPECT_EQ(u.Record->Health, 910 - 10) << "the ended bleed still ticks, or the other stopped";
    u.C().RemoveEffect("b1");
    EXPECT_FALSE(u.C().IsLiuXue());
    Run(2.0);
    EXPECT_EQ(u.Record->Health, 900);
}

TEST_F(UnitsTest, BurningTakesTheHandlersDurationAndCanKill) {
    struct Shorten : ISkillHandler {
        // A base of 0 replaces the requested 1 s, and a final duration of 0 means no expiry.
        void OnModifyIgnitionTime(HealtherController&, FloatNumeric& d) override { d.SetBase(0); }
    };
    Unit u = MakeUnit(100);
    u.Record->SkillHandlers.push_back(std::make_shared<Shorten>());
    // This share is added to the effect's own 0.4, so a tick takes 0.5 of 100.
    u.Record->YinRanAddPct = 0.1f;
    u.C().AddEffect("fire", 1.0f, std::make_shared<EffectYinRanModifier>(0.4f));
    EXPECT_TRUE(u.C().IsYinRan());
    Run(2.2);  // shortened to 0: no timer, it burns on
    EXPECT_TRUE(u.C().HasEffect("fire"));
    EXPECT_TRUE(u.Record->IsDead);  // 50, 50: a tick is a full hit and kills
    // The burn runs on past the tick that kills, yet the death is reported once.
    EXPECT_EQ(u.Controller->DeadCalls, 1);
    u.C().RemoveEffect("fire");
    EXPECT_FALSE(u.C().IsYinRan());
    EXPECT_EQ(u.Record->YinRanAddPct, 0.0f);
}

TEST_F(UnitsTest, InvincibleAndBlindHooks) {
    Unit u = MakeUnit();
    EffectInfo info;
    DamageContext hit(0, nullptr, 50);
    // The hook is called directly, without adding the effect to a unit. It both marks the hit
    // invalid and brings its damage from 50 to 0.
    EffectInvincibleModifier(false).OnModifyDamageEx(info, hit);
    EXPECT_TRUE(hit.IsInvalid);
    EXPECT_EQ(hit.Damage.Update(), 0.0f);
    FloatNumeric chance(100);
    EffectZhiMangModifier().OnModifyHit(info, u.C(), chance);
    EXPECT_EQ(chance.Update(), 0.0f);
}

TEST_F(UnitsTest, ArmourBreakAndMissingOverlaysAreTolerated) {
    Unit u = MakeUnit();
    u.Record->Armor = 3;
    // One armour break removes all 3 points at once, unlike a blocked effect, which costs one; a
    // second break leaves 0.
    u.C().PoJia();
    EXPECT_EQ(u.Record->Armor, 0);
    u.C().PoJia();
    EXPECT_EQ(u.Record->Armor, 0);
    u.C().SetFroze(true);  // the shipped overlay tints the frozen unit
    EXPECT_TRUE(u.C().IsFroze());
    EXPECT_FALSE(Logs.Contains("Prefabs/Fight/EffectFroze", eng::LogType::Warning));
    // A missing overlay template is logged and skipped.
    EXPECT_EQ(u.C().AddEffectObject("nowhere", "Prefabs/Fight/NoSuchOverlay"), nullptr);
    EXPECT_TRUE(Logs.Contains("Prefabs/Fight/NoSuchOverlay", eng::LogType::Warning));
}

}  // namespace units
