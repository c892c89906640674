/*
 * Lets the battle code open and animate its screen through the scene's screen manager. Install
 * registers the one shared slot; ShowPanel opens the panel and remembers it by handle, and SlideIn
 * searches that panel for the named child, so it works only after a successful ShowPanel.
 */
#include "Main/UI/CanvasFightScreen.h"

#include "Base/UI/BaseUi.h"
#include "Base/UI/CanvasUi.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace GM {

CanvasFightScreen& CanvasFightScreen::Shared() {
    static CanvasFightScreen slot;
    return slot;
}

void CanvasFightScreen::Install() { Main::Fight::BattleState::SetFightScreen(&Shared()); }

eng::GameObject* CanvasFightScreen::ShowPanel(const std::string& path, float delayHideLast) {
    Base::UI::CanvasUi* canvas = Base::UI::CanvasUi::Instance();
    if (!canvas) {
        eng::Log::Error("no screen manager to open " + path);
        return nullptr;
    }
    eng::GameObject* panel = canvas->ShowPanel(path, true, delayHideLast);
    // Stored even when opening failed, so that SlideIn logs an error instead of moving parts of an
    // earlier panel.
    _panel = eng::Handle<eng::GameObject>(panel);
    return panel;
}

void CanvasFightScreen::SlideIn(const std::string& child, eng::Vector2 offset, float delay, float duration) {
    eng::GameObject* panel = _panel.Get();
    eng::Transform* t = panel ? panel->GetTransform().TryFind(child) : nullptr;
    eng::RectTransform* rect = t ? eng::RectTransform::Of(*t->GetGameObject()) : nullptr;
    if (!rect) {
        eng::Log::Error("the battle screen has no \"" + child + "\" to slide in");
        return;
    }
    // The current position is the end of the slide: a part at (0, 0) with offset (0, 300) jumps to
    // (0, 300) at once, waits there for the delay and then moves back.
    const eng::Vector2 place = rect->AnchoredPosition();
    rect->SetAnchoredPosition(place + offset);
    eng::TweenPtr tween = eng::UiTweens::AnchorPos(*rect, place, duration)->SetDelay(delay);
    if (auto* screen = panel->GetComponent<Base::UI::BaseUi>()) screen->ManageTween(tween);
}

eng::Transform* CanvasFightScreen::TalkParent() { return Base::UI::CanvasUi::TalkParent(); }

}  // namespace GM
