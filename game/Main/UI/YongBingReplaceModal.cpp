/*
 * Offers the two placed mercenaries as figures and hands the pressed one's side to the newcomer.
 * Show opens the modal and passes the newcomer to Set, which wires a press handler for each
 * occupied side; that handler calls Replace, which swaps the sides, raises an event and closes the
 * modal.
 */
#include "Main/UI/YongBingReplaceModal.h"

#include "Base/UI/CanvasUi.h"
#include "Base/UI/UIEventListener.h"
#include "Base/UI/UiSound.h"
#include "Main/Common/GameHelper.h"
#include "Main/UI/HouseParts.h"
#include "Main/UI/YongBingPanel.h"
#include "Save/GameRuntimeData.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"

namespace GM {

YongBingReplaceModal* YongBingReplaceModal::Show(YongBingInstPtr yongBingInst) {
    auto* modal = HouseParts::ShowModal<YongBingReplaceModal>(TemplatePath);
    if (modal) modal->Set(std::move(yongBingInst));
    return modal;
}

void YongBingReplaceModal::Awake() {
    AddEventListener(GetGameObject())->OnClick.AddListener([this](eng::GameObject*, eng::PointerEventData&) {
        if (Base::UI::CanvasUi* canvas = Base::UI::CanvasUi::Instance()) canvas->CloseModal(GetGameObject());
    });
}

void YongBingReplaceModal::Set(YongBingInstPtr yongBingInst) {
    if (!yongBingInst) return;
    const std::pair<const char*, YongBingUpPosEnum> sides[] = {{"Content/Left", YongBingUpPosEnum::Left},
                                                               {"Content/Right", YongBingUpPosEnum::Right}};
    for (const auto& [path, pos] : sides) {
        YongBingInstPtr placed;
        for (const auto& y : GameRuntimeData::Instance().YongBingInsts)
            if (y && y->UpPos == pos) placed = y;
        // An empty side gets neither a skin nor a handler.
        if (!placed) continue;
        if (auto* skin = ChildComponent<eng::SkeletonAnimation>(std::string(path) + "/Skin"))
            GameHelper::SetYongBingSkin(*skin, placed->Id);
        // Both shared pointers are captured by value, so the two instances outlive this call until
        // the press. The default press sound is off because Replace plays its own.
        AddEventListener(path)->SetPlayAudioEffect(false)->OnClick.AddListener(
            [this, placed, yongBingInst](eng::GameObject*, eng::PointerEventData&) {
                Replace(*placed, *yongBingInst);
            });
    }
}

void YongBingReplaceModal::Replace(YongBingInst& inst, YongBingInst& replace) {
    Base::UI::UiSound::Play(YongBingPanel::EquipSound, false);
    // The side must be copied before it is cleared: with inst on Left, replace becomes Left and
    // inst then NO. In the reverse order both would end up as NO.
    replace.UpPos = inst.UpPos;
    inst.UpPos = YongBingUpPosEnum::NO;
    // An enabled YongBingPanel listens to this event and redraws, so it is raised only after both
    // sides are final.
    GameRuntimeData::OnYongBingLevelUp.Invoke(replace);
    if (Base::UI::CanvasUi* canvas = Base::UI::CanvasUi::Instance()) canvas->CloseModal(GetGameObject());
}

}  // namespace GM
