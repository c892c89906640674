#pragma once
// Number values of command-line options, read strictly: what a person typed is taken as written or refused.
#include <cstdint>
#include <optional>
#include <string_view>

namespace eng {

class CommandLine {
public:
    // A whole number of plain digits (no sign, no space, no leading zero other than "0" itself) within
    // [min, max]; nothing otherwise.
    static std::optional<uint64_t> WholeNumber(std::string_view text, uint64_t min, uint64_t max);
    // A decimal number of plain digits with at most one point between digits ("2.5", "0.25"), under the
    // whole number's rules for the part before the point, within [min, max]; nothing otherwise.
    static std::optional<double> Decimal(std::string_view text, double min, double max);
};

}  // namespace eng
