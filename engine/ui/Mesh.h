#pragma once
// Meshes: a user-interface mesh graphic built by its subclass when marked dirty, and a world mesh
// (a mesh filter holding the mesh, a mesh renderer drawing it among the world's items).
//
// Template kinds: "MeshFilter" (no fields), "MeshRenderer": "Color", "SortingOrder", "Material".
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/res/Color.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Graphic.h"

namespace eng {

class TemplateFields;

struct UiVertex {
    Vector2 Position;  // local space of the graphic's rectangle
    Color Tint;
    Vector2 Uv;
};

// Vertices and triangles of a user-interface graphic.
class UiMesh {
public:
    void Clear() {
        Vertices.clear();
        Indices.clear();
    }
    void AddVert(const UiVertex& v) { Vertices.push_back(v); }
    void AddTriangle(int a, int b, int c) { Indices.insert(Indices.end(), {a, b, c}); }
    std::vector<UiVertex> Vertices;
    std::vector<int> Indices;
};

// A graphic whose shape a subclass builds in OnPopulateMesh; rebuilt when marked dirty, when its
// rectangle's size changes and on the first draw.
class MeshGraphic : public Graphic {
public:
    void SetVerticesDirty() { _dirty = true; }
    // The mesh, rebuilt first when needed.
    const UiMesh& Mesh() const;
    void Describe(DrawItem& item) const override;

protected:
    virtual void OnPopulateMesh(UiMesh& mesh) const = 0;
    void OnEnable() override { _dirty = true; }

private:
    mutable UiMesh _mesh;
    mutable bool _dirty = true;
    mutable Vector2 _builtSize{-1, -1};
};

// A world mesh: positions in the object's local space, triangle indices of sub-mesh 0, coordinates.
class Mesh {
public:
    void Clear() {
        Vertices.clear();
        Triangles.clear();
        Uv.clear();
    }
    std::vector<Vector3> Vertices;
    std::vector<int> Triangles;
    std::vector<Vector2> Uv;
    bool Dynamic = false;
    void MarkDynamic() { Dynamic = true; }
};

class MeshFilter : public Component {
public:
    std::shared_ptr<Mesh> SharedMesh;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<MeshFilter>(*this); }
};

class MeshRenderer : public Component, public IDrawContributor {
public:
    Color Tint = Color::White();
    int SortingOrder = 0;
    std::string MaterialPath;
    bool CollectDrawItem(DrawItem& item) const override;
    void LoadFields(TemplateFields& fields);

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<MeshRenderer>(*this); }
};

}  // namespace eng
