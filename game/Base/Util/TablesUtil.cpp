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
    if (_tables) return;
    // Installed only once every table is built and resolved.
    _tables = std::make_unique<cfg::Tables>(&TablesUtil::LoadByteBuf);
}

void TablesUtil::LoadOnValidate() { Load(); }

nlohmann::json TablesUtil::LoadByteBuf(const std::string& file) {
    eng::Log::Info("load file:" + file);
    const std::string path = "GenerateDatas/json/" + file;
    try {
        if (_dictionary && _dictionary->contains(file)) return eng::Json::Parse(_dictionary->at(file), path + ".json");
        auto doc = eng::Resources::ReadJson(path);
        if (!doc) throw cfg::LoadError(file + ": file not found (" + path + ".json)");
        return std::move(*doc);
    } catch (const eng::BrokenFile& e) {
        throw cfg::LoadError(file + ": malformed JSON: " + e.Reason());
    }
}

const cfg::Tables& TablesUtil::Tables() {
    if (!_tables) throw std::logic_error("the configuration tables are not loaded");
    return *_tables;
}

bool TablesUtil::IsLoaded() { return _tables != nullptr; }

void TablesUtil::Unload() { _tables.reset(); }

}  // namespace Base::Util
