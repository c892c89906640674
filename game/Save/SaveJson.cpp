/*
 * Holds the parts of the record JSON code that are not templates: the notes made while reading,
 * and the text output. While a value is read, PathPart objects build up a per-thread path, and
 * Note puts that path before its text and hands the line to the active sink, or to the log if
 * there is none. NoteLog groups the lines by kind to keep their number bounded. Writer and
 * WriteFields append to one string in the form the JSON library would dump.
 */
#include "Save/SaveJson.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "engine/io/Utf8.h"
#include "engine/log/Log.h"

namespace save_json {
namespace {

// Sink and path belong to one thread, so loads on different threads do not mix their notes.
thread_local NoteSink* gSink = nullptr;
thread_local std::vector<std::string> gPath;

}  // namespace

// Sinks do not stack: a second one takes over, and when it ends the first is not made active
// again.
NoteSink::NoteSink() { gSink = this; }
NoteSink::~NoteSink() {
    if (gSink == this) gSink = nullptr;
}

std::string CurrentPath() {
    std::string path;
    for (const auto& part : gPath) {
        // A bracketed part joins without a point: "EquipInsts", "[2]" and "Level" give
        // "EquipInsts[2].Level". Parts must not be empty, since front() is read.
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
    // Replaces what varies between similar notes, so "EquipInsts[12].Level: 300 is out of range"
    // becomes "EquipInsts[#].Level: # is out of range". A minus sign stays, which makes negative
    // numbers a kind of their own.
    for (size_t i = 0; i < note.size(); ++i) {
        const char c = note[i];
        if (c == '"' || c == '[') {
            const char close = c == '"' ? '"' : ']';
            const size_t end = note.find(close, i + 1);
            kind += c == '"' ? "\"…\"" : "[#]";
            // Without a closing mark the rest of the note counts as part of the quoted text or key
            // and is left out.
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
        // Only new kinds are turned away at the limit; notes of the 64 known kinds are still
        // counted. At most 64 * 5 = 320 notes are kept.
        if (_kinds.size() >= MaxKinds) {
            ++_otherKinds;
            return;
        }
        // The size before push_back is the index the new kind will get. The key is copied here
        // because the next line moves the text away.
        it = _kindIndex.emplace(kind, _kinds.size()).first;
        _kinds.push_back({std::move(kind), 0});
    }
    // The count goes on past the limit so that Lines can tell the rest: of 8 alike, 5 are kept and
    // the line says 3 more, 8 in all.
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
// Removes the last part, whichever it is, so parts must end in reverse order of their making, as
// scoped locals do, also when a Misfit unwinds them.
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

// ---- writing ----

void Writer::Signed(int64_t value) {
    // The longest 64-bit values take 20 characters, so the conversion cannot run out of room and
    // its error code is not looked at.
    char buffer[24];
    _out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

void Writer::Unsigned(uint64_t value) {
    char buffer[24];
    _out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

void Writer::Double(double value) {
    // JSON has no form for infinity or NaN, and the library's conversion below requires a finite
    // value.
    if (!std::isfinite(value)) {
        Null();
        return;
    }
    // The JSON library's own shortest form, so the text is the one its document would dump.
    char buffer[64];
    _out.append(buffer, nlohmann::detail::to_chars(buffer, buffer + sizeof buffer, value));
}

void Writer::String(std::string_view text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    // Most texts (every key) are plain ASCII with nothing to escape.
    const auto* q = p;
    while (q < end && *q >= 0x20 && *q < 0x80 && *q != '"' && *q != '\\') ++q;
    if (q == end) {
        _out += '"';
        _out.append(text);
        _out += '"';
        return;
    }
    // The whole text is checked before anything is written, so the replacement branch can still
    // write it from the start.
    for (q = p; q < end;) {
        if (*q < 0x80) {
            ++q;
        } else if (const size_t n = eng::utf8::SequenceLength(q, end)) {
            q += n;
        } else {
            // Bytes that are not UTF-8: the library's replacement rules, through its document.
            _out += nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
            return;
        }
    }
    _out += '"';
    // run marks the start of the stretch not yet copied. For a"b the quote makes the loop append a
    // and then the escape, and the append after the loop adds b.
    const char* run = text.data();
    for (const char* c = text.data(); c < text.data() + text.size(); ++c) {
        const auto byte = static_cast<unsigned char>(*c);
        // Bytes of 0x80 and above pass unchanged, as the loop above has found them to be valid
        // UTF-8.
        if (byte >= 0x20 && byte != '"' && byte != '\\') continue;
        _out.append(run, static_cast<size_t>(c - run));
        run = c + 1;
        switch (byte) {
            case '"': _out += "\\\""; break;
            case '\\': _out += "\\\\"; break;
            case '\b': _out += "\\b"; break;
            case '\f': _out += "\\f"; break;
            case '\n': _out += "\\n"; break;
            case '\r': _out += "\\r"; break;
            case '\t': _out += "\\t"; break;
            default: {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(byte));
                _out += escape;
            }
        }
    }
    _out.append(run, static_cast<size_t>(text.data() + text.size() - run));
    _out += '"';
}

FieldTable SortedFields(FieldTable fields) {
    // The library's default object keeps its keys in byte order, so the fields must be sorted
    // alike for the texts to match. The string_view makes this compare the names; two bare
    // pointers would compare addresses.
    std::sort(fields.begin(), fields.end(),
              [](const FieldWriter& a, const FieldWriter& b) { return std::string_view(a.Name) < b.Name; });
    return fields;
}

void WriteFields(Writer& w, const void* self, const FieldTable& fields) {
    w.Put('{');
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i) w.Put(',');
        w.Key(fields[i].Name);
        // self has no type here and each writer casts it back, so it must point at the very type
        // the table was built for.
        fields[i].Write(w, self);
    }
    w.Put('}');
}

}  // namespace save_json
