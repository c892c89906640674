/*
 * Checks the level limits and the cooldown pick of the storm family's sub-skills. Both tests build
 * the learned state through Learn, which adds no trigger, so nothing fires while the lists and
 * cooldowns are read.
 */
#include "StormFixture.h"

#include "Base/Util/TablesUtil.h"
#include "Gen/Tables.h"

namespace storm {
namespace {

// Sub-skills held back until a permanent level: offered only strictly above it.
TEST_F(StormTest, LevelGatedSubSkillsAreOfferedAboveTheirLevel) {
    struct Case {
        int Main, Sub, Level;
    };
    const Case cases[] = {{7000, 7008, 1},   {7000, 7007, 13}, {7000, 7009, 21}, {11000, 11010, 5},
                          {11000, 11006, 9}, {9000, 9002, 1},  {9000, 9010, 9},  {9000, 9008, 13},
                          {9000, 9011, 21},  {9000, 9012, 25}, {13000, 13003, 1}};
    FightManager& m = Start();
    for (const Case& c : cases) {
        for (int level : {c.Level, c.Level + 1}) {
            SkillChooseInfo& info = Learn(m, c.Main, level);
            const auto ids = info.CanChooseSubSkillIds();
            const bool offered = std::find(ids.begin(), ids.end(), c.Sub) != ids.end();
            EXPECT_EQ(offered, level > c.Level) << c.Sub << " at level " << level;
            // Learn appends an entry on each call, so this one is removed before the next level is
            // tried. info refers into that entry and must not be used after this line.
            m.SkillChooseInfos.pop_back();
        }
    }
}

// 7009 registers the storm's cooldown cut for the battle: -25 % on 7000, nothing on another skill.
TEST_F(StormTest, Pick7009CutsTheStormCooldownByAQuarter) {
    FightManager& m = Start();
    SkillChooseInfo& storm = Learn(m, 7000, 30);
    const float before = storm.CoolDownTime();
    storm.SubIdToNum[7009] = 1;
    // The pick was written straight into SubIdToNum, so the learn hook is called by hand as well;
    // the later checks rely on the modifier it registers.
    SkillFactory::SkillModifier(7000).OnLearnSkill(storm, 7009);
    EXPECT_FLOAT_EQ(storm.CoolDownTime(), before * 0.75f);
    ASSERT_NE(m.GlobalSkillModifier(7000), nullptr);
    SkillChooseInfo& blade = Learn(m, 13000, 1);
    const float bladeBefore = blade.CoolDownTime();
    FloatNumeric n(bladeBefore);
    m.GlobalSkillModifier(7000)->OnModifyCoolDown(blade, n);
    EXPECT_FLOAT_EQ(n.Update(), bladeBefore);
}

}  // namespace
}  // namespace storm
