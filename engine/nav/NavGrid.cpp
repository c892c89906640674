/*
 * Stores walkability as one byte per cell and answers point, nearest-cell and straight-line
 * queries on it. Points are turned into fractional cell units by subtracting _min and dividing by
 * _cellSize, mostly in double. The constructor accepts only what Invalid accepts and otherwise
 * leaves the grid empty. The nearest-point queries first try the point's own cell, then compare
 * squared distances to ClosestPointInCell of the walkable cells.
 */
#include "engine/nav/NavGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {

namespace {
// Cells along one side: whole cells covering the length (a last part cell counts as one).
int64_t CellsAlong(float length, float cellSize) {
    // The small tolerance absorbs float rounding: 0.3f / 0.1f is about 3.00000007 and would
    // otherwise round up to 4 cells instead of 3.
    double n = std::ceil(static_cast<double>(length) / cellSize - 1e-6);
    // Capping the double first keeps the cast to int64_t in range for a huge quotient.
    return n < 1 ? 1 : static_cast<int64_t>(std::min(n, 1e12));
}
}  // namespace

std::string NavGrid::Invalid(Vector2 size, float cellSize) {
    // Written as !(x > 0) so that NaN fails too; infinity needs the separate finite test.
    if (!(cellSize > 0) || !std::isfinite(cellSize)) return "cell size " + std::to_string(cellSize) + " is not above 0";
    if (!(size.X > 0) || !(size.Y > 0) || !std::isfinite(size.X) || !std::isfinite(size.Y))
        return "size " + std::to_string(size.X) + " x " + std::to_string(size.Y) + " is not above 0";
    int64_t cells = CellsAlong(size.X, cellSize) * CellsAlong(size.Y, cellSize);
    if (CellsAlong(size.X, cellSize) > MaxCells || CellsAlong(size.Y, cellSize) > MaxCells || cells > MaxCells)
        return "more than " + std::to_string(MaxCells) + " cells";
    return {};
}

NavGrid::NavGrid(Vector2 min, Vector2 size, float cellSize) {
    // Returning before any member is set leaves the defaults, so Empty() holds and CellAt gives
    // -1.
    if (!Invalid(size, cellSize).empty()) return;
    _min = min;
    _size = size;
    _cellSize = cellSize;
    _width = static_cast<int>(CellsAlong(size.X, cellSize));
    _height = static_cast<int>(CellsAlong(size.Y, cellSize));
    _cells.assign(static_cast<size_t>(_width) * _height, 1);
}

int NavGrid::CellAt(Vector2 point) const {
    if (Empty()) return -1;
    double fx = (static_cast<double>(point.X) - _min.X) / _cellSize;
    double fy = (static_cast<double>(point.Y) - _min.Y) / _cellSize;
    // The test runs against whole cells: size 10 with cells of 3 makes 4 columns, so points up to
    // 12 units from _min.X are accepted. The comparison is negated so that NaN gives -1.
    if (!(fx >= 0 && fy >= 0 && fx <= _width && fy <= _height)) return -1;
    // A point exactly on the far edge has fx == _width and is pulled back into the last column;
    // with 4 columns, fx 4.0 becomes column 3.
    int x = std::min(static_cast<int>(fx), _width - 1);
    int y = std::min(static_cast<int>(fy), _height - 1);
    return CellIndex(x, y);
}

Vector2 NavGrid::CellCenter(int cell) const {
    return {_min.X + (static_cast<float>(CellX(cell)) + 0.5f) * _cellSize,
            _min.Y + (static_cast<float>(CellY(cell)) + 0.5f) * _cellSize};
}

int NavGrid::WalkableCount() const { return static_cast<int>(std::count(_cells.begin(), _cells.end(), 1)); }

Vector2 NavGrid::ClosestPointInCell(int cell, Vector2 point) const {
    // Without the inset, a point clamped to the right or upper edge would belong to the next cell.
    // With cell size 1 and origin 0, x = 5 clamped to column 2 gives 2.999, not 3.
    const float inset = _cellSize * 1e-3f;
    const float x0 = _min.X + static_cast<float>(CellX(cell)) * _cellSize;
    const float y0 = _min.Y + static_cast<float>(CellY(cell)) * _cellSize;
    return {std::clamp(point.X, x0 + inset, x0 + _cellSize - inset),
            std::clamp(point.Y, y0 + inset, y0 + _cellSize - inset)};
}

std::optional<Vector2> NavGrid::SamplePosition(Vector2 point, float maxDistance) const {
    // An infinite maxDistance passes and makes the search cover the whole grid.
    if (Empty() || !(maxDistance >= 0) || !std::isfinite(point.X) || !std::isfinite(point.Y)) return std::nullopt;
    if (Walkable(CellAt(point))) return point;
    // Only the cells the circle's box reaches.
    auto range = [&](float centre, float origin, int count, int& lo, int& hi) {
        // With origin 0, cell size 1, centre 5.5 and maxDistance 2, a is 3.5 and b is 7.5, so
        // columns 3 to 7 are searched. Clamping happens in double, before the cast, so far-off
        // values still fit an int.
        double a = (static_cast<double>(centre) - maxDistance - origin) / _cellSize;
        double b = (static_cast<double>(centre) + maxDistance - origin) / _cellSize;
        lo = static_cast<int>(std::clamp(std::floor(a), 0.0, static_cast<double>(count - 1)));
        hi = static_cast<int>(std::clamp(std::floor(b), 0.0, static_cast<double>(count - 1)));
        // The clamped lo and hi name real cells even when the span misses the grid, so the miss
        // has to be reported separately.
        return b >= 0 && a <= count;
    };
    int x0, x1, y0, y1;
    if (!range(point.X, _min.X, _width, x0, x1) || !range(point.Y, _min.Y, _height, y0, y1)) return std::nullopt;
    const double limit = static_cast<double>(maxDistance) * maxDistance;
    double best = std::numeric_limits<double>::infinity();
    std::optional<Vector2> found;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            int cell = CellIndex(x, y);
            if (!_cells[cell]) continue;
            Vector2 q = ClosestPointInCell(cell, point);
            double dx = static_cast<double>(q.X) - point.X, dy = static_cast<double>(q.Y) - point.Y;
            double d = dx * dx + dy * dy;
            // The strict comparison keeps the first cell found at equal distance, which is the one
            // with the lower index.
            if (d <= limit && d < best) {
                best = d;
                found = q;
            }
        }
    return found;
}

int NavGrid::NearestWalkableCell(Vector2 point) const {
    int own = CellAt(point);
    if (Walkable(own)) return own;
    int bestCell = -1;
    double best = std::numeric_limits<double>::infinity();
    // Visits the whole grid, up to MaxCells cells, whenever the point is not on a walkable cell;
    // SamplePosition's distance limit makes it the cheaper query.
    for (int cell = 0; cell < static_cast<int>(_cells.size()); ++cell) {
        if (!_cells[cell]) continue;
        Vector2 q = ClosestPointInCell(cell, point);
        double dx = static_cast<double>(q.X) - point.X, dy = static_cast<double>(q.Y) - point.Y;
        double d = dx * dx + dy * dy;
        if (d < best) {
            best = d;
            bestCell = cell;
        }
    }
    return bestCell;
}

bool NavGrid::LineOfSight(Vector2 a, Vector2 b) const {
    if (CellAt(a) < 0 || CellAt(b) < 0) return false;
    // In cell units; every column the segment spans, and in it every row between the segment's lowest
    // and highest point there (a whole boundary line touched counts the cell beyond it).
    double ax = (static_cast<double>(a.X) - _min.X) / _cellSize, ay = (static_cast<double>(a.Y) - _min.Y) / _cellSize;
    double bx = (static_cast<double>(b.X) - _min.X) / _cellSize, by = (static_cast<double>(b.Y) - _min.Y) / _cellSize;
    // Ordering the ends from left to right lets the loop count columns upwards and keeps dx at 0
    // or more.
    if (ax > bx) {
        std::swap(ax, bx);
        std::swap(ay, by);
    }
    auto cellOf = [](double v, int count) { return std::clamp(static_cast<int>(std::floor(v)), 0, count - 1); };
    // The lower cell of a boundary line touched exactly.
    auto lowCellOf = [&](double v, int count) { return cellOf(v == std::floor(v) ? v - 1 : v, count); };
    const double dx = bx - ax;
    // From (0.5, 0.5) to (2.5, 1.5) in cell units, column 0 tests row 0, column 1 spans heights
    // 0.75 to 1.25 and tests rows 0 and 1, and column 2 tests row 1. A vertical segment at x = 2
    // tests columns 1 and 2.
    for (int cx = lowCellOf(ax, _width); cx <= cellOf(bx, _width); ++cx) {
        double x0 = std::max(ax, static_cast<double>(cx)), x1 = std::min(bx, static_cast<double>(cx) + 1);
        double y0 = ay, y1 = by;
        // A vertical segment has no slope to divide by, so it keeps its full height range in each
        // column it touches.
        if (dx > 0) {
            y0 = ay + (by - ay) * ((x0 - ax) / dx);
            y1 = ay + (by - ay) * ((x1 - ax) / dx);
        }
        if (y0 > y1) std::swap(y0, y1);
        for (int cy = lowCellOf(y0, _height); cy <= cellOf(y1, _height); ++cy)
            if (!_cells[CellIndex(cx, cy)]) return false;
    }
    return true;
}

}  // namespace eng
