#pragma once
// Placement of a game object in the hierarchy: parent, ordered children, local and world position,
// rotation about the view (z) axis in degrees, and scale (a negative x scale mirrors the object and its
// children). World values compose as parent position + rotate(parent rotation, parent scale * local).
// World values are cached and recomputed only after a change of this object or an ancestor (every
// setter and re-parenting marks the subtree); listeners hear when the world placement may have changed.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Vector.h"

namespace eng {

class GameObject;
class Transform;

// Told when a transform's world placement may have changed (once per change after a read), and when
// its object's layer changes.
class TransformListener {
public:
    virtual void OnTransformChanged() = 0;

protected:
    ~TransformListener() = default;

private:
    friend class Transform;
    TransformListener* _nextListener = nullptr;
};

class Transform {
public:
    GameObject* GetGameObject() const { return _gameObject; }

    Transform* Parent() const { return _parent; }
    // Moves under parent (null: scene root) as its last child; keeps the world placement when
    // worldPositionStays, else keeps the local values. A parent inside this object's own subtree is refused (logged).
    void SetParent(Transform* parent, bool worldPositionStays = true);
    // The top-most ancestor (itself when it is a root).
    Transform* Root();

    int ChildCount() const { return static_cast<int>(_children.size()); }
    // Child at index in child order; null (logged) out of range.
    Transform* GetChild(int index) const;
    // Descendant by slash path ("Content/OkBtn"), first match by name at each level, inactive ones
    // included. Missing: logs a warning naming the path and returns null.
    Transform* Find(std::string_view path) const;
    // As Find, without the log (for optional children).
    Transform* TryFind(std::string_view path) const;
    bool IsChildOf(const Transform* ancestor) const;

    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();

    Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(const Vector3& p) {
        _localPosition = p;
        MarkChanged();
    }
    float LocalRotation() const { return _localRotation; }
    void SetLocalRotation(float degrees) {
        _localRotation = degrees;
        MarkChanged();
    }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(const Vector3& s) {
        _localScale = s;
        MarkChanged();
    }

    // World position (world units).
    Vector3 Position() const;
    void SetPosition(const Vector3& world);
    // World rotation in degrees (mirrored children turn the other way).
    float Rotation() const;
    void SetRotation(float degrees);
    // Product of the scales from the root down to this object.
    Vector3 LossyScale() const;

    // Local point of this object to world, and back.
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    // Moves by a world offset.
    void Translate(const Vector3& worldOffset) { SetPosition(Position() + worldOffset); }

    // Counts the changes of the world placement (a cache of derived values compares it).
    uint32_t ChangeCount() const { return _changeCount; }
    // Counts changes anywhere in the scenes: placements, parents, child order, activity, components
    // added or switched, objects created or destroyed (caches of the whole scene compare it).
    static uint64_t TreeRevision() { return s_treeRevision; }
    static void NoteTreeChange() { ++s_treeRevision; }
    // Listeners are told after each change; remove one before it dies.
    void AddListener(TransformListener* listener);
    void RemoveListener(TransformListener* listener);

private:
    friend class GameObject;
    friend class World;
    explicit Transform(GameObject* owner) : _gameObject(owner) {}
    void Detach();
    Transform* FindImpl(std::string_view path) const;
    // Marks this subtree's world values stale (a stale node's descendants are all stale).
    void MarkChanged() {
        if (!_stale) MarkSubtree();
    }
    void MarkSubtree();
    void NotifyListeners();
    void Refresh() const {
        if (_stale) Recompute();
    }
    void Recompute() const;
    Vector3 RotateByWorld(const Vector3& v) const {
        if (_worldRotation == 0) return v;
        return {v.X * _cos - v.Y * _sin, v.X * _sin + v.Y * _cos, v.Z};
    }

    GameObject* _gameObject;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    Vector3 _localPosition{};
    float _localRotation = 0;
    Vector3 _localScale{1, 1, 1};
    uint32_t _changeCount = 0;
    TransformListener* _listeners = nullptr;
    static inline uint64_t s_treeRevision = 0;
    // Cached world values, valid while not stale.
    mutable bool _stale = true;
    mutable Vector3 _worldPosition{};
    mutable float _worldRotation = 0;
    mutable Vector3 _lossyScale{1, 1, 1};
    mutable float _cos = 1, _sin = 0;  // of the world rotation
};

// The world reads, inline: colliders and drawing call them for every object every step.
inline Vector3 Transform::Position() const {
    Refresh();
    return _worldPosition;
}

inline float Transform::Rotation() const {
    Refresh();
    return _worldRotation;
}

inline Vector3 Transform::LossyScale() const {
    Refresh();
    return _lossyScale;
}

inline Vector3 Transform::TransformPoint(const Vector3& local) const {
    Refresh();
    return _worldPosition + RotateByWorld(Vector3::Scale(_lossyScale, local));
}

}  // namespace eng
