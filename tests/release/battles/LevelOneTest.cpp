// Level 1 of the shipped data, played headless by a new record that takes the first card of every offer
// (as `holdout-sim battle --level 1 --pick first` plays it).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "Main/Fight/Utils/BattleDriver.h"
#include "engine/io/SaveFile.h"
#include "engine/io/Settings.h"
#include "support/FightFixture.h"
#include "support/LogCapture.h"

namespace fight {
namespace {

// Every template and sprite a level asks for is shipped: paths the code joins at run time (zombie kinds,
// bullets, talk bubbles) escape the table of the assets test, so a level must log none missing.
inline void ExpectNothingMissing(const support::LogCapture& log) {
    for (const auto& e : log.Entries())
        EXPECT_TRUE(e.Message.find("template not found") == std::string::npos &&
                    e.Message.find("is not in the catalogue") == std::string::npos)
            << e.Message;
}

TEST_F(FightTest, LevelOneIsWonByANewRecordTakingTheFirstCards) {
    support::LogCapture log;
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
    ExpectNothingMissing(log);
}

// Every main skill the cards bring into level 1 reaches zombies before the gun has killed them all.
TEST_F(FightTest, EveryMainSkillPickedInLevelOneDealsDamage) {
    struct Case {
        PickPolicy Pick;
        uint64_t Seed;
    };
    std::vector<Case> cases;
    for (PickPolicy pick : {PickPolicy::First, PickPolicy::Random})
        for (uint64_t seed = 1; seed <= 5; ++seed) cases.push_back({pick, seed});
    for (const Case& c : cases) {
        SCOPED_TRACE((c.Pick == PickPolicy::First ? "first, seed " : "random, seed ") + std::to_string(c.Seed));
        // A new record each time.
        TearDown();
        eng::SaveFile::Flush();  // the writer may still be saving into the folder
        std::filesystem::remove_all(Dirs.DataDir());
        std::filesystem::create_directories(Dirs.DataDir());
        SetUp();
        eng::Settings::SetInt("TipWalk", 1);
        BattleDriver::SeedAll(c.Seed);
        BattleReport r;
        {
            BattleDriver driver;
            BattleOptions o;
            o.LevelId = 1;
            o.Seed = c.Seed;
            o.Pick = c.Pick;
            o.MaxSeconds = 1500;
            r = driver.Play(o);
        }
        ASSERT_TRUE(r.Finished);
        EXPECT_NE(r.Result, FinishTypeEnum::Fail);
        EXPECT_GE(r.Skills.size(), 3u);
        for (const BattleSkill& s : r.Skills)
            EXPECT_GT(s.TotalDamage, 0) << "skill " << s.Id << ", " << s.Picks << " picks";
    }
}

}  // namespace
}  // namespace fight
