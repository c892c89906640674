/*
 * Checks the form of an option's text by hand, converts it with std::from_chars and tests the
 * inclusive range last; a failure at any stage gives an empty optional.
 */
#include "engine/platform/CommandLine.h"

#include <charconv>

namespace eng {

namespace {

bool AllDigits(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// Digits without a leading zero, or "0".
bool PlainWhole(std::string_view text) { return AllDigits(text) && (text.size() == 1 || text[0] != '0'); }

}  // namespace

std::optional<uint64_t> CommandLine::WholeNumber(std::string_view text, uint64_t min, uint64_t max) {
    if (!PlainWhole(text)) return std::nullopt;
    uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;  // too large
    if (value < min || value > max) return std::nullopt;
    return value;
}

std::optional<double> CommandLine::Decimal(std::string_view text, double min, double max) {
    const size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    // At most 15 digits keep the whole part below 2^53, where a double holds every integer
    // exactly.
    if (!PlainWhole(whole) || whole.size() > 15) return std::nullopt;
    // "2." fails on its empty fraction and "1.2.3" on the second point; ".5" has already failed
    // because its whole part is empty.
    if (point != std::string_view::npos && !AllDigits(text.substr(point + 1))) return std::nullopt;
    // Only digits and one point are left: read without regard to the locale.
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (!(value >= min && value <= max)) return std::nullopt;
    return value;
}

}  // namespace eng
