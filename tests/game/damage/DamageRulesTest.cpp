// What a hit takes off: defence and its floor, armour, shield, direct kills, resistance, crits, the hero's
// jitter, rounding, death and knock-back; the texts handed to the battle.
#include <set>
#include <utility>

#include "Base/Util/TablesUtil.h"
#include "Gen/CfgSkill.h"
#include "Main/Fight/Effect/EffectLiuXueModifier.h"
#include "Main/Fight/Effect/EffectModifer.h"
#include "Main/Fight/Effect/EffectYinRanModifier.h"
#include "Main/Fight/Effect/EffectZhiMangModifier.h"
#include "support/DamageFixture.h"

namespace damage {
namespace {

using MakeHit = std::function<DamageContext()>;

// Returns a recipe rather than a hit, so each context is built only when its case runs and no
// state carries over from an earlier Damage call. The captures are copies, which keeps the
// attacker's record alive for as long as the recipe exists.
MakeHit Plain(float damage, std::function<void(DamageContext&)> flags = {}, HealtherPtr from = nullptr) {
    return [=] {
        DamageContext hit(0, from, damage);
        if (flags) flags(hit);
        return hit;
    };
}
// The type is set before the caller's flags run, so those flags see a fire hit and could still
// change its type.
MakeHit Fire(float damage, std::function<void(DamageContext&)> flags = {}, HealtherPtr from = nullptr) {
    return Plain(
        damage,
        [flags](DamageContext& h) {
            h.DamageType = DamageTypeEnum::Huo;
            if (flags) flags(h);
        },
        from);
}

// Each case prepares a new unit of 100 health, lands its hits in order and compares only the final
// state. A case with two or three hits thus also checks what the earlier ones used up.
TEST_F(DamageTest, WhatAHitTakesOff) {
    const HealtherPtr hero = Record(Kind::Role);
    struct Case {
        const char* What;
        // Runs on the record after the unit is made. A case that needs more than 100 health must
        // raise HealthMax and Health together.
        std::function<void(Healther&)> Target;
        std::vector<MakeHit> Hits;
        // Values expected after the last hit, not the amounts taken.
        int Health, Shield, Armor;
        bool Dead;
    };
    // The floor is a fixed 10, not a tenth of the hit: 0 against 5 defence still deals 10. It
    // needs some defence to apply, since 0 against none deals 0 and 2.5 against none deals 2. The
    // order of steps matters too: 100 fire with half resistance and 20 defence is 50 - 20 = 30,
    // leaving 70, whereas defence first would give 80 x 0.5 = 40 and leave 60.
    const std::vector<Case> cases = {
        {"100 against 40 defence deals 60", [](Healther& t) { t.Defense = 40; }, {Plain(100)}, 40, 0, 0, false},
        {"100 against 100 defence deals the floor of 10",
         [](Healther& t) { t.Defense = 100; },
         {Plain(100)},
         90,
         0,
         0,
         false},
        {"100 against 150 defence deals the floor of 10",
         [](Healther& t) { t.Defense = 150; },
         {Plain(100)},
         90,
         0,
         0,
         false},
        {"0 against no defence deals 0", [](Healther&) {}, {Plain(0)}, 100, 0, 0, false},
        {"0 against 5 defence deals 10", [](Healther& t) { t.Defense = 5; }, {Plain(0)}, 90, 0, 0, false},
        {"a shield of 1 takes a hit of 500 whole; the next reaches health",
         [](Healther& t) { t.Shield = 1; },
         {Plain(500), Plain(30)},
         70,
         0,
         0,
         false},
        {"2 armour points block two hits of any size, the third lands",
         [](Healther& t) { t.Armor = 2; },
         {Plain(5000), Plain(5000), Plain(30)},
         70,
         0,
         0,
         false},
        {"a hit ignoring armour keeps the points",
         [](Healther& t) { t.Armor = 2; },
         {Plain(30, [](DamageContext& h) { h.IsIgnoreArmor = true; })},
         70,
         0,
         2,
         false},
        {"a direct kill deals the current health, through a shield",
         [](Healther& t) { t.Shield = 50; },
         {Plain(1, [](DamageContext& h) { h.SetDirectKill(); })},
         0,
         50,
         0,
         true},
        {"a direct kill on a boss deals the computed damage past dodge, armour and resistance",
         [](Healther& t) { t.IsBoss = true, t.Armor = 1, t.fireProof = 0.5f; },
         {Fire(
             30, [](DamageContext& h) { h.SetDirectKill(), h.IsShanBi = true; }, hero)},
         70,
         0,
         1,
         false},
        {"an elite takes a direct kill as a boss does",
         [](Healther& t) { t.IsJingYing = true; },
         {Plain(30, [](DamageContext& h) { h.SetDirectKill(); })},
         70,
         0,
         0,
         false},
        {"fire against 25 % fire resistance loses 25 %",
         [](Healther& t) { t.HealthMax = t.Health = 200, t.fireProof = 0.25f; },
         {Fire(100)},
         125,
         0,
         0,
         false},
        {"fire listed among the ignored resistances keeps its full damage",
         [](Healther& t) { t.HealthMax = t.Health = 200, t.fireProof = 0.25f; },
         {Fire(100, [](DamageContext& h) { h.AddIgnoreDamageTypeProof(DamageTypeEnum::Huo); })},
         100,
         0,
         0,
         false},
        {"another type's resistance does not count",
         [](Healther& t) { t.HealthMax = t.Health = 200, t.iceProof = 0.5f; },
         {Fire(100, [](DamageContext& h) { h.AddIgnoreDamageTypeProof(DamageTypeEnum::Bing); })},
         100,
         0,
         0,
         false},
        {"resistance comes before defence",
         [](Healther& t) { t.fireProof = 0.5f, t.Defense = 20; },
         {Fire(100)},
         70,
         0,
         0,
         false},
        {"rounding half to even: 2.5 deals 2, 3.5 deals 4",
         [](Healther&) {},
         {Plain(2.5f), Plain(3.5f)},
         94,
         0,
         0,
         false},
        {"a hit leaving exactly 0 kills", [](Healther&) {}, {Plain(100)}, 0, 0, 0, true},
        {"a hit leaving 1 does not", [](Healther&) {}, {Plain(99)}, 1, 0, 0, false},
        {"a hit on the dead does nothing", [](Healther&) {}, {Plain(100), Plain(100)}, 0, 0, 0, true},
    };
    for (const auto& c : cases) {
        Fighter t = Make(100, "t");
        c.Target(*t.Rec);
        for (const auto& make : c.Hits) {
            // Damage takes the context by reference and hooks may write to it, so every hit gets
            // its own.
            DamageContext hit = make();
            t.C->Damage(hit);
        }
        EXPECT_EQ(t.Rec->Health, c.Health) << c.What;
        EXPECT_EQ(t.Rec->Shield, c.Shield) << c.What;
        EXPECT_EQ(t.Rec->Armor, c.Armor) << c.What;
        EXPECT_EQ(t.Rec->IsDead, c.Dead) << c.What;
        // Counting the calls, and not just reading IsDead, catches a death that is reported twice,
        // as the case with a hit on the dead would otherwise do unnoticed.
        EXPECT_EQ(t.As<RecordingController>().DeadCalls, c.Dead ? 1 : 0) << c.What;
    }
}

// Health is not clamped at 0: 1 - 5 leaves -4. Had the second hit counted as well, it would be -9
// with two numbers shown.
TEST_F(DamageTest, TwoHitsInOneFrameKillOnceAndShowOneNumber) {
    Fighter t = Make(1, "t");
    DamageContext first(0, nullptr, 5), second(0, nullptr, 5);
    t.C->Damage(first);
    t.C->Damage(second);
    EXPECT_EQ(t.As<RecordingController>().DeadCalls, 1);
    EXPECT_EQ(t.Rec->Health, -4);
    EXPECT_EQ(Numbers().size(), 1u);
}

TEST_F(DamageTest, AHookThatHitsAgainInsideTheHitLeavesTheOuterHitIntactAndKillsOnce) {
    // An explosion on kill: it reaches the dying unit again and a neighbour.
    struct Explode : JingShiModifier {
        std::vector<HealtherController*> Reach;
        int Kills = 0;
        void OnKill(JingShiCombineInst&, DamageContext&) override {
            // The blast kills the neighbour, which calls this hook again from inside itself. The
            // counter lets only the first kill explode, so there is a single round of blasts.
            if (Kills++) return;
            for (auto* unit : Reach) {
                DamageContext blast(0, nullptr, 500);
                blast.SetFromExplosion();
                unit->Damage(blast);
            }
        }
    };
    auto explode = std::make_shared<Explode>();
    B.AddCrystal(explode);
    Fighter t = Make(100, "t");
    Fighter u = Make(300, "u");
    explode->Reach = {t.C, u.C};
    // 150 against 100 leaves -50. The blast of 500 then finds this unit already dead and changes
    // nothing on it, but kills the neighbour with 300.
    DamageContext hit(0, nullptr, 150);
    t.C->Damage(hit);
    // The nested hits use contexts of their own, and the outer one must keep its amount, flags and
    // target. Shared state inside Damage would show here as 500, an explosion or the neighbour.
    EXPECT_EQ(hit.Damage.Value, 150.0f);
    EXPECT_FALSE(hit.IsExplosion);
    EXPECT_TRUE(hit.ToController == t.C);
    EXPECT_EQ(t.Rec->Health, -50);
    EXPECT_EQ(t.As<RecordingController>().DeadCalls, 1);
    EXPECT_EQ(u.As<RecordingController>().DeadCalls, 1);
    ASSERT_EQ(Numbers().size(), 2u);
    // The order shows that the outer hit's number is handed over before the kill hook runs.
    EXPECT_EQ(Numbers()[0].Number, 150);
    EXPECT_EQ(Numbers()[1].Number, 500);

    // A splash from an after-hook kills the unit the outer hit is still on: the outer takes nothing more.
    struct Splash : JingShiModifier {
        HealtherController* Target = nullptr;
        bool Once = true;
        void OnCauseDamageAfter(JingShiCombineInst&, DamageContext&, int) override {
            // The exchange clears Once before the splash lands. The splash runs this same hook,
            // and with the flag still set it would recurse.
            if (!std::exchange(Once, false)) return;
            DamageContext splash(0, nullptr, 80);
            splash.SetFromJianShe();
            Target->Damage(splash);
        }
    };
    // Removes the explosion so that the death below sets off nothing else.
    B.Crystals.clear();
    auto splash = std::make_shared<Splash>();
    B.AddCrystal(splash);
    Fighter v = Make(50, "v");
    splash->Target = v.C;
    DamageContext outer(0, nullptr, 30);
    v.C->Damage(outer);
    // The after-hook runs before the outer hit takes its health. The splash leaves 50 - 80 = -30,
    // and the outer 30 must then be dropped; taking it too would give -60 and a second entry in
    // Reduced.
    EXPECT_EQ(v.Rec->Health, -30);
    EXPECT_EQ(v.As<RecordingController>().DeadCalls, 1);
    EXPECT_EQ(v.As<RecordingController>().Reduced, (std::vector<int>{80}));
}

TEST_F(DamageTest, TheHerosJitterMovesAHitOf100OffByOneToThreeAndLeaves20Alone) {
    const HealtherPtr hero = Record(Kind::Role);
    std::set<int> landed;
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        // Seeding for each pass makes the 200 draws repeatable, so a failure names a loss that can
        // be reproduced.
        B.Rng.Seed(seed);
        Fighter t = Make(1000, "t" + std::to_string(seed));
        DamageContext hit(0, hero, 100);
        t.C->Damage(hit);
        landed.insert(1000 - t.Rec->Health);
    }
    // 97 and 103 need a draw of exactly 0.03.
    const std::set<int> allowed{97, 98, 99, 101, 102, 103};
    for (int loss : landed) EXPECT_TRUE(allowed.count(loss)) << loss;
    EXPECT_TRUE(landed.count(99) && landed.count(101)) << "both signs";

    for (uint64_t seed = 1; seed <= 50; ++seed) {
        B.Rng.Seed(seed);
        Fighter t = Make(1000, "s" + std::to_string(seed));
        DamageContext small(0, hero, 20);
        t.C->Damage(small);
        // Three percent of 20 is 0.6, which is cut to 0, so no draw can move a hit this small.
        EXPECT_EQ(t.Rec->Health, 980) << seed;
    }
    // Not the hero's: no jitter; a direct kill on a boss neither.
    Fighter t = Make(1000, "plain");
    DamageContext zombie(0, Record(Kind::Zombie), 100);
    t.C->Damage(zombie);
    EXPECT_EQ(t.Rec->Health, 900);
    // As a boss the unit loses the computed 100 instead of its current health, and exactly 100
    // because a direct kill skips the jitter: 900 becomes 800.
    t.Rec->IsBoss = true;
    DamageContext kill(0, hero, 100);
    kill.SetDirectKill();
    t.C->Damage(kill);
    EXPECT_EQ(t.Rec->Health, 800);
}

TEST_F(DamageTest, EveryHitRollsTheHeroWeaponsCritAndACritAddsThirtyToFiftyPercentBeforeCrystals) {
    struct Bonus : JingShiModifier {
        // Adds to the crit factor, so a draw of 1.3 to 1.5 becomes 1.8 to 2.0.
        void OnModifyBaojiDamage(JingShiCombineInst&, FloatNumeric& b) override {
            b.AddModifier(ModifierType::Add, 0.5f);
        }
    };
    const HealtherPtr from = Record(Kind::Zombie);  // no jitter
    // Seeds, hits a new unit for 100 and returns the health lost. With 1000 health no crit here
    // can kill, so the whole loss can be read off. The crit argument is what the hit's flag is
    // expected to be afterwards.
    auto lossOf = [&](uint64_t seed, bool crit = true) {
        B.Rng.Seed(seed);
        Fighter t = Make(1000, "t" + std::to_string(seed));
        DamageContext hit(0, from, 100);
        t.C->Damage(hit);
        EXPECT_EQ(hit.IsBaoji, crit);
        return 1000 - t.Rec->Health;
    };
    // A chance of 100 makes each hit critical, which leaves the size of the crit as the only thing
    // drawn.
    ArmWeapon(100);
    std::set<int> plain, boosted;
    for (uint64_t seed = 1; seed <= 40; ++seed) plain.insert(lossOf(seed));
    B.AddCrystal(std::make_shared<Bonus>());
    for (uint64_t seed = 1; seed <= 40; ++seed) boosted.insert(lossOf(seed));
    EXPECT_GE(*plain.begin(), 130);
    EXPECT_LE(*plain.rbegin(), 150);
    // More than five different losses among 40 seeds show that the bonus is drawn and not fixed.
    EXPECT_GT(plain.size(), 5u);
    // The crystal's 0.5 is added after the draw: 130 becomes 180 and 150 becomes 200. Multiplying
    // by 1.5 would give 195 to 225 instead.
    EXPECT_GE(*boosted.begin(), 180);
    EXPECT_LE(*boosted.rbegin(), 200);
    // The same seed gives the same hit.
    EXPECT_EQ(lossOf(7), lossOf(7));

    // A weapon that never crits; a hit already critical is not rolled again.
    Crit->Chance = -1;
    EXPECT_EQ(lossOf(3, false), 100);
    B.Rng.Seed(3);
    Fighter t = Make(1000, "pre");
    DamageContext pre(0, from, 100);
    // With the chance at -1 the crit can come only from this flag. The Bonus crystal is still in
    // place, so the loss must reach at least 180, which shows that a crit set beforehand gets the
    // same damage bonus as a rolled one.
    pre.IsBaoji = true;
    t.C->Damage(pre);
    EXPECT_GE(1000 - t.Rec->Health, 180);
}

TEST_F(DamageTest, TheNumberGoesToTheTargetsWorldPositionInCritStyleAndMissTextsToTheirUnits) {
    eng::GameObject* layer = eng::GameObject::Create("layer");
    // The parent's offset of 10 makes local and world positions differ, so the checks can tell
    // which of the two a text was given: the target is at 2 locally and 12 in the world.
    layer->GetTransform().SetPosition({10, 0, 0});
    Fighter hero = Make(0, "Role", Kind::Role);
    hero.Object->GetTransform().SetParent(&layer->GetTransform());
    hero.Object->GetTransform().SetLocalPosition({1, -10, 0});
    Fighter t = Make(1000, "t");
    t.Object->GetTransform().SetParent(&layer->GetTransform());
    t.Object->GetTransform().SetLocalPosition({2, 5, 0});
    ArmWeapon(100);

    DamageContext hit(0, hero.Rec, 100);
    t.C->Damage(hit);
    ASSERT_EQ(B.Texts.size(), 1u);
    EXPECT_EQ(B.Texts[0].What, "number");
    EXPECT_EQ(B.Texts[0].Pos, (eng::Vector3{12, 5, 0}));
    EXPECT_EQ(B.Texts[0].Number, 1000 - t.Rec->Health);
    EXPECT_TRUE(B.Texts[0].Baoji);

    B.Texts.clear();
    DamageContext dodged(0, hero.Rec, 100);
    dodged.IsShanBi = true;
    t.C->Damage(dodged);
    DamageContext nullified(0, hero.Rec, 100);
    nullified.IsInvalid = true;
    t.C->Damage(nullified);
    // Given only now, so the point is there for the one hit meant to spend it.
    t.Rec->Armor = 1;
    DamageContext blocked(0, hero.Rec, 100);
    t.C->Damage(blocked);
    // The blinding comes last because it stays on the hero and would turn the other three hits
    // into misses.
    hero.C->AddEffect("blind", 0, std::make_shared<EffectZhiMangModifier>());
    DamageContext missed(0, hero.Rec, 100);
    t.C->Damage(missed);
    ASSERT_EQ(B.Texts.size(), 4u);
    EXPECT_EQ(B.Texts[0].Text, "1487");
    EXPECT_EQ(B.Texts[0].Pos, (eng::Vector3{2, 5, 0})) << "at the target's local position";
    EXPECT_TRUE(B.Texts[0].Baoji);
    EXPECT_EQ(B.Texts[1].Text, "1488");
    EXPECT_EQ(B.Texts[1].What, "text");
    EXPECT_TRUE(B.Texts[1].Baoji);
    EXPECT_EQ(B.Texts[2].What, "textEx");
    EXPECT_EQ(B.Texts[2].Text, "1488");
    EXPECT_EQ(B.Texts[2].Pos, (eng::Vector3{12, 5, 0})) << "armour: at the world position";
    EXPECT_EQ(B.Texts[2].Colour, (eng::Color{1.0f, 0.92156863f, 0.015686275f, 1.0f}));
    EXPECT_EQ(B.Texts[2].FontSize, 5.0f);
    EXPECT_FALSE(B.Texts[2].Up);
    EXPECT_EQ(B.Texts[3].Text, "1487");
    EXPECT_EQ(B.Texts[3].Pos, (eng::Vector3{1, -10, 0})) << "a miss: at the attacker's local position";
    // The blocked hit used the single point.
    EXPECT_EQ(t.Rec->Armor, 0);
}

TEST_F(DamageTest, AZombiesHitOnTheWallCanBeCriticalAndShowsNoNumber) {
    Fighter zombie = Make(100, "Z", Kind::Zombie);
    Fighter wall = Make(1000, "House");
    ArmWeapon(100);
    DamageContext hit(0, zombie.Rec, 100);
    wall.C->Damage(hit);
    EXPECT_TRUE(hit.IsBaoji);
    EXPECT_GE(1000 - wall.Rec->Health, 130);
    EXPECT_LE(1000 - wall.Rec->Health, 150);
    // The target decides this: the hit is critical and takes health, yet the wall gets no number.
    EXPECT_TRUE(Numbers().empty());
}

TEST_F(DamageTest, TheHitChanceOfTheAttackersEffects) {
    struct Chance : EffectModifer {
        explicit Chance(float v) : V(v) {}
        // Replaces the base outright, so the chance under test does not depend on the default.
        void OnModifyHit(EffectInfo&, HealtherController&, FloatNumeric& c) override { c.SetBase(V); }
        float V;
    };
    Fighter u = Make(100, "u");
    // A copy of the generator taken before the call. If both give the same next value, CheckHit
    // drew nothing in between and cannot disturb the sequence that seeded tests rely on.
    eng::Random before = B.Rng;
    EXPECT_TRUE(u.C->CheckHit());
    EXPECT_EQ(before.Next(), B.Rng.Next()) << "no effects: no draw";

    struct Case {
        float Chance;
        int MinHits, MaxHits;
    };
    // The bounds are hits out of 200. A chance of 99 already hits every time, and 150 shows that
    // values above 100 are accepted. For 1 and 50 the range is wide enough to allow for chance.
    for (const Case& c : {Case{0, 0, 0}, Case{99, 200, 200}, Case{150, 200, 200}, Case{1, 0, 10}, Case{50, 70, 130}}) {
        // The name stays "c" on each pass, so the expected counts hold only if the newest chance
        // is the one in force.
        u.C->AddEffect("c", 0, std::make_shared<Chance>(c.Chance));
        int hits = 0;
        for (int i = 0; i < 200; ++i) hits += u.C->CheckHit() ? 1 : 0;
        EXPECT_GE(hits, c.MinHits) << c.Chance;
        EXPECT_LE(hits, c.MaxHits) << c.Chance;
    }
}

TEST_F(DamageTest, ADestroyedAttackerCountsAsNoAttacker) {
    Fighter t = Make(1000, "t");
    // The record itself is gone.
    auto gone = Record(Kind::Zombie);
    DamageContext orphan(0, gone, 10);
    // The hit is built while the record lives and outlasts it. The context must not keep its
    // attacker alive, and must then answer as if it had none.
    gone.reset();
    t.C->Damage(orphan);
    EXPECT_EQ(t.Rec->Health, 990);
    EXPECT_FALSE(orphan.IsFromZombie());

    // A blinded attacker whose object is being destroyed this frame no longer tests its hit.
    Fighter blind = Make(100, "blind");
    blind.C->AddEffect("zm", 0, std::make_shared<EffectZhiMangModifier>());
    DamageContext missed(0, blind.Rec, 10);
    t.C->Damage(missed);
    EXPECT_EQ(t.Rec->Health, 990);
    // The fixture's Fighter still holds the record, so only the object is going away. The hit
    // lands both in this frame and after the next ones have run, where the same blinding made the
    // first hit miss.
    eng::Object::Destroy(blind.Object);
    DamageContext landed(0, blind.Rec, 10);
    t.C->Damage(landed);
    EXPECT_EQ(t.Rec->Health, 980);
    Run(0.05);
    DamageContext later(0, blind.Rec, 10);
    t.C->Damage(later);
    EXPECT_EQ(t.Rec->Health, 970);

    // A dead attacker is no attacker either.
    Fighter dead = Make(100, "dead");
    dead.C->AddEffect("zm", 0, std::make_shared<EffectZhiMangModifier>());
    // Set directly, so the unit keeps its object and its blinding; the dead flag alone stops the
    // hit test.
    dead.Rec->IsDead = true;
    DamageContext ghost(0, dead.Rec, 10);
    t.C->Damage(ghost);
    EXPECT_EQ(t.Rec->Health, 960);
}

TEST_F(DamageTest, BleedAndBurnTicksAreFullHitsFromTheHero) {
    Fighter hero = Make(0, "Role", Kind::Role);
    // Makes this hero the one the ticks come from; his crit, jitter and blinding then apply to
    // them.
    B.Role = hero.Rec;
    ArmWeapon(100);
    // A bleed tick of 10 against defence 15: the floor of 10, critical, jitter truncated to 0.
    Fighter bled = Make(1000, "bled");
    bled.Rec->Defense = 15;
    // One percent of 1000 health is a tick of 10. Even the largest crit gives 10 x 1.5 = 15, which
    // 15 defence cancels, so the result is the floor of 10 whatever is drawn.
    bled.C->AddEffect("lx", 0, std::make_shared<EffectLiuXueModifier>(0.01f, 0));
    Run(0.05);
    EXPECT_EQ(bled.Rec->Health, 990);
    ASSERT_EQ(Numbers().size(), 1u);
    EXPECT_TRUE(Numbers()[0].Baoji);

    // A burn tick of skill 1005 is fire: resistance applies. Not critical: 50 x 0.5 = 25, jitter 0.
    Crit->Chance = -1;
    Fighter burnt = Make(1000, "burnt");
    burnt.Rec->fireProof = 0.5f;
    burnt.C->AddEffect("yr", 0, std::make_shared<EffectYinRanModifier>(0.05f));
    Run(0.05);
    EXPECT_EQ(burnt.Rec->Health, 975);
    // Just over a second brings the second burn tick, another 25. The bleeding unit takes its own
    // second tick in the same span.
    Run(1.02);
    EXPECT_EQ(burnt.Rec->Health, 950);

    // A blinded hero's ticks miss.
    B.Texts.clear();
    hero.C->AddEffect("zm", 0, std::make_shared<EffectZhiMangModifier>());
    Run(1.0);
    EXPECT_EQ(burnt.Rec->Health, 950);
    EXPECT_EQ(bled.Rec->Health, 980);  // its two ticks before the blinding
    ASSERT_FALSE(B.Texts.empty());
    EXPECT_EQ(B.Texts.back().Text, "1487");
}

TEST_F(DamageTest, SkillHitsAskTheirSkillAndMainSkillAndAddToTheMainSkillsTotal) {
    struct Seen : SkillModifier {
        // Both modifiers write to one list, so it records the order between them as well as the
        // calls.
        std::vector<std::string>* Log;
        std::string Name;
        void OnModifyDamageEx(SkillChooseInfo& s, DamageContext&) override {
            Log->push_back(Name + ".modify " + std::to_string(s.Id));
        }
        void OnModifyDamageEx2(SkillChooseInfo& s, const cfg::CfgSkill& row, DamageContext& h) override {
            Log->push_back(Name + ".modify2 " + std::to_string(s.Id) + " " + std::to_string(row.Id));
            // The added 5 tells the main skill's hook apart in the result: 20 becomes 25.
            h.Damage.AddModifier(ModifierType::Add, 5);
        }
    };
    std::vector<std::string> log;
    auto sub = std::make_shared<Seen>();
    sub->Log = &log, sub->Name = "1001";
    auto main = std::make_shared<Seen>();
    main->Log = &log, main->Name = "1000";
    SkillFactory::RegisterSkillModifier(1001, sub);
    SkillFactory::RegisterSkillModifier(1000, main);
    // Skill 1001 has 1000 as its main skill, so its hits involve both modifiers.
    const cfg::CfgSkill& row = Base::Util::TablesUtil::Tables().TbSkill().Get(1001);

    Fighter t = Make(1000, "t");
    // Nobody has chosen skill 1000 yet, but both hooks still run and are handed an info with its
    // id.
    DamageContext unchosen(row, nullptr, 20);
    t.C->Damage(unchosen);
    EXPECT_EQ(log, (std::vector<std::string>{"1001.modify 1000", "1000.modify2 1000 1001"}));
    EXPECT_EQ(t.Rec->Health, 975);

    SkillChooseInfo& chosen = B.Choose(1000);
    DamageContext hit(row, nullptr, 20);
    t.C->Damage(hit);
    // Counts the damage after the hook's 5, and only from the moment of choosing: the first hit of
    // 25 is not made up for.
    EXPECT_EQ(chosen.TotalDamage, 25);
    SkillChooseInfo& gun = B.Choose(DamageContext::GunSkillId);
    DamageContext shot(DamageContext::GunSkillId, nullptr, 30);
    t.C->Damage(shot);
    EXPECT_EQ(gun.TotalDamage, 30);
    EXPECT_EQ(chosen.TotalDamage, 25);
    // The gun line's own rows (its finale missiles and hit blasts) count for 14000 as well.
    for (int id : {14006, 14020, 14023}) {
        // The gain in the total is compared with the health really lost rather than with 10, so
        // the check holds even if something alters the amount.
        const int64_t before = gun.TotalDamage;
        const int health = t.Rec->Health;
        DamageContext blast(Base::Util::TablesUtil::Tables().TbSkill().Get(id), nullptr, 10);
        t.C->Damage(blast);
        EXPECT_GT(health - t.Rec->Health, 0) << id;
        EXPECT_EQ(gun.TotalDamage - before, health - t.Rec->Health) << id;
    }
    EXPECT_EQ(chosen.TotalDamage, 25);
}

TEST_F(DamageTest, ASurvivorIsKnockedBackAwayFromTheWallTheDeadAreNot) {
    Fighter t = Make(100, "t");
    // 99 leaves the unit 1 health, the narrowest survival; the second unit takes one point more
    // and dies.
    DamageContext hit(0, nullptr, 99);
    hit.Defeat.emplace(2.0f);
    t.C->Damage(hit);
    EXPECT_TRUE(t.C->IsStopMove());
    Run(0.6);
    EXPECT_FALSE(t.C->IsStopMove());
    // Away from the wall is towards positive Y, by the 2 given in the hit. Movement is stopped
    // during the push and released once it ends, within 0.6 seconds.
    EXPECT_NEAR(t.Object->GetTransform().Position().Y, 2.0f, 1e-4);

    Fighter dead = Make(100, "dead");
    DamageContext kill(0, nullptr, 100);
    kill.Defeat.emplace(2.0f);
    dead.C->Damage(kill);
    Run(0.6);
    EXPECT_EQ(dead.Object->GetTransform().Position().Y, 0.0f);
}

TEST_F(DamageTest, TheRedFlashLastsAFifthOfASecondAndIsNotRestarted) {
    // A real skeleton is needed here because the flash is shown by tinting it.
    Fighter t = Make(1000, "t", Kind::Plain, "Spine/Zombie/1/飞头僵尸_SkeletonData");
    eng::SkeletonAnimation* skin = t.C->Skin();
    ASSERT_NE(skin, nullptr);
    DamageContext first(0, nullptr, 10);
    t.C->Damage(first);
    EXPECT_TRUE(t.C->IsShowingDamageEffect());
    EXPECT_EQ(skin->Tint, (eng::Color{1, 0, 0, 1}));
    Run(0.1);
    DamageContext second(0, nullptr, 10);
    t.C->Damage(second);
    // 0.22 seconds after the first hit but only 0.12 after the second. A flash restarted by the
    // second hit would still be red until 0.3.
    Run(0.12);
    EXPECT_FALSE(t.C->IsShowingDamageEffect());
    EXPECT_EQ(skin->Tint, eng::Color::White());

    // A shield hit flashes too; a unit without a skeleton ends the flash at once.
    Fighter bare = Make(1000, "bare");
    bare.Rec->Shield = 5;
    DamageContext shielded(0, nullptr, 10);
    bare.C->Damage(shielded);
    EXPECT_FALSE(bare.C->IsShowingDamageEffect());
}

}  // namespace
}  // namespace damage
