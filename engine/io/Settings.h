#pragma once
// Persistent key-value settings in one JSON file ("settings.json" in the config folder), flushed on every set.
#include <string>

namespace eng {

class Settings {
public:
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Drops the in-memory copy; the next access reads the file again (tests, folder changes).
    static void Reload();
};

}  // namespace eng
