// The meteor hammer, the boxing glove, the flamethrower and the laser, mounted as a battle mounts them,
// on zombies standing still.
#include <cmath>

#include "Main/Fight/HouseEquip/HouseEquipJiGuangPaoSkill.h"
#include "Main/Fight/HouseEquip/HouseEquipLiuXingChuiSkill.h"
#include "Main/Fight/HouseEquip/HouseEquipPenHuoSkill.h"
#include "Main/Fight/HouseEquip/HouseEquipQuanTaoSkill.h"
#include "engine/res/Template.h"
#include "game/houseequip/TurretFixture.h"

namespace houseequip {
namespace {

using GM::HouseEquipJiGuangPaoSkill;
using GM::HouseEquipLiuXingChuiSkill;
using GM::HouseEquipPenHuoSkill;
using GM::HouseEquipQuanTaoSkill;

class ContactTurretsTest : public TurretTest {};

TEST_F(ContactTurretsTest, TheHammersChainIsFullAt375HeldTo10AndGoneAt16ThenItCoolsAndWaitsForTheNextUnit) {
    auto* hammer = Mount<HouseEquipLiuXingChuiSkill>(8);
    ASSERT_NE(hammer, nullptr);
    EXPECT_FLOAT_EQ(hammer->Range(), 3);
    // Lengths below are fractions of the device's own full chain, so the test holds for other
    // chain lengths too.
    const float full = hammer->LineMaxLength();
    ASSERT_GT(full, 0);
    EXPECT_FLOAT_EQ(hammer->LineLength(), 0);
    const eng::Vector3 at = hammer->GetTransform().Position();
    std::shared_ptr<fight::HitCounter> hits;
    ZombieInstPtr z = Still(at + eng::Vector3{0, 2.0f, 0}, &hits);
    // The start of the swing is taken from the moment the hammer stops being ready, not from the
    // spawn, since the zombie must first be noticed.
    RunUntil([&] { return !hammer->IsReady(); });
    ASSERT_FALSE(hammer->IsReady());
    const double t0 = Now();
    eng::Transform* control = hammer->GetTransform().TryFind("Control");
    eng::Transform* ball = hammer->GetTransform().TryFind("Control/Qiu");
    struct Row {
        double T;
        float Length;  // fraction of the full chain
        float Angle;   // the arm's local angle
    };
    // The chain grows evenly for 3.75 s, holds until 10 s and shrinks over the next 6: at 12 s
    // four sixths are left, which is 0.5 / 0.75. The arm turns 360 degrees a second at first, so
    // 3.75 s gives 1350. The rows from 10 s on fit 225 degrees a second counted from 8 s: (12 - 8)
    // x 225 = 900.
    const std::vector<Row> timeline = {
        {1.0, 1.0f / 3.75f, 360},
        {3.75, 1, 1350},
        {6.0, 1, 2160},
        {10.0, 1, 450},
        {12.0, 0.5f / 0.75f, 900},
        {15.0, 0.125f / 0.75f, 1575},
        {15.9, 0.0125f / 0.75f, 1777.5f},
    };
    for (const Row& r : timeline) {
        SCOPED_TRACE(r.T);
        // Runs up to an absolute time, so the rounding of single runs to whole frames does not add
        // up along the timeline.
        Run(t0 + r.T - Now());
        EXPECT_NEAR(hammer->LineLength(), r.Length * full, 0.03f);
        EXPECT_NEAR(ball->LocalPosition().Y, r.Length * full, 0.03f) << "the ball rides the chain's end";
        // The angle is compared without wrapping: 1350 is expected, and 270 would fail. The
        // tolerance of 8 degrees is about 0.02 s of the fast turning.
        EXPECT_NEAR(control->LocalRotation(), r.Angle, 8.0f);
        EXPECT_FALSE(hammer->IsReady());
    }
    EXPECT_GT(hits->Hits, 0);
    // Removed before the hammer is ready again, so that it comes out of its cooldown with an empty
    // area.
    eng::Object::Destroy(z->Transform.Get());
    Run(t0 + 16.1 - Now());
    EXPECT_NEAR(hammer->LineLength(), 0, 1e-4);
    EXPECT_FALSE(hammer->IsInvoking("CoolDownFinish")) << "the cooldown starts 0.2 s after the swing";
    Run(t0 + 16.25 - Now());
    EXPECT_TRUE(hammer->IsInvoking("CoolDownFinish"));
    // Ready with its area empty: it waits, and swings when a unit enters.
    Run(t0 + 20 - Now());
    EXPECT_TRUE(hammer->IsReady());
    EXPECT_NEAR(hammer->LineLength(), 0, 1e-4);
    Still(at + eng::Vector3{1.5f, 1.0f, 0});
    Run(1);
    EXPECT_FALSE(hammer->IsReady());
    // After 1 s of a new swing the chain should be near 1 / 3.75, or 27 %, of its length, so a
    // tenth leaves room for the time until the unit is noticed.
    EXPECT_GT(hammer->LineLength(), 0.1f * full);
}

TEST_F(ContactTurretsTest, TheHammersBallKnocksBackAndBreaksArmourAndTheChainHitsAtFourTenths) {
    auto* hammer = Mount<HouseEquipLiuXingChuiSkill>(8);
    auto* ball =
        hammer->GetTransform().TryFind("Control/Qiu")->GetGameObject()->GetComponent<GM::HouseEquipLiuXingChuiQiu>();
    auto* chain =
        hammer->GetTransform().TryFind("Control/Line")->GetGameObject()->GetComponent<GM::HouseEquipLiuXingChuiLine>();
    EXPECT_FLOAT_EQ(ball->DamageFactor(), 0.95f);
    EXPECT_FLOAT_EQ(chain->DamageFactor(), 0.4f * 0.95f);
    // At 5 units the zombie is outside the range of 3, so the hammer does not swing and the one
    // blow is the call made by hand below.
    ZombieInstPtr z = Still(hammer->GetTransform().Position() + eng::Vector3{0, 5, 0});
    z->Armor = 50;
    const float y = PosOf(z).Y;
    ball->OnCauseDamage(Unit(z));
    Run(0.6);
    EXPECT_EQ(z->Armor, 0);
    EXPECT_NEAR(PosOf(z).Y, y + 0.2f, 0.02f);
}

TEST_F(ContactTurretsTest, AGloveTurnsToANewTargetWhileItsPunchIsOutButPunchesAgainOnlyWhenItIsBack) {
    auto* glove = Mount<HouseEquipQuanTaoSkill>(9);
    ASSERT_NE(glove, nullptr);
    EXPECT_FLOAT_EQ(glove->Range(), 3.5f);
    EXPECT_FLOAT_EQ(glove->DamageFactor(), 1.2f);
    eng::GameObject* fist = glove->Glove();
    const float startY = fist->GetTransform().LocalPosition().Y;
    // maxLength 3 at speed 2: out in 1.5 s, held 0.2 s, back in 0.75 s.
    glove->Launch(3, 2);
    EXPECT_TRUE(glove->IsLaunching());
    Run(0.8);
    const float outY = fist->GetTransform().LocalPosition().Y;
    EXPECT_GT(outY, startY + 1);
    // A launch while the punch is out is ignored: the fist goes on from where it was and the total
    // time still counts from the first launch. A restart would end it 0.8 s later.
    glove->Launch(3, 2);
    glove->Rotate(40);
    EXPECT_NEAR(glove->Arm()->Rotation(), 40, 1e-3) << "the arm turns while the punch is out";
    Run(0.05);
    EXPECT_GT(fist->GetTransform().LocalPosition().Y, outY) << "the first punch goes on";
    // 0.85 s have already been run, 0.8 before the second launch and 0.05 after it; RunUntil adds
    // the rest.
    const double took = 0.85 + RunUntil([&] { return !glove->IsLaunching(); });
    // The way back takes half the time of the way out, so the whole is 1.5 times length over speed
    // plus the 0.2 s hold: 1.5 + 0.2 + 0.75 = 2.45 s.
    EXPECT_NEAR(took, 1.5 * 3 / 2 + 0.2, 0.05);
    EXPECT_NEAR(fist->GetTransform().LocalPosition().Y, startY, 1e-3);
}

TEST_F(ContactTurretsTest, AGloveHitsOnlyOnItsWayOut) {
    auto* glove = Mount<HouseEquipQuanTaoSkill>(9);
    // Holds the glove's own cycle, which would otherwise punch at the zombies placed below and add
    // to the counts.
    glove->SetStopAttack("test", true);  // only the punches below
    glove->Rotate(0);
    const eng::Vector3 base = glove->Glove()->GetTransform().Position();
    glove->Launch(3, 2);  // out 1.5 s
    Run(0.3);
    std::shared_ptr<fight::HitCounter> ahead, behind;
    // Met near the end of the reach (3): knocked back beyond it, so touched once.
    ZombieInstPtr z = Still(base + eng::Vector3{0, 3.2f, 0}, &ahead);
    const float y = PosOf(z).Y;
    // 1.8 s after the launch the glove has been out for 1.5 s and held for 0.2, so it is 0.1 s
    // into its return and still beyond the second unit's place at 1.2.
    Run(1.5);  // out, held, now on its way back
    EXPECT_EQ(ahead->Hits, 1);
    EXPECT_NEAR(PosOf(z).Y, y + 1, 0.02f) << "knocked back by 1";
    // A unit the returning glove passes is not hit.
    Still(base + eng::Vector3{0, 1.2f, 0}, &behind);
    // The punch ends 2.45 s after the launch, well within this second, so the glove has passed the
    // second unit by then.
    Run(1);
    EXPECT_FALSE(glove->IsLaunching());
    EXPECT_EQ(behind->Hits, 0);
    EXPECT_EQ(ahead->Hits, 1);
}

TEST_F(ContactTurretsTest, AGloveDrivenAloneAsTheTrialDoesPunchesWithoutASlotOrController) {
    M = &StartMounted(1000);
    eng::GameObject* o = eng::Templates::Instantiate(HouseEquipQuanTaoSkill::TemplatePath, &M->GetTransform());
    ASSERT_NE(o, nullptr);
    o->GetTransform().SetLocalPosition({0, -7.2f, 0});
    auto* glove = o->GetComponent<HouseEquipQuanTaoSkill>();
    HouseEquipInst equip(9, 1);
    glove->Set(equip, true);
    // With its trigger area off the glove finds no units by itself, so the launch below is the one
    // punch that can hit.
    o->GetComponent<eng::CircleCollider2D>()->SetEnabled(false);
    std::shared_ptr<fight::HitCounter> hits;
    ZombieInstPtr z = Still(glove->Glove()->GetTransform().Position() + eng::Vector3{0, 10, 0}, &hits);
    Run(0.1);
    EXPECT_TRUE(glove->IsReady()) << "its own area is off: the cycle never fires";
    glove->Rotate(0);
    // Reach 15 covers the zombie at 10. By the same rule as above the punch lasts 1.5 x 15 / 25 +
    // 0.2 = 1.1 s.
    glove->Launch(15, 25);
    EXPECT_TRUE(glove->IsLaunching());
    const double took = RunUntil([&] { return !glove->IsLaunching(); });
    EXPECT_NEAR(took, 1.5 * 15 / 25 + 0.2, 0.05);
    EXPECT_EQ(hits->Hits, 1);
    EXPECT_EQ(Logs.Count(eng::LogType::Error), 0);
}

TEST_F(ContactTurretsTest, AFlamethrowerWithNoTargetBurnsUnseenForItsTimeThenCools) {
    auto* thrower = Mount<HouseEquipPenHuoSkill>(12);  // 1.75 s of fire, cooldown 3 s
    ASSERT_NE(thrower, nullptr);
    ZombieInstPtr z = Still(thrower->GetTransform().Position() + eng::Vector3{0, 2, 0});
    // The unit still sets off the cycle by being in the area, but it cannot be chosen as a target,
    // so the burn runs its time with no fire shown.
    z->IsFight1 = false;  // in the area but not fighting
    RunUntil([&] { return !thrower->IsReady(); });
    const double t0 = Now();
    EXPECT_FALSE(thrower->IsFireShown());
    EXPECT_TRUE(thrower->IsInvoking("OnFireFinish"));
    Run(t0 + 1.7 - Now());
    EXPECT_FALSE(thrower->IsFireShown());
    EXPECT_FALSE(thrower->IsInvoking("CoolDownFinish"));
    Run(t0 + 1.8 - Now());
    EXPECT_TRUE(thrower->IsInvoking("CoolDownFinish"));
    // The cooldown of 3 s starts when the fire ends at 1.75 s, so the thrower is ready at 4.75 s.
    // This check is at 4.65 s and the next at 4.85 s, when a new burn has already begun.
    Run(t0 + 1.75 + 2.9 - Now());
    EXPECT_FALSE(thrower->IsReady());
    Run(0.2);
    EXPECT_FALSE(thrower->IsReady()) << "it burns again at once: the unit is still in its area";
}

TEST_F(ContactTurretsTest, AFlamethrowerIgnitesWhatItsJetTouchesAndReAimsWhenItsTargetDies) {
    auto* thrower = Mount<HouseEquipPenHuoSkill>(12);
    const eng::Vector3 at = thrower->GetTransform().Position();
    // Held back while both zombies are placed, so that it chooses with the two of them in its area
    // and not with the first alone.
    thrower->SetStopAttack("test", true);
    std::shared_ptr<fight::HitCounter> hitsA, hitsB;
    ZombieInstPtr a = Still(at + eng::Vector3{-1.2f, 2, 0}, &hitsA);
    ZombieInstPtr b = Still(at + eng::Vector3{1.2f, 2, 0}, &hitsB);
    Run(0.05);
    thrower->SetStopAttack("test", false);
    Run(0.1);
    ASSERT_TRUE(thrower->IsFireShown());
    HealtherPtr first = thrower->Target();
    // Either zombie may be chosen, so the rest of the test is written in terms of the chosen one
    // and the other.
    ZombieInstPtr other = first == a ? b : a;
    auto& firstHits = first == a ? hitsA : hitsB;
    eng::Transform* barrel = thrower->Barrel();
    EXPECT_NEAR(
        barrel->Rotation(),
        GM::HouseEquipSkillBase::Rotation(PosOf(std::static_pointer_cast<ZombieInst>(first)), barrel->Position()),
        0.5f);
    Run(0.3);
    // A lower bound, since the burning may have added hits of its own to the one from the jet.
    EXPECT_GE(firstHits->Hits, 1);  // the jet's hit, then the burning
    EXPECT_TRUE(Unit(std::static_pointer_cast<ZombieInst>(first)).HasEffect("hsph"));
    // The target dies in the middle of the burn: the fire goes on, and the thrower must turn to
    // the other zombie within 0.05 s without a new cycle.
    first->IsDead = true;
    Run(0.05);
    EXPECT_EQ(thrower->Target(), other);
    EXPECT_NEAR(barrel->Rotation(), GM::HouseEquipSkillBase::Rotation(PosOf(other), barrel->Position()), 0.5f);
    first->IsDead = false;
    // About 1.9 s have passed since the fire was let go, more than its 1.75 s.
    Run(1.5);
    EXPECT_FALSE(thrower->IsFireShown()) << "the burn is over";
}

TEST_F(ContactTurretsTest, ALaserFiresOnItsPeriodOnlyAtAZombieAboveItsBarrelAndItsBeamStays) {
    auto* laser = Mount<HouseEquipJiGuangPaoSkill>(13);  // period 3 + 1.25 s, beam 1.25 s
    ASSERT_NE(laser, nullptr);
    EXPECT_FLOAT_EQ(laser->Range(), 25);
    EXPECT_FLOAT_EQ(laser->CoolDownTime(), 4.25f);
    const double t0 = Now();
    const eng::Vector3 barrel = laser->Barrel()->Position();
    // It stays there for the whole test, so the empty period further down also shows that a unit
    // below the barrel does not count as a target.
    Still(barrel + eng::Vector3{2, -0.5f, 0});  // below the barrel: never aimed at
    ZombieInstPtr first = Still(barrel + eng::Vector3{-2, 5, 0});
    // A stop released during the first period fires nothing early.
    laser->SetStopAttack("test", true);
    Run(1);
    laser->SetStopAttack("test", false);
    // The first beam is due at 4.25 s. The checks at 4.15 and 4.35 s close in on it, so a shot on
    // releasing the stop, or a period restarted by it, would fail.
    Run(t0 + 4.15 - Now());
    EXPECT_FALSE(laser->IsBeamShown());
    Run(t0 + 4.35 - Now());
    EXPECT_TRUE(laser->IsBeamShown()) << "the first beam comes one period after the start";
    eng::Object::Destroy(first->Transform.Get());
    // The second period ends at 8.5 s with nothing to aim at. The attempt is used up, and the
    // laser waits until 12.75 s even though a zombie appears right after this.
    Run(t0 + 8.6 - Now());
    EXPECT_FALSE(laser->IsBeamShown()) << "no zombie above the barrel";
    EXPECT_TRUE(laser->IsInvoking("CoolDownFinish")) << "the next try is a full period later";
    std::shared_ptr<fight::HitCounter> hits;
    ZombieInstPtr z = Still(barrel + eng::Vector3{-1, 6, 0}, &hits);
    Run(t0 + 12.65 - Now());
    EXPECT_FALSE(laser->IsBeamShown());
    Run(t0 + 12.85 - Now());
    ASSERT_TRUE(laser->IsBeamShown());
    const float aimed = laser->Barrel()->Rotation();
    EXPECT_NEAR(aimed, GM::HouseEquipSkillBase::Rotation(PosOf(z), barrel), 0.5f);
    EXPECT_EQ(hits->Hits, 1);
    // Moved to the other side of the barrel while the beam is on, so a beam that followed its
    // target would change its angle clearly.
    z->Transform.Get()->GetTransform().SetPosition(barrel + eng::Vector3{1, 6, 0});
    Run(0.5);
    EXPECT_FLOAT_EQ(laser->Barrel()->Rotation(), aimed) << "the beam does not follow";
    // The beam began at 12.75 s and lasts 1.25 s, so it has ended by 14.1 s.
    Run(t0 + 12.75 + 1.35 - Now());
    EXPECT_FALSE(laser->IsBeamShown());
}

TEST_F(ContactTurretsTest, ALeftLaserHasItsBarrelAtMinusOneTenth) {
    auto* laser = Mount<HouseEquipJiGuangPaoSkill>(13, HousePartEnum::LeftPaoTa);
    ASSERT_NE(laser, nullptr);
    EXPECT_FLOAT_EQ(laser->Barrel()->LocalPosition().X, -0.1f);
}

}  // namespace
}  // namespace houseequip
