// The burning shell and the freezing missile: shrapnel, the explosion row, burns, the small shell, death
// explosions inside explosions, missiles from frozen bodies and the volleys the trigger fires.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "Main/Fight/Effect/EffectExplosion.h"
#include "Main/Fight/Skill/SkillDjfd.h"
#include "Main/Fight/Skill/SkillDjfdEffects.h"
#include "Main/Fight/Skill/SkillZsd.h"
#include "Main/Fight/Skill/SkillZsdYinRan.h"
#include "ShellFixture.h"

namespace shell {
namespace {

float AngleBetween(const eng::Vector3& a, const eng::Vector3& b) {
    const float dot = std::clamp(eng::Vector3::Dot(a, b) / (a.Magnitude() * b.Magnitude()), -1.0f, 1.0f);
    return std::acos(dot) * 180.0f / 3.14159265f;
}

// A skill object of the template at a world position, not moving.
template <class T>
T* At(const char* path, const eng::Vector3& at) {
    eng::GameObject* object = SkillBehaviour::Instantiate(path, {});
    object->GetTransform().SetPosition(at);
    T* t = object->GetComponent<T>();
    return t ? t : object->AddComponent<T>();
}

TEST_F(FamilyTest, ShellHitsThrowShrapnelEvenlyWithTheirCountAsPierce) {
    struct Case {
        std::map<int, int> Picks;
        int Pieces;
        float Apart;
    };
    ZombieInstPtr z = Zombie({3, -4, 0});
    for (const Case& c : {Case{{{1004, 1}}, 3, 120}, Case{{{1004, 1}, {1006, 1}}, 6, 60}}) {
        Learned(1000, c.Picks);
        const eng::Vector3 at{-3, 6, 0};
        SkillZsd* shell = At<SkillZsd>(SkillZsd::TemplatePath, at);
        shell->OnCauseDamage(Unit(z));
        auto pieces = Live<SkillZsdHw>();
        ASSERT_EQ(static_cast<int>(pieces.size()), c.Pieces);
        for (size_t i = 0; i < pieces.size(); ++i) {
            EXPECT_EQ(pieces[i]->Puncture(), c.Pieces);
            EXPECT_NEAR(pieces[i]->Direction().Magnitude(), 1, 1e-4);
            EXPECT_NEAR(AngleBetween(pieces[i]->Direction(), pieces[(i + 1) % pieces.size()]->Direction()), c.Apart,
                        0.05);
            EXPECT_NEAR(eng::Vector3::Distance(pieces[i]->GetTransform().Position(), at), 0, 0.3);
        }
        for (auto* p : pieces) eng::Object::Destroy(p->GetGameObject());
        eng::Object::Destroy(shell->GetGameObject());
        Run(0.05);
    }
}

TEST_F(FamilyTest, WithoutShrapnelPickedAShellHitThrowsNone) {
    Learned(1000, {{1006, 1}});
    ZombieInstPtr z = Zombie({0, -4, 0});
    At<SkillZsd>(SkillZsd::TemplatePath, {0, 6, 0})->OnCauseDamage(Unit(z));
    EXPECT_TRUE(Live<SkillZsdHw>().empty());
    EXPECT_EQ(P->Count(*z, 1000), 2);  // the shell's hit and its explosion's
}

// 1011 sizes and powers the shell's explosion by its own row and is the source of its hits.
TEST_F(FamilyTest, TheBigExplosionUsesRow1011) {
    const auto& skills = Base::Util::TablesUtil::Tables().TbSkill();
    ASSERT_GT(skills.Get(1011).ExplosionRange, skills.Get(1000).ExplosionRange);
    ZombieInstPtr target = Zombie({0, -4, 0});
    // Outside row 1000's circle (radius 0.8 plus the collider's 0.3), inside row 1011's.
    ZombieInstPtr near = Zombie({1.3f, -4, 0});
    for (bool big : {false, true}) {
        Learned(1000, {{1011, big ? 1 : 0}});
        P->Hits.clear();
        At<SkillZsd>(SkillZsd::TemplatePath, {0, 6, 0})->OnCauseDamage(Unit(target));
        auto blasts = P->On(*target);
        std::erase_if(blasts, [](const Hit& h) { return !h.Explosion; });
        ASSERT_EQ(blasts.size(), 1u);
        EXPECT_EQ(blasts[0].Source, big ? 1011 : 1000);
        const auto& row = skills.Get(big ? 1011 : 1000);
        EXPECT_NEAR(blasts[0].Damage, row.ExplosionFactor * HeroAttack, 1e-3);
        EXPECT_EQ(P->Count(*near), big ? 1 : 0);
    }
}

// An explosion hit of the shell with 1005 sets the zombie burning; another replaces the burn and restarts it.
TEST_F(FamilyTest, ANewBurnReplacesTheRunningOneAndRestartsItsTime) {
    Learned(1000, {{1005, 1}});
    const float burn = Learned(1000).IgnitionTime2(1005);
    ZombieInstPtr z = Zombie({0, -4, 0});
    EffectExplosion::Create(Pos(z), 1000, "");
    ASSERT_TRUE(Unit(z).HasEffect("1005"));
    Run(burn - 1);
    EffectExplosion::Create(Pos(z), 1000, "");
    Run(1.5);
    EXPECT_TRUE(Unit(z).HasEffect("1005"));  // the first burn would have ended by now
    Run(burn - 1.3);
    EXPECT_FALSE(Unit(z).HasEffect("1005"));
    // A plain (not explosion) hit of the family sets nothing.
    Unit(z).RemoveEffect("1005");
    DamageContext hit(Base::Util::TablesUtil::Tables().TbSkill().Get(1000), M->RoleHealtherInst, 1);
    Unit(z).Damage(hit);
    EXPECT_FALSE(Unit(z).HasEffect("1005"));
}

// The small shell of the shell crystal: no pierce, exactly its damage, flagged "1000s", no explosion.
TEST_F(FamilyTest, TheSmallShellDealsItsDamageAndNothingElse) {
    Learned(1000, {{1004, 1}, {1005, 1}});
    ZombieInstPtr z = Zombie({0, -4, 0});
    auto* small = At<SkillZsdSmall>(SkillZsdSmall::TemplatePath, {0, 6, 0});
    EXPECT_EQ(small->Puncture(), 0);
    small->SetDamage(37);
    small->OnCauseDamage(Unit(z));
    ASSERT_EQ(P->Count(*z), 1);
    const Hit hit = P->On(*z)[0];
    EXPECT_EQ(hit.Source, 1000);
    EXPECT_FLOAT_EQ(hit.Damage, 37);
    ASSERT_TRUE(hit.From);
    EXPECT_TRUE(hit.From->BoolValue(SkillZsdSmall::SmallFlag));
    EXPECT_TRUE(Live<SkillZsdHw>().empty());
}

// A zombie killed inside an explosion explodes again (a burning one with 1009, a frozen one with 2008):
// the outer explosion still hits exactly the zombies its own query found, once each.
TEST_F(FamilyTest, DeathExplosionsInsideAnExplosionLeaveItsHitsAlone) {
    struct Case {
        int Main, Sub, Death;
        const char* Key;
    };
    for (const Case& c : {Case{1000, 1009, 1009, "1005"}, Case{2000, 2008, 2008, "2000lv"}}) {
        Learned(c.Main, {{c.Sub, 1}});
        // The outer explosion at (-4, -2) reaches `dying` and `other`; the death explosion at `dying` reaches
        // `other` and `far`. `dying` is hit first (query order is creation order).
        ZombieInstPtr dying = Zombie({-3.4f, -2, 0}, 1);
        ZombieInstPtr other = Zombie({-3.2f, -2.4f, 0});
        ZombieInstPtr far = Zombie({-2.5f, -2, 0});
        if (c.Main == 1000)
            Unit(dying).AddEffect(c.Key, 10, std::make_shared<SkillZsdYinRan>());
        else
            Unit(dying).AddEffect(c.Key, 10, std::make_shared<SkillDjfdFrozeEffect>());
        P->Hits.clear();
        EffectExplosion::Create({-4, -2, 0}, c.Main, "");
        EXPECT_TRUE(dying->IsDead);
        EXPECT_EQ(P->Count(*dying, c.Main), 1);
        EXPECT_EQ(P->Count(*other, c.Main), 1);
        EXPECT_EQ(P->Count(*other, c.Death), 1);
        EXPECT_EQ(P->Count(*far, c.Main), 0);
        EXPECT_EQ(P->Count(*far, c.Death), 1);
        for (auto& z : {other, far}) Unit(z).Damage(DamageContext(0, nullptr, 0).SetDirectKill());
        Run(3);
    }
}

// 2011: a zombie dying frozen fires 3 missiles (5 above level 17), alternating over the upper field's zombies.
TEST_F(FamilyTest, FrozenBodiesFireMissilesByLevel) {
    for (auto [level, count] : {std::pair{17, 3}, {18, 5}}) {
        SetLevel(2000, level);
        Learned(2000, {{2011, 1}});
        ZombieInstPtr body = Zombie({0, -6, 0}, 1);  // below the upper field: not a target itself
        ZombieInstPtr a = Zombie({-3, 4, 0});
        ZombieInstPtr b = Zombie({3, 4, 0});
        Unit(body).AddEffect("2000lv", 3, std::make_shared<SkillDjfdFrozeEffect>());
        Unit(body).Damage(DamageContext(0, M->RoleHealtherInst, 0).SetDirectKill());
        auto missiles = Live<SkillDjfd>();
        ASSERT_EQ(static_cast<int>(missiles.size()), count) << "level " << level;
        for (size_t i = 0; i + 1 < missiles.size(); ++i) {
            auto t0 = missiles[i]->LockTarget(), t1 = missiles[i + 1]->LockTarget();
            ASSERT_TRUE(t0 && t1);
            EXPECT_NE(t0->Id, t1->Id);
        }
        for (auto* m : missiles) eng::Object::Destroy(m->GetGameObject());
        for (auto& z : {a, b}) Unit(z).Damage(DamageContext(0, nullptr, 0).SetDirectKill());
        Run(3);
    }
}

// A missile hit: the missile's row hit, the slow under its row id (speed x 0.3), with 2006 an explosion.
TEST_F(FamilyTest, AMissileHitSlowsAndExplodesWith2006) {
    Learned(2000, {{2006, 1}});
    ZombieInstPtr z = Zombie({0, 2, 0});
    Unit(z).SetStopMove("test", false);
    const float speed = z->FinalSpeed;
    auto* missile = At<SkillDjfd>(SkillDjfd::TemplatePath, Pos(z));
    missile->OnCauseDamage(Unit(z));
    eng::Object::Destroy(missile->GetGameObject());
    EXPECT_EQ(P->Count(*z, 2000), 1);
    EXPECT_EQ(P->Count(*z, 2006), 1);
    ASSERT_TRUE(Unit(z).HasEffect("2000"));
    EXPECT_NEAR(z->FinalSpeed, speed * SkillDjfdJianSuEffect::SpeedFactor, 1e-4);
    Run(Learned(2000).ReduceSpeedTime() + 0.1);
    EXPECT_FALSE(Unit(z).HasEffect("2000"));
    EXPECT_NEAR(z->FinalSpeed, speed, 1e-4);
}

// The volley with only an elite on the field: every missile goes to it.
TEST_F(FamilyTest, AVolleyWithOnlyAnEliteSendsEveryMissileAtIt) {
    ZombieInstPtr elite = Zombie({0, -2, 0});
    elite->IsJingYing = true;
    M->JingYingBossZombieInsts.push_back(elite);
    Learn(2000);
    auto missiles = Live<SkillDjfd>();
    ASSERT_EQ(static_cast<int>(missiles.size()), Learned(2000).LaunchNum(Learned(2000).Skill().BulletNum));
    for (auto* m : missiles) EXPECT_EQ(m->LockTarget(), elite);
}

// 2012: with the last volley of a firing, after 0.5 s, fans of five straight missiles 5 degrees apart, 0.1 s
// apart, one fan per five of row 2012's BulletNum; each pierces 3 and then flies on harmless.
TEST_F(FamilyTest, TheLastVolleyStartsFansOfStraightMissiles) {
    Zombie({0, 4, 0});
    SkillChooseInfo& info = Learned(2000, {{2012, 1}});
    auto* trigger = eng::GameObject::Create("SkillTrigger-2000", &M->GetTransform())->AddComponent<SkillTrigger>();
    trigger->StartTrigger(info, 0);
    auto fans = [this] { return Live<SkillDjfd2012>(); };
    Run(0.45);
    EXPECT_TRUE(fans().empty());
    Run(0.1);
    auto first = fans();
    ASSERT_EQ(first.size(), 5u);
    std::vector<float> angles;
    for (auto* m : first) {
        EXPECT_EQ(m->Puncture(), 3);
        angles.push_back(std::atan2(m->Direction().Y, m->Direction().X) * 180.0f / 3.14159265f);
    }
    std::sort(angles.begin(), angles.end());
    for (size_t i = 1; i < angles.size(); ++i) EXPECT_NEAR(angles[i] - angles[i - 1], 5, 0.01);
    Run(0.1);
    const int salvos = Base::Util::TablesUtil::Tables().TbSkill().Get(2012).BulletNum / 5;
    EXPECT_EQ(static_cast<int>(fans().size()), 5 * std::min(salvos, 2));
}

// Three shell volleys and two zombies in range: one shell at each, the third volley skipped.
TEST_F(FamilyTest, ShellVolleysNeverAimTwiceAtOneZombie) {
    ZombieInstPtr a = Zombie({-1, -2, 0});
    ZombieInstPtr b = Zombie({1, -1, 0});
    SkillChooseInfo& info = Learned(1000, {{1010, 1}});
    ASSERT_EQ(info.LaunchContinuousNum(1), 3);
    auto* trigger = eng::GameObject::Create("SkillTrigger-1000", &M->GetTransform())->AddComponent<SkillTrigger>();
    trigger->StartTrigger(info, 0);
    Run(1.2);
    EXPECT_EQ(trigger->ShootIds(), (std::set<std::string>{a->Id, b->Id}));
    EXPECT_EQ(Live<SkillZsd>().size(), 2u);
}

// Each firing forgets whom the last one aimed at: one zombie in range takes a shell from every firing,
// but only one from the launches of a single firing.
TEST_F(FamilyTest, EachShellFiringAimsAfreshButALaunchWithinItNeverTwice) {
    ZombieInstPtr z = Zombie({0, -2, 0});
    SkillChooseInfo& info = Learned(1000);
    auto* trigger = eng::GameObject::Create("SkillTrigger-1000", &M->GetTransform())->AddComponent<SkillTrigger>();
    trigger->StartTrigger(info, 0);
    Run(0.05);
    const size_t shells = Live<SkillZsd>().size();
    ASSERT_EQ(trigger->ShootIds(), (std::set<std::string>{z->Id}));
    EXPECT_TRUE(trigger->Trigger(0, 2)) << "a new firing aims at it again";
    EXPECT_FALSE(trigger->Trigger(1, 2)) << "the firing's further launch finds no one new";
    EXPECT_TRUE(trigger->Trigger(0, 1));
    EXPECT_EQ(Live<SkillZsd>().size(), shells + 2);
}

}  // namespace
}  // namespace shell
