/*
 * Keeps the settings as one JSON object in memory, read from disk at first access and written back
 * whole by Set and the deletions. Getters go through Find and setters through Set; both lock the
 * store and call Loaded, which reads the file if needed. A missing key or a value of the wrong
 * type gives the caller's default. A corrupt file is renamed and the settings start empty; if the
 * rename fails, changes live in memory only.
 */
#include "engine/io/Settings.h"

#include <cmath>
#include <limits>
#include <mutex>
#include <optional>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/Paths.h"
#include "engine/log/Log.h"

namespace eng {
namespace fs = std::filesystem;
namespace {

struct Store {
    // Recursive: a log listener may read settings while an error inside a call is being logged.
    std::recursive_mutex mutex;
    bool loaded = false;
    // False when a corrupt file could not be moved aside: writing would destroy it.
    bool writable = true;
    fs::path file;
    nlohmann::json values = nlohmann::json::object();
};

Store& GetStore() {
    static Store store;
    return store;
}

void MoveAside(Store& s, const std::string& reason) {
    std::error_code ec;
    fs::path target = s.file;
    target += ".corrupt";
    // The name is rebuilt from s.file each round, so suffixes do not stack: settings.json.corrupt,
    // then settings.json.corrupt.1, .2 and so on until one is free.
    for (int n = 1; fs::exists(target, ec); ++n) {
        target = s.file;
        target += ".corrupt." + std::to_string(n);
    }
    fs::rename(s.file, target, ec);
    if (ec) {
        s.writable = false;
        Log::Error("settings file \"" + s.file.string() + "\" is corrupt (" + reason + ") and cannot be moved aside (" +
                   ec.message() + "); settings will not be saved");
        return;
    }
    Log::Error("settings file \"" + s.file.string() + "\" is corrupt (" + reason + "); kept as \"" + target.string() +
               "\", starting with empty settings");
}

// Reads the file on first access after start or Reload. Caller holds the lock.
Store& Loaded() {
    Store& s = GetStore();
    if (s.loaded) return s;
    // Set before anything can be logged: a listener that reads settings during MoveAside then sees
    // the empty object instead of starting the load again.
    s.loaded = true;
    s.writable = true;
    s.values = nlohmann::json::object();
    s.file = Paths::ConfigDir() / "settings.json";
    std::error_code ec;
    if (!fs::exists(s.file, ec)) return s;
    std::string error;
    auto text = Files::ReadText(s.file, JsonLimits{}.MaxBytes, &error);
    if (!text) {
        MoveAside(s, "unreadable: " + error);
        return s;
    }
    try {
        nlohmann::json parsed = Json::Parse(*text, s.file.string());
        if (!parsed.is_object()) {
            MoveAside(s, "not a JSON object");
            return s;
        }
        s.values = std::move(parsed);
    } catch (const BrokenFile& e) {
        MoveAside(s, e.Reason());
    }
    return s;
}

// Caller holds the lock and has called Loaded, which fills in the file path.
void Flush(Store& s) {
    if (!s.writable) return;
    Files::WriteAtomic(s.file, s.values.dump(1, '\t', false, nlohmann::json::error_handler_t::replace));
}

void Set(const std::string& key, nlohmann::json value) {
    Store& s = GetStore();
    std::lock_guard<std::recursive_mutex> lock(s.mutex);
    Loaded().values[key] = std::move(value);
    Flush(s);
}

std::optional<nlohmann::json> Find(const std::string& key) {
    Store& s = GetStore();
    std::lock_guard<std::recursive_mutex> lock(s.mutex);
    const auto& values = Loaded().values;
    auto it = values.find(key);
    if (it == values.end()) return std::nullopt;
    // A copy, so the caller can use it after the lock is released.
    return *it;
}

}  // namespace

int Settings::GetInt(const std::string& key, int defaultValue) {
    auto v = Find(key);
    if (!v || !v->is_number_integer()) return defaultValue;
    // Unsigned values are compared as such, since one above the int64_t range would wrap if read
    // as signed. 3000000000 exceeds 2147483647, so it gives the default.
    if (v->is_number_unsigned()) {
        auto u = v->get<uint64_t>();
        return u <= static_cast<uint64_t>(std::numeric_limits<int>::max()) ? static_cast<int>(u) : defaultValue;
    }
    auto i = v->get<int64_t>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return defaultValue;
    return static_cast<int>(i);
}

float Settings::GetFloat(const std::string& key, float defaultValue) {
    auto v = Find(key);
    if (!v) return defaultValue;
    return Json::ToFloat(*v).value_or(defaultValue);
}

std::string Settings::GetString(const std::string& key, const std::string& defaultValue) {
    auto v = Find(key);
    if (!v || !v->is_string()) return defaultValue;
    return v->get<std::string>();
}

void Settings::SetInt(const std::string& key, int value) { Set(key, value); }

void Settings::SetFloat(const std::string& key, float value) {
    // JSON has no NaN or infinity; store the nearest finite value.
    if (std::isnan(value)) value = 0.0f;
    if (std::isinf(value)) value = value > 0 ? std::numeric_limits<float>::max() : std::numeric_limits<float>::lowest();
    // A float widens to double exactly, so the stored number is the same value.
    Set(key, static_cast<double>(value));
}

void Settings::SetString(const std::string& key, const std::string& value) { Set(key, value); }

bool Settings::HasKey(const std::string& key) { return Find(key).has_value(); }

void Settings::DeleteKey(const std::string& key) {
    Store& s = GetStore();
    std::lock_guard<std::recursive_mutex> lock(s.mutex);
    // Writes only when the key was there.
    if (Loaded().values.erase(key) > 0) Flush(s);
}

void Settings::DeleteAll() {
    Store& s = GetStore();
    std::lock_guard<std::recursive_mutex> lock(s.mutex);
    // Loaded must run although its values are thrown away: it sets the path for Flush and moves a
    // corrupt file aside before it would be overwritten.
    Loaded().values = nlohmann::json::object();
    Flush(s);
}

void Settings::Reload() {
    Store& s = GetStore();
    std::lock_guard<std::recursive_mutex> lock(s.mutex);
    // Only the flag changes; Loaded replaces the values and makes the store writable again at the
    // next access.
    s.loaded = false;
}

}  // namespace eng
