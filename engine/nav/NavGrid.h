#pragma once
// The walkable cells of a navigation surface: an axis-aligned rectangle cut into square cells of a fixed
// size (world units), each walkable or blocked. Cells are numbered row by row from the rectangle's
// lower-left corner (index = y * Width + x). A point belongs to the cell whose square holds it (the
// upper and right edges belong to the next cell, the rectangle's own upper and right edges to the last).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Vector.h"

namespace eng {

class NavGrid {
public:
    // Most cells a grid may have.
    static constexpr int64_t MaxCells = 1 << 22;

    // Empty (no cells, nothing walkable).
    NavGrid() = default;

    // Why a rectangle of size and cellSize cannot be a grid ("" when it can): a size or cell size that
    // is not above 0, or more cells than MaxCells.
    static std::string Invalid(Vector2 size, float cellSize);
    // A grid over the rectangle from min of size, every cell walkable. Empty when Invalid says why not.
    NavGrid(Vector2 min, Vector2 size, float cellSize);

    bool Empty() const { return _cells.empty(); }
    int Width() const { return _width; }
    int Height() const { return _height; }
    float CellSize() const { return _cellSize; }
    Vector2 Min() const { return _min; }
    Vector2 Size() const { return _size; }

    // Cell holding the point, or -1 outside the rectangle.
    int CellAt(Vector2 point) const;
    // Column and row of a cell.
    int CellX(int cell) const { return cell % _width; }
    int CellY(int cell) const { return cell / _width; }
    int CellIndex(int x, int y) const { return y * _width + x; }
    bool InGrid(int x, int y) const { return x >= 0 && y >= 0 && x < _width && y < _height; }
    Vector2 CellCenter(int cell) const;

    bool Walkable(int cell) const { return cell >= 0 && cell < static_cast<int>(_cells.size()) && _cells[cell]; }
    bool Walkable(int x, int y) const { return InGrid(x, y) && _cells[CellIndex(x, y)]; }
    void SetWalkable(int cell, bool walkable) { _cells[cell] = walkable ? 1 : 0; }
    int WalkableCount() const;

    // The nearest point of the walkable cells to point, at most maxDistance away (a point on a walkable
    // cell is its own answer); none when no walkable cell is that close. Ties go to the lower cell index.
    std::optional<Vector2> SamplePosition(Vector2 point, float maxDistance) const;
    // The walkable cell nearest to point (its own cell when walkable), or -1 when none is walkable.
    int NearestWalkableCell(Vector2 point) const;
    // The point of cell nearest to point, a hair inside the cell so that CellAt gives that cell back.
    Vector2 ClosestPointInCell(int cell, Vector2 point) const;

    // True when the segment from a to b crosses only walkable cells (touching a blocked cell's edge or
    // corner counts as crossing it; leaving the rectangle too).
    bool LineOfSight(Vector2 a, Vector2 b) const;

private:
    Vector2 _min, _size;
    float _cellSize = 0;
    int _width = 0, _height = 0;
    std::vector<uint8_t> _cells;
};

}  // namespace eng
