/*
 * Builds a flat ring mesh, full or dashed, out of segments that each span depth degrees. Awake
 * fetches the mesh filter and calls Rebuild, which derives the inner radius and segment count,
 * fills the buffers through BuildFull or BuildDotted and copies them to the mesh in Apply. Changed
 * settings show only after another Rebuild.
 */
#include "Main/UI/Common/AnnulusQuad.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/ui/Mesh.h"

namespace GM {

eng::Vector3 AnnulusQuad::GetPos(float r, float angle) {
    // Angle 0 points along +y and grows towards +x: with r = 2, 0 degrees gives (0, 2) and 90
    // degrees gives (2, 0).
    const float a = angle * std::numbers::pi_v<float> / 180;
    return {std::sin(a) * r, std::cos(a) * r, 0};
}

void AnnulusQuad::Awake() {
    _meshFilter = GetGameObject()->GetComponent<eng::MeshFilter>();
    Rebuild();
}

void AnnulusQuad::Rebuild() {
    if (!mesh) mesh = std::make_shared<eng::Mesh>();
    mesh->Clear();
    Deg2Rad = std::numbers::pi_v<float> / 180;
    radius1 = radius - width;
    // A depth of 0 or below has no segments: nothing is drawn.
    const int n = depth > 0 ? 360 / depth : 0;
    if (ringType == RingType::DottedLine)
        BuildDotted(n);
    else
        BuildFull(n);
    if (_meshFilter) _meshFilter->SharedMesh = mesh;
}

namespace {
void Segment(std::vector<eng::Vector3>& v, size_t at, int k, int depth, float outer, float inner) {
    const float a0 = static_cast<float>(k * depth), a1 = static_cast<float>((k + 1) * depth);
    // Two triangles with the same winding. Corners are repeated, not shared, so each segment owns
    // six vertices and index i is simply vertex i.
    v[at + 0] = AnnulusQuad::GetPos(outer, a0);
    v[at + 1] = AnnulusQuad::GetPos(inner, a0);
    v[at + 2] = AnnulusQuad::GetPos(outer, a1);
    v[at + 3] = AnnulusQuad::GetPos(outer, a1);
    v[at + 4] = AnnulusQuad::GetPos(inner, a0);
    v[at + 5] = AnnulusQuad::GetPos(inner, a1);
}
}  // namespace

void AnnulusQuad::BuildFull(int n) {
    const size_t count = static_cast<size_t>(n) * 6;
    if (vertices.size() != count) vertices.assign(count, {});
    if (indexes.size() != count) indexes.assign(count, 0);
    if (uvs.size() < count) uvs.assign(count, {});
    for (int k = 0; k < n; ++k) Segment(vertices, static_cast<size_t>(k) * 6, k, depth, radius, radius1);
    Apply(count);
}

void AnnulusQuad::BuildDotted(int n) {
    // Segments 0, 2, 4...: room for every dash, also when n is odd.
    const int dashes = (n + 1) / 2;
    const size_t count = static_cast<size_t>(dashes) * 6;
    if (vertices.size() < count) vertices.assign(count, {});
    if (indexes.size() < count) indexes.assign(count, 0);
    if (uvs.size() < count) uvs.assign(count, {});
    for (int d = 0; d < dashes; ++d) Segment(vertices, static_cast<size_t>(d) * 6, d * 2, depth, radius, radius1);
    // The buffers only grow in this mode, so vertices left from a longer build are cleared here.
    for (size_t i = count; i < vertices.size(); ++i) vertices[i] = {};
    Apply(count);
}

void AnnulusQuad::Apply(size_t drawn) {
    // Indexes past the drawn part all point at vertex 0, giving triangles without area that do not
    // show.
    for (size_t i = 0; i < indexes.size(); ++i) indexes[i] = i < drawn ? static_cast<int>(i) : 0;
    for (auto& uv : uvs) uv = {0, 0};
    mesh->Vertices = vertices;
    mesh->Triangles = indexes;
    mesh->Uv = uvs;
    mesh->MarkDynamic();
}

}  // namespace GM
