#pragma once
// The battle screen's slot on the scene's screen manager: the battle controller opens the battle screen
// through it as a created panel over the main screen, slides the screen's parts in as the screen's own
// tweens and places talk bubbles under the canvas's "Talk". The game scene installs it.
#include <string>

#include "Main/Fight/BattleState.h"
#include "engine/core/Handle.h"

namespace GM {

class CanvasFightScreen : public Main::Fight::BattleState::FightScreenSlot {
public:
    // The one slot, shared by every game scene.
    static CanvasFightScreen& Shared();
    // Makes it the battle screen's slot.
    static void Install();

    eng::GameObject* ShowPanel(const std::string& path, float delayHideLast) override;
    void SlideIn(const std::string& child, eng::Vector2 offset, float delay, float duration) override;
    eng::Transform* TalkParent() override;

private:
    eng::Handle<eng::GameObject> _panel;
};

}  // namespace GM
