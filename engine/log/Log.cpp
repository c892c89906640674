/*
 * Passes each message to stderr, if its type is high enough, and to the registered callbacks, or
 * puts it into a thread's own holding list, in which case neither sees it. The short calls all end
 * in Write. Callbacks sit in a registry behind a mutex; the echo settings are atomics and need no
 * lock.
 */
#include "engine/log/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

namespace eng {
namespace {

struct Registry {
    std::mutex mutex;
    std::vector<std::pair<int, Log::Callback>> callbacks;
    int nextId = 1;
};

Registry& GetRegistry() {
    // Built on first use, so code running before main can log too.
    static Registry registry;
    return registry;
}

std::atomic<bool> gEcho{true};
std::atomic<int> gEchoLevel{static_cast<int>(LogType::Warning)};
thread_local std::vector<Log::Held>* tHeld = nullptr;

}  // namespace

const char* LogTypeName(LogType type) {
    switch (type) {
        case LogType::Log: return "Log";
        case LogType::Warning: return "Warning";
        case LogType::Error: return "Error";
        case LogType::Exception: return "Exception";
    }
    return "Log";
}

void Log::Info(std::string_view message) { Write(LogType::Log, message); }
void Log::Warning(std::string_view message) { Write(LogType::Warning, message); }
void Log::Error(std::string_view message) { Write(LogType::Error, message); }
void Log::Exception(std::string_view message, std::string_view stackTrace) {
    Write(LogType::Exception, message, stackTrace);
}

// The vector stays the caller's: it must outlive the hold, which ends with a null.
void Log::HoldOnThisThread(std::vector<Held>* held) { tHeld = held; }

void Log::Write(LogType type, std::string_view message, std::string_view stackTrace) {
    if (tHeld) {
        tHeld->push_back({type, std::string(message), std::string(stackTrace)});
        return;
    }
    std::string condition(message);
    std::string trace(stackTrace);
    // Relies on the order of LogType: Log is 0 and Warning 1, so at the initial level Info is not
    // echoed.
    if (gEcho.load() && static_cast<int>(type) >= gEchoLevel.load()) {
        std::fprintf(stderr, "[%s] %s\n", LogTypeName(type), condition.c_str());
    }
    // Copy under the lock, call outside it, so a callback may log or unregister.
    std::vector<Callback> copy;
    {
        Registry& r = GetRegistry();
        std::lock_guard<std::mutex> lock(r.mutex);
        copy.reserve(r.callbacks.size());
        for (auto& entry : r.callbacks) copy.push_back(entry.second);
    }
    for (auto& cb : copy) {
        try {
            cb(condition, trace, type);
        } catch (...) {
            // A failing listener must not break the logger.
        }
    }
}

int Log::AddCallback(Callback callback) {
    Registry& r = GetRegistry();
    std::lock_guard<std::mutex> lock(r.mutex);
    // Ids count up and are not reused, so an old id cannot remove a later callback.
    int id = r.nextId++;
    r.callbacks.emplace_back(id, std::move(callback));
    return id;
}

// A Write that has already copied the list may still call the callback after this returns.
void Log::RemoveCallback(int id) {
    Registry& r = GetRegistry();
    std::lock_guard<std::mutex> lock(r.mutex);
    std::erase_if(r.callbacks, [id](const auto& e) { return e.first == id; });
}

void Log::SetEcho(bool echo) { gEcho.store(echo); }
void Log::SetEchoLevel(LogType minimum) { gEchoLevel.store(static_cast<int>(minimum)); }

}  // namespace eng
