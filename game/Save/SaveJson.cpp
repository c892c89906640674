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
    if (gSink)
        gSink->Notes.Add(std::move(line));
    else
        eng::Log::Warning("saved record: " + line);
}

std::string NoteLog::KindOf(const std::string& note) {
    std::string kind;
    kind.reserve(note.size());
    for (size_t i = 0; i < note.size(); ++i) {
        const char c = note[i];
        if (c == '"' || c == '[') {
            const char close = c == '"' ? '"' : ']';
            const size_t end = note.find(close, i + 1);
            kind += c == '"' ? "\"…\"" : "[#]";
            if (end == std::string::npos) break;
            i = end;
        } else if (c >= '0' && c <= '9') {
            kind += '#';
            while (i + 1 < note.size() && note[i + 1] >= '0' && note[i + 1] <= '9') ++i;
        } else {
            kind += c;
        }
    }
    return kind;
}

void NoteLog::Add(std::string note) {
    ++_total;
    std::string kind = KindOf(note);
    auto it = _kindIndex.find(kind);
    if (it == _kindIndex.end()) {
        if (_kinds.size() >= MaxKinds) {
            ++_otherKinds;
            return;
        }
        it = _kindIndex.emplace(kind, _kinds.size()).first;
        _kinds.push_back({std::move(kind), 0});
    }
    if (++_kinds[it->second].Count <= PerKind) _kept.push_back(std::move(note));
}

std::vector<std::string> NoteLog::Lines() const {
    std::vector<std::string> lines = _kept;
    for (const auto& kind : _kinds)
        if (kind.Count > PerKind)
            lines.push_back(std::to_string(kind.Count - PerKind) + " more like \"" + kind.Text + "\" (" +
                            std::to_string(kind.Count) + " in all)");
    if (_otherKinds > 0) lines.push_back(std::to_string(_otherKinds) + " more notes of other kinds");
    return lines;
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
