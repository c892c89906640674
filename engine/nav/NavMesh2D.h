#pragma once
// Queries over the built navigation surfaces of the scene (NavSurface2D::Active, oldest first).
#include <optional>

#include "engine/core/Vector.h"
#include "engine/nav/NavPath.h"

namespace eng {

class NavSurface2D;

class NavMesh2D {
public:
    // The nearest walkable point of any built surface within maxDistance of point (world units); none
    // when there is none (ties: the older surface).
    static std::optional<Vector2> SamplePosition(Vector2 point, float maxDistance);
    // Path from start to goal on the surface that start is on (else the nearest one); Invalid when no
    // surface is built.
    static NavPathStatus CalculatePath(Vector2 start, Vector2 goal, NavPath& out);
    // The built surface whose rectangle holds point, else the one with the walkable cell nearest to it;
    // null when none is built.
    static NavSurface2D* SurfaceFor(Vector2 point);
};

}  // namespace eng
