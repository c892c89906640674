// The gun's upgrade line 14000: the gun's numbers by picks, and what its hits and kills set off.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <optional>

#include "Gen/CfgSkill.h"
#include "Gen/CfgWeapon.h"
#include "Main/Fight/DamageContext.h"
#include "Main/Fight/House/HouseHealther.h"
#include "Main/Fight/Role/RoleController.h"
#include "Main/Fight/Role/WeaponBullet.h"
#include "Main/Fight/Skill/SkillChooseInfo.h"
#include "Main/Fight/Skill/SkillWeapon14006.h"
#include "Main/Fight/Skill/SkillWeaponModifier.h"
#include "Save/GameRuntimeData.h"
#include "Save/WeaponInst.h"
#include "support/GunLineFixture.h"

namespace fight {
namespace {

// Drives the gun line from both ends: hooks called directly on chosen numbers, and shots or hits
// played out on a field of zombies. Most tests are tables of cases that set the picks, act, and
// compare; those that place zombies or fire in a loop call ClearField first, so that logs and
// bullets of one case do not reach the next. A hit's source id decides what it sets off: 14000 for
// the gun's own bullets, 14002 for corpse bullets, 14017 for split ones. HOOK turns a hook's name
// into a function that Value can apply to a base number.
#define HOOK(name) [](SkillModifier& m, SkillChooseInfo& c, FloatNumeric& v) { m.name(c, v); }

// A reference cast would throw on a wrong type; casting the address gives null instead, which the
// test reports as an ordinary failure.
TEST_F(GunLineTest, TheRegistryHoldsTheGunLine) {
    EXPECT_NE(dynamic_cast<SkillWeaponModifier*>(&SkillFactory::SkillModifier(14000)), nullptr);
}

// Pins the order of the count picks: 14005 and 14007 add one bullet each, then 14008 doubles the
// sum. Weapon 8 gives (1 + 1 + 1) * 2 = 6, and weapon 2, which starts at 5, gives (5 + 1 + 1) * 2
// = 14.
TEST_F(GunLineTest, BulletsAndSpreadOfCombinedPicks) {
    struct Case {
        int Weapon;
        Picks P;
        int Bullets;
        float Angle;
    } cases[] = {
        {8, {}, 1, 0},
        {8, {{14005, 1}}, 2, 6},
        {8, {{14005, 1}, {14007, 1}}, 3, 6},
        {8, {{14005, 1}, {14007, 1}, {14008, 1}}, 6, 6},
        {8, {{14008, 1}}, 2, 6},
        {8, {{14009, 1}}, 1, 0},  // one bullet: no fan to tighten
        {8, {{14005, 1}, {14009, 1}}, 2, 0},
        {8, {{14005, 1}, {14007, 1}, {14008, 1}, {14009, 2}}, 6, 6 - 12.0f / 5},
        {12, {{14008, 1}}, 4, 6},
        {2, {{14005, 1}}, 6, 9},  // the spread gun keeps its own angle
        {2, {{14005, 1}, {14007, 1}, {14008, 1}}, 14, 9},
        {2, {{14009, 1}}, 5, 9 - 6.0f / 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "weapon " << c.Weapon << ", case bullets " << c.Bullets);
        HeroCtl->InitWeapon(c.Weapon);
        SetPicks(c.P);
        const cfg::CfgWeapon& row = WeaponRow(c.Weapon);
        EXPECT_EQ(Line().ShootNum(row.ShootNum), c.Bullets);
        // Each pick of 14009 takes 6 degrees off the whole fan, shared among the gaps between
        // bullets. Six bullets have five gaps, so two picks give 6 - 12 / 5 = 3.6; weapon 2's five
        // bullets have four gaps, so one pick gives 9 - 6 / 4 = 7.5.
        const float angle = Value(row.ShootAngle, HOOK(OnModifyShootAngle));
        // A lone bullet has no gaps, so sharing the tightening out would divide by zero; this
        // catches an infinity or NaN with a clear message.
        EXPECT_TRUE(std::isfinite(angle));
        EXPECT_NEAR(angle, c.Angle, 1e-4);
    }
}

TEST_F(GunLineTest, AShotFansOutItsBullets) {
    // Brings a rotation into the range above -180 up to 180, so a bullet turned to the right
    // compares as a small negative or positive number: 354 becomes -6.
    const auto heading = [](const WeaponBullet* b) {
        float r = b->GetTransform().LocalRotation();
        while (r > 180) r -= 360;
        while (r <= -180) r += 360;
        // Rounding to thousandths removes float noise, which lets the test compare whole vectors
        // with EXPECT_EQ.
        return std::round(r * 1000) / 1000;
    };
    // An even fan cannot be centred on a bullet: six bullets at 6 degrees run from two steps on
    // one side to three on the other, -12 to 18. With 14009 picked three times a single bullet
    // must still fly straight.
    struct Case {
        Picks P;
        std::vector<float> Headings;
    } cases[] = {
        {{{14005, 1}, {14007, 1}, {14008, 1}}, {-12, -6, 0, 6, 12, 18}},
        {{{14009, 3}}, {0}},
    };
    for (const Case& c : cases) {
        ClearField();
        SetPicks(c.P);
        Hero->BulletNum = 10;
        // No Run follows, so the bullets have to exist by the time StartCoroutine returns, and
        // their headings are read before they have flown.
        HeroCtl->StartCoroutine(HeroCtl->Shoot({0, 1}, {0, -9, 0}));
        std::vector<float> got;
        for (auto* b : eng::FindObjectsOfType<WeaponBullet>(false)) got.push_back(heading(b));
        // The expected headings are ascending, so the result does not depend on the order in which
        // the objects are found.
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, c.Headings);
    }
}

TEST_F(GunLineTest, GunNumbersByPicks) {
    // With an attack of 100 the expected damage reads as a percentage: two picks of 14001 give
    // 170, which is 35 more per pick.
    const float atk = 100;
    const cfg::CfgSkill& knock = SkillRow(14001);
    // If the row's distance were 0, the case that starts from nothing could pass without any
    // knock-back being added.
    ASSERT_GT(knock.DefeatDistance, 0);
    struct Case {
        const char* Name;
        Picks P;
        SkillFactory::ModifierHook Hook;
        float Base, Expected;
    } cases[] = {
        {"damage 14001 x2", {{14001, 2}}, HOOK(OnModifyDamage), atk, 170},
        {"damage 14003 and 14005", {{14003, 1}, {14005, 1}}, HOOK(OnModifyDamage), atk, 135},
        {"damage of six bullets", {{14005, 1}, {14007, 1}, {14008, 1}}, HOOK(OnModifyDamage), atk, 55},
        {"damage 14004 x3 and 14011", {{14004, 3}, {14011, 1}}, HOOK(OnModifyDamage), atk, 160},
        {"speed 14003", {{14003, 1}}, HOOK(OnModifySpeed), 10, 11.6f},
        {"speed 14009 x2 and 14010", {{14009, 2}, {14010, 1}}, HOOK(OnModifySpeed), 10, 17.5f},
        {"speed 14011, 14012, 14014", {{14011, 1}, {14012, 1}, {14014, 1}}, HOOK(OnModifySpeed), 10, 15},
        {"size 14003 x2", {{14003, 2}}, HOOK(OnModifySize), 1, 1.5f},
        {"pierce 14010 x2", {{14010, 2}}, HOOK(OnModifyPuncture), 1, 3},
        {"bounce 14015 x2 and 14021", {{14015, 2}, {14021, 1}}, HOOK(OnModifyBounce), 0, 3},
        {"magazine 14014 x3", {{14014, 3}}, HOOK(OnModifyCapacity), 24, 27},
        {"interval 14013 and 14014", {{14013, 1}, {14014, 1}}, HOOK(OnModifyShootRate), 0.3f, 0.18f},
        {"blast damage 14024", {{14024, 1}}, HOOK(OnModifyExplosionDamage), 10, 16},
        {"blast size 14025", {{14025, 1}}, HOOK(OnModifyExplosionRange), 1.2f, SkillRow(14025).ExplosionRange},
        {"no knock-back without 14001", {}, HOOK(OnModifyDefeat), 0, 0},
        {"knock-back 14001 from nothing", {{14001, 1}}, HOOK(OnModifyDefeat), 0, knock.DefeatDistance},
        {"knock-back 14001 on a distance", {{14001, 3}}, HOOK(OnModifyDefeat), 0.5f, 0.6f},
    };
    // Knock-back is the uneven one among these hooks. From 0, 14001 supplies its row's distance;
    // on an existing distance it adds a fifth, and three picks still add one fifth: 0.5 becomes
    // 0.6.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SetPicks(c.P);
        EXPECT_NEAR(Value(c.Base, c.Hook), c.Expected, 1e-4);
    }
    // The remaining checks go through the callers instead of a bare hook: two picks of 14003 must
    // reach the launch size, leave the firing interval at weapon 8's rate, and two of 14013 must
    // halve that interval.
    SetPicks({{14003, 2}});
    EXPECT_FLOAT_EQ(Line().LaunchSize(1), 1.5f);
    EXPECT_FLOAT_EQ(Hero->FinalAttackCdTime(), WeaponRow(8).Rate);
    SetPicks({{14013, 2}});
    EXPECT_NEAR(Hero->FinalAttackCdTime(), WeaponRow(8).Rate * 0.5f, 1e-5);
}

// The limit is strict: with a maximum of 100, a zombie at 19 dies and one at 20 lives. The row
// without the pick shows that the hit alone does not kill at 19.
TEST_F(GunLineTest, OutrightKillBelowAFifthOfHealth) {
    struct Case {
        bool Picked;
        int Health;
        bool Dead;
    } cases[] = {{true, 19, true}, {true, 20, false}, {false, 19, false}, {true, 100, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Picked << " " << c.Health);
        ClearField();
        SetPicks(c.Picked ? Picks{{14012, 1}} : Picks{});
        Target t = Place({0, 0, 0}, 100);
        // Lowered after placing, so the maximum stays at 100 and 19 counts as 19 percent rather
        // than as full health.
        t.Z->Health = c.Health;
        GunHit(t);
        EXPECT_EQ(t.Z->IsDead, c.Dead);
    }
}

TEST_F(GunLineTest, SplitBulletsSeekOtherZombiesAndDoNotSplitAgain) {
    // Full damage of a split bullet before the reduction; the hits below must arrive with a third
    // of it.
    const float base = Hero->FinalAttack() * SkillRow(14017).DamageFactor;
    struct Case {
        const char* Name;
        Picks P;
        int Others, Source;
        bool Veto;
        int SplitHitsEach;
    } cases[] = {
        {"a normal hit, two draws among two zombies", {{14017, 1}}, 1, 14000, false, 1},
        {"four targets with 14018", {{14017, 1}, {14018, 1}}, 2, 14000, false, 1},
        {"a corpse bullet's hit splits", {{14017, 1}, {14018, 1}, {14002, 1}}, 2, 14002, false, 1},
        {"a split bullet's hit does not", {{14017, 1}, {14018, 1}}, 2, 14017, false, 0},
        {"a zombie that stops jumps", {{14017, 1}, {14018, 1}}, 2, 14000, true, 0},
        {"not picked", {}, 2, 14000, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ClearField();
        SetPicks(c.P);
        Target hit = Place({0, 0, 0});
        hit.Log->VetoEjection = c.Veto;
        std::vector<Target> others;
        for (int i = 0; i < c.Others; ++i) others.push_back(Place({i == 0 ? -2.0f : 2.0f, 2, 0}));
        GunHit(hit, c.Source);
        // Split bullets have to fly to their targets, so the logs are read after a second of play.
        // That also leaves time for a wrongly repeated split to show up.
        Run(1.0);
        for (const Target& o : others) {
            EXPECT_EQ(o.Log->Count(14017), c.SplitHitsEach);
            for (const auto& h : o.Log->Hits) EXPECT_NEAR(h.Base, base / 3, 1e-3);
        }
        // Nothing came back at the first zombie: split hits spawn no further bullets.
        EXPECT_EQ(hit.Log->Hits.size(), 1u);
    }
}

TEST_F(GunLineTest, SplitHitsAreWeakerUnlessBoosted) {
    const float base = Hero->FinalAttack() * SkillRow(14017).DamageFactor;
    // 14022 must not touch the base: the hit still carries a third, and the boost travels
    // separately as a PctAdd of 60.
    SetPicks({{14017, 1}, {14022, 1}});
    Target a = Place({0, 0, 0}), b = Place({0, 3, 0});
    GunHit(a);
    Run(1.0);
    ASSERT_EQ(b.Log->Count(14017), 1);
    EXPECT_NEAR(b.Log->Hits[0].Base, base / 3, 1e-3);
    EXPECT_FLOAT_EQ(b.Log->Hits[0].PctAdd, 60);
    // A corpse bullet's hit is a third too.
    SetPicks({{14002, 1}});
    // The field was not cleared, so the log still holds the split hit; back() reads the new one. A
    // corpse bullet hit of 30 must arrive as 10.
    GunHit(b, 14002, 30);
    EXPECT_FLOAT_EQ(b.Log->Hits.back().Base, 10);
}

// Corpse bullets come from kills with source 14000. Kills by split or corpse bullets yield none,
// which keeps one death from setting off an endless chain.
TEST_F(GunLineTest, KillsByNormalBulletsFireThreeCorpseBullets) {
    struct Case {
        Picks P;
        int Source;
        size_t Bullets;
    } cases[] = {{{{14002, 1}}, 14000, 3}, {{{14002, 1}}, 14017, 0}, {{{14002, 1}}, 14002, 0}, {{}, 14000, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Source);
        ClearField();
        SetPicks(c.P);
        Target t = Place({0, 0, 0}, 1);
        GunHit(t, c.Source, 10);
        // Three of the four cases expect no bullets, and they would pass for the wrong reason if
        // the zombie had survived.
        ASSERT_TRUE(t.Z->IsDead);
        EXPECT_EQ(Flying(), c.Bullets);
        for (auto* b : eng::FindObjectsOfType<WeaponBullet>(false)) {
            // Upwards: within the upper half-plane.
            const float r = b->GetTransform().LocalRotation() + 90;
            // Rotation 0 points up, so adding 90 gives the usual angle from the x axis, whose sine
            // is negative below the horizon. The small tolerance admits bullets that fly level.
            EXPECT_GE(std::sin(r * 3.14159265f / 180), -1e-4);
        }
    }
}

TEST_F(GunLineTest, HitBlastsOfNormalAndSplitBullets) {
    const float atk = Hero->FinalAttack();
    const cfg::CfgSkill& blast = SkillRow(14020);
    ASSERT_GT(blast.ExplosionRange, 0);
    ASSERT_LT(blast.ExplosionRange, SkillRow(14025).ExplosionRange);
    // Zombie colliders are 0.5 wide: a neighbour at d is inside a blast of radius r when d < r + 0.5.
    const float inside = blast.ExplosionRange / 2 + 0.3f, beyond = blast.ExplosionRange / 2 + 0.7f;
    // The far neighbour must lie outside 14020's blast yet inside 14025's, or the widening case
    // proves nothing. With a range of 2 the radius is 1 and the reach 1.5, so 1.3 is inside and
    // 1.7 beyond.
    ASSERT_LT(beyond, SkillRow(14025).ExplosionRange / 2 + 0.5f);
    struct Case {
        const char* Name;
        Picks P;
        int Source;
        float Distance;
        int Blasts;
        float Base;
    } cases[] = {
        {"a normal hit blasts", {{14020, 1}}, 14000, inside, 1, blast.ExplosionFactor * atk},
        {"14024 strengthens it", {{14020, 1}, {14024, 1}}, 14000, inside, 1, blast.ExplosionFactor * atk * 1.6f},
        {"out of reach", {{14020, 1}}, 14000, beyond, 0, 0},
        {"14025 widens it", {{14020, 1}, {14025, 1}}, 14000, beyond, 1, blast.ExplosionFactor * atk},
        {"a corpse bullet's hit does not", {{14020, 1}}, 14002, inside, 0, 0},
        {"not picked", {}, 14000, inside, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ClearField();
        SetPicks(c.P);
        Target a = Place({0, 0, 0}), b = Place({c.Distance, 0, 0});
        GunHit(a, c.Source);
        // Read without a Run in between: the blast must land within the hit itself. The neighbour
        // is not struck directly, so its count shows the blast alone.
        EXPECT_EQ(b.Log->Count(14020), c.Blasts);
        // Cases without a blast leave the neighbour's log empty, and Hits[0] would then read past
        // its end.
        if (c.Blasts) {
            EXPECT_NEAR(b.Log->Hits[0].Base, c.Base, 1e-2);
        }
    }
    // Split bullets blast with 14023 where they strike.
    ClearField();
    SetPicks({{14017, 1}, {14023, 1}});
    Target a = Place({0, 0, 0}), b = Place({0, 4, 0});
    GunHit(a);
    Run(1.0);
    EXPECT_EQ(b.Log->Count(14017), 1);
    EXPECT_EQ(b.Log->Count(14023), 1);
    EXPECT_EQ(a.Log->Count(14023), 0);
}

TEST_F(GunLineTest, KnockBackOfAGunHitWith14001) {
    const float knock = SkillRow(14001).DefeatDistance;
    for (bool picked : {false, true}) {
        SCOPED_TRACE(picked);
        ClearField();
        SetPicks(picked ? Picks{{14001, 1}} : Picks{});
        Target t = Place({0, -4, 0});
        // A real bullet is flown here instead of calling GunHit, so the knock-back is followed
        // from the bullet through the hit to the zombie's position.
        WeaponBullet* b = WeaponBullet::CreateFromSource(Hero, Hero->WeaponInst(), 14000);
        ASSERT_TRUE(b);
        b->SetMove({0, -9, 0}, {0, 1});
        Run(1.0);
        ASSERT_EQ(t.Log->Hits.size(), 1u);
        if (picked) {
            // Defeat is an optional value, so its presence is asserted before it is read. Without
            // the pick it must be absent, not merely 0.
            ASSERT_TRUE(t.Log->Hits[0].Defeat);
            EXPECT_FLOAT_EQ(*t.Log->Hits[0].Defeat, knock);
            EXPECT_NEAR(t.Z->Transform.Get()->GetTransform().LocalPosition().Y, -4 + knock, 1e-3);
        } else {
            EXPECT_FALSE(t.Log->Hits[0].Defeat);
        }
    }
}

// Missiles need three things at once: the pick 14006, a shot that spends the last bullet, and a
// zombie on the field. Each failing case removes one of them.
TEST_F(GunLineTest, EmptyingTheMagazineFiresTheFinaleMissiles) {
    const cfg::CfgSkill& row = SkillRow(14006);
    ASSERT_GT(row.BulletNum, 1);
    ASSERT_GT(row.DefeatDistance, 0);
    const float atk = Hero->FinalAttack();
    struct Case {
        const char* Name;
        Picks P;
        int BulletsBefore, Zombies, Missiles;
        float Speed;
    } cases[] = {
        {"the last bullet", {{14006, 1}}, 1, 2, row.BulletNum, row.Speed},
        {"bullets left", {{14006, 1}}, 2, 2, 0, 0},
        {"an empty field", {{14006, 1}}, 1, 0, 0, 0},
        {"not picked", {}, 1, 2, 0, 0},
        // The gun's damage and knock-back picks: the missile keeps its row's hit, its distance grows by a fifth.
        {"with 14001 and 14009", {{14006, 1}, {14001, 3}, {14009, 1}}, 1, 1, row.BulletNum, row.Speed * 1.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ClearField();
        SetPicks(c.P);
        std::vector<Target> zombies;
        for (int i = 0; i < c.Zombies; ++i) zombies.push_back(Place({i == 0 ? -1.5f : 1.5f, 0, 0}));
        Hero->BulletNum = c.BulletsBefore;
        HeroCtl->StartCoroutine(HeroCtl->Shoot({0, 1}, {0, -9, 0}));
        const auto missiles = eng::FindObjectsOfType<SkillWeapon14006>(false);
        ASSERT_EQ(static_cast<int>(missiles.size()), c.Missiles);
        for (auto* m : missiles) EXPECT_NEAR(m->MoveSpeed(), c.Speed, 1e-4);
        Run(3);
        int hits = 0;
        for (const Target& z : zombies)
            for (const auto& h : z.Log->Hits) {
                // The shot's ordinary bullet may hit the same zombies, so hits from other sources
                // are left out of the count.
                if (h.Source != 14006) continue;
                ++hits;
                EXPECT_NEAR(h.Base, atk * row.DamageFactor, 1e-3);
                ASSERT_TRUE(h.Defeat);
                EXPECT_NEAR(*h.Defeat, row.DefeatDistance * (Line().isChoose(14001) ? 1.2f : 1.0f), 1e-5);
            }
        // Each missile must strike once, even when there are fewer zombies than missiles.
        EXPECT_EQ(hits, c.Missiles);
        EXPECT_TRUE(eng::FindObjectsOfType<SkillWeapon14006>(false).empty()) << "spent missiles are removed";
    }
}

// Both checks measure from the radius before any pick, so the second pick has to add another 2 on
// top of the first.
TEST_F(GunLineTest, EachPickOf14011WidensTheHerosReach) {
    const float before = HeroCtl->RangeRadius();
    M->ChooseSkill(14011, 0);
    EXPECT_FLOAT_EQ(HeroCtl->RangeRadius(), before + 2);
    M->ChooseSkill(14011, 0);
    EXPECT_FLOAT_EQ(HeroCtl->RangeRadius(), before + 4);
    EXPECT_EQ(Line().ChooseNum(14011), 2);
}

}  // namespace
}  // namespace fight
