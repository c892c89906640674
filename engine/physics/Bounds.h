#pragma once
// Axis-aligned box in world units (z stays 0 for the 2D world).
#include <algorithm>

#include "engine/core/Vector.h"

namespace eng {

struct Bounds {
    Vector3 Center;
    Vector3 Extents;  // half the size

    constexpr Bounds() = default;
    constexpr Bounds(const Vector3& center, const Vector3& size) : Center(center), Extents(size * 0.5f) {}

    constexpr Vector3 Size() const { return Extents * 2.0f; }
    constexpr Vector3 Min() const { return Center - Extents; }
    constexpr Vector3 Max() const { return Center + Extents; }
    void SetMinMax(const Vector3& min, const Vector3& max) {
        Center = (min + max) * 0.5f;
        Extents = (max - min) * 0.5f;
    }
    // Grows to hold point / other (the union of the two boxes).
    void Encapsulate(const Vector3& point) {
        Vector3 lo = Min(), hi = Max();
        SetMinMax({std::min(lo.X, point.X), std::min(lo.Y, point.Y), std::min(lo.Z, point.Z)},
                  {std::max(hi.X, point.X), std::max(hi.Y, point.Y), std::max(hi.Z, point.Z)});
    }
    void Encapsulate(const Bounds& other) {
        Encapsulate(other.Min());
        Encapsulate(other.Max());
    }
    // Inside or on the edge, in x and y.
    constexpr bool Contains(const Vector2& p) const {
        return p.X >= Center.X - Extents.X && p.X <= Center.X + Extents.X && p.Y >= Center.Y - Extents.Y &&
               p.Y <= Center.Y + Extents.Y;
    }
    constexpr bool Intersects(const Bounds& o) const {
        return Min().X <= o.Max().X && o.Min().X <= Max().X && Min().Y <= o.Max().Y && o.Min().Y <= Max().Y;
    }
};

}  // namespace eng
