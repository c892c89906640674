#include "Base/Util/TablesUtil.h"

#include <stdexcept>

#include "Gen/LoadError.h"
#include "engine/io/Resources.h"
#include "engine/log/Log.h"

namespace Base::Util {

std::unique_ptr<cfg::Tables> TablesUtil::_tables;
std::optional<std::unordered_map<std::string, std::string>> TablesUtil::_dictionary;

void TablesUtil::Load() {
    if (_tables) return;
    // Installed only once every table is built and resolved.
    _tables = std::make_unique<cfg::Tables>(&TablesUtil::LoadByteBuf);
}

void TablesUtil::LoadOnValidate() { Load(); }

nlohmann::json TablesUtil::LoadByteBuf(const std::string& file) {
    eng::Log::Info("load file:" + file);
    const std::string path = "GenerateDatas/json/" + file;
    std::optional<std::string> text;
    if (_dictionary && _dictionary->contains(file)) {
        text = _dictionary->at(file);
    } else {
        text = eng::Resources::LoadText(path, ".json");
    }
    if (!text) throw cfg::LoadError(file + ": file not found (" + path + ".json)");
    try {
        return nlohmann::json::parse(*text);
    } catch (const nlohmann::json::exception& e) {
        throw cfg::LoadError(file + ": malformed JSON: " + e.what());
    }
}

const cfg::Tables& TablesUtil::Tables() {
    if (!_tables) throw std::logic_error("the configuration tables are not loaded");
    return *_tables;
}

bool TablesUtil::IsLoaded() { return _tables != nullptr; }

void TablesUtil::Unload() { _tables.reset(); }

}  // namespace Base::Util
