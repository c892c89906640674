#include "StormFixture.h"

#include "Main/Fight/DamageContext.h"
#include "Main/Fight/Effect/EffectFrozeModifier.h"
#include "Main/Fight/Effect/EffectInfo.h"
#include "Main/Fight/Skill/SkillBb.h"
#include "Main/Fight/Skill/SkillBbBinDan.h"
#include "Main/Fight/Skill/SkillBbJuFeng.h"
#include "Main/Fight/Skill/SkillDjfdEffects.h"

namespace storm {
namespace {

const EffectInfo* Effect(HealtherController& unit, const std::string& key) {
    for (auto& [k, info] : unit.EffectInfos())
        if (k == key) return info.get();
    return nullptr;
}

struct SlowCase {
    int Level;
    float SpeedFactor;  // final speed over the base while slowed
    float SlowTime;     // row 7000's 2 s, +50 % above level 17
};

class StormSlowTest : public StormTest, public ::testing::WithParamInterface<SlowCase> {};

// A zombie the storm touches (not its target) is slowed, and from level 6 frozen for 3 s.
TEST_P(StormSlowTest, TheStormSlowsHarderAndLongerAboveLevel17) {
    const SlowCase c = GetParam();
    FightManager& m = Start();
    Learn(m, 7000, c.Level);
    ZombieInstPtr target = Dummy(m, {0, 2, 0});
    ZombieInstPtr touched = Dummy(m, {0.6f, 2, 0});
    ASSERT_NE(SkillBb::Trigger(target), nullptr);
    Steps(2);
    HealtherController& unit = Unit(touched);
    const EffectInfo* slow = Effect(unit, "7000js");
    ASSERT_NE(slow, nullptr);
    EXPECT_FLOAT_EQ(slow->duration, c.SlowTime);
    EXPECT_NEAR(touched->FinalSpeed / touched->InitSpeed, c.SpeedFactor, 1e-4);
    const EffectInfo* freeze = Effect(unit, "7000lv");
    ASSERT_NE(freeze, nullptr);
    EXPECT_FLOAT_EQ(freeze->duration, 3);
    EXPECT_GT(Lost(touched), 0);
    // The target is frozen under the storm's own key for row 7000's time.
    ASSERT_NE(Effect(Unit(target), "7000"), nullptr);
    EXPECT_TRUE(Unit(target).IsFroze());
}

INSTANTIATE_TEST_SUITE_P(Levels, StormSlowTest, ::testing::Values(SlowCase{17, 0.3f, 2.0f}, SlowCase{18, 0.0f, 3.0f}));

TEST_F(StormTest, AtLevel5TheStormSlowsWithoutItsFreeze) {
    FightManager& m = Start();
    Learn(m, 7000, 5);
    ZombieInstPtr target = Dummy(m, {0, 2, 0});
    ZombieInstPtr touched = Dummy(m, {0.6f, 2, 0});
    SkillBb::Trigger(target);
    Steps(2);
    EXPECT_NE(Effect(Unit(touched), "7000js"), nullptr);
    EXPECT_EQ(Effect(Unit(touched), "7000lv"), nullptr);
}

// Without 7004 a zombie inside is hit once on entering; with it the storm holds 2.2 s and hits again
// every row 7004 interval (0.4 s).
TEST_F(StormTest, With7004TheStormLingersAndHitsAgainAtItsInterval) {
    for (bool lingering : {false, true}) {
        SCOPED_TRACE(lingering ? "7004" : "plain");
        FightManager& m = Start();
        Learn(m, 7000, 30, lingering ? std::map<int, int>{{7004, 1}} : std::map<int, int>{});
        auto hits = std::make_shared<fight::HitCounter>();
        ZombieInstPtr z = Dummy(m, {0, 2, 0});
        z->SkillHandlers.push_back(hits);
        SkillBb* storm = SkillBb::Trigger(z);
        ASSERT_NE(storm, nullptr);
        eng::Handle<SkillBb> handle(storm);
        Run(1.5);
        if (lingering) {
            EXPECT_TRUE(handle.Get()) << "still on the field after 1.5 s";
            // Entering at once, then every 0.4 s: 0, 0.4, 0.8, 1.2.
            EXPECT_EQ(hits->Hits, 4);
        } else {
            EXPECT_FALSE(handle.Get());
            EXPECT_EQ(hits->Hits, 1);
        }
        eng::Object::Destroy(m.GetGameObject());
        Run(0.1);
    }
}

// The shards come with the end explosion only: 7010 alone throws none; 7008 with 7010 throws 4.
TEST_F(StormTest, IceShardsNeedTheEndExplosion) {
    struct Case {
        std::map<int, int> Picks;
        size_t Shards;
    };
    for (const Case& c : {Case{{{7010, 1}}, 0}, Case{{{7008, 1}}, 0}, Case{{{7008, 1}, {7010, 1}}, 4}}) {
        FightManager& m = Start();
        Learn(m, 7000, 1, c.Picks);
        ZombieInstPtr z = Dummy(m, {0, 2, 0});
        SkillBb::Trigger(z);
        size_t seen = 0;
        for (int i = 0; i < 80 && seen == 0; ++i) {
            Steps(1);
            seen = Live<SkillBbBinDan>().size();
        }
        EXPECT_EQ(seen, c.Shards) << c.Picks.size() << " picks";
        eng::Object::Destroy(m.GetGameObject());
        Run(0.1);
    }
}

TEST_F(StormTest, With7002TheSizeBaseIsRow7002AndTheShatterGrowsByTheDifference) {
    FightManager& m = Start();
    SkillChooseInfo& info = Learn(m, 7000, 1, {{7002, 1}});
    ZombieInstPtr z = Dummy(m, {0, 2, 0});
    SkillBb* storm = SkillBb::Trigger(z);
    ASSERT_NE(storm, nullptr);
    const float s0 = info.Skill().ExplosionRange + 0.3f;
    EXPECT_FLOAT_EQ(storm->AddScale(), info.SubSkill(7002).ExplosionRange - s0);
    auto* box = storm->GetGameObject()->GetComponent<eng::BoxCollider2D>();
    EXPECT_NEAR(box->GetBounds().Size().X, info.SubSkill(7002).ExplosionRange, 1e-4);
}

// A storm whose template collider has no width keeps its scale instead of dividing by 0.
TEST_F(StormTest, AStormWithoutColliderWidthKeepsItsScale) {
    FightManager& m = Start();
    Learn(m, 7000, 1);
    ZombieInstPtr z = Dummy(m, {0, 2, 0});
    eng::GameObject* object = SkillBehaviour::Instantiate(SkillBb::TemplatePath, {0, 2, 0});
    auto* storm = object->GetComponent<SkillBb>();
    object->GetComponent<eng::BoxCollider2D>()->SetSize({0, 2});
    storm->Set(*z);
    const eng::Vector3 scale = object->GetTransform().LocalScale();
    EXPECT_FLOAT_EQ(scale.X, 1);
    EXPECT_FLOAT_EQ(scale.Y, 1);
}

// The small ice hurricane rides in the storm with 7007 and goes with it.
TEST_F(StormTest, The7007SmallHurricaneLivesAsLongAsItsStorm) {
    FightManager& m = Start();
    Learn(m, 7000, 20, {{7007, 1}});
    ZombieInstPtr z = Dummy(m, {0, 2, 0});
    SkillBb* storm = SkillBb::Trigger(z);
    ASSERT_NE(storm, nullptr);
    Steps(1);
    ASSERT_EQ(Live<SkillBbJuFeng>().size(), 1u);
    EXPECT_EQ(Live<SkillBbJuFeng>()[0]->GetTransform().Parent(), &storm->GetTransform());
    Run(2);
    EXPECT_TRUE(Live<SkillBbJuFeng>().empty());
}

}  // namespace
}  // namespace storm

namespace storm {
namespace {

// Above level 21 a missile hit on a zombie under the missile's own freeze drops an ice storm on it; a
// zombie frozen by a storm instead gets none.
TEST_F(StormTest, AMissileHitDropsAStormOnlyOnAMissileFrozenZombie) {
    for (bool missileFrozen : {false, true}) {
        SCOPED_TRACE(missileFrozen ? "missile freeze" : "storm freeze");
        FightManager& m = Start();
        SkillChooseInfo& missile = Learn(m, 2000, 22);
        ZombieInstPtr z = Dummy(m, {0, 2, 0});
        if (missileFrozen)
            Unit(z).AddEffect("2000lv", 3, std::make_shared<SkillDjfdFrozeEffect>());
        else
            Unit(z).AddEffect("7000", 3, std::make_shared<EffectFrozeModifier>());
        ASSERT_TRUE(Unit(z).IsFroze());
        DamageContext hit(missile.Skill(), m.RoleHealther(), 1);
        Unit(z).Damage(hit);
        EXPECT_EQ(Live<SkillBb>().size(), missileFrozen ? 1u : 0u);
        eng::Object::Destroy(m.GetGameObject());
        Run(0.1);
    }
}

}  // namespace
}  // namespace storm
