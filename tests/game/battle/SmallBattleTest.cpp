// A small battle run headless from start to finish with a throwaway mode: the hero shoots, zombies walk
// and hit the wall, and the battle ends in victory or defeat on its own.
#include <gtest/gtest.h>

#include "Main/Fight/House/HouseHealther.h"
#include "Main/Fight/Role/RoleAttackAI.h"
#include "Main/Fight/Role/RoleController.h"
#include "Main/Fight/Utils/FightUtils.h"
#include "Save/GameRuntimeData.h"
#include "support/FightFixture.h"

namespace fight {
namespace {

// Fits the hero like a level does, spawns one group and wins when every zombie is dead.
class SmallBattleMode : public RecordingMode {
public:
    using RecordingMode::RecordingMode;
    int Count = 4, Kind = 1;
    float HeroAttack = -1;
    void OnInit(FightData* data) override {
        RecordingMode::OnInit(data);
        FightManager* fm = FightManager::Instance();
        eng::GameObject* hero = fm->RoleHealtherInst->Transform.Get();
        hero->AddComponent<RoleAttackAI>();
        hero->GetComponent<RoleController>()->InitWeapon(GameRuntimeData::Instance().WeaponId);
        if (HeroAttack >= 0) fm->RoleHealtherInst->Attack = HeroAttack;
    }
    eng::Routine OnGenZombie(FightData*, int) override { return Spawn(this); }
    void OnZombieDead(ZombieInst&) override {
        ++Dead;
        if (Dead == Count) FightManager::Instance()->Finish(FinishTypeEnum::Success, 0.5f);
    }
    int Dead = 0;

private:
    static eng::Routine Spawn(SmallBattleMode* self) {
        co_await eng::WaitForSeconds{0.5f};
        FightUtils::GenZombie(self->Kind, self->Count, 1, 2, 6);
    }
};

class SmallBattleTest : public FightTest {
protected:
    void SetUp() override {
        FightTest::SetUp();
        Battle = std::make_shared<SmallBattleMode>(Events);
        Mode = Battle;
    }
    // Seconds until the battle finished, or -1.
    double RunToFinish(FightManager& m, double limit) {
        double t = 0;
        while (t < limit && !m.IsFinishing()) {
            Run(0.5);
            t += 0.5;
        }
        return m.IsFinishing() ? t : -1;
    }
    std::shared_ptr<SmallBattleMode> Battle;
};

TEST_F(SmallBattleTest, HeroShootsEveryZombieAndWins) {
    FightManager& m = Start();
    m.HouseHealtherInst->HealthMax = m.HouseHealtherInst->Health = 100000;
    ASSERT_GE(RunToFinish(m, 60), 0);
    EXPECT_EQ(Battle->Dead, 4);
    Run(1);
    EXPECT_NE(std::find(Events->begin(), Events->end(), "OnPreFinish 0"), Events->end());
}

TEST_F(SmallBattleTest, HarmlessHeroLosesTheWall) {
    Battle->HeroAttack = 0;
    Battle->Count = 6;
    FightManager& m = Start();
    m.HouseHealtherInst->HealthMax = m.HouseHealtherInst->Health = 60;
    m.HouseHealtherInst->Defense = 0;
    ASSERT_GE(RunToFinish(m, 120), 0);
    Run(3);
    EXPECT_LE(m.HouseHealtherInst->Health, 0);
    EXPECT_NE(std::find(Events->begin(), Events->end(), "OnPreFinish 1"), Events->end());
}

}  // namespace
}  // namespace fight
