#include <cmath>

#include "StormFixture.h"

#include "Main/Fight/Skill/SkillBb.h"
#include "Main/Fight/Skill/SkillJuFeng.h"
#include "Main/Fight/Skill/SkillTrigger.h"
#include "Main/Fight/Skill/SkillXf.h"

namespace storm {
namespace {

constexpr float Rad2Deg = 57.29578f;

// The first launch aims at the nearest zombie and notes it for the rest of the battle; further launches
// avoid every zombie noted so far, firing after firing.
TEST_F(StormTest, TheStormsShotListIsNeverCleared) {
    FightManager& m = Start();
    ZombieInstPtr nearest = Dummy(m, {0, -2, 0});
    Dummy(m, {-3, 5, 0});
    Dummy(m, {3, 8, 0});
    m.ChooseSkill(7000, 0);
    SkillTrigger* trigger = m.SkillTrigger(7000);
    ASSERT_NE(trigger, nullptr);
    m.SkillChooseInfo(7000)->SubIdToNum[7003] = 2;
    ASSERT_EQ(m.SkillChooseInfo(7000)->LaunchContinuousNum(1), 3);
    int atNearest = 0, storms = 0;
    for (int firing = 0; firing < 3; ++firing) {
        trigger->ExternalTrigger();
        for (int i = 0; i < 150; ++i) {
            for (SkillBb* storm : Live<SkillBb>()) {
                if (storm->GetGameObject()->Name() == "seen") continue;
                storm->GetGameObject()->SetName("seen");
                ++storms;
                if (eng::Vector3::Distance(storm->GetTransform().LocalPosition(), {0, -2, 0}) < 1e-3f) ++atNearest;
            }
            Steps(1);
        }
    }
    EXPECT_EQ(trigger->ShootIds().size(), 1u);
    EXPECT_TRUE(trigger->ShootIds().contains(nearest->Id));
    // The first launch of each of the three firings, and of the one at learning, hit the nearest only.
    EXPECT_EQ(atNearest, 4);
    EXPECT_EQ(storms, 1 + 3 * 3);
}

// The whirlwinds of one launch start on the stop line, 2 units inside the field, and fan out 15 degrees
// apart around the aim.
TEST_F(StormTest, WhirlwindsStartOnTheStopLineAndFanOut) {
    FightManager& m = Start();
    Dummy(m, {0, -3, 0});
    m.ChooseSkill(9000, 0);
    m.SkillChooseInfo(9000)->SubIdToNum[9013] = 2;

    for (SkillXf* old : Live<SkillXf>()) eng::Object::Destroy(old->GetGameObject());
    m.SkillTrigger(9000)->ExternalTrigger();
    std::vector<SkillXf*> winds = Live<SkillXf>();
    ASSERT_EQ(winds.size(), 3u);
    const eng::Vector3 start = winds[0]->GetTransform().LocalPosition();
    EXPECT_FLOAT_EQ(start.Y, static_cast<float>(FightManager::ZombieMoveTargetY));
    EXPECT_GE(start.X, FightManager::FieldMinX + 2);
    EXPECT_LE(start.X, FightManager::FieldMaxX - 2);
    const eng::Vector3 aim = (eng::Vector3{0, -3, 0} - start).Normalized();
    std::vector<float> turns;
    for (SkillXf* w : winds) {
        EXPECT_EQ(w->GetTransform().LocalPosition(), start);
        const eng::Vector3 d = w->Direction();
        turns.push_back(std::round((std::atan2(d.Y, d.X) - std::atan2(aim.Y, aim.X)) * Rad2Deg));
    }
    EXPECT_EQ(turns, (std::vector<float>{0, 15, -15}));
}

// With no zombie the hurricane still comes, at a random point of the reach.
TEST_F(StormTest, AHurricaneWithoutZombiesStartsAtARandomPointOfTheReach) {
    FightManager& m = Start();
    m.ChooseSkill(11000, 0);
    std::vector<SkillJuFeng*> winds = Live<SkillJuFeng>();
    ASSERT_EQ(winds.size(), 1u);
    const eng::Vector3 p = winds[0]->GetTransform().LocalPosition();
    EXPECT_GE(p.X, FightManager::FieldMinX);
    EXPECT_LE(p.X, FightManager::FieldMaxX);
    EXPECT_GE(p.Y, 0);
    EXPECT_LE(p.Y, m.SkillTrigger(11000)->RangeMaxY());
}

}  // namespace
}  // namespace storm
