/*
 * Parsing trims the text, drops one leading plus and then requires from_chars to consume the rest;
 * a failure is an empty optional, not an exception. Trim and Split copy no characters, so the
 * caller's text must outlive the pieces.
 */
#include "Gen/NumberText.h"

#include <charconv>
#include <cmath>

namespace cfg {
namespace {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// from_chars takes no leading "+"; accept one in front of a digit or a point.
std::string_view StripPlus(std::string_view text) {
    // "+-5" keeps its plus so that from_chars refuses it; stripped, it would pass as -5.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
    return text;
}

}  // namespace

std::optional<double> NumberText::ParseNumber(std::string_view text) {
    text = StripPlus(Trim(text));
    if (text.empty()) return std::nullopt;
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops quietly at the first foreign character ("12x" yields 12) and accepts "inf"
    // and "nan", hence the end and finiteness tests.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<int32_t> NumberText::ParseInt(std::string_view text) {
    text = StripPlus(Trim(text));
    if (text.empty()) return std::nullopt;
    int32_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "1.5" stops at the point and is refused; a value beyond int32 sets ec.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<double> NumberText::ParsePercentOrNumber(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.back() == '%') {
        // ParseNumber trims again, so "12 %" gives 0.12, while "5%%" fails on the remaining sign.
        auto value = ParseNumber(text.substr(0, text.size() - 1));
        if (!value) return std::nullopt;
        return *value / 100.0;
    }
    return ParseNumber(text);
}

std::vector<std::string_view> NumberText::Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    if (text.empty()) return pieces;
    size_t start = 0;
    while (true) {
        size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        // The separator must not be empty, or start would never advance. A trailing one leaves an
        // empty last piece: "1," gives "1" and "".
        start = at + separator.size();
    }
}

std::string_view NumberText::ParamSeparator(std::string_view text) {
    // A text with neither comma gets WideComma, and Split then returns it whole as one piece.
    return text.find(',') != std::string_view::npos ? std::string_view(",") : WideComma;
}

std::string NumberText::Format(float value) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc()) return "?";
    // to_chars writes no terminating zero, so end sets the length.
    return std::string(buffer, end);
}

}  // namespace cfg
