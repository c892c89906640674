// The daily check of GameApp: catches up the time rules of the player record after any time away and
// schedules their next events (the timers themselves are in GameAppTimers.cpp).
#include "Base/Util/TimeUtil.h"
#include "Main/GameApp.h"
#include "Save/GameRuntimeData.h"
#include "engine/log/Log.h"

namespace GM {

void GameApp::CheckReward(const DateTime& now) {
    // Before the clock is synchronised it reads year 1 (a focus re-check can come that early): every rule
    // would misread the record's times, so the check waits for the synchronised one.
    if (TimeUtil::ToTimestamp(now) <= 0 || NowTime() <= 0) {
        eng::Log::Warning("CheckReward skipped: the game clock is not set yet");
        return;
    }
    GameRuntimeData& data = GameRuntimeData::Instance();
    bool changed = false;
    StopZhiZuoRoutines();
    CancelInvoke("NextRefreshReward");
    CancelInvoke("NextDayStart");

    // Daily refresh: once per 06:00-to-06:00 period.
    const DateTime todayStart = now.Date().AddHours(DayStartHour);
    const bool afterStart = now.Hour() >= DayStartHour;
    const DateTime boundary = afterStart ? todayStart : todayStart.AddDays(-1);
    const DateTime next = afterStart ? todayStart.AddDays(1) : todayStart;
    if (data.RewardLastRefreshTime < TimeUtil::ToTimestamp(boundary)) {
        data.RefreshReward();
        changed = true;
    }
    const double toNext = RealSecondsUntil(now, next);
    eng::Log::Info(FormatSeconds(toNext) + "秒后刷新奖励");
    ScheduleRealtime("NextRefreshReward", toNext, [this] { NextRefreshReward(); });
    // The next local midnight.
    ScheduleRealtime("NextDayStart", RealSecondsUntil(now, now.Date().AddDays(1)), [this] { NextDayStart(); });

    if (data.SignIsWaitNext && !TimeUtil::IsSameDay(data.SignLastTime, now)) {
        data.SignCheckNext();
        changed = true;
    }

    if (data.TiLiYanFaStartTime > 0) {
        const int64_t remain = data.TiLiYanFaRemainSecond();
        if (remain < 1) {
            data.TiLiYanFaFinish();
            changed = true;
        } else {
            TiLiYanFa(remain);
        }
    }

    if (CatchUpTiLi(NowTime())) changed = true;
    if (CatchUpZhiZuo()) changed = true;
    if (changed) data.OpSave();
}

}  // namespace GM
