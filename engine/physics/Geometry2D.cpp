/*
 * Overlap, containment and ray tests on world-space circles and polygons. A WorldShape is first
 * filled by SetCircle or by setting Points and calling FinishPolygon; both also set the bounds
 * that the shape tests use to reject distant shapes cheaply. Overlap, ContainsPoint,
 * OverlapsCircle and Raycast then choose by shape kind and rest on a few segment and point
 * helpers. Touching counts as overlapping, and polygons may be wound either way.
 */
#include "engine/physics/Geometry2D.h"

#include <algorithm>
#include <cmath>

namespace eng {

void WorldShape::SetCircle(Vector2 center, float radius) {
    Type = Kind::Circle;
    Center = center;
    Radius = radius;
    Points.clear();
    Min = {center.X - radius, center.Y - radius};
    Max = {center.X + radius, center.Y + radius};
}

// Call it after each change to Points. Center becomes the middle of the bounds, not the centroid;
// with no points, the Center already set is used as the bounds.
void WorldShape::FinishPolygon() {
    Type = Kind::Polygon;
    if (Points.empty()) {
        Min = Max = Center;
        return;
    }
    Min = Max = Points[0];
    for (const Vector2& p : Points) {
        Min.X = std::min(Min.X, p.X);
        Min.Y = std::min(Min.Y, p.Y);
        Max.X = std::max(Max.X, p.X);
        Max.Y = std::max(Max.Y, p.Y);
    }
    Center = (Min + Max) * 0.5f;
}

namespace geometry {

namespace {
// Positive when b lies counter-clockwise of a, negative when clockwise, zero when they are
// parallel.
float Cross(Vector2 a, Vector2 b) { return a.X * b.Y - a.Y * b.X; }

// The centre test catches a circle wholly inside the polygon; the edge distances catch the rest,
// including a polygon wholly inside the circle.
bool CirclePolygon(Vector2 c, float r, const std::vector<Vector2>& pts) {
    if (pts.empty()) return false;
    if (PointInPolygon(c, pts)) return true;
    float r2 = r * r;
    for (size_t i = 0, n = pts.size(); i < n; ++i) {
        if (SqrDistanceToSegment(c, pts[i], pts[(i + 1) % n]) <= r2) return true;
    }
    return false;
}

bool PolygonPolygon(const std::vector<Vector2>& a, const std::vector<Vector2>& b) {
    if (a.empty() || b.empty()) return false;
    size_t na = a.size(), nb = b.size();
    for (size_t i = 0; i < na; ++i) {
        for (size_t j = 0; j < nb; ++j) {
            if (SegmentsIntersect(a[i], a[(i + 1) % na], b[j], b[(j + 1) % nb])) return true;
        }
    }
    // No edges cross: either one holds the other or they are apart.
    return PointInPolygon(a[0], b) || PointInPolygon(b[0], a);
}

// Ray against segment a-b; returns the distance along the ray, or -1.
float RaySegment(Vector2 o, Vector2 d, Vector2 a, Vector2 b) {
    // Solves o + d * t = a + e * u. From (0, 0) along (1, 0) against (2, -1) to (2, 1), denom is
    // 2, t is 2 and u is 0.5: a hit halfway along the segment. A parallel segment is a miss even
    // when the ray runs along it.
    Vector2 e = b - a;
    float denom = Cross(d, e);
    if (std::fabs(denom) < 1e-12f) return -1;
    Vector2 ao = a - o;
    float t = Cross(ao, e) / denom;
    float u = Cross(ao, d) / denom;
    if (t < 0 || u < 0 || u > 1) return -1;
    return t;
}
}  // namespace

bool PointInPolygon(Vector2 p, const std::vector<Vector2>& pts) {
    bool inside = false;
    for (size_t i = 0, n = pts.size(), j = n - 1; i < n; j = i++) {
        const Vector2& a = pts[i];
        const Vector2& b = pts[j];
        // Counts the edges crossed to the right of p; an odd count means inside. Using > on both
        // ends counts a corner level with p once for an edge passing through it, and skips
        // horizontal edges, which would divide by zero.
        if ((a.Y > p.Y) != (b.Y > p.Y) && p.X < (b.X - a.X) * (p.Y - a.Y) / (b.Y - a.Y) + a.X) inside = !inside;
    }
    if (inside) return true;
    // Points on an edge count as inside.
    for (size_t i = 0, n = pts.size(); i < n; ++i) {
        // The limit is a squared distance, so it allows 1e-6 units.
        if (SqrDistanceToSegment(p, pts[i], pts[(i + 1) % n]) <= 1e-12f) return true;
    }
    return false;
}

float SqrDistanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 ab = b - a;
    float len2 = ab.SqrMagnitude();
    // Clamping picks an end point when the projection falls outside. For p (3, 4) and the segment
    // (0, 0) to (2, 0), t goes from 1.5 to 1 and the result is 1 + 16 = 17. A segment of zero
    // length is treated as the point a.
    float t = len2 > 0 ? std::clamp(Vector2::Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return (p - (a + ab * t)).SqrMagnitude();
}

bool SegmentsIntersect(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    // Each pair tells on which side of one segment the ends of the other lie. Opposite signs in
    // both pairs mean a true crossing.
    float d1 = Cross(b - a, c - a), d2 = Cross(b - a, d - a);
    float d3 = Cross(d - c, a - c), d4 = Cross(d - c, b - c);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    // Touching or collinear cases.
    auto onSegment = [](Vector2 p, Vector2 q, Vector2 r) {
        // Only a box test, which is enough because it is used after a cross product of 0 has shown
        // r to be on the line.
        return std::min(p.X, q.X) <= r.X && r.X <= std::max(p.X, q.X) && std::min(p.Y, q.Y) <= r.Y &&
               r.Y <= std::max(p.Y, q.Y);
    };
    if (d1 == 0 && onSegment(a, b, c)) return true;
    if (d2 == 0 && onSegment(a, b, d)) return true;
    if (d3 == 0 && onSegment(c, d, a)) return true;
    if (d4 == 0 && onSegment(c, d, b)) return true;
    return false;
}

bool BoundsOverlap(const WorldShape& a, const WorldShape& b) {
    return a.Min.X <= b.Max.X && b.Min.X <= a.Max.X && a.Min.Y <= b.Max.Y && b.Min.Y <= a.Max.Y;
}

bool Overlap(const WorldShape& a, const WorldShape& b) {
    if (!BoundsOverlap(a, b)) return false;
    using K = WorldShape::Kind;
    if (a.Type == K::Circle && b.Type == K::Circle) {
        float r = a.Radius + b.Radius;
        // Squared lengths avoid a root: radii 1 and 2 with centres 3 apart give 9 <= 9, a touch.
        return (a.Center - b.Center).SqrMagnitude() <= r * r;
    }
    if (a.Type == K::Circle) return CirclePolygon(a.Center, a.Radius, b.Points);
    if (b.Type == K::Circle) return CirclePolygon(b.Center, b.Radius, a.Points);
    return PolygonPolygon(a.Points, b.Points);
}

bool ContainsPoint(const WorldShape& s, Vector2 p) {
    if (p.X < s.Min.X || p.X > s.Max.X || p.Y < s.Min.Y || p.Y > s.Max.Y) return false;
    if (s.Type == WorldShape::Kind::Circle) return (p - s.Center).SqrMagnitude() <= s.Radius * s.Radius;
    return PointInPolygon(p, s.Points);
}

bool OverlapsCircle(const WorldShape& s, Vector2 center, float radius) {
    if (center.X + radius < s.Min.X || center.X - radius > s.Max.X || center.Y + radius < s.Min.Y ||
        center.Y - radius > s.Max.Y)
        return false;
    if (s.Type == WorldShape::Kind::Circle) {
        float r = s.Radius + radius;
        return (s.Center - center).SqrMagnitude() <= r * r;
    }
    return CirclePolygon(center, radius, s.Points);
}

// d must have length 1, as the circle formula and the returned distance rely on it. The outputs
// are written only on a hit.
bool Raycast(const WorldShape& s, Vector2 o, Vector2 d, float maxDistance, float& distance, Vector2& point,
             Vector2& normal) {
    // A ray starting inside hits at once, with a normal facing back along it.
    if (ContainsPoint(s, o)) {
        distance = 0;
        point = o;
        normal = -d;
        return true;
    }
    float best = -1;
    Vector2 bestNormal;
    if (s.Type == WorldShape::Kind::Circle) {
        Vector2 m = o - s.Center;
        float b = Vector2::Dot(m, d);
        float c = m.SqrMagnitude() - s.Radius * s.Radius;
        float disc = b * b - c;
        if (disc < 0) return false;
        // The nearer of the two crossings. From (-3, 0) along (1, 0) to a unit circle at the
        // origin, b is -3, c is 8 and disc is 1, so t is 2. The start is known to be outside, so a
        // negative t means the circle lies behind.
        float t = -b - std::sqrt(disc);
        if (t < 0) return false;
        best = t;
        bestNormal = (o + d * t - s.Center).Normalized();
    } else {
        for (size_t i = 0, n = s.Points.size(); i < n; ++i) {
            Vector2 a = s.Points[i], b = s.Points[(i + 1) % n];
            float t = RaySegment(o, d, a, b);
            if (t >= 0 && (best < 0 || t < best)) {
                best = t;
                Vector2 e = b - a;
                Vector2 nrm = Vector2(e.Y, -e.X).Normalized();
                // Turned to face against the ray, whichever way the polygon is wound.
                bestNormal = Vector2::Dot(nrm, d) > 0 ? -nrm : nrm;
            }
        }
    }
    if (best < 0 || best > maxDistance) return false;
    distance = best;
    point = o + d * best;
    normal = bestNormal;
    return true;
}

}  // namespace geometry
}  // namespace eng
