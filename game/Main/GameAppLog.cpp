// The error log of GameApp: error, warning and exception records, one file per local day.
#include <filesystem>
#include <fstream>
#include <mutex>

#include <nlohmann/json.hpp>

#include "Main/GameApp.h"
#include "engine/io/Paths.h"
#include "engine/platform/Application.h"

namespace GM {
namespace {

std::mutex gWriteMutex;
// Set while this thread is inside the handler: anything it logs meanwhile is not written again.
thread_local bool tInHandler = false;

class HandlerScope {
public:
    HandlerScope() { tInHandler = true; }
    ~HandlerScope() { tInHandler = false; }
};

}  // namespace

std::string GameApp::LogInfo::ToJson() const {
    nlohmann::ordered_json j;
    j["condition"] = condition;
    j["stackTrace"] = stackTrace;
    j["type"] = type;
    j["time"] = time;
    j["ver"] = ver;
    j["deviceUniqueIdentifier"] = deviceUniqueIdentifier;
    j["deviceName"] = deviceName;
    j["operatingSystem"] = operatingSystem;
    j["systemMemorySize"] = systemMemorySize;
    j["deviceModel"] = deviceModel;
    // Bytes that are not UTF-8 become U+FFFD instead of failing the record.
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

int GameApp::LogTypeNumber(eng::LogType type) {
    switch (type) {
        case eng::LogType::Error: return 0;
        case eng::LogType::Warning: return 2;
        case eng::LogType::Log: return 3;
        case eng::LogType::Exception: return 4;
    }
    return 3;
}

void GameApp::OnHandleLog(const std::string& condition, const std::string& stackTrace, eng::LogType type) {
    if (tInHandler) return;
    if (type != eng::LogType::Error && type != eng::LogType::Warning && type != eng::LogType::Exception) return;
    HandlerScope scope;
    try {
        LogInfo info;
        info.condition = condition;
        info.stackTrace = stackTrace;
        info.type = LogTypeNumber(type);
        info.time = DateTime::Now().ToString("yyy-MM-dd HH:mm");
        info.ver = eng::Application::Version();
        writeText(eng::Paths::DataDir().string() + "/Debug/Error/", info.ToJson());
    } catch (...) {
        // The error log must never raise into the logger.
    }
}

void GameApp::writeText(const std::string& fileDif, const std::string& message) {
    if (fileDif.empty() || message.empty()) return;
    std::lock_guard<std::mutex> guard(gWriteMutex);
    std::error_code error;
    std::filesystem::create_directories(fileDif, error);
    const std::string path = fileDif + DateTime::Now().ToString("yyy-MM-dd") + ".txt";
    std::ofstream out(path, std::ios::binary | std::ios::app);
    if (!out) return;
    out << message << "\n\n";
    out.flush();
}

}  // namespace GM
