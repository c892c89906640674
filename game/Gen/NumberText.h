#pragma once
// Numbers written in table texts, parsed the same way whatever the process locale is.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cfg {

class NumberText {
public:
    // The full-width comma "，" that separates the wave and group lists.
    static constexpr std::string_view WideComma = "\xEF\xBC\x8C";

    // A decimal number ("12", "-0.25", "1e3"); surrounding ASCII spaces allowed; nothing when it does not
    // parse completely or is not finite.
    static std::optional<double> ParseNumber(std::string_view text);
    // An integer (optional sign and digits) within int32.
    static std::optional<int32_t> ParseInt(std::string_view text);
    // A number, or a number followed by "%" (divided by 100: "12.5%" gives 0.125).
    static std::optional<double> ParsePercentOrNumber(std::string_view text);

    // Pieces between separators; an empty text gives no pieces, "1,,2" gives an empty middle piece.
    static std::vector<std::string_view> Split(std::string_view text, std::string_view separator);
    // The separator of a parameter text: "," when the text holds one, else "，".
    static std::string_view ParamSeparator(std::string_view text);

    // Shortest text that reads back as the same float ("0.5", "12").
    static std::string Format(float value);
};

}  // namespace cfg
