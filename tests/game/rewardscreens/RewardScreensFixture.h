#pragma once
// The reward screens over the real main screen, with the simulated video SDK: helpers to open a screen,
// find its rows and read their shown state.
#include <string>

#include "Main/UI/Common/RewardRows.h"
#include "Main/UI/MainPanel.h"
#include "engine/ui/Animator.h"
#include "game/screens/ScreensFixture.h"

namespace rewardscreens {

class RewardScreensTest : public screens::ScreensTest {
protected:
    // Opens the modal at path and lets its 0.3 s scale-in end; its component T, or null.
    template <class T>
    T* OpenModal(const char* path) {
        eng::GameObject* go = Canvas().ShowModal(path);
        Advance(0.4);
        return go ? go->GetComponent<T>() : nullptr;
    }
    template <class T>
    T* OpenSecondPanel(const char* path) {
        eng::GameObject* go = GM::MainPanel::ShowSecondPanel(path);
        Frames(1);
        return go ? go->GetComponent<T>() : nullptr;
    }
    static eng::GameObject* Find(eng::Component* screen, const std::string& path) {
        return screen ? GM::RewardRows::Find(screen->GetGameObject(), path) : nullptr;
    }
    static eng::GameObject* Find(eng::GameObject* root, const std::string& path) {
        return GM::RewardRows::Find(root, path);
    }
    static bool Shown(eng::GameObject* root, const std::string& path) {
        eng::GameObject* go = Find(root, path);
        return go && go->ActiveSelf();
    }
    static bool Animating(eng::GameObject* tile) {
        auto* animator = tile ? tile->GetComponent<eng::Animator>() : nullptr;
        return animator && animator->Enabled();
    }
    static float BarX(eng::GameObject* root, const std::string& path) {
        eng::GameObject* go = Find(root, path);
        return go ? go->GetTransform().LocalScale().X : -1;
    }
    // Live children in order (not waiting for their end-of-frame destruction).
    static std::vector<eng::GameObject*> Rows(eng::GameObject* list) {
        std::vector<eng::GameObject*> out;
        if (!list) return out;
        for (int i = 0; i < list->GetTransform().ChildCount(); ++i) {
            eng::GameObject* go = list->GetTransform().GetChild(i)->GetGameObject();
            if (!go->IsDestroying()) out.push_back(go);
        }
        return out;
    }
    // The open modal's name, "" with none.
    std::string TopName() {
        if (Canvas().Modals().empty()) return "";
        eng::GameObject* go = Canvas().Modals().back().ui.Get();
        return go ? go->Name() : "";
    }
};

}  // namespace rewardscreens
