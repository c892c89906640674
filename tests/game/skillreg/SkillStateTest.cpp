// The learned-skill state: its bases, its derived numbers through the pipeline and the crystal groups,
// and the sub-skill offers.
#include <algorithm>
#include <functional>
#include <set>

#include "Save/SkillInst.h"
#include "support/SkillRegFixture.h"

namespace skillreg {
namespace {

bool Has(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// The first two records are built directly rather than through Learn, so the test controls whether
// the battle has a player whose record can supply the bases.
TEST_F(SkillRegTest, BasesComeFromTheRecordElseTheRowAndTheGunLineHasNone) {
    SkillBattle battle;
    SkillChooseInfo fromRow(2000);
    EXPECT_FLOAT_EQ(fromRow.CoolDownTime(), Row(2000).CoolDown);
    EXPECT_FLOAT_EQ(fromRow.Duration(), 2.0f);
    EXPECT_EQ(fromRow.Punture(), 2);
    EXPECT_EQ(fromRow.SkillInst()->Level, 1) << "a fresh level-1 record";

    auto& player = GameRuntimeData::CreateNew();
    battle.Player = &player;
    auto owned = player.Skill(2000);
    // One shared pointer goes both into the player's list and into `owned`, so the identity check
    // further down can compare records and not just their values.
    if (!owned) player.SkillInsts.push_back(owned = std::make_shared<SkillInst>(2000));
    // The empty body is intended: LevelUp does the work, and the loop stops at level 5 or as soon
    // as a level-up is refused.
    while (owned->Level < 5 && owned->LevelUp()) {}
    // With equal cooldowns the checks below would pass whichever source was read, so the test
    // stops here instead of proving nothing.
    ASSERT_NE(owned->CoolDown(), Row(2000).CoolDown) << "the level row must differ for this test";
    SkillChooseInfo fromRecord(2000);
    EXPECT_FLOAT_EQ(fromRecord.CoolDownTime(), owned->CoolDown());
    EXPECT_FLOAT_EQ(fromRecord.Duration(), owned->Duration());
    EXPECT_EQ(fromRecord.Punture(), owned->Puncture());
    // This compares pointers: the state must hold the player's own record, not an equal copy.
    EXPECT_EQ(fromRecord.SkillInst(), owned);

    // The gun line's id has no figures of its own: its bases are zero, and Skill() resolves 14000
    // to row 14001.
    SkillChooseInfo gun(14000);
    EXPECT_FLOAT_EQ(gun.CoolDownTime(), 0.0f);
    EXPECT_FLOAT_EQ(gun.Duration(), 0.0f);
    EXPECT_EQ(gun.Punture(), 0);
    EXPECT_EQ(gun.Skill().Id, 14001);
}

TEST_F(SkillRegTest, LevelCountsSubSkillPicksOnly) {
    SkillBattle battle;
    auto& info = battle.Learn(2000);
    // Learning the skill itself counts as zero here, unlike the record's Level, which starts at 1.
    EXPECT_EQ(info.Level(), 0);
    // Level sums the pick counts, not the distinct ids: two picks of 2001 and one of 2004 give 3.
    info.SubIdToNum[2001] = 2;
    info.SubIdToNum[2004] = 1;
    EXPECT_EQ(info.Level(), 3);
    EXPECT_EQ(info.ChooseNum(2001), 2);
    EXPECT_TRUE(info.isChoose(2004));
    EXPECT_FALSE(info.isChoose(2002));
}

// Each derived number: which hooks run, in which order, with which row, and the value they give.
// Family and global add 1 each, each of the two crystal groups 10.
struct NumberCase {
    const char* Name;
    std::function<float(SkillChooseInfo&)> Get;
    // The complete log is compared with this list, so an extra, missing or swapped call fails the
    // case.
    Log Hooks;
    float Expected;
};

// All four spies write to one log, which makes the order across stages visible: family, then
// global, then the crystal groups in the order they were added.
TEST_F(SkillRegTest, DerivedNumbersPassTheirHooksInOrder) {
    Log log;
    SkillFactory::RegisterSkillModifier(2000, std::make_shared<SpyModifier>("family", log));
    SkillBattle battle;
    battle.AddGlobalSkillModify(2000, std::make_shared<SpyModifier>("global", log));
    battle.AddCrystal(std::make_shared<SpyCrystal>("A", log));
    battle.AddCrystal(std::make_shared<SpyCrystal>("B", log));
    auto& info = battle.Learn(2000);
    const auto& sub = Row(ValueSubRow);

    // Each expected value is the base plus the steps of the hooks listed. LaunchNum(3) is 3 + 1 +
    // 1 + 10 + 10 = 25. CoolDownTime gains 40 from the crystals because each group is asked twice.
    // MoveSpeed has no global step, AttackRange, ShootNum and Punture have no crystal step, and
    // JianSheRange has only crystal steps. IgnitionDamageFactor is asked for the sub-skill row,
    // yet the crystals receive the main id 2000.
    const std::vector<NumberCase> cases = {
        {"CoolDownTime",
         [](auto& i) { return i.CoolDownTime(); },
         {"family:CoolDown", "global:CoolDown", "A:SkillCoolDown", "A:SkillCoolDown[2000]", "B:SkillCoolDown",
          "B:SkillCoolDown[2000]"},
         Row(2000).CoolDown + 2 + 40},
        {"Duration",
         [](auto& i) { return i.Duration(); },
         {"family:Duration", "global:Duration", "A:Duration(2000)", "B:Duration(2000)"},
         2 + 2 + 20},
        {"Punture", [](auto& i) { return static_cast<float>(i.Punture()); }, {"family:Puncture", "global:Puncture"}, 4},
        {"LaunchNum",
         [](auto& i) { return static_cast<float>(i.LaunchNum(3)); },
         {"family:LaunchNum", "global:LaunchNum", "A:LaunchNum(2000)", "B:LaunchNum(2000)"},
         25},
        {"LaunchContinuousNum",
         [](auto& i) { return static_cast<float>(i.LaunchContinuousNum(1)); },
         {"family:LaunchContinuousNum", "global:LaunchContinuousNum", "A:LaunchContinuousNum", "B:LaunchContinuousNum"},
         23},
        {"LaunchSize",
         [](auto& i) { return i.LaunchSize(1); },
         {"family:Size", "global:Size", "A:Size(2000)", "B:Size(2000)"},
         23},
        {"MoveSpeed",
         [&](auto& i) { return i.MoveSpeed(sub); },
         {"family:Speed", "A:SkillMoveSpeed(2003)", "B:SkillMoveSpeed(2003)"},
         4 + 1 + 20},
        {"AttackRange",
         [](auto& i) { return i.AttackRange(1.5f); },
         {"family:AttackRange", "global:AttackRange"},
         3.5f},
        {"ShootNum",
         [](auto& i) { return static_cast<float>(i.ShootNum(2)); },
         {"family:ShootNum", "global:ShootNum"},
         4},
        {"JianSheRange",
         [](auto& i) { return i.JianSheRange(1.5f); },
         {"A:JianSheRange(2000)", "B:JianSheRange(2000)"},
         21.5f},
        {"ReduceSpeedTime",
         [](auto& i) { return i.ReduceSpeedTime(); },
         {"family:ReduceSpeedTime", "global:ReduceSpeedTime", "A:ReduceSpeedTime(2000)", "B:ReduceSpeedTime(2000)"},
         3 + 2 + 20},
        {"ReduceSpeedTime2",
         [](auto& i) { return i.ReduceSpeedTime2(ValueSubRow); },
         {"family:ReduceSpeedTime2(2003)", "global:ReduceSpeedTime2(2003)", "A:ReduceSpeedTime(2003)",
          "B:ReduceSpeedTime(2003)"},
         7 + 2 + 20},
        {"FrozeTime",
         [](auto& i) { return i.FrozeTime(); },
         {"family:FrozeTime", "global:FrozeTime", "A:FrozeTime[2000]", "B:FrozeTime[2000]"},
         1.5f + 2 + 20},
        {"MaBiTime",
         [](auto& i) { return i.MaBiTime(); },
         {"family:MaBiTime", "global:MaBiTime", "A:MaBiTime(2000)", "B:MaBiTime(2000)"},
         0.25f + 2 + 20},
        {"DefeatDistance",
         [](auto& i) { return i.DefeatDistance(ValueSubRow); },
         {"family:Defeat", "global:Defeat", "A:DefeatDistance(2003)", "B:DefeatDistance(2003)"},
         0.75f + 2 + 20},
        {"IgnitionTime2",
         [](auto& i) { return i.IgnitionTime2(ValueSubRow); },
         {"family:IgnitionTime2(2003)", "global:IgnitionTime2(2003)", "A:IgnitionTime(2003)", "B:IgnitionTime(2003)"},
         5 + 2 + 20},
        {"IgnitionDamageFactor",
         [](auto& i) { return i.IgnitionDamageFactor(ValueSubRow); },
         {"family:IgnitionDamageFactor", "global:IgnitionDamageFactor", "A:IgnitionDamageFactor[2000]",
          "B:IgnitionDamageFactor[2000]"},
         0.125f + 2 + 20},
        {"ZhiMangTime",
         [](auto& i) { return i.ZhiMangTime(ValueSubRow, 1.5f); },
         {"A:ZhiMangTime(2003)", "B:ZhiMangTime(2003)"},
         21.5f},
        {"VertigoTime of the main id",
         [](auto& i) { return i.VertigoTime(2000, 1.5f); },
         {"A:VertigoTime(2000)", "B:VertigoTime(2000)"},
         21.5f},
        {"EffectValue",
         [](auto& i) { return i.EffectValue(ValueSubRow, 0.5f); },
         {"A:EffectValue(2003)", "B:EffectValue(2003)"},
         20.5f},
        {"Prop", [](auto& i) { return i.Prop(ValueSubRow, 30); }, {"A:Prop(2003)", "B:Prop(2003)"}, 50},
    };
    for (const auto& c : cases) {
        // The log keeps growing across calls, so it is emptied before each getter runs.
        log.clear();
        EXPECT_NEAR(c.Get(info), c.Expected, 1e-4) << c.Name;
        EXPECT_EQ(log, c.Hooks) << c.Name;
    }
}

// No global modifier is registered here, so the pipeline adds exactly one 0.5 and the crystal
// group another.
TEST_F(SkillRegTest, CountsRoundWhereTheyPassAStage) {
    Log log;
    auto family = std::make_shared<SpyModifier>("family", log);
    auto crystal = std::make_shared<SpyCrystal>("A", log);
    SkillFactory::RegisterSkillModifier(2000, family);
    SkillBattle battle;
    battle.AddCrystal(crystal);
    auto& info = battle.Learn(2000);
    // The spies stay reachable through these pointers after registration, so changing Amount
    // affects the next call without registering again.
    family->Amount = 0.5f;
    crystal->Amount = 0.5f;
    // Rounded after the pipeline and again after the crystals: once at the end would give 3 and 5.
    EXPECT_EQ(info.LaunchNum(2), 2);
    // 3 + 0.5 = 3.5 rounds to 4, then 4 + 0.5 = 4.5 is a tie and goes to the even 4.
    EXPECT_EQ(info.LaunchNum(3), 4);
    EXPECT_EQ(info.LaunchContinuousNum(2), 2);
    EXPECT_EQ(info.LaunchContinuousNum(3), 4);
    // ShootNum has no crystal stage, so it is rounded once: 2.5 goes to the even 2.
    EXPECT_EQ(info.ShootNum(2), 2);
    EXPECT_EQ(info.Punture(), 2) << "2 + 0.5 rounds to even";

    // A zero crystal step leaves the family's amount as the only change to the size.
    crystal->Amount = 0;
    family->Amount = -0.875f;
    // The size is rounded to two decimals, ties to even. 0.125 and 0.375 are exact in binary, so
    // they are true ties: the first goes down to 0.12, the second up to 0.38.
    EXPECT_FLOAT_EQ(info.LaunchSize(1), 0.12f) << "0.125";
    family->Amount = -0.625f;
    EXPECT_FLOAT_EQ(info.LaunchSize(1), 0.38f) << "0.375";
    family->Amount = -0.6f;
    EXPECT_FLOAT_EQ(info.LaunchSize(1), 0.4f);
}

TEST_F(SkillRegTest, UnlimitedPierceStaysUnlimitedWithoutAnyHook) {
    Log log;
    SkillFactory::RegisterSkillModifier(UnlimitedRow, std::make_shared<SpyModifier>("family", log));
    SkillBattle battle;
    battle.AddCrystal(std::make_shared<SpyCrystal>("A", log));
    auto& info = battle.Learn(UnlimitedRow);
    // -1 marks unlimited pierce and must bypass the pipeline: a step of 1 would turn it into 0.
    // The empty log shows that the hooks are not even called.
    EXPECT_EQ(info.Punture(), -1);
    EXPECT_TRUE(log.empty());
}

TEST_F(SkillRegTest, WithoutCrystalGroupsTheCrystalOnlyNumbersPassThrough) {
    SkillBattle battle;
    auto& info = battle.Learn(2000);
    // Fractions such as 0.35 and 2.75 would expose rounding to whole numbers or to one decimal on
    // this path.
    for (float v : {0.0f, 0.35f, 1.5f, 2.75f, 30.0f}) {
        EXPECT_FLOAT_EQ(info.JianSheRange(v), v);
        EXPECT_FLOAT_EQ(info.Prop(ValueSubRow, v), v);
        EXPECT_FLOAT_EQ(info.ZhiMangTime(ValueSubRow, v), v);
    }
}

// Refuses or waives per sub-skill id.
class Gate : public SkillModifier {
public:
    // The test edits these sets while the gate is registered, and the next query sees the change.
    // Left empty, they refuse nothing and waive nothing.
    std::set<int> Refuse, Waive;
    bool CanChoose(SkillChooseInfo&, const cfg::CfgSkill& s) override { return !Refuse.contains(s.Id); }
    // False leaves the prerequisites in force, and true skips them. It does not by itself refuse
    // the sub-skill.
    bool CheckPrevSkill(SkillChooseInfo&, const cfg::CfgSkill& s) override { return Waive.contains(s.Id); }
};

TEST_F(SkillRegTest, OffersFollowPrerequisitesPickLimitsAndTheFamily) {
    auto gate = std::make_shared<Gate>();
    SkillFactory::RegisterSkillModifier(2000, gate);
    SkillBattle battle;
    auto& info = battle.Learn(2000);
    // The list is a snapshot, so it has to be fetched again after picks or gate settings change.
    auto ids = info.CanChooseSubSkillIds();
    EXPECT_TRUE(Has(ids, 2001));
    EXPECT_FALSE(Has(ids, TwoPrerequisites));
    EXPECT_FALSE(Has(ids, MainPrerequisite)) << "1000 not learned";
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end())) << "table order";

    info.SubIdToNum[2004] = 1;
    EXPECT_FALSE(Has(info.CanChooseSubSkillIds(), TwoPrerequisites)) << "only one of its two prerequisites";
    info.SubIdToNum[2005] = 1;
    EXPECT_TRUE(Has(info.CanChooseSubSkillIds(), TwoPrerequisites));
    // Dropping 2004 breaks the prerequisites again, so only the waiver can explain the offer that
    // follows.
    info.SubIdToNum.erase(2004);
    gate->Waive.insert(TwoPrerequisites);
    EXPECT_TRUE(Has(info.CanChooseSubSkillIds(), TwoPrerequisites)) << "the family waives them";

    // A prerequisite that is a main skill is met by learning it. `info` is used again afterwards,
    // so its reference must survive another skill being learned.
    battle.Learn(1000);
    EXPECT_TRUE(Has(info.CanChooseSubSkillIds(), MainPrerequisite)) << "learned, no sub-skill picked";

    gate->Refuse.insert(2001);
    ids = info.CanChooseSubSkillIds();
    EXPECT_FALSE(Has(ids, 2001)) << "empty prerequisites, but the family refuses";
    EXPECT_TRUE(Has(ids, 2002));
    // The refusal is lifted so that the pick limit alone decides about 2001 below.
    gate->Refuse.clear();

    // The counts below rely on a limit of 3: at 2 picks the row is still offered, at 3 it is not.
    ASSERT_EQ(Row(2001).ChooseNum, 3);
    info.SubIdToNum[2001] = 2;
    EXPECT_TRUE(Has(info.CanChooseSubSkillIds(), 2001));
    info.SubIdToNum[2001] = 3;
    EXPECT_FALSE(Has(info.CanChooseSubSkillIds(), 2001));

    // Filling each sub-skill to its own row's limit must empty the offers and finish the skill
    // together.
    for (const auto* row : info.SubSkills()) info.SubIdToNum[row->Id] = row->ChooseNum;
    EXPECT_TRUE(info.CanChooseSubSkillIds().empty());
    EXPECT_TRUE(info.IsChooseFinish());

    auto& gun = battle.Learn(14000);
    EXPECT_FALSE(Has(gun.CanChooseSubSkillIds(), 14019)) << "never offered";
    // Not being offered is not the same as being finished: 14019 has no picks and still reports
    // unfinished.
    EXPECT_FALSE(gun.IsChooseFinish(Row(14019)));
}

}  // namespace
}  // namespace skillreg
