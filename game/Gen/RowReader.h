#pragma once
// Reads the columns of one JSON row with the strict kind tests of the tables; every failure is a LoadError
// naming the file, the row (index and id) and the key.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace cfg {

// What a column's value must look like beyond its JSON kind.
enum class Check : uint8_t {
    None,
    IntText,         // "" or one integer
    NumberText,      // "" or one number
    IntsComma,       // "" or integers separated by ","
    IntsWide,        // "" or integers separated by "，"
    WaveNumbers,     // numbers separated by "，", not empty
    WavePercents,    // numbers or percentages separated by "，", not empty
    Params,          // "" or numbers/percentages separated by "," (or "，" when there is no ",")
    QualityStar,     // two integers joined by "_"
    QualityStarOpt,  // "" or QualityStar
    IntPairText,     // "" or two integers separated by ","
    ZombieType,      // "1", "2" or "3"
    Pair,            // a list of exactly two
    PairOrEmpty,     // a list of none or two
    AtMostOne,       // a list of none or one
    Slot,            // an equipment slot 1..6
};

// True when a text column's value passes its check.
bool TextFits(std::string_view text, Check check);

class RowReader {
public:
    // `file`, `row` and `idKey` must outlive the reader. `idKey` is the JSON key whose value identifies the row
    // in messages.
    RowReader(std::string_view file, std::size_t index, const nlohmann::json& row, std::string_view idKey);
    // The number of rows of a table's document; fails unless its root is an array.
    static std::size_t RowCount(const nlohmann::json& root, std::string_view file);
    // A reader for row `index` of a table's document (an array).
    static RowReader At(std::string_view file, const nlohmann::json& root, std::size_t index, std::string_view idKey);

    // A reader over no document, for the row checks of a scanned row (its messages name the row by index only).
    static RowReader Detached(std::string_view file, std::size_t index);

    // Fails unless the row is a JSON object.
    void RequireObject() const;

    int32_t Int(const char* key, Check check = Check::None) const;
    float Float(const char* key) const;
    std::string String(const char* key, Check check = Check::None) const;
    std::vector<int32_t> Ints(const char* key, Check check = Check::None) const;
    bool Bool(const char* key) const;
    // Absent or null gives nothing.
    std::optional<int64_t> OptionalInt64(const char* key) const;
    // A reader for a nested object (messages name "key.sub").
    RowReader Object(const char* key) const;
    // Readers for an array of objects (messages name "key[i].sub").
    std::vector<RowReader> Objects(const char* key) const;

    // Throws the LoadError for `key`.
    [[noreturn]] void Fail(std::string_view key, std::string_view what) const;
    // "file: row 3 (id 7)".
    std::string Where() const;

private:
    RowReader(const RowReader& parent, const nlohmann::json& node, std::string prefix);
    const nlohmann::json& Member(const char* key, bool (nlohmann::json::*test)() const noexcept,
                                 const char* expected) const;
    void CheckText(const char* key, const std::string& text, Check check) const;

    std::string_view _file;
    std::size_t _index;
    const nlohmann::json* _top;  // the row itself, which names the row in messages
    std::string_view _idKey;
    std::string _prefix;
    const nlohmann::json* _row;
};

}  // namespace cfg
