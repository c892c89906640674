// Zombies: the walk to the stop line, the attack cycle on the wall, ranged shots, bars, bubbles and deaths.
#include <gtest/gtest.h>

#include <cmath>

#include "Main/Fight/DamageContext.h"
#include "Main/Fight/Effect/EffectAttackCdModifier.h"
#include "Main/Fight/House/HouseHealther.h"
#include "Main/Fight/JingShi/JingShiCombineInst.h"
#include "Main/Fight/Zombie/ZombieAttackRoleBullet.h"
#include "Main/Fight/Zombie/ZombieBullet.h"
#include "Main/Fight/ZombieSkill/ZombieSkillHandlerFactory.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "support/FightFixture.h"

namespace fight {
namespace {

// Runs shipped zombie templates through a real battle on a test clock and reads the results from
// the wall, the record and the body. A test spawns with SpawnReal, lets time pass with Run and
// then compares WallLost or the controller's state. The numbers passed to Run are worked out from
// the attack cycle (cooldown, then key time), so changing either in the data or in the controller
// shifts the moments these tests look at.
class ZombieTest : public FightTest {
protected:
    void SetUp() override {
        FightTest::SetUp();
        M = &Start();
        Wall = M->HouseHealtherInst;
        // The large pool lets the wall outlive repeated hits, and zero defense makes each hit cost
        // exactly the attack cut to an integer. The tests compare WallLost with that figure
        // directly.
        Wall->HealthMax = Wall->Health = 100000;
        Wall->Defense = 0;
    }
    // A zombie of kind id from its shipped template at pos.
    ZombieInstPtr SpawnReal(int id, eng::Vector3 pos) {
        auto z = std::make_shared<ZombieInst>(Row(id), 1, Mode.get());
        auto tpl = eng::Templates::Load("Prefabs/Fight/Zombie/" + std::to_string(id));
        // A missing template only records a failure here and the spawn still goes ahead, so later
        // errors in the same test may stem from this one.
        EXPECT_TRUE(tpl) << id;
        M->CreateZombie(z, pos, tpl.get(), false);
        return z;
    }
    // Needs a body that still exists: the handle is dereferenced unchecked. Once a killed zombie's
    // object has been destroyed, test Transform.Get() itself instead of calling this.
    static ZombieController& Ctl(const ZombieInstPtr& z) {
        return *z->Transform.Get()->GetComponent<ZombieController>();
    }
    static float Y(const ZombieInstPtr& z) { return z->Transform.Get()->GetTransform().LocalPosition().Y; }
    // Goes through the ordinary Damage path with a hit far above the health used here. A positive
    // delay keeps the body standing that many seconds after death, so Ctl(z) can still be used on
    // the dead zombie.
    void Kill(const ZombieInstPtr& z, float delay = 0) {
        DamageContext hit(0, nullptr, 1e7f);
        hit.DelayDestoryTime = delay;
        Ctl(z).Damage(hit);
    }
    int WallLost() const { return Wall->HealthMax - Wall->Health; }

    FightManager* M = nullptr;
    std::shared_ptr<HouseHealther> Wall;
};

TEST_F(ZombieTest, RecordScalesByTheModeAndRoundsHalfToEven) {
    const auto& row = Row(1);
    ZombieInst plain(row, 1, nullptr);
    EXPECT_EQ(plain.HealthMax, row.Health);
    EXPECT_FLOAT_EQ(plain.FinalAttackCdTime(), row.AttackCd);
    EXPECT_FALSE(plain.IsRemoteAttack());
    EXPECT_TRUE(ZombieInst(Row(3), 1).IsRemoteAttack());
    ZombieInst turned(row, 1);
    // Kind 1 is melee by its row, so the flag on the record alone is enough to turn it into a
    // ranged attacker.
    turned.IsRemote = true;
    EXPECT_TRUE(turned.IsRemoteAttack());
    EXPECT_NE(ZombieInst(row, 1).Id, ZombieInst(row, 1).Id);
}

// Whatever the speed, the last step lands exactly on the line: melee -8, ranged -4.
TEST_F(ZombieTest, WalksDownExactlyOntoItsLine) {
    struct Case {
        int Kind;
        float Speed, Line;
    } cases[] = {{2, 0.9f, -8}, {2, 3.3f, -8}, {2, 0.61f, -8}, {3, 0.55f, -4}, {3, 2.7f, -4}, {13, 1.9f, -4}};
    for (const Case& c : cases) {
        // Each case gets its own column, x from -2 to 3, because earlier zombies stay alive at
        // their lines. The odd start height is no whole number of steps from the line, so only a
        // clipped last step can satisfy the exact comparison below.
        auto z = SpawnReal(c.Kind, {1.0f * (&c - cases) - 2, -1.37f, 0});
        z->InitSpeed = z->FinalSpeed = c.Speed;
        // Time for 12 units of walking, while the longest way here is 6.63 units (-1.37 down to
        // -8). The zombie has therefore arrived and begun attacking whatever its speed.
        Run(12 / c.Speed);
        EXPECT_EQ(Y(z), c.Line) << c.Kind << " at " << c.Speed;
        EXPECT_EQ(Ctl(z).State(), ZombieState::Attack);
    }
}

TEST_F(ZombieTest, RowWithoutSpeedWalksAtDefault) {
    cfg::CfgZombie row = Row(1);
    row.MoveSpeed = 0;
    EXPECT_FLOAT_EQ(ZombieInst(row, 1).FinalSpeed, 0.67f);
}

// The first hit lands one cooldown plus 2/3 of "gongji" (0.9 s) after arrival, at any distance from the wall.
TEST_F(ZombieTest, MeleeFirstHitAfterArrivalReachesTheWall) {
    auto z = SpawnReal(1, {0, -8, 0});
    const float cd = Row(1).AttackCd, key = 0.9f * 2 / 3;
    // Stops 0.05 s before the hit is due at cooldown + 0.6 s. The 0.1 s run further down then
    // crosses that moment, which pins the hit to a window of 0.1 s.
    Run(cd + key - 0.05);
    EXPECT_EQ(WallLost(), 0);
    EXPECT_TRUE(Ctl(z).IsInvoking("OnAttack"));
    Run(0.1);
    EXPECT_FLOAT_EQ(Ctl(z).AttackKeyTime(), key);
    EXPECT_EQ(WallLost(), static_cast<int>(z->FinalAttack()));
    Run(cd + key);  // the cycle lasts key + cooldown
    EXPECT_EQ(WallLost(), 2 * static_cast<int>(z->FinalAttack()));
}

TEST_F(ZombieTest, PushedOffTheLineWalksBackWithoutDoubleScheduling) {
    // Kind 1 as a plain walker, without its flyer's arcs.
    ZombieSkillHandlerFactory::Register(1, [] { return std::shared_ptr<ISkillHandler>(); });
    auto z = SpawnReal(1, {0, -8, 0});
    Run(0.1);
    // Lifts the zombie one unit above its line after its first readiness has been scheduled. It
    // must fall back to Move, and arriving a second time must not schedule another attack.
    z->Transform.Get()->GetTransform().SetLocalPosition({0, -7, 0});
    Run(0.04);
    EXPECT_EQ(Ctl(z).State(), ZombieState::Move);
    Run(2);
    EXPECT_EQ(Y(z), -8);
    // The readiness scheduled at the first arrival stands; the first hit comes as before.
    Run(Row(1).AttackCd + 0.6 - 2.14 + 0.05);
    // The runs add up to cooldown + 0.65 s: 0.1 + 0.04 + 2 = 2.14 s are subtracted above, leaving
    // the check 0.05 s after the hit. The remaining run is positive only while the row's cooldown
    // exceeds 1.49 s.
    EXPECT_EQ(WallLost(), static_cast<int>(z->FinalAttack()));
    // The factory's registrations are static, so the empty handler for kind 1 would otherwise
    // carry over into later tests. The checks above are all EXPECT, which lets a failing test
    // still get here.
    ZombieSkillHandlerFactory::Clear();
}

// The attack-cooldown effect lengthens a zombie's cycle.
TEST_F(ZombieTest, ReadinessFollowsTheEffectModifiedCooldown) {
    auto z = SpawnReal(1, {0, -8, 0});
    Ctl(z).AddEffect("slowcd", 100, std::make_shared<EffectAttackCdModifier>(1.0f));
    // A modifier of 1.0 adds one whole cooldown. With a row value of 2 s the first hit moves from
    // 2.6 s to 4.6 s; the test looks at 2.7 s, when an unmodified hit would already have landed,
    // and again at 4.7 s.
    const float cd = Row(1).AttackCd * 2, key = 0.6f;
    Run(Row(1).AttackCd + key + 0.1);
    EXPECT_EQ(WallLost(), 0);
    Run(cd - Row(1).AttackCd);
    EXPECT_EQ(WallLost(), static_cast<int>(z->FinalAttack()));
}

// A pending hit never lands once the zombie is dead (its body still standing for a destroy delay).
TEST_F(ZombieTest, PendingHitNeverLandsAfterDeath) {
    auto z = SpawnReal(1, {0, -8, 0});
    // Halfway through the 0.6 s key time, so the hit is scheduled but still 0.3 s away.
    Run(Row(1).AttackCd + 0.3);
    // Without a pending hit at this point the test would pass for the wrong reason, hence the
    // fatal check.
    ASSERT_TRUE(Ctl(z).IsInvoking("OnAttack"));
    Kill(z, 3);
    Run(1);
    EXPECT_EQ(WallLost(), 0);
    // The zombie leaves the manager's list although its body stands for the full 3 s; being listed
    // and having a body are separate things.
    EXPECT_TRUE(M->ZombieInsts.empty());
}

// A hit pending across a stun still lands when due.
TEST_F(ZombieTest, PendingHitLandsAcrossAStun) {
    auto z = SpawnReal(1, {0, -8, 0});
    Run(Row(1).AttackCd + 0.3);
    // Both stops are set, under one key, 0.3 s before the hit is due. The stun holds back what
    // comes next but does not cancel the scheduled OnAttack, which falls inside the 0.4 s run.
    Ctl(z).SetStopAttack("vertigo", true);
    Ctl(z).SetStopMove("vertigo", true);
    Run(0.4);
    EXPECT_EQ(WallLost(), static_cast<int>(z->FinalAttack()));
}

TEST_F(ZombieTest, RangedSpawnOffsetsByKindAndFacing) {
    struct Case {
        int Kind;
        float X, Y;
    } cases[] = {{3, 0.7f, 1.6f}, {26, 1.4f, 3.2f}, {13, 0, 1}, {36, 0, 1},
                 {64, 0, 3},      {66, 0, 4},       {67, 0, 0}, {21, 0, 0}};
    for (const Case& c : cases)
        for (bool left : {false, true}) {
            EXPECT_EQ(ZombieController::RemoteOffset(c.Kind).X, c.X) << c.Kind;
            EXPECT_EQ(ZombieController::RemoteOffset(c.Kind).Y, c.Y) << c.Kind;
            // Only these two kinds have a sideways offset, so facing matters for them alone. The
            // others are checked against the table without spawning.
            if (c.Kind != 3 && c.Kind != 26) continue;
            auto z = SpawnReal(c.Kind, {0, 2, 0});
            Ctl(z).SetRotate(RotatePriority::Attack, left);
            // Fired directly, with no time passing before the position is read, so the shot is
            // still at its muzzle point. Facing left mirrors X only: kind 26 gives (-1.4, 3.2)
            // instead of (1.4, 3.2).
            Ctl(z).AttackImpl();
            ZombieBullet* shot = nullptr;
            // Shots of earlier cases are still in the scene, so the right one is picked by its
            // shooter.
            for (auto* b : eng::FindObjectsOfType<ZombieBullet>(true))
                if (b->From() == z) shot = b;
            ASSERT_TRUE(shot) << c.Kind;
            const eng::Vector3 d = shot->GetTransform().Position() - z->Transform.Get()->GetTransform().Position();
            EXPECT_NEAR(d.X, left ? -c.X : c.X, 1e-5) << c.Kind << (left ? " left" : " right");
            EXPECT_NEAR(d.Y, c.Y, 1e-5) << c.Kind;
        }
}

// Kind 3 throws down to the wall; the wall takes the shooter's attack as a ranged hit.
TEST_F(ZombieTest, RangedShotFliesDownAndHitsTheWall) {
    auto z = SpawnReal(3, {0, -4, 0});
    Run(Row(3).AttackCd + 0.62 + 1.1);
    EXPECT_EQ(WallLost(), static_cast<int>(z->FinalAttack()));
    EXPECT_TRUE(eng::FindObjectsOfType<ZombieBullet>(true).empty());
}

// Kind 13 fires through its muzzle: the key time is the muzzle animation's length.
TEST_F(ZombieTest, MuzzleKindMeasuresTheMuzzleAnimation) {
    auto z = SpawnReal(13, {0, -4, 0});
    Run(Row(13).AttackCd + 0.05);
    EXPECT_FLOAT_EQ(Ctl(z).AttackKeyTime(), 0.5f);
    EXPECT_TRUE(Ctl(z).HasEffectObject("fire"));
}

TEST_F(ZombieTest, ReboundShotTouchesOnlyZombies) {
    auto shooter = SpawnReal(3, {0, 2, 0});
    auto victim = SpawnReal(1, {3, 6, 0});
    Ctl(shooter).AttackImpl();
    auto* shot = eng::FindObjectOfType<ZombieBullet>(true);
    ASSERT_TRUE(shot);
    // Placed two units below the victim and then turned round. The shot has to travel up into the
    // zombie, away from the wall, and deals the shooter's attack once.
    shot->GetTransform().SetPosition({3, 4, 0});
    shot->Rebound();
    Run(1.5);
    EXPECT_EQ(victim->Health, victim->HealthMax - static_cast<int>(shooter->FinalAttack()));
    EXPECT_EQ(WallLost(), 0);
}

// Ten layers of 100 for 1000 health; the strip and small maxima never divide by zero.
TEST_F(ZombieTest, EliteBarLayers) {
    auto z = SpawnReal(24, {0, 5, 0});
    z->HealthMax = 1000;
    auto& c = Ctl(z);
    auto layerActive = [&](int i) {
        return c.GetTransform().Find("Health/Bg/Value" + std::to_string(i))->GetGameObject()->ActiveSelf();
    };
    auto width = [&](int i) {
        return c.GetTransform()
            .Find("Health/Bg/Value" + std::to_string(i))
            ->GetGameObject()
            ->GetComponent<eng::SpriteRenderer>()
            ->Size()
            .X;
    };
    auto text = [&] {
        return c.GetTransform().Find("Health/Bg/Num")->GetGameObject()->GetComponent<eng::WorldText>()->Text();
    };
    // A layer is a tenth of the maximum, here 100. Health 350 shows 4 layers, the last at 50/100
    // of 4.66 = 2.33; 300 is an exact multiple and shows 3 full layers rather than a fourth empty
    // one. Values above the maximum stop at 10 layers and negative ones at 0.
    struct Case {
        int Health, Shown;
        float LastWidth;
    } cases[] = {{350, 4, 4.66f / 2}, {300, 3, 4.66f}, {0, 0, 0}, {1000, 10, 4.66f}, {1500, 10, 4.66f}, {-5, 0, 0}};
    for (const Case& k : cases) {
        c.UpdateBar(k.Health);
        SCOPED_TRACE(k.Health);
        EXPECT_EQ(text(), "X" + std::to_string(k.Shown));
        for (int i = 1; i <= 10; ++i) EXPECT_EQ(layerActive(i), i <= k.Shown) << i;
        if (k.Shown > 0) {
            EXPECT_NEAR(width(k.Shown), k.LastWidth, 1e-4);
        }
        // Layers below the topmost must be back at full width, since the same sprites were
        // narrowed by earlier cases.
        if (k.Shown > 1) {
            EXPECT_NEAR(width(1), 4.66f, 1e-4);
        }
    }
    // Maxima under 10 keep a segment of 1.
    z->HealthMax = 7;
    // 7 / 10 is 0 in whole numbers, so without the lower limit this would divide by zero. With
    // segments of 1, health 5 gives five layers.
    c.UpdateBar(5);
    EXPECT_EQ(text(), "X5");
}

// The single strip of an elite that has one.
TEST_F(ZombieTest, SingleStripNeverDividesByZero) {
    auto tpl = eng::Templates::Parse(nlohmann::json::parse(R"({
        "Name": "Elite", "Components": [{"Type": "ZombieController"}],
        "Children": [{"Name": "Effect"}, {"Name": "Health", "Children": [{"Name": "Bg", "Children": [
            {"Name": "Value", "Components": [{"Type": "SpriteRenderer", "Size": [2.32, 0.1]}]}]}]}]})"),
                                     "Tests/Elite");
    auto z = std::make_shared<ZombieInst>(Row(24), 1, Mode.get());
    M->CreateZombie(z, {0, 5, 0}, tpl.get(), false);
    auto& c = Ctl(z);
    // The template has one "Value" under Bg instead of the numbered layers, and the controller
    // must take the single-strip path for the widths below to mean anything.
    ASSERT_TRUE(c.IsOneHealth());
    auto strip = [&] {
        return c.GetTransform().Find("Health/Bg/Value")->GetGameObject()->GetComponent<eng::SpriteRenderer>()->Size();
    };
    z->HealthMax = 400;
    // The strip's own template width is the full bar: 2.32 * 100 / 400 = 0.58.
    c.UpdateBar(100);
    EXPECT_NEAR(strip().X, 0.58f, 1e-5);
    z->HealthMax = 0;
    c.UpdateBar(0);
    EXPECT_EQ(strip().X, 0);
}

TEST_F(ZombieTest, DeathReportsAndScalesThePuff) {
    auto z = SpawnReal(5, {0, 5, 0});
    Kill(z);
    EXPECT_TRUE(M->ZombieInsts.empty());
    Run(0.05);
    EXPECT_FALSE(z->Transform.Get());
    EXPECT_EQ(ZombieController::DeadEffectScale(5), 1.5f);
    EXPECT_EQ(ZombieController::DeadEffectScale(20), 1.8f);
    EXPECT_EQ(ZombieController::DeadEffectScale(15), 1.2f);
    EXPECT_EQ(ZombieController::DeadEffectScale(1), 1.0f);
}

TEST_F(ZombieTest, BlackenedDeathKeepsEyesAndShadowAndStaysTwoSeconds) {
    auto z = SpawnReal(3, {0, 5, 0});
    DamageContext hit(0, nullptr, 1e7f);
    hit.IsDeadBlank = true;
    Ctl(z).Damage(hit);
    // Reading the skin after a lethal hit works only because a blackened body stays for a while;
    // an ordinary death may already have removed it.
    auto* skin = Ctl(z).Skin();
    for (auto& slot : skin->Slots()) {
        const bool kept = slot->Name() == "y" || slot->Name() == "yan";
        const bool black = slot->Tint.R == 0 && slot->Tint.G == 0 && slot->Tint.B == 0 && slot->Tint.A == 1;
        // Checked both ways: the slots "y" and "yan" must not be black, and every other slot must
        // be.
        EXPECT_EQ(black, !kept) << slot->Name();
    }
    Run(1.9);
    EXPECT_TRUE(z->Transform.Get());
    Run(0.2);
    EXPECT_FALSE(z->Transform.Get());
}

TEST_F(ZombieTest, HitWithDestroyDelayNeverWalksHeadless) {
    for (int i = 0; i < 20; ++i) {
        auto z = SpawnReal(2, {0, 5, 0});
        Kill(z, 1);
        // No time passes between the hit and these checks, so a delayed death has to stop the walk
        // and leave no bubble before Damage returns. The repeats guard against an outcome that
        // depends on a random draw.
        EXPECT_EQ(Ctl(z).FollowUI(), nullptr);
        EXPECT_TRUE(Ctl(z).IsStopMove());
    }
}

// A critical hit may raise a bubble (21 in 100), never on a kill and never a second one.
TEST_F(ZombieTest, CriticalBubbles) {
    int shown = 0;
    for (int i = 0; i < 40 && !shown; ++i) {
        auto z = SpawnReal(1, {0, 5, 0});
        // Enough health to survive ten hits of 1, so no bubble is held back by a kill. At 21 in
        // 100 a zombie stays without one with a chance of 0.79^10, about 9 percent, and forty such
        // zombies make a miss practically impossible.
        z->HealthMax = z->Health = 1000000;
        for (int k = 0; k < 10; ++k) {
            DamageContext hit(0, nullptr, 1);
            hit.IsBaoji = true;
            Ctl(z).Damage(hit);
        }
        if (Ctl(z).FollowUI()) ++shown;
    }
    EXPECT_GT(shown, 0);
    for (int i = 0; i < 20; ++i) {
        auto z = SpawnReal(1, {0, 5, 0});
        DamageContext kill(0, nullptr, 1e7f);
        kill.IsBaoji = true;
        Ctl(z).Damage(kill);
        EXPECT_EQ(Ctl(z).FollowUI(), nullptr);
    }
}

TEST_F(ZombieTest, HealShowsGreenTextAndLineMoveFliesAtFive) {
    auto z = SpawnReal(1, {0, 5, 0});
    z->Health = 10;
    Ctl(z).AddHealth(7);
    bool green = false;
    for (auto* text : eng::FindObjectsOfType<eng::WorldText>(false))
        if (text->Text() == "7" && text->GetColor().G == 1 && text->GetColor().R == 0) green = true;
    EXPECT_TRUE(green);
    // A thrown shot along a line: 10 units at 5 units per second.
    auto tpl = eng::Templates::Load("Prefabs/Fight/ZombieSkill/3");
    eng::GameObject* shot = tpl->Instantiate(&M->GetTransform());
    shot->GetTransform().SetPosition({-4, 6, 0});
    shot->AddComponent<ZombieBullet>()->SetExplosionEffect()->SetLineMove(z, {1, 0, 0}, 10);
    // The handle turns null when the object is destroyed, while the raw pointer would dangle. That
    // is why alive is asserted before shot is read again: at 1.9 s it has flown 9.5 units, to x
    // 5.5.
    eng::Handle<eng::GameObject> alive(shot);
    Run(1.9);
    ASSERT_TRUE(alive.Get());
    EXPECT_GT(shot->GetTransform().Position().X, 4.0f);
    Run(0.2);
    EXPECT_FALSE(alive.Get());
}

// The aimed shot passes the wall and reaches the hero; kind 66's is resisted by crystals giving 100.
class PropCrystal : public JingShiModifier {
public:
    float Value = 0;
    // Adds Value to the base of the resist chance for any skill. Value is read at the moment of
    // the call, so the test changes the resistance between cases without rebuilding the group.
    void OnModifyProp(JingShiCombineInst&, const cfg::CfgSkill*, FloatNumeric& chance) override {
        chance.AddBase(Value);
    }
};

TEST_F(ZombieTest, AimedShotPassesTheWallAndKind66IsResisted) {
    auto crystal = std::make_shared<PropCrystal>();
    auto group = std::make_shared<JingShiCombineInst>();
    group->JingShiModifier = crystal;
    M->JingShiCombineInstList.push_back(group);
    auto shotTemplate = eng::Templates::Parse(nlohmann::json::parse(R"({
        "Name": "Shot", "Components": [{"Type": "CircleCollider2D", "IsTrigger": true, "Radius": 0.2}]})"),
                                              "Tests/AimedShot");
    auto hero = M->RoleHealtherInst->Transform.Get()->GetComponent<HealtherController>();
    for (auto [kind, resist] : {std::pair{62, 0.0f}, std::pair{66, 100.0f}, std::pair{66, 0.0f}}) {
        crystal->Value = resist;
        auto z = SpawnReal(kind, {0, 2, 0});
        eng::GameObject* shot = shotTemplate->Instantiate(&M->GetTransform());
        shot->GetTransform().SetPosition({0, 2, 0});
        shot->AddComponent<ZombieAttackRoleBullet>()
            ->SetEffect(5, std::make_shared<EffectAttackCdModifier>(0.5f))
            ->Set(z, true);
        eng::Handle<eng::GameObject> alive(shot);
        Run(2);
        const std::string key = "zs" + std::to_string(kind);
        // The hero carries the effect only if nothing resisted it. The wall must lack it in every
        // case, which shows that the shot passed through, and the shot itself is used up even when
        // resisted.
        EXPECT_EQ(hero->HasEffect(key), resist == 0) << kind << " " << resist;
        EXPECT_FALSE(House().HasEffect(key));
        EXPECT_FALSE(alive.Get()) << "consumed";
        // Two of the cases share the key "zs66", so a leftover effect would be mistaken for the
        // next shot's.
        hero->RemoveEffect(key);
    }
}

}  // namespace
}  // namespace fight

namespace fight {
namespace {

// Every zombie row has a template with the children its controller binds.
TEST_F(ZombieTest, TemplatesProvideTheBoundChildren) {
    for (const auto& row : Base::Util::TablesUtil::Tables().TbZombie().DataList()) {
        auto z = SpawnReal(row.Id, {0, 5, 0});
        ASSERT_TRUE(z->Transform.Get()) << row.Id;
        auto& t = z->Transform.Get()->GetTransform();
        for (const auto& child : HealtherController::BoundChildren) {
            // Optional children may be absent from a template; only the required ones are demanded
            // of every row.
            if (child.Required) {
                EXPECT_TRUE(t.TryFind(child.Path)) << row.Id << " " << child.Path;
            }
        }
        EXPECT_TRUE(Ctl(z).Skin() && Ctl(z).Skin()->HasAnimation("gongji")) << row.Id;
        if (z->IsJingYing || z->IsBoss) {
            for (const auto& child : ZombieController::BarChildren) EXPECT_TRUE(t.TryFind(child.Path)) << row.Id;
        }
    }
}

}  // namespace
}  // namespace fight
