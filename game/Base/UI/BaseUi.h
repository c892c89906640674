#pragma once
// The base of every screen: click listeners on child paths, clearing children, loading templates, and
// tweens that die with the screen.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/res/Template.h"
#include "engine/tween/Tween.h"

namespace Base::UI {

class UIEventListener;

class BaseUi : public eng::Component {
public:
    // A new listener on the child at path under this screen. A missing child logs
    // "GetEventListener null" and the path, and gives a listener on a detached, inactive object that no
    // pointer event reaches (never null).
    UIEventListener* AddEventListener(const std::string& name);
    // A new listener on object (a second call adds a second one).
    static UIEventListener* AddEventListener(eng::GameObject* t);
    // The object's listener, else a new one.
    static UIEventListener* GetOrAddEventListener(eng::GameObject* t);
    // Destroys every child of t that exists now (end of frame).
    static void ClearChild(eng::GameObject* t);
    // The template at a resource path, not instantiated; null (logged) when missing.
    static std::shared_ptr<const eng::Template> LoadPrefab(const std::string& path);
    // Registers a tween that is killed, without completing, when the screen is destroyed.
    void ManageTween(const eng::TweenPtr& tween);
    int ManagedTweenCount() const { return _manageTweeners ? static_cast<int>(_manageTweeners->size()) : 0; }

    // The child at path under this screen's object, or null (no log).
    eng::GameObject* Child(const std::string& path) const;
    // The component T on the child at path, or null with an error naming the path.
    template <class T>
    T* ChildComponent(const std::string& path) const {
        eng::GameObject* go = Child(path);
        T* c = go ? go->GetComponent<T>() : nullptr;
        if (!c) LogMissing(path);
        return c;
    }

protected:
    // The destroy hook: kills the managed tweens. Overrides run this first.
    void OnDestroy() override;

private:
    void LogMissing(const std::string& path) const;
    std::shared_ptr<std::vector<eng::TweenPtr>> _manageTweeners;
};

}  // namespace Base::UI
