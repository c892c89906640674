#pragma once
// The base of every screen: click listeners on child paths, clearing children, loading templates, and
// tweens that die with the screen.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"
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

    // ---- grants ----
    // Grants num of materialId and saves the record at once; gold and diamonds then fly from pos to the
    // top bar, any other material is shown (only shown) in the grant dialog. The random kinds 5, 13 and
    // 31 become one drawn member; a random crystal (4) and a negative num grant nothing.
    static void ClickReceive(const eng::Vector3& pos, int materialId, int num);
    // Adds gold (diamonds) without the change event, saves, then flies ten icons to the top bar, each
    // arrival raising OnJinBiAdd (OnZuanShiAdd) with its share. No top bar: no flight.
    static void PlayAddJinBiAnim(eng::Vector2 fromPos, int add);
    static void PlayAddZuanShiAnim(eng::Vector2 fromPos, int add);
    // Ten icons of the template fly (real time) from fromPos to toPos; icon i leaves after 0.1 i s and
    // arrives 1.7 s later, handing add / 10 to addConsumer; the last also hands add % 10 when above 0,
    // then runs finishConsumer. The icons are the canvas's last children; null without a canvas.
    static std::vector<eng::GameObject*> PlayAddAnim(eng::Vector2 fromPos, eng::Vector2 toPos, int add,
                                                     const std::string& iconTemplate,
                                                     std::function<void(int)> addConsumer,
                                                     std::function<void()> finishConsumer);
    static constexpr const char* JinBiIcon = "Prefabs/UIMain/JiJin/JinBi";
    static constexpr const char* ZuanShiIcon = "Prefabs/UIMain/JiJin/ZuanShi";
    static constexpr int FlyIconCount = 10;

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
