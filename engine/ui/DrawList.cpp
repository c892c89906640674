/*
 * Flattens the live scene into one vector of draw items, back to front, and keeps the result for
 * drawing and hit testing. Gather is the shared path: it takes contributors, renderers and
 * registered sources when world items are wanted, and canvases in either case. World entries are
 * sorted by order, rank and arrival, and the screen canvases follow them. Each canvas is flattened
 * by the recursive Walk, which hands alpha, clip and raycast blocking down the tree. Kept lists
 * are reused only while Transform::TreeRevision stands still and Invalidate has not been called.
 */
#include "engine/ui/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextMeasurer.h"

namespace eng {

namespace {

constexpr float SkeletonUnitsToCanvas = 100;  // skeleton data is in world units; canvases count pixels

// What a node inherits from the nodes above it. Walk takes it by value, so what one subtree
// changes is gone again when its siblings are walked. Clip has no meaning until Clipped is set.
struct WalkState {
    float Alpha = 1;
    bool Blocks = true;
    bool Clipped = false;
    UiRect Clip;
    int Order = 0;
    DrawSpace Space = DrawSpace::Screen;
};

// A function-local static, so it exists at the first registration, even one made during static
// initialisation. Keys rise with each registration, so sources run in the order they were added.
std::map<int, std::function<void(std::vector<DrawItem>&)>>& Sources() {
    static std::map<int, std::function<void(std::vector<DrawItem>&)>> sources;
    return sources;
}

// The search starts at the object itself. A disabled canvas does not count, and the search goes on
// above it.
bool UnderCanvas(const GameObject& go) {
    for (const Transform* t = &go.GetTransform(); t; t = t->Parent())
        if (auto* c = t->GetGameObject()->GetComponent<Canvas>(); c && c->Enabled()) return true;
    return false;
}

// The axis-aligned box around the corners. For a rotated quad it is larger than the quad: a square
// of side 2 turned by 45 degrees gets a box about 2.83 wide. Tests against it may keep an item
// that is not visible, but do not drop a visible one.
UiRect BoxOf(const std::array<Vector3, 4>& q) {
    float x0 = q[0].X, x1 = q[0].X, y0 = q[0].Y, y1 = q[0].Y;
    for (const Vector3& p : q) {
        x0 = std::min(x0, p.X);
        x1 = std::max(x1, p.X);
        y0 = std::min(y0, p.Y);
        y1 = std::max(y1, p.Y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// The bounds are scaled before the transform is applied, so the object's own position, rotation
// and scale act on top of unitScale.
std::array<Vector3, 4> SkeletonQuad(const SkeletonAnimation& s, float unitScale) {
    SkeletonBounds b = s.Bounds();
    const Transform& t = s.GetTransform();
    auto at = [&](float x, float y) { return t.TransformPoint({x * unitScale, y * unitScale, 0}); };
    return {at(b.Min.X, b.Min.Y), at(b.Min.X, b.Max.Y), at(b.Max.X, b.Max.Y), at(b.Max.X, b.Min.Y)};
}

bool Overlaps(const UiRect& a, const UiRect& b) {
    return a.X < b.X + b.Width && b.X < a.X + a.Width && a.Y < b.Y + b.Height && b.Y < a.Y + a.Height;
}

// Breaks ties between world entries of equal sorting order; lower is drawn first. Texts and images
// share 3, and Gather gives world-space canvases 5, so a new rank has to fit between these.
int RankOf(DrawKind k) {
    switch (k) {
        case DrawKind::Sprite: return 0;
        case DrawKind::Skeleton: return 1;
        case DrawKind::Mesh: return 2;
        case DrawKind::Fog: return 4;
        default: return 3;
    }
}

// Corners lower-left, upper-left, upper-right, lower-right of the box c +- h in t's space.
std::array<Vector3, 4> LocalBox(const Transform& t, Vector2 c, Vector2 h) {
    return {t.TransformPoint({c.X - h.X, c.Y - h.Y, 0}), t.TransformPoint({c.X - h.X, c.Y + h.Y, 0}),
            t.TransformPoint({c.X + h.X, c.Y + h.Y, 0}), t.TransformPoint({c.X + h.X, c.Y - h.Y, 0})};
}

// Fills only what the sprite itself determines; Gather adds path, object, space and order
// afterwards. False means there is nothing to draw and the item is to be dropped.
bool SpriteItem(const SpriteRenderer& s, DrawItem& item) {
    if (!s.HasSprite()) return false;
    item.Kind = DrawKind::Sprite;
    item.Quad = LocalBox(s.GetTransform(), s.DrawnCenter(), s.DrawnSize() / 2);
    // A flip mirrors the texture: the corners trade places along the flipped axis.
    if (s.FlipX()) {
        // Exchanges left and right. After this the quad starts at the right edge, so its corners
        // no longer have the positions their indices normally stand for.
        std::swap(item.Quad[0], item.Quad[3]);
        std::swap(item.Quad[1], item.Quad[2]);
    }
    // Applied after the horizontal flip. With both flips the order becomes upper-right,
    // lower-right, lower-left, upper-left, which is a half turn.
    if (s.FlipY()) {
        std::swap(item.Quad[0], item.Quad[1]);
        std::swap(item.Quad[2], item.Quad[3]);
    }
    item.Tint = s.GetColor();
    item.Sprite = s.SpritePath();
    // A full sprite leaves Filled false and the fill fields at their defaults.
    if (s.FillAmount() < 1) {
        item.Filled = true;
        item.Fill = s.FillAmount();
        item.Method = s.GetFillAxis() == FillAxis::Horizontal ? FillMethod::Horizontal : FillMethod::Vertical;
    }
    return true;
}

// A world text's box: lines of the measured width, WorldText::PointsPerUnit points to a world unit,
// aligned about the object.
bool WorldTextItem(const WorldText& t, DrawItem& item) {
    if (t.Text().empty()) return false;
    const TextMeasurer& m = TextMeasurer::Current();
    float size = t.FontSize();
    float width = 0, line = 0;
    // Counting starts at one because a newline separates lines; a text ending in a newline is
    // therefore one line taller.
    int lines = 1;
    const std::string& s = t.Text();
    for (size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        // The length of a UTF-8 sequence, from the high bits of its first byte. For the bytes C3
        // A9, C3 >> 5 is 6, so n is 2; the mask 0x1F leaves 3, and the loop below adds 0x29 to
        // give E9, which is é. A byte that cannot start a sequence counts as one character of its
        // own value.
        size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        char32_t cp = n == 1 ? c : c & (0x7F >> n);
        // The check against the size stops a sequence cut off at the end of the string from
        // reading past it.
        for (size_t k = 1; k < n && i + k < s.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        i += n;
        // Only the current line's width starts again; the widest line so far stays in width.
        if (cp == '\n') {
            ++lines;
            line = 0;
            continue;
        }
        line += m.Advance(cp, size, t.Font());
        width = std::max(width, line);
    }
    constexpr float unit = WorldText::PointsPerUnit;
    float w = width / unit, h = m.LineHeight(size, t.Font()) * static_cast<float>(lines) / unit;
    // The box centre relative to the object. With left alignment and w = 4 the centre is at 2 and
    // the box spans 0..4, so the object sits on its left edge. Vertically the box is centred on
    // the object whatever the alignment.
    float cx = t.Alignment() == WorldTextAlignment::Left    ? w / 2
               : t.Alignment() == WorldTextAlignment::Right ? -w / 2
                                                            : 0;
    item.Kind = DrawKind::Text;
    item.Quad = LocalBox(t.GetTransform(), {cx, 0}, {w / 2, h / 2});
    item.Tint = t.GetColor();
    item.Text = s;
    item.FontSize = size;
    item.Font = t.Font();
    return true;
}

// Uses the scale accumulated from the parents, so a flattened parent counts too. Such a node still
// produces items in Walk, but they take no pointer events.
bool ZeroScale(const GameObject& go) {
    Vector3 s = go.GetTransform().LossyScale();
    return s.X == 0 || s.Y == 0;
}

// Adds the node's own items before going to its children, so children are drawn over their parent.
// isCanvasRoot is true only for the canvas the walk starts at. A canvas with its own sorting met
// further down is skipped, because FindCanvases lists it separately and its items would otherwise
// appear twice.
void Walk(const GameObject& go, WalkState st, bool isCanvasRoot, bool details, std::vector<DrawItem>& out) {
    if (!go.ActiveSelf() || go.IsDestroying()) return;
    if (!isCanvasRoot)
        if (auto* c = go.GetComponent<Canvas>(); c && c->Enabled() && c->OverrideSorting) return;
    // Groups apply in component order. Under an inherited alpha of 0.5, a group of 0.5 gives 0.25,
    // while one that ignores its parents gives 0.5 and also discards what earlier groups on the
    // same node contributed.
    for (auto* g : go.GetComponents<CanvasGroup>()) {
        if (!g->Enabled()) continue;
        if (g->IgnoreParentGroups) {
            st.Alpha = g->Alpha;
            st.Blocks = g->BlocksRaycasts;
        } else {
            st.Alpha *= g->Alpha;
            st.Blocks = st.Blocks && g->BlocksRaycasts;
        }
    }
    Mask* mask = go.GetComponent<Mask>();
    if (mask && !mask->Enabled()) mask = nullptr;
    RectTransform* rect = RectTransform::Of(go);
    // Wholly outside the masks above: neither drawn nor hit, children included.
    if (st.Clipped && rect) {
        UiRect box = BoxOf(rect->WorldCornersInWalk());
        // A box without area proves nothing about where the children are, so it does not end the
        // walk.
        if (box.Width > 0 && box.Height > 0 && !Overlaps(box, st.Clip)) return;
    }
    bool zero = ZeroScale(go);
    std::string path;
    // Fields shared by the node's items. The path is built at most once per node, and only when
    // details are wanted, since building it climbs to the root.
    auto base = [&](DrawItem& item) {
        if (details && path.empty()) path = DrawList::PathOf(go);
        item.Path = path;
        item.Object = const_cast<GameObject*>(&go);
        item.Space = st.Space;
        item.Clipped = st.Clipped;
        item.Clip = st.Clip;
        item.SortingOrder = st.Order;
    };
    for (const auto& c : go.Components()) {
        if (!c->Enabled() || c->IsDestroying()) continue;
        if (auto* g = dynamic_cast<const Graphic*>(c.get())) {
            DrawItem item;
            base(item);
            // The node's own rectangle is preferred to the one the graphic reports.
            item.Quad = (rect ? *rect : g->Rect()).WorldCornersInWalk();
            item.Tint = g->GetColor();
            item.Tint.A *= st.Alpha;
            // A hidden mask graphic is made transparent instead of being left out, so it can still
            // take pointer events.
            if (mask && !mask->ShowMaskGraphic) item.Tint.A = 0;
            item.RaycastTarget = g->RaycastTarget && st.Blocks && !zero;
            // Skipped for the hit-test list, where graphics therefore keep the default kind.
            if (details) g->Describe(item);
            out.push_back(std::move(item));
        } else if (auto* s = dynamic_cast<const SkeletonAnimation*>(c.get())) {
            DrawItem item;
            base(item);
            item.Kind = DrawKind::Skeleton;
            // Without a rectangle the skeleton's bounds are used, converted to canvas units:
            // bounds 2 wide become 200 before the object's transform.
            item.Quad = rect ? rect->WorldCornersInWalk() : SkeletonQuad(*s, SkeletonUnitsToCanvas);
            item.Tint = s->Tint;
            item.Tint.A *= st.Alpha;
            item.Sprite = s->SkeletonDataPath;
            item.Material = s->Material;
            item.RaycastTarget = st.Blocks && !zero;
            out.push_back(std::move(item));
        }
    }
    // Done after the node's own items were added, so a mask clips its children and not its own
    // graphic. Nested masks narrow the clip to what they have in common: 0..100 and 50..150 leave
    // 50..100.
    if (mask && rect) {
        UiRect box = BoxOf(rect->WorldCornersInWalk());
        st.Clip = st.Clipped ? UiRect::Intersect(st.Clip, box) : box;
        st.Clipped = true;
    }
    const Transform& t = go.GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) Walk(*t.GetChild(i)->GetGameObject(), st, false, details, out);
}

// Root canvases and canvases of their own sorting, in hierarchy order.
void FindCanvases(const GameObject& go, std::vector<Canvas*>& out) {
    if (!go.ActiveSelf() || go.IsDestroying()) return;
    // The search goes on below a canvas that was found, since canvases of their own sorting may be
    // nested in it.
    if (auto* c = go.GetComponent<Canvas>(); c && c->Enabled() && (c->IsRootCanvas() || c->OverrideSorting))
        out.push_back(c);
    const Transform& t = go.GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) FindCanvases(*t.GetChild(i)->GetGameObject(), out);
}

// The root canvas is synchronised before the walk reads any corners. Order comes from this canvas,
// but the space comes from its root, so a nested canvas draws where its root does.
std::vector<DrawItem> CanvasItems(Canvas& canvas, bool details) {
    canvas.RootCanvas()->SyncToScreen();
    WalkState st;
    st.Order = canvas.SortingOrder;
    st.Space = canvas.RootCanvas()->Mode == RenderMode::WorldSpace ? DrawSpace::World : DrawSpace::Screen;
    // Groups above a nested canvas still count.
    for (const Transform* p = canvas.GetTransform().Parent(); p; p = p->Parent())
        for (auto* g : p->GetGameObject()->GetComponents<CanvasGroup>())
            if (g->Enabled()) {
                st.Alpha *= g->Alpha;
                st.Blocks = st.Blocks && g->BlocksRaycasts;
            }
    std::vector<DrawItem> items;
    Walk(*canvas.GetGameObject(), st, true, details, items);
    return items;
}

// Twice the signed area of the triangle a, b, p: positive when p lies left of the line from a to
// b, zero when it lies on it.
float Cross(Vector2 a, Vector2 b, Vector2 p) { return (b.X - a.X) * (p.Y - a.Y) - (b.Y - a.Y) * (p.X - a.X); }

// Values that would round to zero are set to zero first, so -0.04 prints as 0.0 and not as -0.0.
std::string Num(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(std::abs(v) < 0.05f ? 0.0f : v));
    return buf;
}

// The switch has no default, so compilers that warn about unhandled enum values point here when a
// kind is added.
const char* KindName(DrawKind k) {
    switch (k) {
        case DrawKind::Sprite: return "sprite";
        case DrawKind::Skeleton: return "skeleton";
        case DrawKind::Mesh: return "mesh";
        case DrawKind::Text: return "text";
        case DrawKind::Image: return "image";
        case DrawKind::Fog: return "fog";
    }
    return "?";
}

}  // namespace

// Names are gathered from the object up to its root and joined in reverse, giving for example
// Canvas/Panel/Button. The pointers refer to the objects' own names and are used only within the
// call.
std::string DrawList::PathOf(const GameObject& object) {
    std::vector<const std::string*> names;
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) names.push_back(&t->GetGameObject()->Name());
    std::string path;
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        if (!path.empty()) path += '/';
        path += **it;
    }
    return path;
}

namespace {
// Declared ahead because the public functions below call it before its definition.
std::vector<DrawItem> Gather(bool worldItems);
}  // namespace

std::vector<DrawItem> DrawList::Collect() { return Gather(true); }
std::vector<DrawItem> DrawList::CollectInterface() { return Gather(false); }

namespace {
// The main camera's view in world units, when there is a main camera.
std::optional<UiRect> CameraView() {
    const Camera* cam = Camera::Main();
    // No camera means no view, and Gather then leaves nothing out.
    if (!cam) return std::nullopt;
    Vector3 a = cam->BottomLeftWorldPoint(), b = cam->TopRightWorldPoint();
    // Minimum and absolute value keep the size positive even when the two corners come in swapped.
    return UiRect{std::min(a.X, b.X), std::min(a.Y, b.Y), std::abs(b.X - a.X), std::abs(b.Y - a.Y)};
}

// True when a world item lies wholly outside the view (parked pool objects, units off the field).
bool OutOfView(const DrawItem& item, const UiRect& view) {
    // A mesh is judged by its triangles; its quad is used only when it has none.
    UiRect box = item.Kind == DrawKind::Mesh && !item.Triangles.empty() ? [&] {
        float x0 = item.Triangles[0].X, x1 = x0, y0 = item.Triangles[0].Y, y1 = y0;
        for (const Vector3& p : item.Triangles) {
            x0 = std::min(x0, p.X), x1 = std::max(x1, p.X), y0 = std::min(y0, p.Y), y1 = std::max(y1, p.Y);
        }
        return UiRect{x0, y0, x1 - x0, y1 - y0};
    }() : BoxOf(item.Quad);
    // Touching the edge counts as in view here, the reverse of what Overlaps does.
    return box.X > view.X + view.Width || box.X + box.Width < view.X || box.Y > view.Y + view.Height ||
           box.Y + box.Height < view.Y;
}

// worldItems also switches on the details of canvas items. Without it only canvases are gathered,
// with no camera culling, so items of world-space canvases outside the view stay in that list.
std::vector<DrawItem> Gather(bool worldItems) {
    // The unit of sorting: a single world item or a whole world-space canvas. Keeping a canvas in
    // one entry stops other items from being sorted in between its own.
    struct Entry {
        int Order, Rank;
        size_t Seq;
        std::vector<DrawItem> Items;
    };
    std::vector<Entry> world;
    // Drawn items only: world items wholly outside the main camera's view are left out.
    const std::optional<UiRect> view = worldItems ? CameraView() : std::nullopt;
    // Seq is the number of entries so far, so it is unique and records arrival. An entry whose
    // items were all culled is not added.
    auto add = [&](int rank, std::vector<DrawItem> items, int order) {
        if (view)
            std::erase_if(items, [&](const DrawItem& i) { return i.Space == DrawSpace::World && OutOfView(i, *view); });
        if (!items.empty()) world.push_back({order, rank, world.size(), std::move(items)});
    };
    for (IDrawContributor* d : worldItems ? FindObjectsOfType<IDrawContributor>() : std::vector<IDrawContributor*>{}) {
        // The interface does not derive from Component, so the object is reached by a cross-cast;
        // a contributor that is no component is skipped.
        auto* c = dynamic_cast<Component*>(d);
        if (!c || c->IsDestroying() || c->GetGameObject()->IsDestroying()) continue;
        DrawItem item;
        if (!d->CollectDrawItem(item)) continue;
        // Set after CollectDrawItem, so these fields hold whatever the contributor wrote. World
        // contributors take no pointer events.
        item.Path = DrawList::PathOf(*c->GetGameObject());
        item.Object = c->GetGameObject();
        item.Space = DrawSpace::World;
        item.RaycastTarget = false;
        int rank = RankOf(item.Kind);
        // Read before the call to add: the item is moved into the argument there, and the order in
        // which arguments are evaluated is not fixed.
        int order = item.SortingOrder;
        add(rank, {std::move(item)}, order);
    }
    // Renderers in their own draw order (sorting order, then creation), so equal kinds keep it.
    for (Renderer* r : worldItems ? Renderer::InDrawOrder() : std::vector<Renderer*>{}) {
        if (r->IsDestroying() || r->GetGameObject()->IsDestroying()) continue;
        DrawItem item;
        if (auto* s = dynamic_cast<SpriteRenderer*>(r)) {
            if (!SpriteItem(*s, item)) continue;
        } else if (auto* t = dynamic_cast<WorldText*>(r)) {
            if (!WorldTextItem(*t, item)) continue;
        } else if (auto* k = dynamic_cast<SkeletonAnimation*>(r)) {
            if (UnderCanvas(*k->GetGameObject())) continue;  // drawn with its canvas
            item.Kind = DrawKind::Skeleton;
            // Scale 1, because the skeleton's data is already in world units.
            item.Quad = SkeletonQuad(*k, 1);
            item.Tint = k->Tint;
            item.Sprite = k->SkeletonDataPath;
            item.Material = k->Material;
        } else {
            continue;
        }
        item.Path = DrawList::PathOf(*r->GetGameObject());
        item.Object = r->GetGameObject();
        item.Space = DrawSpace::World;
        item.SortingOrder = r->EffectiveSortingOrder();
        int rank = RankOf(item.Kind);
        const int order = item.SortingOrder;
        add(rank, {std::move(item)}, order);
    }
    for (auto& entry : Sources()) {
        if (!worldItems) break;
        std::vector<DrawItem> items;
        Engine::SafeCall([&] { entry.second(items); }, "draw-list source");
        // Unlike contributors, sources get nothing filled in, so path, object and space are theirs
        // to set. Each item is an entry of its own and may be sorted apart from the others of its
        // source.
        for (DrawItem& item : items) {
            int rank = RankOf(item.Kind);
            int order = item.SortingOrder;
            add(rank, {std::move(item)}, order);
        }
    }
    std::vector<Canvas*> canvases;
    for (Scene* scene : SceneManager::LoadedScenes())
        for (GameObject* root : scene->GetRootGameObjects()) FindCanvases(*root, canvases);
    std::vector<Canvas*> screen;
    for (Canvas* c : canvases) {
        if (c->RootCanvas()->Mode == RenderMode::WorldSpace)
            add(5, CanvasItems(*c, worldItems), c->SortingOrder);
        else
            screen.push_back(c);
    }
    // At equal order a sprite (rank 0) comes before a text (rank 3), but a sprite of order 2 comes
    // after a text of order 1.
    std::stable_sort(world.begin(), world.end(), [](const Entry& a, const Entry& b) {
        if (a.Order != b.Order) return a.Order < b.Order;
        if (a.Rank != b.Rank) return a.Rank < b.Rank;
        return a.Seq < b.Seq;
    });
    // Only the sorting order is compared, so the sort must be stable to keep equal canvases in
    // hierarchy order.
    std::stable_sort(screen.begin(), screen.end(),
                     [](Canvas* a, Canvas* b) { return a->SortingOrder < b->SortingOrder; });
    std::vector<DrawItem> out;
    for (Entry& e : world)
        for (DrawItem& item : e.Items) out.push_back(std::move(item));
    for (Canvas* c : screen)
        for (DrawItem& item : CanvasItems(*c, worldItems)) out.push_back(std::move(item));
    return out;
}
}  // namespace

namespace {
// A list together with the tree revision it was made for; any change of the revision voids it.
struct Kept {
    std::vector<DrawItem> Items;
    bool Valid = false;
    uint64_t Revision = 0;
    bool Holds() const { return Valid && Revision == Transform::TreeRevision(); }
    // Called after collecting, so a revision change caused by the collecting itself does not void
    // the new list at once.
    void Keep() {
        Valid = true;
        Revision = Transform::TreeRevision();
    }
};
struct KeptLists {
    Kept Drawn, Interface;
    bool Hooked = false;
};
// Registers the hooks at first use. The flag is set before registering because Invalidate comes
// back through this function.
KeptLists& KL() {
    static KeptLists k;
    if (!k.Hooked) {
        k.Hooked = true;
        Engine::AddSystem(StepStage::EndOfFrame, [] { DrawList::Invalidate(); });
        Engine::AddResetHandler([] { DrawList::Invalidate(); });
    }
    return k;
}
}  // namespace

const std::vector<DrawItem>& DrawList::Current() {
    KeptLists& k = KL();
    if (Engine::InFrame() || !k.Drawn.Holds()) {
        k.Drawn.Items = Collect();
        k.Drawn.Keep();
        // Otherwise HitList could later fall back to an interface list older than this one.
        k.Interface.Valid = false;
    }
    return k.Drawn.Items;
}

const std::vector<DrawItem>& DrawList::HitList() {
    KeptLists& k = KL();
    // The drawn list is preferred because it matches what was last shown. Unlike Current, this
    // does not collect afresh on each call within a frame, so several pointer events can share one
    // list.
    if (k.Drawn.Holds()) return k.Drawn.Items;
    if (!k.Interface.Holds()) {
        k.Interface.Items = CollectInterface();
        k.Interface.Keep();
    }
    return k.Interface.Items;
}

void DrawList::Invalidate() {
    KeptLists& k = KL();
    k.Drawn.Valid = k.Interface.Valid = false;
}

// Ids start at 1 and are not reused, so 0 can stand for no source. Removing an unknown id does
// nothing.
int DrawList::AddWorldSource(std::function<void(std::vector<DrawItem>&)> source) {
    static int next = 0;
    Sources()[++next] = std::move(source);
    return next;
}

void DrawList::RemoveWorldSource(int id) { Sources().erase(id); }

// The point is inside when it lies on the same side of all four edges. Either winding works, which
// flipped quads need, and points on an edge count as inside. For a square 0..10, (5,5) gives -50
// for each edge, while (15,5) gives -150 for the left edge and 50 for the right one.
bool DrawList::Contains(const DrawItem& item, Vector2 p) {
    if (item.Clipped && !item.Clip.Contains(p)) return false;
    Vector2 q[4] = {item.Quad[0].XY(), item.Quad[1].XY(), item.Quad[2].XY(), item.Quad[3].XY()};
    float area = Cross(q[0], q[1], q[2]) + Cross(q[0], q[2], q[3]);
    // A quad collapsed to a point gives zero for every edge and would otherwise contain every
    // point.
    if (std::abs(area) < 1e-6f) return false;
    bool pos = false, neg = false;
    for (int i = 0; i < 4; ++i) {
        float c = Cross(q[i], q[(i + 1) % 4], p);
        pos = pos || c > 0;
        neg = neg || c < 0;
    }
    return !(pos && neg);
}

std::string DrawList::Report(const std::vector<DrawItem>& items) {
    std::string out;
    for (size_t i = 0; i < items.size(); ++i) {
        const DrawItem& d = items[i];
        out += std::to_string(i);
        out += ' ';
        out += KindName(d.Kind);
        out += d.Space == DrawSpace::Screen ? " screen " : " world ";
        out += d.Path;
        out += " [";
        for (size_t k = 0; k < 4; ++k) {
            if (k) out += ' ';
            out += Num(d.Quad[k].X);
            out += ',';
            out += Num(d.Quad[k].Y);
        }
        out += "] ";
        out += d.Tint.ToHex();
        if (!d.Sprite.empty()) out.append(" sprite=").append(d.Sprite);
        if (d.Kind == DrawKind::Text) out.append(" text=\"").append(d.Text).append("\" size=").append(Num(d.FontSize));
        // The fraction is shown as a percentage: 0.25 prints as fill=25.0%.
        if (d.Filled) out.append(" fill=").append(Num(d.Fill * 100)).append("%");
        for (const Vector3& c : d.Clear)
            out.append(" clear=").append(Num(c.X)).append(",").append(Num(c.Y)).append("r").append(Num(c.Z));
        if (!d.Material.empty()) out.append(" material=").append(d.Material);
        if (d.Clipped)
            out.append(" clip=[")
                .append(Num(d.Clip.X))
                .append(",")
                .append(Num(d.Clip.Y))
                .append(" ")
                .append(Num(d.Clip.Width))
                .append("x")
                .append(Num(d.Clip.Height))
                .append("]");
        if (d.RaycastTarget) out += " raycast";
        out.append(" order=").append(std::to_string(d.SortingOrder)).append("\n");
    }
    return out;
}

}  // namespace eng
