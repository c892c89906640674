// The bomb catcher (zombie 44) against the war chariot.
#include "ChariotPlaneFixture.h"
#include "Main/Fight/House/HouseHealther.h"
#include "Main/Fight/Skill/SkillZc.h"
#include "Main/Fight/Zombie/ZombieBullet.h"
#include "Main/Fight/ZombieSkill/ZombieSkillHandlerFactory.h"
#include "engine/core/Scene.h"

namespace chariotplane {
namespace {

class CatcherTest : public ChariotPlaneTest {
protected:
    // A catcher standing at pos with its ability, never striking on its own.
    ZombieInstPtr Catcher(eng::Vector3 pos) {
        // `Stand` clears the ability handlers, so the catcher's own is put in afterwards.
        ZombieInstPtr z = Stand(44, pos);
        z->SkillHandlers = {ZombieSkillHandlerFactory::CreateSkillHandler(44)};
        // With its ordinary attack stopped, the thrown chariot is the only thing that takes health
        // from the house, so the loss can be compared with one attack.
        Unit(z).SetStopAttack("test", true);
        return z;
    }
};

TEST_F(CatcherTest, ATouchingChariotIsThrownBackAtTheHouseAndOneThatMissedDrivesOn) {
    auto& house = *M->HouseHealtherInst;
    house.HealthMax = house.Health = 100000;
    house.Defense = 0;
    Learn(4000);
    ZombieInstPtr catcher = Catcher({0, -2, 0});
    Run(0.05);
    eng::Handle<SkillZc> caught(SkillZc::Create({0, -6, 0}));
    eng::Handle<SkillZc> missed(SkillZc::Create({3.5f, -6, 0}));
    ASSERT_TRUE(caught && missed);
    // The object is tracked apart from the component, because the SkillZc goes while its object
    // lives on as the projectile.
    eng::Handle<eng::GameObject> thrown(caught->GetGameObject());
    // The drive up is at most 4 units at speed 5, or 0.8 s, and the lift takes 0.4 s, which makes
    // 1.2 s.
    Run(1.2);
    EXPECT_FALSE(caught) << "no longer a skill";
    ASSERT_TRUE(thrown);
    EXPECT_TRUE(missed) << "still driving";
    EXPECT_TRUE(thrown->GetComponent<ZombieBullet>()) << "lifted and shrunk for 0.4 s, then thrown";
    EXPECT_NEAR(thrown->GetTransform().LocalScale().X, 0.8f, 1e-4f);
    Run(1.2);
    EXPECT_FALSE(thrown) << "it hit the house";
    EXPECT_EQ(house.HealthMax - house.Health, static_cast<int>(std::lround(catcher->FinalAttack())));
}

TEST_F(CatcherTest, ACaughtChariotGoesWithACatcherThatGoesBeforeTheThrow) {
    Learn(4000);
    ZombieInstPtr catcher = Catcher({0, -2, 0});
    Run(0.05);
    eng::Handle<SkillZc> caught(SkillZc::Create({0, -3, 0}));
    eng::Handle<eng::GameObject> object(caught->GetGameObject());
    eng::Engine::RunFrames(1);
    // Only one frame has passed, so the catcher goes while the 0.4 s lift is still running.
    eng::Object::Destroy(catcher->Transform.Get());
    Run(0.1);
    EXPECT_FALSE(object);
}

}  // namespace
}  // namespace chariotplane
