// Level 1 of the shipped data, played headless by a new record that takes the first card of every offer
// (as `holdout-sim battle --level 1 --pick first` plays it).
#include <gtest/gtest.h>

#include <algorithm>

#include "Main/Fight/Utils/BattleDriver.h"
#include "engine/io/Settings.h"
#include "game/fightmanager/FightFixture.h"

namespace fight {
namespace {

TEST_F(FightTest, LevelOneIsWonByANewRecordTakingTheFirstCards) {
    eng::Settings::SetInt("TipWalk", 1);
    BattleDriver::SeedAll(7);
    BattleDriver driver;
    BattleOptions o;
    o.LevelId = 1;
    o.Seed = 7;
    o.Pick = PickPolicy::First;
    o.MaxSeconds = 1500;
    const BattleReport r = driver.Play(o);
    ASSERT_TRUE(r.Finished);
    EXPECT_NE(r.Result, FinishTypeEnum::Fail);
    EXPECT_EQ(r.Waves, 25);
    EXPECT_GT(r.WallHealth, 0);
    // The gun's upgrades were among the cards taken and did the work.
    auto gun = std::find_if(r.Skills.begin(), r.Skills.end(), [](const BattleSkill& s) { return s.Id == 14000; });
    ASSERT_NE(gun, r.Skills.end());
    EXPECT_GT(gun->Picks, 0);
    EXPECT_GT(gun->TotalDamage, 0);
}

}  // namespace
}  // namespace fight
