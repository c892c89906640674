#pragma once
// Loads the configuration tables once at start-up and holds them for the whole run.
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "Gen/Tables.h"

namespace Base::Util {

class TablesUtil {
public:
    // Builds the tables from "GenerateDatas/json/<file>.json"; does nothing when they are already loaded.
    // Throws cfg::LoadError (naming file, row and key) and installs nothing when any table is bad.
    static void Load();
    // The same as Load.
    static void LoadOnValidate();
    // The text of one table file; throws cfg::LoadError when it is missing or cannot be read.
    static cfg::TableText LoadText(const std::string& file);
    // The parsed document of one table file; throws cfg::LoadError when it is missing or malformed.
    static nlohmann::json LoadByteBuf(const std::string& file);
    // The loaded tables; throws std::logic_error before Load has completed.
    static const cfg::Tables& Tables();
    static bool IsLoaded();
    // Forgets the loaded tables so the next Load reads the files again (tests and tools).
    static void Unload();

private:
    static std::unique_ptr<cfg::Tables> _tables;
    // Override texts by file name; nothing fills it.
    static std::optional<std::unordered_map<std::string, std::string>> _dictionary;
};

}  // namespace Base::Util
