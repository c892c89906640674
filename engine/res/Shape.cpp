/*
 * Converts Shape values to and from their lower-case names through one table, so both directions
 * agree.
 */
#include "engine/res/Shape.h"

#include <array>
#include <utility>

namespace eng {
namespace {
// The size must match the entries: one entry too few would leave a pair with a null text, which
// the comparison in ParseShape cannot take.
constexpr std::array<std::pair<Shape, const char*>, 10> Names{{{Shape::Auto, "auto"},
                                                               {Shape::Box, "box"},
                                                               {Shape::Ellipse, "ellipse"},
                                                               {Shape::Diamond, "diamond"},
                                                               {Shape::Hexagon, "hexagon"},
                                                               {Shape::Triangle, "triangle"},
                                                               {Shape::Cross, "cross"},
                                                               {Shape::ZigZag, "zigzag"},
                                                               {Shape::Ring, "ring"},
                                                               {Shape::Star, "star"}}};
}  // namespace

// The match is exact, so "box" is found but "Box" is not.
std::optional<Shape> ParseShape(std::string_view name) {
    for (const auto& [shape, text] : Names)
        if (name == text) return shape;
    return std::nullopt;
}

const char* ShapeName(Shape shape) {
    for (const auto& [s, text] : Names)
        if (s == shape) return text;
    // Reached for a value outside the table, so callers get a printable name and never null.
    return "auto";
}

}  // namespace eng
