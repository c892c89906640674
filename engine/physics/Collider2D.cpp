/*
 * Places circles, boxes and polygons in the world and keeps Physics2D told about them. Enabling
 * and disabling register and unregister a collider; while it is registered, changes to its shape
 * or transform are passed on through Physics2D::Moved. World shapes are computed on demand:
 * WorldShapeNow calls the kind's ComputeWorldShape, which maps local points through
 * CurrentPlacement, and keeps the result until something changes. The LoadFields methods fill the
 * settings from a template and throw TemplateError on bad values.
 */
#include "engine/physics/Collider2D.h"

#include <nlohmann/json.hpp>

#include "engine/res/TemplateFields.h"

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

// A clone is built through this constructor too, so it gets a serial of its own and counts as
// younger than its source.
Collider2D::Collider2D() : _serial(NextSerial()) {}

Collider2D::~Collider2D() {
    // The derived part is already destroyed here, so ComputeWorldShape can no longer be called on
    // this object.
    if (_registered) Physics2D::Unregister(this, false);
}

int Collider2D::Layer() const { return GetGameObject() ? GetGameObject()->Layer() : 0; }

void Collider2D::OnEnable() { Physics2D::Register(this); }

void Collider2D::OnDisable() { Physics2D::Unregister(this, true); }

// Copies settings only. Registration, serial and cached shape stay those of the new collider,
// whose shape starts out stale and is computed on first use.
void Collider2D::CopyBaseTo(Collider2D& other) const {
    other._isTrigger = _isTrigger;
    other._offset = _offset;
    other._includeLayers = _includeLayers;
    other._excludeLayers = _excludeLayers;
}

// Three transformed points capture position, rotation, scale and mirroring. An object at (3, 1),
// turned 90 degrees and scaled by 2, gives origin (3, 1), x axis (0, 2) and y axis (-2, 0), so
// local (1, 0) lands on (3, 3).
Collider2D::Placement Collider2D::CurrentPlacement() const {
    const Transform& t = GetTransform();
    Vector2 o = t.TransformPoint({0, 0, 0}).XY();
    return {o, t.TransformPoint({1, 0, 0}).XY() - o, t.TransformPoint({0, 1, 0}).XY() - o};
}

// The returned reference is to the cache itself, so its contents change when a later call
// recomputes the shape.
const WorldShape& Collider2D::WorldShapeNow() const {
    const Transform& t = GetTransform();
    if (_shapeStale || _shapeChangeCount != t.ChangeCount()) {
        ComputeWorldShape(_shape);
        _shapeChangeCount = t.ChangeCount();
        _shapeStale = false;
    }
    return _shape;
}

void Collider2D::ShapeChanged() {
    _shapeStale = true;
    if (_registered) Physics2D::Moved(this);
}

// The shape needs no stale mark here, as WorldShapeNow compares the transform's change count.
void Collider2D::OnTransformChanged() {
    if (_registered) Physics2D::Moved(this);
}

Bounds Collider2D::GetBounds() const {
    const WorldShape& shape = WorldShapeNow();
    Bounds b;
    b.SetMinMax(Vector3(shape.Min), Vector3(shape.Max));
    return b;
}

bool Collider2D::OverlapPoint(Vector2 worldPoint) const { return geometry::ContainsPoint(WorldShapeNow(), worldPoint); }

void CircleCollider2D::ComputeWorldShape(WorldShape& out) const {
    Placement p = CurrentPlacement();
    Vector3 s = GetTransform().LossyScale();
    // A circle stays a circle under uneven scale: radius 0.5 with scale (-2, 1) becomes 1.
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
    // The corners go round the box, since the geometry code joins each point to the next. A mirror
    // reverses the direction, which those tests do not depend on.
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
    // FinishPolygon collapses the bounds of an empty polygon onto Center, so it has to be set
    // first.
    if (_path.empty()) out.Center = p.Apply(Offset());
    out.FinishPolygon();
}

std::unique_ptr<Component> PolygonCollider2D::Clone() const {
    auto copy = std::make_unique<PolygonCollider2D>();
    CopyBaseTo(*copy);
    copy->_path = _path;
    return copy;
}

namespace {
// A missing key yields an empty mask, so loading a template clears any include or exclude layers
// set before.
LayerMask ReadMask(TemplateFields& fields, std::string_view key) {
    std::vector<std::string> names;
    LayerMask mask = 0;
    if (!fields.Get(key, names)) return mask;
    for (const std::string& name : names) {
        int layer = Layers::NameToLayer(name);
        if (layer < 0) throw TemplateError("field \"" + std::string(key) + "\": unknown layer \"" + name + "\"");
        mask |= Layers::MaskOf(layer);
    }
    return mask;
}
}  // namespace

void Collider2D::LoadFields(TemplateFields& fields) {
    fields.Get("IsTrigger", _isTrigger);
    fields.Get("Offset", _offset);
    _includeLayers = ReadMask(fields, "IncludeLayers");
    _excludeLayers = ReadMask(fields, "ExcludeLayers");
    ShapeChanged();
}

// LoadFields is not virtual: each kind's version hides the base one and has to be called on the
// concrete type.
void CircleCollider2D::LoadFields(TemplateFields& fields) {
    Collider2D::LoadFields(fields);
    // Written as a negated test so that NaN is refused as well.
    if (fields.Get("Radius", _radius) && !(_radius >= 0))
        throw TemplateError("field \"Radius\": expected a number of 0 or more");
    // The base call reported a change before the radius was read, so the shape has to be marked
    // stale again.
    ShapeChanged();
}

void BoxCollider2D::LoadFields(TemplateFields& fields) {
    Collider2D::LoadFields(fields);
    if (fields.Get("Size", _size) && !(_size.X >= 0 && _size.Y >= 0))
        throw TemplateError("field \"Size\": expected sizes of 0 or more");
    ShapeChanged();
}

void PolygonCollider2D::LoadFields(TemplateFields& fields) {
    Collider2D::LoadFields(fields);
    const nlohmann::json* points = fields.Raw("Points");
    if (!points) return;
    const char* expected = "field \"Points\": expected at least three [x, y] points";
    if (!points->is_array() || points->size() < 3) throw TemplateError(expected);
    std::vector<Vector2> path;
    for (const auto& p : *points) {
        if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) throw TemplateError(expected);
        path.push_back({p[0].get<float>(), p[1].get<float>()});
    }
    // The path is replaced only after every point has passed, so a bad list leaves the old path in
    // place.
    _path = std::move(path);
    ShapeChanged();
}

}  // namespace eng
