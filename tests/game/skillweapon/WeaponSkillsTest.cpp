// The weapons' own skills: weapon x unlock flags x situation, on the gun-line fixture with the battle's
// seeded generator and the manual clock.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Main/Fight/BulletUserData.h"
#include "Main/Fight/Effect/EffectInvincibleModifier.h"
#include "Main/Fight/Skill/EmptySkill.h"
#include "Main/Fight/SkillWeapon/JiangShiShouEffect.h"
#include "Main/Fight/SkillWeapon/WeaponChenFaZheSkill.h"
#include "Main/Fight/SkillWeapon/WeaponHuanYingSkill.h"
#include "Main/Fight/SkillWeapon/WeaponJiMono.h"
#include "Main/Fight/SkillWeapon/WeaponJiQiangSkill.h"
#include "Main/Fight/SkillWeapon/WeaponJianZuiNiaoSkill.h"
#include "Main/Fight/SkillWeapon/WeaponJiangShiShouSkill.h"
#include "Main/Fight/SkillWeapon/WeaponLeiYunSkill.h"
#include "Main/Fight/SkillWeapon/WeaponNanJiShaSkill.h"
#include "Main/Fight/SkillWeapon/WeaponPoLuZheSkill.h"
#include "Main/Fight/SkillWeapon/WeaponShenLuoSkill.h"
#include "Main/Fight/SkillWeapon/WeaponShouHuZheSkill.h"
#include "Main/Fight/SkillWeapon/WeaponSiXingSkill.h"
#include "Main/Fight/SkillWeapon/WeaponTianXingZheSkill.h"
#include "Main/Fight/SkillWeapon/WeaponYiFuLiTeSkill.h"
#include "Main/Fight/SkillWeapon/WeaponYouLingMono.h"
#include "Main/Fight/SkillWeapon/WeaponYouLingSkill.h"
#include "game/skillweapon/WeaponSkillsFixture.h"
#include "support/GunLineFixture.h"

namespace fight {
namespace {

// Arms a weapon with chosen unlock flags, then drives its skill either by calling the hook
// directly or through real gun hits, kills and shots, and checks the logged hits, effects, spawned
// objects and counters. Skill() takes no id, so it answers for the weapon armed last and each case
// has to call Arm first. Random branches are pinned by seeding the battle's generator just before
// the hit that draws. Timed effects are checked a tenth of a second either side of their end by
// running the clock. Tests that loop over cases on the field clear it between them.
TEST_F(WeaponSkillsTest, RegistryByWeaponIdWithTheEmptySkillForTheRest) {
    const std::vector<std::pair<int, std::function<bool(WeaponSkill&)>>> rows = {
        {1, [](WeaponSkill& s) { return dynamic_cast<WeaponShouHuZheSkill*>(&s) != nullptr; }},
        {2, [](WeaponSkill& s) { return dynamic_cast<WeaponPoLuZheSkill*>(&s) != nullptr; }},
        {3, [](WeaponSkill& s) { return dynamic_cast<WeaponJiangShiShouSkill*>(&s) != nullptr; }},
        {4, [](WeaponSkill& s) { return dynamic_cast<WeaponYouLingSkill*>(&s) != nullptr; }},
        {5, [](WeaponSkill& s) { return dynamic_cast<WeaponJiQiangSkill*>(&s) != nullptr; }},
        {6, [](WeaponSkill& s) { return dynamic_cast<WeaponChenFaZheSkill*>(&s) != nullptr; }},
        {7, [](WeaponSkill& s) { return dynamic_cast<WeaponTianXingZheSkill*>(&s) != nullptr; }},
        {8, [](WeaponSkill& s) { return dynamic_cast<WeaponShenLuoSkill*>(&s) != nullptr; }},
        {9, [](WeaponSkill& s) { return dynamic_cast<WeaponLeiYunSkill*>(&s) != nullptr; }},
        {10, [](WeaponSkill& s) { return dynamic_cast<WeaponYiFuLiTeSkill*>(&s) != nullptr; }},
        {11, [](WeaponSkill& s) { return dynamic_cast<WeaponSiXingSkill*>(&s) != nullptr; }},
        {12, [](WeaponSkill& s) { return dynamic_cast<WeaponNanJiShaSkill*>(&s) != nullptr; }},
        {13, [](WeaponSkill& s) { return dynamic_cast<WeaponHuanYingSkill*>(&s) != nullptr; }},
        {14, [](WeaponSkill& s) { return dynamic_cast<WeaponJianZuiNiaoSkill*>(&s) != nullptr; }},
    };
    for (const auto& [id, isClass] : rows) {
        SCOPED_TRACE(id);
        Arm(id);
        EXPECT_TRUE(isClass(Skill()));
    }
    // A weapon whose entry is cleared keeps the empty skill.
    SkillFactory::RegisterWeaponSkill(8, nullptr);
    // The loop above ended with weapon 14 armed, so 8 has to be armed again before Skill() looks
    // at the cleared entry.
    Arm(8);
    EXPECT_NE(dynamic_cast<EmptyWeaponSkill*>(&Skill()), nullptr);
}

TEST_F(WeaponSkillsTest, AnUnregisteredWeaponPicksTheNearestAndChangesNothingElse) {
    SkillFactory::RegisterWeaponSkill(8, nullptr);  // every shipped weapon has a skill: clear one
    Arm(8, true, true, true);
    Target far = Place({0, 6, 0}), near = Place({1, -4, 0});
    // The far zombie is listed first, so a choice that simply returned the head of the list would
    // fail here.
    EXPECT_EQ(Skill().OnChooseTarget({far.Z, near.Z}), near.Z);
    EXPECT_EQ(Skill().OnChooseTarget({}), nullptr);
    // All three flags are on and the magazine is empty, which is when weapon 2's skill, for one,
    // makes hits critical or deadly. Here the hit must leave no knock-back and no effect, and the
    // size hook must hand back the 1 it was given.
    Hero->BulletNum = 0;
    GunHit(near, 14000, 10);
    ASSERT_EQ(near.Log->Hits.size(), 1u);
    EXPECT_FALSE(near.Log->Hits[0].Defeat);
    EXPECT_TRUE(near.Ctl().EffectInfos().empty());
    EXPECT_FLOAT_EQ(Value(1, HOOK(OnModifySize)), 1);
}

// ---- Weapon 1 ----

TEST_F(WeaponSkillsTest, Weapon1HealsTheWallOnEveryTenthDeathFromAnySource) {
    // The wall starts 100 below its maximum so that the heal of 3 has room to show. On a full wall
    // a clamp could hide it.
    Arm(1, true);
    auto& wall = *M->HouseHealtherInst;
    wall.Health = wall.HealthMax - 100;
    const int start = wall.Health;
    // Gun, skill and device (the wall's) kills all count.
    const std::vector<HealtherPtr> killers = {Hero, Hero, M->HouseHealtherInst};
    // Deaths 3, 6 and 9 come from gun hits, 2, 5 and 8 from the wall, and 1, 4, 7 and 10 from a
    // direct kill by the hero. The health is compared after each death, so a heal that came early,
    // late or twice would be caught at its step.
    for (int i = 1; i <= 10; ++i) {
        Target t = Place({static_cast<float>(i % 5) - 2, 4, 0}, 10);
        if (i % 3 == 0)
            GunHit(t, 14000, 1e7f);
        else
            Kill(t, killers[static_cast<size_t>(i) % killers.size()]);
        ASSERT_TRUE(t.Z->IsDead);
        EXPECT_EQ(wall.Health, i < 10 ? start : start + 3) << "after death " << i;
    }
    // The counter starts over after the heal, so the next one needs ten new deaths.
    EXPECT_EQ(HeroCtl->SkillIntValue(WeaponShouHuZheSkill::DeathCounterKey), 0);
    // Without skill 1 nothing is counted.
    Hero->IsWeaponSkill1Unlock = false;
    // The flag is switched off on the hero without arming again, so the skill has to read it at
    // the time of the death. The counter stood at 0, and a counted death would leave it at 1.
    Kill(Place({0, 4, 0}, 10), Hero);
    EXPECT_EQ(HeroCtl->SkillIntValue(WeaponShouHuZheSkill::DeathCounterKey), 0);
}

// Skill 2 turns each full 20 percent of lost wall health into a shield period and keeps the rest
// in a counter on the wall. Losing 45 makes two periods with 5 left over. Skill 3 lengthens the
// period from 4 to 7 seconds.
TEST_F(WeaponSkillsTest, Weapon1ShieldsTheWallPerTwentyPercentsLost) {
    struct Case {
        bool S3;
        float Seconds;
    } cases[] = {{false, 4}, {true, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Seconds);
        Arm(1, false, true, c.S3);
        HealtherController& house = HouseCtl();
        // The first case leaves 5 in the counter. Without this reset the second would count 5 + 45
        // = 50 and end with 10 instead of 5.
        house.SetSkillIntValue(WeaponShouHuZheSkill::PercentCounterKey, 0);
        Skill().OnHouseReducePctHealth(house, 45);
        EXPECT_EQ(house.SkillIntValue(WeaponShouHuZheSkill::PercentCounterKey), 5);
        ASSERT_TRUE(house.HasEffect("weapon-1"));
        // Invincible: a zombie's hit takes nothing.
        auto& wall = *M->HouseHealtherInst;
        const int before = wall.Health;
        Target z = Place({0, 3, 0});
        DamageContext bite(0, z.Z, 500);
        house.Damage(bite);
        EXPECT_EQ(wall.Health, before);
        // The two runs stop 0.1 s before and 0.1 s after the expected end, at 3.9 s and 4.1 s for
        // the short shield. Two periods laid end to end would still be running at the second stop.
        Run(c.Seconds - 0.1);
        EXPECT_TRUE(house.HasEffect("weapon-1"));
        Run(0.2);
        EXPECT_FALSE(house.HasEffect("weapon-1")) << "two periods in a row are one period from that moment";
        ClearAll();
    }
    // Without skill 2 the counter stays.
    Arm(1, true, false, true);
    // Skills 1 and 3 are on here, which shows that neither of them counts lost health without
    // skill 2.
    HouseCtl().SetSkillIntValue(WeaponShouHuZheSkill::PercentCounterKey, 0);
    Skill().OnHouseReducePctHealth(HouseCtl(), 45);
    EXPECT_EQ(HouseCtl().SkillIntValue(WeaponShouHuZheSkill::PercentCounterKey), 0);
    EXPECT_FALSE(HouseCtl().HasEffect("weapon-1"));
}

// ---- Weapon 2 ----

TEST_F(WeaponSkillsTest, Weapon2KnockBackCritAndOutrightKill) {
    Arm(2);
    for (int i = 0; i < 20; ++i) {
        // The hook starts from 0, so the value is the skill's own knock-back alone. It is random,
        // hence twenty draws checked against the range instead of one exact number.
        const float knock = Value(0, HOOK(OnModifyDefeat));
        EXPECT_GE(knock, 0.5f);
        EXPECT_LE(knock, 1.0f);
    }
    FloatNumeric crit(10);
    Skill().OnModifyBaoJi(crit);
    EXPECT_FLOAT_EQ(crit.Update(), 10);
    Arm(2, true);
    // The same numeric is used again. The call without skill 1 left it at 10, so 25 means that
    // skill 1 adds 15.
    Skill().OnModifyBaoJi(crit);
    EXPECT_FLOAT_EQ(crit.Update(), 25);

    // Draw is the integer the generator gives next. Skill 3's outright kill needs a draw of 20 or
    // less, an empty magazine and a target that is no boss, and each row after the first kill
    // changes one of these. The first row has the lowest draw but no skill 3, so the zombie lives.
    struct Case {
        const char* Name;
        bool S3;
        int Bullets, Draw;
        bool Boss, Baoji, Dead;
    } cases[] = {
        {"a hit during the reload is critical", false, 0, 0, false, true, false},
        {"draw 20 kills a plain zombie", true, 0, 20, false, true, true},
        {"draw 21 does not", true, 0, 21, false, true, false},
        {"a boss is never killed outright", true, 0, 0, true, true, false},
        {"bullets left: no outright kill", true, 3, 0, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ClearAll();
        Arm(2, false, true, c.S3);
        // With 100000 health the gun hit of 10 cannot kill by itself, so a dead zombie can only
        // mean the outright kill.
        Target t = Place({0, 2, 0}, 100000);
        t.Z->IsBoss = c.Boss;
        Hero->BulletNum = c.Bullets;
        // The seed is set after the zombie is placed and directly before the hit. Anything that
        // drew in between would use up the prepared value.
        NextIntDraw(c.Draw);
        GunHit(t, 14000, 10);
        ASSERT_FALSE(t.Log->Hits.empty());
        // False in the table means unchecked, not forbidden: with bullets left, an ordinary
        // critical roll may still succeed.
        if (c.Baoji) {
            EXPECT_TRUE(t.Log->Hits[0].Baoji);
        }
        EXPECT_EQ(t.Z->IsDead, c.Dead);
    }
}

// ---- Weapon 3 ----

TEST_F(WeaponSkillsTest, Weapon3AimsLowFirstAndWithSkill1AtTheUnmarked) {
    // The lowest y wins and a tie goes to the smaller x: a and b both stand at y 2, so b at x -1
    // is taken before a at x 1.
    Arm(3);
    Target a = Place({1, 2, 0}), b = Place({-1, 2, 0}), c = Place({0, 3, 0});
    EXPECT_EQ(Skill().OnChooseTarget({a.Z, b.Z, c.Z}), b.Z) << "ties by x";
    EXPECT_EQ(Skill().OnChooseTarget({}), nullptr);
    ClearAll();
    Arm(3, true);
    Target low = Place({3, 1, 0}), mid = Place({-3, 2, 0}), high = Place({0, 5, 0});
    EXPECT_EQ(Skill().OnChooseTarget({high.Z, mid.Z, low.Z}), low.Z);
    // Every gun hit of this weapon leaves a mark, with or without unlocked skills. Skill 1 makes
    // the choice pass over marked zombies, so the target moves from low to mid, and falls back to
    // the lowest once all three are marked.
    GunHit(low);
    EXPECT_EQ(Skill().OnChooseTarget({high.Z, mid.Z, low.Z}), mid.Z);
    GunHit(mid);
    GunHit(high);
    EXPECT_EQ(Skill().OnChooseTarget({high.Z, mid.Z, low.Z}), low.Z) << "all marked: the lowest";
}

TEST_F(WeaponSkillsTest, Weapon3MarkLastsByItsSkills) {
    // Skill 2 adds the poison. Skill 3 doubles the time from 5 to 10 seconds, but only together
    // with skill 2: alone it changes nothing, as the third row shows.
    struct Case {
        bool S2, S3;
        float Seconds;
        bool Poison;
    } cases[] = {{false, false, 5, false}, {true, false, 5, true}, {false, true, 5, false}, {true, true, 10, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.S2 << c.S3);
        ClearAll();
        Arm(3, false, c.S2, c.S3);
        Target t = Place({0, 2, 0}, 100000);
        // The hit has an amount of 0, so it serves just to place the mark.
        GunHit(t, 14000, 0);
        EXPECT_TRUE(t.Ctl().HasEffect("weapon-3"));
        EXPECT_EQ(t.Ctl().HasEffectObject(JiangShiShouEffectModifier::VisualName), c.Poison);
        Run(c.Seconds - 0.1);
        EXPECT_TRUE(t.Ctl().HasEffect("weapon-3"));
        Run(0.2);
        EXPECT_FALSE(t.Ctl().HasEffect("weapon-3"));
        EXPECT_FALSE(t.Ctl().HasEffectObject(JiangShiShouEffectModifier::VisualName));
        EXPECT_EQ(t.Log->Count(JiangShiShouEffectMono::SourceSkillId) > 0, c.Poison);
    }
}

TEST_F(WeaponSkillsTest, Weapon3PoisonTicksATenthOfMaximumHealthAndStopsWithTheMark) {
    Arm(3, false, true);
    Target t = Place({0, 2, 0}, 10000);
    GunHit(t, 14000, 0);
    Run(0.05);
    ASSERT_EQ(t.Log->Count(1), 1) << "the first tick at once";
    EXPECT_FLOAT_EQ(t.Log->Hits.back().Base, 1000);
    EXPECT_EQ(t.Log->Hits.back().Type, DamageTypeEnum::None);
    // The clock now stands at 2.05 s. Ticks at about 0, 1 and 2 s make three.
    Run(2.0);
    EXPECT_EQ(t.Log->Count(1), 3);
    // Renewed at 2.05 s: the running poison goes on at its own beat and the mark lasts from now.
    GunHit(t, 14000, 0);
    // Poison ticks at once when it starts, so a renewal that restarted it would already have
    // logged a fourth tick here.
    Run(0.5);
    EXPECT_EQ(t.Log->Count(1), 3);
    Run(4.7);  // 7.25 s: the renewed mark ended at 7.05 s
    // Ticks at about 0 to 7 s make eight. The last falls just before the mark ends at 7.05 s, so
    // seven is accepted too, in case the steps of the clock push it past the end.
    const int ticks = t.Log->Count(1);
    EXPECT_GE(ticks, 7);
    EXPECT_LE(ticks, 8);
    Run(3);
    EXPECT_EQ(t.Log->Count(1), ticks) << "no tick after the mark";
    EXPECT_FALSE(t.Ctl().GetEffectComponent<JiangShiShouEffectMono>("weapon-3"));
}

// ---- Weapon 4 ----

TEST_F(WeaponSkillsTest, Weapon4LastShotBulletsEachCarryAGhost) {
    Arm(4, false, true);
    SetPicks({{14005, 1}, {14007, 1}});
    // One bullet in the magazine makes this the last shot, five does not. The bullets are looked
    // up without running the clock, so Shoot has to spawn them before its first wait.
    for (int bullets : {1, 5}) {
        SCOPED_TRACE(bullets);
        ClearAll();
        Hero->BulletNum = bullets;
        HeroCtl->StartCoroutine(HeroCtl->Shoot({0, 1}, {0, -9, 0}));
        const auto shot = eng::FindObjectsOfType<WeaponBullet>(false);
        ASSERT_EQ(shot.size(), 3u);
        // Marks are collected by address, so a size of 3 proves that each bullet owns its own.
        // IsFirst is kept in the mark, and a shared one would allow a single ghost for the whole
        // shot.
        std::set<const void*> marks;
        for (auto* b : shot) {
            auto mark = BulletUserDataAs<WeaponYouLingUserData>(b->UserData());
            if (mark) {
                EXPECT_TRUE(mark->IsFirst);
                marks.insert(mark.get());
            }
        }
        EXPECT_EQ(marks.size(), bullets == 1 ? 3u : 0u);
    }
}

TEST_F(WeaponSkillsTest, Weapon4GhostAtTheFirstHitAndParalysisOnLaterHits) {
    for (bool s3 : {false, true}) {
        SCOPED_TRACE(s3);
        ClearAll();
        Arm(4, false, true, s3);
        Target first = Place({0, 0, 0}), second = Place({0, 3, 0});
        // One mark passed to two hits plays one bullet going through two zombies. The first hit
        // clears IsFirst and sends the ghost, and the second finds it cleared, so it sends none
        // and, with skill 3, paralyses instead.
        auto mark = std::make_shared<WeaponYouLingUserData>();
        MarkedGunHit(first, mark);
        EXPECT_FALSE(mark->IsFirst);
        EXPECT_EQ(eng::FindObjectsOfType<WeaponYouLingMono>(false).size(), 1u);
        EXPECT_FALSE(first.Ctl().HasEffect("weapon-4-ej"));
        MarkedGunHit(second, mark);
        EXPECT_EQ(eng::FindObjectsOfType<WeaponYouLingMono>(false).size(), 1u) << "one ghost per bullet";
        EXPECT_EQ(second.Ctl().HasEffect("weapon-4-ej"), s3);
        // The ghost flies at the second zombie with the row's damage and paralyses it.
        Run(1.0);
        ASSERT_GE(second.Log->Count(WeaponYouLingMono::RowId), 1);
        EXPECT_TRUE(second.Ctl().HasEffect(WeaponYouLingMono::ParalysisKey));
    }
    // With no other zombie there is no ghost.
    ClearAll();
    // The ghost needs a zombie other than the one just hit to fly at.
    Target alone = Place({0, 0, 0});
    MarkedGunHit(alone, std::make_shared<WeaponYouLingUserData>());
    EXPECT_TRUE(eng::FindObjectsOfType<WeaponYouLingMono>(false).empty());
}

TEST_F(WeaponSkillsTest, Weapon4Skill1ParalysesAtADrawOfTenOrLess) {
    for (int draw : {10, 11}) {
        SCOPED_TRACE(draw);
        ClearAll();
        Arm(4, true);
        Target t = Place({0, 2, 0});
        // 10 and 11 are the two sides of the limit, and 10 itself still paralyses.
        NextIntDraw(draw);
        GunHit(t);
        EXPECT_EQ(t.Ctl().HasEffect("weapon-4"), draw == 10);
    }
}

TEST_F(WeaponSkillsTest, Weapon4GhostReadsItsRow) {
    const cfg::CfgSkill& row = SkillRow(WeaponYouLingMono::RowId);
    Arm(4, false, true);
    Target first = Place({0, 0, 0}), second = Place({0, 8, 0});
    MarkedGunHit(first, std::make_shared<WeaponYouLingUserData>());
    const auto ghosts = eng::FindObjectsOfType<WeaponYouLingMono>(false);
    ASSERT_EQ(ghosts.size(), 1u);
    // Pierce count and speed come from the table row, while the number of ejections is a constant
    // of the skill. They are read before the clock runs, while the ghost is still in flight.
    EXPECT_EQ(ghosts[0]->Puncture(), row.Puncture);
    EXPECT_EQ(ghosts[0]->Ejection(), WeaponYouLingSkill::GhostEjections);
    EXPECT_FLOAT_EQ(ghosts[0]->MoveSpeed(), row.Speed);
    Run(1.0);
    ASSERT_GE(second.Log->Count(WeaponYouLingMono::RowId), 1);
    EXPECT_NEAR(second.Log->Hits.back().Base, Hero->FinalAttack() * row.DamageFactor, 1e-3);
}

// ---- Weapon 5 ----

TEST_F(WeaponSkillsTest, Weapon5LastShotIsLargerAndMarked) {
    Arm(5, true);
    struct Case {
        int Bullets;
        float Scale;
        bool Marked;
    } cases[] = {{1, 1.75f, true}, {10, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Bullets);
        ClearAll();
        Hero->BulletNum = c.Bullets;
        HeroCtl->StartCoroutine(HeroCtl->Shoot({0, 1}, {0, -9, 0}));
        const auto shot = eng::FindObjectsOfType<WeaponBullet>(false);
        ASSERT_EQ(shot.size(), 1u);
        EXPECT_NEAR(shot[0]->GetTransform().LocalScale().X, c.Scale, 1e-5);
        EXPECT_EQ(IsBulletMarker(shot[0]->UserData(), 5), c.Marked);
    }
}

TEST_F(WeaponSkillsTest, Weapon5MarkedHitsStunAndReleaseAChicken) {
    // The marker is made by hand, so no last shot has to be fired. Skill 2 stuns and skill 3
    // releases the chicken, each without the other. The last row has both on but no marker, and
    // nothing happens.
    struct Case {
        bool S2, S3, Marked;
        bool Stun;
        size_t Chickens;
    } cases[] = {{true, false, true, true, 0}, {false, true, true, false, 1}, {true, true, false, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.S2 << c.S3 << c.Marked);
        ClearAll();
        Arm(5, true, c.S2, c.S3);
        Target t = Place({0, 2, 0});
        MarkedGunHit(t, c.Marked ? BulletMarker::Make(5) : nullptr);
        EXPECT_EQ(t.Ctl().HasEffect(WeaponJiQiangSkill::StunKey), c.Stun);
        EXPECT_EQ(Chickens().size(), c.Chickens);
    }
}

class ChickenTest : public WeaponSkillsTest {
protected:
    // The short run lets the chicken choose its target or begin its walk, so tests can ask for
    // either right after this returns. The 0.02 s count towards its lifetime. The reference is no
    // longer valid once the chicken is destroyed.
    WeaponJiMono& Hatch(eng::Vector3 at) {
        eng::GameObject* o = SkillBehaviour::Instantiate(WeaponJiQiangSkill::ChickenTemplate, at);
        EXPECT_NE(o, nullptr);
        Run(0.02);  // its start step
        return *o->GetComponent<WeaponJiMono>();
    }
    static const cfg::CfgSkill& Row() { return SkillRow(WeaponJiMono::RowId); }
};

TEST_F(ChickenTest, FollowsAMovingTargetAndPecksIt) {
    Target z = Place({0, 3, 0}, 100000);
    Place({0, 9, 0}, 100000);
    WeaponJiMono& chicken = Hatch({0, 0, 0});
    EXPECT_EQ(chicken.Target(), z.Z);
    const double run = 3 / Row().Speed;
    Run(run / 2);
    // The target steps aside when half the running time has passed. A chicken that kept to the old
    // place would end at x 0 and fail the check for x 2 below.
    z.Z->Transform.Get()->GetTransform().SetLocalPosition({2, 3, 0});
    Run(run / 2 + 0.05);
    ASSERT_GE(z.Log->Count(WeaponJiMono::RowId), 1);
    EXPECT_NEAR(z.Log->Hits.front().Base, Hero->FinalAttack() * Row().DamageFactor, 1e-3);
    EXPECT_TRUE(z.Ctl().HasEffect(WeaponJiMono::SlowKey));
    const eng::Vector3 p = chicken.GetTransform().LocalPosition();
    EXPECT_NEAR(p.X, 2, 0.1);
    EXPECT_NEAR(p.Y, 3, 0.1);
}

TEST_F(ChickenTest, DropsATargetThatDiesMidRun) {
    // a is 3 units away and b is 4, so a is taken first. The kill has to come before the chicken
    // reaches a, or the count of 0 hits on a could not hold.
    Target a = Place({0, 3, 0}, 100000), b = Place({0, -4, 0}, 100000);
    WeaponJiMono& chicken = Hatch({0, 0, 0});
    ASSERT_EQ(chicken.Target(), a.Z);
    Run(0.3);
    Kill(a, Hero);
    Run(0.1);
    EXPECT_EQ(chicken.Target(), b.Z);
    Run(5);
    EXPECT_EQ(a.Log->Count(WeaponJiMono::RowId), 0) << "never touches the dead one";
    EXPECT_GE(b.Log->Count(WeaponJiMono::RowId), 1);
}

TEST_F(ChickenTest, WalksWithNoZombieAndIsGoneAfterItsDuration) {
    WeaponJiMono& chicken = Hatch({0, 0, 0});
    EXPECT_TRUE(chicken.IsWalking());
    EXPECT_EQ(chicken.Target(), nullptr);
    Run(1);
    const eng::Vector3 p = chicken.GetTransform().LocalPosition();
    EXPECT_GT(std::abs(p.X) + std::abs(p.Y), 0.01f) << "it moves towards a field point";
    // A zombie appears: the chicken takes it after its walk.
    Place({1, 1, 0}, 100000);
    // About 1.02 s have gone by, so this stops some 0.18 s before the end of the lifetime, and the
    // next run ends about 0.12 s after it. From then on the chicken reference must not be used,
    // which is why the last check searches the field.
    Run(Row().Duration - 1.2);
    EXPECT_EQ(Chickens().size(), 1u);
    EXPECT_FALSE(chicken.IsWalking());
    Run(0.3);
    EXPECT_TRUE(Chickens().empty());
}

// ---- Weapon 12 ----

TEST_F(WeaponSkillsTest, Weapon12KnockBackAndCrit) {
    for (bool s2 : {false, true}) {
        SCOPED_TRACE(s2);
        Arm(12, false, s2);
        for (int i = 0; i < 10; ++i) {
            const float knock = Value(0, HOOK(OnModifyDefeat));
            // Skill 2 doubles both ends of the knock-back range, from 0.5 to 1 up to 1 to 2, and
            // adds 10 to the critical chance, from 5 to 15.
            EXPECT_GE(knock, s2 ? 1.0f : 0.5f);
            EXPECT_LE(knock, s2 ? 2.0f : 1.0f);
        }
        FloatNumeric crit(5);
        Skill().OnModifyBaoJi(crit);
        EXPECT_FLOAT_EQ(crit.Update(), s2 ? 15 : 5);
    }
}

TEST_F(WeaponSkillsTest, Weapon12Skill3AloneFreezesOnlyLastShotHits) {
    Arm(12, false, false, true);
    Hero->BulletNum = 1;
    HeroCtl->StartCoroutine(HeroCtl->Shoot({0, 1}, {0, -9, 0}));
    for (auto* b : eng::FindObjectsOfType<WeaponBullet>(false)) EXPECT_TRUE(IsBulletMarker(b->UserData(), 12));
    ClearAll();
    Target marked = Place({0, 2, 0});
    MarkedGunHit(marked, BulletMarker::Make(12));
    EXPECT_TRUE(marked.Ctl().HasEffect(WeaponNanJiShaSkill::FrozeKey));
    // The random freeze belongs to skill 1, which is off. If it were still drawn at its chance of
    // a fifth, twenty hits would all miss only about once in 87 runs (0.8 to the power of 20), so
    // a leak would nearly always show.
    for (int i = 0; i < 20; ++i) {
        Target t = Place({static_cast<float>(i % 5) - 2, 3.0f + static_cast<float>(i / 5), 0});
        GunHit(t);
        EXPECT_FALSE(t.Ctl().HasEffect(WeaponNanJiShaSkill::FrozeKey));
    }
}

TEST_F(WeaponSkillsTest, Weapon12RandomFreezeKeepsAKilledZombieTwoSeconds) {
    Arm(12, true);
    Target t = Place({0, 2, 0}, 10);
    // The probe accepts a draw of exactly 0.2, the edge of the freeze chance. The hit must take
    // this draw before any other.
    SeedDraws([](eng::Random& r) { return r.Value() <= 0.2f; });
    GunHit(t, 14000, 1e6f);
    ASSERT_TRUE(t.Z->IsDead);
    ASSERT_FALSE(t.Log->Hits.empty());
    // The freeze passes its delay along with the killing hit. The body is therefore still there
    // after 1.9 s and gone after 2.1 s.
    EXPECT_FLOAT_EQ(t.Log->Hits[0].DelayDestory, 2);
    Run(1.9);
    EXPECT_NE(t.Z->Transform.Get(), nullptr);
    Run(0.2);
    EXPECT_EQ(t.Z->Transform.Get(), nullptr);
    // A draw above the chance neither freezes nor delays.
    Target u = Place({0, 2, 0});
    SeedDraws([](eng::Random& r) { return r.Value() > 0.2f; });
    GunHit(u);
    EXPECT_FALSE(u.Ctl().HasEffect(WeaponNanJiShaSkill::FrozeKey));
}

// ---- Weapon 13 ----

TEST_F(WeaponSkillsTest, Weapon13KillFiresOneShadowBullet) {
    // Skill 1 fires the bullet, and skill 2 sets its pierce count to -1, which stands for no
    // limit. The kill with marker 13 comes from a shadow bullet itself and must fire none, or one
    // kill could set off a chain.
    struct Case {
        const char* Name;
        bool S1, S2, S3;
        BulletUserDataPtr Marker;
        size_t Bullets;
        int Puncture;
    } cases[] = {
        {"skill 1", true, false, false, nullptr, 1, 0},
        {"skill 2 pierces without limit", true, true, false, nullptr, 1, -1},
        {"a shadow bullet's kill fires none", true, true, true, BulletMarker::Make(13), 0, 0},
        {"no skill 1", false, true, true, nullptr, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ClearAll();
        Arm(13, c.S1, c.S2, c.S3);
        Target victim = Place({0, 0, 0}, 1);
        // The second zombie is the shadow bullet's target. Without one nothing is fired, as the
        // end of this test checks.
        Place({0, 5, 0});
        MarkedGunHit(victim, c.Marker, 10);
        ASSERT_TRUE(victim.Z->IsDead);
        const auto flying = eng::FindObjectsOfType<WeaponBullet>(false);
        ASSERT_EQ(flying.size(), c.Bullets);
        // Rows that expect no bullet stop here, since there is no first element to read.
        if (flying.empty()) continue;
        EXPECT_TRUE(IsBulletMarker(flying[0]->UserData(), 13));
        EXPECT_EQ(flying[0]->Puncture(), c.Puncture);
    }
    // No other zombie: nothing is fired.
    ClearAll();
    Arm(13, true, true, true);
    Target alone = Place({0, 0, 0}, 1);
    GunHit(alone, 14000, 10);
    EXPECT_EQ(Flying(), 0u);
}

TEST_F(WeaponSkillsTest, Weapon13ShadowBulletPiercesAndBounces) {
    Arm(13, true, true, true);
    Target victim = Place({0, -6, 0}, 1);
    std::vector<Target> line;
    for (float y : {-2.0f, 0.0f, 2.0f}) line.push_back(Place({0, y, 0}));
    GunHit(victim, 14000, 10);
    ASSERT_EQ(Flying(), 1u);
    EXPECT_EQ(eng::FindObjectsOfType<WeaponBullet>(false)[0]->Bounce(), 1);
    Run(3);
    // The shadow bullet's hits are logged under the gun's id. Exactly one each is expected, so
    // neither piercing nor the bounce may hit the same zombie twice within the 3 s.
    for (const Target& t : line) EXPECT_EQ(t.Log->Count(14000), 1) << "every zombie on its way";
    // Without skill 3 the bounce count is the line's.
    ClearAll();
    Arm(13, true, false, false);
    Target v = Place({0, 0, 0}, 1);
    Place({0, 4, 0});
    GunHit(v, 14000, 10);
    ASSERT_EQ(Flying(), 1u);
    EXPECT_EQ(eng::FindObjectsOfType<WeaponBullet>(false)[0]->Bounce(), 0);
}

// ---- Weapon 14 ----

TEST_F(WeaponSkillsTest, Weapon14WindHitIsAFifthOfTheSettledDamage) {
    Arm(14, true);
    Target t = Place({0, 2, 0});
    t.Z->windProof = 0.5f;
    t.Z->Defense = 3;
    DamageContext gun(14000, Hero, 1);
    gun.SetWeaponInst(Hero->WeaponInst());
    // The hook gets no target argument, so the context has to carry the zombie that the wind will
    // hit.
    gun.SetTo(t.Ctl());
    Skill().OnCauseDamageAfter(Line(), gun, 100);
    ASSERT_EQ(t.Log->Count(0), 1);
    const auto& wind = t.Log->Hits.back();
    // The fifth is taken from the settled 100 passed to the hook, not from the context's amount of
    // 1.
    EXPECT_FLOAT_EQ(wind.Base, 20);
    EXPECT_EQ(wind.Type, DamageTypeEnum::Feng);
    // Half of it passes the wind resistance (more on its own critical roll), then the defence takes 3.
    const int lost = 1000000 - t.Z->Health;
    // A plain hit loses 20 x 0.5 - 3 = 7. The critical range of 13 to 17 fits a factor between 1.6
    // and 2: 10 x 1.6 - 3 = 13 and 10 x 2 - 3 = 17.
    if (wind.Baoji) {
        EXPECT_GE(lost, 13);
        EXPECT_LE(lost, 17);
    } else {
        EXPECT_EQ(lost, 7);
    }
    // Without skill 1 nothing more.
    Hero->IsWeaponSkill1Unlock = false;
    Skill().OnCauseDamageAfter(Line(), gun, 100);
    EXPECT_EQ(t.Log->Count(0), 1);
}

TEST_F(WeaponSkillsTest, Weapon14WindKillIsOneDeath) {
    Arm(14, true);
    Target t = Place({0, 2, 0}, 12);
    // Kills and death events are noted beforehand and compared as differences, so earlier entries
    // do not matter.
    const int kills = M->KillZombieCount;
    const size_t deaths = std::count(Events->begin(), Events->end(), "OnZombieDead");
    // The wind takes about a fifth of 200, some 40 against 12 health, and kills while the gun hit
    // is still being settled. The gun hit then meets a dead zombie and must neither log damage nor
    // count a second death.
    GunHit(t, 14000, 200);
    EXPECT_TRUE(t.Z->IsDead);
    EXPECT_EQ(t.Log->Count(0), 1) << "the wind hit";
    EXPECT_EQ(t.Log->Count(14000), 0) << "the gun hit takes nothing more";
    EXPECT_EQ(M->KillZombieCount, kills + 1);
    EXPECT_EQ(std::count(Events->begin(), Events->end(), "OnZombieDead"), static_cast<long>(deaths + 1));
}

}  // namespace
}  // namespace fight
