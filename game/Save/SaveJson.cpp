#include "Save/SaveJson.h"

#include "engine/log/Log.h"

namespace save_json {
namespace {

thread_local NoteSink* gSink = nullptr;
thread_local std::vector<std::string> gPath;

}  // namespace

NoteSink::NoteSink() { gSink = this; }
NoteSink::~NoteSink() {
    if (gSink == this) gSink = nullptr;
}

std::string CurrentPath() {
    std::string path;
    for (const auto& part : gPath) {
        if (!path.empty() && part.front() != '[') path += '.';
        path += part;
    }
    return path;
}

void Note(const std::string& text) {
    std::string line = CurrentPath();
    line += line.empty() ? text : ": " + text;
    if (gSink) gSink->Notes.push_back(std::move(line));
    else eng::Log::Warning("saved record: " + line);
}

PathPart::PathPart(std::string part) { gPath.push_back(std::move(part)); }
PathPart::~PathPart() { gPath.pop_back(); }

std::string KindOf(const nlohmann::json& j) {
    switch (j.type()) {
        case nlohmann::json::value_t::null: return "null";
        case nlohmann::json::value_t::boolean: return "true or false";
        case nlohmann::json::value_t::string: return "a text";
        case nlohmann::json::value_t::array: return "a list";
        case nlohmann::json::value_t::object: return "an object";
        case nlohmann::json::value_t::number_float: return "the number " + j.dump();
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned: return "the number " + j.dump();
        default: return "a value of another kind";
    }
}

}  // namespace save_json
