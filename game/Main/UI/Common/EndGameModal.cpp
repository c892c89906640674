#include "Main/UI/Common/EndGameModal.h"

#include "Base/UI/CanvasUi.h"
#include "Base/UI/UIEventListener.h"
#include "engine/core/Engine.h"
#include "engine/platform/Application.h"

namespace GM {

void EndGameModal::Awake() {
    AddEventListener("Content/OkBtn")->OnClick.AddListener([](eng::GameObject*, eng::PointerEventData&) {
        // Leaving the game is a loss of focus first: that step saves the record.
        eng::Engine::SendApplicationFocus(false);
        eng::Application::Quit();
    });
    AddEventListener("Content/CancelBtn")->OnClick.AddListener([](eng::GameObject*, eng::PointerEventData&) {
        if (auto* canvas = Base::UI::CanvasUi::Instance()) canvas->HideEndGame();
    });
}

}  // namespace GM
