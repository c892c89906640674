/*
 * Gathers world-space triangle corners and draw settings from two kinds of mesh into a draw item.
 * A graphic's mesh is cached and rebuilt lazily inside its const getter, so describing the graphic
 * for drawing can trigger the subclass's build. A world mesh is read from its filter at each
 * collection, with no cache in between.
 */
#include "engine/ui/Mesh.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/res/TemplateFields.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {
// Corners of the box around points.
std::array<Vector3, 4> Box(const std::vector<Vector3>& points) {
    // With no points the infinite starting bounds below would reach the result, so four zero
    // corners are returned.
    if (points.empty()) return {};
    float inf = std::numeric_limits<float>::infinity();
    Vector3 lo{inf, inf, 0}, hi{-inf, -inf, 0};
    for (const Vector3& p : points) {
        lo = {std::min(lo.X, p.X), std::min(lo.Y, p.Y), 0};
        hi = {std::max(hi.X, p.X), std::max(hi.Y, p.Y), 0};
    }
    return {Vector3{lo.X, lo.Y, 0}, Vector3{lo.X, hi.Y, 0}, Vector3{hi.X, hi.Y, 0}, Vector3{hi.X, lo.Y, 0}};
}
}  // namespace

const UiMesh& MeshGraphic::Mesh() const {
    Vector2 size = Rect().Size();
    // The flag and size are recorded after the build, so an exception from OnPopulateMesh leaves
    // the mesh due for another try.
    if (_dirty || !(size == _builtSize)) {
        _mesh.Clear();
        OnPopulateMesh(_mesh);
        _dirty = false;
        _builtSize = size;
    }
    return _mesh;
}

void MeshGraphic::Describe(DrawItem& item) const {
    Graphic::Describe(item);
    item.Kind = DrawKind::Mesh;
    const UiMesh& mesh = Mesh();
    const Transform& t = GetTransform();
    for (int index : mesh.Indices) {
        if (index < 0 || static_cast<size_t>(index) >= mesh.Vertices.size()) continue;
        Vector2 p = mesh.Vertices[static_cast<size_t>(index)].Position;
        item.Triangles.push_back(t.TransformPoint({p.X, p.Y, 0}));
    }
}

bool MeshRenderer::CollectDrawItem(DrawItem& item) const {
    auto* filter = GetComponent<MeshFilter>();
    // Without a mesh the item is left untouched.
    if (!filter || !filter->SharedMesh) return false;
    const Mesh& mesh = *filter->SharedMesh;
    const Transform& t = GetTransform();
    item.Kind = DrawKind::Mesh;
    item.Tint = Tint;
    item.SortingOrder = SortingOrder;
    item.Material = MaterialPath;
    for (int index : mesh.Triangles) {
        if (index < 0 || static_cast<size_t>(index) >= mesh.Vertices.size()) continue;
        item.Triangles.push_back(t.TransformPoint(mesh.Vertices[static_cast<size_t>(index)]));
    }
    // The points are already in world space, so a rotated mesh gets an upright box around it,
    // flattened to z = 0.
    item.Quad = Box(item.Triangles);
    return true;
}

void MeshRenderer::LoadFields(TemplateFields& fields) {
    fields.Get("Color", Tint);
    fields.Get("SortingOrder", SortingOrder);
    fields.Get("Material", MaterialPath);
}

}  // namespace eng
