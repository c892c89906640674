// The headless driver end to end: whole levels of the shipped data, repeated from the same seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "Main/Fight/House/HouseHealther.h"
#include "Main/Fight/Utils/BattleDriver.h"
#include "Save/FightData.h"
#include "Save/GameRuntimeData.h"
#include "Save/MaterialInst.h"
#include "engine/io/SaveFile.h"
#include "engine/io/Settings.h"
#include "support/FightFixture.h"

namespace fight {
namespace {

// Plays whole levels in a single call and checks the report together with the player record it
// leaves behind. The helper seeds the random state, unlocks the level, runs an optional setup
// step, and hands the driver a per-step hook through which a test can bend the fight. The record
// is global and outlives a driver, so a repeat run needs the fixture torn down and the save
// deleted first.
class DriverTest : public FightTest {
protected:
    BattleReport Play(int level, uint64_t seed, std::function<void()> before = {},
                      std::function<void(FightManager&)> onStep = {}) {
        eng::Settings::SetInt("TipWalk", 1);
        BattleDriver::SeedAll(seed);
        GameRuntimeData::Instance().UnlockLevelId = std::max(GameRuntimeData::Instance().UnlockLevelId, level);
        if (before) before();
        BattleDriver driver;
        driver.OnStep = onStep;
        BattleOptions o;
        o.LevelId = level;
        o.Seed = seed;
        // Caps the battle's length, so tests that need a real ending also check Finished.
        o.MaxSeconds = 1500;
        return driver.Play(o);
    }
};

TEST_F(DriverTest, BadLevelsAndTooLittleStaminaAreRefused) {
    // CanStart answers with a reason, and an empty string means the level may start.
    EXPECT_NE(BattleDriver::CanStart(987654), "");
    GameRuntimeData::Instance().UnlockLevelId = 1;
    // Level 3 is refused while the unlock stands at 1.
    EXPECT_NE(BattleDriver::CanStart(3), "");
    if (auto* tili = GameRuntimeData::Instance().MaterialInst(MaterialInst::ID_TILI)) tili->Num = 4;
    EXPECT_NE(BattleDriver::CanStart(1).find("stamina"), std::string::npos);
}

TEST_F(DriverTest, LevelOnePlaysToItsEndAndTheSameSeedRepeats) {
    BattleReport a = Play(1, 11);
    // The save time follows the unscaled clock of this process.
    auto record = [] {
        nlohmann::json j = GameRuntimeData::Instance().ToJson();
        j.erase("SaveTime");
        return j;
    };
    const nlohmann::json recordA = record();
    EXPECT_TRUE(a.Finished);
    EXPECT_GT(a.Kills, 0);
    EXPECT_EQ(a.Exp, 15);
    EXPECT_FALSE(FightData::Exist());
    // The same seed from the same fresh record: the same events and the same record.
    TearDown();
    // The save has to go between TearDown and SetUp. Otherwise the second run could load the first
    // run's progress, and the two records would differ for reasons other than the seed.
    eng::SaveFile::Delete(GameRuntimeData::SaveId);
    SetUp();
    BattleReport b = Play(1, 11);
    EXPECT_EQ(a.Events, b.Events);
    EXPECT_EQ(a.Result, b.Result);
    EXPECT_EQ(a.Kills, b.Kills);
    const nlohmann::json recordB = record();
    // Comparing key by key makes a mismatch name the field that differs instead of printing two
    // whole records.
    for (auto& [key, value] : recordA.items()) EXPECT_EQ(recordB[key].dump(), value.dump()) << key;
}

TEST_F(DriverTest, StrongHeroWinsAndAWeakWallLoses) {
    BattleReport won = Play(1, 5, {}, [](FightManager& m) { m.RoleHealtherInst->Attack = 1e7f; });
    ASSERT_TRUE(won.Finished);
    EXPECT_NE(won.Result, FinishTypeEnum::Fail);
    EXPECT_EQ(won.Waves, 25);
    EXPECT_EQ(won.HeroLevel > 1, true);
    EXPECT_EQ(GameRuntimeData::Instance().UnlockLevelId, 2) << "the first clear unlocks level 2";
    // Diamonds the boss wheel drew ("material 2xN") come on top of the first clear's.
    int wheel = 0;
    for (const std::string& e : won.Events) {
        if (e.rfind("boss reward", 0) != 0) continue;
        // The search text is 12 characters long, so at + 12 is where the amount begins, and stoi
        // stops at the first non-digit. An event holding " material 2x5 material 2x10" adds 15.
        for (size_t at = e.find(" material 2x"); at != std::string::npos; at = e.find(" material 2x", at + 1))
            wheel += std::stoi(e.substr(at + 12));
    }
    EXPECT_EQ(won.ZuanShi - wheel, 30) << "the finish already advanced the unlock, so the first clear pays 30";
    EXPECT_FALSE(FightData::Exist());

    BattleReport lost = Play(2, 5, {}, [](FightManager& m) {
        // With no attack the hero cannot hold the wave back. The minimum lowers the wall to 20 at
        // most and never raises it, so damage adds up although the hook runs again and again;
        // assigning 20 outright would heal the wall each time.
        m.RoleHealtherInst->Attack = 0;
        m.HouseHealtherInst->Health = std::min(m.HouseHealtherInst->Health, 20);
    });
    ASSERT_TRUE(lost.Finished);
    EXPECT_EQ(lost.Result, FinishTypeEnum::Fail);
    EXPECT_EQ(lost.WallHealth, 0);
}

}  // namespace
}  // namespace fight
