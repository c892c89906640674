#pragma once
// A named object in a scene: active flag, layer, tag, a Transform, and components found by type.
// Objects are owned by the engine; refer to them across frames through eng::Handle<GameObject>.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace eng {

class Scene;

class GameObject final : public Object {
public:
    // A new active object at the origin of the active scene, or under parent (local origin).
    // With active false, components added later wake only when it is activated (used to build templates).
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr, bool active = true);
    // A copy of original and its subtree (names, flags, placement, components that implement Clone),
    // under parent; keeps the original's world placement when worldPositionStays, else its local values.
    static GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr,
                                   bool worldPositionStays = false);
    // The first active object (creation order, all loaded scenes) named name; a slash path
    // ("Canvas/Match") looks from root objects. Null when none.
    static GameObject* Find(std::string_view nameOrPath);

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    // Same tag; an undefined tag (see Tags) is logged once per name and compared all the same.
    bool CompareTag(std::string_view tag) const;
    int Layer() const { return _layer; }
    void SetLayer(int layer) {
        if (layer == _layer) return;
        _layer = layer;
        _transform.NotifyListeners();
    }

    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }
    Scene* GetScene() const;

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    // Runs OnEnable/OnDisable on the subtree whose active-in-hierarchy state changes; deactivation
    // also stops those components' routines.
    void SetActive(bool active);

    // Adds a T built from args; Awake and OnEnable run at once when the object is active in the hierarchy.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "T must be a Component");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        AttachComponent(std::move(component));
        return raw;
    }
    // Adds a component made elsewhere (a registry by class name); returns it.
    Component* AddComponent(std::unique_ptr<Component> component) { return AttachComponent(std::move(component)); }

    // First component of type T on this object (those being destroyed this frame included), or null.
    template <class T>
    T* GetComponent() const {
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Depth-first, this object first, children in child order; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (Transform* child : _transform._children)
            if (auto* t = child->GetGameObject()->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    // This object, then its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &_transform; t; t = t->Parent())
            if (auto* c = t->GetGameObject()->template GetComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // Calls the handler bound under name on every component of this object, when the object is active
    // in the hierarchy. Components without that binding are skipped.
    void SendMessage(std::string_view name);

    ~GameObject() override;

private:
    friend class World;
    friend class Transform;
    explicit GameObject(std::string name);
    Component* AttachComponent(std::unique_ptr<Component> component);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (Transform* child : _transform._children)
            child->GetGameObject()->CollectInChildren<T>(out, includeInactive);
    }

    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    Transform _transform{this};
    Scene* _scene = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
};

}  // namespace eng
