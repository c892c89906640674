/*
 * Shows the devices mounted in the two turret slots and mounts a new one in the slot that is
 * pressed. Set fills both tiles and ties each to its part, a press looks the slot up and hands it
 * to Equip, and Equip mounts the device and closes the modal. Set adds click listeners on each
 * call, so call it once per opened modal.
 */
#include "Main/UI/HouseEquipReplaceModal.h"

#include "Base/UI/CanvasUi.h"
#include "Base/UI/UIEventListener.h"
#include "Base/UI/UiSound.h"
#include "Main/UI/Common/HouseEquipItem.h"
#include "Main/UI/HouseEquipDetModal.h"
#include "Main/UI/HouseParts.h"
#include "engine/core/GameObject.h"

namespace GM {

void HouseEquipReplaceModal::Awake() {
    AddEventListener(GetGameObject())->OnClick.AddListener([this](eng::GameObject*, eng::PointerEventData&) {
        if (Base::UI::CanvasUi* canvas = Base::UI::CanvasUi::Instance()) canvas->CloseModal(GetGameObject());
    });
}

void HouseEquipReplaceModal::Set(HouseEquipInstPtr equipInst) {
    const std::pair<const char*, HousePartEnum> sides[] = {{"Content/Left", HousePartEnum::LeftPaoTa},
                                                           {"Content/Right", HousePartEnum::RightPaoTa}};
    for (const auto& [path, part] : sides) {
        HousePartInst* slot = HouseParts::Slot(part);
        eng::GameObject* side = Child(path);
        if (auto* tile = side ? side->GetComponent<HouseEquipItem>() : nullptr)
            tile->Set(slot ? slot->EquipInst.get() : nullptr);
        // A structured binding cannot be captured portably by a lambda, so the part is copied into
        // a plain constant first.
        const HousePartEnum p = part;
        AddEventListener(path)->OnClick.AddListener([this, p, equipInst](eng::GameObject*, eng::PointerEventData&) {
            // The slot is looked up again at the press instead of keeping its pointer; with no
            // such slot the press does nothing.
            if (HousePartInst* slot = HouseParts::Slot(p)) Equip(*slot, equipInst);
        });
    }
}

void HouseEquipReplaceModal::Equip(HousePartInst& partInst, const HouseEquipInstPtr& equipInst) {
    Base::UI::UiSound::Play(HouseEquipDetModal::EquipSound, false);
    partInst.Equip(equipInst);
    if (Base::UI::CanvasUi* canvas = Base::UI::CanvasUi::Instance()) canvas->CloseModal(GetGameObject());
}

}  // namespace GM
