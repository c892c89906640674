/*
 * Opens the equipment detail on the canvas and draws what it adds to the shared modal: pictures,
 * level and attack. Show hands the item to Set, which leads to OnRefresh, and later redraws come
 * through OnRefresh again.
 */
#include "Main/UI/EquipDetModal.h"

#include "Base/UI/CanvasUi.h"
#include "Gen/CfgEquip.h"
#include "Main/UI/Common/ScreenTexts.h"
#include "Save/EquipInst.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"

namespace GM {

EquipDetModal* EquipDetModal::Show(std::shared_ptr<EquipInst> equipInst) {
    Base::UI::CanvasUi* canvas = Base::UI::CanvasUi::Instance();
    eng::GameObject* go = canvas ? canvas->ShowModal(TemplatePath) : nullptr;
    auto* modal = go ? go->GetComponent<EquipDetModal>() : nullptr;
    if (!modal) {
        eng::Log::Error(std::string("EquipDetModal: ") + TemplatePath + " cannot be opened");
        return nullptr;
    }
    modal->Set(std::move(equipInst));
    return modal;
}

void EquipDetModal::OnRefresh() {
    // The shared part runs before the null check, so it is redrawn even while no item is set.
    EquipDetBaseModal::OnRefresh();
    if (!_equipInst) return;
    const EquipInst& e = *_equipInst;
    SetNameAndQuality(e.Equip().Name);
    if (auto* bg = ChildComponent<eng::Image>("Content/Icon")) bg->SetSprite("Equip/bg" + std::to_string(e.Quality));
    if (auto* image = ChildComponent<eng::Image>("Content/Icon/Image")) {
        image->SetSprite("Equip/" + std::to_string(e.DataId));
        image->SetNativeSize();
    }
    // The text passed for level 12 of 40 is " 12/40", with its own leading blank.
    ScreenTexts::SetSuffix(Child("Content/Level"), " " + std::to_string(e.Level) + "/" + std::to_string(e.MaxLevel()));
    ScreenTexts::SetSuffix(Child("Content/Attack"), " " + std::to_string(e.Attack));
}

}  // namespace GM
