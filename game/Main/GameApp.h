#pragma once
// The application object: start-up and focus handling, the game clock, the stamina and daily timers and
// the error-log handler. It lives for the whole run.
#include <atomic>
#include <cstdint>
#include <functional>
#include <future>
#include <string>
#include <vector>

#include "Base/Util/DateTime.h"
#include "engine/core/Component.h"
#include "engine/io/FolderLock.h"
#include "engine/log/Log.h"
#include "engine/net/SntpClient.h"
#include "engine/sched/Routine.h"

namespace GM {

class GameApp : public eng::Component {
public:
    // Settings keys of the time server, and the deployment default.
    static constexpr const char* TimeServerHostKey = "sntpHost";
    static constexpr const char* TimeServerPortKey = "sntpPort";
    static constexpr const char* DefaultTimeServer = "pool.ntp.org";

    // The live application object, set when it wakes.
    static GameApp* Instance;

    // Raised once when IsInitFinish becomes true.
    std::function<void()> OnInitFinish;
    // The clock is synchronised (and the first daily check has run if the main screen had started).
    bool IsInitFinish = false;
    // The main screen has started.
    bool IsStarted = false;
    // SNTP server host and port; defaults from the settings.
    std::string TIME_SERVER_URL;
    int TIME_SERVER_PORT = eng::SntpClient::DefaultPort;

    GameApp();

    // ---- Game clock ----

    // Unix seconds of the game clock. Valid once IsInitFinish is true.
    static int64_t NowTime();
    // The game clock as a local date-time.
    static DateTime NowDateTime();

    // Sets the clock from the time server (or the device clock) without blocking the main thread.
    eng::Routine SyncNetworkTime();
    // Runs NetWorkImpl on a worker thread.
    std::future<DateTime> GetNetworkTime();
    // One SNTP exchange, falling back to the device clock; writes initTime. Any thread.
    DateTime NetWorkImpl();

    // Local time at the moment of synchronisation (minimum date-time until then).
    static DateTime initTime;
    // Set once initTime has been written, by either path.
    static std::atomic<bool> isNetTimeInited;
    // The engine's unscaled time (s) when the synchronisation result reached the main thread.
    static double gameInitTime;

    // ---- Start-up and focus (GameAppStartup.cpp) ----

    // The game's name, which names its data and settings folders, its environment variables, its
    // deployment settings file and the data folder's lock file (".holdout.lock").
    static constexpr const char* AppName = "holdout";
    // Names the application's folders and files (eng::AppName); front ends call it first thing.
    static void NameApplication();

    // Registers AppInit before the first scene load and SceneLoaded after it (again after Engine::Reset).
    static void RegisterStartupHooks();
    // Takes the data folder's lock (one running game per folder), then removes unfinished writes; false,
    // logged, when another instance holds it.
    static bool LockDataFolder();
    // Takes the data folder's lock for this process (again is harmless); a front end that takes it before
    // start-up says itself why it cannot run. Removes unfinished writes once acquired.
    static eng::FolderLock::Result TryLockDataFolder(std::string* why);
    // Removes what writes killed midway left: every temporary file of the game's own name pattern in the data
    // folder (call with its lock held), and those of writers no longer running in the settings folder, which
    // another game on another data folder may share. No other file is touched.
    static void RemoveUnfinishedWrites();
    // Gives the data folder's lock back (tests; the process's end releases it otherwise).
    static void ReleaseDataFolder();
    // Before the first scene: the data folder's lock (the application quits when another instance holds it),
    // analytics off, error-log handler, tables, skill registries, language, a fresh
    // player record on next use, the persistent audio manager.
    static void AppInit();
    // After the first scene: the persistent "GameApp" object and the resource binder.
    static void SceneLoaded();
    // Clock synchronisation, the first daily check when the main screen has started, then IsInitFinish and
    // OnInitFinish.
    eng::Routine Init();
    // The main screen has started: advertising SDK, crash reporter, IsStarted, and the first daily check when
    // the clock is ready.
    void SetStart();
    // Starts the crash-reporter plug-in; its errors (no Android runtime on desktop) are ignored.
    void InitCrashReport();
    // Waits 5 s of real time, then runs the daily check.
    eng::Routine DelayCheckReward();
    // Adds 10 s to the recorded play time.
    void AddGameDuration();
    // The daily check of the stamina and daily timers (filled by the daily refresh).
    void CheckReward(const DateTime& now);
    // Unregisters the error-log handler AppInit registered (tests).
    static void RemoveLogHandler();

    // ---- Stamina and daily timers (GameAppTimers.cpp); all on real time ----

    static constexpr int64_t TiLiRecoverSeconds = 1200;     // one stamina point per step below the cap
    static constexpr int DayStartHour = 6;                  // local hour of the daily refresh
    static constexpr int ZhiZuoHours[4] = {7, 12, 19, 22};  // local hours of the generator packs
    // The daily check at 06:00.
    void NextRefreshReward();
    // The midnight sign-in rollover.
    void NextDayStart();
    // Starts or stops stamina recovery after a stamina change.
    void TiLiCheckRecover();
    // One recovery step: the whole steps due by NowTime (at least one) up to the cap.
    void TiLiRecover();
    // Schedules the research end in remainSecond seconds, replacing a pending one.
    void TiLiYanFa(int64_t remainSecond);
    // Ends a running research that is due (else schedules it again) and saves.
    void OnTiLiYanFaFinish();
    // Waits until the slot endTime, then adds its generator pack unless present, and saves.
    eng::Routine TiLiZhiZuo(DateTime endTime, DateTime nowTime);
    // Pack routines started by the last check and still waiting.
    size_t ZhiZuoRoutineCount() const;

    // Engine unscaled time (s) at the last focus gain after the main screen started; 0 until then.
    double appliationFocusStartTime = 0;
    // Each start-up step by name as it runs (diagnostics and tests).
    static inline std::function<void(const std::string& step)> OnStartupStep;

    // ---- Error log ----

    // One error-log record, written as compact JSON in this field order.
    struct LogInfo {
        std::string condition;
        std::string stackTrace;
        int type = 0;  // Error 0, Assert 1, Warning 2, Log 3, Exception 4
        std::string time;
        std::string ver;
        std::string deviceUniqueIdentifier;
        std::string deviceName;
        std::string operatingSystem;
        int systemMemorySize = 0;
        std::string deviceModel;

        std::string ToJson() const;
    };

    // Engine log callback (any thread): appends error, warning and exception records to the day's file
    // under "<data>/Debug/Error/".
    static void OnHandleLog(const std::string& condition, const std::string& stackTrace, eng::LogType type);
    // Appends message, "\n" and a line end to "<fileDif><local date yyy-MM-dd>.txt", creating the folder.
    // Serialised across threads; a failure is dropped silently (it must not log again).
    static void writeText(const std::string& fileDif, const std::string& message);
    // The log-type number written in records.
    static int LogTypeNumber(eng::LogType type);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    static void Step(const char* name);
    void RunDailyCheck();
    // False between a focus loss and the next gain, so a repeated loss adds no play time twice.
    bool _hasFocus = true;

    // Stamina and daily timers.
    void SubscribeTiLi();
    void UnsubscribeTiLi();
    void ScheduleRealtime(const std::string& name, double delaySeconds, std::function<void()> fn);
    // Stamina catch-up of the check: whole steps since TiLiStartRecoverTime; true when the record changed.
    bool CatchUpTiLi(int64_t nowTime);
    // Generator packs of the slots since TiLiLastFinishTime; routines for the slots still to come.
    bool CatchUpZhiZuo();
    void StopZhiZuoRoutines();
    // Real seconds from `from` to the local time `to`: across a daylight-saving change this differs from the
    // wall-clock difference.
    static double RealSecondsUntil(const DateTime& from, const DateTime& to);
    // Seconds as the logs show them ("60", "1100.5").
    static std::string FormatSeconds(double seconds);
    std::vector<eng::RoutineHandle> _zhiZuoRoutines;
    int _tiLiChangeSubscription = 0;

    // initTime as Unix milliseconds, once synchronised.
    static int64_t _initUnixMs;
    static void ResetClock();
};

}  // namespace GM
