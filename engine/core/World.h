#pragma once
// Engine internals: every live object and component, the lifecycle passes and end-of-frame destruction.
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Scene.h"

namespace eng {

class World {
public:
    static GameObject* NewObject(std::string name, Transform* parent, bool active);
    static void Attach(GameObject* go, std::unique_ptr<Component> component);
    // Brings the component's awake/enabled state in line with its flags and its object's activity.
    static void Sync(Component* c);
    // Sync over a subtree (after an activity change of its root).
    static void SyncTree(GameObject* go);

    static void RequestDestroy(Object* object, float delaySeconds);
    static void MarkForDestroy(Object* object);
    static void RunDelayedDestroys();
    static void RunDestruction();
    // Destroys root (and its subtree) now: OnDisable and OnDestroy run, then the memory is freed.
    static void DestroyNow(GameObject* root);
    static void DestroyComponentNow(Component* c);
    // Clears c's entries in the component lists (it is about to be freed).
    static void Unlist(Component* c);

    static void RunStarts();
    static void RunUpdates();
    static void RunFixedUpdates();
    static void RunLateUpdates();
    static void SendFocus(bool hasFocus);
    static void SendQuit();

    // Scenes.
    static Scene& Active();
    static Scene& Persistent();
    static void AddRoot(GameObject* go);
    static void RemoveRoot(GameObject* go);
    static void SetSceneOfTree(GameObject* go, Scene* scene);
    static void RequestLoad(const std::string& name);
    static void RunPendingLoad();
    static void LoadNow(const std::string& name);

    static std::vector<GameObject*> Objects();
    static void Reset();

    // Lifecycle call on c with exceptions logged; counts callback depth.
    static void Call(Component* c, const char* what, void (Component::*method)());
    static int CallbackDepth();
    static void EnterCallback();
    static void LeaveCallback();

    static std::string Describe(const Component* c);

    // Runs fn with exceptions logged as Exception; where() names the place and is built only on failure.
    template <class Fn, class Where>
    static bool Guarded(Fn&& fn, Where&& where) {
        EnterCallback();
        bool ok = true;
        try {
            fn();
        } catch (const std::exception& e) {
            ok = false;
            LogException(e.what(), where());
        } catch (...) {
            ok = false;
            LogException("unknown exception", where());
        }
        LeaveCallback();
        return ok;
    }
    static void LogException(const char* what, const std::string& where);
};

}  // namespace eng
