#pragma once
// Placement of a game object in the hierarchy: parent, ordered children, local and world position,
// rotation about the view (z) axis in degrees, and scale (a negative x scale mirrors the object and its
// children). World values compose as parent position + rotate(parent rotation, parent scale * local).
#include <string_view>
#include <vector>

#include "engine/core/Vector.h"

namespace eng {

class GameObject;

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
    void SetLocalPosition(const Vector3& p) { _localPosition = p; }
    float LocalRotation() const { return _localRotation; }
    void SetLocalRotation(float degrees) { _localRotation = degrees; }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(const Vector3& s) { _localScale = s; }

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

private:
    friend class GameObject;
    friend class World;
    explicit Transform(GameObject* owner) : _gameObject(owner) {}
    void Detach();
    Transform* FindImpl(std::string_view path) const;

    GameObject* _gameObject;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    Vector3 _localPosition{};
    float _localRotation = 0;
    Vector3 _localScale{1, 1, 1};
};

}  // namespace eng
