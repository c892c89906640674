/*
 * Checks how ability handlers are built and asked. The factory turns a kind number into a handler
 * with its arguments, the unit's controller then asks the handlers in its record before it applies
 * a freeze, a stun, an effect or damage, and a true answer to an OnPrev hook refuses the change.
 * Most tests put one factory handler on a bare unit, run a frame so that it starts, and then act
 * through the controller; others use small recording handlers to expose the order of the calls.
 * The last tests cover the component that fires an ability at intervals, on scaled time and with
 * waits drawn from the battle's generator.
 */
#include <algorithm>
#include <set>

#include "Gen/CfgZombie.h"
#include "Main/Fight/DamageContext.h"
#include "Main/Fight/Effect/EffectYinRanModifier.h"
#include "Main/Fight/ZombieSkill/IntervalTriggerSkillMono.h"
#include "Main/Fight/ZombieSkill/SkillHandlerCalls.h"
#include "Main/Fight/ZombieSkill/ZombieAnswerSkillHandlers.h"
#include "Main/Fight/ZombieSkill/ZombieSkillHandlerFactory.h"
#include "Main/Fight/ZombieSkill/ZombieSkillKeys.h"
#include "engine/time/Time.h"
#include "support/UnitsFixture.h"

namespace units {
namespace {

// The running battle, also collecting tip texts.
class TipBattle : public TestBattle {
public:
    // Both text calls feed one list, so a test can count ids without knowing which of the two the
    // controller used.
    void ShowDamageText(const eng::Vector3&, const std::string& textId, bool) override { Tips.push_back(textId); }
    void ShowDamageTextEx(const eng::Vector3&, const std::string& textId, const eng::Color&, float, bool) override {
        Tips.push_back(textId);
    }
    std::vector<std::string> Tips;
};

class ZombieSkillTest : public UnitsTest {
protected:
    // A unit whose only handler is the factory's for the kind; started, so OnInit has run.
    Unit MakeZombie(int kind, int health = 100) {
        Unit u = MakeUnit(health, "Z-" + std::to_string(kind));
        // MakeUnit may bring a handler of its own, which would answer too and blur the result, so
        // the list is emptied first.
        u.Record->SkillHandlers.clear();
        // A kind without abilities gives null. Nothing is added then, and the list stays empty
        // instead of holding a null entry.
        if (auto handler = ZombieSkillHandlerFactory::CreateSkillHandler(kind))
            u.Record->SkillHandlers.push_back(handler);
        eng::Engine::RunFrames(1);
        return u;
    }
    // Lives as long as the test, so its texts add up over all units the test makes, and its Rng
    // can be seeded.
    TipBattle Tips;
};

// Asks every veto hook of a handler, in declaration order.
struct Answers {
    // The order here, in Ask and in the test's table must be the same: the values are filled by
    // position, and all are bool, so a swap would still compile.
    bool DiLei, Effect, Puncture, Ejection, Defeat, Vertigo, MaBi, YinRan, Froze;
    bool operator==(const Answers&) const = default;
};
// Calls the hooks on the handler itself, without the controller. A hook with side effects would
// therefore act on the unit here as well.
Answers Ask(ISkillHandler& h, HealtherController& c) {
    return {h.OnPrevDiLeiExplosion(c), h.OnPrevEffect(c, true), h.OnPrevPuncture(c),
            h.OnPrevEjection(c),       h.OnPrevDefeat(c),       h.OnPrevVertigo(c),
            h.OnPrevMaBi(c),           h.OnPrevYinRan(c),       h.OnPrevFroze(c)};
}

// Counts how often it is asked and answers as set.
class CountingHandler : public ISkillHandler {
public:
    explicit CountingHandler(bool answer) : Answer(answer) {}
    // The comma operator counts the call first and then yields the answer, so refusals and
    // permissions are both counted.
    bool OnPrevFroze(HealtherController&) override { return ++Asked, Answer; }
    bool OnPrevEjection(HealtherController&) override { return ++Asked, Answer; }
    // This hook has no answer to give, so it is counted apart from the questions.
    void OnStopMove(HealtherController&) override { ++Told; }
    bool Answer;
    int Asked = 0, Told = 0;
};

}  // namespace

// Some kinds share a handler and differ only in arguments, as 16 and 39 do with 6 and 10 points of
// armour.
TEST_F(ZombieSkillTest, AnswerOnlyHandlersAnswerTheirHooks) {
    struct Case {
        int Kind;
        const char* Handler;
        Answers Expected;  // DiLei, Effect, Puncture, Ejection, Defeat, Vertigo, MaBi, YinRan, Froze
        int ArmorAfterInit;
    };
    const Case cases[] = {
        {5, "Zombie5SkillHandler", {0, 0, 0, 0, 1, 1, 0, 0, 0}, 0},
        {28, "Zombie5SkillHandler", {0, 0, 0, 0, 1, 1, 0, 0, 0}, 0},
        {13, "Zombie13SkillHandler", {0, 0, 0, 0, 0, 0, 1, 0, 0}, 0},
        {14, "Zombie14SkillHandler", {0, 0, 0, 0, 0, 0, 0, 0, 1}, 0},
        {37, "Zombie14SkillHandler", {0, 0, 0, 0, 0, 0, 0, 0, 1}, 0},
        {15, "Zombie15SkillHandler", {0, 0, 0, 0, 1, 0, 0, 1, 0}, 0},
        {38, "Zombie15SkillHandler", {0, 0, 0, 0, 1, 0, 0, 1, 0}, 0},
        {16, "Zombie16SkillHandler", {0, 0, 0, 0, 1, 0, 0, 0, 0}, 6},
        {39, "Zombie16SkillHandler", {0, 0, 0, 0, 1, 0, 0, 0, 0}, 10},
        {18, "Zombie18SkillHandler", {0, 0, 0, 1, 1, 0, 0, 0, 0}, 0},
        {41, "Zombie41SkillHandler", {0, 0, 0, 1, 1, 0, 0, 0, 0}, 0},
        {50, "Zombie50SkillHandler", {0, 0, 0, 0, 1, 0, 0, 0, 0}, 0},
        {57, "Zombie50SkillHandler", {0, 0, 0, 0, 1, 0, 0, 0, 0}, 0},
    };
    for (const auto& c : cases) {
        // A new unit for each case, so nothing a hook changed carries over to the next one.
        Unit u = MakeZombie(c.Kind);
        ASSERT_EQ(u.Record->SkillHandlers.size(), 1u) << c.Kind;
        auto& handler = *u.Record->SkillHandlers[0];
        EXPECT_EQ(ZombieSkillHandlerFactory::Row(c.Kind)->Handler, c.Handler) << c.Kind;
        EXPECT_EQ(Ask(handler, u.C()), c.Expected) << c.Kind;
        EXPECT_EQ(u.Record->Armor, c.ArmorAfterInit) << c.Kind;
        // Armour above 0 is what stops a skill projectile from piercing.
        EXPECT_EQ(u.Record->Armor > 0, c.Kind == 16 || c.Kind == 39) << c.Kind;
    }
    // Kinds 18 and 41 answer alike, so only the type tells them apart. The cast result is compared
    // within the same expression, while the temporary handler is still alive.
    EXPECT_NE(dynamic_cast<Zombie41SkillHandler*>(ZombieSkillHandlerFactory::CreateSkillHandler(41).get()), nullptr);
    EXPECT_EQ(dynamic_cast<Zombie18SkillHandler*>(ZombieSkillHandlerFactory::CreateSkillHandler(41).get()), nullptr);
}

TEST_F(ZombieSkillTest, ImmunitiesHoldOnARealUnit) {
    Unit stun = MakeZombie(5);
    stun.C().SetVertigo("s", true);
    EXPECT_FALSE(stun.C().IsVertigo());
    const eng::Vector3 before = stun.Object->GetTransform().Position();
    // A knock-back would move the unit over time, so the position is compared after a full second.
    stun.C().Defeat({0, 1, 0}, 2, 0.5f);
    Run(1);
    EXPECT_EQ(stun.Object->GetTransform().Position(), before);

    Unit para = MakeZombie(13);
    para.C().SetMaBi("m", true);
    EXPECT_FALSE(para.C().IsMaBi());
    // Paralysis also stops movement, so a refusal must leave no stop behind.
    EXPECT_FALSE(para.C().IsStopMove());

    Unit ice = MakeZombie(14);
    ice.C().SetFroze(true);
    EXPECT_FALSE(ice.C().IsFroze());

    Unit fire = MakeZombie(15);
    // The refusal comes when the effect is added, so its key must not exist at all.
    fire.C().AddEffect("1005", 3, std::make_shared<EffectYinRanModifier>(0.1f));
    EXPECT_FALSE(fire.C().HasEffect("1005"));

    // Kind 5 burns twice as long: 3 s of ignite lasts 6 s.
    Unit burn = MakeZombie(5, 100000);
    burn.C().AddEffect("1005", 3, std::make_shared<EffectYinRanModifier>(0.01f));
    ASSERT_TRUE(burn.C().HasEffect("1005"));
    // 5.5 s is past the 3 s asked for but short of the doubled 6 s; the next second crosses that
    // end.
    Run(5.5);
    EXPECT_TRUE(burn.C().HasEffect("1005"));
    Run(1);
    EXPECT_FALSE(burn.C().HasEffect("1005"));

    // The counterpart: without a handler, the same freeze call takes hold.
    Unit plain = MakeZombie(2);
    EXPECT_TRUE(plain.Record->SkillHandlers.empty());
    plain.C().SetFroze(true);
    EXPECT_TRUE(plain.C().IsFroze());
}

TEST_F(ZombieSkillTest, NegativeEffectOnAnImmuneUnitNeverReachesTheHandlers) {
    Unit boss = MakeUnit(100, "boss");
    boss.Record->IsIgnoreNagetiveEffect = true;
    // The handler would refuse the effect too, so the missing effect alone does not show which
    // test stopped it.
    boss.Handler->VetoEffect = true;
    // The single point acts as a probe: had the effect got as far as the armour, the point would
    // be spent.
    boss.Record->Armor = 1;
    boss.C().AddEffect("k", 0, std::make_shared<EffectYinRanModifier>(0.1f));
    EXPECT_FALSE(boss.C().HasEffect("k"));
    EXPECT_EQ(boss.Record->Armor, 1);  // refused before the armour test
}

TEST_F(ZombieSkillTest, ArmourTakesOnePointPerHitOrEffectThenTheSeventhGetsThrough) {
    Unit z = MakeZombie(16, 100);
    ASSERT_EQ(z.Record->Armor, 6);
    for (int i = 0; i < 5; ++i) {
        // The first of the five hits has 0 damage and still costs a point, because armour counts
        // hits and not their strength.
        DamageContext hit(0, nullptr, i == 0 ? 0.0f : 30.0f);  // a hit that would not hurt counts too
        z.C().Damage(hit);
    }
    // The sixth point is spent on an effect, which is refused in return.
    z.C().AddEffect("slow", 2, std::make_shared<EffectYinRanModifier>(0.1f));
    EXPECT_FALSE(z.C().HasEffect("slow"));
    EXPECT_EQ(z.Record->Armor, 0);
    EXPECT_EQ(z.Record->Health, 100);
    // Five texts for five hits: the blocked effect takes a point but shows none.
    EXPECT_EQ(std::count(Tips.Tips.begin(), Tips.Tips.end(), "1488"), 5);
    DamageContext seventh(0, nullptr, 30.0f);
    z.C().Damage(seventh);
    EXPECT_EQ(z.Record->Health, 70);

    Unit pierce = MakeZombie(39, 100);
    DamageContext ignore(0, nullptr, 10.0f);
    // Such a hit passes the armour without using it up, so all 10 points remain and the full 10
    // damage counts.
    ignore.IsIgnoreArmor = true;
    pierce.C().Damage(ignore);
    EXPECT_EQ(pierce.Record->Armor, 10);
    EXPECT_EQ(pierce.Record->Health, 90);
    DamageContext kill(0, nullptr, 1.0f);
    // A direct kill works with just 1 damage against 90 health, and it too leaves the armour
    // untouched.
    kill.SetDirectKill();
    pierce.C().Damage(kill);
    EXPECT_TRUE(pierce.Record->IsDead);
    EXPECT_EQ(pierce.Record->Armor, 10);
}

TEST_F(ZombieSkillTest, HitAsksTheAttackersHandlersThenTheTargets) {
    // Writes its name and the hook into a shared log, so one list shows the order across both
    // units. Log must be set before the first hit, as it is used without a test for null.
    struct Order : ISkillHandler {
        std::vector<std::string>* Log;
        std::string Name;
        bool Dodge = false;
        void OnCauseDamage(HealtherController&, DamageContext&) override { Log->push_back(Name + ".cause"); }
        void OnModifyDamage(HealtherController&, DamageContext& d) override {
            Log->push_back(Name + ".modify");
            // The dodge is decided inside the target's hook, and the damage code reads the flag
            // afterwards.
            d.IsShanBi = Dodge;
        }
    };
    std::vector<std::string> log;
    Unit attacker = MakeUnit(100, "a");
    Unit target = MakeUnit(100, "t");
    auto a = std::make_shared<Order>();
    a->Log = &log, a->Name = "a";
    auto t = std::make_shared<Order>();
    t->Log = &log, t->Name = "t";
    attacker.Record->SkillHandlers = {a};
    target.Record->SkillHandlers = {t};

    DamageContext hit(0, attacker.Record, 10);
    target.C().Damage(hit);
    // The attacker speaks first, so the target's handler sees the hit with whatever the attacker
    // has changed.
    EXPECT_EQ(log, (std::vector<std::string>{"a.cause", "t.modify"}));
    EXPECT_EQ(target.Record->Health, 90);

    log.clear();
    // Two things change at once: the target dodges, so its health stays at 90 and the text 1487
    // appears, and the attacker is dead, so its line is missing from the log.
    t->Dodge = true;
    attacker.Record->IsDead = true;  // a dead attacker's abilities are not asked
    DamageContext dodged(0, attacker.Record, 10);
    target.C().Damage(dodged);
    EXPECT_EQ(log, (std::vector<std::string>{"t.modify"}));
    EXPECT_EQ(target.Record->Health, 90);
    EXPECT_EQ(Tips.Tips, (std::vector<std::string>{"1487"}));

    // An attacker whose object is gone is tolerated.
    attacker.Record->IsDead = false;
    eng::Object::Destroy(attacker.Object);
    // Destroying takes effect with the next frames; the record itself stays alive in the test.
    Run(0.05);
    t->Dodge = false;
    log.clear();
    DamageContext orphan(0, attacker.Record, 10);
    target.C().Damage(orphan);
    EXPECT_EQ(log, (std::vector<std::string>{"t.modify"}));
    // The hit still lands, 90 - 10, even though its attacker has no object.
    EXPECT_EQ(target.Record->Health, 80);
}

TEST_F(ZombieSkillTest, TheFirstTrueAnswerEndsTheAskingAndOtherHooksReachEveryHandler) {
    Unit u = MakeUnit(100, "two");
    auto first = std::make_shared<CountingHandler>(true);
    // The second would also say yes, so a count of 0 for it proves that the asking stopped at the
    // first.
    auto second = std::make_shared<CountingHandler>(true);
    u.Record->SkillHandlers = {first, second};
    u.C().SetFroze(true);
    EXPECT_FALSE(u.C().IsFroze());
    EXPECT_EQ(first->Asked, 1);
    EXPECT_EQ(second->Asked, 0);

    // Freeze on, then switching it off is vetoed the same way.
    first->Answer = second->Answer = false;
    u.C().SetFroze(true);
    ASSERT_TRUE(u.C().IsFroze());
    // A freeze stops movement, and that notice goes to all handlers in the list, since there is no
    // answer that could end it.
    EXPECT_EQ(second->Told, 1);  // the stop-move hook reached both
    EXPECT_EQ(first->Told, 1);
    first->Answer = true;
    // The hook is not told whether the freeze is going on or off, so a yes keeps a frozen unit
    // frozen.
    u.C().SetFroze(false);
    EXPECT_TRUE(u.C().IsFroze());

    first->Answer = false;
    second->Answer = true;
    // The counters are cleared because the freezes above have already raised them.
    first->Asked = second->Asked = 0;
    // The first says no, so the second is asked, and its yes becomes the overall answer.
    EXPECT_TRUE(AnySkillHandler(u.Record, [&](ISkillHandler& h) { return h.OnPrevEjection(u.C()); }));
    EXPECT_EQ(first->Asked, 1);
    EXPECT_EQ(second->Asked, 1);
    // A null record has nobody to ask and gives false, so callers need no check of their own.
    EXPECT_FALSE(AnySkillHandler(HealtherPtr{}, [&](ISkillHandler& h) { return h.OnPrevEjection(u.C()); }));

    // A hook that empties the list does not cut the asking short.
    int told = 0;
    EachSkillHandler(u.Record, [&](ISkillHandler&) {
        ++told;
        // Cleared during the first call, yet both are reached: the loop does not depend on the
        // live list, and a hook may change it.
        u.Record->SkillHandlers.clear();
    });
    EXPECT_EQ(told, 2);
}

TEST_F(ZombieSkillTest, FactoryGivesEveryKindItsHandlerAndArgumentsOrNone) {
    using Args = std::vector<std::pair<std::string, float>>;
    // One expected row of the factory table. Kinds with the same handler and the same arguments
    // share a line; different arguments need a line of their own.
    struct Line {
        std::vector<int> Ids;
        const char* Handler;
        Args Arguments;
        bool Built;
    };
    const Line lines[] = {
        {{1, 24}, "Zombie1SkillHandler", {}, true},
        {{4}, "Zombie4SkillHandler", {{"radius", 1.6f}, {"houseDamagePct", 0.05f}, {"zombieDamagePct", 0.2f}}, true},
        {{27}, "Zombie4SkillHandler", {{"radius", 2.2f}, {"houseDamagePct", 0.075f}, {"zombieDamagePct", 0.3f}}, true},
        {{5, 28}, "Zombie5SkillHandler", {}, true},
        {{6, 29}, "Zombie6SkillHandler", {}, true},
        {{8}, "Zombie8SkillHandler", {{"ignoreTargetDefensePct", 0.5f}}, true},
        {{31}, "Zombie8SkillHandler", {{"ignoreTargetDefensePct", 1}}, true},
        {{9}, "Zombie9SkillHandler", {{"generateZombieDataId", 23}}, true},
        {{32}, "Zombie9SkillHandler", {{"generateZombieDataId", 46}}, true},
        {{10}, "Zombie10SkillHandler", {{"maxEffectNum", 4}, {"damageReducePct", 0.6f}}, true},
        {{33}, "Zombie10SkillHandler", {{"maxEffectNum", 8}, {"damageReducePct", 1}}, true},
        {{11}, "Zombie11SkillHandler", {{"treatNum", 1}, {"treatPct", 0.1f}}, true},
        {{12}, "Zombie12SkillHandler", {{"radius", 1.5f}}, true},
        {{35}, "Zombie12SkillHandler", {{"radius", 2.5f}}, true},
        {{13}, "Zombie13SkillHandler", {}, true},
        {{14, 37}, "Zombie14SkillHandler", {}, true},
        {{15, 38}, "Zombie15SkillHandler", {}, true},
        {{16}, "Zombie16SkillHandler", {{"armorNum", 6}}, true},
        {{39}, "Zombie16SkillHandler", {{"armorNum", 10}}, true},
        {{17}, "Zombie17SkillHandler", {{"treatPct", 0.1f}, {"triggerNum", 5}}, true},
        {{40}, "Zombie17SkillHandler", {{"treatPct", 0.2f}, {"triggerNum", 3}}, true},
        {{18}, "Zombie18SkillHandler", {}, true},
        {{41}, "Zombie41SkillHandler", {}, true},
        {{19}, "Zombie19SkillHandler", {{"reboundProb", 50}}, true},
        {{42}, "Zombie19SkillHandler", {{"reboundProb", 80}}, true},
        {{20}, "Zombie20SkillHandler", {{"effectDuration", 3}}, true},
        {{43}, "Zombie20SkillHandler", {{"effectDuration", 6}}, true},
        {{21}, "Zombie21SkillHandler", {}, true},
        {{22, 45}, "Zombie22SkillHandler", {}, true},
        {{26}, "Zombie26SkillHandler", {}, true},
        {{34}, "Zombie34SkillHandler", {}, true},
        {{36}, "Zombie36SkillHandler", {}, true},
        {{44}, "Zombie44SkillHandler", {}, true},
        {{47, 54}, "Zombie47SkillHandler", {}, true},
        {{48}, "Zombie48SkillHandler", {}, true},
        {{55}, "Zombie55SkillHandler", {}, true},
        {{49}, "Zombie49SkillHandler", {{"addHealthPct", 0.5f}, {"maxScale", 3}}, true},
        {{56}, "Zombie49SkillHandler", {{"addHealthPct", 1}, {"maxScale", 4}}, true},
        {{50, 57}, "Zombie50SkillHandler", {}, true},
        {{51, 58}, "Zombie51SkillHandler", {}, true},
        {{53, 60}, "Zombie53SkillHandler", {}, true},
        {{62}, "Zombie62SkillHandler", {}, true},
        {{63}, "Zombie63SkillHandler", {}, true},
        {{64}, "Zombie64SkillHandler", {}, true},
        {{65}, "Zombie65SkillHandler", {{"splitNo", 1}}, true},
        {{66}, "Zombie66SkillHandler", {}, true},
        {{67}, "Zombie67SkillHandler", {}, true},
        {{69}, "Zombie69SkillHandler", {}, true},
        {{71}, "Zombie71SkillHandler", {}, true},
    };
    // Collects the ids checked here, to compare later with the table and the shipped kinds.
    std::set<int> withRow;
    for (const auto& line : lines)
        for (int id : line.Ids) {
            withRow.insert(id);
            const ZombieSkillRow* row = ZombieSkillHandlerFactory::Row(id);
            ASSERT_NE(row, nullptr) << id;
            EXPECT_EQ(row->Handler, line.Handler) << id;
            // Compares names, values and their order exactly, so both sides have to be written as
            // the same float literals.
            EXPECT_EQ(row->Args, line.Arguments) << id;
            EXPECT_EQ(row->Maker != nullptr, line.Built) << id;
            // Made twice because handlers keep state per unit, such as counters; a shared one
            // would mix two zombies.
            auto a = ZombieSkillHandlerFactory::CreateSkillHandler(id);
            auto b = ZombieSkillHandlerFactory::CreateSkillHandler(id);
            EXPECT_EQ(a != nullptr, line.Built) << id;
            if (a) {
                EXPECT_NE(a, b) << id;  // each zombie its own handler
            }
        }
    // Holds the kinds without abilities and numbers outside the range, such as 0, -1 and 1000.
    // Both calls must give null for them rather than fail.
    for (int id : {2, 3, 7, 23, 25, 30, 46, 52, 59, 61, 68, 70, 0, -1, 72, 1000}) {
        EXPECT_EQ(ZombieSkillHandlerFactory::Row(id), nullptr) << id;
        EXPECT_EQ(ZombieSkillHandlerFactory::CreateSkillHandler(id), nullptr) << id;
    }
    // Every line is checked above, and every shipped kind is either in the table or in the no-ability list.
    size_t tableIds = 0;
    for (const auto& row : ZombieSkillHandlerFactory::Table()) tableIds += row.ZombieIds.size();
    // The table's ids are added up with repeats, while the set holds each once. Equal sizes
    // therefore rule out an id listed twice as well as a row the test does not know.
    EXPECT_EQ(tableIds, withRow.size());
    for (const auto& zombie : Base::Util::TablesUtil::Tables().TbZombie().DataList()) {
        const bool none = std::set<int>{2, 3, 7, 23, 25, 30, 46, 52, 59, 61, 68, 70}.count(zombie.Id) > 0;
        // Exactly one of the two must be true for each shipped kind, so a new kind that is in
        // neither list fails here.
        EXPECT_NE(withRow.count(zombie.Id) > 0, none) << zombie.Id;
        // The overload that takes a config row must agree with the one that takes an id.
        EXPECT_EQ(ZombieSkillHandlerFactory::CreateSkillHandler(zombie) != nullptr,
                  ZombieSkillHandlerFactory::Row(zombie.Id) && ZombieSkillHandlerFactory::Row(zombie.Id)->Maker)
            << zombie.Id;
    }
    auto armour = std::dynamic_pointer_cast<Zombie16SkillHandler>(ZombieSkillHandlerFactory::CreateSkillHandler(39));
    ASSERT_NE(armour, nullptr);
    // Shows that an argument of the row really arrives in the handler's field and is not just
    // stored in the table.
    EXPECT_EQ(armour->_armorNum, 10);
}

TEST_F(ZombieSkillTest, ScratchKeysOfTheAbilities) {
    // Each threshold has its own key: those of 80 and 20 lie 60000 apart, so using one does not
    // mark the other.
    EXPECT_EQ(ZombieSkillKeys::ShellThresholdUsed(80), 160063);
    EXPECT_EQ(ZombieSkillKeys::ShellThresholdUsed(20), 100063);
    Unit u = MakeUnit();
    // A key that was never written reads as 0, so abilities can add to it without setting it up
    // first.
    EXPECT_EQ(u.C().SkillIntValue(ZombieSkillKeys::DefenseShredStacks), 0);
    u.C().AddSkillIntValue(ZombieSkillKeys::DefenseShredStacks, 2);
    EXPECT_EQ(u.C().SkillIntValue(ZombieSkillKeys::DefenseShredStacks), 2);
}

namespace {

class TriggerLog : public IntervalTriggerSkillMono {
public:
    // Belongs to the component and is gone with it, so a test that destroys the unit must count
    // through Count instead.
    std::vector<double> Times;
    int* Count = nullptr;  // outlives the component

protected:
    void OnTriggerSkill() override {
        Times.push_back(eng::Time::ScaledTime());
        // Count is optional; tests that just read Times leave it null.
        if (Count) ++*Count;
    }
};

}  // namespace

TEST_F(ZombieSkillTest, IntervalTriggerAtAFixedPeriodHoldsAtTimeScaleZero) {
    Unit u = MakeUnit();
    auto* mono = u.C().AddEffectComponent<TriggerLog>("t");
    ASSERT_NE(mono, nullptr);
    const double start = eng::Time::ScaledTime();
    // With a single time given, the wait is the same each round.
    mono->Set(u.C(), 2);
    Run(1.9);
    EXPECT_TRUE(mono->Times.empty());
    // 1.9 s was too early; 2.1 s is past the first call and well before the second.
    Run(0.2);
    ASSERT_EQ(mono->Times.size(), 1u);
    EXPECT_NEAR(mono->Times[0] - start, 2.0, 0.02);
    eng::Time::SetTimeScale(0);
    // The clock runs on for 10 s, but scaled time stands still, so the wait is held and not lost.
    Run(10);
    EXPECT_EQ(mono->Times.size(), 1u);
    eng::Time::SetTimeScale(1);
    Run(2);
    ASSERT_EQ(mono->Times.size(), 2u);
    // Times are taken in scaled time, so the pause does not show in the gap. About 0.1 s of the
    // second wait had passed before it, and the 2 s after it complete the rest.
    EXPECT_NEAR(mono->Times[1] - mono->Times[0], 2.0, 0.02);

    // The calls end with the unit's object.
    Unit gone = MakeUnit(100, "gone");
    auto* ended = gone.C().AddEffectComponent<TriggerLog>("t");
    int calls = 0;
    // Set before the trigger starts, so that no call goes uncounted.
    ended->Count = &calls;
    ended->Set(gone.C(), 1);
    Run(1.5);
    EXPECT_EQ(calls, 1);
    eng::Object::Destroy(gone.Object);
    // A period of 1 s would bring about five more calls here if the component outlived its unit.
    Run(5);
    EXPECT_EQ(calls, 1);
}

TEST_F(ZombieSkillTest, IntervalTriggerDrawsEachRandomWaitFromTheBattleGenerator) {
    auto runOnce = [&](uint64_t seed) {
        // Seeded before anything else, so two runs with the same seed make the same draws from the
        // start.
        Tips.Rng.Seed(seed);
        Unit u = MakeUnit();
        auto* mono = u.C().AddEffectComponent<TriggerLog>("t");
        const double start = eng::Time::ScaledTime();
        mono->Set(u.C(), 5, 7);
        // 60 s with waits of at most 7 s hold at least 8 whole waits, which is the number asked
        // for below.
        Run(60);
        std::vector<double> gaps;
        double last = start;
        // The first gap is measured from the start, so the first wait is checked like the others.
        for (double t : mono->Times) gaps.push_back(t - last), last = t;
        // This trigger must end before the next run, or it would draw from the same generator and
        // shift that run's numbers.
        eng::Object::Destroy(u.Object);
        Run(0.05);
        return gaps;
    };
    const auto gaps = runOnce(7);
    ASSERT_GE(gaps.size(), 8u);
    for (double g : gaps) {
        // The margin of 0.02 allows for calls that fall on a frame and not on the exact moment.
        EXPECT_GE(g, 5.0 - 0.02);
        EXPECT_LE(g, 7.0 + 0.02);
    }
    // A visible spread shows that the wait is drawn anew each round. One draw kept for good would
    // give nearly equal gaps.
    EXPECT_GT(*std::max_element(gaps.begin(), gaps.end()) - *std::min_element(gaps.begin(), gaps.end()), 0.1);
    const auto again = runOnce(7);
    ASSERT_EQ(again.size(), gaps.size());
    // Compared with a margin, because the two runs begin at different points of the frame grid.
    for (size_t i = 0; i < gaps.size(); ++i) EXPECT_NEAR(again[i], gaps[i], 0.02);

    // Paused, nothing fires.
    Tips.Rng.Seed(7);
    Unit u = MakeUnit();
    auto* mono = u.C().AddEffectComponent<TriggerLog>("t");
    mono->Set(u.C(), 5, 7);
    eng::Time::SetTimeScale(0);
    // 30 s would otherwise hold at least four waits.
    Run(30);
    EXPECT_TRUE(mono->Times.empty());
}

}  // namespace units
