/*
 * Plain float vectors in two and three dimensions, passed and returned by value. Operators work
 * per component, and fields start at zero. A Vector2 converts to a Vector3 implicitly with Z 0,
 * while going back takes an explicit XY call that drops Z. Lengths come in a squared form, which
 * skips the square root and suits comparisons, and a true form built on it in spirit but computed
 * separately.
 */
#pragma once
// Small value types for positions, offsets and scales (world units).
#include <cmath>

namespace eng {

struct Vector2 {
    float X = 0, Y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : X(x), Y(y) {}

    constexpr Vector2 operator+(const Vector2& o) const { return {X + o.X, Y + o.Y}; }
    constexpr Vector2 operator-(const Vector2& o) const { return {X - o.X, Y - o.Y}; }
    constexpr Vector2 operator-() const { return {-X, -Y}; }
    constexpr Vector2 operator*(float s) const { return {X * s, Y * s}; }
    // Dividing by 0 is not checked and gives infinity or NaN, so callers test the divisor first,
    // as Normalized does.
    constexpr Vector2 operator/(float s) const { return {X / s, Y / s}; }
    Vector2& operator+=(const Vector2& o) {
        X += o.X;
        Y += o.Y;
        return *this;
    }
    Vector2& operator-=(const Vector2& o) {
        X -= o.X;
        Y -= o.Y;
        return *this;
    }
    Vector2& operator*=(float s) {
        X *= s;
        Y *= s;
        return *this;
    }
    // Exact comparison per component, with no tolerance: values that differ only by rounding are
    // unequal, and NaN equals nothing.
    constexpr bool operator==(const Vector2&) const = default;

    float Magnitude() const { return std::sqrt(X * X + Y * Y); }
    constexpr float SqrMagnitude() const { return X * X + Y * Y; }
    // Unit vector in the same direction; zero for the zero vector.
    Vector2 Normalized() const {
        float m = Magnitude();
        // The threshold also catches tiny lengths, where dividing would magnify rounding errors.
        return m > 1e-12f ? *this / m : Vector2{};
    }
    static float Distance(const Vector2& a, const Vector2& b) { return (a - b).Magnitude(); }
    static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.X * b.X + a.Y * b.Y; }
    // t is not clamped: 0 gives a, 0.5 the midpoint, and 2 goes as far beyond b again.
    static constexpr Vector2 Lerp(const Vector2& a, const Vector2& b, float t) { return a + (b - a) * t; }
    // current moved toward target by at most maxDistance, landing on it when closer.
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistance) {
        Vector2 d = target - current;
        float sqr = d.SqrMagnitude();
        // The zero test prevents a division by zero below. A negative maxDistance skips the
        // landing test, since its square would be positive, and so moves away from target.
        if (sqr == 0 || (maxDistance >= 0 && sqr <= maxDistance * maxDistance)) return target;
        // From (0, 0) to (3, 4) with maxDistance 2, the squared distance 25 exceeds 4, so the unit
        // step (0.6, 0.8) is doubled to (1.2, 1.6).
        return current + d / std::sqrt(sqr) * maxDistance;
    }
};

struct Vector3 {
    float X = 0, Y = 0, Z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z = 0) : X(x), Y(y), Z(z) {}
    // Deliberately not explicit, so a Vector2 can be passed where a Vector3 is expected.
    constexpr Vector3(const Vector2& v) : X(v.X), Y(v.Y), Z(0) {}

    constexpr Vector3 operator+(const Vector3& o) const { return {X + o.X, Y + o.Y, Z + o.Z}; }
    constexpr Vector3 operator-(const Vector3& o) const { return {X - o.X, Y - o.Y, Z - o.Z}; }
    constexpr Vector3 operator-() const { return {-X, -Y, -Z}; }
    constexpr Vector3 operator*(float s) const { return {X * s, Y * s, Z * s}; }
    constexpr Vector3 operator/(float s) const { return {X / s, Y / s, Z / s}; }
    Vector3& operator+=(const Vector3& o) {
        X += o.X;
        Y += o.Y;
        Z += o.Z;
        return *this;
    }
    Vector3& operator-=(const Vector3& o) {
        X -= o.X;
        Y -= o.Y;
        Z -= o.Z;
        return *this;
    }
    Vector3& operator*=(float s) {
        X *= s;
        Y *= s;
        Z *= s;
        return *this;
    }
    constexpr bool operator==(const Vector3&) const = default;

    constexpr Vector2 XY() const { return {X, Y}; }
    float Magnitude() const { return std::sqrt(X * X + Y * Y + Z * Z); }
    constexpr float SqrMagnitude() const { return X * X + Y * Y + Z * Z; }
    Vector3 Normalized() const {
        float m = Magnitude();
        // Lengths up to 1e-12, zero included, give the zero vector, so the result is not always of
        // length 1.
        return m > 1e-12f ? *this / m : Vector3{};
    }
    static float Distance(const Vector3& a, const Vector3& b) { return (a - b).Magnitude(); }
    static constexpr float Dot(const Vector3& a, const Vector3& b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; }
    static constexpr Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
    // Component-wise product.
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.X * b.X, a.Y * b.Y, a.Z * b.Z}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    // current moved toward target by at most maxDistance, landing on it when closer.
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistance) {
        Vector3 d = target - current;
        float sqr = d.SqrMagnitude();
        // Z counts toward the distance: from the origin to (2, 3, 6) the length is 7, so
        // maxDistance 3.5 reaches (1, 1.5, 3).
        if (sqr == 0 || (maxDistance >= 0 && sqr <= maxDistance * maxDistance)) return target;
        return current + d / std::sqrt(sqr) * maxDistance;
    }
};

}  // namespace eng
