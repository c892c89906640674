/*
 * Exercises the GameRuntimeData record: grants and spends of gold, diamonds and materials,
 * experience and levels, level results, placeholder expansion, saving and leaderboard reports. A
 * typical test takes the record through Instance(), calls its operations and compares the fields,
 * while an EventLog shows which static events were raised and in what order. Tests that loop over
 * a case table call Clear() at the start of a round and take the reference again afterwards, so no
 * round sees the balances of the one before. Refused calls are checked twice: the fields must stay
 * as they were, and in several tests the captured Logs must hold the error.
 */
#include <climits>

#include <cmath>

#include "SDK/RankManager.h"
#include "Save/Goods.h"
#include "engine/core/Random.h"
#include "engine/platform/Application.h"
#include "support/SaveFixture.h"

namespace {

// Records every event the stock operations raise, in order.
struct EventLog {
    // An entry is the event's name followed by its id or signed amount, so a spend of 3 gold reads
    // "JinBi-3".
    std::vector<std::string> Items;
    EventLog() {
        GameRuntimeData::OnTiLiChange.Add([this] { Items.push_back("TiLi"); });
        GameRuntimeData::OnUpdateMainTabTip.Add([this] { Items.push_back("Tip"); });
        GameRuntimeData::OnMaterialChange.Add([this](int id) { Items.push_back("Material" + std::to_string(id)); });
        GameRuntimeData::OnJinBiAdd.Add([this](int n) { Items.push_back("JinBi" + std::to_string(n)); });
        GameRuntimeData::OnZuanShiAdd.Add([this](int n) { Items.push_back("ZuanShi" + std::to_string(n)); });
        GameRuntimeData::OnLevelChange.Add([this] { Items.push_back("Level"); });
        GameRuntimeData::OnExpChange.Add([this] { Items.push_back("Exp"); });
    }
    // The events are static while the callbacks capture this, so they have to be cleared before
    // the log goes away; otherwise the next grant would write into a dead vector.
    ~EventLog() { GameRuntimeData::ClearEvents(); }
};

using Events = std::vector<std::string>;

}  // namespace

TEST_F(SaveTest, GrantsByIdRaiseTheirEvents) {
    auto& r = GameRuntimeData::Instance();
    EventLog log;
    // One list mixes three destinations: id 1 goes to the gold balance, 46 to a material stack,
    // and ids above 100000 name a weapon, here weapon 3. Id 51 adds no stock and raises no event.
    r.AddMaterials({{1, 50}, {51, 9}, {46, 5}, {100003, 1}});
    EXPECT_EQ(r.JinBi, 50);
    // A new record starts with 40 of material 46, so the grant of 5 gives 45.
    EXPECT_EQ(r.MaterialNum(46), 45);
    EXPECT_EQ(r.MaterialNum(51), 0);
    EXPECT_NE(r.Weapon(3), nullptr);
    EXPECT_EQ(log.Items, (Events{"JinBi50", "TiLi", "Material46", "Tip", "Material100003"}));

    log.Items.clear();
    r.AddMaterial(100003, 1);  // owned: nothing changes but the events
    EXPECT_EQ(r.WeaponInsts.size(), 2u);
    EXPECT_EQ(log.Items, (Events{"Tip", "Material100003"}));

    log.Items.clear();
    // Equal ids in one list are not merged: 12 is granted as 3 and then 2, with its own pair of
    // events both times. Ids 2 and 3 feed the diamond and experience fields and raise no Material
    // or Tip event.
    r.AddMaterials({{12, 3}, {12, 2}, {2, 7}, {3, 10}});
    EXPECT_EQ(r.MaterialNum(12), 5);
    EXPECT_EQ(r.ZuanShi, 7);
    EXPECT_EQ(r.Exp, 10);
    EXPECT_EQ(log.Items, (Events{"Tip", "Material12", "Tip", "Material12", "ZuanShi7", "Exp"}));
}

TEST_F(SaveTest, GrantsRefuseNegativeAndUnknownEntries) {
    auto& r = GameRuntimeData::Instance();
    EventLog log;
    // A bad entry is skipped and logged on its own, so the later entries are still examined; three
    // different errors come out of this one call.
    r.AddMaterials({{46, -10}, {1, -5}, {9999, 1}, {100000 + 999, 1}});
    EXPECT_EQ(r.MaterialNum(46), 40);
    EXPECT_EQ(r.JinBi, 0);
    EXPECT_EQ(r.MaterialInst(9999), nullptr);
    EXPECT_EQ(r.WeaponInsts.size(), 1u);
    EXPECT_TRUE(log.Items.empty());
    EXPECT_TRUE(Logs.Contains("negative amount -10", eng::LogType::Error));
    EXPECT_TRUE(Logs.Contains("unknown material id 9999", eng::LogType::Error));
    EXPECT_TRUE(Logs.Contains("unknown weapon id 999", eng::LogType::Error));

    // INT_MAX - 1 plus 10 would wrap to a negative stock; the sum has to stop at INT_MAX.
    r.MaterialInst(46)->Num = INT_MAX - 1;
    r.AddMaterial(46, 10);
    EXPECT_EQ(r.MaterialNum(46), INT_MAX);
}

TEST_F(SaveTest, SpendingChecksStockAndSign) {
    struct Case {
        const char* Name;
        // The same starting stock and cost are applied to material 46, gold and diamonds, so the
        // three spend paths must agree on every row.
        int Have, Cost;
        bool Ok;
        int Left;
    };
    // A cost equal to the stock succeeds and leaves 0, and a cost of 0 succeeds even on an empty
    // stock. A negative cost is refused, since subtracting -4 from 5 would hand out 4 more.
    const Case cases[] = {
        {"short", 2, 3, false, 2},
        {"exact", 3, 3, true, 0},
        {"zero", 0, 0, true, 0},
        {"negative", 5, -4, false, 5},
        {"plenty", 999999, 1, true, 999998},
    };
    for (const auto& c : cases) {
        GameRuntimeData::Clear();
        auto& r = GameRuntimeData::Instance();
        r.MaterialInst(46)->Num = c.Have;
        r.JinBi = c.Have;
        r.ZuanShi = c.Have;
        // Declared inside the loop so that its destructor unsubscribes before the next round; it
        // starts out empty, and a refused spend must leave it so.
        EventLog log;
        EXPECT_EQ(r.CostMaterial(46, c.Cost), c.Ok) << c.Name;
        EXPECT_EQ(r.CostJinBi(c.Cost), c.Ok) << c.Name;
        EXPECT_EQ(r.CostZuanShi(c.Cost), c.Ok) << c.Name;
        EXPECT_EQ(r.MaterialNum(46), c.Left) << c.Name;
        EXPECT_EQ(r.JinBi, c.Left) << c.Name;
        EXPECT_EQ(r.ZuanShi, c.Left) << c.Name;
        if (!c.Ok)
            EXPECT_TRUE(log.Items.empty()) << c.Name;
        else
            EXPECT_EQ(log.Items.size(), 4u) << c.Name;  // TiLi, Material46, JinBi-n, ZuanShi-n
    }

    GameRuntimeData::Clear();
    auto& r = GameRuntimeData::Instance();
    EventLog log;
    EXPECT_TRUE(r.CostMaterial(12, 0));  // no stack, cost 0: events, no stack stored
    EXPECT_EQ(r.MaterialInst(12), nullptr);
    EXPECT_EQ(log.Items, (Events{"Tip", "Material12"}));

    // Read after the Clear() above, so the check does not depend on the starting amount.
    int before = r.MaterialNum(46);
    r.TaskInsts = {TaskInst(1)};
    // Spending stamina takes material 46 and also advances task 1 by the amount spent. The refused
    // spend of 1000 below must leave that progress at 5.
    EXPECT_TRUE(r.CostTiLi(5));
    EXPECT_EQ(r.MaterialNum(46), before - 5);
    EXPECT_EQ(r.Task(1).FinishNum, 5);
    EXPECT_FALSE(r.CostTiLi(1000));
    EXPECT_EQ(r.Task(1).FinishNum, 5);
}

TEST_F(SaveTest, GoldAndDiamondsStopAtTheCap) {
    auto& r = GameRuntimeData::Instance();
    EventLog log;
    r.ZuanShi = 999995;
    // 999995 + 10 is cut to 999999, yet the event carries the requested 10 and not the 4 that were
    // credited.
    r.AddZuanShi(10);
    EXPECT_EQ(r.ZuanShi, 999999);
    r.JinBi = 999000;
    // Adding INT_MAX to 999000 does not fit an int, so the cap has to be applied without forming
    // that sum in an int.
    r.AddJinBi(INT_MAX);
    EXPECT_EQ(r.JinBi, 999999);
    EXPECT_EQ(log.Items, (Events{"ZuanShi10", "JinBi" + std::to_string(INT_MAX)}));
    r.AddZuanShi(-5);
    r.AddJinBiNoNotify(-5);
    EXPECT_EQ(r.ZuanShi, 999999);
    EXPECT_EQ(r.JinBi, 999999);
    r.AddZuanShiToQianGuan(590);
    // 590 + 20 would be 610; this separate diamond store stops at 600.
    r.AddZuanShiToQianGuan(20);
    EXPECT_EQ(r.QianGuanZuanShi, 600);
}

TEST_F(SaveTest, ExperienceLevelsUpThroughTheTable) {
    const auto& levels = Base::Util::TablesUtil::Tables().TbLevelUp();
    // Row n holds the experience that leads from level n - 1 to n. Reading the values from the
    // table keeps the cases valid when the table is retuned.
    const int need1 = levels.Get(1).LevelUpExp, need2 = levels.Get(2).LevelUpExp, need3 = levels.Get(3).LevelUpExp;
    struct Case {
        int Grant, Level, Exp;
        Events Raised;
    };
    // Reaching a level uses up its cost and the rest carries over: the last row pays for three
    // levels and keeps 7. Level is raised once for the whole grant, not once per level, and comes
    // before Exp. Grants of 0 or less raise nothing.
    const Case cases[] = {
        {0, 0, 0, {}},
        {-5, 0, 0, {}},
        {need1 - 1, 0, need1 - 1, {"Exp"}},
        {need1, 1, 0, {"Level", "Exp"}},
        {need1 + need2 + need3 + 7, 3, 7, {"Level", "Exp"}},
    };
    for (const auto& c : cases) {
        GameRuntimeData::Clear();
        auto& r = GameRuntimeData::Instance();
        EventLog log;
        r.AddExp(c.Grant);
        EXPECT_EQ(r.Level, c.Level) << c.Grant;
        EXPECT_EQ(r.Exp, c.Exp) << c.Grant;
        EXPECT_EQ(log.Items, c.Raised) << c.Grant;
    }

    auto& r = GameRuntimeData::Instance();
    int last = 0;
    // Takes the largest id instead of the last row, so the order of the table does not matter.
    for (const auto& row : levels.DataList()) last = std::max(last, row.Id);
    r.Level = last;  // no row for the next level
    // With no next level to pay for, experience just accumulates; INT_MAX - 3 plus 1000 must stop
    // at INT_MAX.
    r.Exp = INT_MAX - 3;
    r.AddExp(1000);
    EXPECT_EQ(r.Level, last);
    EXPECT_EQ(r.Exp, INT_MAX);
}

TEST_F(SaveTest, LevelResultsKeepTheBest) {
    using F = FinishTypeEnum;
    struct Step {
        F Type;
        int Pct;
        // Expected return of SetLevelInfo: true for the first result stored for a level and false
        // for later ones, even when they improve it.
        bool New;
        F Stored;
        int StoredPct;
    };
    // Results are ranked by finish type first, Fail below Success below Perfect. An equal or
    // better type overwrites the percentage too, even downwards, so Perfect 5 replaces Perfect 10.
    // A lesser type changes nothing: Success 100 leaves Perfect 10 standing.
    const std::vector<Step> steps = {
        {F::Fail, 0, true, F::Fail, 0},          {F::Fail, 10, false, F::Fail, 10},
        {F::Success, 40, false, F::Success, 40}, {F::Fail, 90, false, F::Success, 40},
        {F::Success, 40, false, F::Success, 40}, {F::Success, 60, false, F::Success, 60},
        {F::Perfect, 10, false, F::Perfect, 10}, {F::Success, 100, false, F::Perfect, 10},
        {F::Perfect, 5, false, F::Perfect, 5},
    };
    auto& r = GameRuntimeData::Instance();
    r.UnlockLevelId = 10;
    // Asking about a level without a result yields an unplayed entry and must not store one, which
    // the empty map below confirms.
    EXPECT_FALSE(r.LevelInfo(3).IsPlayed);
    EXPECT_TRUE(r.IdToLevelInfos.empty());
    for (size_t i = 0; i < steps.size(); ++i) {
        const auto& s = steps[i];
        EXPECT_EQ(r.SetLevelInfo(3, s.Type, static_cast<int>(i), s.Pct), s.New) << i;
        auto info = r.LevelInfo(3);
        EXPECT_TRUE(info.IsPlayed);
        EXPECT_EQ(info.FinishType, s.Stored) << i;
        EXPECT_EQ(info.HouseRemainBloodPct, s.StoredPct) << i;
    }
    EXPECT_EQ(r.UnlockLevelId, 10);  // level 3 is below the unlocked one

    r.UnlockLevelId = 24;
    // Failing the highest unlocked level keeps it the highest; succeeding at it moves the mark
    // from 24 to 25 and sets LastFightHasUnlock.
    r.SetLevelInfo(24, F::Fail, 10, 0);
    EXPECT_EQ(r.UnlockLevelId, 24);
    EXPECT_FALSE(r.LastFightHasUnlock);
    r.SetLevelInfo(24, F::Success, 10, 50);
    EXPECT_EQ(r.UnlockLevelId, 25);
    EXPECT_TRUE(r.LastFightHasUnlock);
    std::vector<HousePartEnum> parts;
    for (const auto& p : r.HousePartInsts) parts.push_back(p->Part);
    // Set directly to 24, the rule runs for the first time at 25: parts in enum order.
    EXPECT_EQ(parts,
              (std::vector<HousePartEnum>{HousePartEnum::LeftPaoTa, HousePartEnum::RightPaoTa, HousePartEnum::HeXin}));
    // Passing needs a success on that level, while unlocked covers everything up to and including
    // UnlockLevelId: 25 is unlocked but not passed.
    EXPECT_TRUE(r.IsLevelPass(24));
    EXPECT_FALSE(r.IsLevelPass(25));
    EXPECT_TRUE(r.IsLevelUnlock(25));
    EXPECT_FALSE(r.IsLevelUnlock(26));
}

TEST_F(SaveTest, RewardMarksFollowTheResult) {
    struct Case {
        bool Played;
        FinishTypeEnum Type;
        int Pct;
        bool Taken1, Can1, Can2, Can3;
    };
    // All three rewards need a played level that did not fail. The second also needs at least 50
    // percent, so 49 misses it, and the third needs Perfect. A reward already taken blocks itself
    // and not the others, as the last row shows.
    const Case cases[] = {
        {false, FinishTypeEnum::Perfect, 100, false, false, false, false},
        {true, FinishTypeEnum::Fail, 100, false, false, false, false},
        {true, FinishTypeEnum::Success, 49, false, true, false, false},
        {true, FinishTypeEnum::Success, 50, false, true, true, false},
        {true, FinishTypeEnum::Perfect, 50, true, false, true, true},
    };
    for (const auto& c : cases) {
        LevelInfo info(1);
        info.IsPlayed = c.Played;
        info.FinishType = c.Type;
        info.HouseRemainBloodPct = c.Pct;
        info.IsReceiveReward1 = c.Taken1;
        EXPECT_EQ(info.CanReceiveReward1(), c.Can1);
        EXPECT_EQ(info.CanReceiveReward2(), c.Can2);
        EXPECT_EQ(info.CanReceiveReward3(), c.Can3);
    }
}

TEST_F(SaveTest, FormatExpandsThePlaceholders) {
    GameRuntimeData::Instance();
    // A fixed seed makes the draws below repeat from run to run.
    eng::Random::Shared().Seed(7);
    auto drawings = MaterialInst::Format({{5, 1}});
    ASSERT_EQ(drawings.MaterialInsts.size(), 1u);
    EXPECT_GE(drawings.MaterialInsts[0].DataId, 6);
    EXPECT_LE(drawings.MaterialInsts[0].DataId, 11);
    EXPECT_EQ(drawings.MaterialInsts[0].Num, 1);

    // Thirty draws may land on several ids and split into several stacks, so the sum is compared
    // and not the number of stacks.
    auto many = MaterialInst::Format({{5, 30}});
    int total = 0;
    for (const auto& m : many.MaterialInsts) total += m.Num;
    EXPECT_EQ(total, 30);

    // Unlike id 5, id 13 is drawn once for the whole amount: 30 stay together in one stack of a
    // single skill material. The ordinary id 46 passes through unchanged and keeps its place.
    auto manuals = MaterialInst::Format({{13, 30}, {46, 2}});
    ASSERT_EQ(manuals.MaterialInsts.size(), 2u);
    auto skillIds = MaterialInst::MaterialSkillIds();
    EXPECT_NE(std::find(skillIds.begin(), skillIds.end(), manuals.MaterialInsts[0].DataId), skillIds.end());
    EXPECT_EQ(manuals.MaterialInsts[0].Num, 30);
    EXPECT_EQ(manuals.MaterialInsts[1], MaterialInst(46, 2));

    // Crystals are separate objects and not a stack, so an amount of 3 becomes three instances in
    // the other list.
    auto crystals = MaterialInst::Format({{50, 3}});
    EXPECT_TRUE(crystals.MaterialInsts.empty());
    ASSERT_EQ(crystals.JingShiInsts.size(), 3u);
    for (const auto& c : crystals.JingShiInsts) EXPECT_EQ(c->Quality, 4);

    auto shards = MaterialInst::Format({{31, 10}});
    total = 0;
    for (const auto& m : shards.MaterialInsts) {
        EXPECT_GE(m.DataId, 32);
        EXPECT_LE(m.DataId, 43);
        total += m.Num;
    }
    EXPECT_EQ(total, 10);
}

TEST_F(SaveTest, RecordOperationsRefuseWhatTheLoaderWouldNotRead) {
    auto& r = GameRuntimeData::Instance();
    const size_t tasks = r.TaskInsts.size(), achievements = r.Achievements.size(), builds = r.BuildInsts.size();
    // An unknown id still yields something writable, so callers need no null check, but the write
    // must not end up in the record. The sizes taken above prove that nothing was added.
    r.Task(777).FinishNum = 3;
    r.Achievement(999).IsReceived = true;
    EXPECT_NE(r.BuildInst(42), nullptr);
    EXPECT_FALSE(r.SetLevelInfo(100000, FinishTypeEnum::Success, 10, 50));
    // A finish type outside the enum is refused just like an unknown level, leaving the result map
    // and UnlockLevelId untouched.
    EXPECT_FALSE(r.SetLevelInfo(1, static_cast<FinishTypeEnum>(7), 10, 50));
    EXPECT_EQ(r.TaskInsts.size(), tasks);
    EXPECT_EQ(r.Achievements.size(), achievements);
    EXPECT_EQ(r.BuildInsts.size(), builds);
    EXPECT_TRUE(r.IdToLevelInfos.empty());
    EXPECT_EQ(r.UnlockLevelId, 1);
    for (const char* what : {"task id 777", "achievement id 999", "building type 42", "level id 100000"})
        EXPECT_TRUE(Logs.Contains(what, eng::LogType::Error)) << what;
    // A position that is not a number is saved as the building's default place.
    r.BuildInsts[0]->PosX = std::nanf("");
    ASSERT_TRUE(r.OpSave());
    // Dropping the record makes the next Instance() load what OpSave wrote. Logs are emptied as
    // well, so the error count covers the load alone.
    GameRuntimeData::Clear();
    Logs.Clear();
    EXPECT_TRUE(std::isfinite(GameRuntimeData::Instance().BuildInsts[0]->PosX));
    EXPECT_EQ(Logs.Count(eng::LogType::Error), 0);  // the saved record needed no repair
}

namespace {

// Stands in for the leaderboard service and keeps the reported scores in call order. The Done
// callbacks are not invoked.
class ScorePlatform : public Base::Util::ILeaderboardPlatform {
public:
    void Authenticate(Done) override {}
    void ReportScore(const std::string& id, int64_t score, Done) override { Scores.emplace_back(id, score); }
    void ReportProgress(const std::string&, double, Done) override {}
    void ShowLeaderboardUI() override {}
    std::vector<std::pair<std::string, int64_t>> Scores;
};

}  // namespace

TEST_F(SaveTest, DiamondsGoToTheDiamondLeaderboardAfterEveryGainAndSpend) {
    auto boards = std::make_shared<ScorePlatform>();
    const std::string platform = eng::Application::PlatformName();
    // Platform name and leaderboard are static state shared with other tests, so both are put back
    // at the end.
    eng::Application::SetPlatformName("IPhonePlayer");
    Base::Util::RankManager::SetPlatform(boards);
    auto& r = GameRuntimeData::Instance();
    r.AddZuanShi(30);
    r.AddZuanShiNoNotify(5);
    EXPECT_TRUE(r.CostZuanShi(10));
    EXPECT_FALSE(r.CostZuanShi(1000));  // refused: nothing to report
    using Score = std::pair<std::string, int64_t>;
    // Reports carry the new balance and not the change: 30, then 30 + 5, then 35 - 10. The
    // NoNotify variant skips no report.
    EXPECT_EQ(boards->Scores, (std::vector<Score>{{"Diamond", 30}, {"Diamond", 35}, {"Diamond", 25}}));
    Base::Util::RankManager::SetPlatform(nullptr);
    eng::Application::SetPlatformName(platform);
}

TEST_F(SaveTest, ExperienceAtTheLastLevelGrowsWithoutOverflow) {
    auto& r = GameRuntimeData::Instance();
    int last = 0;
    for (const auto& row : Base::Util::TablesUtil::Tables().TbLevelUp().DataList()) last = std::max(last, row.Id);
    r.Level = last;
    r.AddExp(INT_MAX);
    // The first grant already fills the counter, so the second starts at INT_MAX and would wrap if
    // it were simply added.
    r.AddExp(INT_MAX);
    EXPECT_EQ(r.Level, last);
    EXPECT_EQ(r.Exp, INT_MAX);
}
