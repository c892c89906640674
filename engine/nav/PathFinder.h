#pragma once
// Paths over a navigation grid: A* over the cells (eight neighbours; a diagonal step only where both
// cells beside it are walkable; steps cost 10 straight and 14 diagonal), then pulled tight so that the
// corners are only the turns needed to keep off blocked cells. The same grid and points always give the
// same path: ties in the open list go to the lower estimate to the goal, then the lower cell index.
#include "engine/core/Vector.h"
#include "engine/nav/NavGrid.h"
#include "engine/nav/NavPath.h"

namespace eng {

class PathFinder {
public:
    // Path from start to goal into out (cleared first); returns its status. A start off the walkable
    // cells begins at the nearest walkable point, a goal off them ends at the walkable point nearest to it.
    static NavPathStatus FindPath(const NavGrid& grid, Vector2 start, Vector2 goal, NavPath& out);

    // Cell path start to goal (both walkable), inclusive; empty when goal cannot be reached, with
    // nearest set to the reached cell closest to goal (by the estimate; ties: fewer steps, lower index).
    static std::vector<int> FindCells(const NavGrid& grid, int start, int goal, int* nearest = nullptr);
};

}  // namespace eng
