/*
 * Opens the gold store through the scene's canvas and closes it on a click on its own object. Show
 * gives null when there is no canvas or the template cannot be opened.
 */
#include "Main/UI/BuyJinBiModal.h"

#include <string>

#include "Base/UI/CanvasUi.h"
#include "Base/UI/UIEventListener.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace GM {

BuyJinBiModal* BuyJinBiModal::Show() {
    Base::UI::CanvasUi* canvas = Base::UI::CanvasUi::Instance();
    if (!canvas) {
        eng::Log::Error(std::string("no screen manager to open ") + TemplatePath);
        return nullptr;
    }
    eng::GameObject* go = canvas->ShowModal(TemplatePath);
    if (!go) return nullptr;
    auto* modal = go->GetComponent<BuyJinBiModal>();
    // A component already on the object is reused: a second one would register a second click
    // handler, and one click would then call CloseModal twice.
    return modal ? modal : go->AddComponent<BuyJinBiModal>();
}

void BuyJinBiModal::Awake() {
    // A click on the store's own object (not taken by a pack) closes it.
    AddEventListener(GetGameObject())->OnClick.AddListener([](eng::GameObject*, eng::PointerEventData&) {
        if (Base::UI::CanvasUi* canvas = Base::UI::CanvasUi::Instance()) canvas->CloseModal();
    });
}

}  // namespace GM
