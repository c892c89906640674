/*
 * Implements an object's active state, its messages, lookup by name or path, and copying of whole
 * subtrees. Creation and attachment go through World, which also wakes components and syncs a
 * subtree when its effective active state changes. Copying relies on this: the tree is built
 * inactive, filled with components and placed, and only then activated.
 */
#include "engine/core/GameObject.h"

#include <set>

#include "engine/core/Engine.h"
#include "engine/core/Tags.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace eng {

bool GameObject::CompareTag(std::string_view tag) const {
    if (!Tags::IsRegistered(tag)) {
        // One set for all objects, so a tag is logged once per run, not once per object.
        static std::set<std::string, std::less<>> reported;
        if (reported.insert(std::string(tag)).second) Log::Error("Tag: " + std::string(tag) + " is not defined.");
    }
    return _tag == tag;
}

GameObject::GameObject(std::string name) : _name(std::move(name)) {}

// Popping one by one fixes the order; the vector's own destructor promises none.
GameObject::~GameObject() {
    // Components go first, newest last added first, while the object is still whole.
    while (!_components.empty()) _components.pop_back();
}

GameObject* GameObject::Create(std::string name, Transform* parent, bool active) {
    return World::NewObject(std::move(name), parent, active);
}

Scene* GameObject::GetScene() const { return _scene; }

bool GameObject::ActiveInHierarchy() const {
    for (const Transform* t = &_transform; t; t = t->_parent)
        if (!t->_gameObject->_activeSelf) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    // Read before the flag changes. Activating a child under an inactive parent gives false before
    // and after, so nothing is synced.
    bool before = ActiveInHierarchy();
    _activeSelf = active;
    if (before != ActiveInHierarchy()) World::SyncTree(this);
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> component) {
    if (!component) return nullptr;
    // Taken before the move, which leaves component empty.
    Component* raw = component.get();
    World::Attach(this, std::move(component));
    return raw;
}

void GameObject::SendMessage(std::string_view name) {
    if (!ActiveInHierarchy()) return;
    std::string key(name);
    // Handlers may add or destroy components, so the loop walks handles taken beforehand: freed
    // components are skipped and new ones are not called.
    std::vector<Handle<Component>> comps;
    for (auto& c : _components) comps.emplace_back(c.get());
    for (auto& h : comps) {
        Component* c = h.Get();
        if (!c) continue;
        auto it = c->_bindings.find(key);
        if (it == c->_bindings.end()) continue;
        // Copied so that a handler can rebind its own name without destroying the function being
        // run.
        auto handler = it->second;
        World::Guarded(handler, [&] { return _name + "." + key; });
    }
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    auto slash = nameOrPath.find('/');
    if (slash != std::string_view::npos) {
        // "Canvas/Match/Row" looks for roots named "Canvas" and passes "Match/Row" to TryFind.
        // Roots sharing the name are tried in turn until one leads to an active object.
        std::string_view first = nameOrPath.substr(0, slash);
        for (Scene* scene : SceneManager::LoadedScenes())
            for (GameObject* root : scene->GetRootGameObjects()) {
                if (root->Name() != first || !root->LifeToken()->Alive) continue;
                Transform* t = root->GetTransform().TryFind(nameOrPath.substr(slash + 1));
                if (t && t->GetGameObject()->ActiveInHierarchy()) return t->GetGameObject();
            }
        return nullptr;
    }
    for (GameObject* go : World::Objects())
        if (go->Name() == nameOrPath && go->ActiveInHierarchy()) return go;
    return nullptr;
}

namespace {
// Copies objects without their components. Children are created in the original's order, which the
// pairing in Instantiate depends on.
GameObject* CopyTree(const GameObject& original, Transform* parent, bool active) {
    GameObject* copy = GameObject::Create(original.Name(), parent, active);
    copy->SetTag(original.Tag());
    copy->SetLayer(original.Layer());
    Transform& t = copy->GetTransform();
    const Transform& o = original.GetTransform();
    t.SetLocalPosition(o.LocalPosition());
    t.SetLocalRotation(o.LocalRotation());
    t.SetLocalScale(o.LocalScale());
    for (int i = 0; i < o.ChildCount(); ++i)
        CopyTree(*o.GetChild(i)->GetGameObject(), &t, o.GetChild(i)->GetGameObject()->ActiveSelf());
    return copy;
}
}  // namespace

GameObject* GameObject::Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
    // Built inactive so that every component wakes only once the whole copy exists.
    GameObject* copy = CopyTree(original, parent, false);
    std::vector<const GameObject*> from;
    std::vector<GameObject*> to;
    struct Walk {
        static void Run(const GameObject& a, GameObject& b, std::vector<const GameObject*>& fa,
                        std::vector<GameObject*>& fb) {
            fa.push_back(&a);
            fb.push_back(&b);
            for (int i = 0; i < a.GetTransform().ChildCount(); ++i)
                Run(*a.GetTransform().GetChild(i)->GetGameObject(), *b.GetTransform().GetChild(i)->GetGameObject(), fa,
                    fb);
        }
    };
    // Both trees are walked parent first, so from[i] and to[i] are counterparts: A with children B
    // and C gives A, B, C in each list.
    Walk::Run(original, *copy, from, to);
    for (size_t i = 0; i < from.size(); ++i)
        for (auto& c : from[i]->_components) {
            std::unique_ptr<Component> clone = c->Clone();
            if (!clone) continue;
            // Set again because a Clone override need not use the copy constructor, and written
            // directly since the clone has no object yet.
            clone->_enabled = c->_enabled;
            clone->_invokeTimeBase = c->_invokeTimeBase;
            to[i]->AttachComponent(std::move(clone));
        }
    // An original at local x = 1 under a parent at x = 5 is copied to x = 6 at the root, or to x =
    // 1 without this step. Scale stays local.
    if (worldPositionStays) {
        copy->GetTransform().SetPosition(original.GetTransform().Position());
        copy->GetTransform().SetRotation(original.GetTransform().Rotation());
    }
    // Comes last so that Awake sees the final placement and all the components. For an inactive
    // original this does nothing.
    copy->SetActive(original.ActiveSelf());
    return copy;
}

}  // namespace eng
