// Heals of the wall and the offer at the start; the counters and spawns on the skills' hits; the chance
// crystals at chance 0 and 1.
#include <gtest/gtest.h>

#include "CrystalLogicFixture.h"
#include "Main/Fight/Effect/EffectAddHealthModifier.h"
#include "Main/Fight/Effect/EffectExplosion.h"
#include "Main/Fight/Skill/SkillCdj.h"
#include "Main/Fight/Skill/SkillZjHuoYan.h"
#include "Main/Fight/Skill/SkillZsd.h"
#include "Main/Fight/Zombie/ZombieBullet.h"
#include "Main/Fight/Zombie/ZombieController.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/res/Template.h"

namespace crystallogic {
namespace {

// Counts whole frames, for checks on what happens from one frame to the next, where a time in
// seconds would be too coarse.
void Frames(int n) { eng::Engine::RunFrames(n); }

// A fresh source for a hit. Flags saved on it are seen by every hit that is given the same
// pointer, so a new one stands for a new shot.
std::shared_ptr<DamageFromContext> Shot() { return std::make_shared<DamageFromContext>(); }

// ---- Heals and the start ----

TEST_F(CrystalLogicTest, KillCrystalsHealTheWallRoundedHalfToEven) {
    struct Case {
        int Id;
        float P1;
        const char* Killed;  // "", "boss" or "elite"
        int Healed;
    } cases[] = {
        {8, 2.5f, "", 2},         {8, 3.5f, "", 4},   {76, 0.1f, "boss", 100},
        {99, 0.1f, "elite", 100}, {121, 0.1f, "", 0}, {76, 0.0625f, "boss", 62},
    };
    for (const Case& c : cases) {
        // Cuts the list back to the probe's group, which comes first. The crystal of the round
        // before is dropped while hits are still recorded and critical hits stay off.
        M->JingShiCombineInstList.resize(1);
        Socket(c.Id, {c.P1});
        M->HouseHealtherInst->Health = 500;
        // One point of health makes the hit of 10 a certain kill.
        ZombieInstPtr z = Zombie({0, 2, 0}, 1);
        z->IsBoss = std::string(c.Killed) == "boss";
        z->IsJingYing = std::string(c.Killed) == "elite";
        HitWith(z, 2000);
        ASSERT_TRUE(z->IsDead);
        EXPECT_EQ(WallHealth(), 500 + c.Healed) << c.Id << " at " << c.P1 << " " << c.Killed;
    }
    // A zombie's kill (of another unit) heals nothing.
    M->JingShiCombineInstList.resize(1);
    Socket(8, {3});
    M->HouseHealtherInst->Health = 500;
    ZombieInstPtr z = Zombie({0, 2, 0}, 1);
    // The attacker is a zombie here, so its kill must leave the wall at 500 where the hero's would
    // have added 3.
    DamageContext zombieHit(0, Zombie({1, 2, 0}), 10);
    Unit(z).Damage(zombieHit);
    EXPECT_EQ(WallHealth(), 500);
}

TEST_F(CrystalLogicTest, Crystal77HealsAShareOfTheWallAtEachWavesEndUpToItsMaximum) {
    auto g = Socket(100, {0.3f});
    // The hook is called directly instead of playing a wave. It adds 0.3 of the maximum of 1000,
    // so 500 becomes 800, and the second call would reach 1100 but stops at 1000.
    g->JingShiModifier->OnFinishBoChi(*g, 1);
    EXPECT_EQ(WallHealth(), 800);
    g->JingShiModifier->OnFinishBoChi(*g, 2);
    EXPECT_EQ(WallHealth(), 1000) << "capped";
}

TEST_F(CrystalLogicTest, Crystal95ShowsAnOfferWhenTheBattleStarts) {
    auto g = Socket(95, {0.15f});
    std::vector<int> offered;
    // The listener has to be in place before the hook runs, because the offer is announced during
    // that call.
    M->OnChooseSkill.Add([&](const std::vector<int>& ids) { offered = ids; });
    g->JingShiModifier->OnStartFight(*g);
    EXPECT_TRUE(M->IsShowingChooseSkill());
    EXPECT_FALSE(offered.empty());
    EXPECT_TRUE(M->IsPaused());
}

// ---- Counters ----

TEST_F(CrystalLogicTest, Crystal212BlastsOnTheTwentiethHitAndItsOwnHitsCountOn) {
    Learned(13000);
    auto g = Socket(212, {0.12f});
    // The second zombie stands 0.2 away and is not aimed at, so a hit on it can come from the
    // blast alone.
    ZombieInstPtr z = Zombie({0, 2, 0}), beside = Zombie({0.2f, 2, 0});
    for (int i = 0; i < 19; ++i) HitWith(z, 13000);
    EXPECT_EQ(g->IntData["hit"], 19);
    EXPECT_TRUE(P->On(*beside).empty());
    HitWith(z, 13000);
    ASSERT_EQ(P->On(*beside, 13000).size(), 1u) << "the blast";
    EXPECT_TRUE(P->On(*beside, 13000)[0].Explosion);
    EXPECT_FLOAT_EQ(P->On(*beside, 13000)[0].Damage, 12) << "the hero's attack x P1";
    // The counter goes back to 0 before the blast, whose hits on both zombies carry row 13000 and
    // count as well. Resetting it after the blast would leave 0 and lose those two.
    EXPECT_EQ(g->IntData["hit"], 2) << "restarted at 0, then the blast's two hits";
}

TEST_F(CrystalLogicTest, Crystal211TakesATenthOfASecondPerBladeKillOffTheBladesCooldownForGood) {
    SkillChooseInfo& blade = Learned(13000);
    // Read before the crystal is added, so it is the cooldown without any reduction.
    const float full = blade.CoolDownTime();
    auto g = Socket(211, {0.15f});
    // Thirty kills at 0.1 s each make 3 s. The kill with row 2000 that follows must add nothing.
    for (int i = 0; i < 30; ++i) HitWith(Zombie({0, 2, 0}, 1), 13000);
    HitWith(Zombie({0, 2, 0}, 1), 2000);
    EXPECT_NEAR(g->FloatData["cd"], 3, 1e-4) << "only the blade's kills";
    EXPECT_NEAR(blade.CoolDownTime(), full - 3, 1e-4);
    EXPECT_NEAR(Learned(2000).CoolDownTime(), SkillChooseInfo(2000).CoolDownTime(), 1e-4) << "another skill";
    FloatNumeric shortOne(2);
    // Taking the stored 3 s off a cooldown of 2 s must end at 0 and not at -1, and the stored
    // amount is not used up by it.
    g->JingShiModifier->OnModifySkillCoolDown(*g, blade, shortOne);
    EXPECT_FLOAT_EQ(shortOne.Update(), 0);
    EXPECT_NEAR(g->FloatData["cd"], 3, 1e-4) << "never reset";
}

// ---- Spawns ----

TEST_F(CrystalLogicTest, Crystal142SendsASmallShellAtAnotherZombieForAShareOfTheFinalDamage) {
    auto g = Socket(142, {0.5f});
    ZombieInstPtr z = Zombie({0, 2, 0});
    // With a single zombie on the field there is no one to aim at, so the chance of a shell passes
    // without one.
    HitWith(z, 1000, 101, [](DamageContext& h) { h.FromContext = Shot(); });
    EXPECT_TRUE(Live<SkillZsdSmall>().empty()) << "no other zombie";

    ZombieInstPtr other = Zombie({3, 6, 0});
    // The shell's damage is a share of what the hit really took, after all changes to it, so that
    // loss is measured from the health and not assumed to be 101.
    const int before = z->Health;
    HitWith(z, 1000, 101, [](DamageContext& h) { h.FromContext = Shot(); });
    const int dealt = before - z->Health;
    auto shells = Live<SkillZsdSmall>();
    ASSERT_EQ(shells.size(), 1u);
    EXPECT_EQ(shells[0]->GetDamage(), Base::Util::RoundHalfEven(0.5 * dealt));
    EXPECT_EQ(shells[0]->LockTarget(), other);
    // The shell starts at the struck zombie, although its target is the other one.
    EXPECT_NEAR(shells[0]->GetTransform().Position().X, Pos(z).X, 1e-4);

    // A small shell's own hit and a hit without a source make none.
    for (auto* s : shells) eng::Object::Destroy(s->GetGameObject());
    // The destroyed shells need a frame to go before the next count, which expects none.
    Frames(1);
    HitWith(z, 1000, 101, [](DamageContext& h) {
        // The flag marks a hit as coming from a small shell. Without this exception each small
        // shell could send another and the chain might not end.
        h.FromContext = Shot();
        h.FromContext->SaveBoolValue(SkillZsdSmall::SmallFlag, true);
    });
    HitWith(z, 1000, 101);
    EXPECT_TRUE(Live<SkillZsdSmall>().empty());
}

// ---- Chance crystals at 0 and 1 ----

TEST_F(CrystalLogicTest, Crystal138MakesOneCraterPerShotAtMost) {
    for (float chance : {0.0f, 1.0f}) {
        M->JingShiCombineInstList.resize(1);
        Socket(138, {chance});
        for (auto* c : Live<SkillZjHuoYan>()) eng::Object::Destroy(c->GetGameObject());
        Frames(1);
        // One source is shared by both hits, as when a shot pierces. The first hit saves js138 on
        // it, and the second finds the flag and makes no further crater.
        auto shot = Shot();
        for (float x : {0.0f, 1.0f})
            HitWith(Zombie({x, 2, 0}), 1000, 10, [&](DamageContext& h) { h.FromContext = shot; });
        EXPECT_EQ(Live<SkillZjHuoYan>().size(), chance > 0 ? 1u : 0u) << chance;
        EXPECT_EQ(shot->BoolValue("js138"), chance > 0);
    }
    // Small shells never make one; a hit without a source says so.
    auto small = Shot();
    small->SaveBoolValue(SkillZsdSmall::SmallFlag, true);
    HitWith(Zombie({0, 2, 0}), 1000, 10, [&](DamageContext& h) { h.FromContext = small; });
    // The one crater is left from the round at chance 1, so an unchanged count means the small
    // shell added none.
    EXPECT_EQ(Live<SkillZjHuoYan>().size(), 1u);
    // This hit has no source to save the flag on, so the crystal logs the fact and the battle goes
    // on.
    HitWith(Zombie({0, 2, 0}), 1000);
    EXPECT_TRUE(Logs.Contains("damageContext.FromContext is null"));
}

TEST_F(CrystalLogicTest, Crystal160KillsOutrightOnlyUnitsThatAreNeitherBossNorElite) {
    Learned(4000, {{4008, 1}});
    for (float chance : {0.0f, 1.0f})
        for (const char* kind : {"common", "boss", "elite"}) {
            M->JingShiCombineInstList.resize(1);
            Socket(160, {chance, 0.5f});
            ZombieInstPtr z = Zombie({0, 2, 0}, 1000);
            // 400 of 1000 is under the limit of 0.5, and a hit of 10 cannot kill by itself, so a
            // death here is the crystal's doing.
            z->Health = 400;
            z->IsBoss = std::string(kind) == "boss";
            z->IsJingYing = std::string(kind) == "elite";
            HitWith(z, 4000, 10);
            const bool killed = chance > 0 && std::string(kind) == "common";
            EXPECT_EQ(z->Health <= 0, killed) << kind << " at " << chance << ": " << z->Health;
        }
    // Above P2 of its health, or without 4008, nothing.
    M->JingShiCombineInstList.resize(1);
    Socket(160, {1.0f, 0.5f});
    ZombieInstPtr high = Zombie({0, 2, 0}, 1000);
    HitWith(high, 4000, 10);
    EXPECT_GT(high->Health, 0);
    // With 4008 gone, even a zombie at a tenth of its health survives at chance 1, so the crystal
    // depends on that pick as well.
    Learned(4000).SubIdToNum.clear();
    ZombieInstPtr low = Zombie({0, 2, 0}, 1000);
    low->Health = 100;
    HitWith(low, 4000, 10);
    EXPECT_GT(low->Health, 0);
}

TEST_F(CrystalLogicTest, Crystal181StrikesOnceAFrameWhileItsChanceHoldsAndAZombieIsLeft) {
    Learned(8000);
    Socket(181, {1.0f});
    // The three stand far apart with one point of health each, so every strike kills just the
    // zombie it is aimed at.
    std::vector<ZombieInstPtr> zs = {Zombie({-4, -2, 0}, 1), Zombie({0, 4, 0}, 1), Zombie({4, 10, 0}, 1)};
    SkillCdj::Trigger(zs[0]);
    // The first strike lands within the call and the follow-up waits for the next frame. The
    // zombies left go 2, 1, 0, one per frame; a nested chain would have killed all three at once.
    EXPECT_EQ(M->ZombieInsts.size(), 2u) << "the strike, nothing nested";
    Frames(1);
    EXPECT_EQ(M->ZombieInsts.size(), 1u);
    Frames(1);
    EXPECT_TRUE(M->ZombieInsts.empty());
    Frames(5);
    int struck = 0;
    // Hits marked JianShe are left out, so the count is of main strikes and not of their side
    // effects.
    for (auto& h : P->Hits) struck += h.Source == 8000 && !h.JianShe ? 1 : 0;
    EXPECT_EQ(struck, 3) << "no zombie left: no strike";

    // Zombies that do not die are struck once a frame, the chain never nesting; at chance 0, once.
    for (float chance : {1.0f, 0.0f}) {
        M->JingShiCombineInstList.resize(1);
        Socket(181, {chance});
        ZombieInstPtr tough = Zombie({0, 2, 0});
        P->Hits.clear();
        SkillCdj::Trigger(tough);
        Frames(10);
        int main = 0;
        for (auto& h : P->On(*tough, 8000)) main += h.JianShe ? 0 : 1;
        // At chance 1 there is the strike of the call plus one in each of the 10 frames, 11 in
        // all. At chance 0 the first stands alone.
        EXPECT_EQ(main, chance > 0 ? 11 : 1) << chance;
        // Removing the target leaves the chain nothing to strike, and the frames after it let a
        // waiting strike run out before the next round clears the hits.
        M->ZombieDead(*tough, 0);
        Frames(12);
    }
}

TEST_F(CrystalLogicTest, Crystal118CarriesTheStruckUnitStraightUpToNine) {
    for (float chance : {0.0f, 1.0f}) {
        M->JingShiCombineInstList.resize(1);
        Socket(118, {chance});
        ZombieInstPtr z = Zombie({1.5f, -2, 0});
        HitWith(z, 2000);
        Run(5);
        const eng::Vector3 at = z->Transform.Get()->GetTransform().LocalPosition();
        EXPECT_FLOAT_EQ(at.X, 1.5f);
        // The unit goes from y -2 to 9 within the 5 s and stops there, with x still 1.5. At chance
        // 0 it has not moved at all.
        EXPECT_NEAR(at.Y, chance > 0 ? 9 : -2, 1e-4) << chance;
    }
    // A zombie's hit moves nothing.
    ZombieInstPtr z = Zombie({1.5f, -2, 0});
    DamageContext zombieHit(0, Zombie({0, 5, 0}), 10);
    Unit(z).Damage(zombieHit);
    Run(5);
    EXPECT_NEAR(z->Transform.Get()->GetTransform().LocalPosition().Y, -2, 1e-4);
}

TEST_F(CrystalLogicTest, Crystal225SendsAZombieProjectileBackOverTheZombies) {
    for (float chance : {0.0f, 1.0f}) {
        M->JingShiCombineInstList.resize(1);
        Socket(225, {chance});
        M->HouseHealtherInst->Health = 500;
        // Builds a zombie from its own table row and prefab, because the test needs a controller
        // that can really attack. Its skills are cleared and its moving and attacking are stopped,
        // so that the one shot fired by hand below is the only action.
        auto real = [&](int kind, eng::Vector3 pos) {
            auto z = std::make_shared<ZombieInst>(Row(kind), 1, Mode.get());
            auto tpl = eng::Templates::Load("Prefabs/Fight/Zombie/" + std::to_string(kind));
            M->CreateZombie(z, pos, tpl.get(), false);
            z->SkillHandlers.clear();
            Unit(z).SetStopMove("test", true);
            Unit(z).SetStopAttack("test", true);
            return z;
        };
        ZombieInstPtr shooter = real(3, {0, 2, 0});
        // Placed between the shooter and the wall, on the path of the returning projectile. With
        // its defence at 0 the hit is sure to cost health.
        ZombieInstPtr below = real(1, {0, -3, 0});
        below->Defense = 0;
        shooter->Transform.Get()->GetComponent<ZombieController>()->AttackImpl();
        Run(4);
        // The wall keeps its 500 when the projectile is turned back and loses health when it gets
        // through.
        EXPECT_EQ(WallHealth() == 500, chance > 0) << chance;
        // The spacing hides two plain comparisons: health below its maximum, and chance above 0.
        EXPECT_EQ(below->Health<below->HealthMax, chance> 0) << "hit on the way up, at " << chance;
        M->ZombieDead(*shooter, 0);
        M->ZombieDead(*below, 0);
        Run(0.1);
    }
}

// Chances the struck unit's effects show: at 1 the effect under "js<id>" for its time, at 0 none.
TEST_F(CrystalLogicTest, ChanceEffectsOnTheStruckUnitRunUnderTheCrystalsKey) {
    struct Case {
        int Id;
        int Row;
        std::vector<float> Params;  // the chance first
        float Duration;
    } cases[] = {
        {158, 4010, {1, 0}, 5},
        {163, 5000, {1, 2}, 2},
        {174, 7010, {1, 1.5f}, 1.5f},
    };
    for (const Case& c : cases)
        for (float chance : {0.0f, 1.0f}) {
            M->JingShiCombineInstList.resize(1);
            // The table row is constant, so its parameters are copied before the chance in first
            // place is replaced by 0 or 1.
            std::vector<float> params = c.Params;
            params[0] = chance;
            Socket(c.Id, params);
            ZombieInstPtr z = Zombie({0, 2, 0});
            HitWith(z, c.Row);
            const std::string key = "js" + std::to_string(c.Id);
            EXPECT_EQ(Unit(z).HasEffect(key), chance > 0) << c.Id << " at " << chance;
            // Running 0.1 s past the duration shows that the effect ends by itself.
            Run(c.Duration + 0.1f);
            // A bleed's own ticks are disc hits too, and may renew it.
            if (c.Id != 158) {
                EXPECT_FALSE(Unit(z).HasEffect(key)) << c.Id << " ends";
            }
        }
}

TEST_F(CrystalLogicTest, Crystal214EndsTheStruckUnitsContinuousHeals) {
    for (float chance : {0.0f, 1.0f}) {
        M->JingShiCombineInstList.resize(1);
        Socket(214, {chance});
        ZombieInstPtr z = Zombie({0, 2, 0});
        for (const char* key : {"heal-a", "heal-b"}) {
            Unit(z).AddEffect(key, 30, std::make_shared<EffectModifer>());
            // The key must also be entered in the unit's list of continuous heals, since that list
            // tells the crystal what to end. The effect named other is added without it and has to
            // survive.
            z->AddContinusTreatEffectKey(key);
        }
        Unit(z).AddEffect("other", 30, std::make_shared<EffectModifer>());
        HitWith(z, 13000);
        EXPECT_EQ(Unit(z).HasEffect("heal-a"), chance == 0) << chance;
        EXPECT_EQ(Unit(z).HasEffect("heal-b"), chance == 0) << chance;
        EXPECT_TRUE(Unit(z).HasEffect("other"));
    }
}

TEST_F(CrystalLogicTest, Crystal234VoidsRangedHitsOfCommonZombiesOnly) {
    for (float chance : {0.0f, 1.0f})
        for (const char* kind : {"common", "elite"}) {
            M->JingShiCombineInstList.resize(1);
            Socket(234, {chance});
            ZombieInstPtr target = Zombie({0, 2, 0});
            ZombieInstPtr from = Zombie({0, 6, 0});
            from->IsJingYing = std::string(kind) == "elite";
            const int before = target->Health;
            DamageContext hit(0, from, 10);
            // Marks the hit as ranged, the kind this crystal voids. With chance 1 the common
            // zombie's hit leaves the target's health alone, while the elite's still counts.
            hit.SetFromRemote();
            Unit(target).Damage(hit);
            const bool voided = chance > 0 && std::string(kind) == "common";
            EXPECT_EQ(target->Health == before, voided) << kind << " at " << chance;
        }
}

TEST_F(CrystalLogicTest, Crystal223PiercesArmourOnTheHeroSidesHits) {
    Socket(223, {0.1f});
    ZombieInstPtr z = Zombie({0, 2, 0});
    z->Armor = 2;
    DamageContext& hit = HitWith(z, 2000);
    EXPECT_TRUE(hit.IsIgnoreArmor);
    EXPECT_EQ(hit.PunctureAdd, 1);
    // The armour is still 2 although health was lost, so the hit went past the armour instead of
    // wearing it down.
    EXPECT_EQ(z->Armor, 2);
    EXPECT_LT(z->Health, z->HealthMax);
}

TEST_F(CrystalLogicTest, Crystal199RaisesTheBurningOfABurningUnitWithEveryHit) {
    Socket(199, {0.05f});
    ZombieInstPtr z = Zombie({0, 2, 0});
    HitWith(z, 2000);
    // The hit before burning starts must leave the sum at 0. The two hits after it add 0.05 each,
    // which makes 0.1.
    EXPECT_FLOAT_EQ(z->YinRanAddPct, 0) << "not burning";
    Unit(z).SetYinRan("test", true);
    HitWith(z, 2000);
    HitWith(z, 2000);
    EXPECT_FLOAT_EQ(z->YinRanAddPct, 0.1f) << "it grows with every hit";
    DamageContext zombieHit(0, Zombie({1, 2, 0}), 10);
    Unit(z).Damage(zombieHit);
    EXPECT_FLOAT_EQ(z->YinRanAddPct, 0.1f) << "a zombie's hit adds nothing";
}

// The crystals whose effect comes on every hit of their row, for P1 (or P2) seconds.
TEST_F(CrystalLogicTest, EveryHitOfItsRowPutsTheCrystalsEffectOnTheUnit) {
    struct Case {
        int Id;
        int Row;
        std::vector<float> Params;
        bool FirstBomb;  // the hit carries the plane's first-bomb flag
    } cases[] = {
        {140, 1004, {2}, false},       {177, 7010, {2}, false},  {193, 10009, {0.05f, 2}, false},
        {196, 10000, {2, 0.2f}, true}, {202, 11008, {2}, false},
    };
    for (const Case& c : cases) {
        M->JingShiCombineInstList.resize(1);
        Socket(c.Id, c.Params);
        const std::string key = "js" + std::to_string(c.Id);
        ZombieInstPtr z = Zombie({0, 2, 0}), other = Zombie({1, 2, 0});
        HitWith(z, c.Row, 10, [&](DamageContext& h) {
            h.FromContext = Shot();
            if (c.FirstBomb) h.FromContext->SaveBoolValue("pjd", true);
        });
        // The same crystal is in play for a hit of another row on another zombie, which shows that
        // the row decides and not the crystal's mere presence.
        HitWith(other, 2000);
        EXPECT_TRUE(Unit(z).HasEffect(key)) << c.Id;
        EXPECT_FALSE(Unit(other).HasEffect(key)) << c.Id << ": another row";
        Run(2.1);
        EXPECT_FALSE(Unit(z).HasEffect(key)) << c.Id << " ends";
    }
    // 196 only on the first bomb of a pass.
    ZombieInstPtr z = Zombie({0, 2, 0});
    // Crystal 196 is still in the list from the last round. The row fits but the source has no pjd
    // flag, so no effect may appear.
    HitWith(z, 10000, 10, [](DamageContext& h) { h.FromContext = Shot(); });
    EXPECT_FALSE(Unit(z).HasEffect("js196"));
}

TEST_F(CrystalLogicTest, ChanceHooksAnswerAtOneAndStayQuietAtZero) {
    const auto& row = [](int id) -> const cfg::CfgSkill& { return Base::Util::TablesUtil::Tables().TbSkill().Get(id); };
    ZombieInstPtr plain = Zombie({0, 2, 0}), ranged = Zombie({2, 6, 0});
    // Marks the zombie that crystal 143 should pick in place of the plain one.
    ranged->IsRemote = true;
    for (float chance : {0.0f, 1.0f}) {
        const bool on = chance > 0;
        M->JingShiCombineInstList.resize(1);
        // 143: a homing missile takes the ranged zombie instead.
        auto aim = Socket(143, {chance});
        SkillChooseInfo missile(2000), other(1000);
        // The hook returns the target to use, so staying quiet means handing back the one it was
        // given. Skill 1000 gets its own target back even at chance 1.
        EXPECT_EQ(aim->JingShiModifier->OnModifySkillTarget(*aim, missile, plain), on ? ranged : plain) << chance;
        EXPECT_EQ(aim->JingShiModifier->OnModifySkillTarget(*aim, other, plain), plain);
        // 148: one more pierce for the missile's row only.
        auto pierce = Socket(148, {chance});
        // Both values start at 2 so that one call with the missile's row and one with another row
        // can be compared: at chance 1 they end at 3 and 2.
        FloatNumeric n(2), shell(2);
        pierce->JingShiModifier->OnModifyPuncture(*pierce, row(2000), n);
        pierce->JingShiModifier->OnModifyPuncture(*pierce, row(1000), shell);
        EXPECT_FLOAT_EQ(n.Update(), on ? 3 : 2);
        EXPECT_FLOAT_EQ(shell.Update(), 2);
        // 221: the attacker's abilities leave the defence alone.
        auto guard = Socket(221, {chance});
        EXPECT_EQ(guard->JingShiModifier->OnInterceptModifyDefense(*guard, Unit(plain)), on);
        // 153: a chain link's hit explodes.
        Socket(153, {chance});
        P->Hits.clear();
        HitWith(plain, 3000, 10, [](DamageContext& h) {
            // The flag marks the hit as coming from a chain link, which is the case crystal 153
            // answers.
            h.FromContext = Shot();
            h.FromContext->SaveBoolValue("dccd-x", true);
        });
        int blasts = 0;
        // The blast is told apart from the hit that caused it by its explosion flag and its own
        // row, 3003 instead of 3000.
        for (auto& h : P->On(*plain)) blasts += h.Explosion && h.Source == 3003 ? 1 : 0;
        EXPECT_EQ(blasts, on ? 1 : 0) << chance;
    }
}

TEST_F(CrystalLogicTest, Crystal180CutsEveryRunningCooldownOnALightningKill) {
    Fix(2000, 10);
    auto launches = LogLaunches(2000);
    Learn(2000);
    Run(1);
    ASSERT_EQ(M->SkillUseCoolDown().count(2000), 1u);
    // No frame runs between this reading and the checks, so a change in the remaining time can
    // come from the crystal alone.
    const float before = M->SkillUseCoolDown().at(2000).RemainTime;
    Socket(180, {0.25f});
    HitWith(Zombie({0, 2, 0}, 1), 2000);
    EXPECT_NEAR(M->SkillUseCoolDown().at(2000).RemainTime, before, 1e-4) << "another skill's kill";
    HitWith(Zombie({0, 2, 0}, 1), 8000);
    // The cut is a share of the whole cooldown: 0.25 of 10 s is 2.5 s. A quarter of the time still
    // left would be less, as part of it has already run.
    EXPECT_NEAR(M->SkillUseCoolDown().at(2000).RemainTime, before - 2.5f, 1e-4);
}

}  // namespace
}  // namespace crystallogic
