/*
 * Keeps each rectangle's anchored position and its transform's local position in agreement, though
 * either may be changed from outside. The local position is the anchor reference point in the
 * parent plus the anchored position, and the last one written is remembered. Sync compares against
 * that record: a moved transform updates the anchored position, while a changed parent rectangle
 * moves the transform. Most getters sync the chain of ancestors first, and setters take in pending
 * outside moves before writing their own values.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/res/TemplateFields.h"
#include "engine/ui/Canvas.h"

namespace eng {

// Rectangles that don't meet give zero size, never negative: x spans 0..10 and 20..25 give X = 20
// and Width = max(0, 10 - 20) = 0.
UiRect UiRect::Intersect(const UiRect& a, const UiRect& b) {
    float x0 = std::max(a.X, b.X), y0 = std::max(a.Y, b.Y);
    float x1 = std::min(a.X + a.Width, b.X + b.Width), y1 = std::min(a.Y + a.Height, b.Y + b.Height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

RectTransform* RectTransform::Of(const GameObject& object) { return object.GetComponent<RectTransform>(); }

RectTransform& RectTransform::Ensure(GameObject& object) {
    if (auto* r = Of(object)) return *r;
    return *object.AddComponent<RectTransform>();
}

namespace {
const RectTransform* ParentRect(const Transform& t) {
    return t.Parent() ? RectTransform::Of(*t.Parent()->GetGameObject()) : nullptr;
}
Vector2 Lerp(Vector2 a, Vector2 b, Vector2 t) { return {a.X + (b.X - a.X) * t.X, a.Y + (b.Y - a.Y) * t.Y}; }
}  // namespace

// Computed from anchors and size deltas alone, without syncing, so Sync can use it without
// recursion. With a parent 200 wide, anchors 0.25 to 0.75 and a delta of 10, the width is 0.5 *
// 200 + 10 = 110. Without a parent rectangle the size is the delta.
Vector2 RectTransform::RawSize() const {
    const RectTransform* parent = ParentRect(GetTransform());
    Vector2 ps = parent ? parent->RawSize() : Vector2{};
    return {(_anchorMax.X - _anchorMin.X) * ps.X + _sizeDelta.X, (_anchorMax.Y - _anchorMin.Y) * ps.Y + _sizeDelta.Y};
}

// Captures what a placement depends on outside this rectangle: the parent and its rectangle
// relative to its own pivot. A 200 x 100 parent with a centred pivot gives {-100, -50, 200, 100}.
RectTransform::ParentKey RectTransform::CurrentParentKey() const {
    ParentKey key;
    const Transform* p = GetTransform().Parent();
    key.Parent = p;
    if (const RectTransform* parent = ParentRect(GetTransform())) {
        Vector2 s = parent->RawSize();
        key.Rect = {-parent->_pivot.X * s.X, -parent->_pivot.Y * s.Y, s.X, s.Y};
    }
    return key;
}

// The point in the parent's space where an anchored position of zero puts the pivot. In that 200 x
// 100 parent, both anchors at (0, 1) give (-100, 50), the upper-left corner.
Vector2 RectTransform::Reference(const ParentKey& key) const {
    Vector2 a = Lerp(_anchorMin, _anchorMax, _pivot);
    return {key.Rect.X + a.X * key.Rect.Width, key.Rect.Y + a.Y * key.Rect.Height};
}

// Writes the anchored position to the transform, keeping its z. Recording the written value stops
// the next Sync from taking this write for an outside move.
void RectTransform::Place() const {
    ParentKey key = CurrentParentKey();
    Vector2 ref = Reference(key);
    Transform& t = GetTransform();
    Vector3 local = t.LocalPosition();
    local.X = ref.X + _anchored.X;
    local.Y = ref.Y + _anchored.Y;
    t.SetLocalPosition(local);
    _written = local;
    _placedUnder = key;
    _placed = true;
}

void RectTransform::Sync() const {
    Transform& t = GetTransform();
    Vector3 local = t.LocalPosition();
    ParentKey key = CurrentParentKey();
    // An outside move is checked before a parent change. If both happened, the transform stays
    // where it was put and the anchored position is worked out against the new parent rectangle.
    if (!_placed || local.X != _written.X || local.Y != _written.Y) {
        Vector2 ref = Reference(key);
        _anchored = {local.X - ref.X, local.Y - ref.Y};
        _written = local;
        _placedUnder = key;
        _placed = true;
        return;
    }
    if (!(key == _placedUnder)) Place();
}

// The chain ends at the first ancestor without a rectangle, and only its topmost member is checked
// for a canvas. The canvas goes first because the sizes below it derive from its own.
void RectTransform::SyncChain() const {
    std::vector<const RectTransform*> chain;
    for (const Transform* t = &GetTransform(); t; t = t->Parent()) {
        const RectTransform* r = Of(*t->GetGameObject());
        if (!r) break;
        chain.push_back(r);
    }
    if (auto* canvas = chain.back()->GetComponent<Canvas>()) canvas->SyncToScreen();
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->Sync();
}

void RectTransform::SyncChildren() const {
    const Transform& t = GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) {
        // A child without a rectangle ends its branch, since rectangles under it have no parent
        // rectangle to follow.
        if (const RectTransform* r = Of(*t.GetChild(i)->GetGameObject())) {
            r->Sync();
            r->SyncChildren();
        }
    }
}

void RectTransform::ForceUpdate() const {
    SyncChain();
    SyncChildren();
}

// Runs an edit of anchors, pivot or size while keeping the anchored position. Syncing must come
// first: after the edit, an outside move would be measured from the new reference point. Children
// are synced again at the end because their reference points depend on this size and pivot.
template <class F>
void RectTransform::Change(F&& change) {
    Sync();
    SyncChildren();  // takes in outside moves against the old rectangle
    change();
    Transform::NoteTreeChange();
    Place();
    SyncChildren();
}

Vector2 RectTransform::AnchoredPosition() const {
    SyncChain();
    return _anchored;
}

void RectTransform::SetAnchorMin(Vector2 v) {
    Change([&] { _anchorMin = v; });
}
void RectTransform::SetAnchorMax(Vector2 v) {
    Change([&] { _anchorMax = v; });
}
void RectTransform::SetPivot(Vector2 v) {
    Change([&] { _pivot = v; });
}
void RectTransform::SetSizeDelta(Vector2 v) {
    if (v == _sizeDelta && _placed) return;
    Change([&] { _sizeDelta = v; });
}
// Syncing comes first because a later Sync could overwrite the new value with an outside move.
// Children need no update, as their placement depends on this rectangle's size and pivot, not its
// position.
void RectTransform::SetAnchoredPosition(Vector2 v) {
    SyncChain();
    _anchored = v;
    Place();
}

// Distance of the minimum corner from the minimum anchor; the anchor span cancels out, leaving
// only the delta.
Vector2 RectTransform::OffsetMin() const {
    Vector2 a = AnchoredPosition();
    return {a.X - _sizeDelta.X * _pivot.X, a.Y - _sizeDelta.Y * _pivot.Y};
}

Vector2 RectTransform::OffsetMax() const {
    Vector2 a = AnchoredPosition();
    return {a.X + _sizeDelta.X * (1 - _pivot.X), a.Y + _sizeDelta.Y * (1 - _pivot.Y)};
}

// Moves the minimum corner while the maximum stays. With pivot 0.5, delta 100 and anchored 0, the
// offsets are -50 and 50; setting -30 gives delta 80 and anchored 10, so they become -30 and 50.
void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 offset = v - OffsetMin();
    Vector2 size = _sizeDelta - offset;
    Vector2 pos = _anchored + Vector2{offset.X * (1 - _pivot.X), offset.Y * (1 - _pivot.Y)};
    SetSizeDelta(size);
    SetAnchoredPosition(pos);
}

// The mirror case: the position shifts by the pivot's share of the growth, so a pivot of 0 leaves
// it unchanged.
void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 offset = v - OffsetMax();
    Vector2 size = _sizeDelta + offset;
    Vector2 pos = _anchored + Vector2{offset.X * _pivot.X, offset.Y * _pivot.Y};
    SetSizeDelta(size);
    SetAnchoredPosition(pos);
}

// Solves the size formula for the delta: a wanted width of 110 under a 200-wide parent with
// anchors 0.25 to 0.75 gives 110 - 100 = 10.
void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    const RectTransform* parent = ParentRect(GetTransform());
    Vector2 ps = parent ? parent->Size() : Vector2{};
    Vector2 d = _sizeDelta;
    if (axis == RectAxis::Horizontal)
        d.X = size - (_anchorMax.X - _anchorMin.X) * ps.X;
    else
        d.Y = size - (_anchorMax.Y - _anchorMin.Y) * ps.Y;
    SetSizeDelta(d);
}

Vector2 RectTransform::Size() const {
    SyncChain();
    return RawSize();
}

UiRect RectTransform::Rect() const {
    Vector2 s = Size();
    return {-_pivot.X * s.X, -_pivot.Y * s.Y, s.X, s.Y};
}

namespace {
// Scales, then rotates about the pivot, then translates. The order is (min x, min y), (min x, max
// y), (max x, max y), (max x, min y) before rotation.
std::array<Vector3, 4> Corners(const Transform& t, const UiRect& r) {
    Vector3 p = t.Position(), s = t.LossyScale();
    float rad = t.Rotation() * 3.14159265358979f / 180.0f, c = std::cos(rad), n = std::sin(rad);
    auto at = [&](float x, float y) {
        x *= s.X;
        y *= s.Y;
        return Vector3{p.X + x * c - y * n, p.Y + x * n + y * c, p.Z};
    };
    return {at(r.X, r.Y), at(r.X, r.Y + r.Height), at(r.X + r.Width, r.Y + r.Height), at(r.X + r.Width, r.Y)};
}
}  // namespace

std::array<Vector3, 4> RectTransform::WorldCorners() const { return Corners(GetTransform(), Rect()); }

// Syncs this rectangle only, so the caller must have brought its ancestors up to date.
std::array<Vector3, 4> RectTransform::WorldCornersInWalk() const {
    Sync();
    Vector2 s = RawSize();
    return Corners(GetTransform(), {-_pivot.X * s.X, -_pivot.Y * s.Y, s.X, s.Y});
}

Vector2 RectTransform::WorldToScreenPoint(const Camera* camera, const Vector3& world) {
    if (!camera) return world.XY();
    return camera->WorldToScreenPoint(world).XY();
}

std::array<Vector2, 4> RectTransform::ScreenCorners(const Camera* camera) const {
    auto w = WorldCorners();
    return {WorldToScreenPoint(camera, w[0]), WorldToScreenPoint(camera, w[1]), WorldToScreenPoint(camera, w[2]),
            WorldToScreenPoint(camera, w[3])};
}

// Uses the rectangle's middle, which differs from the transform's position unless the pivot is
// (0.5, 0.5).
Vector2 RectTransform::ScreenCenter(const Camera* camera) const {
    UiRect r = Rect();
    return WorldToScreenPoint(camera, GetTransform().TransformPoint({r.X + r.Width / 2, r.Y + r.Height / 2, 0}));
}

Vector3 RectTransform::ScreenPointToWorldPoint(Vector2 screen, const Camera* camera) const {
    if (!camera) return {screen.X, screen.Y, GetTransform().Position().Z};
    // Orthographic view along z: the screen point maps straight onto the rectangle's plane.
    float depth = GetTransform().Position().Z - camera->ViewPosition().Z;
    return camera->ScreenToWorldPoint({screen.X, screen.Y, depth});
}

bool RectTransform::ScreenPointToLocalPoint(Vector2 screen, const Camera* camera, Vector2& local) const {
    SyncChain();
    Vector3 world = ScreenPointToWorldPoint(screen, camera);
    // On failure the caller's local point is left unchanged.
    if (!std::isfinite(world.X) || !std::isfinite(world.Y)) return false;
    local = GetTransform().InverseTransformPoint(world).XY();
    return true;
}

bool RectTransform::ContainsScreenPoint(Vector2 screen, const Camera* camera) const {
    Vector2 local;
    return ScreenPointToLocalPoint(screen, camera, local) && Rect().Contains(local);
}

// Not the whole chain: a canvas being added must not take its screen placement before its mode is set.
void RectTransform::Awake() {
    Sync();
    SyncChildren();
}

void RectTransform::LoadFields(TemplateFields& fields) {
    fields.Get("AnchorMin", _anchorMin);
    fields.Get("AnchorMax", _anchorMax);
    fields.Get("Pivot", _pivot);
    fields.Get("SizeDelta", _sizeDelta);
    // Cleared so that a position taken in by an earlier Sync doesn't survive when the template
    // gives none. Place is called directly because Sync could replace the loaded position with the
    // transform's current one.
    _anchored = {};
    fields.Get("AnchoredPosition", _anchored);
    Place();
}

}  // namespace eng
