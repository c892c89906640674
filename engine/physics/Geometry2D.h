#pragma once
// World-space shapes of the collision world and their overlap and ray tests (world units).
#include <vector>

#include "engine/core/Vector.h"

namespace eng {

// A collider's shape placed in the world: a circle, or a simple polygon (boxes are four-point polygons).
struct WorldShape {
    enum class Kind { Circle, Polygon };
    Kind Type = Kind::Circle;
    Vector2 Center;               // circle centre
    float Radius = 0;             // circle radius
    std::vector<Vector2> Points;  // polygon corners in order (either winding; convex or not)
    Vector2 Min, Max;             // axis-aligned bounds

    void SetCircle(Vector2 center, float radius);
    // Takes Points as filled by the caller and computes the bounds.
    void FinishPolygon();
};

namespace geometry {

bool PointInPolygon(Vector2 p, const std::vector<Vector2>& points);
float SqrDistanceToSegment(Vector2 p, Vector2 a, Vector2 b);
bool SegmentsIntersect(Vector2 a, Vector2 b, Vector2 c, Vector2 d);

bool BoundsOverlap(const WorldShape& a, const WorldShape& b);
bool Overlap(const WorldShape& a, const WorldShape& b);
bool ContainsPoint(const WorldShape& s, Vector2 p);
bool OverlapsCircle(const WorldShape& s, Vector2 center, float radius);

// Ray from origin along unit dir up to maxDistance. On a hit, sets distance, point and normal.
// A ray that starts inside the shape hits at distance 0 with normal -dir.
bool Raycast(const WorldShape& s, Vector2 origin, Vector2 dir, float maxDistance, float& distance, Vector2& point,
             Vector2& normal);

}  // namespace geometry
}  // namespace eng
