/*
 * Holds the list that maps target names to fuzz functions, and the one-time process set-up that
 * targets call before parsing. That set-up reads resources from the source tree, keeps data and
 * settings in a temporary folder, and aborts on an oversized log message.
 */
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "FuzzTargets.h"
#include "engine/io/Paths.h"
#include "engine/io/Resources.h"
#include "engine/log/Log.h"
#include "holdout_paths.h"

namespace fuzz {

const std::vector<Target>& Targets() {
    static const std::vector<Target> targets = {
        {"tables", &Tables},     {"player_record", &PlayerRecord}, {"template", &Template},
        {"skeleton", &Skeleton}, {"settings", &Settings},          {"sntp_reply", &SntpReply},
    };
    return targets;
}

void Setup() {
    static bool done = false;
    if (done) return;
    done = true;
    eng::Resources::SetRoot(std::filesystem::path(HOLDOUT_SOURCE_DIR) / "data" / "Resources");
    // Static because the captureless exit handler reads it later; mkdtemp rewrites the X
    // characters in this same buffer.
    static std::string folder = (std::filesystem::temp_directory_path() / "holdout-fuzz-XXXXXX").string();
    if (!::mkdtemp(folder.data())) std::abort();
    // Registered after the string is built, so it runs before the string is destroyed.
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    });
    eng::Paths::SetDataDir(std::filesystem::path(folder) / "data");
    eng::Paths::SetConfigDir(std::filesystem::path(folder) / "config");
    eng::Log::SetEcho(false);
    eng::Log::AddCallback([](const std::string& message, const std::string&, eng::LogType) {
        if (message.size() <= MaxLogMessage) return;
        std::fprintf(stderr, "log message of %zu bytes: %.200s...\n", message.size(), message.c_str());
        std::abort();
    });
}

}  // namespace fuzz
