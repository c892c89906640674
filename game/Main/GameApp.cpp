/*
 * Runs the game clock: it asks a time server on a worker thread, falls back to the device clock,
 * then counts on with the engine's unscaled time. The constructor settles which server to ask,
 * SyncNetworkTime waits for the reply as a routine, and NowTime and NowDateTime add the time
 * elapsed since then to the stored milliseconds. The worker writes that stored start, so both
 * readers go by gClockSynced, which is set once the future has delivered.
 */
#include "Main/GameApp.h"

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <thread>

#include "Base/Util/TimeUtil.h"
#include "Save/RecordHooks.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/io/DeploymentSettings.h"
#include "engine/io/Settings.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"

namespace GM {

GameApp* GameApp::Instance = nullptr;
DateTime GameApp::initTime;
std::atomic<bool> GameApp::isNetTimeInited{false};
double GameApp::gameInitTime = 0.0;
int64_t GameApp::_initUnixMs = 0;

namespace {

// The player record reads the game's clock.
[[maybe_unused]] const bool gRecordClock = (RecordHooks::SetClock(&GameApp::NowTime), true);

// Main thread: the continuation of SyncNetworkTime has run, so _initUnixMs and gameInitTime hold.
bool gClockSynced = false;

// One exchange with the server; the device clock when it fails. Writes the clock's start.
DateTime Exchange(const std::string& host, int port, int64_t& initUnixMs) {
    const eng::SntpResult reply = eng::SntpClient::Query(host, port, eng::SntpClient::DefaultTimeoutMs);
    if (reply.Ok) {
        initUnixMs = reply.UnixMs;
        GameApp::initTime = DateTime::FromUnixMsLocal(reply.UnixMs);
        // Set after initTime, so a thread that sees the flag raised also sees the finished date.
        GameApp::isNetTimeInited = true;
        eng::Log::Info("Network Time:" + GameApp::initTime.ToString());
    } else {
        eng::Log::Info("Network Time Error");
        eng::Log::Info("SNTP " + host + ":" + std::to_string(port) + ": " + reply.Error);
        initUnixMs = eng::Clock::NowMs();
        GameApp::initTime = DateTime::FromUnixMsLocal(initUnixMs);
        GameApp::isNetTimeInited = true;
    }
    return GameApp::initTime;
}

}  // namespace

GameApp::GameApp() {
    // A static local, so the handler is registered once however many objects are constructed.
    static const int resetHandler = eng::Engine::AddResetHandler(&GameApp::ResetClock);
    (void)resetHandler;
    // The deployment file sets the default server; a player setting overrides it.
    std::string deployedHost = eng::DeploymentSettings::GetString(TimeServerHostKey);
    if (deployedHost.empty()) deployedHost = DefaultTimeServer;
    int deployedPort = eng::SntpClient::DefaultPort;
    if (const std::string port = eng::DeploymentSettings::GetString(TimeServerPortKey); !port.empty()) {
        try {
            // stoi throws when the text has no leading number or the number does not fit an int;
            // the default port then stays.
            deployedPort = std::stoi(port);
        } catch (const std::exception&) {
            eng::Log::Error("deployment setting \"sntpPort\" is not a number");
        }
    }
    TIME_SERVER_URL = eng::Settings::GetString(TimeServerHostKey, deployedHost);
    TIME_SERVER_PORT = eng::Settings::GetInt(TimeServerPortKey, deployedPort);
}

void GameApp::ResetClock() {
    initTime = DateTime::MinValue();
    isNetTimeInited = false;
    gameInitTime = 0.0;
    _initUnixMs = 0;
    gClockSynced = false;
}

int64_t GameApp::NowTime() {
    const double elapsed = eng::Time::UnscaledTime() - gameInitTime;
    // Until the sync, time counts up from the minimum date. A start the worker has already stored
    // is not used yet, because gameInitTime does not belong to it.
    if (!gClockSynced) return TimeUtil::ToTimestamp(DateTime::MinValue().AddSeconds(elapsed));
    const int64_t ms = _initUnixMs + std::llround(elapsed * 1000.0);
    // Rounds down before 1970 too, where plain division would round towards zero: -1500 ms gives
    // -(2499 / 1000) = -2, and -1000 ms gives -1.
    return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
}

DateTime GameApp::NowDateTime() {
    const double elapsed = eng::Time::UnscaledTime() - gameInitTime;
    if (!gClockSynced) return DateTime::MinValue().AddSeconds(elapsed);
    return DateTime::FromUnixMsLocal(_initUnixMs + std::llround(elapsed * 1000.0));
}

DateTime GameApp::NetWorkImpl() { return Exchange(TIME_SERVER_URL, TIME_SERVER_PORT, _initUnixMs); }

std::future<DateTime> GameApp::GetNetworkTime() {
    auto promise = std::make_shared<std::promise<DateTime>>();
    std::future<DateTime> future = promise->get_future();
    // Detached with copies of what it needs, so destroying the application object never waits for it.
    std::thread([promise, host = TIME_SERVER_URL, port = TIME_SERVER_PORT] {
        // _initUnixMs is static, so the thread captures no this. It is written before the promise
        // is set, which makes it visible to whoever takes the future's result.
        promise->set_value(Exchange(host, port, _initUnixMs));
    }).detach();
    return future;
}

eng::Routine GameApp::SyncNetworkTime() {
    auto result = std::make_shared<std::future<DateTime>>(GetNetworkTime());
    // A named awaiter: GCC 12 mishandles lambda temporaries inside a co_await expression.
    eng::WaitUntil replied{[result] { return result->wait_for(std::chrono::seconds(0)) == std::future_status::ready; }};
    co_await replied;
    result->get();
    // There is no suspension between here and the flag, so main-thread code never sees the new
    // start paired with the old offset.
    gameInitTime = eng::Time::UnscaledTime();
    gClockSynced = true;
    SubscribeTiLi();
}

void GameApp::OnDestroy() {
    UnsubscribeTiLi();
    // Destroying some other GameApp must not clear the pointer to the live one.
    if (Instance == this) Instance = nullptr;
}

}  // namespace GM
