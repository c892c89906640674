/*
 * Turns two world points into a short list of corners over a grid of walkable cells. FindPath
 * snaps both points to cells, asks FindCells for a route and, when the goal is cut off, searches
 * again to the reached cell nearest to it. The cell centres are then thinned by line-of-sight
 * tests. Nothing is kept between calls: the search arrays are locals and the result goes into the
 * caller's NavPath.
 */
#include "engine/nav/PathFinder.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <functional>
#include <queue>
#include <tuple>

namespace eng {

namespace {

constexpr int StraightCost = 10;
constexpr int DiagonalCost = 14;

// Cost of the cheapest route if nothing were blocked: a diagonal replaces two straight steps and
// saves 6. For dx 5 and dy 2 that is 70 - 12 = 58, two diagonals and three straight steps. Blocked
// cells can only raise the real cost, so FindCells may stop as soon as the goal is taken out.
int Estimate(const NavGrid& grid, int from, int to) {
    int dx = std::abs(grid.CellX(from) - grid.CellX(to));
    int dy = std::abs(grid.CellY(from) - grid.CellY(to));
    return StraightCost * (dx + dy) + (DiagonalCost - 2 * StraightCost) * std::min(dx, dy);
}

// The point where a path enters or leaves the walkable cells for a point that may lie off them.
Vector2 OnWalkable(const NavGrid& grid, Vector2 point, int cell) {
    return grid.CellAt(point) == cell ? point : grid.ClosestPointInCell(cell, point);
}

}  // namespace

std::vector<int> PathFinder::FindCells(const NavGrid& grid, int start, int goal, int* nearest) {
    const int count = grid.Width() * grid.Height();
    std::vector<int> cost(count, INT_MAX), parent(count, -1);
    std::vector<uint8_t> closed(count, 0);
    // (estimated total, estimate to the goal, cell): the smallest comes out first.
    using Entry = std::tuple<int, int, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
    cost[start] = 0;
    open.push({Estimate(grid, start, goal), Estimate(grid, start, goal), start});
    std::tuple<int, int, int> closest{INT_MAX, INT_MAX, start};  // estimate, steps cost, cell
    static constexpr int Steps[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
    bool reached = false;
    while (!open.empty()) {
        auto [f, h, cell] = open.top();
        open.pop();
        // A cell is pushed again when a cheaper way to it turns up; its older entries stay queued
        // and are dropped here.
        if (closed[cell]) continue;
        closed[cell] = 1;
        closest = std::min(closest, std::tuple<int, int, int>{h, cost[cell], cell});
        if (cell == goal) {
            reached = true;
            break;
        }
        const int x = grid.CellX(cell), y = grid.CellY(cell);
        for (const auto& step : Steps) {
            const int nx = x + step[0], ny = y + step[1];
            if (!grid.Walkable(nx, ny)) continue;
            const bool diagonal = step[0] != 0 && step[1] != 0;
            if (diagonal && !(grid.Walkable(nx, y) && grid.Walkable(x, ny))) continue;
            const int next = grid.CellIndex(nx, ny);
            const int g = cost[cell] + (diagonal ? DiagonalCost : StraightCost);
            if (closed[next] || g >= cost[next]) continue;
            cost[next] = g;
            parent[next] = cell;
            const int e = Estimate(grid, next, goal);
            open.push({g + e, e, next});
        }
    }
    if (nearest) *nearest = std::get<2>(closest);
    std::vector<int> cells;
    if (!reached) return cells;
    // The start keeps parent -1, since no step can beat its cost of 0, and that ends the walk
    // back.
    for (int c = goal; c != -1; c = parent[c]) cells.push_back(c);
    std::reverse(cells.begin(), cells.end());
    return cells;
}

NavPathStatus PathFinder::FindPath(const NavGrid& grid, Vector2 start, Vector2 goal, NavPath& out) {
    out.Clear();
    const int startCell = grid.NearestWalkableCell(start);
    if (startCell < 0) return out.Status;
    int goalCell = grid.NearestWalkableCell(goal);
    Vector2 from = OnWalkable(grid, start, startCell);
    Vector2 to = OnWalkable(grid, goal, goalCell);

    int nearest = startCell;
    std::vector<int> cells = FindCells(grid, startCell, goalCell, &nearest);
    NavPathStatus status = NavPathStatus::Complete;
    if (cells.empty()) {
        status = NavPathStatus::Partial;
        goalCell = nearest;
        to = grid.ClosestPointInCell(goalCell, to);
        // This search succeeds, because the first one closed the new goal cell and so proved it
        // reachable.
        cells = FindCells(grid, startCell, goalCell);
    }

    // The start, the centres of the cells between, the end; then only the points a straight line
    // from the last corner cannot pass.
    std::vector<Vector2> points{from};
    // The exact end points stand in for the first and last cells, so a route of one cell adds
    // nothing here.
    for (size_t i = 1; i + 1 < cells.size(); ++i) points.push_back(grid.CellCenter(cells[i]));
    points.push_back(to);
    const size_t last = points.size() - 1;
    out.Corners.push_back(Vector3(from));
    // Each corner is the last point before sight from the anchor first fails. If point 0 sees 1
    // and 2 but not 3, point 2 becomes the next corner and anchor. The point right after the
    // anchor is taken untested, so the loop always advances.
    for (size_t anchor = 0; anchor < last;) {
        size_t next = anchor + 1;
        while (next < last && grid.LineOfSight(points[anchor], points[next + 1])) ++next;
        out.Corners.push_back(Vector3(points[next]));
        anchor = next;
    }
    if (out.Corners.size() == 2 && out.Corners[0] == out.Corners[1]) out.Corners.pop_back();
    out.Status = status;
    return status;
}

}  // namespace eng
