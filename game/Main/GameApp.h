#pragma once
// The application object: start-up and focus handling, the game clock, the stamina and daily timers and
// the error-log handler. It lives for the whole run.
#include <atomic>
#include <cstdint>
#include <functional>
#include <future>
#include <string>

#include "Base/Util/DateTime.h"
#include "engine/core/Component.h"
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

    // ---- Start-up ----

    // Clock synchronisation, then IsInitFinish and OnInitFinish.
    eng::Routine Init();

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

private:
    // initTime as Unix milliseconds, once synchronised.
    static int64_t _initUnixMs;
    static void ResetClock();
};

}  // namespace GM
