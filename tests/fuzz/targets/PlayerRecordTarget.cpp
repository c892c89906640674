#include <cstdlib>
#include <string>

#include "Base/Util/TablesUtil.h"
#include "FuzzTargets.h"
#include "Save/GameRuntimeData.h"

namespace fuzz {

int PlayerRecord(const uint8_t* data, size_t size) {
    Setup();
    Base::Util::TablesUtil::Load();
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto record = GameRuntimeData::LoadFromJson(text, &error);
    if (error.size() > MaxLogMessage) std::abort();
    // A record that loads saves again, its text written without a document being the document's dump.
    if (record && record->ToText() != record->ToJson().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace))
        std::abort();
    return 0;
}

}  // namespace fuzz
