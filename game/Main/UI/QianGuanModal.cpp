/*
 * Draws the diamond bank from the record each time the modal is enabled, and again after the
 * advert button reports back. Refresh derives everything from the stored amount and its maximum,
 * so the modal keeps no state of its own.
 */
#include "Main/UI/QianGuanModal.h"

#include <string>

#include "Base/UI/CanvasUi.h"
#include "Base/UI/UIEventListener.h"
#include "Base/Util/TipHook.h"
#include "Base/i18n/I18NTranslation.h"
#include "Main/UI/Common/AdProgressBtn.h"
#include "Main/UI/Common/ProgressAnim.h"
#include "Main/UI/Common/RewardRows.h"
#include "Save/GameRuntimeData.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace GM {

void QianGuanModal::Awake() {
    AddEventListener(GetGameObject())->OnClick.AddListener([](eng::GameObject*, eng::PointerEventData&) {
        if (auto* canvas = Base::UI::CanvasUi::Instance()) canvas->CloseModal();
    });
    // The content takes its own touches, so that only a press outside it closes the modal.
    if (eng::GameObject* content = Child("Content")) AddEventListener(content)->SetPlayAudioEffect(false);
    AddEventListener("Content/DisableBtn")->OnClick.AddListener([](eng::GameObject*, eng::PointerEventData&) {
        Base::Util::TipHook::ShowTip(Base::Util::i18n::I18NTranslation::FormatText(NotFullTipId));
    });
}

void QianGuanModal::OnEnable() { Refresh(); }

void QianGuanModal::Refresh() {
    const GameRuntimeData& record = GameRuntimeData::Instance();
    const int max = GameRuntimeData::QianGuanZuanShiMax();
    // An amount equal to the maximum already counts as full; one diamond less does not.
    const bool full = record.QianGuanZuanShi >= max;
    eng::GameObject* self = GetGameObject();
    RewardRows::Show(self, "Content/DisableBtn", false);
    RewardRows::Show(self, "Content/AdProgressBtn", full);
    if (full)
        if (auto* advert = ChildComponent<AdProgressBtn>("Content/AdProgressBtn")) {
            // The advert may finish after the modal has closed, so the callback checks the handle
            // before it redraws.
            eng::Handle<QianGuanModal> handle(this);
            advert->Set([handle] {
                if (QianGuanModal* m = handle.Get()) m->Refresh();
            });
        }
    RewardRows::SetBar(self, "Content/Progress/Value", ProgressFill(record.QianGuanZuanShi, max));
    RewardRows::SetText(self, "Content/ZuanShi/Value", std::to_string(max));
    RewardRows::SetText(self, "Content/TipStatus/ZuanShi/Value", std::to_string(record.QianGuanZuanShi));
    // Everything below is the pulsing notice, which needs a full bank.
    if (!full) return;
    eng::GameObject* notice = Child("Content/TipStatus");
    if (!notice) return;
    // Starts invisible, so the first growth matches the later loops.
    notice->GetTransform().SetLocalScale({0, 0, 0});
    eng::SequencePtr pulse = eng::Tweens::NewSequence();
    pulse->Append(eng::Tweens::Scale(notice, 1.f, PulseSeconds)->SetEase(eng::Ease::OutBack));
    pulse->AppendInterval(PulseWait);
    // Endless: half a second of growth and two seconds of rest, 2.5 seconds a round, then again
    // from scale 0. ManageTween hands the tween to the panel, as nothing here stops it.
    pulse->SetLoops(-1, eng::LoopType::Restart);
    ManageTween(pulse);
}

}  // namespace GM
