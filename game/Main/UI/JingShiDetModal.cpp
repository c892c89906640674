/*
 * Opens the detail modal on the canvas and hands the crystal to the detail block among its
 * children, which does the drawing.
 */
#include "Main/UI/JingShiDetModal.h"

#include "Base/UI/CanvasUi.h"
#include "Base/UI/UIEventListener.h"
#include "Main/UI/Common/JingShiDet.h"
#include "Save/JingShiInst.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace GM {

JingShiDetModal* JingShiDetModal::Show(const JingShiInst& inst) {
    Base::UI::CanvasUi* canvas = Base::UI::CanvasUi::Instance();
    eng::GameObject* go = canvas ? canvas->ShowModal(TemplatePath) : nullptr;
    auto* modal = go ? go->GetComponent<JingShiDetModal>() : nullptr;
    // Covers three cases at once: no canvas, no opened object, or an object without this
    // component. Callers must expect null.
    if (!modal) {
        eng::Log::Error(std::string("JingShiDetModal: ") + TemplatePath + " cannot be opened");
        return nullptr;
    }
    modal->Set(inst);
    return modal;
}

void JingShiDetModal::Awake() {
    AddEventListener(GetGameObject())->OnClick.AddListener([this](eng::GameObject*, eng::PointerEventData&) {
        if (auto* canvas = Base::UI::CanvasUi::Instance()) canvas->CloseModal(GetGameObject());
    });
}

void JingShiDetModal::Set(const JingShiInst& inst) {
    auto* det = GetGameObject()->GetComponentInChildren<JingShiDet>();
    // Without the block the modal stays open without the crystal's details, and Show still returns
    // it.
    if (!det) {
        eng::Log::Error("JingShiDetModal: no crystal detail block");
        return;
    }
    det->Set(inst);
}

}  // namespace GM
