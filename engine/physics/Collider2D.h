#pragma once
// Colliders of the collision world: a circle, an oriented box or a polygon on a game object, placed by
// the object's transform (offset and points in the object's local units; scale and a mirror apply).
// The collider takes part while it is enabled and its object is active in the hierarchy. Its layer is
// the object's layer (read at every physics step).
//
// Template kinds "CircleCollider2D", "BoxCollider2D", "PolygonCollider2D", fields: "IsTrigger": bool;
// "Offset": [x, y]; "IncludeLayers", "ExcludeLayers": lists of layer names; "Radius": number >= 0
// (circle); "Size": [w, h] (box); "Points": [[x, y], ...], at least three (polygon).
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/Geometry2D.h"
#include "engine/physics/Layers.h"

namespace eng {

class Collider2D;
class TemplateFields;

// Implemented by components that want contact callbacks. Every component of the collider's object
// that implements it is called (disabled ones included, as with messages); `other` is the collider met.
class IContactHandler2D {
public:
    virtual ~IContactHandler2D() = default;
    // A pair with at least one trigger started to overlap.
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    // A trigger pair stopped overlapping, or one side was disabled, destroyed or moved to a layer that may not touch.
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
    // Two non-trigger colliders started to overlap.
    virtual void OnCollisionEnter2D(Collider2D& /*other*/) {}
};

class Collider2D : public Component, private TransformListener {
public:
    Collider2D();
    ~Collider2D() override;

    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool trigger) { _isTrigger = trigger; }
    // Local offset of the shape from the object's origin.
    Vector2 Offset() const { return _offset; }
    void SetOffset(Vector2 offset) {
        _offset = offset;
        ShapeChanged();
    }

    // Layers this collider also touches though the layer matrix forbids them.
    LayerMask IncludeLayers() const { return _includeLayers; }
    void SetIncludeLayers(LayerMask mask) {
        _includeLayers = mask;
        ShapeChanged();
    }
    // Layers this collider never touches (wins over the matrix and both include sets).
    LayerMask ExcludeLayers() const { return _excludeLayers; }
    void SetExcludeLayers(LayerMask mask) { _excludeLayers = mask; }

    // The object's layer.
    int Layer() const;
    // Order of creation (smaller is older); the order of queries and callbacks.
    uint64_t CreationOrder() const { return _serial; }
    // True while it takes part in contacts and queries (enabled, object active).
    bool IsRegistered() const { return _registered; }

    // World bounds of the shape as placed now.
    Bounds GetBounds() const;
    // True when the world point lies inside or on the shape.
    bool OverlapPoint(Vector2 worldPoint) const;

    // The shape in world space as placed now.
    virtual void ComputeWorldShape(WorldShape& out) const = 0;
    // The same, kept until the transforms or the shape change.
    const WorldShape& WorldShapeNow() const;

    // The fields every kind shares; each kind reads its own shape after them.
    void LoadFields(TemplateFields& fields);

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Copies the base settings into a clone.
    void CopyBaseTo(Collider2D& other) const;
    // Local point to world through the object's transform, for shapes.
    struct Placement {
        Vector2 Origin, AxisX, AxisY;  // world images of (0,0), and the images of the unit axes minus origin
        Vector2 Apply(Vector2 local) const { return Origin + AxisX * local.X + AxisY * local.Y; }
    };
    Placement CurrentPlacement() const;
    // Kinds call it when their shape settings change.
    void ShapeChanged();

private:
    friend class Physics2D;
    friend struct PhysicsGrid;
    friend struct ContactHandlers;
    void OnTransformChanged() override;

    bool _isTrigger = false;
    Vector2 _offset;
    LayerMask _includeLayers = 0;
    LayerMask _excludeLayers = 0;
    uint64_t _serial;
    bool _registered = false;
    // Cached world shape, valid while the transform's change count matches and the shape is unchanged.
    mutable WorldShape _shape;
    mutable uint32_t _shapeChangeCount = 0;
    mutable bool _shapeStale = true;
    // Place in the creation-ordered list of colliders, as of the last step (see Physics2D.cpp).
    uint32_t _stepIndex = 0;
    // Place in the collision world's grid (see Physics2D.cpp).
    bool _moveQueued = false;
    bool _inLarge = false;
    bool _inCells = false;
    bool _gridIncludes = false;
    int _gridSlot = -1;
    uint32_t _memberAt = 0;  // its place in its layer grid's member list
    int _cellX0 = 0, _cellY0 = 0, _cellX1 = -1, _cellY1 = -1;
    std::vector<uint32_t> _cellSlots;  // where its entry sits in each of its cells
    // Contact handlers of the object, and the ids of the components they were found among.
    std::vector<uint64_t> _handlerIds;
    std::vector<std::pair<Component*, IContactHandler2D*>> _handlers;
};

class CircleCollider2D final : public Collider2D {
public:
    // Local radius; the world radius is scaled by the larger of |scale x| and |scale y|.
    float Radius() const { return _radius; }
    void SetRadius(float radius) {
        _radius = radius;
        ShapeChanged();
    }
    void ComputeWorldShape(WorldShape& out) const override;
    void LoadFields(TemplateFields& fields);

protected:
    std::unique_ptr<Component> Clone() const override;

private:
    float _radius = 0.5f;
};

class BoxCollider2D final : public Collider2D {
public:
    // Local width and height; rotates and scales with the object.
    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size) {
        _size = size;
        ShapeChanged();
    }
    void ComputeWorldShape(WorldShape& out) const override;
    void LoadFields(TemplateFields& fields);

protected:
    std::unique_ptr<Component> Clone() const override;

private:
    Vector2 _size{1, 1};
};

class PolygonCollider2D final : public Collider2D {
public:
    // The one path of local corners in order (convex or not, at least three for any contact).
    const std::vector<Vector2>& Path() const { return _path; }
    void SetPath(std::vector<Vector2> points) {
        _path = std::move(points);
        ShapeChanged();
    }
    void ComputeWorldShape(WorldShape& out) const override;
    void LoadFields(TemplateFields& fields);

protected:
    std::unique_ptr<Component> Clone() const override;

private:
    std::vector<Vector2> _path{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace eng
