#pragma once
// Read-only settings of one deployment (SDK account ids and keys, service identifiers), kept apart from
// the player's settings in "<resource root>/../settings/<name>.json" (AppName). Every value is a text; an absent
// key reads as empty. Values are secrets: they are never logged, only the file and key names are.
#include <filesystem>
#include <string>

namespace eng {

class DeploymentSettings {
public:
    // The file read: SetPath's value, else $<NAME>_DEPLOYMENT_SETTINGS, else settings/<name>.json beside
    // the resource root.
    static std::filesystem::path Path();
    // Tests and tools point at another file; an empty path clears the override. Reloads on next access.
    static void SetPath(const std::filesystem::path& file);

    // The value of key, or empty when the key (or the file) is absent. A file that does not parse or is
    // not one JSON object, and a key whose value is not a text, are logged as errors and read as empty.
    static std::string GetString(const std::string& key);
    // True when the key holds a non-empty text.
    static bool Has(const std::string& key);
    // Drops the loaded copy; the next access reads the file again.
    static void Reload();
};

}  // namespace eng
