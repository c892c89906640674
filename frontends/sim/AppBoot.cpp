/*
 * Registers scenes and start-up hooks, loads the first scene and steps the engine by measured time
 * until the application object is ready, a quit is asked for or time runs out. Meanwhile a log
 * callback notes how the clock exchange went, and its findings join the timings in the BootResult.
 * The objects stay alive for the caller, so ShutDownApplication has to follow.
 */
#include "AppBoot.h"

#include <chrono>
#include <memory>
#include <mutex>
#include <thread>

#include "Main/GameApp.h"
#include "Main/UI/Common/UiSetup.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"

namespace sim {
namespace {

constexpr const char* FirstScene = "Start";

// What the clock synchronisation logged; written on its worker thread.
struct TimeLog {
    std::mutex Mutex;
    bool Server = false;
    std::string Error;
};

}  // namespace

BootResult BootApplication(double timeoutSeconds) {
    using Clock = std::chrono::steady_clock;
    BootResult result;
    auto timeLog = std::make_shared<TimeLog>();
    // The callback shares ownership of the notes, and the mutex guards them because messages
    // arrive from the worker thread as well.
    const int logId = eng::Log::AddCallback([timeLog](const std::string& text, const std::string&, eng::LogType) {
        std::lock_guard<std::mutex> guard(timeLog->Mutex);
        if (text.rfind("Network Time:", 0) == 0) timeLog->Server = true;
        if (text.rfind("SNTP ", 0) == 0) timeLog->Error = text.substr(5);
    });

    GM::UiSetup::RegisterScenes();
    GM::GameApp::RegisterStartupHooks();
    const auto start = Clock::now();
    const auto deadline =
        start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(timeoutSeconds));
    eng::SceneManager::LoadScene(FirstScene);
    auto last = start;
    // Quit and deadline are tested before the ready flag, so a quit asked for in the last step
    // leaves Finished false, and a timeout of 0 steps no frame.
    while (!eng::Application::QuitRequested() && Clock::now() < deadline) {
        if (GM::GameApp::Instance && GM::GameApp::Instance->IsInitFinish) {
            result.Finished = true;
            break;
        }
        // Real pace, so the clock exchange's worker gets time to answer.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        const auto now = Clock::now();
        eng::Engine::Step(std::chrono::duration<double>(now - last).count());
        last = now;
        ++result.Frames;
    }
    result.Seconds = std::chrono::duration<double>(Clock::now() - start).count();
    result.QuitAsked = eng::Application::QuitRequested();
    eng::Log::RemoveCallback(logId);

    if (GM::GameApp* app = GM::GameApp::Instance) {
        result.TimeServer = app->TIME_SERVER_URL + ":" + std::to_string(app->TIME_SERVER_PORT);
        if (result.Finished) result.Clock = GM::GameApp::NowDateTime().ToString("yyyy-MM-dd HH:mm:ss");
    }
    std::lock_guard<std::mutex> guard(timeLog->Mutex);
    result.NetworkTime = timeLog->Server;
    result.TimeError = timeLog->Error;
    // The server has its own field, so its prefix is cut: with server "host:123", "host:123: no
    // answer" becomes "no answer".
    const std::string server = result.TimeServer + ": ";
    if (result.TimeError.rfind(server, 0) == 0) result.TimeError.erase(0, server.size());
    return result;
}

void ShutDownApplication() {
    // Objects go first, so what they log while being destroyed still reaches the application's
    // handler.
    eng::Engine::Reset();
    GM::GameApp::RemoveLogHandler();
}

}  // namespace sim
