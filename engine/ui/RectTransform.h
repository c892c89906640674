#pragma once
// The rectangle of a user-interface node, placed in its parent's rectangle.
//
// Anchors (0..1 of the parent's rectangle) give the anchor reference point; the node's pivot sits at
// that point plus the anchored position; the size is the anchors' spread of the parent's size plus the
// size delta. Units are canvas units (on an overlay canvas at the reference screen: screen pixels).
// The rectangle writes its transform's local x and y; a move of the transform from elsewhere (a tween
// of the position, SetPosition, a re-parenting that keeps the world position) is taken back into the
// anchored position at the next read, and a parent whose rectangle changes re-places its children at
// once. A node whose parent has no rectangle is placed in a zero rectangle at the parent's origin.
//
// Template key "Rect": { "AnchorMin": [x, y], "AnchorMax": [x, y], "Pivot": [x, y],
//   "AnchoredPosition": [x, y], "SizeDelta": [w, h] } (defaults 0.5, 0.5, 0.5, 0 and 100 x 100).
#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace eng {

class Camera;
class GameObject;
class TemplateFields;

// An axis-aligned rectangle: lower-left corner and size.
struct UiRect {
    float X = 0, Y = 0, Width = 0, Height = 0;
    Vector2 Min() const { return {X, Y}; }
    Vector2 Max() const { return {X + Width, Y + Height}; }
    Vector2 Center() const { return {X + Width / 2, Y + Height / 2}; }
    bool Contains(Vector2 p) const { return p.X >= X && p.Y >= Y && p.X <= X + Width && p.Y <= Y + Height; }
    // The overlap of two rectangles (zero size when they do not meet).
    static UiRect Intersect(const UiRect& a, const UiRect& b);
    bool operator==(const UiRect&) const = default;
};

enum class RectAxis { Horizontal, Vertical };

class RectTransform : public Component {
public:
    // The rectangle of object, or null.
    static RectTransform* Of(const GameObject& object);
    // The rectangle of object, added when it has none.
    static RectTransform& Ensure(GameObject& object);

    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }
    Vector2 Pivot() const { return _pivot; }
    Vector2 SizeDelta() const { return _sizeDelta; }
    // Offset of the pivot from the anchor reference point.
    Vector2 AnchoredPosition() const;
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetPivot(Vector2 v);
    void SetSizeDelta(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    // Lower-left and upper-right corners relative to the anchors.
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);
    // Sets the size along axis keeping the anchors (changes the size delta).
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);

    // Width and height in local units.
    Vector2 Size() const;
    // The rectangle in local space (the pivot at the origin).
    UiRect Rect() const;
    // Corners in world space: lower-left, upper-left, upper-right, lower-right.
    std::array<Vector3, 4> WorldCorners() const;
    // As WorldCorners, for walks that visit parents before children after syncing their canvas:
    // brings only this rectangle up to date.
    std::array<Vector3, 4> WorldCornersInWalk() const;
    // Corners in screen pixels through camera (null: world point = screen point, as on overlay canvases).
    std::array<Vector2, 4> ScreenCorners(const Camera* camera) const;
    // Centre of the rectangle in screen pixels.
    Vector2 ScreenCenter(const Camera* camera) const;

    // Screen point -> point in this rectangle's local space (z 0 plane); false when the camera cannot see it.
    bool ScreenPointToLocalPoint(Vector2 screen, const Camera* camera, Vector2& local) const;
    bool ContainsScreenPoint(Vector2 screen, const Camera* camera) const;
    // Screen point -> world point on this rectangle's plane.
    Vector3 ScreenPointToWorldPoint(Vector2 screen, const Camera* camera) const;
    static Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& world);

    // Brings this rectangle and its ancestors up to date (screen size, moves of the transform).
    void ForceUpdate() const;

    void LoadFields(TemplateFields& fields);

protected:
    void Awake() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RectTransform>(*this); }

private:
    friend class Canvas;
    struct ParentKey {
        const void* Parent = nullptr;
        UiRect Rect;
        bool operator==(const ParentKey&) const = default;
    };
    ParentKey CurrentParentKey() const;
    Vector2 Reference(const ParentKey& key) const;
    Vector2 RawSize() const;
    // Absorbs outside moves of the transform, or re-places after a change of the parent's rectangle.
    void Sync() const;
    void SyncChain() const;
    void Place() const;
    // Sync over the rectangles below this one (not this one).
    void SyncChildren() const;
    template <class F>
    void Change(F&& change);

    Vector2 _anchorMin{0.5f, 0.5f}, _anchorMax{0.5f, 0.5f}, _pivot{0.5f, 0.5f}, _sizeDelta{100, 100};
    mutable Vector2 _anchored{};
    mutable Vector3 _written{};
    mutable ParentKey _placedUnder;
    mutable bool _placed = false;
};

}  // namespace eng
