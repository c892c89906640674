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
#include "Save/GameRuntimeData.h"
#include "Save/WeaponInst.h"
#include "engine/anim/Skeleton.h"
#include "game/fightmanager/FightFixture.h"

namespace fight {
namespace {

// A drag held at a fixed offset.
class ScriptedDrag : public Base::UI::IMoveTouch {
public:
    eng::Vector2 V;
    eng::Vector2 MoveVector() override { return V; }
};

// The gun line's numbers, set by the test.
class GunLine : public SkillModifier {
public:
    float ShootNumAdd = 0, Angle = -1, Continuous = 0, Puncture = 0, Ejection = 0, Bounce = 0, Speed = 0;
    float Capacity = 0;
    void OnModifyShootNum(SkillChooseInfo&, FloatNumeric& v) override { v.AddBase(ShootNumAdd); }
    void OnModifyShootAngle(SkillChooseInfo&, FloatNumeric& v) override {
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
    void SetUp() override {
        FightTest::SetUp();
        SkillFactory::RegisterSkillModifier(14000, Line);
        M = &Start();
        Wall = M->HouseHealtherInst;
        Wall->HealthMax = Wall->Health = 100000;
        Hero = M->RoleHealtherInst;
        HeroCtl = Hero->Transform.Get()->GetComponent<RoleController>();
        Ai = Hero->Transform.Get()->AddComponent<RoleAttackAI>();
        HeroCtl->InitWeapon(GameRuntimeData::Instance().WeaponId);
    }
    void TearDown() override {
        SkillFactory::RegisterSkillModifier(14000, std::make_shared<SkillModifier>());
        FightTest::TearDown();
    }
    ZombieInstPtr SpawnReal(int id, eng::Vector3 pos) {
        auto z = std::make_shared<ZombieInst>(Row(id), 1, Mode.get());
        auto tpl = eng::Templates::Load("Prefabs/Fight/Zombie/" + std::to_string(id));
        M->CreateZombie(z, pos, tpl.get(), false);
        return z;
    }
    static HealtherController& Ctl(const HealtherPtr& h) {
        return *h->Transform.Get()->GetComponent<HealtherController>();
    }
    const cfg::CfgWeapon& Weapon() const { return Hero->WeaponInst()->Weapon(); }
    SkillChooseInfo& LineInfo() { return *M->SkillChooseInfo(14000); }
    static std::vector<WeaponBullet*> Flying() {
        std::vector<WeaponBullet*> out;
        for (auto* b : eng::FindObjectsOfType<WeaponBullet>(false)) out.push_back(b);
        return out;
    }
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
    EXPECT_FLOAT_EQ(HeroCtl->RangeRadius(), Weapon().Range + 2);
    for (const auto& child : RoleController::RoleChildren)
        EXPECT_TRUE(HeroCtl->GetTransform().TryFind(child.Path)) << child.Path;
}

TEST_F(RoleTest, DragSpeedAndBounds) {
    const float right = std::min(GM::MyUtil::ScreenRightTopWorldPoint().X - 0.4f, 6.0f);
    const float left = std::max(GM::MyUtil::ScreenLeftBottomWorldPoint().X + 0.4f, -6.0f);
    struct Case {
        eng::Vector2 Drag;
        float Seconds;
        eng::Vector2 Expected;
    } cases[] = {
        {{15, 0}, 1, {1.5f, -10}},   {{60, 0}, 1, {3, -10}},      {{-30, 0}, 0.5f, {-1.5f, -10}},
        {{0, 30}, 2, {0, -10}},      {{0, -30}, 2, {0, -11.5f}},  {{30, 0}, 10, {right, -10}},
        {{-30, 0}, 10, {left, -10}},
    };
    ScriptedDrag drag;
    for (const Case& c : cases) {
        Hero->Transform.Get()->GetTransform().SetLocalPosition({0, -10, 0});
        drag.V = c.Drag;
        HeroCtl->StartMove(&drag);
        Run(c.Seconds);
        HeroCtl->StopMove();
        EXPECT_NEAR(HeroPos().X, c.Expected.X, 0.05f) << c.Drag.X << "," << c.Drag.Y;
        EXPECT_NEAR(HeroPos().Y, c.Expected.Y, 0.05f) << c.Drag.X << "," << c.Drag.Y;
    }
}

TEST_F(RoleTest, AimAngles) {
    auto* skin = HeroCtl->Skin();
    eng::Bone& gun = skin->FindSlot("qiang")->GetBone();
    const float start = HeroCtl->WeaponStartRotation();
    struct Case {
        eng::Vector3 Target;
        float A1, A2;
    } cases[] = {{{0, -5, 0}, 90, 90}, {{-3, -10, 0}, 0, 180}, {{3, -10, 0}, 0, 0}, {{3, -7, 0}, 45, 45},
                 {{-3, -7, 0}, 45, 135}};
    for (const Case& c : cases) {
        HeroCtl->RemoveRotate(RotatePriority::Attack);
        HeroCtl->PlayAttackAnim(c.Target, 1);
        EXPECT_NEAR(gun.Rotation - start, c.A1, 1e-3) << c.Target.X << "," << c.Target.Y;
        EXPECT_NEAR(HeroCtl->FireEffect()->GetTransform().LocalRotation(), c.A2, 1e-3);
        EXPECT_EQ(HeroCtl->IsRotateLeft(), c.Target.X < 0);
    }
    EXPECT_TRUE(HeroCtl->FireEffect()->ActiveSelf());
    Run(0.5);
    EXPECT_FALSE(HeroCtl->FireEffect()->ActiveSelf());
}

TEST_F(RoleTest, ElitePriorityAgainstTheNearest) {
    auto elite = SpawnReal(24, {-2, -2, 0});
    auto near = SpawnReal(1, {2, -6, 0});
    near->InitSpeed = near->FinalSpeed = elite->InitSpeed = elite->FinalSpeed = 0;
    auto nearCount = std::make_shared<HitCounter>(), eliteCount = std::make_shared<HitCounter>();
    near->SkillHandlers.push_back(nearCount);
    elite->SkillHandlers.push_back(eliteCount);
    // Once both are inside the circle, every shot goes to the elite.
    Run(0.5);
    nearCount->Hits = eliteCount->Hits = 0;
    Run(Hero->FinalAttackCdTime() * 3);
    EXPECT_GE(eliteCount->Hits, 2);
    EXPECT_EQ(nearCount->Hits, 0);
    // An elite that is not fighting lets the nearest normal zombie be shot.
    elite->IsFight1 = false;
    Run(Hero->FinalAttackCdTime() * 2 + 0.3);
    EXPECT_GT(nearCount->Hits, 0);
}

TEST_F(RoleTest, DeadTargetsAreDroppedAtOnce) {
    auto z = SpawnReal(1, {0, -6, 0});
    Run(0.05);
    ASSERT_FALSE(Ai->Targets().empty());
    z->IsDead = true;
    Ai->CheckTarget();
    z->IsDead = false;
    EXPECT_TRUE(Ai->Targets().empty());
}

TEST_F(RoleTest, VolleyFans) {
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
        for (auto* b : Flying()) b->Finish();
        Line->ShootNumAdd = c.Add - (base - 1);
        Line->Angle = c.Angle;
        Line->Continuous = c.Continuous;
        Hero->BulletNum = 10;
        HeroCtl->StartCoroutine(HeroCtl->Shoot({0, 1}, {0, -9, 0}));
        std::vector<float> now;
        for (auto* b : Flying()) now.push_back(Heading(*b));
        std::sort(now.begin(), now.end());
        auto want = c.Now;
        std::sort(want.begin(), want.end());
        ASSERT_EQ(now.size(), want.size()) << c.Add;
        for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(now[i], want[i], 1e-3);
        Run(0.12);
        EXPECT_EQ(Flying().size(), want.size() + c.Later.size());
    }
    // In a row: three bullets 0.1 s apart along the aim.
    for (auto* b : Flying()) b->Finish();
    Line->ShootNumAdd = 2 - (base - 1);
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
    z->HealthMax = z->Health = 1000000;
    Run(Hero->FinalAttackCdTime() * (capacity - 1) + 0.5);
    ASSERT_EQ(Hero->BulletNum, 0);
    ASSERT_EQ(reloads.size(), 1u);
    EXPECT_FLOAT_EQ(reloads[0], Weapon().ReloadTime);
    EXPECT_TRUE(HeroCtl->GetTransform().Find("Canvas/ReloadBullet")->GetGameObject()->ActiveSelf());
    HeroCtl->ReloadBullet();  // a second reload while one runs is ignored
    EXPECT_EQ(reloads.size(), 1u);
    Line->Capacity = 3;
    z->IsFight1 = false;
    Run(Weapon().ReloadTime + 0.05);
    EXPECT_EQ(Hero->BulletNum, capacity + 3);
    EXPECT_FALSE(HeroCtl->GetTransform().Find("Canvas/ReloadBullet")->GetGameObject()->ActiveSelf());
}

TEST_F(RoleTest, HeroDeathLeadsToFail) {
    DamageContext hit(0, nullptr, 10);
    HeroCtl->Damage(hit);
    ASSERT_TRUE(Hero->IsDead);
    EXPECT_EQ(HeroPos().X, 10000);
    Run(1.6);
    EXPECT_FALSE(M->IsFinishing());
    Run(0.2);
    EXPECT_TRUE(M->IsFinishing());
    Run(0.6);
    EXPECT_NE(std::find(Events->begin(), Events->end(), "OnPreFinish " + std::to_string(static_cast<int>(FinishTypeEnum::Fail))),
              Events->end());
}

}  // namespace
}  // namespace fight
