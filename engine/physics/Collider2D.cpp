#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"

namespace eng {

namespace {
uint64_t NextSerial() {
    static uint64_t serial = 0;
    return ++serial;
}
}  // namespace

Collider2D::Collider2D() : _serial(NextSerial()) {}

Collider2D::~Collider2D() {
    if (_registered) Physics2D::Unregister(this, false);
}

int Collider2D::Layer() const { return GetGameObject() ? GetGameObject()->Layer() : 0; }

void Collider2D::OnEnable() { Physics2D::Register(this); }

void Collider2D::OnDisable() { Physics2D::Unregister(this, true); }

void Collider2D::CopyBaseTo(Collider2D& other) const {
    other._isTrigger = _isTrigger;
    other._offset = _offset;
    other._includeLayers = _includeLayers;
    other._excludeLayers = _excludeLayers;
}

Collider2D::Placement Collider2D::CurrentPlacement() const {
    const Transform& t = GetTransform();
    Vector2 o = t.TransformPoint({0, 0, 0}).XY();
    return {o, t.TransformPoint({1, 0, 0}).XY() - o, t.TransformPoint({0, 1, 0}).XY() - o};
}

Bounds Collider2D::GetBounds() const {
    WorldShape shape;
    ComputeWorldShape(shape);
    Bounds b;
    b.SetMinMax(Vector3(shape.Min), Vector3(shape.Max));
    return b;
}

bool Collider2D::OverlapPoint(Vector2 worldPoint) const {
    WorldShape shape;
    ComputeWorldShape(shape);
    return geometry::ContainsPoint(shape, worldPoint);
}

void CircleCollider2D::ComputeWorldShape(WorldShape& out) const {
    Placement p = CurrentPlacement();
    Vector3 s = GetTransform().LossyScale();
    out.SetCircle(p.Apply(Offset()), _radius * std::max(std::fabs(s.X), std::fabs(s.Y)));
}

std::unique_ptr<Component> CircleCollider2D::Clone() const {
    auto copy = std::make_unique<CircleCollider2D>();
    CopyBaseTo(*copy);
    copy->_radius = _radius;
    return copy;
}

void BoxCollider2D::ComputeWorldShape(WorldShape& out) const {
    Placement p = CurrentPlacement();
    Vector2 h = _size * 0.5f;
    Vector2 o = Offset();
    out.Points.resize(4);
    out.Points[0] = p.Apply({o.X - h.X, o.Y - h.Y});
    out.Points[1] = p.Apply({o.X + h.X, o.Y - h.Y});
    out.Points[2] = p.Apply({o.X + h.X, o.Y + h.Y});
    out.Points[3] = p.Apply({o.X - h.X, o.Y + h.Y});
    out.FinishPolygon();
}

std::unique_ptr<Component> BoxCollider2D::Clone() const {
    auto copy = std::make_unique<BoxCollider2D>();
    CopyBaseTo(*copy);
    copy->_size = _size;
    return copy;
}

void PolygonCollider2D::ComputeWorldShape(WorldShape& out) const {
    Placement p = CurrentPlacement();
    out.Points.resize(_path.size());
    for (size_t i = 0; i < _path.size(); ++i) out.Points[i] = p.Apply(_path[i] + Offset());
    if (_path.empty()) out.Center = p.Apply(Offset());
    out.FinishPolygon();
}

std::unique_ptr<Component> PolygonCollider2D::Clone() const {
    auto copy = std::make_unique<PolygonCollider2D>();
    CopyBaseTo(*copy);
    copy->_path = _path;
    return copy;
}

}  // namespace eng
