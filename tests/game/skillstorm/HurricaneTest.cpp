#include "StormFixture.h"

#include "Main/Fight/DamageContext.h"
#include "Main/Fight/Effect/EffectFrozeModifier.h"
#include "Main/Fight/Effect/EffectVertigoModifier.h"
#include "Main/Fight/Skill/SkillJuFeng.h"
#include "Main/Fight/Skill/SkillJuFengXiao.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/Tweens.h"

namespace storm {
namespace {

SkillJuFeng* MakeHurricane(eng::Vector3 at) {
    eng::GameObject* object = SkillBehaviour::Instantiate(SkillJuFeng::TemplatePath, at);
    return object ? object->GetComponent<SkillJuFeng>() : nullptr;
}

// Every run heads for the upper field; one that starts below the stop line + 3 (a zombie at the wall)
// turns up at once and keeps that run until it is clear of the edge, one step at a time.
TEST_F(StormTest, TheHurricaneTurnsUpAtItsLowEdgeAndGetsClear) {
    FightManager& m = Start();
    Learn(m, 11000, 1);
    SkillJuFeng* wind = MakeHurricane({0, -8, 0});
    ASSERT_NE(wind, nullptr);
    Steps(1);
    EXPECT_GT(wind->Heading().Y, 0);
    int steps = 0;
    while (wind->GetTransform().LocalPosition().Y < FightManager::ZombieMoveTargetY + 3 && steps < 400) {
        Steps(1);
        ++steps;
    }
    EXPECT_LT(steps, 400) << "still at the edge after 8 s";
    EXPECT_GT(wind->Heading().Y, 0);
}

// 10 queued, 0.02 s steps: 2 leave at each of the first four steps, then none until the first releases
// are more than 0.2 s old.
TEST_F(StormTest, SmallHurricanesLeaveTwoAStepAndEightInTheWindow) {
    FightManager& m = Start();
    Learn(m, 11000, 1);
    for (float x : {-4.0f, 4.0f}) Dummy(m, {x, 10, 0});
    SkillJuFeng* wind = MakeHurricane({0, 0, 0});
    ASSERT_NE(wind, nullptr);
    wind->AddXiaoJufeng(10);
    Steps(1);  // the first step releases once it started
    std::vector<size_t> counts;
    for (int i = 0; i < 14; ++i) {
        counts.push_back(Live<SkillJuFengXiao>().size());
        Steps(1);
    }
    EXPECT_EQ(counts[0], 2u);
    EXPECT_EQ(counts[1], 4u);
    EXPECT_EQ(counts[2], 6u);
    EXPECT_EQ(counts[3], 8u);
    for (int i = 4; i <= 9; ++i) EXPECT_EQ(counts[static_cast<size_t>(i)], 8u) << "step " << i;
    EXPECT_EQ(counts.back(), 10u);
    EXPECT_EQ(wind->QueueXiaoJufengWaitCount(), 0);
}

// With 11008 and 11009 picked twice each touched zombie queues 3.
TEST_F(StormTest, EachTouchedZombieQueuesOnePlusThe11009Picks) {
    FightManager& m = Start();
    Learn(m, 11000, 1, {{11008, 1}, {11009, 2}});
    SkillJuFeng* wind = MakeHurricane({0, 0, 0});
    Steps(1);
    eng::Tweens::Kill(eng::TweenTarget(wind->GetGameObject()));
    int before = wind->QueueXiaoJufengWaitCount();
    Dummy(m, wind->GetTransform().LocalPosition());
    Steps(1);
    EXPECT_EQ(wind->QueueXiaoJufengWaitCount() - before + static_cast<int>(Live<SkillJuFengXiao>().size()), 3);
}

// At level 31 a zombie with a negative effect is always swept: killed, then carried by the hurricane. A boss
// is never swept.
TEST_F(StormTest, TheSweepKillsFirstAndNeverTakesABoss) {
    FightManager& m = Start();
    Learn(m, 11000, 31, {{11005, 1}});
    SkillJuFeng* wind = MakeHurricane({0, 0, 0});
    Steps(1);
    eng::Tweens::Kill(eng::TweenTarget(wind->GetGameObject()));
    const eng::Vector3 at = wind->GetTransform().LocalPosition();
    ZombieInstPtr plain = Dummy(m, at);
    ZombieInstPtr boss = Dummy(m, at + eng::Vector3{0.3f, 0, 0}, 65);
    for (const ZombieInstPtr& z : {plain, boss})
        Unit(z).AddEffect("test", 30, std::make_shared<EffectVertigoModifier>());
    Steps(2);
    EXPECT_TRUE(plain->IsDead);
    ASSERT_TRUE(plain->Transform.Get());
    EXPECT_EQ(plain->Transform.Get()->GetTransform().Parent(), &wind->GetTransform());
    EXPECT_FALSE(boss->IsDead);
    EXPECT_NE(boss->Transform.Get()->GetTransform().Parent(), &wind->GetTransform());
    // The hurricane ends before the body's 5 s: the body goes with it, and its own removal finds nothing.
    eng::Handle<eng::GameObject> body(plain->Transform.Get());
    eng::Object::Destroy(wind->GetGameObject());
    Run(6);
    EXPECT_FALSE(body.Get());
}

// Lets no hit through.
class Untouchable : public ISkillHandler {
public:
    void OnModifyDamage(HealtherController&, DamageContext& hit) override { hit.IsIgnore = true; }
};

// A sweep whose kill does not happen (an ability lets no hit through) takes nothing: the zombie keeps its collider,
// its place in the battle and its parent.
TEST_F(StormTest, ASweepWhoseKillFailsLeavesTheZombieAlone) {
    FightManager& m = Start();
    Learn(m, 11000, 31, {{11005, 1}});
    SkillJuFeng* wind = MakeHurricane({0, 0, 0});
    Steps(1);
    eng::Tweens::Kill(eng::TweenTarget(wind->GetGameObject()));
    ZombieInstPtr z = Dummy(m, wind->GetTransform().LocalPosition());
    Unit(z).AddEffect("test", 30, std::make_shared<EffectVertigoModifier>());
    z->SkillHandlers.push_back(std::make_shared<Untouchable>());
    Steps(2);
    EXPECT_FALSE(z->IsDead);
    EXPECT_NE(z->Transform.Get()->GetTransform().Parent(), &wind->GetTransform());
    EXPECT_TRUE(z->Transform.Get()->GetComponent<eng::Collider2D>()->Enabled());
    EXPECT_NE(std::find(m.ZombieInsts.begin(), m.ZombieInsts.end(), z), m.ZombieInsts.end());
}

// The pull works in world space: with the battle's root moved off the origin, zombies still end on the
// hurricane's centre.
TEST_F(StormTest, ThePullEndsOnTheHurricanesCentreWhereverTheBattleSits) {
    FightManager& m = Start();
    m.GetTransform().SetPosition({3, 0, 0});
    Learn(m, 11000, 1);
    SkillJuFeng* wind = MakeHurricane({0, 2, 0});
    Steps(1);
    eng::Tweens::Kill(eng::TweenTarget(wind->GetGameObject()));
    wind->GetTransform().SetLocalPosition({0, 2, 0});
    ZombieInstPtr z = Dummy(m, {0.6f, 2, 0});
    // Frozen: the hits' knock-back leaves it where the pull puts it.
    Unit(z).AddEffect("test", 30, std::make_shared<EffectFrozeModifier>());
    Run(3);
    const eng::Vector3 at = z->Transform.Get()->GetTransform().Position();
    const eng::Vector3 centre = wind->GetTransform().Position();
    EXPECT_NEAR(at.X, centre.X, 1e-3);
    EXPECT_NEAR(at.Y, centre.Y, 1e-3);
}

// The blade's runs and the hurricane's turns need the field closed by colliders that are no fighters.
TEST_F(StormTest, TheBattleFieldIsEnclosedByCollidersThatAreNoFighters) {
    Start();
    const eng::LayerMask mask = eng::Layers::GetMask({"Obstacle"});
    for (eng::Vector2 direction : {eng::Vector2{1, 0}, eng::Vector2{-1, 0}, eng::Vector2{0, 1}, eng::Vector2{0, -1}}) {
        eng::RaycastHit2D hit = eng::Physics2D::Raycast({0, 0}, direction, 20, mask);
        ASSERT_TRUE(hit) << direction.X << "," << direction.Y;
        EXPECT_EQ(hit.Collider->GetGameObject()->GetComponent<HealtherController>(), nullptr);
        EXPECT_FALSE(hit.Collider->IsTrigger());
        const float reach = direction.X != 0 ? FightManager::FieldMaxX : FightManager::FieldMaxY;
        EXPECT_NEAR(hit.Distance, reach, 0.05) << direction.X << "," << direction.Y;
    }
}

}  // namespace
}  // namespace storm
