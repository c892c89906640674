// The record's daily state: cards, the daily refresh, sign-in, funds, tasks, top-up events and packs.
#include "TimerFixture.h"

#include <fstream>

#include <nlohmann/json.hpp>
#include "holdout_paths.h"

using GM::GameApp;
using GM::TimeUtil;

namespace {

// Lifetime of a card in seconds, 30 x 86400.
constexpr int64_t Card = 2592000;

// ---- cards and the daily refresh ----

TEST_F(TimerTest, ACardEndsExactlyThirtyDaysAfterItsGrant) {
    Boot(Local(5, 13));
    const int64_t now = GameApp::NowTime();
    // One second of the card is left. At an age of exactly Card it has ended: the bound belongs to
    // the expired side.
    Data().MapKeyToBuyTime[GameRuntimeData::BuyTimeYueKa1] = now - Card + 1;
    EXPECT_EQ(Data().CheckBuyTime(GameRuntimeData::BuyTimeYueKa1), now - Card + 1);
    eng::Engine::Step(1);
    EXPECT_EQ(Data().CheckBuyTime(GameRuntimeData::BuyTimeYueKa1), 0);
    // CheckBuyTime does more than answer: on an ended card it also clears the stored time and
    // saves, so the plain BuyTime and the saved record read 0 afterwards.
    EXPECT_EQ(Data().BuyTime(GameRuntimeData::BuyTimeYueKa1), 0);
    EXPECT_EQ(Saved()->BuyTime(GameRuntimeData::BuyTimeYueKa1), 0);
    EXPECT_EQ(Data().CheckBuyTime("none"), 0);

    Data().YueKa2Level = 2;
    Data().MapKeyToBuyTime[GameRuntimeData::BuyTimeYueKa2] = GameApp::NowTime() - Card;
    // The stored level of 2 does not count once the time of the card has run out. The cap bonus
    // goes with it, so the final cap falls back to TiLiMax.
    EXPECT_EQ(Data().CheckYueKa2Level(), 0);
    EXPECT_EQ(Data().TiLiFinalMax(), Data().TiLiMax);
}

TEST_F(TimerTest, DailyRefreshSweepsFollowThePrivilegeCard) {
    Boot(Local(5, 13));
    struct {
        int Level;
        bool Card;
        int Sweeps;
    } cases[] = {{0, false, 3}, {1, true, 6}, {2, true, 8}};
    for (const auto& c : cases) {
        Data().MapKeyToBuyTime.clear();
        if (c.Card) Data().MapKeyToBuyTime[GameRuntimeData::BuyTimeYueKa2] = GameApp::NowTime() - 100;
        Data().YueKa2Level = c.Level;
        // Called directly, RefreshReward does not ask whether 06:00 has passed; that decision
        // belongs to the check. So it can run three times in the same second here.
        Data().RefreshReward();
        EXPECT_EQ(Data().SaoDangRemainNum, c.Sweeps) << c.Level;
    }
}

TEST_F(TimerTest, DailyRefreshResetsTheDayLimits) {
    Boot(Local(5, 13));
    GameRuntimeData& r = Data();
    r.DayAdCount = 40;
    r.FightRewardDoubleRemainNum = 0;
    // Two kinds of map take part. This one is updated in place, so the entry 12 keeps its 1. The
    // store and chest maps below are rebuilt, so ids outside the daily set, such as 9 in the next
    // line, disappear.
    r.MaterialIdToBuyAdRemainNum = {{46, 0}, {12, 1}};
    r.StoreJinBiStoreIdLookedAd = {{1, true}, {9, true}};
    r.StoreZuanShiStoreIdAdRemainNum = {{1, 0}, {2, 4}};
    r.StoreZuanShiStoreIdBuyRemainNum = {{1, 0}, {2, 1}};
    r.BaoXiangIdToAdRemainNum = {{1, 0}, {3, 0}};
    r.LiLianIdToAdRemainNUm = {{2, 0}};
    // A lone, finished task 3. The refresh does not merge it but builds the whole list again, with
    // task 1 in front and all progress at 0.
    r.TaskInsts = {TaskInst(3)};
    r.TaskInsts[0].FinishNum = 3;
    r.RefreshReward();
    EXPECT_EQ(r.DayAdCount, 0);
    EXPECT_EQ(r.FightRewardDoubleRemainNum, 3);
    EXPECT_EQ(r.MaterialBuyAdRemainNum(46), 3);
    EXPECT_EQ(r.MaterialBuyAdRemainNum(12), 1);  // other entries keep their values
    EXPECT_EQ(r.MaterialBuyZuanshiRemainNum(49), 3);
    EXPECT_EQ(r.StoreJinBiStoreIdLookedAd, (std::map<int, bool>{{1, false}}));
    EXPECT_EQ(r.StoreZuanShiStoreIdAdRemainNum, (std::map<int, int>{{1, 10}}));
    EXPECT_EQ(r.StoreZuanShiStoreIdBuyRemainNum, (std::map<int, int>{{1, 3}, {2, 3}, {3, 3}}));
    EXPECT_EQ(r.BaoXiangIdToAdRemainNum, (std::map<int, int>{{1, 1}, {2, 1}, {3, 1}}));
    EXPECT_EQ(r.LiLianIdToAdRemainNUm, (std::map<int, int>{{1, 2}, {2, 2}, {3, 2}, {4, 2}}));
    EXPECT_EQ(r.StoreMaterialStoreIdRemainBuyNum.size(), 6u);
    ASSERT_EQ(r.TaskInsts.size(), 6u);
    EXPECT_EQ(r.TaskInsts[0].DataId, 1);
    EXPECT_EQ(r.TaskInsts[0].FinishNum, 0);
    EXPECT_EQ(r.RewardLastRefreshTime, GameApp::NowTime());
}

TEST_F(TimerTest, StoreCountersFillAnEmptyMapFirst) {
    Boot(Local(5, 13));
    GameRuntimeData& r = Data();
    r.StoreZuanShiStoreIdBuyRemainNum.clear();
    EXPECT_EQ(r.StoreZuanShiBuyRemainNum(2), 3);
    // The defaults come in only while the map is empty. It no longer is, so id 3 reads 0 here,
    // although the daily refresh would set it to 3.
    r.StoreZuanShiStoreIdBuyRemainNum[2] = 1;
    EXPECT_EQ(r.StoreZuanShiBuyRemainNum(3), 0);
    r.StoreZuanShiStoreIdAdRemainNum.clear();
    EXPECT_EQ(r.StoreZuanShiAdRemainNum(2), 0);
    EXPECT_EQ(r.StoreZuanShiAdRemainNum(1), 10);
    EXPECT_EQ(r.MaterialBuyAdRemainNum(999), 0);
}

// ---- sign-in ----

TEST_F(TimerTest, SignInRewardsOpenByDayAndTrack) {
    Boot(Local(5, 13));
    GameRuntimeData& r = Data();
    r.SignDayIndex = 2;
    r.SignReceivedIndexs = {0, 2};
    // On day 2 the open indexes are those up to 5. Index 5 is senior and still locked, 4 is free,
    // 6 belongs to tomorrow and 2 is already taken.
    EXPECT_FALSE(r.SignCanReceive(5));
    EXPECT_TRUE(r.SignCanReceive(4));
    EXPECT_FALSE(r.SignCanReceive(6));
    EXPECT_FALSE(r.SignCanReceive(2));
    r.SignSeniorIsUnlock = true;
    EXPECT_TRUE(r.SignCanReceive(5));
    // The senior reward of day 0: unlocking the track opens the past days as well, not just today.
    EXPECT_TRUE(r.SignCanReceive(1));

    EXPECT_TRUE(r.SignReceive(5));  // the senior reward does not arm the move
    EXPECT_FALSE(r.SignIsWaitNext);
    EXPECT_FALSE(r.SignReceive(5));
    EXPECT_TRUE(r.SignReceive(4));
    EXPECT_TRUE(r.SignIsWaitNext);
    EXPECT_EQ(r.SignLastTime, GameApp::NowTime());
    // With the senior track unlocked a day is finished when both of its rewards are taken: 4 and 5
    // for day 2. Day 1 still lacks 3.
    EXPECT_TRUE(r.SignFinish(2));
    EXPECT_FALSE(r.SignFinish(1));
    EXPECT_TRUE(r.HasSign());  // senior rewards of days 0 and 1

    // Moves on in the same second as the claim, so it looks at the flag and not at the date.
    // Waiting for midnight is up to the caller, as CheckReward does. Clearing the flag makes a
    // second call harmless.
    r.SignCheckNext();
    EXPECT_EQ(r.SignDayIndex, 3);
    EXPECT_FALSE(r.SignIsWaitNext);
    r.SignCheckNext();  // not armed: nothing
    EXPECT_EQ(r.SignDayIndex, 3);
}

TEST_F(TimerTest, TheSeventhDayMovesOnOnlyWhenTheWeekIsTaken) {
    Boot(Local(5, 13));
    GameRuntimeData& r = Data();
    r.SignDayIndex = 6;
    r.SignSeniorIsUnlock = true;
    // Both rewards of the first six days, so only 12 and 13 are left. On other days the free
    // reward arms the move by itself; on the last day the wrap empties the list, and moving on
    // with 13 open would lose it.
    r.SignReceivedIndexs = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    EXPECT_TRUE(r.SignReceive(12));  // 13 still open
    EXPECT_FALSE(r.SignIsWaitNext);
    EXPECT_TRUE(r.SignReceive(13));  // the week is taken: the senior reward arms it
    EXPECT_TRUE(r.SignIsWaitNext);
    EXPECT_FALSE(r.HasSign());
    r.SignCheckNext();
    EXPECT_EQ(r.SignDayIndex, 0);
    EXPECT_TRUE(r.SignReceivedIndexs.empty());

    // Without the senior track the free reward of the seventh day ends the week at once.
    r.SignSeniorIsUnlock = false;
    r.SignDayIndex = 6;
    r.SignReceivedIndexs = {0, 2, 4, 6, 8, 10};
    EXPECT_TRUE(r.SignReceive(12));
    EXPECT_TRUE(r.SignIsWaitNext);
}

// ---- funds, tasks, codex ----

TEST_F(TimerTest, FundsCountTracksTwoAndThreeAboveLevelFifty) {
    Boot(Local(5, 13));
    GameRuntimeData& r = Data();
    std::vector<int> all;
    // One level beyond the bound of 50, from which the rules for locked tracks change.
    for (int level = 1; level <= 51; ++level) all.push_back(level);
    r.Level = 51;
    r.JiJin1ReceivedLevels = all;
    r.JiJin2ReceivedLevels = all;
    r.JiJin3ReceivedLevels = all;
    EXPECT_FALSE(r.HasJiJin());
    r.JiJin3ReceivedLevels.pop_back();  // locked track 3, but the level is above 50
    EXPECT_TRUE(r.HasJiJin());
    r.Level = 50;
    // Forty-nine levels are open on track 3, yet it is locked and the level is not above 50. The
    // unlock alone then turns the answer.
    r.JiJin3ReceivedLevels = {1};
    EXPECT_FALSE(r.HasJiJin());  // at 50 locked tracks do not count
    r.JiJin3IsUnlock = true;
    EXPECT_TRUE(r.HasJiJin());
    // At level 0 no fund level has been reached, so even an unlocked track has nothing to take.
    r.Level = 0;
    EXPECT_FALSE(r.HasJiJin());
}

TEST_F(TimerTest, TasksStopAtTheirTotal) {
    Boot(Local(5, 13));
    GameRuntimeData& r = Data();
    EXPECT_FALSE(r.HasReceiveTask());
    // Progress is cut at the total of the task, 30. It stays there, so a task already taken does
    // not grow past it or ask to be taken again.
    r.FinishTask(1, 100);
    EXPECT_EQ(r.Task(1).FinishNum, 30);
    EXPECT_TRUE(r.HasReceiveTask());
    r.Task(1).IsReceived = true;
    r.FinishTask(1, 5);
    EXPECT_EQ(r.Task(1).FinishNum, 30);
    EXPECT_FALSE(r.HasReceiveTask());
    r.TaskInsts.clear();
    // After the append the list holds one task. The unknown id 77 then leaves the size at 1, since
    // only ids with a table row are added.
    r.FinishTask(5, 1);  // missing: appended
    EXPECT_EQ(r.Task(5).FinishNum, 1);
    r.FinishTask(77, 1);  // unknown to the table: not recorded
    EXPECT_EQ(r.TaskInsts.size(), 1u);
}

TEST_F(TimerTest, AchievementsCompleteAndUntaken) {
    Boot(Local(5, 13));
    GameRuntimeData& r = Data();
    // All other achievements are marked as taken, so the answer depends on number 3 alone, which
    // is complete at 1000 kills and not at 999.
    for (const auto& row : Base::Util::TablesUtil::Tables().TbAchievement().DataList())
        r.Achievement(row.Id).IsReceived = row.Id != 3;
    r.KillMonsterCount = 999;
    EXPECT_FALSE(r.HasAchievement());
    r.KillMonsterCount = 1000;
    EXPECT_TRUE(r.HasAchievement());
    r.Achievement(3).IsReceived = true;
    EXPECT_FALSE(r.HasAchievement());
}

TEST_F(TimerTest, CodexRewardsLeftToTake) {
    Boot(Local(5, 13));
    GameRuntimeData& r = Data();
    r.ZombieUnlockIds = {1, 2};
    r.ZombieRewardReceivedIds = {1};
    EXPECT_TRUE(r.ZombieHasUnReceiveReward());
    r.ZombieRewardReceivedIds.push_back(2);
    EXPECT_FALSE(r.ZombieHasUnReceiveReward());
}

// ---- top-up events ----

TEST_F(TimerTest, CumulativeTopUpFillsRoundsOfTheLargestCondition) {
    Boot(Local(5, 13));
    GameRuntimeData& r = Data();
    int raised = 0;
    GameRuntimeData::OnChongZhiChange.Add([&] { ++raised; });
    const int64_t today = TimeUtil::BeginOfDay(GameApp::NowTime());
    EXPECT_EQ(GameRuntimeData::ChongZhiTotalCap(), 3000);
    // 100 short of a full round. The 300 is split: 100 closes this round at 3000 and 200 opens the
    // next. The running total counts what was topped up, 300, and not the 2900 put in here by
    // hand.
    r.HuoDongTotalChongZhiInsts = {HuoDongChongZhiInst{2900, {}}};
    r.ChongZhiSummation(300, today);
    ASSERT_EQ(r.HuoDongTotalChongZhiInsts.size(), 2u);
    EXPECT_EQ(r.HuoDongTotalChongZhiInsts[0].Num, 3000);
    EXPECT_EQ(r.HuoDongTotalChongZhiInsts[1].Num, 200);
    EXPECT_EQ(r.HuoDongTotalChongZhi, 300);
    // Raised once for the top-up, not once for each round that it touches.
    EXPECT_EQ(raised, 1);
    // 200 + 7000 = 7200, which is two full rounds and 1200 in a third.
    r.ChongZhiSummation(7000, today);  // several rounds at once
    ASSERT_EQ(r.HuoDongTotalChongZhiInsts.size(), 4u);
    EXPECT_EQ(r.HuoDongTotalChongZhiInsts[2].Num, 3000);
    EXPECT_EQ(r.HuoDongTotalChongZhiInsts[3].Num, 1200);

    // A round is removed once every cumulative reward of it is taken.
    for (int id = 21; id <= 26; ++id) r.HuoDongTotalChongZhiInsts[0].DataIdToReceived[id] = true;
    // One of six rewards taken is not enough, so this round stays and moves to the front when the
    // one before it is removed.
    r.HuoDongTotalChongZhiInsts[1].DataIdToReceived[21] = true;
    r.ChongZhiClearReceived();
    EXPECT_EQ(r.HuoDongTotalChongZhiInsts.size(), 3u);
    EXPECT_EQ(r.HuoDongTotalChongZhiInsts[0].Num, 3000);
}

TEST_F(TimerTest, ADayCountsInACycleUntilItReachesTheThreshold) {
    Boot(Local(5, 13));
    GameRuntimeData& r = Data();
    const int64_t today = TimeUtil::BeginOfDay(GameApp::NowTime());
    r.ChongZhiSummation(60, today);
    r.ChongZhiSummation(60, today);
    // The 60 cycle already has its 60 for today and ignores this amount. The 300 cycle stands at
    // 120, below its threshold, and takes the amount whole: 420, not cut at 300.
    r.ChongZhiSummation(300, today);
    EXPECT_EQ(r.HuoDongDayRound60ChongZhiInsts.at(0).DayToChongZhiInsts.at(today).Num, 60);
    EXPECT_EQ(r.HuoDongDayRound300ChongZhiInsts.at(0).DayToChongZhiInsts.at(today).Num, 420);
    EXPECT_EQ(r.HuoDongDayRound60ChongZhiInsts[0].MatchDay(60), 1);
    EXPECT_EQ(r.HuoDongDayRound300ChongZhiInsts[0].MatchDay(300), 1);
    // The next day counts again.
    r.ChongZhiSummation(30, today + 86400);
    EXPECT_EQ(r.HuoDongDayRound60ChongZhiInsts[0].DayToChongZhiInsts.at(today + 86400).Num, 30);
    // DayEntry counts qualifying days only. Number 0 is today; number 1 does not exist yet,
    // because the next day has 30 of the 60 needed.
    auto [day, record] = r.HuoDongDayRound60ChongZhiInsts[0].DayEntry(0, 60);
    EXPECT_EQ(day, today);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(r.HuoDongDayRound60ChongZhiInsts[0].DayEntry(1, 60).second, nullptr);
}

TEST_F(TimerTest, SevenQualifyingDaysEndACycleWhichIsRemovedOnceTaken) {
    Boot(Local(5, 13));
    GameRuntimeData& r = Data();
    const int64_t first = TimeUtil::BeginOfDay(GameApp::NowTime());
    for (int d = 0; d < 8; ++d) r.ChongZhiSummation(60, first + d * 86400);
    ASSERT_EQ(r.HuoDongDayRound60ChongZhiInsts.size(), 2u);
    EXPECT_EQ(r.HuoDongDayRound60ChongZhiInsts[0].MatchDay(60), 7);
    EXPECT_EQ(r.HuoDongDayRound60ChongZhiInsts[1].MatchDay(60), 1);
    EXPECT_EQ(r.HuoDongDayRound300ChongZhiInsts[0].MatchDay(300), 0);
    // No day reached 300, so this cycle has not ended and all eight days stay in it. A cycle is
    // closed by seven qualifying days, not by seven days on the calendar.
    EXPECT_EQ(r.HuoDongDayRound300ChongZhiInsts[0].DayToChongZhiInsts.size(), 8u);

    // Refers into the list that ChongZhiClearReceived erases from, so it is not used after that
    // call; the later lines index the list again.
    HuoDongDayRoundChongZhiInst& done = r.HuoDongDayRound60ChongZhiInsts[0];
    for (auto& [day, rec] : done.DayToChongZhiInsts) rec.DataIdToReceived[0] = true;
    // Besides the reward of each day a cycle has rewards for 2, 4 and 6 qualifying days. With the
    // one for 6 open the cycle must stay, or that reward would be lost.
    done.SummationDayToReceived = {{2, true}, {4, true}};
    r.ChongZhiClearReceived();
    EXPECT_EQ(r.HuoDongDayRound60ChongZhiInsts.size(), 2u);  // day 6 reward untaken
    r.HuoDongDayRound60ChongZhiInsts[0].SummationDayToReceived[6] = true;
    EXPECT_TRUE(r.HuoDongDayRound60ChongZhiInsts[0].IsMatchDayAllReceived(60));
    r.ChongZhiClearReceived();
    ASSERT_EQ(r.HuoDongDayRound60ChongZhiInsts.size(), 1u);
    EXPECT_EQ(r.HuoDongDayRound60ChongZhiInsts[0].MatchDay(60), 1);
}

// A data set whose cumulative rows give no positive round size.
class NoRoundSizeTest : public TimerTest {
protected:
    // Writes an edited copy of the data into the test's own directory and points the engine at it.
    // The source data is only read, so other tests keep their round size.
    void SetUp() override {
        namespace fs = std::filesystem;
        const fs::path source = fs::path(HOLDOUT_SOURCE_DIR) / "data" / "Resources";
        const fs::path copy = Dirs.Root() / "Resources";
        // fs::copy creates the target directory itself but not missing parents above it.
        fs::create_directories(copy / "GenerateDatas");
        fs::copy(source / "GenerateDatas", copy / "GenerateDatas", fs::copy_options::recursive);
        const fs::path file = copy / "GenerateDatas" / "json" / "common_tbhuodong.json";
        // The temporary stream is closed at the end of this statement, before the same file is
        // opened for writing below.
        nlohmann::json rows = nlohmann::json::parse(std::ifstream(file));
        for (auto& row : rows)
            if (row["name"] == GameRuntimeData::ChongZhiTotalName) row["condition"] = 0;
        // This temporary is flushed and closed at the semicolon, so the file is complete before
        // the tables are loaded from it.
        std::ofstream(file) << rows.dump();
        TimerTest::SetUp();
        // The order matters: old tables out, root moved, tables read again. A load before SetRoot
        // would not see the zero conditions.
        Base::Util::TablesUtil::Unload();
        eng::Resources::SetRoot(copy);
        Base::Util::TablesUtil::Load();
    }
    void TearDown() override {
        TimerTest::TearDown();
        // The tables are shared by the whole process. Dropping them here keeps the zero conditions
        // out of the tests that follow.
        Base::Util::TablesUtil::Unload();
    }
};

TEST_F(NoRoundSizeTest, CumulativeTopUpWithoutARoundSizeKeepsOneCount) {
    Boot(Local(5, 13));
    GameRuntimeData& r = Data();
    EXPECT_EQ(GameRuntimeData::ChongZhiTotalCap(), 0);
    // With a cap of 0 there is no size to split by, so the amount is kept whole in one open round.
    r.ChongZhiSummation(300, TimeUtil::BeginOfDay(GameApp::NowTime()));
    ASSERT_EQ(r.HuoDongTotalChongZhiInsts.size(), 1u);
    EXPECT_EQ(r.HuoDongTotalChongZhiInsts[0].Num, 300);
}

// ---- research and generator ----

TEST_F(TimerTest, ResearchAndPacksOnTheRecord) {
    Boot(Local(5, 13));
    GameRuntimeData& r = Data();
    int raised = 0;
    GameRuntimeData::OnTiLiChange.Add([&] { ++raised; });
    r.TiLiMax = 20;
    r.TiLiYanFaStartTime = GameApp::NowTime() - GameRuntimeData::TiLiYanFaSeconds - 5;
    // Not cut at 0: a negative value tells how long the research has been overdue.
    EXPECT_EQ(r.TiLiYanFaRemainSecond(), -5);
    r.TiLiYanFaFinish();
    EXPECT_EQ(r.TiLiMax, 25);
    EXPECT_EQ(r.TiLiYanFaStartTime, 0);
    EXPECT_EQ(raised, 1);

    r.FaDianJiInsts.clear();
    for (int i = 1; i <= 9; ++i) r.AddFaDianJiInst(i);
    EXPECT_EQ(r.FaDianJiInsts.size(), 9u);
    r.AddFaDianJiInst(10);  // the tenth drops the oldest
    ASSERT_EQ(r.FaDianJiInsts.size(), 9u);
    // Nine is the limit. Adding 10 pushes out 1, and the list runs from 2 to 10.
    EXPECT_EQ(r.FaDianJiInsts.front().FinishTime, 2);
    EXPECT_EQ(r.TiLiLastFinishTime, 10);
    // Index 4 holds the pack with time 6. A collected pack has nothing left to give, so it makes
    // room before the older uncollected 2, which stays in front.
    r.FaDianJiInsts[4].IsReceived = true;  // a collected one goes first
    r.AddFaDianJiInst(11);
    ASSERT_EQ(r.FaDianJiInsts.size(), 9u);
    EXPECT_EQ(r.FaDianJiInsts.front().FinishTime, 2);
    for (const auto& p : r.FaDianJiInsts) EXPECT_NE(p.FinishTime, 6);
}

}  // namespace
