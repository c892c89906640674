// Stamina recovery, the research end, the generator packs and the midnight rollover of GameApp. They run on
// real (unscaled) time, so a paused or sped-up battle changes none of them, and every amount is computed
// from NowTime, so a call that fires late still grants what is due.
#include <algorithm>
#include <cmath>
#include <sstream>

#include "Base/Util/TimeUtil.h"
#include "Main/GameApp.h"
#include "Save/GameRuntimeData.h"
#include "engine/log/Log.h"

namespace GM {

namespace {

GameRuntimeData& Data() { return GameRuntimeData::Instance(); }

// The delay as a float that is not shorter than the double, so a call never fires before its time.
float DelayAtLeast(double seconds) {
    if (!(seconds > 0)) return 0.0f;
    float f = static_cast<float>(seconds);
    if (static_cast<double>(f) < seconds) f = std::nextafter(f, INFINITY);
    return f;
}

}  // namespace

double GameApp::RealSecondsUntil(const DateTime& from, const DateTime& to) {
    return static_cast<double>(to.ToUnixMs() - from.ToUnixMs()) / 1000.0;
}

std::string GameApp::FormatSeconds(double seconds) {
    std::ostringstream out;
    out.precision(12);
    out << seconds;
    return out.str();
}

void GameApp::ScheduleRealtime(const std::string& name, double delaySeconds, std::function<void()> fn) {
    const eng::TimeBase previous = InvokeTimeBase();
    SetInvokeTimeBase(eng::TimeBase::Realtime);
    Invoke(name, DelayAtLeast(delaySeconds), std::move(fn));
    SetInvokeTimeBase(previous);
}

void GameApp::SubscribeTiLi() {
    if (_tiLiChangeSubscription != 0) return;
    _tiLiChangeSubscription = GameRuntimeData::OnTiLiChange.Add([this] { TiLiCheckRecover(); });
}

void GameApp::UnsubscribeTiLi() {
    if (_tiLiChangeSubscription == 0) return;
    GameRuntimeData::OnTiLiChange.Remove(_tiLiChangeSubscription);
    _tiLiChangeSubscription = 0;
}

void GameApp::NextRefreshReward() { CheckReward(NowDateTime()); }

void GameApp::NextDayStart() {
    GameRuntimeData& data = Data();
    if (!TimeUtil::IsSameDay(data.SignLastTime, NowDateTime())) data.SignCheckNext();
}

// ---- Stamina ----

void GameApp::TiLiCheckRecover() {
    GameRuntimeData& data = Data();
    const int num = data.MaterialNum(MaterialInst::ID_TILI);
    if (num < data.TiLiFinalMax()) {
        if (data.TiLiStartRecoverTime > 0) return;
        data.TiLiStartRecoverTime = NowTime();
        data.OpSave();
        eng::Log::Info("20分钟后恢复体力");
        CancelInvoke("TiLiRecover");
        ScheduleRealtime("TiLiRecover", TiLiRecoverSeconds, [this] { TiLiRecover(); });
    } else if (data.TiLiStartRecoverTime > 0) {
        eng::Log::Info("取消恢复体力");
        data.TiLiStartRecoverTime = 0;
        data.OpSave();
        CancelInvoke("TiLiRecover");
    }
}

void GameApp::TiLiRecover() {
    eng::Log::Info("恢复1点体力");
    GameRuntimeData& data = Data();
    if (data.MaterialNum(MaterialInst::ID_TILI) >= data.TiLiFinalMax()) {
        data.TiLiStartRecoverTime = 0;
        data.OpSave();
        return;
    }
    const int64_t now = NowTime();
    // This step is due even when the call came a moment early; a late call also counts the steps since.
    if (data.TiLiStartRecoverTime <= 0 || now - data.TiLiStartRecoverTime < TiLiRecoverSeconds)
        data.TiLiStartRecoverTime = now - TiLiRecoverSeconds;
    CatchUpTiLi(now);
    data.OpSave();
}

bool GameApp::CatchUpTiLi(int64_t nowTime) {
    GameRuntimeData& data = Data();
    if (data.TiLiStartRecoverTime <= 0) return false;
    const int num = data.MaterialNum(MaterialInst::ID_TILI);
    const int max = data.TiLiFinalMax();
    if (num >= max) {
        // At or above the cap (a lower cap since, e.g. an ended card): recovery stops, so the next spend
        // starts a fresh step instead of finding a stale start time and no step scheduled.
        data.TiLiStartRecoverTime = 0;
        CancelInvoke("TiLiRecover");
        return true;
    }
    bool changed = false;
    int64_t elapsed = nowTime - data.TiLiStartRecoverTime;
    if (elapsed < 0) {
        // The clock went back: the step starts again from now.
        data.TiLiStartRecoverTime = nowTime;
        elapsed = 0;
        changed = true;
    }
    const int64_t steps = elapsed / TiLiRecoverSeconds;
    if (steps > 0) {
        data.AddMaterial(MaterialInst::ID_TILI, static_cast<int>(std::min<int64_t>(max - num, steps)));
        changed = true;
    }
    if (data.MaterialNum(MaterialInst::ID_TILI) < data.TiLiFinalMax()) {
        const int64_t done = elapsed % TiLiRecoverSeconds;
        if (steps > 0) data.TiLiStartRecoverTime = nowTime - done;
        eng::Log::Info(FormatSeconds(static_cast<double>(TiLiRecoverSeconds - done)) + "秒后恢复体力");
        CancelInvoke("TiLiRecover");
        ScheduleRealtime("TiLiRecover", static_cast<double>(TiLiRecoverSeconds - done), [this] { TiLiRecover(); });
    } else {
        data.TiLiStartRecoverTime = 0;
        CancelInvoke("TiLiRecover");
        changed = true;
    }
    return changed;
}

// ---- Research ----

void GameApp::TiLiYanFa(int64_t remainSecond) {
    CancelInvoke("OnTiLiYanFaFinish");
    ScheduleRealtime("OnTiLiYanFaFinish", static_cast<double>(std::max<int64_t>(remainSecond, 0)),
                     [this] { OnTiLiYanFaFinish(); });
}

void GameApp::OnTiLiYanFaFinish() {
    GameRuntimeData& data = Data();
    if (data.TiLiYanFaStartTime <= 0) return;
    // A research started again since this call was scheduled is not due yet.
    const int64_t remain = data.TiLiYanFaRemainSecond();
    if (remain >= 1) {
        TiLiYanFa(remain);
        return;
    }
    data.TiLiYanFaFinish();
    data.OpSave();
}

// ---- Generator packs ----

eng::Routine GameApp::TiLiZhiZuo(DateTime endTime, DateTime nowTime) {
    const double seconds = RealSecondsUntil(nowTime, endTime);
    eng::Log::Info(FormatSeconds(seconds) + "秒后制作完成体力");
    eng::WaitForSecondsRealtime wait{DelayAtLeast(seconds)};
    co_await wait;
    GameRuntimeData& data = Data();
    const int64_t slot = TimeUtil::ToTimestamp(endTime);
    // A pack of this slot, or of a later one, is there already.
    if (slot <= data.TiLiLastFinishTime) co_return;
    for (const auto& pack : data.FaDianJiInsts)
        if (pack.FinishTime == slot) co_return;
    data.AddFaDianJiInst(slot);
    data.OpSave();
}

bool GameApp::CatchUpZhiZuo() {
    GameRuntimeData& data = Data();
    const DateTime last = TimeUtil::ToDateTime(data.TiLiLastFinishTime);
    const DateTime current = TimeUtil::ToDateTime(NowTime());
    // At most 9 packs stay, fewer than the slots of the last three days: older slots would be dropped again.
    DateTime date = std::max(last.Date(), current.Date().AddDays(-3));
    bool changed = false;
    for (; date <= current.Date(); date = date.AddDays(1)) {
        for (int hour : ZhiZuoHours) {
            const DateTime slot = date.AddHours(hour);
            if (slot <= last) continue;
            if (slot > current) {
                _zhiZuoRoutines.push_back(StartCoroutine(TiLiZhiZuo(slot, current)));
            } else {
                data.AddFaDianJiInst(TimeUtil::ToTimestamp(slot));
                changed = true;
            }
        }
    }
    return changed;
}

void GameApp::StopZhiZuoRoutines() {
    for (const auto& routine : _zhiZuoRoutines) StopCoroutine(routine);
    _zhiZuoRoutines.clear();
}

size_t GameApp::ZhiZuoRoutineCount() const {
    return static_cast<size_t>(std::count_if(_zhiZuoRoutines.begin(), _zhiZuoRoutines.end(),
                                             [](const eng::RoutineHandle& h) { return h.IsRunning(); }));
}

}  // namespace GM
