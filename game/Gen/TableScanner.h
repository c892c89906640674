#pragma once
// Reads a table's JSON text straight into rows, without building a document. It takes only the plain shape of
// a table file (an array of objects whose values are numbers, texts and lists of numbers) in the strict JSON
// grammar; on anything else it says no, and the table is read again through the parsed document, whose
// refusals name what is wrong. So the scanner never decides what a broken file's message is, and a text it
// takes gives the rows the document would.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace cfg {

class TableScanner {
public:
    // A JSON number as the parsed document holds it: a whole number without sign is unsigned, with a sign
    // signed, and one with a fraction or exponent (or beyond 64 bits) a double.
    struct Number {
        enum class Kind : uint8_t { Unsigned, Integer, Float };
        Kind Type = Kind::Unsigned;
        uint64_t U = 0;
        int64_t I = 0;
        double F = 0.0;
        double AsDouble() const;
    };

    // Deepest nesting taken, as the document's parse allows.
    static constexpr std::size_t MaxDepth = 128;

    explicit TableScanner(std::string_view text) : _p(text.data()), _end(text.data() + text.size()) {}

    // False for a text longer than the document's parse takes.
    static bool Takes(std::string_view text);
    // A number as an int column reads it (truncated toward zero); nothing when out of the int32 range.
    static std::optional<int32_t> Int32Of(const Number& n);
    // A number as a float column reads it; nothing when not finite in float.
    static std::optional<float> FloatOf(const Number& n);

    // An opening bracket ('[' or '{').
    bool Open(char open);
    // Before each element of the open list or object closed by `close`: true with `more` clear when it closes
    // there. `first` starts true for a container and is cleared here.
    bool Next(char close, bool& first, bool& more);
    // An object's key and its colon; the view lasts until the next key.
    bool Key(std::string_view& key);

    bool ReadNumber(Number& out);
    bool ReadString(std::string& out);
    // Any value, checked but not kept.
    bool SkipValue();
    // Only white space is left.
    bool AtEnd();

private:
    bool SkipSpace();  // false at the end of the text
    bool SkipPlain();
    bool StringBody(std::string& out);

    const char* _p;
    const char* _end;
    std::size_t _depth = 0;
    std::string _key;
    std::string _skipped;
};

}  // namespace cfg
