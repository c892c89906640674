#pragma once
// The draw list: everything drawn in a frame, in drawing order, collected from the scene.
//
// Order (first drawn first):
//   1. World items, by sorting order; equal orders by kind (sprites, skeletons, meshes, world texts,
//      fog, world-space canvases), then by creation order. Fog covers its quad with its tint except
//      inside its clear circles. A world-space canvas's items follow each other
//      in child order.
//   2. Screen canvases, by sorting order, equal orders in hierarchy order; inside a canvas, nodes in
//      child order (a node before its children), a node's graphics in component order.
// Items of inactive objects, disabled components and objects being destroyed are left out, and so are
// world items wholly outside the main camera's view (when there is a main camera), and a node whose
// rectangle lies wholly outside the masks above it, with its children (children are taken to lie
// within their parent's rectangle, as the rows of a list do; nodes of no size are walked). Drawing and
// hit testing share this walk, so what is not drawn is not hit either. Screen
// items are in screen pixels, world items in world units. Hit testing walks the list backwards; the
// window only rasterises it; Report() is its text dump.
//
// Sprite renderers, world texts and world skeletons (not under a canvas) are gathered from the
// renderers in their draw order, at their sorting order. Other world components draw by implementing
// IDrawContributor (found on every active object); anything else registers a source with AddWorldSource.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/res/Color.h"
#include "engine/ui/RectTransform.h"

namespace eng {

class GameObject;

enum class DrawKind { Sprite, Skeleton, Mesh, Text, Image, Fog };
enum class DrawSpace { World, Screen };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

struct DrawItem {
    std::string Path;  // slash path of the object from its root
    Handle<GameObject> Object;
    DrawKind Kind = DrawKind::Image;
    DrawSpace Space = DrawSpace::World;
    std::array<Vector3, 4> Quad{};  // lower-left, upper-left, upper-right, lower-right
    Color Tint;                     // with the alpha of the canvas groups above it
    std::string Sprite;             // sprite path (images, sprites) or skeleton data path
    std::string Text;               // texts: the string as shown (rich-text tags removed)
    float FontSize = 0;
    std::string Font;
    bool Filled = false;  // drawn partly by Fill and Method
    float Fill = 1;
    FillMethod Method = FillMethod::Horizontal;
    std::string Material;
    Vector2 TextureOffset{}, TextureScale{1, 1};
    std::vector<Vector3> Triangles;  // meshes: three corners per triangle, same space as Quad
    std::vector<Vector3> Clear;      // fog: circles left clear, centre (X, Y) and radius (Z), world units
    bool Clipped = false;            // inside a mask: only Clip shows
    UiRect Clip;
    bool RaycastTarget = false;  // takes pointer events (user interface only)
    int SortingOrder = 0;        // world items and the canvas of user-interface items
};

// A world component that draws: fills kind, quad, tint, sprite path or text, fill, triangles and
// sorting order (path, object and space are filled by the list). False: nothing to draw now.
class IDrawContributor {
public:
    virtual ~IDrawContributor() = default;
    virtual bool CollectDrawItem(DrawItem& item) const = 0;
};

class DrawList {
public:
    // A fresh list of the scene as it is now.
    static std::vector<DrawItem> Collect();
    // Only the user-interface items (world-space canvases included), in the same order, with what hit
    // testing needs: object, quad, tint, clip, raycast flag and space (no paths, sprites or texts).
    static std::vector<DrawItem> CollectInterface();
    // The list to draw now: collected at the first call after a frame, a change of the tree
    // (Transform::TreeRevision) or Invalidate, then kept (during a frame every call collects afresh;
    // the reference stays valid until the next call).
    static const std::vector<DrawItem>& Current();
    // The list pointer events are tested against: the one Current() last gave while it still holds,
    // else the user-interface items collected now and kept under the same rules.
    static const std::vector<DrawItem>& HitList();
    // Drops the kept lists (after something the tree revision does not count: a handler ran, a field
    // such as a canvas group's alpha changed between frames).
    static void Invalidate();
    // Adds world items that are not IDrawContributor components; kind orders equal sorting orders.
    static int AddWorldSource(std::function<void(std::vector<DrawItem>&)> source);
    static void RemoveWorldSource(int id);

    // One line per item: index, kind, path, quad corners, tint, sprite or text, fill, clip, order.
    static std::string Report(const std::vector<DrawItem>& items);
    // Slash path of an object from its root.
    static std::string PathOf(const GameObject& object);
    // True when screen point p (or a world point, for world items) falls inside the item's quad and clip.
    static bool Contains(const DrawItem& item, Vector2 p);
};

}  // namespace eng
