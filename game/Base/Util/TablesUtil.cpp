/*
 * Builds the configuration tables from JSON texts and keeps the one set in a static pointer. Load
 * passes LoadText to the tables as their text source, and both a missing and a broken file leave
 * it as cfg::LoadError. Load has to complete before Tables is called.
 */
#include "Base/Util/TablesUtil.h"

#include <stdexcept>

#include "Gen/LoadError.h"
#include "engine/io/Json.h"
#include "engine/io/Resources.h"
#include "engine/log/Log.h"

namespace Base::Util {

std::unique_ptr<cfg::Tables> TablesUtil::_tables;
std::optional<std::unordered_map<std::string, std::string>> TablesUtil::_dictionary;

void TablesUtil::Load() {
    // A second call keeps the present set, so references already handed out stay valid.
    if (_tables) return;
    // Installed only once every table is built and resolved.
    _tables = std::make_unique<cfg::Tables>(cfg::Tables::TextLoader(&TablesUtil::LoadText));
}

void TablesUtil::LoadOnValidate() { Load(); }

cfg::TableText TablesUtil::LoadText(const std::string& file) {
    eng::Log::Info("load file:" + file);
    const std::string path = "GenerateDatas/json/" + file;
    try {
        if (_dictionary && _dictionary->contains(file)) return {_dictionary->at(file)};
        auto text = eng::Resources::ReadJsonText(path);
        if (!text) throw cfg::LoadError(file + ": file not found (" + path + ".json)");
        return {std::move(*text)};
    } catch (const eng::BrokenFile& e) {
        throw cfg::LoadError(file + ": malformed JSON: " + e.Reason());
    }
}

nlohmann::json TablesUtil::LoadByteBuf(const std::string& file) {
    return cfg::detail::ParseTable(file, LoadText(file).Text);
}

const cfg::Tables& TablesUtil::Tables() {
    if (!_tables) throw std::logic_error("the configuration tables are not loaded");
    return *_tables;
}

bool TablesUtil::IsLoaded() { return _tables != nullptr; }

// References obtained from Tables dangle after this; callers have to fetch them again once Load
// has run.
void TablesUtil::Unload() { _tables.reset(); }

}  // namespace Base::Util
