#include "engine/core/World.h"

#include <algorithm>
#include <map>
#include <typeinfo>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/sched/Scheduler.h"
#include "engine/time/Time.h"

namespace eng {

namespace {

struct Hook {
    int Id;
    std::function<void()> Fn;
    std::function<void(Scene&)> SceneFn;
};

struct DelayedDestroy {
    Handle<Object> Target;
    double Due;
};

struct WorldState {
    std::vector<std::unique_ptr<GameObject>> Objects;  // creation order; null where freed
    std::vector<Component*> Components;                // creation order; null where freed
    // Those overriding each step, creation order; null where freed.
    std::vector<Component*> Updaters, FixedUpdaters, LateUpdaters;
    std::vector<Handle<Component>> StartQueue;
    std::vector<Handle<Object>> DestroyQueue;
    std::vector<DelayedDestroy> Delayed;
    Scene ActiveScene;
    Scene PersistentScene;
    std::string PendingLoad;
    bool HasPendingLoad = false;
    bool Loading = false;
    bool FirstLoaded = false;
    std::vector<Hook> BeforeFirst, AfterFirst, Loaded;
    int CallbackDepth = 0;
    bool FreedSomething = false;
};

WorldState& W() {
    static WorldState* state = [] {
        auto* s = new WorldState();
        return s;
    }();
    return *state;
}

std::map<std::string, SceneManager::Builder>& Builders() {
    static std::map<std::string, SceneManager::Builder> builders;
    return builders;
}

int g_nextHookId = 1;

void CollectTree(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    for (int i = 0; i < go->GetTransform().ChildCount(); ++i)
        CollectTree(go->GetTransform().GetChild(i)->GetGameObject(), out);
}

// Runs fn on each live queued object; entries queued meanwhile run in further rounds (bounded).
template <class T, class Fn>
void DrainQueue(std::vector<Handle<T>>& queue, Fn&& fn) {
    for (int round = 0; !queue.empty() && round < 1000; ++round) {
        auto batch = std::move(queue);
        queue.clear();
        for (auto& h : batch)
            if (T* o = h.Get()) fn(o);
    }
}

void Compact() {
    auto& w = W();
    if (!w.FreedSomething) return;
    w.FreedSomething = false;
    std::erase(w.Objects, nullptr);
    std::erase(w.Components, nullptr);
    std::erase(w.Updaters, nullptr);
    std::erase(w.FixedUpdaters, nullptr);
    std::erase(w.LateUpdaters, nullptr);
}

}  // namespace

std::string World::Describe(const Component* c) {
    std::string name = c && c->GetGameObject() ? c->GetGameObject()->Name() : std::string("?");
    return name + " (" + (c ? typeid(*c).name() : "?") + ")";
}

void World::EnterCallback() { ++W().CallbackDepth; }
void World::LeaveCallback() { --W().CallbackDepth; }
int World::CallbackDepth() { return W().CallbackDepth; }

void World::Call(Component* c, const char* what, void (Component::*method)()) {
    Guarded([c, method] { (c->*method)(); }, [c, what] { return c->GetGameObject()->Name() + "." + what; });
}

void World::LogException(const char* what, const std::string& where) { Log::Exception(what, where); }

GameObject* World::NewObject(std::string name, Transform* parent, bool active) {
    Transform::NoteTreeChange();
    auto& w = W();
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* go = owned.get();
    go->_activeSelf = active;
    w.Objects.push_back(std::move(owned));
    if (parent) {
        go->_scene = parent->GetGameObject()->_scene;
        parent->_children.push_back(&go->_transform);
        go->_transform._parent = parent;
    } else {
        go->_scene = &w.ActiveScene;
        w.ActiveScene._roots.push_back(go);
    }
    return go;
}

void World::Attach(GameObject* go, std::unique_ptr<Component> component) {
    Transform::NoteTreeChange();
    Component* c = component.get();
    c->_gameObject = go;
    go->_components.push_back(std::move(component));
    auto& w = W();
    w.Components.push_back(c);
    c->_steps = c->OverriddenSteps();
    if (c->_steps & Component::StepUpdate) w.Updaters.push_back(c);
    if (c->_steps & Component::StepFixedUpdate) w.FixedUpdaters.push_back(c);
    if (c->_steps & Component::StepLateUpdate) w.LateUpdaters.push_back(c);
    Sync(c);
}

void World::Sync(Component* c) {
    Transform::NoteTreeChange();
    GameObject* go = c->_gameObject;
    if (!go || !c->LifeToken()->Alive) return;
    Handle<Component> self(c);
    bool active = go->ActiveInHierarchy();
    if (active && !c->_awoken) {
        c->_awoken = true;
        Call(c, "Awake", &Component::Awake);
        if (!self) return;
        active = go->ActiveInHierarchy();
    }
    bool want = active && c->_enabled && c->_awoken;
    if (want && !c->_enabledCalled) {
        c->_enabledCalled = true;
        Call(c, "OnEnable", &Component::OnEnable);
        if (!c->_started && !c->_startQueued) {
            c->_startQueued = true;
            W().StartQueue.push_back(self);
        }
    } else if (!want && c->_enabledCalled) {
        c->_enabledCalled = false;
        Call(c, "OnDisable", &Component::OnDisable);
    }
    if (self && !go->ActiveInHierarchy()) Scheduler::StopAll(c);
}

void World::SyncTree(GameObject* go) {
    Transform::NoteTreeChange();
    Handle<GameObject> h(go);
    std::vector<Handle<Component>> comps;
    for (auto& c : go->_components) comps.emplace_back(c.get());
    for (auto& c : comps)
        if (c) Sync(c.Get());
    if (!h) return;
    std::vector<Handle<GameObject>> children;
    for (Transform* t : go->_transform._children) children.emplace_back(t->GetGameObject());
    for (auto& child : children)
        if (child && child->GetTransform().Parent() == &go->GetTransform()) SyncTree(child.Get());
}

// Clears c's entries in the component lists (it is about to be freed).
void World::Unlist(Component* c) {
    auto& w = W();
    auto clear = [c](std::vector<Component*>& list) {
        if (auto it = std::find(list.begin(), list.end(), c); it != list.end()) *it = nullptr;
    };
    clear(w.Components);
    if (c->_steps & Component::StepUpdate) clear(w.Updaters);
    if (c->_steps & Component::StepFixedUpdate) clear(w.FixedUpdaters);
    if (c->_steps & Component::StepLateUpdate) clear(w.LateUpdaters);
}

// ---- destruction ----

void World::RequestDestroy(Object* object, float delaySeconds) {
    if (!object || !object->LifeToken()->Alive) return;
    if (delaySeconds > 0) {
        W().Delayed.push_back({Handle<Object>(object), Time::ScaledTime() + delaySeconds});
        return;
    }
    MarkForDestroy(object);
}

void World::MarkForDestroy(Object* object) {
    Transform::NoteTreeChange();
    if (object->_destroying) return;
    object->_destroying = true;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        std::vector<GameObject*> tree;
        CollectTree(go, tree);
        for (GameObject* g : tree) {
            g->_destroying = true;
            for (auto& c : g->_components) c->_destroying = true;
        }
    }
    W().DestroyQueue.emplace_back(object);
}

void World::RunDelayedDestroys() {
    auto& w = W();
    const double now = Time::ScaledTime() + 1e-6;
    std::vector<Handle<Object>> due;
    std::erase_if(w.Delayed, [&](DelayedDestroy& d) {
        if (!d.Target) return true;
        if (d.Due <= now) {
            due.push_back(d.Target);
            return true;
        }
        return false;
    });
    for (auto& h : due)
        if (h) MarkForDestroy(h.Get());
}

void World::RunDestruction() {
    DrainQueue(W().DestroyQueue, [](Object* o) {
        if (auto* go = dynamic_cast<GameObject*>(o))
            DestroyNow(go);
        else if (auto* c = dynamic_cast<Component*>(o))
            DestroyComponentNow(c);
    });
    Compact();
}

void World::DestroyComponentNow(Component* c) {
    Handle<Component> h(c);
    c->_destroying = true;
    if (c->_enabledCalled) {
        c->_enabledCalled = false;
        Call(c, "OnDisable", &Component::OnDisable);
    }
    if (h && c->_awoken) Call(c, "OnDestroy", &Component::OnDestroy);
    if (!h) return;
    Scheduler::Forget(c);
    c->Kill();
    auto& w = W();
    Unlist(c);
    w.FreedSomething = true;
    auto& list = c->_gameObject->_components;
    auto it = std::find_if(list.begin(), list.end(), [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    if (it != list.end()) {
        std::unique_ptr<Component> owned = std::move(*it);
        list.erase(it);
    }
}

void World::DestroyNow(GameObject* root) {
    auto& w = W();
    Handle<GameObject> rootHandle(root);
    std::vector<GameObject*> tree;
    CollectTree(root, tree);
    std::vector<Handle<GameObject>> handles(tree.begin(), tree.end());
    for (auto& h : handles) {
        if (!h) continue;
        h->_destroying = true;
        for (auto& c : h->_components) c->_destroying = true;
    }
    // OnDisable for everything still enabled, then OnDestroy, each in tree order.
    for (auto& h : handles) {
        if (!h) continue;
        std::vector<Handle<Component>> comps;
        for (auto& c : h->_components) comps.emplace_back(c.get());
        for (auto& c : comps)
            if (c && c->_enabledCalled) {
                c->_enabledCalled = false;
                Call(c.Get(), "OnDisable", &Component::OnDisable);
            }
    }
    for (auto& h : handles) {
        if (!h) continue;
        std::vector<Handle<Component>> comps;
        for (auto& c : h->_components) comps.emplace_back(c.get());
        for (auto& c : comps)
            if (c && c->_awoken) Call(c.Get(), "OnDestroy", &Component::OnDestroy);
    }
    if (!rootHandle) return;
    // Free the subtree as it is now.
    tree.clear();
    CollectTree(root, tree);
    root->_transform.Detach();
    for (GameObject* g : tree) {
        for (auto& c : g->_components) {
            Scheduler::Forget(c.get());
            c->Kill();
            Unlist(c.get());
        }
        g->Kill();
    }
    for (GameObject* g : tree) g->_transform._children.clear();
    for (GameObject* g : tree) {
        auto it = std::find_if(w.Objects.begin(), w.Objects.end(),
                               [g](const std::unique_ptr<GameObject>& p) { return p.get() == g; });
        if (it != w.Objects.end()) it->reset();
    }
    w.FreedSomething = true;
}

// ---- per-frame passes ----

void World::RunStarts() {
    DrainQueue(W().StartQueue, [](Component* c) {
        c->_startQueued = false;
        if (c->_started || !c->IsActiveAndEnabled()) return;
        c->_started = true;
        Call(c, "Start", &Component::Start);
    });
}

namespace {
// Runs fn on each live, active and enabled component of list as it is now (ones added meanwhile wait).
template <class Fn>
void ForEachRunnable(const std::vector<Component*>& list, Fn&& fn) {
    const size_t count = list.size();
    for (size_t i = 0; i < count && i < list.size(); ++i) {
        Component* c = list[i];
        if (c && c->LifeToken()->Alive && c->IsActiveAndEnabled()) fn(c);
    }
}
template <class Fn>
void ForEachRunnable(Fn&& fn) {
    ForEachRunnable(W().Components, fn);
}
}  // namespace

void World::RunUpdates() {
    ForEachRunnable(W().Updaters, [](Component* c) {
        if (c->_started) Call(c, "Update", &Component::Update);
    });
}

void World::RunFixedUpdates() {
    ForEachRunnable(W().FixedUpdaters, [](Component* c) {
        if (c->_started) Call(c, "FixedUpdate", &Component::FixedUpdate);
    });
}

void World::RunLateUpdates() {
    ForEachRunnable(W().LateUpdaters, [](Component* c) {
        if (c->_started) Call(c, "LateUpdate", &Component::LateUpdate);
    });
}

void World::SendFocus(bool hasFocus) {
    ForEachRunnable([hasFocus](Component* c) {
        Engine::SafeCall([c, hasFocus] { c->OnApplicationFocus(hasFocus); },
                         c->GetGameObject()->Name() + ".OnApplicationFocus");
    });
}

void World::SendQuit() {
    ForEachRunnable([](Component* c) { Call(c, "OnApplicationQuit", &Component::OnApplicationQuit); });
}

// ---- scenes ----

Scene& World::Active() { return W().ActiveScene; }
Scene& World::Persistent() {
    auto& s = W().PersistentScene;
    if (s._name.empty()) s._name = "DontDestroyOnLoad";
    return s;
}

void World::AddRoot(GameObject* go) { go->_scene->_roots.push_back(go); }

void World::RemoveRoot(GameObject* go) {
    if (go->_scene) std::erase(go->_scene->_roots, go);
}

void World::SetSceneOfTree(GameObject* go, Scene* scene) {
    std::vector<GameObject*> tree;
    CollectTree(go, tree);
    for (GameObject* g : tree) g->_scene = scene;
}

void World::RequestLoad(const std::string& name) {
    auto& w = W();
    if (!Builders().count(name)) {
        Log::Error("SceneManager.LoadScene: no scene named \"" + name + "\"");
        return;
    }
    if (Engine::InFrame() || w.CallbackDepth > 0 || w.Loading) {
        w.PendingLoad = name;
        w.HasPendingLoad = true;
        return;
    }
    LoadNow(name);
}

void World::RunPendingLoad() {
    auto& w = W();
    if (!w.HasPendingLoad) return;
    w.HasPendingLoad = false;
    LoadNow(w.PendingLoad);
}

void World::LoadNow(const std::string& name) {
    auto& w = W();
    w.Loading = true;
    bool first = !w.FirstLoaded;
    if (first) {
        auto hooks = w.BeforeFirst;
        for (auto& h : hooks) Engine::SafeCall(h.Fn, "BeforeFirstSceneLoad");
    }
    auto roots = w.ActiveScene._roots;
    std::vector<Handle<GameObject>> handles(roots.begin(), roots.end());
    for (auto& h : handles)
        if (h && h->_scene == &w.ActiveScene && !h->GetTransform().Parent()) DestroyNow(h.Get());
    Compact();
    w.ActiveScene._name = name;
    auto builder = Builders()[name];
    EnterCallback();
    Engine::SafeCall([&] { builder(w.ActiveScene); }, "Scene " + name);
    auto loaded = w.Loaded;
    for (auto& h : loaded) Engine::SafeCall([&] { h.SceneFn(w.ActiveScene); }, "SceneLoaded");
    if (first) {
        w.FirstLoaded = true;
        auto hooks = w.AfterFirst;
        for (auto& h : hooks) Engine::SafeCall(h.Fn, "AfterFirstSceneLoad");
    }
    LeaveCallback();
    w.Loading = false;
}

std::vector<GameObject*> World::Objects() {
    std::vector<GameObject*> out;
    auto& w = W();
    out.reserve(w.Objects.size());
    for (auto& o : w.Objects)
        if (o && o->LifeToken()->Alive) out.push_back(o.get());
    return out;
}

void World::Reset() {
    auto& w = W();
    for (int round = 0; round < 100; ++round) {
        std::vector<Handle<GameObject>> roots;
        for (auto& o : w.Objects)
            if (o && o->LifeToken()->Alive && !o->GetTransform().Parent()) roots.emplace_back(o.get());
        if (roots.empty()) break;
        for (auto& h : roots)
            if (h && !h->GetTransform().Parent()) DestroyNow(h.Get());
        Compact();
    }
    w.Objects.clear();
    w.Components.clear();
    w.Updaters.clear();
    w.FixedUpdaters.clear();
    w.LateUpdaters.clear();
    w.StartQueue.clear();
    w.DestroyQueue.clear();
    w.Delayed.clear();
    w.ActiveScene._roots.clear();
    w.ActiveScene._name.clear();
    w.PersistentScene._roots.clear();
    w.HasPendingLoad = false;
    w.PendingLoad.clear();
    w.Loading = false;
    w.FirstLoaded = false;
    w.BeforeFirst.clear();
    w.AfterFirst.clear();
    w.Loaded.clear();
    w.CallbackDepth = 0;
    w.FreedSomething = false;
}

// ---- SceneManager ----

void SceneManager::RegisterScene(const std::string& name, Builder builder) { Builders()[name] = std::move(builder); }
bool SceneManager::HasScene(const std::string& name) { return Builders().count(name) > 0; }
void SceneManager::LoadScene(const std::string& name) { World::RequestLoad(name); }
Scene& SceneManager::GetActiveScene() { return World::Active(); }
Scene& SceneManager::GetPersistentScene() { return World::Persistent(); }
std::vector<Scene*> SceneManager::LoadedScenes() { return {&World::Active(), &World::Persistent()}; }

void SceneManager::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    GameObject* root = object->GetTransform().Root()->GetGameObject();
    Scene& kept = World::Persistent();
    if (root->GetScene() == &kept) return;
    World::RemoveRoot(root);
    World::SetSceneOfTree(root, &kept);
    kept._roots.push_back(root);
}

int SceneManager::AddBeforeFirstSceneLoad(std::function<void()> hook) {
    W().BeforeFirst.push_back({g_nextHookId, std::move(hook), {}});
    return g_nextHookId++;
}
int SceneManager::AddAfterFirstSceneLoad(std::function<void()> hook) {
    W().AfterFirst.push_back({g_nextHookId, std::move(hook), {}});
    return g_nextHookId++;
}
int SceneManager::AddSceneLoaded(std::function<void(Scene&)> hook) {
    W().Loaded.push_back({g_nextHookId, {}, std::move(hook)});
    return g_nextHookId++;
}
void SceneManager::RemoveHook(int id) {
    auto& w = W();
    for (auto* list : {&w.BeforeFirst, &w.AfterFirst, &w.Loaded})
        std::erase_if(*list, [id](const Hook& h) { return h.Id == id; });
}
bool SceneManager::FirstSceneLoaded() { return W().FirstLoaded; }

std::vector<GameObject*> detail::AllGameObjects() { return World::Objects(); }

}  // namespace eng
