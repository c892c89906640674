// The daily check and the timers of the application object, on the injected clock under UTC+8.
#include "TimerFixture.h"

#include <algorithm>
#include <vector>

using GM::GameApp;
using GM::TimeUtil;

namespace {

// Compares the whole message. The countdown lines, such as 61200秒后刷新奖励, end in the same words, so
// a substring search would count them as refreshes too.
int Refreshes(const support::LogCapture& logs) {
    int n = 0;
    for (const auto& e : logs.Entries())
        if (e.Message == "刷新奖励") ++n;
    return n;
}

// Keeps the stored order, so front() is the oldest pack and back() the newest as long as packs are
// appended in time order. Whether a pack was collected is not part of the result.
std::vector<int64_t> PackTimes() {
    std::vector<int64_t> times;
    for (const auto& p : GameRuntimeData::Instance().FaDianJiInsts) times.push_back(p.FinishTime);
    return times;
}

// ---- daily refresh ----

TEST_F(TimerTest, FirstStartRefreshesOnceAndTheSameDayNotAgain) {
    GameApp* app = Boot(Local(5, 13));
    Data();  // a new game refreshes in its Init
    EXPECT_EQ(Refreshes(Logs), 1);
    // The refresh in Init has stamped the record with the current time, so this check finds the
    // period already served. It still logs the countdown and arms both timers: 13:00 to 06:00 is
    // 17 h, or 61200 s.
    app->CheckReward(GameApp::NowDateTime());
    EXPECT_EQ(Refreshes(Logs), 1);
    EXPECT_TRUE(Logs.Contains("61200秒后刷新奖励"));  // tomorrow 06:00
    EXPECT_TRUE(app->IsInvoking("NextRefreshReward"));
    EXPECT_TRUE(app->IsInvoking("NextDayStart"));
}

// LastRefresh and Now are absolute seconds from Local. NextLog carries the seconds from Now to the
// next 06:00, whether or not the check refreshes.
struct RefreshCase {
    const char* Name;
    int64_t LastRefresh;
    int64_t Now;
    bool Refreshes;
    const char* NextLog;
};

// The period turns at 06:00 and not at midnight: a refresh on the 5th at 06:10 still covers the
// 6th at 05:59. At 06:00 sharp the new period has begun, so the next refresh is a full 86400 s off
// and not 0. Several missed days give one refresh, not one for each day.
TEST_F(TimerTest, DailyRefreshOncePerSixOClockPeriod) {
    const RefreshCase cases[] = {
        {"same day", Local(5, 6, 10), Local(5, 23, 0), false, "25200秒后刷新奖励"},
        {"same day, refreshed at 06:00 sharp", Local(5, 6, 0), Local(5, 23, 0), false, "25200秒后刷新奖励"},
        {"next day before 06:00", Local(5, 6, 10), Local(6, 5, 59), false, "60秒后刷新奖励"},
        {"next day at 06:00", Local(5, 6, 10), Local(6, 6, 0), true, "86400秒后刷新奖励"},
        {"next day afternoon", Local(5, 6, 10), Local(6, 13, 0), true, "61200秒后刷新奖励"},
        {"three days missed", Local(2, 7, 0), Local(5, 13, 0), true, "61200秒后刷新奖励"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case starts from a fresh engine and an empty record, so timers and stamps of the
        // case before cannot reach it.
        eng::Engine::Reset();
        GameRuntimeData::Clear();
        GameApp* app = Boot(c.Now);
        Data().RewardLastRefreshTime = c.LastRefresh;
        Data().DayAdCount = 7;
        // Must come after the first use of Data(): creating the record refreshes once by itself,
        // and that log entry would be counted as a refresh by the check.
        Logs.Clear();
        app->CheckReward(GameApp::NowDateTime());
        EXPECT_EQ(Refreshes(Logs), c.Refreshes ? 1 : 0);
        EXPECT_EQ(Data().DayAdCount, c.Refreshes ? 0 : 7);
        // The stamp is the moment of the check and not the 06:00 it stands for: the afternoon case
        // stores 13:00. Without a refresh the old stamp has to stay as it was.
        EXPECT_EQ(Data().RewardLastRefreshTime, c.Refreshes ? c.Now : c.LastRefresh);
        EXPECT_TRUE(Logs.Contains(c.NextLog));
        if (c.Refreshes) {
            EXPECT_EQ(Saved()->RewardLastRefreshTime, c.Now);
        }
    }
}

TEST_F(TimerTest, TheSixOClockRefreshFiresWhileABattleIsPaused) {
    GameApp* app = Boot(Local(6, 5, 59));
    Data().RewardLastRefreshTime = Local(5, 6, 10);
    app->CheckReward(GameApp::NowDateTime());
    Logs.Clear();
    eng::Time::SetTimeScale(0.0f);
    // Game time stands still at scale 0, so a timer on scaled time would not fire at all. From
    // 05:59:00 this ends at 05:59:59.5, half a second early; the next second crosses 06:00.
    eng::Engine::RunSeconds(59.5);
    EXPECT_EQ(Refreshes(Logs), 0);
    eng::Engine::RunSeconds(1.0);
    EXPECT_EQ(Refreshes(Logs), 1);
    EXPECT_EQ(Data().RewardLastRefreshTime, Local(6, 6, 0));
    EXPECT_TRUE(Logs.Contains("86400秒后刷新奖励"));
}

// Delays are real seconds: across a daylight-saving change the 06:00 refresh still comes at 06:00.
TEST_F(TimerTest, TheRefreshComesAtSixAcrossADaylightSavingChange) {
    // RealToSix is the true length of the night in seconds. From 20:00 to 06:00 is 10 h on the
    // wall clock, but 9 h (32400 s) when an hour is skipped and 11 h (39600 s) when one is
    // repeated.
    struct {
        const char* Name;
        int Month, Day;  // the evening before the change, 20:00
        double RealToSix;
        const char* NextLog;
    } cases[] = {
        {"clocks go forward", 3, 30, 9 * 3600, "32400秒后刷新奖励"},
        {"clocks go back", 10, 26, 11 * 3600, "39600秒后刷新奖励"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        eng::Engine::Reset();
        GameRuntimeData::Clear();
        // A POSIX zone rule: summer time starts on the last Sunday of March at 02:00 and ends on
        // the last Sunday of October at 03:00. Both moments lie between the 20:00 start and the
        // 06:00 refresh.
        eng::Clock::SetZone("CET-1CEST,M3.5.0,M10.5.0/3");
        GameApp* app = Boot(Local(c.Day, 20, 0, 0, c.Month));
        Data().RewardLastRefreshTime = GameApp::NowTime();
        Logs.Clear();
        app->CheckReward(GameApp::NowDateTime());
        EXPECT_TRUE(Logs.Contains(c.NextLog));
        // Stops one second before the real delay is over; the 2 s step then passes it. A delay
        // worked out as a plain 10 h would come an hour late in spring and an hour early in
        // autumn.
        eng::Engine::Step(c.RealToSix - 1);
        EXPECT_EQ(Refreshes(Logs), 0);
        eng::Engine::Step(2);
        EXPECT_EQ(Refreshes(Logs), 1);
        EXPECT_EQ(GameApp::NowDateTime().Hour(), 6);
    }
}

// ---- sign-in rollover ----

TEST_F(TimerTest, SignInMovesOnAtMidnightNotBefore) {
    GameApp* app = Boot(Local(5, 5, 59));
    Data().SignDayIndex = 2;
    // Day d owns two reward indexes, 2d for the free one and 2d + 1 for the senior one. So 0 and 2
    // are the free rewards of days 0 and 1, and 4 is that of day 2.
    Data().SignReceivedIndexs = {0, 2};
    ASSERT_TRUE(Data().SignReceive(4));  // today's free reward arms the move
    ASSERT_TRUE(Data().SignIsWaitNext);
    app->CheckReward(GameApp::NowDateTime());
    EXPECT_EQ(Data().SignDayIndex, 2);  // signed today: no move yet
    // 18 h 1 min to midnight, passed in long frames (the 06:00 check runs on the way).
    eng::Engine::Step(60.5);
    // The frame before ended at 06:00:00.5, so this one ends at 23:59:58.5. The 2 s step after it
    // crosses midnight, and only then may the day index move.
    eng::Engine::Step(18 * 3600 - 2);
    EXPECT_EQ(GameApp::NowDateTime().Hour(), 23);
    EXPECT_EQ(Data().SignDayIndex, 2);
    eng::Engine::Step(2);
    EXPECT_EQ(Data().SignDayIndex, 3);
    EXPECT_FALSE(Data().SignIsWaitNext);
}

TEST_F(TimerTest, CheckAfterAnArmedDayMovesSignInOnAndWrapsAfterTheSeventhDay) {
    GameApp* app = Boot(Local(6, 9));
    Data().SignDayIndex = 6;
    // The seven free rewards, days 0 to 6. The list has to be emptied at the wrap, or the new week
    // would find its indexes already taken.
    Data().SignReceivedIndexs = {0, 2, 4, 6, 8, 10, 12};
    Data().SignIsWaitNext = true;
    // Signed yesterday evening and checked this morning: the armed flag together with a changed
    // date lets the check move on, with no midnight timer involved.
    Data().SignLastTime = Local(5, 21);
    app->CheckReward(GameApp::NowDateTime());
    EXPECT_EQ(Data().SignDayIndex, 0);
    EXPECT_TRUE(Data().SignReceivedIndexs.empty());
    EXPECT_FALSE(Saved()->SignIsWaitNext);
}

// ---- stamina ----

struct CatchUpCase {
    int TiLi;
    int64_t Away;
    int TiLiAfter;
    int64_t StartBehindNow;  // -1: recovery stopped
    const char* NextLog;
};

// One point takes 1200 s. After 3700 s three points are due (3600 s) and 100 s are left over, so
// the start moves to 100 s before now and the next point comes in 1100 s. At 19 of 20 the first
// point reaches the cap: the other two are dropped and the start becomes 0.
TEST_F(TimerTest, StaminaCatchUpAfterTimeAway) {
    const CatchUpCase cases[] = {
        {10, 3700, 13, 100, "1100秒后恢复体力"}, {19, 3700, 20, -1, nullptr},
        {10, 1199, 10, 1199, "1秒后恢复体力"},   {0, 10 * 86400, 20, -1, nullptr},
        {10, -3000, 10, 0, "1200秒后恢复体力"},  // the clock went back: a full step from now
    };
    for (const auto& c : cases) {
        // Both inputs in one number: 10003700 is stamina 10 after 3700 s away, and 9997000 is
        // stamina 10 with the start 3000 s ahead.
        SCOPED_TRACE(c.TiLi * 1000000 + c.Away);
        eng::Engine::Reset();
        GameRuntimeData::Clear();
        GameApp* app = Boot(Local(5, 13));
        const int64_t now = GameApp::NowTime();
        // A refresh stamped now keeps the daily refresh out of the check, so that only the stamina
        // rules act on the record.
        Data().RewardLastRefreshTime = now;
        Data().TiLiMax = 20;
        SetTiLi(c.TiLi);
        Data().TiLiStartRecoverTime = now - c.Away;
        Logs.Clear();
        app->CheckReward(GameApp::NowDateTime());
        EXPECT_EQ(TiLi(), c.TiLiAfter);
        EXPECT_EQ(Data().TiLiStartRecoverTime, c.StartBehindNow < 0 ? 0 : now - c.StartBehindNow);
        EXPECT_EQ(app->IsInvoking("TiLiRecover"), c.NextLog != nullptr);
        if (c.NextLog) {
            EXPECT_TRUE(Logs.Contains(c.NextLog));
        }
        if (c.TiLiAfter != c.TiLi) {
            EXPECT_EQ(Saved()->MaterialNum(MaterialInst::ID_TILI), c.TiLiAfter);
        }
    }
}

TEST_F(TimerTest, StaminaRecoversOnRealTimeThroughABattleAtSpeedTwoAndPaused) {
    Boot(Local(5, 13));
    Data().TiLiMax = 20;
    SetTiLi(20);
    ASSERT_TRUE(Data().CostTiLi(5));  // the level start takes 5
    // Spending from the full 20 starts recovery at this moment. The start is saved at once, since
    // the time away is counted from it after a restart.
    EXPECT_EQ(Data().TiLiStartRecoverTime, GameApp::NowTime());
    EXPECT_EQ(Saved()->TiLiStartRecoverTime, GameApp::NowTime());
    eng::Time::SetTimeScale(2.0f);
    // At double speed a timer on scaled time would be due after 600 real seconds. The point must
    // come at 1200 s, between this line and the 2 s that follow.
    eng::Engine::RunSeconds(1199);
    EXPECT_EQ(TiLi(), 15);
    eng::Engine::RunSeconds(2);
    EXPECT_EQ(TiLi(), 16);
    eng::Time::SetTimeScale(0.0f);
    // 2401 s after the spend, with the last 1200 s at scale 0: the second point was due at 2400 s.
    eng::Engine::RunSeconds(1200);
    EXPECT_EQ(TiLi(), 17);
    EXPECT_EQ(Saved()->MaterialNum(MaterialInst::ID_TILI), 17);
}

TEST_F(TimerTest, ALateRecoveryStepGrantsEveryStepDueAndKeepsTheRemainder) {
    Boot(Local(5, 13));
    Data().TiLiMax = 20;
    SetTiLi(20);
    ASSERT_TRUE(Data().CostTiLi(10));
    const int64_t start = GameApp::NowTime();
    eng::Engine::Step(3700);  // one long frame: the step due at 1200 s runs at 3700 s
    EXPECT_EQ(TiLi(), 13);
    // The start moves by whole steps, 3 x 1200, and not to the time of the late frame. That keeps
    // the 100 s already waited, so the fourth point is due 4800 s after the spend: not yet at 4799
    // s, but there at 4801 s.
    EXPECT_EQ(Data().TiLiStartRecoverTime, start + 3600);
    eng::Engine::Step(1099);
    EXPECT_EQ(TiLi(), 13);
    eng::Engine::Step(2);
    EXPECT_EQ(TiLi(), 14);
}

TEST_F(TimerTest, AGrantThatReachesTheCapStopsRecovery) {
    GameApp* app = Boot(Local(5, 13));
    Data().TiLiMax = 20;
    SetTiLi(20);
    ASSERT_TRUE(Data().CostTiLi(3));
    ASSERT_TRUE(app->IsInvoking("TiLiRecover"));
    // 17 + 5 = 22: a grant may pass the cap of 20. What is above it stays, but the timer and the
    // start have to go, and 1300 s later the count is still 22.
    Data().AddMaterial(MaterialInst::ID_TILI, 5);
    EXPECT_EQ(Data().TiLiStartRecoverTime, 0);
    EXPECT_FALSE(app->IsInvoking("TiLiRecover"));
    EXPECT_TRUE(Logs.Contains("取消恢复体力"));
    eng::Engine::Step(1300);
    EXPECT_EQ(TiLi(), 22);
}

TEST_F(TimerTest, ACheckAtTheCapClearsAStaleRecoveryStartSoTheNextSpendRecoversOnTime) {
    GameApp* app = Boot(Local(5, 13));
    const int64_t now = GameApp::NowTime();
    Data().RewardLastRefreshTime = now;
    Data().TiLiMax = 20;
    // Recovering below the privilege cap of 40 when the app closed; the card ended meanwhile.
    SetTiLi(30);
    // Left in place, this start would count as three days of waiting, 259200 / 1200 = 216 points,
    // and the first check after a spend would fill the stamina to its cap.
    Data().TiLiStartRecoverTime = now - 3 * 86400;
    app->CheckReward(GameApp::NowDateTime());
    EXPECT_EQ(TiLi(), 30);
    EXPECT_EQ(Data().TiLiStartRecoverTime, 0);
    EXPECT_EQ(Saved()->TiLiStartRecoverTime, 0);
    ASSERT_TRUE(Data().CostTiLi(20));
    EXPECT_EQ(Data().TiLiStartRecoverTime, now);
    EXPECT_TRUE(app->IsInvoking("TiLiRecover"));
    app->CheckReward(GameApp::NowDateTime());  // the focus re-check grants nothing for the old start
    EXPECT_EQ(TiLi(), 10);
    eng::Engine::Step(1201);
    EXPECT_EQ(TiLi(), 11);
}

TEST_F(TimerTest, DestroyedAppNoLongerFollowsStamina) {
    GameApp* app = Boot(Local(5, 13));
    Data().TiLiMax = 20;
    SetTiLi(20);
    eng::Object::Destroy(app->GetGameObject());
    // Runs a frame without letting time pass, so that the destruction has taken effect before the
    // spend.
    eng::Engine::Step(0);
    ASSERT_TRUE(Data().CostTiLi(3));
    // The recovery start is written by the app in answer to the spend, not by CostTiLi itself.
    // With the app gone it stays 0.
    EXPECT_EQ(Data().TiLiStartRecoverTime, 0);
}

// ---- generator packs ----

TEST_F(TimerTest, PacksOfTheMorningAreAddedAndTheEveningOnesComeOnTime) {
    GameApp* app = Boot(Local(5, 13));
    Data().RewardLastRefreshTime = GameApp::NowTime();
    Data().FaDianJiInsts = {{Local(4, 22), false}};
    // The catch-up begins after this time. The slots are 07:00, 12:00, 19:00 and 22:00, so by
    // 13:00 two packs are due at once and two are left for routines.
    Data().TiLiLastFinishTime = Local(4, 22);
    app->CheckReward(GameApp::NowDateTime());
    EXPECT_EQ(PackTimes(), (std::vector<int64_t>{Local(4, 22), Local(5, 7), Local(5, 12)}));
    EXPECT_EQ(app->ZhiZuoRoutineCount(), 2u);
    EXPECT_TRUE(Logs.Contains("21600秒后制作完成体力"));  // 19:00
    EXPECT_EQ(Saved()->FaDianJiInsts.size(), 3u);

    eng::Engine::Step(6 * 3600 - 1);  // 18:59:59
    EXPECT_EQ(PackTimes().size(), 3u);
    eng::Engine::Step(2);
    EXPECT_EQ(PackTimes().back(), Local(5, 19));
    eng::Time::SetTimeScale(0.0f);                         // a paused battle does not hold the 22:00 pack
    // 108 x 100 s = 3 h, on from 19:00:01.
    for (int i = 0; i < 108; ++i) eng::Engine::Step(100);  // 22:00:01
    EXPECT_EQ(PackTimes().back(), Local(5, 22));
    EXPECT_EQ(Saved()->TiLiLastFinishTime, Local(5, 22));
    EXPECT_EQ(app->ZhiZuoRoutineCount(), 0u);

    // The 06:00 check starts the routines of the new day; the 07:00 pack follows.
    eng::Time::SetTimeScale(1.0f);
    eng::Engine::Step(8 * 3600);  // 06:00:01 next day
    EXPECT_EQ(app->ZhiZuoRoutineCount(), 4u);
    eng::Engine::Step(3600.5);
    EXPECT_EQ(PackTimes().back(), Local(6, 7));
    // One pack at the start, two from the catch-up, then 19:00, 22:00 and the 07:00 of the next
    // day.
    EXPECT_EQ(PackTimes().size(), 6u);
}

TEST_F(TimerTest, TheNextMorningsPackTrimsAFullGeneratorToNine) {
    GameApp* app = Boot(Local(5, 21));
    Data().RewardLastRefreshTime = GameApp::NowTime();
    // Eight packs, one short of the limit. The two missed slots make ten, so the pack of the 3rd
    // at 12:00 drops out and 19:00 becomes the oldest.
    Data().FaDianJiInsts = {{Local(3, 12), false}, {Local(3, 19), false}, {Local(3, 22), false}, {Local(4, 7), false},
                            {Local(4, 12), false}, {Local(4, 19), false}, {Local(4, 22), false}, {Local(5, 7), false}};
    Data().TiLiLastFinishTime = Local(5, 7);
    app->CheckReward(GameApp::NowDateTime());  // 12:00 and 19:00 missed: the oldest goes at the tenth
    EXPECT_EQ(PackTimes().size(), 9u);
    EXPECT_EQ(PackTimes().front(), Local(3, 19));
    eng::Engine::Step(3601);  // 22:00:01
    EXPECT_EQ(PackTimes().size(), 9u);
    EXPECT_EQ(PackTimes().front(), Local(3, 22));
    EXPECT_EQ(PackTimes().back(), Local(5, 22));
    // A single frame covers both the 06:00 check and the 07:00 slot. However the two share the
    // work, the pack may be added just once: one more dropped at the front, nine in all.
    eng::Engine::Step(9 * 3600);  // 07:00:01 next day
    EXPECT_EQ(PackTimes().size(), 9u);
    EXPECT_EQ(PackTimes().front(), Local(4, 7));
    EXPECT_EQ(PackTimes().back(), Local(6, 7));
    EXPECT_EQ(Saved()->FaDianJiInsts.size(), 9u);
}

TEST_F(TimerTest, ThreeDaysAwayAddsEveryMissedPackAndKeepsNine) {
    GameApp* app = Boot(Local(5, 13));
    Data().RewardLastRefreshTime = GameApp::NowTime();
    // 4 packs here and 10 missed make 14, so the five oldest go: all four of the 2nd and the 07:00
    // of the 3rd.
    Data().FaDianJiInsts = {{Local(2, 7), false}, {Local(2, 12), false}, {Local(2, 19), false}, {Local(2, 22), false}};
    Data().TiLiLastFinishTime = Local(2, 22);
    app->CheckReward(GameApp::NowDateTime());
    // 3rd and 4th: 8 packs, today 07:00 and 12:00: 2 more; the oldest go.
    const std::vector<int64_t> expected{Local(3, 12), Local(3, 19), Local(3, 22), Local(4, 7), Local(4, 12),
                                        Local(4, 19), Local(4, 22), Local(5, 7),  Local(5, 12)};
    EXPECT_EQ(PackTimes(), expected);
    EXPECT_EQ(Data().TiLiLastFinishTime, Local(5, 12));
}

TEST_F(TimerTest, AMonthAwayOrANewGameStartsFromTheRecentSlots) {
    GameApp* app = Boot(Local(5, 13));
    // A new game: the last pack time is today's midnight.
    EXPECT_EQ(Data().TiLiLastFinishTime, TimeUtil::BeginOfDay(GameApp::NowTime()));
    // Zero would mean every slot since 1970. The result holds just the latest nine: two of today,
    // four of the 4th and three of the 3rd.
    Data().TiLiLastFinishTime = 0;
    app->CheckReward(GameApp::NowDateTime());
    EXPECT_EQ(PackTimes().size(), 9u);
    EXPECT_EQ(PackTimes().front(), Local(3, 12));
    EXPECT_EQ(PackTimes().back(), Local(5, 12));
}

TEST_F(TimerTest, APackRoutineAddsNothingWhenItsSlotIsThere) {
    GameApp* app = Boot(Local(5, 18));
    Data().RewardLastRefreshTime = GameApp::NowTime();
    Data().TiLiLastFinishTime = Local(5, 12);
    Data().FaDianJiInsts = {{Local(5, 12), false}};
    app->CheckReward(GameApp::NowDateTime());
    ASSERT_EQ(app->ZhiZuoRoutineCount(), 2u);
    // Put straight into the list, so TiLiLastFinishTime still says 12:00. The 19:00 routine can
    // tell that its slot is filled only by looking through the list itself.
    Data().FaDianJiInsts.push_back({Local(5, 19), false});  // collected elsewhere meanwhile
    eng::Engine::Step(3601);
    EXPECT_EQ(PackTimes(), (std::vector<int64_t>{Local(5, 12), Local(5, 19)}));
}

TEST_F(TimerTest, EveryCheckReplacesThePackRoutines) {
    GameApp* app = Boot(Local(5, 13));
    Data().RewardLastRefreshTime = GameApp::NowTime();
    Data().TiLiLastFinishTime = Local(5, 12);
    app->CheckReward(GameApp::NowDateTime());
    // The second check has to stop the routines of the first before it starts its own; otherwise
    // four would be waiting for two slots.
    app->CheckReward(GameApp::NowDateTime());
    EXPECT_EQ(app->ZhiZuoRoutineCount(), 2u);
    // One frame from 13:00 to 22:00:01 makes both routines due together. The packs must still be
    // added in slot order, since the trimming relies on the oldest being in front.
    eng::Engine::Step(9 * 3600 + 1);
    EXPECT_EQ(PackTimes(), (std::vector<int64_t>{Local(5, 19), Local(5, 22)}));
}

// ---- research ----

TEST_F(TimerTest, AResearchOverdueIsFinishedByTheCheckAndSaved) {
    GameApp* app = Boot(Local(5, 13));
    Data().TiLiMax = 20;
    // Exactly the full duration ago, so nothing remains. Zero seconds left already counts as
    // finished, and the check ends the research without arming a timer for it.
    Data().TiLiYanFaStartTime = GameApp::NowTime() - GameRuntimeData::TiLiYanFaSeconds;
    app->CheckReward(GameApp::NowDateTime());
    EXPECT_EQ(Data().TiLiMax, 25);
    EXPECT_EQ(Data().TiLiYanFaStartTime, 0);
    EXPECT_EQ(Saved()->TiLiMax, 25);
}

TEST_F(TimerTest, ARunningResearchEndsOnTimeEvenWhilePaused) {
    GameApp* app = Boot(Local(5, 13));
    Data().TiLiMax = 20;
    // Full at the old cap, so no recovery runs. When the cap rises to 25 the same 20 points lie
    // below it, and recovery has to start without any spend.
    SetTiLi(20);
    Data().TiLiYanFaStartTime = GameApp::NowTime() - 100;
    app->CheckReward(GameApp::NowDateTime());
    EXPECT_TRUE(app->IsInvoking("OnTiLiYanFaFinish"));
    eng::Time::SetTimeScale(0.0f);
    // 100 s had passed before the check, so this stops one second before the end.
    eng::Engine::Step(GameRuntimeData::TiLiYanFaSeconds - 101);
    EXPECT_EQ(Data().TiLiMax, 20);
    eng::Engine::Step(2);
    EXPECT_EQ(Data().TiLiMax, 25);
    EXPECT_EQ(Saved()->TiLiMax, 25);
    // The higher cap starts recovery.
    EXPECT_TRUE(app->IsInvoking("TiLiRecover"));
}

TEST_F(TimerTest, AResearchRestartedMeanwhileIsNotFinishedEarly) {
    GameApp* app = Boot(Local(5, 13));
    Data().TiLiMax = 20;
    Data().TiLiYanFaStartTime = GameApp::NowTime();
    // Arms the finish for 10 s, while the record says that the whole duration is still ahead. When
    // it fires, the callback has to ask the record for the time left and arm itself again instead
    // of raising the cap.
    app->TiLiYanFa(10);
    Data().TiLiYanFaStartTime = GameApp::NowTime();  // speed-up, then started again
    eng::Engine::Step(11);
    EXPECT_EQ(Data().TiLiMax, 20);
    EXPECT_TRUE(app->IsInvoking("OnTiLiYanFaFinish"));
}

// ---- focus ----

TEST_F(TimerTest, ACheckBeforeTheClockIsSetChangesNothing) {
    eng::Clock::SetFakeNowMs(Local(5, 13) * 1000);
    GameApp* app = eng::GameObject::Create("GameApp")->AddComponent<GameApp>();  // not synchronised yet
    GameRuntimeData& r = Data();
    r.SignIsWaitNext = true;
    r.SignLastTime = Local(5, 9);
    r.SignDayIndex = 2;
    r.TiLiMax = 20;
    SetTiLi(10);
    // An hour of recovery: with the clock set, the check would grant 3600 / 1200 = 3 points and
    // move the start.
    r.TiLiStartRecoverTime = Local(5, 12);
    app->CheckReward(GameApp::NowDateTime());
    EXPECT_EQ(r.SignDayIndex, 2);
    EXPECT_EQ(r.TiLiStartRecoverTime, Local(5, 12));
    EXPECT_EQ(TiLi(), 10);
    EXPECT_FALSE(app->IsInvoking("NextRefreshReward"));
}

TEST_F(TimerTest, RegainingFocusInAPausedBattleChecksAfterFiveRealSeconds) {
    GameApp* app = Boot(Local(5, 13));
    app->IsStarted = true;
    // The stamp is a period old, so a refresh is due and its new stamp shows when the check has
    // run.
    Data().RewardLastRefreshTime = Local(4, 7);
    eng::Time::SetTimeScale(0.0f);
    eng::Engine::SendApplicationFocus(true);
    eng::Engine::RunSeconds(4.9);
    EXPECT_EQ(Data().RewardLastRefreshTime, Local(4, 7));
    eng::Engine::RunSeconds(0.2);
    // The stamp is the moment of the delayed check, about five seconds after 13:00, hence a
    // comparison and not an exact time.
    EXPECT_GT(Data().RewardLastRefreshTime, Local(5, 13));
}

}  // namespace
