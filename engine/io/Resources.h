#pragma once
// Read-only game resources by resource path ("GenerateDatas/json/common_tbweapon"), confined to the resource root.
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/io/Json.h"

namespace eng {

class Resources {
public:
    // The resource root: SetRoot's value, else $<NAME>_RESOURCES (AppName), else data/Resources of the project.
    static std::filesystem::path Root();
    static void SetRoot(const std::filesystem::path& root);
    // Forgets SetRoot and finds the root again.
    static void ResetRoot();

    // Full file path of a resource path with the given extension, or nothing (logged) when the path is
    // absolute, climbs with "..", or leaves the root.
    static std::optional<std::filesystem::path> Resolve(const std::string& path, const std::string& extension = "");

    // True when the resource file exists (no log when missing). Answers are remembered, so asking again
    // (a template a battle looks for on every spawn) touches no file; a new root forgets them.
    static bool Exists(const std::string& path, const std::string& extension = ".json");
    // Forgets the remembered Exists answers (after files under the root were added or removed).
    static void ForgetLookups();

    // Text of "<path><extension>"; nothing (logged) when missing or refused.
    static std::optional<std::string> LoadText(const std::string& path, const std::string& extension = ".json");

    // Parsed JSON of "<path>.json"; nothing (logged, naming the file) when missing, refused or broken.
    static std::optional<nlohmann::json> LoadJson(const std::string& path);
    // Parsed JSON of "<path>.json" within `limits`; nothing (not logged) when the file does not exist.
    // Throws BrokenFile naming "<path>.json" when the path is refused, or the file cannot be read, is too
    // large or is not JSON.
    static std::optional<nlohmann::json> ReadJson(const std::string& path, const JsonLimits& limits = {});
    // The text of "<path>.json" as ReadJson reads it, not parsed: nothing when the file does not exist;
    // throws BrokenFile, as ReadJson does, when the path is refused or the file cannot be read or is too large.
    static std::optional<std::string> ReadJsonText(const std::string& path, const JsonLimits& limits = {});
};

}  // namespace eng
