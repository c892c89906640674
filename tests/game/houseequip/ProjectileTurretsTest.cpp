// The railgun, the twin cannon, the snowman and the crossbow, mounted as a battle mounts them, on zombies
// standing still.
#include <cmath>

#include "Main/Fight/HouseEquip/HouseEquipDianCiPaoSkill.h"
#include "Main/Fight/HouseEquip/HouseEquipFengNuPaoSkill.h"
#include "Main/Fight/HouseEquip/HouseEquipShuangGuanPaoSkill.h"
#include "Main/Fight/HouseEquip/HouseEquipXueRenSkill.h"
#include "Main/Fight/Role/RoleInst.h"
#include "game/houseequip/TurretFixture.h"

namespace houseequip {
namespace {

using GM::HouseEquipDianCiPaoSkill;
using GM::HouseEquipFengNuPaoSkill;
using GM::HouseEquipShuangGuanPaoSkill;
using GM::HouseEquipXueRenSkill;

// Pits mounted turrets against zombies that do not move, so hit counts, flight times and launch
// lines can be worked out by hand. Several tests share one course: mount a device by its data id,
// hold its fire with SetStopAttack under the key "test", place units relative to the barrel or
// launch point, step the battle, then release the device and sample it. The release is the zero
// point of their timing, so units must stand before it. Projectiles are found by scanning the
// scene for their component type.
class ProjectileTurretsTest : public TurretTest {
protected:
    // Zombies one above the other straight over x, 1.5 apart from y, counting their hits.
    std::vector<ZombieInstPtr> Line(float x, float y, int count,
                                    std::vector<std::shared_ptr<fight::HitCounter>>& hits) {
        std::vector<ZombieInstPtr> out;
        // Sized before the loop because the loop hands out addresses of elements, which a growing
        // vector would invalidate. Index i belongs to the zombie at y + 1.5 * i, so hits[0] counts
        // for the lowest one.
        hits.assign(static_cast<size_t>(count), nullptr);
        for (int i = 0; i < count; ++i)
            out.push_back(Still({x, y + 1.5f * static_cast<float>(i), 0}, &hits[static_cast<size_t>(i)]));
        return out;
    }
    template <class T>
    static std::vector<T*> Flying() {
        return eng::FindObjectsOfType<T>();
    }
};

TEST_F(ProjectileTurretsTest, ARailgunBallHitsOnlyTheFirstLivingUnitOfALine) {
    auto* gun = Mount<HouseEquipDianCiPaoSkill>(10);
    ASSERT_NE(gun, nullptr);
    EXPECT_FLOAT_EQ(gun->Range(), 9);
    gun->SetStopAttack("test", true);
    const eng::Vector3 at = gun->Barrel()->Position();
    std::vector<std::shared_ptr<fight::HitCounter>> hits;
    // Stands nearer than the living line, so a ball that stopped at dead units would end here and
    // hits[0] would stay 0.
    ZombieInstPtr corpse = Still({at.X, at.Y + 1.6f, 0});
    corpse->IsDead = true;  // dead, its object not yet removed: passed
    // The units stand 3, 4.5 and 6 above the barrel, all inside the range of 9, so the zero counts
    // below cannot come from lack of reach.
    Line(at.X, at.Y + 3, 3, hits);
    Run(0.05);
    gun->SetStopAttack("test", false);
    // No Run lies between the release and these two checks: the flash and the ball are expected
    // from within the SetStopAttack call itself.
    EXPECT_TRUE(gun->IsFlashShown());
    ASSERT_EQ(Flying<GM::HouseEquipDianCiPaoQiu>().size(), 1u);
    Run(0.25);
    EXPECT_FALSE(gun->IsFlashShown()) << "the flash lasts 0.2 s";
    // By now 1.25 s have passed since the shot, while a full flight of 9 units at 12 per second
    // takes 0.75 s, so the ball's hits are final.
    Run(1);
    EXPECT_EQ(hits[0]->Hits, 1);
    EXPECT_EQ(hits[1]->Hits, 0);
    EXPECT_EQ(hits[2]->Hits, 0);
    EXPECT_TRUE(Flying<GM::HouseEquipDianCiPaoQiu>().empty());
}

TEST_F(ProjectileTurretsTest, WithWeapon14sThirdSkillProjectilesFly30PercentFasterAndTheBallEndsBeforeItIsFullyGrown) {
    auto* gun = Mount<HouseEquipDianCiPaoSkill>(10);  // 9 units at 12 per second; growth over 0.75 s
    // Both fields are set after mounting and before the first ball, which must still leave at 12 x
    // 1.3 = 15.6 units per second.
    M->RoleHealtherInst->WeaponId = 14;
    M->RoleHealtherInst->IsWeaponSkill3Unlock = true;
    const eng::Vector3 at = gun->Barrel()->Position();
    ZombieInstPtr z = Still({at.X + 2, at.Y + 4, 0});
    RunUntil([&] { return !Flying<GM::HouseEquipDianCiPaoQiu>().empty(); }, 1);
    auto balls = Flying<GM::HouseEquipDianCiPaoQiu>();
    ASSERT_EQ(balls.size(), 1u);
    EXPECT_FLOAT_EQ(balls[0]->MoveSpeed(), 12 * 1.3f);
    eng::Object::Destroy(z->Transform.Get());  // nothing left to touch: the ball flies its whole range
    // A handle instead of balls[0], because the ball is destroyed while it is being polled and a
    // raw pointer would dangle.
    eng::Handle<eng::GameObject> ball(balls[0]->GetGameObject());
    float lastScale = 0;
    const double flew = RunUntil(
        [&] {
            // Samples are taken only while the ball lives, so lastScale keeps the size of its last
            // living step.
            if (eng::GameObject* o = ball.Get(); o && !o->IsDestroying()) lastScale = o->GetTransform().LocalScale().X;
            return !ball.Get() || ball.Get()->IsDestroying();
        },
        2);
    // 9 / 15.6 is about 0.577 s, some 77 % of the 0.75 s of growth, so the scale must stop short
    // of 1.2. The lower bound also fails if nothing was sampled, as lastScale starts at 0.
    EXPECT_NEAR(flew, 9 / (12 * 1.3), 0.05);
    EXPECT_LT(lastScale, 1.2f);
    EXPECT_GT(lastScale, 0.3f);
}

TEST_F(ProjectileTurretsTest, ALockedTwinCannonBulletPassesTheFirstAndHitsItsTarget) {
    auto* cannon = Mount<HouseEquipShuangGuanPaoSkill>(11);
    cannon->SetStopAttack("test", true);
    const eng::Vector3 m = cannon->LaunchPoint();
    std::vector<std::shared_ptr<fight::HitCounter>> hits;
    // The first unit stands 3 and the second 4.5 above the launch point on one line, so a bullet
    // bound for the second has to cross the first.
    auto line = Line(m.X, m.Y + 3, 2, hits);
    line[1]->IsJingYing = true;  // an elite in the area is every pick's target
    Run(0.05);
    cannon->SetStopAttack("test", false);
    EXPECT_TRUE(cannon->IsFlashShown());
    Run(0.12);
    EXPECT_FALSE(cannon->IsFlashShown()) << "the flash lasts 0.1 s";
    Run(0.3);
    EXPECT_EQ(hits[0]->Hits, 0);
    EXPECT_EQ(hits[1]->Hits, 1);
}

TEST_F(ProjectileTurretsTest, ALeftTwinCannonLaunchesFromFifteenHundredthsLeftOfItsBarrelAndAimsFromThere) {
    auto* cannon = Mount<HouseEquipShuangGuanPaoSkill>(11, HousePartEnum::LeftPaoTa);
    ASSERT_NE(cannon, nullptr);
    eng::Transform* barrel = cannon->GetTransform().TryFind("Qiang");
    EXPECT_NEAR(cannon->LaunchPoint().X, barrel->Position().X - 0.15f, 1e-5);
    ZombieInstPtr z = Still(cannon->LaunchPoint() + eng::Vector3{1, 4, 0});
    RunUntil([&] { return !Flying<GM::HouseEquipShuangGuanPaoBullet>().empty(); }, 1);
    auto bullets = Flying<GM::HouseEquipShuangGuanPaoBullet>();
    ASSERT_EQ(bullets.size(), 1u);
    // Read again after the shot, because the barrel has turned since the first reading and the
    // launch point may have moved with it.
    const eng::Vector3 m = cannon->LaunchPoint();
    // From the launch point the zombie is 1 right and 4 up, about 14.0 degrees off the vertical.
    // From a pivot 0.15 further right at the same height it would be about 12.0, so a tolerance of
    // 0.5 tells the two apart.
    EXPECT_NEAR(barrel->Rotation(), GM::HouseEquipSkillBase::Rotation(PosOf(z), m), 0.5f);
    // The bullet flies from m towards the zombie: its path passes m.
    const eng::Vector3 p = bullets[0]->GetTransform().Position();
    const eng::Vector3 d = PosOf(z) - m;
    // The cross product is 0 on the line through m along d. With d about 4.12 long, 0.02 allows a
    // sideways error of roughly 0.005 units.
    EXPECT_NEAR((p.X - m.X) * d.Y - (p.Y - m.Y) * d.X, 0, 0.02f);
}

TEST_F(ProjectileTurretsTest, SnowballsWhoseTargetDiedOnTheFirstFlyOnTheSameLineAndSlowTheNextUnitTheyTouch) {
    auto* snowman = Mount<HouseEquipXueRenSkill>(14);  // factor 0.6, slow 1.25 s
    ASSERT_NE(snowman, nullptr);
    snowman->SetStopAttack("test", true);
    const eng::Vector3 m = snowman->LaunchPoint();
    std::shared_ptr<fight::HitCounter> targetHits, behindHits, asideHits;
    ZombieInstPtr target = Still(m + eng::Vector3{0, 2.5f, 0}, &targetHits, 1);
    target->IsJingYing = true;
    ZombieInstPtr behind = Still(m + eng::Vector3{0, 5, 0}, &behindHits);
    // Two units off the firing line: a snowball that turned to a new target could be counted here,
    // one that keeps its line cannot.
    ZombieInstPtr aside = Still(m + eng::Vector3{2, 4, 0}, &asideHits);
    Run(0.05);
    snowman->SetStopAttack("test", false);
    EXPECT_EQ(snowman->GetGameObject()->GetComponent<eng::SkeletonAnimation>()->Current(0)->Animation(), "gongji");
    Run(1.1);  // the third snowball arrives; the next throw comes at 1.2 s
    // The three snowballs are fully accounted for: one kills the target, and the other two pass
    // the dead unit and reach the one behind.
    EXPECT_EQ(targetHits->Hits, 1);
    EXPECT_TRUE(target->IsDead);
    EXPECT_EQ(behindHits->Hits, 2) << "the second and third snowballs";
    EXPECT_EQ(asideHits->Hits, 0);
    // The slow lasts 1.25 s, longer than the 1.1 s stepped, so it cannot have run out before this
    // check.
    EXPECT_TRUE(Unit(behind).HasEffect("hexr"));
    EXPECT_EQ(snowman->GetGameObject()->GetComponent<eng::SkeletonAnimation>()->Current(0)->Animation(), "daiji");
}

TEST_F(ProjectileTurretsTest, TheCrossbowBendsItsBowToTheChosenDirection) {
    auto* bow = Mount<HouseEquipFengNuPaoSkill>(15);
    ASSERT_NE(bow, nullptr);
    const float r = std::sqrt(0.5f);
    struct Case {
        eng::Vector3 D;
        float Angle;  // start 90: the bone's rotation is the direction's angle from +x
    };
    // The last case is the zero direction, which has no angle of its own and must still give a
    // plain 0.
    for (const Case& c : std::vector<Case>{
             {{1, 0, 0}, 0}, {{r, r, 0}, 45}, {{0, 1, 0}, 90}, {{-r, r, 0}, 135}, {{-1, 0, 0}, 180}, {{0, 0, 0}, 0}}) {
        SCOPED_TRACE(c.Angle);
        EXPECT_NEAR(bow->BowAngle(c.D), c.Angle, 1e-3);
    }
    EXPECT_NEAR(bow->CoolDownTime(), 1.6f + bow->AnimationLength(), 1e-5);
}

TEST_F(ProjectileTurretsTest, TheCrossbowShootsAlongItsChosenDirectionOneAnimationLaterEvenWhenTheTargetDied) {
    auto* bow = Mount<HouseEquipFengNuPaoSkill>(15);
    bow->SetStopAttack("test", true);
    eng::Transform* jian = bow->Arrow();
    const eng::Vector3 m = jian->Position();
    ZombieInstPtr z = Still(m + eng::Vector3{3, 4, 0});
    Run(0.05);
    bow->SetStopAttack("test", false);
    // The unit vector of the zombie's offset from the arrow: (3, 4) divided by its length 5.
    const eng::Vector3 d{0.6f, 0.8f, 0};
    eng::Bone* bone = bow->GetGameObject()->GetComponent<eng::SkeletonAnimation>()->FindBone("bone2");
    EXPECT_NEAR(bone->Rotation, bow->BowAngle(d), 0.1f);
    // The target goes while the animation is still running, so the arrow can only use the
    // direction fixed at the release.
    eng::Object::Destroy(z->Transform.Get());
    Run(bow->AnimationLength() * 0.5f);
    EXPECT_TRUE(Flying<GM::HouseEquipFengNuJian>().empty());
    const double waited = RunUntil([&] { return !Flying<GM::HouseEquipFengNuJian>().empty(); }, 2);
    // Half the animation was stepped before the wait began, so the two parts together must make
    // one full length.
    EXPECT_NEAR(bow->AnimationLength() * 0.5 + waited, bow->AnimationLength(), 0.05);
    EXPECT_FALSE(jian->GetGameObject()->ActiveSelf());
    Run(0.1);
    auto arrows = Flying<GM::HouseEquipFengNuJian>();
    ASSERT_EQ(arrows.size(), 1u);
    const eng::Vector3 p = arrows[0]->GetTransform().Position() - m;
    EXPECT_NEAR(p.X * d.Y - p.Y * d.X, 0, 0.02f);
    // As d has length 1, this dot product is the distance flown along it. It rules out an arrow on
    // the right line that flies backwards or has not left.
    EXPECT_GT(p.X * d.X + p.Y * d.Y, 0.5f);
    EXPECT_NEAR(jian->LocalPosition().X, 0, 1e-3) << "the arrow on the bow is back in place";
}

}  // namespace
}  // namespace houseequip
