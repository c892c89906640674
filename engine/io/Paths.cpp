/*
 * Works out the data and settings folders anew on each call, from an override, then the
 * environment, then the home folder, and creates the result. The overrides are the only shared
 * state, and one mutex guards them. ScratchBase stands apart: it uses no override and creates
 * nothing.
 */
#include "engine/io/Paths.h"

#include <pwd.h>
#include <unistd.h>
#include <cstdlib>
#include <mutex>
#include <system_error>

#include "engine/io/AppName.h"
#include "engine/log/Log.h"

namespace eng {
namespace fs = std::filesystem;
namespace {

std::mutex gMutex;
fs::path gDataOverride;
fs::path gConfigOverride;

fs::path Env(const char* name) {
    const char* value = std::getenv(name);
    // A variable set to an empty string counts as unset.
    return (value && *value) ? fs::path(value) : fs::path();
}

fs::path Home() {
    fs::path home = Env("HOME");
    if (!home.empty()) return home;
    // Without HOME the user database is asked; the current folder is the last resort.
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && *pw->pw_dir) return fs::path(pw->pw_dir);
    return fs::current_path();
}

// Override, else $<NAME>_ownVar, else $xdgVar/<name>, else ~/fallback/<name>.
fs::path Locate(const fs::path& override, const char* ownVar, const char* xdgVar, const char* fallback) {
    // An empty path means no override, which is how the setters clear one.
    if (!override.empty()) return override;
    if (fs::path own = Env(AppName::EnvVar(ownVar).c_str()); !own.empty()) return own;
    const std::string name = AppName::Get();
    // XDG paths must be absolute; a relative one is ignored.
    if (fs::path xdg = Env(xdgVar); !xdg.empty() && xdg.is_absolute()) return xdg / name;
    return Home() / fallback / name;
}

fs::path Created(fs::path dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    // A failure is only logged and the path is still returned, so callers cannot take the folder's
    // existence for granted.
    if (ec) Log::Error("cannot create folder \"" + dir.string() + "\": " + ec.message());
    return dir;
}

}  // namespace

fs::path Paths::DataDir() {
    std::lock_guard<std::mutex> lock(gMutex);
    return Created(Locate(gDataOverride, "DATA_DIR", "XDG_DATA_HOME", ".local/share"));
}

fs::path Paths::ConfigDir() {
    std::lock_guard<std::mutex> lock(gMutex);
    return Created(Locate(gConfigOverride, "CONFIG_DIR", "XDG_CONFIG_HOME", ".config"));
}

void Paths::SetDataDir(const fs::path& dir) {
    std::lock_guard<std::mutex> lock(gMutex);
    gDataOverride = dir;
}

void Paths::SetConfigDir(const fs::path& dir) {
    std::lock_guard<std::mutex> lock(gMutex);
    gConfigOverride = dir;
}

fs::path Paths::ScratchBase() {
    std::error_code ec;
    // TMPDIR is taken as it stands, without a check that it exists.
    if (const char* env = std::getenv("TMPDIR"); env && *env) return fs::path(env);
    // Creating entries in a folder needs both write and search permission, so both are asked for.
    if (fs::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK | X_OK) == 0) return "/dev/shm";
    fs::path base = fs::temp_directory_path(ec);
    return ec ? fs::path("/tmp") : base;
}

}  // namespace eng
