/*
 * Finds, reads and caches one JSON file of text values behind a mutex. The first lookup after
 * start, SetPath or Reload loads the file, and later lookups use the map. Path works out the
 * location without loading anything. Missing and unusable entries both end up as absent keys, so
 * callers see an empty string.
 */
#include "engine/io/DeploymentSettings.h"

#include <cstdlib>
#include <map>
#include <mutex>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/io/AppName.h"
#include "engine/io/Json.h"
#include "engine/io/Resources.h"
#include "engine/log/Log.h"

namespace eng {
namespace fs = std::filesystem;
namespace {

struct Store {
    std::mutex mutex;
    bool loaded = false;
    fs::path overridePath;
    std::map<std::string, std::string> values;
};

Store& GetStore() {
    static Store store;
    return store;
}

// An environment variable set to nothing counts as unset. With resource root "/opt/game/resources"
// and name "holdout", the fallback is "/opt/game/settings/holdout.json".
fs::path FindPath(const Store& s) {
    if (!s.overridePath.empty()) return s.overridePath;
    const std::string var = AppName::EnvVar("DEPLOYMENT_SETTINGS");
    if (const char* env = std::getenv(var.c_str()); env && *env) return fs::path(env);
    return Resources::Root().parent_path() / "settings" / (AppName::Get() + ".json");
}

// Reads the file into s.values. Caller holds the lock. Logs only file and key names.
void Load(Store& s) {
    // Set before reading, so a missing or broken file is tried once and not on every lookup.
    s.loaded = true;
    // Keys that have since left the file must not survive a reload.
    s.values.clear();
    const fs::path file = FindPath(s);
    std::error_code ec;
    // Having no file is a normal state and is not logged.
    if (!fs::exists(file, ec)) return;
    nlohmann::json doc;
    try {
        doc = Json::ReadFile(file);
    } catch (const BrokenFile&) {
        // The reason may quote a piece of a value, and values are secrets.
        doc = nullptr;
    }
    // A failed parse arrives here as null and shares this message, which quotes nothing from the
    // file.
    if (!doc.is_object()) {
        Log::Error("deployment settings \"" + file.string() + "\" are not one JSON object; every value reads as empty");
        return;
    }
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        if (!it.value().is_string()) {
            Log::Error("deployment settings \"" + file.string() + "\": " + Json::Quote(it.key()) +
                       " is not a text; it reads as empty");
            continue;
        }
        s.values[it.key()] = it.value().get<std::string>();
    }
}

}  // namespace

fs::path DeploymentSettings::Path() {
    Store& s = GetStore();
    std::lock_guard<std::mutex> guard(s.mutex);
    return FindPath(s);
}

void DeploymentSettings::SetPath(const fs::path& file) {
    Store& s = GetStore();
    std::lock_guard<std::mutex> guard(s.mutex);
    s.overridePath = file;
    s.loaded = false;
}

std::string DeploymentSettings::GetString(const std::string& key) {
    Store& s = GetStore();
    std::lock_guard<std::mutex> guard(s.mutex);
    if (!s.loaded) Load(s);
    auto it = s.values.find(key);
    // The copy is made under the lock, so a later reload cannot affect the caller's string.
    return it == s.values.end() ? std::string() : it->second;
}

bool DeploymentSettings::Has(const std::string& key) { return !GetString(key).empty(); }

void DeploymentSettings::Reload() {
    Store& s = GetStore();
    std::lock_guard<std::mutex> guard(s.mutex);
    s.loaded = false;
}

}  // namespace eng
