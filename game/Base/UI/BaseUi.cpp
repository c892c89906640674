/*
 * Gives screens their shared helpers for listeners, children, templates and tweens. ManageTween
 * and OnDestroy work as a pair: the first keeps a list of running tweens that drop out of it when
 * they end, the second kills whatever is left.
 */
#include "Base/UI/BaseUi.h"

#include <algorithm>

#include "Base/UI/UIEventListener.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace Base::UI {

UIEventListener* BaseUi::AddEventListener(const std::string& name) {
    eng::Transform* child = GetTransform().TryFind(name);
    if (!child) {
        eng::Log::Error("GetEventListener null" + name);
        // A stand-in no pointer reaches, so chained calls stay harmless; it goes with the screen.
        eng::GameObject* standIn = eng::GameObject::Create("(missing) " + name, &GetTransform(), false);
        return standIn->AddComponent<UIEventListener>();
    }
    return AddEventListener(child->GetGameObject());
}

UIEventListener* BaseUi::AddEventListener(eng::GameObject* t) { return t->AddComponent<UIEventListener>(); }

UIEventListener* BaseUi::GetOrAddEventListener(eng::GameObject* t) {
    if (auto* existing = t->GetComponent<UIEventListener>()) return existing;
    return AddEventListener(t);
}

void BaseUi::ClearChild(eng::GameObject* t) {
    if (!t) return;
    eng::Transform& tr = t->GetTransform();
    // Destroy is deferred to the end of the frame, so ChildCount and the indexes hold still during
    // the loop.
    for (int i = 0; i < tr.ChildCount(); ++i) eng::Object::Destroy(tr.GetChild(i)->GetGameObject());
}

std::shared_ptr<const eng::Template> BaseUi::LoadPrefab(const std::string& path) { return eng::Templates::Load(path); }

void BaseUi::ManageTween(const eng::TweenPtr& tween) {
    if (!tween) return;
    if (!_manageTweeners) _manageTweeners = std::make_shared<std::vector<eng::TweenPtr>>();
    _manageTweeners->push_back(tween);
    // The callback holds weak references: a strong one to the tween would make the tween own
    // itself through its own callback, and the list may be gone before the callback runs.
    std::weak_ptr<std::vector<eng::TweenPtr>> list = _manageTweeners;
    std::weak_ptr<eng::Tween> weak = tween;
    auto remove = [list, weak] {
        auto l = list.lock();
        auto t = weak.lock();
        if (!l || !t) return;
        std::erase(*l, t);
    };
    tween->OnComplete(remove);
    tween->OnKill(remove);
}

eng::GameObject* BaseUi::Child(const std::string& path) const {
    if (path.empty()) return GetGameObject();
    eng::Transform* t = GetTransform().TryFind(path);
    return t ? t->GetGameObject() : nullptr;
}

void BaseUi::LogMissing(const std::string& path) const {
    eng::Log::Error(GetGameObject()->Name() + ": no child component at \"" + path + "\"");
}

void BaseUi::OnDestroy() {
    if (!_manageTweeners) return;
    // Iterates a copy because Kill can run the remove callback, which erases from the list and
    // would invalidate the loop.
    const auto copy = *_manageTweeners;
    for (const auto& t : copy) t->Kill();
    _manageTweeners->clear();
}

}  // namespace Base::UI
