/*
 * Drives a running fight through the hero and checks what it leaves behind: positions, angles,
 * bullets in flight, hits, events and wall health. RoleTest starts the fight, equips the hero and
 * adds the attack AI, so the hero shoots by itself as frames run; BulletTest removes that AI and
 * launches bullets by hand. Both steer bullet counts, angles and speed through one shared GunLine
 * registered for skill 14000, whose values must be set before the shot they are meant for. Time
 * moves only through Run, so a check placed straight after a call sees the state before the next
 * frame.
 */
#include <algorithm>
#include <cmath>
// The hero: dragging, aiming, targeting, volleys, the magazine and reload, death; its bullets and the drone.
#include <gtest/gtest.h>

#include "Base/Util/MyUtil.h"
#include "Gen/CfgWeapon.h"
#include "Main/Fight/DamageContext.h"
#include "Main/Fight/House/HouseHealther.h"
#include "Main/Fight/Role/RoleAttackAI.h"
#include "Main/Fight/Role/RoleController.h"
#include "Main/Fight/Role/RoleJiGuangQi.h"
#include "Main/Fight/Role/WeaponBullet.h"
#include "Main/Fight/Skill/SkillChooseInfo.h"
#include "Main/Fight/Skill/SkillModifier.h"
#include "Main/Fight/ZombieSkill/Zombie19SkillHandler.h"
#include "Main/Fight/ZombieSkill/Zombie22SkillHandler.h"
#include "Save/GameRuntimeData.h"
#include "Save/WeaponInst.h"
#include "engine/anim/Skeleton.h"
#include "support/FightFixture.h"

namespace fight {
namespace {

// A drag held at a fixed offset.
class ScriptedDrag : public Base::UI::IMoveTouch {
public:
    // Returned afresh on each MoveVector call. The hero gets a pointer to this object, so it has
    // to outlive the span from StartMove to StopMove.
    eng::Vector2 V;
    eng::Vector2 MoveVector() override { return V; }
};

// The gun line's numbers, set by the test.
class GunLine : public SkillModifier {
public:
    // These are added to the base value, except Angle, which replaces it; a negative Angle leaves
    // the weapon's own angle alone.
    float ShootNumAdd = 0, Angle = -1, Continuous = 0, Puncture = 0, Ejection = 0, Bounce = 0, Speed = 0;
    float Capacity = 0;
    void OnModifyShootNum(SkillChooseInfo&, FloatNumeric& v) override { v.AddBase(ShootNumAdd); }
    void OnModifyShootAngle(SkillChooseInfo&, FloatNumeric& v) override {
        // Adding the difference makes the base exactly Angle: from a base of 5, an Angle of 15
        // adds 10.
        if (Angle >= 0) v.AddBase(Angle - v.baseValue);
    }
    void OnModifyLaunchContinuousNum(SkillChooseInfo&, FloatNumeric& v) override { v.AddBase(Continuous); }
    void OnModifyPuncture(SkillChooseInfo&, FloatNumeric& v) override { v.AddBase(Puncture); }
    void OnModifyEjection(SkillChooseInfo&, FloatNumeric& v) override { v.AddBase(Ejection); }
    void OnModifyBounce(SkillChooseInfo&, FloatNumeric& v) override { v.AddBase(Bounce); }
    void OnModifySpeed(SkillChooseInfo&, FloatNumeric& v) override { v.AddBase(Speed); }
    void OnModifyCapacity(SkillChooseInfo&, FloatNumeric& v) override { v.AddBase(Capacity); }
};

class RoleTest : public FightTest {
protected:
    // Each step builds on the one before: the wall and hero come from the started fight, the AI
    // sits on the hero's object, and InitWeapon needs the controller found there.
    void SetUp() override {
        FightTest::SetUp();
        SkillFactory::RegisterSkillModifier(14000, Line);
        M = &Start();
        Wall = M->HouseHealtherInst;
        // A round maximum keeps integer shares of the wall exact and leaves plenty of health for
        // the shots that are sent back at it.
        Wall->HealthMax = Wall->Health = 100000;
        Hero = M->RoleHealtherInst;
        HeroCtl = Hero->Transform.Get()->GetComponent<RoleController>();
        // From here on the hero picks targets and fires whenever frames run; BulletTest destroys
        // this component to stop that.
        Ai = Hero->Transform.Get()->AddComponent<RoleAttackAI>();
        HeroCtl->InitWeapon(GameRuntimeData::Instance().WeaponId);
    }
    void TearDown() override {
        // The registration is made on the factory, not on the fight, so a plain modifier takes the
        // place of Line; otherwise one test's numbers would reach the next.
        SkillFactory::RegisterSkillModifier(14000, std::make_shared<SkillModifier>());
        FightTest::TearDown();
    }
    // Takes the config row and the prefab of the same id, so the zombie has its real skills and
    // not just a body.
    ZombieInstPtr SpawnReal(int id, eng::Vector3 pos) {
        auto z = std::make_shared<ZombieInst>(Row(id), 1, Mode.get());
        auto tpl = eng::Templates::Load("Prefabs/Fight/Zombie/" + std::to_string(id));
        M->CreateZombie(z, pos, tpl.get(), false);
        return z;
    }
    // Dereferences without a check: the healther's object must be alive and carry a controller.
    static HealtherController& Ctl(const HealtherPtr& h) {
        return *h->Transform.Get()->GetComponent<HealtherController>();
    }
    const cfg::CfgWeapon& Weapon() const { return Hero->WeaponInst()->Weapon(); }
    SkillChooseInfo& LineInfo() { return *M->SkillChooseInfo(14000); }
    // Collects bullets from the whole scene, whoever fired them, in no order a test may rely on.
    // The raw pointers are for use before more frames run.
    static std::vector<WeaponBullet*> Flying() {
        std::vector<WeaponBullet*> out;
        for (auto* b : eng::FindObjectsOfType<WeaponBullet>(false)) out.push_back(b);
        return out;
    }
    // Brings the angle into the range above -180 up to 180, so that a bullet turned to 350 reads
    // as -10 and can be compared with the right side of a fan.
    static float Heading(const WeaponBullet& b) {
        float r = b.GetTransform().LocalRotation();
        while (r > 180) r -= 360;
        while (r <= -180) r += 360;
        return r;
    }
    eng::Vector3 HeroPos() const { return Hero->Transform.Get()->GetTransform().LocalPosition(); }

    std::shared_ptr<GunLine> Line = std::make_shared<GunLine>();
    FightManager* M = nullptr;
    std::shared_ptr<HouseHealther> Wall;
    RoleInstPtr Hero;
    RoleController* HeroCtl = nullptr;
    RoleAttackAI* Ai = nullptr;
};

TEST_F(RoleTest, FittingFillsTheMagazineAndTheRange) {
    EXPECT_EQ(Hero->BulletNum, Weapon().Capacity);
    EXPECT_EQ(Hero->BulletNumMax, Weapon().Capacity);
    EXPECT_FLOAT_EQ(HeroCtl->RangeRadius(), Weapon().Range);
    EXPECT_TRUE(HeroCtl->FireEffect());
    EXPECT_TRUE(Hero->WeaponShouJiEffectPrefab);
    HeroCtl->AddRange(2);
    // The bonus goes on top of the weapon's range instead of replacing it, and the circle below
    // has to follow the sum.
    EXPECT_FLOAT_EQ(HeroCtl->RangeRadius(), Weapon().Range + 2);
    for (const auto& child : RoleController::RoleChildren)
        EXPECT_TRUE(HeroCtl->GetTransform().TryFind(child.Path)) << child.Path;
    // The 200-pixel circle sprite is scaled to the radius.
    HeroCtl->ShowRange();
    eng::Transform* range = HeroCtl->GetTransform().Find("Range");
    EXPECT_TRUE(range->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(range->LocalScale().X, Weapon().Range + 2);
    HeroCtl->HideRange();
    EXPECT_FALSE(range->GetGameObject()->ActiveSelf());
}

TEST_F(RoleTest, DragSpeedAndBounds) {
    // The hero stops 0.4 inside the screen edge but never beyond 6: a right edge at 7 gives 6, one
    // at 5 gives 4.6.
    const float right = std::min(GM::MyUtil::ScreenRightTopWorldPoint().X - 0.4f, 6.0f);
    const float left = std::max(GM::MyUtil::ScreenLeftBottomWorldPoint().X + 0.4f, -6.0f);
    // Speed is a tenth of the drag length per second, capped at 3: a drag of 15 moves 1.5 in one
    // second, 60 moves 3 instead of 6, and -30 moves -1.5 in half a second. Upwards the hero
    // cannot leave -10, and downwards it stops at -11.5 however long the drag lasts.
    struct Case {
        eng::Vector2 Drag;
        float Seconds;
        eng::Vector2 Expected;
    } cases[] = {
        {{15, 0}, 1, {1.5f, -10}},  {{60, 0}, 1, {3, -10}},      {{-30, 0}, 0.5f, {-1.5f, -10}}, {{0, 30}, 2, {0, -10}},
        {{0, -30}, 2, {0, -11.5f}}, {{30, 0}, 10, {right, -10}}, {{-30, 0}, 10, {left, -10}},
    };
    ScriptedDrag drag;
    for (const Case& c : cases) {
        // Every case starts from the same spot, as the expected values are positions and not
        // distances.
        Hero->Transform.Get()->GetTransform().SetLocalPosition({0, -10, 0});
        drag.V = c.Drag;
        HeroCtl->StartMove(&drag);
        Run(c.Seconds);
        HeroCtl->StopMove();
        // At the top speed of 3 per second, 0.05 is the way covered in a sixtieth of a second, so
        // a frame more or less does not fail the case.
        EXPECT_NEAR(HeroPos().X, c.Expected.X, 0.05f) << c.Drag.X << "," << c.Drag.Y;
        EXPECT_NEAR(HeroPos().Y, c.Expected.Y, 0.05f) << c.Drag.X << "," << c.Drag.Y;
    }
}

TEST_F(RoleTest, AimAngles) {
    auto* skin = HeroCtl->Skin();
    eng::Bone& gun = skin->FindSlot("qiang")->GetBone();
    const float start = HeroCtl->WeaponStartRotation();
    // A1 is the gun bone's turn from its rest pose, A2 the turn of the fire effect. The skin is
    // mirrored for targets on the left, so the bone gets the mirrored angle while the effect keeps
    // the true one: for (-3, -7) the direction is 135, the bone turns 45 and the effect 135.
    struct Case {
        eng::Vector3 Target;
        float A1, A2;
    } cases[] = {{{0, -5, 0}, 90, 90},
                 {{-3, -10, 0}, 0, 180},
                 {{3, -10, 0}, 0, 0},
                 {{3, -7, 0}, 45, 45},
                 {{-3, -7, 0}, 45, 135}};
    for (const Case& c : cases) {
        // Drops the attack rotation of the case before, so that its aim does not carry over into
        // this one.
        HeroCtl->RemoveRotate(RotatePriority::Attack);
        HeroCtl->PlayAttackAnim(c.Target, 1);
        EXPECT_NEAR(gun.Rotation - start, c.A1, 1e-3) << c.Target.X << "," << c.Target.Y;
        EXPECT_NEAR(HeroCtl->FireEffect()->GetTransform().LocalRotation(), c.A2, 1e-3);
        // A target straight above, at X 0, counts as right.
        EXPECT_EQ(HeroCtl->IsRotateLeft(), c.Target.X < 0);
    }
    EXPECT_TRUE(HeroCtl->FireEffect()->ActiveSelf());
    // There is no zombie to shoot at, so nothing switches the effect on again while it runs out.
    Run(0.5);
    EXPECT_FALSE(HeroCtl->FireEffect()->ActiveSelf());
}

TEST_F(RoleTest, ElitePriorityAgainstTheNearest) {
    // The elite is the farther one: seen from the hero at (0, -10) it is about 8.2 away, the
    // normal zombie about 4.5. They stand on opposite sides, so a bullet meant for the elite does
    // not meet the other on its way.
    auto elite = SpawnReal(24, {-2, -2, 0});
    auto near = SpawnReal(1, {2, -6, 0});
    // Both speeds are zeroed so that neither walks and the distances stay as placed.
    near->InitSpeed = near->FinalSpeed = elite->InitSpeed = elite->FinalSpeed = 0;
    auto nearCount = std::make_shared<HitCounter>(), eliteCount = std::make_shared<HitCounter>();
    near->SkillHandlers.push_back(nearCount);
    elite->SkillHandlers.push_back(eliteCount);
    // Once both are inside the circle, every shot goes to the elite.
    Run(0.5);
    // Shots from the first half second may have gone to the nearer zombie before the elite was in
    // range, so counting starts over.
    nearCount->Hits = eliteCount->Hits = 0;
    Run(Hero->FinalAttackCdTime() * 3);
    // Three attack intervals, but only two hits are asked for, since the last bullet can still be
    // in the air.
    EXPECT_GE(eliteCount->Hits, 2);
    EXPECT_EQ(nearCount->Hits, 0);
    // An elite that is not fighting lets the nearest normal zombie be shot.
    elite->IsFight1 = false;
    // The 0.3 on top leaves time for the flight.
    Run(Hero->FinalAttackCdTime() * 2 + 0.3);
    EXPECT_GT(nearCount->Hits, 0);
}

TEST_F(RoleTest, DeadTargetsAreDroppedAtOnce) {
    auto z = SpawnReal(1, {0, -6, 0});
    Run(0.05);
    ASSERT_FALSE(Ai->Targets().empty());
    z->IsDead = true;
    // Called directly to show that the call itself drops the dead target, without waiting for the
    // AI's next turn.
    Ai->CheckTarget();
    // Putting the flag back does not refill the list, because no frame runs before the check.
    z->IsDead = false;
    EXPECT_TRUE(Ai->Targets().empty());
}

TEST_F(RoleTest, VolleyFans) {
    // Add is the number of bullets beyond the first. Now lists the headings present right after
    // the shot, Later stands for the bullets that follow within 0.12 s; of Later only the size is
    // compared. The fan starts on the aim and alternates sides: three bullets at 10 degrees give
    // 0, 10 and -10, two at 15 give 0 and 15.
    struct Case {
        float Add, Angle, Continuous;
        std::vector<float> Now, Later;
    } cases[] = {
        {2, 10, 0, {0, 10, -10}, {}},
        {2, 10, 1, {0, 10, -10}, {20}},
        {0, 0, 0, {0}, {}},
        {1, 15, 0, {0, 15}, {}},
    };
    const int base = Weapon().ShootNum;
    for (const Case& c : cases) {
        // Flying sees every bullet in the scene, so those left from the case before have to go
        // first.
        for (auto* b : Flying()) b->Finish();
        // Cancels the weapon's own bullet count, so the total is Add + 1 for any weapon: with a
        // base of 3 and Add 2 the line adds 0, with a base of 1 it adds 2, and both fire three.
        Line->ShootNumAdd = c.Add - (base - 1);
        Line->Angle = c.Angle;
        Line->Continuous = c.Continuous;
        // Refilled for each case so that an empty magazine cannot cut a volley short.
        Hero->BulletNum = 10;
        // The coroutine runs up to its first wait within this call, which is why the first bullets
        // can be read below before a frame has passed.
        HeroCtl->StartCoroutine(HeroCtl->Shoot({0, 1}, {0, -9, 0}));
        std::vector<float> now;
        for (auto* b : Flying()) now.push_back(Heading(*b));
        // Both lists are sorted because the bullets are found in no fixed order.
        std::sort(now.begin(), now.end());
        auto want = c.Now;
        std::sort(want.begin(), want.end());
        ASSERT_EQ(now.size(), want.size()) << c.Add;
        for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(now[i], want[i], 1e-3);
        // Just past the 0.1 s that separates follow-up bullets, so one of them has left and a
        // second one would not have.
        Run(0.12);
        EXPECT_EQ(Flying().size(), want.size() + c.Later.size());
    }
    // In a row: three bullets 0.1 s apart along the aim.
    for (auto* b : Flying()) b->Finish();
    Line->ShootNumAdd = 2 - (base - 1);
    // An angle of 0 turns the same count of three from a fan into a row, so only one bullet leaves
    // at once.
    Line->Angle = 0;
    Line->Continuous = 0;
    HeroCtl->StartCoroutine(HeroCtl->Shoot({0, 1}, {0, -9, 0}));
    EXPECT_EQ(Flying().size(), 1u);
    Run(0.11);
    EXPECT_EQ(Flying().size(), 2u);
    Run(0.1);
    EXPECT_EQ(Flying().size(), 3u);
}

TEST_F(RoleTest, MagazineAndReload) {
    Line->ShootNumAdd = 0;
    const int capacity = Weapon().Capacity;
    std::vector<float> reloads;
    M->OnReloadBullet.Add([&](float t) { reloads.push_back(t); });
    auto z = SpawnReal(1, {0, -6, 0});
    // Enough health to outlast the whole magazine, so the hero never lacks a target.
    z->HealthMax = z->Health = 1000000;
    // The first shot needs no waiting, so a full magazine takes one interval less than it has
    // bullets: ten bullets one second apart are gone after 9 s, and the 0.5 covers the start.
    Run(Hero->FinalAttackCdTime() * (capacity - 1) + 0.5);
    ASSERT_EQ(Hero->BulletNum, 0);
    ASSERT_EQ(reloads.size(), 1u);
    EXPECT_FLOAT_EQ(reloads[0], Weapon().ReloadTime);
    EXPECT_TRUE(HeroCtl->GetTransform().Find("Canvas/ReloadBullet")->GetGameObject()->ActiveSelf());
    HeroCtl->ReloadBullet();  // a second reload while one runs is ignored
    EXPECT_EQ(reloads.size(), 1u);
    // Set while the reload is already running, yet expected in the result: the capacity is worked
    // out when the magazine is filled, not when the reload begins.
    Line->Capacity = 3;
    // Takes away the hero's only target, so that no shot leaves the fresh magazine before it is
    // counted.
    z->IsFight1 = false;
    Run(Weapon().ReloadTime + 0.05);
    EXPECT_EQ(Hero->BulletNum, capacity + 3);
    EXPECT_FALSE(HeroCtl->GetTransform().Find("Canvas/ReloadBullet")->GetGameObject()->ActiveSelf());
}

TEST_F(RoleTest, FreeShotsWithTheWallBelowHalf) {
    LineInfo().SubIdToNum[14016] = 1;
    // Multiplied before dividing, so the integers give 40000 of 100000, below the half that the
    // free shots need.
    Wall->Health = Wall->HealthMax * 4 / 10;
    int events = 0;
    M->OnBulletChange.Add([&](const RoleInst&) { ++events; });
    // Far more than the 300 shots can use, so no reload gets in between.
    Hero->BulletNum = 100000;
    const int shots = 300;
    for (int i = 0; i < shots; ++i) HeroCtl->StartCoroutine(HeroCtl->Shoot({0, 1}, {0, -9, 0}));
    // Shots that cost no bullet: if the magazine went down by 200, 100 of the 300 were free.
    const int free = shots - (100000 - Hero->BulletNum);
    // The change event comes only with a bullet actually spent, so free shots are silent.
    EXPECT_EQ(events, shots - free);
    // Whether a shot is free is random, so the count only has to lie between 75 and 129, both
    // excluded.
    EXPECT_GT(free, shots / 4);
    EXPECT_LT(free, shots * 43 / 100);
    // Above half the wall every shot costs a bullet.
    Wall->Health = Wall->HealthMax;
    const int before = Hero->BulletNum;
    HeroCtl->StartCoroutine(HeroCtl->Shoot({0, 1}, {0, -9, 0}));
    EXPECT_EQ(Hero->BulletNum, before - 1);
}

TEST_F(RoleTest, WeaponSoundIds) {
    // The sound id is not simply the weapon id: 10 plays 6 and 11 plays 7, while 3 and 14 keep
    // their own number.
    for (auto [weapon, sound] : {std::pair{10, 6}, std::pair{11, 7}, std::pair{3, 3}, std::pair{14, 14}}) {
        HeroCtl->InitWeapon(weapon);
        EXPECT_EQ(HeroCtl->WeaponAudioId(), sound) << weapon;
    }
}

TEST_F(RoleTest, HeroDeathLeadsToFail) {
    DamageContext hit(0, nullptr, 10);
    HeroCtl->Damage(hit);
    ASSERT_TRUE(Hero->IsDead);
    // The dead hero is put far outside the field at once, in the same call.
    EXPECT_EQ(HeroPos().X, 10000);
    // The fight starts to finish between 1.6 and 1.8 s after the death, not at once; the fail
    // event then follows within another 0.6 s.
    Run(1.6);
    EXPECT_FALSE(M->IsFinishing());
    Run(0.2);
    EXPECT_TRUE(M->IsFinishing());
    Run(0.6);
    EXPECT_NE(std::find(Events->begin(), Events->end(),
                        "OnPreFinish " + std::to_string(static_cast<int>(FinishTypeEnum::Fail))),
              Events->end());
}

}  // namespace
}  // namespace fight

#include "Main/Fight/Utils/FightUtils.h"

namespace fight {
namespace {

// Bullets fired by hand; the hero does not shoot by itself here.
class BulletTest : public RoleTest {
protected:
    void SetUp() override {
        RoleTest::SetUp();
        // The short run lets the removal take effect before a test places zombies. Ai points to a
        // destroyed component afterwards and must not be used in a BulletTest.
        eng::Object::Destroy(Ai);
        Run(0.02);
    }
    // The counter is shared with the zombie's handler list, so a test can reset or read it at any
    // time.
    struct Target {
        ZombieInstPtr Z;
        std::shared_ptr<HitCounter> Hits;
    };
    // The default health is high enough that hits do not kill, which keeps zombies standing for
    // the count; pass a low one to test kills. The counter goes to the back of the list, behind
    // the zombie's own handlers.
    Target Place(eng::Vector3 pos, int health = 1000000, int armor = 0) {
        Target t{SpawnReal(1, pos), std::make_shared<HitCounter>()};
        t.Z->InitSpeed = t.Z->FinalSpeed = 0;
        t.Z->HealthMax = t.Z->Health = health;
        t.Z->Armor = armor;
        t.Z->SkillHandlers.push_back(t.Hits);
        return t;
    }
    // Skips Shoot, so there is no fan, no follow-up and no bullet taken from the magazine. Range,
    // speed and counts follow the line as it stands at this call, so set it first.
    WeaponBullet* Fire(eng::Vector3 from, eng::Vector2 dir) {
        WeaponBullet* b = WeaponBullet::CreateFromSource(Hero, Hero->WeaponInst(), 14000);
        EXPECT_TRUE(b);
        b->SetMove(from, dir);
        return b;
    }
    void SetCounts(int puncture, int ejection, int bounce = 0) {
        // Puncture is given as the wanted total, so the weapon's own penetration is subtracted:
        // with a penetration of 1, asking for 3 adds 2 and asking for -1 adds -2. Ejection and
        // bounce are added as they are.
        Line->Puncture = static_cast<float>(puncture - static_cast<int>(std::nearbyint(Weapon().Penetration)));
        Line->Ejection = static_cast<float>(ejection);
        Line->Bounce = static_cast<float>(bounce);
    }
};

// Three zombies in a line above the hero, one aside; hits per zombie after one flight.
TEST_F(BulletTest, PierceJumpAndArmourWithoutDoubleHits) {
    // A puncture of n hits n + 1 zombies in line, and -1 has no limit. An armoured zombie ends the
    // piercing, but the bullet still goes on to the nearest other. Five jumps among four zombies
    // give one hit each, since a zombie already hit is not chosen again.
    struct Case {
        const char* Name;
        int Puncture, Ejection;
        bool ArmourFirst, LockThird;
        std::vector<int> Hits;  // line 1..3, then the one aside
    } cases[] = {
        {"ends on first hit", 0, 0, false, false, {1, 0, 0, 0}},
        {"pierce 2 hits three", 2, 0, false, false, {1, 1, 1, 0}},
        {"pierce 1", 1, 0, false, false, {1, 1, 0, 0}},
        {"jump to nearest other", 0, 1, false, false, {1, 0, 0, 1}},
        {"armour stops piercing and jumps", 2, 0, true, false, {1, 0, 0, 1}},
        {"locked passes others", 0, 0, false, true, {0, 0, 1, 0}},
        {"jumps never return", 0, 5, false, false, {1, 1, 1, 1}},
        {"endless pierce", -1, 0, false, false, {1, 1, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SetCounts(c.Puncture, c.Ejection);
        // The one aside is 2.5 from the first zombie and the next in line is 3 away, so "nearest"
        // has a clear answer for the jump.
        std::vector<Target> t = {Place({0, -6, 0}, 1000000, c.ArmourFirst ? 5 : 0), Place({0, -3, 0}), Place({0, 0, 0}),
                                 Place({2.5f, -6, 0})};
        WeaponBullet* b = Fire({0, -9, 0}, {0, 1});
        // The lock comes after the launch and makes the bullet ignore everyone before the third
        // zombie, even with no piercing.
        if (c.LockThird) b->SetLockTarget(t[2].Z);
        Run(1.5);
        for (size_t i = 0; i < t.size(); ++i) EXPECT_EQ(t[i].Hits->Hits, c.Hits[i]) << "zombie " << i;
        for (auto& x : t) eng::Object::Destroy(x.Z->Transform.Get());
        // Destroying the objects does not take the instances out of the fight's list; without
        // clearing it the next case would meet these zombies as well.
        M->ZombieInsts.clear();
        Run(0.05);
    }
}

// A weapon skill sets the counts itself after SetMove: they hold for that flight.
TEST_F(BulletTest, CountsSetAfterTheLaunchHoldForTheFlight) {
    // The line grants nothing, so any hit after the first must come from the counts set on the
    // bullet.
    SetCounts(0, 0);
    std::vector<Target> t = {Place({0, -6, 0}), Place({0, -3, 0}), Place({0, 0, 0})};
    WeaponBullet* b = Fire({0, -9, 0}, {0, 1});
    b->SetPuncture(1);
    b->SetEjection(3);
    b->SetBounce(2);
    EXPECT_EQ(b->Puncture(), 1);
    EXPECT_EQ(b->Ejection(), 3);
    EXPECT_EQ(b->Bounce(), 2);
    // Taken back after the getters are checked: with jumps left, the bullet could reach the third
    // zombie and hide whether one pierce was really one.
    b->SetEjection(0);
    Run(1.5);
    EXPECT_EQ(t[0].Hits->Hits, 1);
    EXPECT_EQ(t[1].Hits->Hits, 1) << "passed through the first";
    EXPECT_EQ(t[2].Hits->Hits, 0);
}

// 14004: a killing gun-line bullet pierces one more, once per flight.
TEST_F(BulletTest, KillBonusPiercesOnceMore) {
    LineInfo().SubIdToNum[14004] = 1;
    SetCounts(0, 0);
    // With 1 health each hit kills. The first kill gives the extra pierce that reaches the second
    // zombie; the second kill gives no further one, so the third stays unhurt.
    std::vector<Target> t = {Place({0, -6, 0}, 1), Place({0, -3, 0}, 1), Place({0, 0, 0}, 1)};
    WeaponBullet* b = Fire({0, -9, 0}, {0, 1});
    (void)b;
    Run(1.5);
    EXPECT_EQ(t[0].Hits->Hits, 1);
    EXPECT_EQ(t[1].Hits->Hits, 1);
    EXPECT_EQ(t[2].Hits->Hits, 0);
}

TEST_F(BulletTest, SubSkill14011AddsRangeAndSpeedHasAFloor) {
    // Launched before the sub skill is set, as the reference; the second bullet below is launched
    // after it and gets 2 more range.
    WeaponBullet* b = Fire({0, -9, 0}, {0, 1});
    EXPECT_FLOAT_EQ(b->Range(), Weapon().Range);
    LineInfo().SubIdToNum[14011] = 1;
    // Far below zero on purpose, so that without the floor the bullet would fly backwards.
    Line->Speed = -1000;
    WeaponBullet* c = Fire({0, -9, 0}, {0, 1});
    EXPECT_FLOAT_EQ(c->Range(), Weapon().Range + 2);
    EXPECT_FLOAT_EQ(c->Speed(), WeaponBullet::MinSpeed);
}

TEST_F(BulletTest, ReboundHitsOnlyTheWall) {
    SetCounts(3, 0);
    // The bullet starts between the two, and the other zombie stands on the way back to the wall.
    // Even with three pierces granted, the returning bullet must not count it as a target.
    Target shooter = Place({0, -2, 0});
    Target other = Place({0, -5, 0});
    WeaponBullet* b = Fire({0, -3, 0}, {0, 1});
    b->ReboundToHouse(shooter.Z);
    const int before = Wall->Health;
    Run(1.5);
    EXPECT_EQ(other.Hits->Hits, 0);
    // The hero's bullet keeps the hero's jitter of a few percent on its way back.
    const double expected = shooter.Z->FinalAttack() * Weapon().DamageRate;
    EXPECT_NEAR(before - Wall->Health, expected, std::max(1.0, std::ceil(expected * 0.03)));
    // Needed besides the tolerance: with an expected damage of 1, a margin of 1 would also accept
    // a wall that was not hit.
    EXPECT_GT(before - Wall->Health, 0);
}

// A reflector sure to reflect turns the bullet back at the wall: on its way back it passes the zombies and
// hits only the wall, also when the bullet reached the reflector by jumping from another zombie.
TEST_F(BulletTest, AReflectedBulletHitsOnlyTheWall) {
    for (bool jumped : {false, true}) {
        SCOPED_TRACE(jumped ? "jumped to the reflector" : "straight at it");
        // One jump only where the reflector stands off the line, at (1.5, -3); in the direct case
        // it stands straight ahead and the first zombie is moved aside to X 3.
        SetCounts(0, jumped ? 1 : 0);
        Target first = Place(jumped ? eng::Vector3{0, -4, 0} : eng::Vector3{3, -4, 0});
        Target reflector = Place(jumped ? eng::Vector3{1.5f, -3, 0} : eng::Vector3{0, -2, 0});
        // Put at the front so that it meets the hit before the zombie's other handlers.
        reflector.Z->SkillHandlers.insert(reflector.Z->SkillHandlers.begin(),
                                          std::make_shared<Zombie19SkillHandler>(100));
        const int before = Wall->Health;
        WeaponBullet* b = Fire({0, -6, 0}, {0, 1});
        Run(2);
        EXPECT_TRUE(b->IsRebound());
        EXPECT_EQ(reflector.Z->Health, reflector.Z->HealthMax);
        // In the jumped case this also shows that the first zombie is not hit a second time by the
        // returning bullet.
        EXPECT_EQ(first.Hits->Hits, jumped ? 1 : 0);
        EXPECT_GT(before - Wall->Health, 0);
        for (auto* z : {&first, &reflector}) eng::Object::Destroy(z->Z->Transform.Get());
        M->ZombieInsts.clear();
        Run(0.05);
    }
}

// Underground the burrower is never the hero's target; once out it is.
TEST_F(RoleTest, TheHeroDoesNotAimAtABurrowerUnderground) {
    auto burrower = SpawnReal(22, {0, -5, 0});
    burrower->InitSpeed = burrower->FinalSpeed = 0;
    auto hits = std::make_shared<HitCounter>();
    burrower->SkillHandlers.push_back(hits);
    // Three full intervals with a zombie in range: time enough for several shots if it were a
    // target.
    Run(Hero->FinalAttackCdTime() * 3 + 0.3);
    // The same flag that takes the elite out of the choice keeps the burrower out while it is
    // underground.
    EXPECT_FALSE(burrower->IsFight1);
    EXPECT_EQ(hits->Hits, 0);
    // The zombie's own skill is at the front because the counter was pushed to the back. The cast
    // gives null for another type, hence the check before use.
    auto* handler = dynamic_cast<Zombie22SkillHandler*>(burrower->SkillHandlers.front().get());
    ASSERT_NE(handler, nullptr);
    handler->Out(Ctl(burrower), false);
    Run(Hero->FinalAttackCdTime() * 3 + 0.3);
    EXPECT_GT(hits->Hits, 0);
    EXPECT_LT(burrower->Health, burrower->HealthMax);
}

TEST_F(BulletTest, ObstacleBounceTurnsToAZombie) {
    eng::GameObject* obstacles = eng::Templates::Instantiate("Prefabs/Fight/Map/Obslacles", &M->GetTransform());
    ASSERT_TRUE(obstacles);
    const eng::Vector3 rock = obstacles->GetTransform().Find("Obslacle1")->Position();
    // Well off the line of fire, so only a bullet turned by the rock can reach it.
    Target aside = Place({3.5f, -7, 0});
    SetCounts(0, 0, 1);
    // Fired straight up from below the rock, at its X, so that it must meet it.
    Fire({rock.X, -9, 0}, {0, 1});
    Run(1.5);
    EXPECT_EQ(aside.Hits->Hits, 1);
    // Without bounces left it flies on through.
    aside.Hits->Hits = 0;
    SetCounts(0, 0, 0);
    Fire({rock.X, -9, 0}, {0, 1});
    Run(1.5);
    EXPECT_EQ(aside.Hits->Hits, 0);
}

TEST_F(BulletTest, GenZombieSpawnsInTheStrip) {
    // A count of 0 and an unknown id both spawn nothing and raise no error. The third call asks
    // for five of zombie 1 in wave 2 between heights 2 and 4, and they are in the list before a
    // frame runs.
    FightUtils::GenZombie(1, 0, 1, 2, 4);
    EXPECT_TRUE(M->ZombieInsts.empty());
    FightUtils::GenZombie(999, 3, 1, 2, 4);
    EXPECT_TRUE(M->ZombieInsts.empty());
    FightUtils::GenZombie(1, 5, 2, 2, 4);
    ASSERT_EQ(M->ZombieInsts.size(), 5u);
    for (auto& z : M->ZombieInsts) {
        const eng::Vector3 p = z->Transform.Get()->GetTransform().LocalPosition();
        EXPECT_GE(p.X, -4.9f);
        EXPECT_LE(p.X, 4.9f);
        EXPECT_GE(p.Y, 2);
        EXPECT_LE(p.Y, 4);
        EXPECT_EQ(z->Wave, 2);
    }
}

TEST_F(BulletTest, DroneSwapsSides) {
    eng::GameObject* drone = M->ShowWuRenJi();
    ASSERT_TRUE(drone);
    auto* d = drone->GetComponent<RoleJiGuangQi>();
    ASSERT_TRUE(d);
    Run(0.05);
    // With the hero in the middle the drone hangs 1.5 to its left.
    EXPECT_NEAR(drone->GetTransform().LocalPosition().X, -1.5f, 1e-4);
    // The hero at 3.5 with the drone on its right: it flies over in 1 s to the hero's left.
    Hero->Transform.Get()->GetTransform().SetLocalPosition({3.5f, -10, 0});
    drone->GetTransform().SetLocalPosition({5, -9.5f, 0});
    Run(0.05);
    EXPECT_TRUE(d->IsMoving());
    Run(1.0);
    EXPECT_FALSE(d->IsMoving());
    // 1.5 to the left of the hero at 3.5, and in height 0.5 above it.
    EXPECT_NEAR(drone->GetTransform().LocalPosition().X, 2.0f, 1e-3);
    EXPECT_NEAR(drone->GetTransform().LocalPosition().Y, -9.5f, 1e-3);
    // At -3.5 the offset is to the right.
    Hero->Transform.Get()->GetTransform().SetLocalPosition({-3.5f, -10, 0});
    // Works from the hero's present position, so the side changes as soon as the hero is moved;
    // the drone then ends at -3.5 + 1.5 = -2.
    EXPECT_NEAR(RoleJiGuangQi::OffsetRole().X, 1.5f, 1e-6);
    drone->GetTransform().SetLocalPosition({-5, -9.5f, 0});
    // One second of flight plus some frames to notice the change of side.
    Run(1.1);
    EXPECT_NEAR(drone->GetTransform().LocalPosition().X, -2.0f, 1e-3);
}

}  // namespace
}  // namespace fight
