/*
 * Answers navigation queries by going through the active surfaces and skipping unbuilt ones. Point
 * sampling compares the results of all built surfaces, while path finding first picks one surface
 * with SurfaceFor and searches only its grid.
 */
#include "engine/nav/NavMesh2D.h"

#include <limits>

#include "engine/nav/NavSurface2D.h"
#include "engine/nav/PathFinder.h"

namespace eng {

std::optional<Vector2> NavMesh2D::SamplePosition(Vector2 point, float maxDistance) {
    std::optional<Vector2> best;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (NavSurface2D* surface : NavSurface2D::Active()) {
        if (!surface->IsBuilt()) continue;
        std::optional<Vector2> found = surface->Grid().SamplePosition(point, maxDistance);
        if (!found) continue;
        float d = (*found - point).SqrMagnitude();
        // A strict comparison leaves ties with the surface met first, the older one.
        if (d < bestDistance) {
            bestDistance = d;
            best = found;
        }
    }
    return best;
}

NavSurface2D* NavMesh2D::SurfaceFor(Vector2 point) {
    NavSurface2D* nearest = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (NavSurface2D* surface : NavSurface2D::Active()) {
        if (!surface->IsBuilt()) continue;
        const NavGrid& grid = surface->Grid();
        // Containment wins at once, even if the cell under the point is blocked or another surface
        // has a closer walkable cell.
        if (grid.CellAt(point) >= 0) return surface;
        int cell = grid.NearestWalkableCell(point);
        // A fully blocked surface can be chosen only by containing the point.
        if (cell < 0) continue;
        float d = (grid.ClosestPointInCell(cell, point) - point).SqrMagnitude();
        if (d < bestDistance) {
            bestDistance = d;
            nearest = surface;
        }
    }
    return nearest;
}

NavPathStatus NavMesh2D::CalculatePath(Vector2 start, Vector2 goal, NavPath& out) {
    // Cleared first, so a caller's old corners are gone when no surface is found.
    out.Clear();
    NavSurface2D* surface = SurfaceFor(start);
    if (!surface) return out.Status;
    return PathFinder::FindPath(surface->Grid(), start, goal, out);
}

}  // namespace eng
