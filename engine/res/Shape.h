#pragma once
// Outline a placeholder picture is drawn with (sprites of the catalogue, skeleton attachments).
// Auto leaves the choice to the front end.
#include <optional>
#include <string>
#include <string_view>

namespace eng {

enum class Shape { Auto, Box, Ellipse, Diamond, Hexagon, Triangle, Cross, ZigZag, Ring, Star };

// "box", "ellipse", "diamond", "hexagon", "triangle" (pointing up), "cross", "zigzag", "ring", "star";
// nothing for another text.
std::optional<Shape> ParseShape(std::string_view name);
const char* ShapeName(Shape shape);

}  // namespace eng
