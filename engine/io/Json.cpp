/*
 * Guards the nlohmann parser: size and depth are checked on the raw text, then the parse runs, and
 * the library's exceptions are rethrown as BrokenFile with a shortened message. Parse is the
 * strict route, which TryParse and ReadFile build on. ParseTolerant first swaps numbers too large
 * for a double for a marker string, then turns the markers into binary values in the parser's
 * callback, which also tracks the current path to report repeated keys.
 */
#include "engine/io/Json.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <utility>
#include <vector>

#include "engine/io/Files.h"

namespace eng {
namespace {

constexpr size_t kMaxMessage = 300;

// Length of the longest prefix of at most `max` bytes that ends on a UTF-8 character boundary.
size_t CutAt(std::string_view text, size_t max) {
    if (text.size() <= max) return text.size();
    // The early return keeps text[cut] in range. Bytes of the form 10xxxxxx continue a character,
    // so the cut steps back to a first byte: for "aé" (3 bytes) and max 2, text[2] is a
    // continuation and the cut becomes 1.
    size_t cut = max;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return cut;
}

// Control characters would break a log line.
std::string Printable(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return out;
}

BrokenFile Broken(const std::string& source, const std::string& what) { return BrokenFile(source, what); }

void CheckBounds(std::string_view text, const std::string& source, const JsonLimits& limits) {
    // Size comes first, so the depth scan, which reads the whole text, runs only over a text of
    // bounded length.
    if (text.size() > limits.MaxBytes)
        throw Broken(source, "longer than " + std::to_string(limits.MaxBytes) + " bytes");
    if (Json::TextDepth(text) > limits.MaxDepth)
        throw Broken(source, "nested deeper than " + std::to_string(limits.MaxDepth) + " levels");
}

bool IsNumberChar(char c) { return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E'; }

// A number token whose value lies beyond the range of a double (what the JSON library refuses).
bool Overflows(std::string_view token) {
    const bool exponent = token.find_first_of("eE") != std::string_view::npos;
    // The largest double has 309 digits before the point, so a shorter plain number cannot
    // overflow and skips the copy and strtod. 1e400 gives infinity and counts; 1e-400 gives a
    // value near zero and does not.
    if (!exponent && token.size() < 300) return false;
    const std::string copy(token);
    char* end = nullptr;
    const double v = std::strtod(copy.c_str(), &end);
    return std::isinf(v);
}

// A text with every number beyond range replaced by the JSON text of `marker`; the count in `replaced`.
std::string ReplaceOverflows(std::string_view text, const std::string& marker, size_t& replaced) {
    // Text is copied only when a number is replaced, from `copied` up to that number. In
    // [1,1e999,2] the token spans 3 to 8: "[1," and the marker are appended, `copied` becomes 8,
    // and ",2]" follows after the loop. With no replacement the result is empty and the caller
    // keeps its own text.
    std::string out;
    replaced = 0;
    size_t copied = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
            continue;
        }
        if (c != '-' && (c < '0' || c > '9')) continue;
        size_t end = i;
        while (end < text.size() && IsNumberChar(text[end])) ++end;
        if (Overflows(text.substr(i, end - i))) {
            out.append(text.substr(copied, i - copied));
            out += marker;
            copied = end;
            ++replaced;
        }
        // The loop's own ++i then lands on `end`, the first character after the token.
        i = end - 1;
    }
    if (replaced == 0) return {};
    out.append(text.substr(copied));
    return out;
}

// A string no text of `text` can hold: a control character (only ever written escaped) and a word.
std::optional<std::string> FreeMarker(std::string_view text) {
    for (int c = 1; c < 0x20; ++c) {
        char escape[8];
        std::snprintf(escape, sizeof escape, "\\u%04x", c);
        std::string upper = escape;
        for (char& ch : upper)
            if (ch >= 'a' && ch <= 'f') ch = static_cast<char>(ch - 'a' + 'A');
        if (text.find(escape) == std::string_view::npos && text.find(upper) == std::string_view::npos)
            return std::string(1, static_cast<char>(c)) + "out of range";
    }
    // ParseTolerant then replaces nothing, so a number beyond range makes the parse throw, as in
    // Parse.
    return std::nullopt;
}

// Where the tolerant parse is: one frame per open object or list.
struct Frame {
    bool IsList = false;
    size_t Index = 0;            // the element being read, in a list
    std::string Key;             // the key being read, in an object
    std::set<std::string> Keys;  // keys met so far, in an object
};

// Joins the frames from the outermost in: key EquipInsts, list index 2 and key Level give
// "EquipInsts[2].Level". An outermost object whose key is still empty adds nothing.
std::string PathOf(const std::vector<Frame>& frames) {
    std::string path;
    for (const auto& f : frames) {
        if (f.IsList)
            path += "[" + std::to_string(f.Index) + "]";
        else if (!f.Key.empty() || &f != &frames.front())
            path += (path.empty() ? "" : ".") + f.Key;
    }
    return path;
}

}  // namespace

// The base is initialised first and builds its message from copies; only then are the two strings
// moved into the fields.
BrokenFile::BrokenFile(std::string file, std::string reason)
    : std::runtime_error("broken file \"" + file + "\": " + reason),
      _file(std::move(file)),
      _reason(std::move(reason)) {}

std::string Json::Quote(std::string_view text, size_t max) {
    if (text.size() <= max) return "\"" + Printable(text) + "\"";
    return "\"" + Printable(text.substr(0, CutAt(text, max))) + "...\" (" + std::to_string(text.size()) + " bytes)";
}

std::string Json::Describe(const std::exception& e) {
    std::string what = e.what();
    // "[json.exception.parse_error.101] parse error at ..."
    if (what.rfind("[json.exception.", 0) == 0) {
        if (size_t close = what.find("] "); close != std::string::npos) what.erase(0, close + 2);
    }
    // The library quotes the whole bad token: "last read: '<token>'; expected ..." or "parsing '<token>'".
    for (const char* mark : {"last read: '", "parsing '"}) {
        const size_t at = what.find(mark);
        if (at == std::string::npos) continue;
        const size_t start = at + std::strlen(mark);
        // Searched from the end, because the bad token may itself contain quotes. Messages without
        // an "expected" part fall back to the last quote.
        size_t end = what.rfind("'; expected ");
        if (end == std::string::npos || end < start) end = what.rfind('\'');
        if (end == std::string::npos || end < start) continue;
        // Both single quotes around the token are dropped, as Quote adds double ones: last read:
        // 'abc' becomes last read: "abc".
        what =
            what.substr(0, start - 1) + Quote(std::string_view(what).substr(start, end - start)) + what.substr(end + 1);
        break;
    }
    if (what.size() > kMaxMessage) what = what.substr(0, CutAt(what, kMaxMessage)) + "...";
    return Printable(what);
}

size_t Json::TextDepth(std::string_view text) {
    size_t depth = 0, deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
            case '"': inString = true; break;
            case '[':
            case '{':
                if (++depth > deepest) deepest = depth;
                break;
            case ']':
            case '}':
                // A surplus closing bracket must not wrap the unsigned depth round to a huge
                // value.
                if (depth > 0) --depth;
                break;
            default: break;
        }
    }
    return deepest;
}

size_t Json::Depth(const nlohmann::json& value) {
    size_t deepest = 0;
    // Each entry pairs a node with the number of containers around it. For [[1]] the outer list
    // has level 0 and gives depth 1, the inner has level 1 and gives 2, and the scalar is skipped.
    // The pointers stay valid because `value` is not changed.
    std::vector<std::pair<const nlohmann::json*, size_t>> stack{{&value, 0}};
    while (!stack.empty()) {
        auto [node, level] = stack.back();
        stack.pop_back();
        if (!node->is_structured()) continue;
        if (level + 1 > deepest) deepest = level + 1;
        for (const auto& child : *node) stack.emplace_back(&child, level + 1);
    }
    return deepest;
}

void Json::CheckDepth(const nlohmann::json& value, const std::string& source, size_t maxDepth) {
    if (Depth(value) > maxDepth) throw Broken(source, "nested deeper than " + std::to_string(maxDepth) + " levels");
}

nlohmann::json Json::Parse(std::string_view text, const std::string& source, const JsonLimits& limits) {
    CheckBounds(text, source, limits);
    try {
        return nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        throw Broken(source, Describe(e));
    }
}

nlohmann::json Json::ParseTolerant(std::string_view text, const std::string& source, const JsonLimits& limits,
                                   JsonMends* mends) {
    CheckBounds(text, source, limits);
    JsonMends local;
    JsonMends& found = mends ? *mends : local;
    // Counts left in `mends` by an earlier call are cleared.
    found = {};
    std::string marker, replaced;
    if (auto free = FreeMarker(text)) {
        marker = *free;
        // dump writes the marker quoted and with its control character escaped, so the rewritten
        // text stays valid JSON there.
        replaced = ReplaceOverflows(text, nlohmann::json(marker).dump(), found.OutOfRangeCount);
    }
    // A view, so `replaced` and `text` must outlive the parse.
    const std::string_view input = found.OutOfRangeCount > 0 ? std::string_view(replaced) : text;
    std::vector<Frame> frames;
    // Counts a finished element of the enclosing list.
    auto finished = [&] {
        if (!frames.empty() && frames.back().IsList) ++frames.back().Index;
    };
    using Event = nlohmann::json::parse_event_t;
    auto callback = [&](int, Event event, nlohmann::json& parsed) {
        switch (event) {
            case Event::object_start:
            case Event::array_start: frames.push_back(Frame{event == Event::array_start, 0, {}, {}}); break;
            case Event::key: {
                Frame& f = frames.back();
                f.Key = parsed.get<std::string>();
                // A failed insert means the key was already met in this object. Its path is listed
                // up to MaxListed, while the count goes on beyond that.
                if (!f.Keys.insert(f.Key).second) {
                    if (found.DuplicateKeys.size() < JsonMends::MaxListed)
                        found.DuplicateKeys.push_back(PathOf(frames));
                    ++found.DuplicateCount;
                }
                break;
            }
            case Event::object_end:
            case Event::array_end:
                // The frame is popped before counting, so that the closed container counts as an
                // element of the list around it, not of itself.
                if (!frames.empty()) frames.pop_back();
                finished();
                break;
            case Event::value:
                // JSON text has no binary type, so a binary value cannot be confused with real
                // data. Assigning to `parsed` changes what the parser stores.
                if (found.OutOfRangeCount > 0 && parsed.is_string() && parsed.get_ref<const std::string&>() == marker)
                    parsed = nlohmann::json::binary({});
                finished();
                break;
        }
        // Returning false would make the parser discard the value.
        return true;
    };
    try {
        return nlohmann::json::parse(input.begin(), input.end(), callback);
    } catch (const nlohmann::json::exception& e) {
        throw Broken(source, Describe(e));
    }
}

std::optional<nlohmann::json> Json::TryParse(std::string_view text, const std::string& source, std::string* error,
                                             const JsonLimits& limits) {
    try {
        return Parse(text, source, limits);
    } catch (const BrokenFile& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

nlohmann::json Json::ReadFile(const std::filesystem::path& file, const JsonLimits& limits) {
    std::string error;
    // Passing MaxBytes on lets an oversized file be refused before it is loaded.
    auto text = Files::ReadText(file, limits.MaxBytes, &error);
    if (!text) throw Broken(file.string(), error);
    return Parse(*text, file.string(), limits);
}

std::optional<float> Json::ToFloat(const nlohmann::json& value) {
    if (!value.is_number()) return std::nullopt;
    const double d = value.get<double>();
    // Tested before the cast, because converting a double outside the float range is undefined:
    // 1e39 gives nothing.
    if (!std::isfinite(d) || std::fabs(d) > FLT_MAX) return std::nullopt;
    return static_cast<float>(d);
}

std::optional<int> Json::ToInt(const nlohmann::json& value) {
    // Unsigned values are handled first because is_number_integer is true for them too, and one
    // above the int64_t range would turn negative in the signed read. 3000000000 gives nothing, -5
    // takes the signed branch, and 2.0 is stored as a float and gives nothing.
    if (value.is_number_unsigned()) {
        const auto u = value.get<uint64_t>();
        if (u > static_cast<uint64_t>(INT_MAX)) return std::nullopt;
        return static_cast<int>(u);
    }
    if (!value.is_number_integer()) return std::nullopt;
    const auto i = value.get<int64_t>();
    if (i < INT_MIN || i > INT_MAX) return std::nullopt;
    return static_cast<int>(i);
}

}  // namespace eng
