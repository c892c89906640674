#pragma once
// Scenes: one active scene loaded by name from a registered builder, plus the scene of objects kept
// across loads. Loading destroys the active scene's objects (OnDisable/OnDestroy), builds the new one,
// then raises SceneLoaded; on the first load the before-first-load hooks run first and the
// after-first-load hooks last.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace eng {

class Scene {
public:
    const std::string& Name() const { return _name; }
    // Root objects in order (those being destroyed this frame included).
    const std::vector<GameObject*>& GetRootGameObjects() const { return _roots; }
    int RootCount() const { return static_cast<int>(_roots.size()); }

private:
    friend class World;
    friend class Transform;
    friend class SceneManager;
    std::string _name;
    std::vector<GameObject*> _roots;
};

class SceneManager {
public:
    // Fills a freshly loaded, empty active scene with its objects.
    using Builder = std::function<void(Scene& scene)>;

    // Registers the builder of a scene name ("Start", "Game"); registrations survive Engine::Reset.
    static void RegisterScene(const std::string& name, Builder builder);
    static bool HasScene(const std::string& name);
    // Loads name: at once outside a frame, else at the end of the current frame. An unknown name is
    // logged and loads nothing.
    static void LoadScene(const std::string& name);

    // The active scene (named "" before the first load). New objects go here.
    static Scene& GetActiveScene();
    // The scene of objects kept across loads ("DontDestroyOnLoad").
    static Scene& GetPersistentScene();
    // Loaded scenes: the active one, then the kept objects' scene.
    static std::vector<Scene*> LoadedScenes();
    // Keeps object's root across scene loads.
    static void DontDestroyOnLoad(GameObject* object);

    // Hooks (cleared by Engine::Reset). Returned ids remove them.
    static int AddBeforeFirstSceneLoad(std::function<void()> hook);
    static int AddAfterFirstSceneLoad(std::function<void()> hook);
    // After every load, the first included, with the loaded scene.
    static int AddSceneLoaded(std::function<void(Scene&)> hook);
    static void RemoveHook(int id);
    // True once a scene has been loaded since start (or the last reset).
    static bool FirstSceneLoaded();
};

// Every component of type T in the loaded scenes, in object creation order; inactive objects (and
// disabled components) only with includeInactive.
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    auto all = FindObjectsOfType<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
}

namespace detail {
// Every live game object in creation order.
std::vector<GameObject*> AllGameObjects();
}  // namespace detail

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    for (GameObject* go : detail::AllGameObjects()) {
        if (!includeInactive && !go->ActiveInHierarchy()) continue;
        for (auto& c : go->Components())
            if (auto* t = dynamic_cast<T*>(c.get()))
                if (includeInactive || c->Enabled()) out.push_back(t);
    }
    return out;
}

}  // namespace eng
