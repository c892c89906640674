// Whole levels with the family's skills learned at level 31 and every sub-skill taken: sweeps, splits,
// small hurricanes and whirlwinds, shards and giant blades all run in a real battle to its end.
#include "game/skillstorm/StormFixture.h"

#include "Main/Fight/Skill/EmptySkill.h"
#include "Main/Fight/Skill/SkillFactory.h"
#include "Main/Fight/Utils/BattleDriver.h"
#include "engine/io/Settings.h"
#include "support/LogCapture.h"

namespace storm {
namespace {

// Together they clear a level before the zombies reach the shorter reaches (the whirlwind's is the
// shortest), so the storm and the whirlwind each play their own level.
class WholeLevelTest : public StormTest, public ::testing::WithParamInterface<std::vector<int>> {};

TEST_P(WholeLevelTest, ALevelPlaysToItsEndWithEverySubSkillTaken) {
    support::LogCapture log;
    const std::vector<int> mains = GetParam();
    for (int id : mains) {
        auto inst = std::make_shared<SkillInst>(id);
        inst->Level = 31;
        GameRuntimeData::Instance().SkillInsts.push_back(inst);
    }
    eng::Settings::SetInt("TipWalk", 1);
    // The gun line's cards would clear the field before any zombie reaches the whirlwind: the gun keeps
    // its plain shot here, so each family's reach is exercised.
    SkillFactory::RegisterSkillModifier(14000, std::make_shared<EmptySkill>());
    BattleDriver::SeedAll(31);
    bool learned = false;
    BattleDriver driver;
    driver.OnStep = [&](FightManager& m) {
        if (learned) return;
        learned = true;
        for (int id : mains) {
            m.ChooseSkill(id, 0);
            SkillChooseInfo* info = m.SkillChooseInfo(id);
            ASSERT_NE(info, nullptr);
            for (const cfg::CfgSkill* sub : info->SubSkills()) {
                info->SubIdToNum[sub->Id] = std::max(sub->ChooseNum, 1);
                SkillFactory::SkillModifier(id).OnLearnSkill(*info, sub->Id);
            }
        }
    };
    BattleOptions o;
    o.LevelId = 1;
    o.Seed = 31;
    o.MaxSeconds = 1500;
    BattleReport report = driver.Play(o);
    EXPECT_TRUE(report.Finished);
    EXPECT_EQ(report.Waves, 25);
    for (int id : mains) {
        int64_t dealt = 0;
        for (const BattleSkill& s : report.Skills)
            if (s.Id == id) dealt = s.TotalDamage;
        EXPECT_GT(dealt, 0) << id;
    }
    // Every template and sprite the level asked for is shipped (joined paths included).
    for (const auto& e : log.Entries())
        EXPECT_TRUE(e.Message.find("template not found") == std::string::npos &&
                    e.Message.find("is not in the catalogue") == std::string::npos)
            << e.Message;
}

INSTANTIATE_TEST_SUITE_P(Pairs, WholeLevelTest,
                         ::testing::Values(std::vector<int>{7000}, std::vector<int>{9000},
                                           std::vector<int>{11000, 13000}));

}  // namespace
}  // namespace storm
