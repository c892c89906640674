#pragma once
// A screen that records the manager's messages and its own destruction.
#include <string>

#include "Base/UI/BaseUi.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace uifwtest {

class Probe : public Base::UI::BaseUi {
public:
    std::string* Log = nullptr;
    std::string Name;
    int ActivePanel = 0, ActiveModal = 0;

protected:
    void Awake() override {
        Bind("OnActivePanel", [this] {
            ++ActivePanel;
            Add("panel");
        });
        Bind("OnActiveModal", [this] {
            ++ActiveModal;
            Add("modal");
        });
    }
    void OnDestroy() override {
        BaseUi::OnDestroy();
        Add("destroyed");
    }

private:
    void Add(const char* what) {
        if (Log) *Log += Name + ":" + what + " ";
    }
};

// A full-screen screen object under parent, carrying a probe.
inline Probe* MakeScreen(eng::Transform& parent, const std::string& name, std::string* log) {
    eng::GameObject* go = eng::GameObject::Create(name, &parent);
    auto& rect = eng::RectTransform::Ensure(*go);
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    auto* p = go->AddComponent<Probe>();
    p->Log = log;
    p->Name = name;
    return p;
}

// A probe on an object the manager made.
inline Probe* Attach(eng::GameObject* go, const std::string& name, std::string* log) {
    auto* p = go->AddComponent<Probe>();
    p->Log = log;
    p->Name = name;
    return p;
}

}  // namespace uifwtest
