#pragma once
// Bounded reading of JSON documents: the size is checked before reading and the nesting depth before
// parsing (neither by recursion), and every error of the JSON library becomes one BrokenFile naming the
// file and what is wrong, quoting at most a short prefix of the bad text.
#include <cstddef>
#include <exception>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace eng {

// A file that is not a usable JSON document: too large, nested too deep, not JSON, a number out of range.
// The message is "broken file \"<file>\": <reason>".
class BrokenFile : public std::runtime_error {
public:
    BrokenFile(std::string file, std::string reason);
    const std::string& File() const { return _file; }
    // What is wrong, without the file name.
    const std::string& Reason() const { return _reason; }

private:
    std::string _file;
    std::string _reason;
};

struct JsonLimits {
    size_t MaxBytes = 16u << 20;  // longest text accepted, bytes
    size_t MaxDepth = 128;        // deepest nesting of arrays and objects accepted
};

// What a tolerant parse (Json::ParseTolerant) met and mended.
struct JsonMends {
    static constexpr size_t MaxListed = 100;
    // Paths ("EquipInsts[2].Level") of keys given twice in one object, the first MaxListed of them.
    std::vector<std::string> DuplicateKeys;
    size_t DuplicateCount = 0;   // all of them
    size_t OutOfRangeCount = 0;  // numbers beyond the range of a double, read as out-of-range markers
};

class Json {
public:
    // The document in `text` of the file named `source` (for messages). Throws BrokenFile.
    static nlohmann::json Parse(std::string_view text, const std::string& source, const JsonLimits& limits = {});
    // Parse, except that a number beyond the range of a double reads as an out-of-range marker
    // (IsOutOfRange) instead of refusing the whole text, and a key given twice in one object keeps its last
    // value; both are counted in `mends`. Still throws BrokenFile for the size, the depth and bad grammar.
    static nlohmann::json ParseTolerant(std::string_view text, const std::string& source, const JsonLimits& limits,
                                        JsonMends* mends);
    // True for the marker ParseTolerant puts where a number beyond range stood (no JSON text yields it).
    static bool IsOutOfRange(const nlohmann::json& value) { return value.is_binary(); }
    // Parse, or nothing with `error` set to the BrokenFile message.
    static std::optional<nlohmann::json> TryParse(std::string_view text, const std::string& source,
                                                  std::string* error = nullptr, const JsonLimits& limits = {});
    // Reads and parses a file, refusing it by its size before reading. Throws BrokenFile, also when the
    // file cannot be read.
    static nlohmann::json ReadFile(const std::filesystem::path& file, const JsonLimits& limits = {});

    // Deepest nesting of arrays and objects in a text (0 for a scalar), skipping strings. Exact for valid
    // JSON; a text that is not JSON gives some figure and fails its parse anyway.
    static size_t TextDepth(std::string_view text);
    // Deepest nesting of a parsed value (0 for a scalar), walked with a stack of its own.
    static size_t Depth(const nlohmann::json& value);
    // Throws BrokenFile naming `source` when a parsed value nests deeper than maxDepth.
    static void CheckDepth(const nlohmann::json& value, const std::string& source,
                           size_t maxDepth = JsonLimits{}.MaxDepth);

    // A text for messages: quoted, cut to its first `max` bytes (on a UTF-8 boundary) with its length
    // when longer.
    static std::string Quote(std::string_view text, size_t max = 40);
    // One short line for an error of the JSON library (or any other), the bad token cut short.
    static std::string Describe(const std::exception& e);

    // A number as float: nothing when it is not a number or lies outside the float range.
    static std::optional<float> ToFloat(const nlohmann::json& value);
    // A number as int: nothing when it is not an integer or lies outside the int range.
    static std::optional<int> ToInt(const nlohmann::json& value);
};

}  // namespace eng
