// The four families' numbers: what each sub-skill pick and permanent level does to the skill's damage,
// volleys, counts, cooldowns, times, pierce and explosions, and which upgrades may be offered when.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "Base/Util/TablesUtil.h"
#include "Gen/CfgSkill.h"
#include "Gen/Tables.h"
#include "Main/Fight/Skill/SkillCdjModifier.h"
#include "Main/Fight/Skill/SkillDccdModifier.h"
#include "ShellFixture.h"

namespace shell {
namespace {

using Hook = SkillFactory::ModifierHook;

// These adapters give hooks of different names one signature, so a table row can choose its hook
// by address. Each hook changes the numeric in place instead of returning a value.
const Hook Damage = [](SkillModifier& m, SkillChooseInfo& i, FloatNumeric& v) { m.OnModifyDamage(i, v); };
// Volleys goes through the continuous launch number, while Count below goes through the launch
// number: 2003 raises the first and 2002 the second.
const Hook Volleys = [](SkillModifier& m, SkillChooseInfo& i, FloatNumeric& v) { m.OnModifyLaunchContinuousNum(i, v); };
const Hook Count = [](SkillModifier& m, SkillChooseInfo& i, FloatNumeric& v) { m.OnModifyLaunchNum(i, v); };
const Hook CoolDown = [](SkillModifier& m, SkillChooseInfo& i, FloatNumeric& v) { m.OnModifyCoolDown(i, v); };
const Hook Pierce = [](SkillModifier& m, SkillChooseInfo& i, FloatNumeric& v) { m.OnModifyPuncture(i, v); };
const Hook SlowTime = [](SkillModifier& m, SkillChooseInfo& i, FloatNumeric& v) { m.OnModifyReduceSpeedTime(i, v); };
const Hook MaBiTime = [](SkillModifier& m, SkillChooseInfo& i, FloatNumeric& v) { m.OnModifyMaBiTime(i, v); };
const Hook BlastRange = [](SkillModifier& m, SkillChooseInfo& i, FloatNumeric& v) { m.OnModifyExplosionRange(i, v); };
const Hook BlastDamage = [](SkillModifier& m, SkillChooseInfo& i, FloatNumeric& v) { m.OnModifyExplosionDamage(i, v); };
const Hook BurnFactor = [](SkillModifier& m, SkillChooseInfo& i, FloatNumeric& v) {
    m.OnModifyIgnitionDamageFactor(i, v);
};

struct NumberCase {
    const char* What;
    int MainId;
    // Maps a sub-skill id to the number of times it was picked.
    std::map<int, int> Picks;
    // The permanent level of the main skill, set through SetLevel. It is separate from the picks
    // and decides whether some damage penalties apply.
    int Level;
    // Points at one of the hook constants above, which live as long as the program, so copies of a
    // case stay valid.
    const Hook* Through;
    // Base is handed to the hook as the starting value and is not read from the skill's row, so a
    // case does not depend on the table's own figure.
    float Base, Expected;
};

class FamilyNumbersTest : public FamilyTest, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(FamilyNumbersTest, PicksAndLevelsChangeTheNumber) {
    const NumberCase& c = GetParam();
    // The level is set before the skill is learned, as in the other level tests here.
    SetLevel(c.MainId, c.Level);
    SkillChooseInfo& info = Learned(c.MainId, c.Picks);
    // Only the chosen hook runs on Base, so damage, counts and times are checked apart from each
    // other. The tolerance absorbs float error from the percentages.
    EXPECT_NEAR(SkillFactory::CallModifierValue(c.Base, &info, *c.Through), c.Expected, 1e-3) << c.What;
}

// Percentages scale the base and add up across picks: two picks of 1007 turn a cooldown of 3 into
// 3 x 0.8 = 2.4, and two of 1002 turn 60 into 60 x 2.6 = 156. Other effects are flat, such as 3006
// twice, 1.5 + 2 = 3.5, and pierce, 1 + 6 = 7. Repeats do not always stack: 1003 twice adds one
// volley, 2003 twice adds two. Paired cases such as levels 9 and 10 sit on both sides of the level
// where a penalty ends.
INSTANTIATE_TEST_SUITE_P(
    Families, FamilyNumbersTest,
    ::testing::Values(
        // The burning shell.
        NumberCase{"1003 twice at level 9: -40 %", 1000, {{1003, 2}}, 9, &Damage, 100, 60},
        NumberCase{"1003 twice at level 10: no penalty", 1000, {{1003, 2}}, 10, &Damage, 100, 100},
        NumberCase{"1001, 1007 twice, 1010 at level 9", 1000, {{1001, 1}, {1007, 2}, {1010, 1}}, 9, &Damage, 100, 190},
        NumberCase{"1003 twice: one volley more, not two", 1000, {{1003, 2}}, 1, &Volleys, 1, 2},
        NumberCase{"1003 and 1010: three more", 1000, {{1003, 1}, {1010, 2}}, 1, &Volleys, 1, 4},
        NumberCase{"1007 twice: cooldown -20 %", 1000, {{1007, 2}}, 1, &CoolDown, 3, 2.4f},
        NumberCase{"1007: explosion diameter +80 %", 1000, {{1007, 1}}, 1, &BlastRange, 1.6f, 2.88f},
        NumberCase{"1002 twice: explosion damage +160 %", 1000, {{1002, 2}}, 1, &BlastDamage, 60, 156},
        NumberCase{"1011 and 1012 twice: pierce +6", 1000, {{1011, 1}, {1012, 2}}, 1, &Pierce, 1, 7},
        NumberCase{"1008: burn fraction +0.03", 1000, {{1008, 1}}, 1, &BurnFactor, 0.02f, 0.05f},
        // The freezing missile.
        NumberCase{"2003 at level 5: -30 %", 2000, {{2003, 1}}, 5, &Damage, 100, 70},
        NumberCase{"2003 at level 6: no penalty", 2000, {{2003, 1}}, 6, &Damage, 100, 100},
        NumberCase{
            "2001, 2002 twice, 2004, 2010", 2000, {{2001, 1}, {2002, 2}, {2004, 1}, {2010, 1}}, 9, &Damage, 100, 180},
        NumberCase{"2002 twice: four missiles more", 2000, {{2002, 2}}, 1, &Count, 3, 7},
        NumberCase{"2003 twice: two volleys more", 2000, {{2003, 2}}, 1, &Volleys, 1, 3},
        NumberCase{"2009 and 2010: cooldown -40 %", 2000, {{2009, 1}, {2010, 1}}, 1, &CoolDown, 4, 2.4f},
        NumberCase{"2004 twice: slow 4 s longer", 2000, {{2004, 2}}, 1, &SlowTime, 3, 7},
        NumberCase{"2010 twice: explosion diameter +80 %", 2000, {{2010, 2}}, 1, &BlastRange, 1.4f, 2.52f},
        NumberCase{"2007: explosion damage +60 %", 2000, {{2007, 1}}, 1, &BlastDamage, 50, 80},
        // The lightning strike.
        NumberCase{"8002 and 8007 at level 9: -50 %", 8000, {{8002, 1}, {8007, 1}}, 9, &Damage, 100, 50},
        NumberCase{"8002 and 8007 at level 10: no penalty", 8000, {{8002, 1}, {8007, 1}}, 10, &Damage, 100, 100},
        NumberCase{"8001, 8003, 8011, 8012", 8000, {{8001, 1}, {8003, 1}, {8011, 1}, {8012, 1}}, 22, &Damage, 100, 560},
        NumberCase{"8002 twice and 8007: four volleys more", 8000, {{8002, 2}, {8007, 1}}, 1, &Volleys, 1, 5},
        NumberCase{"8003 twice: paralysis 3 s longer", 8000, {{8003, 2}}, 1, &MaBiTime, 0.8f, 3.8f},
        NumberCase{"8006: explosion diameter +80 %", 8000, {{8006, 1}}, 1, &BlastRange, 1.5f, 2.7f},
        NumberCase{"8006 twice: explosion damage +160 %", 8000, {{8006, 2}}, 1, &BlastDamage, 50, 130},
        // The conduction chain.
        NumberCase{"3009 at level 25: -60 % once", 3000, {{3009, 1}}, 25, &Damage, 100, 40},
        NumberCase{"3009 at level 26: no penalty", 3000, {{3009, 1}}, 26, &Damage, 100, 100},
        NumberCase{"3004 at level 9: -20 %", 3000, {{3004, 1}}, 9, &Damage, 100, 80},
        NumberCase{"3001, 3002, 3005 twice", 3000, {{3001, 1}, {3002, 1}, {3005, 2}}, 1, &Damage, 100, 280},
        NumberCase{"3004 twice: two volleys more", 3000, {{3004, 2}}, 1, &Volleys, 1, 3},
        NumberCase{"3002 twice: paralysis 2 s longer", 3000, {{3002, 2}}, 1, &MaBiTime, 1, 3},
        NumberCase{"3006 twice: explosion diameter +2 units", 3000, {{3006, 2}}, 1, &BlastRange, 1.5f, 3.5f},
        NumberCase{"3006: explosion damage +40 %", 3000, {{3006, 1}}, 1, &BlastDamage, 50, 70}));

// The burn of 1005 lasts its row's time, 2 s more above level 21.
TEST_F(FamilyTest, TheBurnLastsTwoSecondsLongerAboveLevel21) {
    // The base time is read from the table, so the test checks only the extra seconds and survives
    // a change to the row.
    const float rowTime = Base::Util::TablesUtil::Tables().TbSkill().Get(1005).IgnitionTime;
    // 21 is the last level without the bonus and 22 the first with it.
    for (auto [level, extra] : {std::pair{21, 0.0f}, {22, 2.0f}}) {
        SetLevel(1000, level);
        // No sub-skill is picked: the extra time depends on the level of 1000, while the row asked
        // about is 1005.
        EXPECT_FLOAT_EQ(Learned(1000).IgnitionTime2(1005), rowTime + extra) << "level " << level;
    }
}

// 8014 and 3008 register one global modifier each, however often they are picked.
TEST_F(FamilyTest, GlobalModifiersAreRegisteredOncePerKey) {
    SkillChooseInfo& strike = Learned(8000, {{8014, 2}});
    SkillChooseInfo& chain = Learned(3000, {{3008, 2}});
    // The second round repeats both calls with the same ids. If each call added another modifier,
    // the bonuses checked below would double.
    for (int i = 0; i < 2; ++i) {
        SkillFactory::SkillModifier(8000).OnLearnSkill(strike, 8014);
        SkillFactory::SkillModifier(3000).OnLearnSkill(chain, 3008);
    }
    ASSERT_NE(M->GlobalSkillModifier(8000), nullptr);
    // The modifier of 3000 is dereferenced further down, so a missing one has to stop the test
    // here.
    ASSERT_NE(M->GlobalSkillModifier(3000), nullptr);
    // 3.5 x 0.8 = 2.8, whereas a stacked second modifier would give 3.5 x 0.6 = 2.1.
    EXPECT_NEAR(SkillFactory::CallModifierValue(3.5f, &strike, CoolDown), 2.8f, 1e-4);  // -20 %, not -40 %

    auto hero = M->RoleHealtherInst;
    // The bonus belongs to hits of row 3000: 100 becomes 180 there, while a hit of the sub-skill
    // row 3003 stays at 100.
    for (auto [row, expected] : {std::pair{3000, 180.0f}, {3003, 100.0f}}) {
        // Each row gets a new context, so the first row's bonus cannot carry over into the second.
        DamageContext hit(Base::Util::TablesUtil::Tables().TbSkill().Get(row), hero, 100);
        // The global modifier is called directly, which keeps the family's own damage changes out
        // of the result.
        M->GlobalSkillModifier(3000)->OnModifyDamageEx(chain, hit);
        EXPECT_FLOAT_EQ(hit.Damage.Update(), expected) << "row " << row;  // +80 %, not +160 %
    }
    // A family for which nothing was registered yields null, so callers have to check before using
    // the result.
    EXPECT_EQ(M->GlobalSkillModifier(2000), nullptr);
}

struct OfferCase {
    // LastLevelWithout is the highest level at which the upgrade is still refused. For 8013 it is
    // 30, so the offer starts at 31.
    int MainId, SubId, LastLevelWithout;
};

// Upgrades offered only above a permanent level: not at that level, from the next one on.
TEST_F(FamilyTest, UpgradesAreOfferedOnlyAboveTheirLevel) {
    const OfferCase cases[] = {{1000, 1004, 1}, {1000, 1009, 5}, {1000, 1011, 13}, {2000, 2004, 9},  {2000, 2011, 13},
                               {8000, 8004, 1}, {8000, 8011, 5}, {8000, 8008, 13}, {8000, 8012, 21}, {8000, 8013, 30},
                               {3000, 3003, 1}, {3000, 3010, 5}, {3000, 3008, 17}};
    const auto& skills = Base::Util::TablesUtil::Tables().TbSkill();
    for (const auto& c : cases) {
        SkillModifier& family = SkillFactory::SkillModifier(c.MainId);
        SetLevel(c.MainId, c.LastLevelWithout);
        // CanChoose is asked directly and without picks. That is why 1011 passes at level 14
        // although it has prerequisites: those are a separate question, put to CheckPrevSkill
        // below.
        EXPECT_FALSE(family.CanChoose(Learned(c.MainId), skills.Get(c.SubId))) << c.SubId;
        SetLevel(c.MainId, c.LastLevelWithout + 1);
        EXPECT_TRUE(family.CanChoose(Learned(c.MainId), skills.Get(c.SubId))) << c.SubId;
    }
    // An upgrade outside the table is accepted as well, here at level 14, where the loop left
    // skill 1000.
    EXPECT_TRUE(SkillFactory::SkillModifier(1000).CanChoose(Learned(1000), skills.Get(1001)));
    // 1011's prerequisites are waived above level 25.
    SetLevel(1000, 25);
    // False means the prerequisites still apply, not that they were checked and found unmet. At
    // level 26 the answer turns true without any picks.
    EXPECT_FALSE(SkillFactory::SkillModifier(1000).CheckPrevSkill(Learned(1000), skills.Get(1011)));
    SetLevel(1000, 26);
    EXPECT_TRUE(SkillFactory::SkillModifier(1000).CheckPrevSkill(Learned(1000), skills.Get(1011)));
}

}  // namespace
}  // namespace shell
