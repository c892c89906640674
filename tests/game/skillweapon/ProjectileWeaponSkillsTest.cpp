// The weapons whose skills make objects of their own (6 to 11): weapon x unlock flags x situation, on the
// gun-line fixture with the battle's seeded generator and the manual clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Gen/CfgWeapon.h"
#include "Gen/WeaponSkillRowReads.h"
#include "Main/Fight/Effect/EffectExplosion.h"
#include "Main/Fight/Role/RoleJiGuangQi.h"
#include "Main/Fight/Skill/SkillCdj.h"
#include "Main/Fight/SkillWeapon/WeaponChenFaZheSkill.h"
#include "Main/Fight/SkillWeapon/WeaponLeiYunSkill.h"
#include "Main/Fight/SkillWeapon/WeaponShenLuoSkill.h"
#include "Main/Fight/SkillWeapon/WeaponSiXingSkill.h"
#include "Main/Fight/SkillWeapon/WeaponTianXingZheSkill.h"
#include "Main/Fight/SkillWeapon/WeaponYiFuLiTeSkill.h"
#include "engine/time/Time.h"
#include "game/skillweapon/WeaponSkillsFixture.h"
#include "support/LogCapture.h"

namespace fight {
namespace {

// Counts the active objects that carry T; the argument false leaves inactive ones out.
template <class T>
size_t Count() {
    return eng::FindObjectsOfType<T>(false).size();
}

// Active explosions of one template.
size_t Explosions(const std::string& name) {
    size_t n = 0;
    // Different explosions share the EffectExplosion component, so they are told apart by the name
    // of their object.
    for (auto* e : eng::FindObjectsOfType<EffectExplosion>(false)) n += e->GetGameObject()->Name() == name;
    return n;
}

// Adds to the gun-line fixture what skills with objects of their own need: a start that runs the
// skill's set-up, a neutral hit, an obstacle and counters over the logs. Tests that need a drone
// or the salvo component go through Start, while those that build the bullet themselves can use
// Arm alone.
class ProjectileWeaponsTest : public WeaponSkillsTest {
protected:
    // The weapon armed as at the battle's start: its skill's set-up runs.
    void Start(int weapon, bool s1 = false, bool s2 = false, bool s3 = false) {
        // The unlock flags have to be in place before OnInitFight runs: weapon 7, for one, gets
        // its drone there only when skill 1 is unlocked.
        Arm(weapon, s1, s2, s3);
        Skill().OnInitFight(*HeroCtl);
    }
    // A hit of another source (no crit, no spread): what the zombie takes shows every damage modifier.
    int TakenFrom(const Target& t, float amount) {
        const int before = t.Z->Health;
        DamageContext hit(0, M->HouseHealtherInst, amount);
        t.Ctl().Damage(hit);
        // Measured on the health and not on the hit log, so that modifiers count: 100 sent to a
        // zombie under weapon 8's mark returns 200.
        return before - t.Z->Health;
    }
    // A tagged obstacle box at a local position.
    eng::GameObject* Rock(eng::Vector3 at) {
        // The description is parsed once for all calls, while each call makes a new rock under the
        // battle's transform. The box is 3 wide, enough to bar the line x = 0 when placed on it.
        static const nlohmann::json doc = nlohmann::json::parse(R"({
            "Name": "Rock", "Layer": "Obstacle", "Tag": "Obslacle",
            "Components": [{"Type": "BoxCollider2D", "Size": [3, 0.6]}]})");
        eng::GameObject* rock = eng::Templates::Parse(doc, "Tests/Rock")->Instantiate(&M->GetTransform());
        rock->GetTransform().SetLocalPosition(at);
        return rock;
    }
    // The source defaults to 0, under which the drone bullets, blasts and lasers of these tests
    // are logged. Gun hits carry 14000 and so stay out of the count.
    static int Hits(const Target& t, DamageTypeEnum type, int source = 0) {
        return static_cast<int>(std::count_if(t.Log->Hits.begin(), t.Log->Hits.end(), [&](const HitLog::Hit& h) {
            return h.Source == source && h.Type == type;
        }));
    }
    // The event list keeps growing through a test, so callers note the count first and compare
    // with it afterwards.
    size_t Deaths() const { return static_cast<size_t>(std::count(Events->begin(), Events->end(), "OnZombieDead")); }
};

// ---- Weapon 6 ----

TEST_F(ProjectileWeaponsTest, Weapon6EverySixthShotAddsABigBulletCountedOnTheFirstBulletOnly) {
    Start(6, true);
    SetPicks({{14005, 1}});  // three bullets a shot
    Place({4, 8, 0});
    const auto bigBullets = [] {
        size_t n = 0;
        for (auto* b : eng::FindObjectsOfType<WeaponBullet>(false))
            n += IsBulletMarker(b->UserData(), WeaponChenFaZheSkill::BigBulletMarker);
        return n;
    };
    for (int shot = 1; shot <= 6; ++shot) {
        SCOPED_TRACE(shot);
        // Refilled before each shot, so that the magazine does not run down during the six shots.
        Hero->BulletNum = 10;
        HeroCtl->StartCoroutine(HeroCtl->Shoot({0, 1}, {0, -9, 0}));
        // The counter reads 1 to 5 and is back at 0 on the sixth shot. Three bullets leave at a
        // time, so counting each of them would already give 3 after the first shot.
        EXPECT_EQ(HeroCtl->SkillIntValue(WeaponChenFaZheSkill::ShotCounterKey), shot % 6);
        // The big bullet follows the shot by about 0.2 s. The checks at 0.15 s and 0.25 s lie on
        // either side of that moment.
        Run(0.15);
        EXPECT_EQ(bigBullets(), 0u) << "0.2 s after the shot";
        Run(0.1);
        EXPECT_EQ(bigBullets(), shot == 6 ? 1u : 0u);
        if (shot == 6) {
            // Any bullet serves as a non-null start value; the loop then replaces it with the
            // marked one, which the count above has shown to exist.
            auto* big = eng::FindObjectsOfType<WeaponBullet>(false).back();
            for (auto* b : eng::FindObjectsOfType<WeaponBullet>(false))
                if (IsBulletMarker(b->UserData(), WeaponChenFaZheSkill::BigBulletMarker)) big = b;
            EXPECT_FALSE(big->IsPooled());
            EXPECT_NEAR(big->GetTransform().LocalScale().X, 1.5f, 1e-4);
        }
        ClearField();
        Place({4, 8, 0});
    }
    // Without skill 1 nothing is counted; with no zombie the sixth shot fires nothing.
    Hero->IsWeaponSkill1Unlock = false;
    Skill().OnInterceptBullet(*HeroCtl, *WeaponBullet::CreateFromSource(Hero, Hero->WeaponInst(), 14000), 0);
    // The sixth shot left the counter at 0, so a call that still counted without skill 1 would
    // show as 1 here.
    EXPECT_EQ(HeroCtl->SkillIntValue(WeaponChenFaZheSkill::ShotCounterKey), 0);
    ClearField();
    Hero->IsWeaponSkill1Unlock = true;
    // Preset to 5, so that the single call below is the sixth shot. The counter returns to 0 even
    // though no zombie is there and no big bullet appears.
    HeroCtl->SetSkillIntValue(WeaponChenFaZheSkill::ShotCounterKey, 5);
    Skill().OnInterceptBullet(*HeroCtl, *WeaponBullet::CreateFromSource(Hero, Hero->WeaponInst(), 14000), 0);
    Run(0.3);
    EXPECT_EQ(bigBullets(), 0u);
    EXPECT_EQ(HeroCtl->SkillIntValue(WeaponChenFaZheSkill::ShotCounterKey), 0);
}

TEST_F(ProjectileWeaponsTest, Weapon6GunHitsBurstOnTheZombiesAroundTheTarget) {
    Start(6);
    Target lone = Place({0, 2, 0});
    GunHit(lone, 14000, 40);
    EXPECT_EQ(Explosions(WeaponChenFaZheSkill::ExplosionName), 1u);
    EXPECT_EQ(lone.Log->Hits.size(), 1u) << "a lone zombie: no splash";
    ClearAll();
    // near stands about 0.8 units from the zombie that is hit and far stands 4 units away, so the
    // splash should reach the first and miss the second.
    Target hit = Place({0, 2, 0}), near = Place({0.6f, 2.5f, 0}), far = Place({0, 6, 0});
    GunHit(hit, 14000, 40);
    // If the splash on near burst in its turn, the target would get a second entry with source
    // 14000.
    EXPECT_EQ(hit.Log->Count(14000), 1) << "the splash does not burst back";
    ASSERT_EQ(near.Log->Count(14000), 1);
    EXPECT_FLOAT_EQ(near.Log->Hits[0].Base, 40);
    EXPECT_TRUE(far.Log->Hits.empty());
    // Hits that are not the gun's do not burst.
    ClearAll();
    Target a = Place({0, 2, 0}), b = Place({0.5f, 2, 0});
    // Explosions from the earlier hits may still be on the field, so the check compares with the
    // number present now instead of with 0.
    const size_t shown = Explosions(WeaponChenFaZheSkill::ExplosionName);
    TakenFrom(a, 10);
    EXPECT_TRUE(b.Log->Hits.empty());
    EXPECT_EQ(Explosions(WeaponChenFaZheSkill::ExplosionName), shown);
}

// Weapon 6's skill with a count of the gun's kill hooks.
class KillCountingChenFaZhe : public WeaponSkill {
public:
    int Kills = 0;
    // Passed on to the real skill, because the splash that makes the kill comes from there;
    // without it the spy would have nothing to count.
    void OnCauseDamageBefore(DamageContext& hit) override { _skill.OnCauseDamageBefore(hit); }
    void OnKill(SkillChooseInfo*, DamageContext& hit) override { Kills += hit.IsFromWeapon(); }

private:
    WeaponChenFaZheSkill _skill;
};

TEST_F(ProjectileWeaponsTest, Weapon6SplashKillRunsTheGunsKillHooksOnce) {
    auto spy = std::make_shared<KillCountingChenFaZhe>();
    // The spy has to be in the factory under weapon 6 before the weapon is armed.
    SkillFactory::RegisterWeaponSkill(6, spy);
    Arm(6);
    // The victim has 20 health and takes a splash of 100, while the zombie hit directly survives.
    // The one kill counted must therefore come from the splash.
    Target hit = Place({0, 2, 0}), victim = Place({0.6f, 2, 0}, 20);
    const int kills = M->KillZombieCount;
    const size_t deaths = Deaths();
    GunHit(hit, 14000, 100);
    EXPECT_TRUE(victim.Z->IsDead);
    EXPECT_FALSE(hit.Z->IsDead);
    EXPECT_EQ(spy->Kills, 1);
    EXPECT_EQ(M->KillZombieCount, kills + 1);
    EXPECT_EQ(Deaths(), deaths + 1);
}

TEST_F(ProjectileWeaponsTest, Weapon6BigBulletHitLeavesGroundWithSkill2AndIgnitesWithSkill3) {
    struct Case {
        bool S2, S3, Marked;
        size_t Grounds;
        bool Ignited;
    } cases[] = {
        {false, true, true, 0, false},  // skill 3 alone does nothing
        {true, false, true, 1, false},
        {true, true, true, 1, true},
        {true, true, false, 0, false},  // a plain bullet
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.S2 << c.S3 << c.Marked);
        ClearAll();
        // The grounds of the previous case are removed by hand, and the short run lets their
        // destruction finish before the new ones are counted.
        for (auto* g : eng::FindObjectsOfType<WeaponChenFaZheMono>(false)) eng::Object::Destroy(g->GetGameObject());
        Run(0.02);
        Start(6, true, c.S2, c.S3);
        Target t = Place({1, 3, 0});
        // The marker is attached to a gun hit directly, so the case needs neither six shots nor a
        // flying bullet; null stands for a plain one.
        MarkedGunHit(t, c.Marked ? BulletMarker::Make(WeaponChenFaZheSkill::BigBulletMarker) : nullptr);
        const auto grounds = eng::FindObjectsOfType<WeaponChenFaZheMono>(false);
        ASSERT_EQ(grounds.size(), c.Grounds);
        EXPECT_EQ(t.Ctl().HasEffect(WeaponChenFaZheSkill::IgniteKey), c.Ignited);
        if (!grounds.empty()) {
            const eng::Vector3 p = grounds[0]->GetTransform().LocalPosition();
            EXPECT_NEAR(p.X, 1, 1e-4);
            // The ground lies 0.7 below the zombie's position: 3 - 0.7 = 2.3.
            EXPECT_NEAR(p.Y, 2.3f, 1e-4);
        }
    }
}

// ---- Burning grounds ----

TEST_F(ProjectileWeaponsTest, BurningGroundsTickEverySecondUntilTheyEndAndSkipDestroyedUnits) {
    Start(10);
    struct Case {
        const char* Template;
        bool Weapon6;
    } cases[] = {{WeaponChenFaZheSkill::GroundTemplate, true}, {WeaponYiFuLiTeFeiDan::GroundTemplate, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Template);
        ClearAll();
        Target stays = Place({0, 3, 0}, 100000), goes = Place({0.3f, 3, 0}, 100000);
        eng::GameObject* ground = SkillBehaviour::Instantiate(c.Template, {0, 3, 0});
        ASSERT_NE(ground, nullptr);
        // The component is added here and not taken from the template, so the same template object
        // can be tried without the weapon's own hit code.
        if (c.Weapon6)
            ground->AddComponent<WeaponChenFaZheMono>();
        else
            ground->AddComponent<WeaponYiFuLiTeHuoKen>();
        eng::Handle<eng::GameObject> handle(ground);
        Run(0.1);
        // The two grounds log under different sources: weapon 6's under its row id with a base of
        // 5000, weapon 10's under 0 with the hero's attack.
        const int source = c.Weapon6 ? WeaponSkillGroundBase::RowId : 0;
        ASSERT_EQ(stays.Log->Count(source), 1) << "the first tick on entering";
        EXPECT_FLOAT_EQ(stays.Log->Hits[0].Base, c.Weapon6 ? 5000 : Hero->FinalAttack());
        // One of them is destroyed while inside: the ground passes over it.
        eng::Object::Destroy(goes.Z->Transform.Get());
        M->ZombieInsts.erase(std::find(M->ZombieInsts.begin(), M->ZombieInsts.end(), goes.Z));
        Run(3.0);
        // At 3.1 s the ticks at 0, 1, 2 and 3 s have landed. At 9.9 s there are ten, from 0 to 9
        // s, and at 10.1 s the ground is gone. Reading 0.1 s away from the whole seconds keeps the
        // counts clear of the ticks themselves.
        EXPECT_EQ(stays.Log->Count(source), 4);
        Run(6.8);  // 9.9 s
        EXPECT_EQ(stays.Log->Count(source), 10);
        ASSERT_TRUE(handle.Get());
        Run(0.2);
        EXPECT_FALSE(handle.Get()) << "gone at 10 s";
        Run(2);
        EXPECT_EQ(stays.Log->Count(source), 10) << "no tick after it ended";
    }
}

// ---- Weapon 7 ----

TEST_F(ProjectileWeaponsTest, Weapon7DroneGunNeedsSkill1AndRetriesEveryHalfSecond) {
    Start(7);
    EXPECT_EQ(M->WuRenJi.Get(), nullptr) << "no drone without skill 1";
    for (bool s2 : {false, true}) {
        SCOPED_TRACE(s2);
        ClearAll();
        // The old drone is destroyed first, so that Start makes a new one whose gun is read with
        // the unlock flags of this round.
        if (eng::GameObject* drone = M->WuRenJi.Get()) eng::Object::Destroy(drone);
        for (auto* b : eng::FindObjectsOfType<WeaponTianXingZheSkillBullet>(false))
            eng::Object::Destroy(b->GetGameObject());
        Run(0.02);
        Start(7, true, s2);
        eng::GameObject* drone = M->WuRenJi.Get();
        ASSERT_NE(drone, nullptr);
        auto* gun = drone->GetComponent<WeaponTianXingZheSkillMono>();
        ASSERT_NE(gun, nullptr);
        Run(0.05);  // its start
        EXPECT_FLOAT_EQ(gun->AttackSpeed(), s2 ? 0.7f : 1.0f);
        EXPECT_FLOAT_EQ(gun->FireEffectDuration(), 0.15f) << "the flash's last clip";
        ASSERT_NE(gun->FireEffect(), nullptr);
        EXPECT_FALSE(gun->FireEffect()->ActiveSelf());
        // No zombie: checked again every 0.5 s, so a zombie placed at 0.8 s is shot at the 1 s check.
        const double started = eng::Time::ScaledTime();
        Run(0.75);
        EXPECT_EQ(Count<WeaponTianXingZheSkillBullet>(), 0u);
        EXPECT_TRUE(gun->IsAttackReady());
        Target t = Place({-1.5f, -3, 0}, 100000);
        std::vector<double> shots;  // when the bullets hit, 10 ms apart
        size_t flying = 0;
        for (int step = 0; step < 200 && shots.size() < 3; ++step) {
            Run(0.01);
            // True on the step where the first bullet appears, as long as nothing has been hit
            // yet; this is when the retry time and the flash are checked.
            if (Count<WeaponTianXingZheSkillBullet>() > flying && shots.empty()) {
                EXPECT_NEAR(eng::Time::ScaledTime() - started, 1.0, 0.06) << "the retry after 0.5 s";
                EXPECT_FALSE(gun->IsAttackReady());
                EXPECT_TRUE(gun->FireEffect()->ActiveSelf());
            }
            flying = Count<WeaponTianXingZheSkillBullet>();
            if (static_cast<size_t>(Hits(t, DamageTypeEnum::NengLiang)) > shots.size())
                shots.push_back(eng::Time::ScaledTime());
        }
        ASSERT_EQ(shots.size(), 3u);
        // The zombie is held in one place, so the flight takes about as long for each bullet, and
        // the gaps between hits equal those between shots: 1 s, or 0.7 s with skill 2.
        EXPECT_NEAR(shots[1] - shots[0], gun->AttackSpeed(), 0.03);
        EXPECT_NEAR(shots[2] - shots[1], gun->AttackSpeed(), 0.03);
        // With skill 2 this expression is false whatever the flash shows, so its hiding is tested
        // in the round without skill 2.
        EXPECT_FALSE(gun->FireEffect()->ActiveSelf() && !s2) << "hidden after its clip";
    }
}

TEST_F(ProjectileWeaponsTest, Weapon7BulletHitDoublesOnlyWithBothLasersAndSkill3) {
    struct Case {
        const char* Name;
        bool S3, Pulse, Continuous;
        float Pct;
    } cases[] = {
        {"both lasers", true, true, true, 100},
        {"the pulse laser alone", true, true, false, 0},
        {"no skill 3", false, true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ClearAll();
        Arm(7, true, false, c.S3);
        // The list is rebuilt for each case: the gun's 14000 is there in all of them, and the
        // lasers 5000 and 15000 are added as the case asks.
        M->SkillChooseInfos.clear();
        M->SkillChooseInfos.emplace_back(14000, std::make_unique<SkillChooseInfo>(14000));
        for (int id : {5000, 15000})
            if ((id == 5000 && c.Pulse) || (id == 15000 && c.Continuous))
                M->SkillChooseInfos.emplace_back(id, std::make_unique<SkillChooseInfo>(id));
        Target a = Place({0, 0, 0}), b = Place({0, 2, 0}), behind = Place({0, 4, 0});
        eng::GameObject* o = SkillBehaviour::Instantiate(WeaponTianXingZheSkillMono::BulletTemplate, {0, -3, 0});
        ASSERT_NE(o, nullptr);
        auto* bullet = o->GetComponent<WeaponTianXingZheSkillBullet>();
        ASSERT_NE(bullet, nullptr);
        EXPECT_FLOAT_EQ(bullet->MoveSpeed(), 28);
        bullet->SetLineMove({0, 1, 0}, eng::Ease::Linear, false);
        // At 28 units a second the bullet could cover 14 units, twice the way to the last zombie
        // at y 4. An empty count there means that it ended at the second one, not that it was
        // still under way.
        Run(0.5);
        ASSERT_EQ(Hits(a, DamageTypeEnum::NengLiang), 1);
        EXPECT_EQ(Hits(b, DamageTypeEnum::NengLiang), 1) << "it pierces one";
        EXPECT_EQ(Hits(behind, DamageTypeEnum::NengLiang), 0);
        EXPECT_NEAR(a.Log->Hits[0].Base, Hero->FinalAttack() * WeaponRow(7).DamageRate, 1e-3);
        // An addition of 100 percent is the doubling; the base stays the same in all cases.
        EXPECT_FLOAT_EQ(a.Log->Hits[0].PctAdd, c.Pct);
    }
}

// ---- Weapon 8 ----

// Keeps a unit's object two seconds after its death, so what lands on it afterwards can be seen.
class KeptAfterDeath : public ISkillHandler {
public:
    void OnReduceHealth(HealtherController&, DamageContext& hit) override { hit.SetDelayDestoryTime(2); }
};

TEST_F(ProjectileWeaponsTest, Weapon8EighteenthShotAddsABolt) {
    Start(8, true);
    for (int shot = 1; shot <= 17; ++shot) Skill().OnAttack(*HeroCtl, {0, 1});
    EXPECT_EQ(Count<WeaponShenLuoMono>(), 0u);
    EXPECT_EQ(HeroCtl->SkillIntValue(WeaponShenLuoSkill::ShotCounterKey), 17);
    Skill().OnAttack(*HeroCtl, {0, 1});
    EXPECT_EQ(Count<WeaponShenLuoMono>(), 1u);
    // The eighteenth call sets the counter back to 0. After that, with skill 1 locked, a further
    // call leaves it at 0 instead of 1.
    EXPECT_EQ(HeroCtl->SkillIntValue(WeaponShenLuoSkill::ShotCounterKey), 0);
    Hero->IsWeaponSkill1Unlock = false;
    Skill().OnAttack(*HeroCtl, {0, 1});
    EXPECT_EQ(HeroCtl->SkillIntValue(WeaponShenLuoSkill::ShotCounterKey), 0);
}

TEST_F(ProjectileWeaponsTest, Weapon8BoltFliesThroughAndMarksOnlySurvivors) {
    Start(8, true, true, true);
    const cfg::CfgSkill& row = SkillRow(WeaponShenLuoMono::RowId);
    Target killed = Place({0, -6, 0}, 10), survivor = Place({0, -2, 0}), armoured = Place({0, 1, 0}),
           further = Place({0, 4, 0});
    // HasEffect is asked on this zombie after its death, so its object has to outlive the kill for
    // as long as the bolt flies.
    killed.Z->SkillHandlers.push_back(std::make_shared<KeptAfterDeath>());
    armoured.Z->Armor = 3;
    HeroCtl->SetSkillIntValue(WeaponShenLuoSkill::ShotCounterKey, 17);
    Skill().OnAttack(*HeroCtl, {0, 1});
    // Time for 16 units at the row's own speed plus a margin, so that a changed speed in the table
    // does not break the test.
    Run(16 / row.Speed + 0.1);
    EXPECT_TRUE(killed.Z->IsDead);
    EXPECT_FALSE(killed.Ctl().HasEffect(WeaponShenLuoMono::SlowKey));
    EXPECT_FALSE(killed.Ctl().HasEffect(WeaponShenLuoMono::MarkKey));
    EXPECT_EQ(survivor.Log->Count(WeaponShenLuoMono::RowId), 1);
    EXPECT_TRUE(survivor.Ctl().HasEffect(WeaponShenLuoMono::SlowKey));
    EXPECT_TRUE(survivor.Ctl().HasEffect(WeaponShenLuoMono::MarkKey));
    // Armour points block the hit and the slow; the last one is broken, and the mark holds.
    EXPECT_EQ(armoured.Log->Count(WeaponShenLuoMono::RowId), 0);
    EXPECT_FALSE(armoured.Ctl().HasEffect(WeaponShenLuoMono::SlowKey));
    EXPECT_EQ(armoured.Z->Armor, 0);
    EXPECT_TRUE(armoured.Ctl().HasEffect(WeaponShenLuoMono::MarkKey));
    ASSERT_EQ(further.Log->Count(WeaponShenLuoMono::RowId), 1) << "on through the zombies";
    EXPECT_NEAR(further.Log->Hits[0].Base, Hero->FinalAttack() * row.DamageFactor, 1e-3);
    // Its marks: double damage for 6 s.
    EXPECT_EQ(TakenFrom(further, 100), 200);
    // The 6 s count from the bolt's hit, shortly before this point. After 5.5 s more the mark
    // still doubles, and another 0.6 s takes it past its end.
    Run(5.5);
    EXPECT_EQ(TakenFrom(further, 100), 200);
    Run(0.6);
    EXPECT_EQ(TakenFrom(further, 100), 100);
}

TEST_F(ProjectileWeaponsTest, Weapon8BoltEndsAtAnObstacle) {
    Start(8, true);
    // The rock lies between the start of the bolt and the zombie at y 0, so an empty hit log shows
    // that the bolt did not pass.
    Rock({0, -4, 0});
    Target behind = Place({0, 0, 0});
    HeroCtl->SetSkillIntValue(WeaponShenLuoSkill::ShotCounterKey, 17);
    Skill().OnAttack(*HeroCtl, {0, 1});
    Run(1.5);
    EXPECT_EQ(Count<WeaponShenLuoMono>(), 0u);
    EXPECT_TRUE(behind.Log->Hits.empty());
}

// ---- Weapon 9 ----

TEST_F(ProjectileWeaponsTest, Weapon9TwentiethShotAddsAThunderBulletThatExplodesAtTheFirstZombie) {
    Start(9, true, true, true);
    for (int shot = 1; shot <= 19; ++shot) Skill().OnAttack(*HeroCtl, {0, 1});
    EXPECT_EQ(Count<WeaponLeiYunMono>(), 0u);
    Target first = Place({0, -4, 0}), beside = Place({1.5f, -4, 0}), out = Place({0, 2, 0});
    Skill().OnAttack(*HeroCtl, {0, 1});
    EXPECT_EQ(Count<WeaponLeiYunMono>(), 1u);
    EXPECT_EQ(HeroCtl->SkillIntValue(WeaponLeiYunSkill::ShotCounterKey), 0);
    Run(0.6);
    EXPECT_EQ(Count<WeaponLeiYunMono>(), 0u);
    EXPECT_EQ(Explosions(WeaponLeiYunMono::ExplosionName), 1u);
    EXPECT_EQ(Hits(first, DamageTypeEnum::Dian), 1);
    EXPECT_EQ(Hits(beside, DamageTypeEnum::Dian), 1);
    EXPECT_TRUE(beside.Ctl().HasEffect(WeaponLeiYunMono::ParalysisKey));
    EXPECT_TRUE(out.Log->Hits.empty());
    EXPECT_EQ(Count<SkillCdj>(), 1u) << "skill 3: the lightning strike on the zombie it met";
}

TEST_F(ProjectileWeaponsTest, Weapon9UntouchedFlightExplodesNowhereAndAnObstacleAtTheBullet) {
    Start(9, true, true, true);
    Target aside = Place({4, 8, 0});
    HeroCtl->SetSkillIntValue(WeaponLeiYunSkill::ShotCounterKey, 19);
    Skill().OnAttack(*HeroCtl, {0, 1});
    // 30 units in 2.5 s is 12 a second. The bullet must still exist at 2.4 s and be gone at 2.6 s.
    Run(2.4);
    EXPECT_EQ(Count<WeaponLeiYunMono>(), 1u);
    Run(0.2);
    EXPECT_EQ(Count<WeaponLeiYunMono>(), 0u) << "30 units in 2.5 s";
    EXPECT_EQ(Explosions(WeaponLeiYunMono::ExplosionName), 0u);
    EXPECT_TRUE(aside.Log->Hits.empty());
    // An obstacle: the explosion at the bullet, without a lightning strike.
    Rock({0, -5, 0});
    Target near = Place({1.2f, -5.5f, 0});
    HeroCtl->SetSkillIntValue(WeaponLeiYunSkill::ShotCounterKey, 19);
    Skill().OnAttack(*HeroCtl, {0, 1});
    Run(0.6);
    EXPECT_EQ(Count<WeaponLeiYunMono>(), 0u);
    EXPECT_EQ(Hits(near, DamageTypeEnum::Dian), 1);
    // Skill 3 is unlocked here too, but the strike needs a zombie that the bullet met; one caught
    // in the blast at the rock is not enough.
    EXPECT_EQ(Count<SkillCdj>(), 0u);
}

// ---- Weapon 10 ----

// Weapon 10's row with another explosion range for one test.
class ExplosionRangeOf10 {
public:
    explicit ExplosionRangeOf10(float range)
        : _row(const_cast<cfg::CfgWeapon&>(Base::Util::TablesUtil::Tables().TbWeapon().Get(10))),
          _was(_row.ExplosionRange) {
        _row.ExplosionRange = range;
    }
    // The row belongs to the shared tables, so the old range has to be put back. Doing it in the
    // destructor covers a test that an ASSERT leaves early.
    ~ExplosionRangeOf10() { _row.ExplosionRange = _was; }

private:
    cfg::CfgWeapon& _row;
    float _was;
};

TEST_F(ProjectileWeaponsTest, Weapon10EveryGunHitExplodesWithHalfTheRangeTargetIncluded) {
    ExplosionRangeOf10 range(2);
    Start(10);
    // Zombie colliders are circles of 0.5 around 0.3 above their position.
    Target t = Place({0, 0, 0}), in = Place({1.4f, 0, 0}), out = Place({1.6f, 0, 0});
    GunHit(t, 14000, 1);
    EXPECT_EQ(Explosions(WeaponYiFuLiTeSkill::ExplosionName), 1u);
    ASSERT_EQ(t.Log->Hits.size(), 2u);
    EXPECT_EQ(t.Log->Hits[0].Type, DamageTypeEnum::Huo) << "the blast lands before the gun hit";
    EXPECT_FLOAT_EQ(t.Log->Hits[0].Base, Hero->FinalAttack());
    EXPECT_EQ(t.Log->Hits[1].Source, 14000);
    EXPECT_EQ(Hits(in, DamageTypeEnum::Huo), 1);
    EXPECT_TRUE(out.Log->Hits.empty());
}

TEST_F(ProjectileWeaponsTest, Weapon10BlastKillingTheTargetIsOneDeath) {
    Start(10);
    // With 5 health the gun hit of 1 could not kill. The blast lands first and does, after which
    // the gun hit must not count a second death.
    Target t = Place({0, 0, 0}, 5);
    const int kills = M->KillZombieCount;
    const size_t deaths = Deaths();
    GunHit(t, 14000, 1);
    EXPECT_TRUE(t.Z->IsDead);
    EXPECT_EQ(t.Log->Count(14000), 0) << "the gun hit takes nothing more";
    EXPECT_EQ(M->KillZombieCount, kills + 1);
    EXPECT_EQ(Deaths(), deaths + 1);
}

TEST_F(ProjectileWeaponsTest, Weapon10CriticalHitsLaunchSalvosOfMissiles) {
    struct Case {
        bool S2;
        int Crits;
        // A salvo has 3 missiles, or 5 with skill 2. Each critical hit starts its own salvo, so
        // two of them give 6.
        int Missiles;
    } cases[] = {{false, 1, 3}, {true, 1, 5}, {false, 2, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.S2 << c.Crits);
        ClearAll();
        for (auto* m : eng::FindObjectsOfType<WeaponYiFuLiTeFeiDan>(false)) eng::Object::Destroy(m->GetGameObject());
        Run(0.02);
        Start(10, true, c.S2);
        Target far = Place({0, 11, 0}, 100000000);
        for (int i = 0; i < c.Crits; ++i) {
            DamageContext hit(14000, Hero, 1);
            hit.SetWeaponInst(Hero->WeaponInst());
            hit.IsBaoji = true;
            far.Ctl().Damage(hit);
        }
        // Each gun hit also explodes on the target with fire damage. Those hits are noted here and
        // taken off, so that the missiles alone are counted.
        const int before = Hits(far, DamageTypeEnum::Huo);
        // 0.3 s apart: 21 units at 18 a second, so none has arrived before the fourth is out.
        for (int step = 1; step <= std::min(c.Missiles / c.Crits, 4); ++step) {
            SCOPED_TRACE(step);
            EXPECT_EQ(Count<WeaponYiFuLiTeFeiDan>(), static_cast<size_t>(step * c.Crits));
            Run(0.3);
        }
        Run(3);
        EXPECT_EQ(Hits(far, DamageTypeEnum::Huo) - before, c.Missiles);
        EXPECT_EQ(Count<WeaponYiFuLiTeFeiDan>(), 0u);
    }
    // Without skill 1 a critical hit launches nothing; without a zombie a salvo launches nothing.
    ClearAll();
    Start(10, false, true);
    Target t = Place({0, 6, 0});
    DamageContext hit(14000, Hero, 1);
    hit.SetWeaponInst(Hero->WeaponInst());
    hit.IsBaoji = true;
    t.Ctl().Damage(hit);
    EXPECT_EQ(Count<WeaponYiFuLiTeFeiDan>(), 0u);
    // A step without a zombie still waits: one placed after the second step meets only the third missile.
    ClearAll();
    Hero->IsWeaponSkill2Unlock = false;
    HeroCtl->GetEffectComponent<WeaponYiFuLiTeSkillMono>(WeaponYiFuLiTeSkill::ComponentKey)->Trigger();
    EXPECT_EQ(Count<WeaponYiFuLiTeFeiDan>(), 0u);
    // The steps fall at 0, 0.3 and 0.6 s. At 0.45 s two have passed without a target, which leaves
    // one missile for the zombie placed next.
    Run(0.45);
    Target late = Place({0, 4, 0}, 100000000);
    Run(2.5);
    EXPECT_EQ(Hits(late, DamageTypeEnum::Huo), 1);
}

TEST_F(ProjectileWeaponsTest, Weapon10MissileHitDoublesAndLeavesGroundWithSkill3) {
    for (bool s3 : {false, true}) {
        SCOPED_TRACE(s3);
        ClearAll();
        for (auto* g : eng::FindObjectsOfType<WeaponYiFuLiTeHuoKen>(false)) eng::Object::Destroy(g->GetGameObject());
        Run(0.02);
        Start(10, true, false, s3);
        Target t = Place({2, -4, 0}, 100000000);
        // The salvo is started without a gun hit, so the first entry in the zombie's log is a
        // missile's and not the blast of a critical hit.
        HeroCtl->GetEffectComponent<WeaponYiFuLiTeSkillMono>(WeaponYiFuLiTeSkill::ComponentKey)->Trigger();
        Run(0.35);
        ASSERT_GE(Hits(t, DamageTypeEnum::Huo), 1);
        EXPECT_FLOAT_EQ(t.Log->Hits[0].PctAdd, s3 ? 100 : 0);
        EXPECT_EQ(Count<WeaponYiFuLiTeHuoKen>() > 0, s3);
    }
}

// ---- Weapon 11 ----

TEST_F(ProjectileWeaponsTest, Weapon11ShowsTheDroneAndFiresEveryTenSecondsOnlyWithSkill1) {
    Start(11);
    ASSERT_NE(M->WuRenJi.Get(), nullptr) << "the drone even without skill 1";
    Place({-1.5f, -2, 0});
    Run(10.5);
    EXPECT_EQ(Count<WeaponSiXingJiguang>(), 0u);

    for (bool s2 : {false, true}) {
        SCOPED_TRACE(s2);
        ClearAll();
        // The firing component of the round before would go on with its own ten seconds and add a
        // second laser, so it is removed before the new start.
        for (auto* m : eng::FindObjectsOfType<WeaponSiXingMono>(false)) eng::Object::Destroy(m->GetGameObject());
        for (auto* l : eng::FindObjectsOfType<WeaponSiXingJiguang>(false)) eng::Object::Destroy(l->GetGameObject());
        Run(0.02);
        Start(11, true, s2);
        auto* drone = M->WuRenJi.Get()->GetComponent<RoleJiGuangQi>();
        ASSERT_NE(drone, nullptr);
        Target t = Place({-1.5f, -2, 0}, 100000000);
        Run(9.9);
        EXPECT_EQ(Count<WeaponSiXingJiguang>(), 0u);
        Run(0.2);
        const auto lasers = eng::FindObjectsOfType<WeaponSiXingJiguang>(false);
        ASSERT_EQ(lasers.size(), 1u);
        EXPECT_EQ(lasers[0]->GetTransform().Parent(), drone->JiGuangParent());
        EXPECT_NEAR(lasers[0]->GetTransform().LocalScale().X, s2 ? 1.2f : 1.0f, 1e-4);
        // Noted before the laser hits, since the push is measured as the difference from this
        // height.
        const float y = t.Z->Transform.Get()->GetTransform().LocalPosition().Y;
        Run(0.7);
        ASSERT_EQ(Hits(t, DamageTypeEnum::NengLiang), 1);
        Run(0.6);
        EXPECT_NEAR(t.Z->Transform.Get()->GetTransform().LocalPosition().Y - y, 0.4f, 0.05f) << "pushed up";
        Run(1);
        EXPECT_EQ(Count<WeaponSiXingJiguang>(), 0u) << "gone with its animation";
        // The sum so far is 19.9 s, just before the second laser at 20 s; the next second leaves
        // time for it to appear and hit.
        Run(7.5);  // 19.9 s
        EXPECT_EQ(Hits(t, DamageTypeEnum::NengLiang), 1);
        Run(1.0);
        EXPECT_EQ(Hits(t, DamageTypeEnum::NengLiang), 2) << "the next one 10 s later";
    }
}

TEST_F(ProjectileWeaponsTest, Weapon11PushesBossesAndWithSkill3BlindsAboutAFifth) {
    for (bool s3 : {false, true}) {
        SCOPED_TRACE(s3);
        ClearAll();
        Start(11, true, false, s3);
        std::vector<Target> column;
        // The zombies stand 0.6 apart from y -6 to 8.4, all on the line of the laser, so that one
        // shot gives 25 draws for the blindness.
        for (int i = 0; i < 25; ++i)
            column.push_back(Place({-1.5f, -6.0f + 0.6f * static_cast<float>(i), 0}, 100000000));
        column[0].Z->IsBoss = true;
        const float y = column[0].Z->Transform.Get()->GetTransform().LocalPosition().Y;
        eng::GameObject* laser = eng::Templates::Instantiate(WeaponSiXingMono::LaserTemplate, &M->GetTransform());
        ASSERT_NE(laser, nullptr);
        laser->GetTransform().SetLocalPosition({-1.5f, -8, 0});
        // The laser is built directly, without the drone and its ten-second wait, and placed below
        // the column.
        laser->AddComponent<WeaponSiXingJiguang>();
        Run(1.4);
        int blind = 0;
        for (const Target& t : column) {
            EXPECT_EQ(Hits(t, DamageTypeEnum::NengLiang), 1);
            blind += t.Ctl().HasEffect(WeaponSiXingJiguang::BlindKey);
        }
        EXPECT_GT(column[0].Z->Transform.Get()->GetTransform().LocalPosition().Y - y, 0.3f) << "a boss is pushed too";
        if (s3) {
            EXPECT_GT(blind, 0);
            // A fifth of 25 is 5. The wide bounds, 1 to 14, allow for the spread of the draws and
            // still tell them from none or nearly all.
            EXPECT_LT(blind, 15);
        } else {
            EXPECT_EQ(blind, 0);
        }
    }
}

// ---- What the classes read ----

TEST(WeaponRowReads, Weapon10ReadsItsExplosionRange) {
    const auto& reads = cfg::WeaponRowReads();
    // The exact count makes the test fail once another weapon class is listed as a reader, so a
    // new entry has to be checked here as well.
    ASSERT_EQ(reads.size(), 1u);
    EXPECT_EQ(reads[0].WeaponId, 10);
    EXPECT_STREQ(reads[0].Reader, "WeaponYiFuLiTeSkill");
    EXPECT_EQ(reads[0].Fields, std::vector<cfg::WeaponRowField>{cfg::WeaponRowField::ExplosionRange});
}

}  // namespace
}  // namespace fight
