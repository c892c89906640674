/*
 * Shows the first gift and whether it has been taken. Awake binds the clicks, OnEnable fills the
 * two stack tiles from the gift row and then calls Refresh, and Start sets up the two endless
 * animations. Refresh reads the taken flag from the game record and is also the callback handed to
 * the advert button, so the display follows the record.
 */
#include "Main/UI/ShouCongModal.h"

#include "Base/UI/CanvasUi.h"
#include "Base/UI/UIEventListener.h"
#include "Base/Util/TablesUtil.h"
#include "Gen/CfgLiBao.h"
#include "Gen/Tables.h"
#include "Main/UI/Common/AdProgressBtn.h"
#include "Main/UI/Common/RewardItem.h"
#include "Main/UI/Common/RewardRows.h"
#include "Main/UI/WeaponDetModal.h"
#include "Save/GameRuntimeData.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace GM {

namespace {

// The pair holds the material id, then the count. The index is a child position counted from 0; a
// missing child, a tile without RewardItem or a short pair leaves things as they are.
void SetStack(eng::GameObject* list, int index, const std::vector<int>& pair) {
    eng::Transform* child =
        list && index < list->GetTransform().ChildCount() ? list->GetTransform().GetChild(index) : nullptr;
    auto* tile = child ? child->GetGameObject()->GetComponent<RewardItem>() : nullptr;
    if (!tile || pair.size() < 2) return;
    tile->Set(pair[0], pair[1], true, 1);
}

}  // namespace

void ShouCongModal::Awake() {
    AddEventListener(GetGameObject())->OnClick.AddListener([](eng::GameObject*, eng::PointerEventData&) {
        if (auto* canvas = Base::UI::CanvasUi::Instance()) canvas->CloseModal();
    });
    if (eng::GameObject* content = Child("Content")) AddEventListener(content)->SetPlayAudioEffect(false);
    // The 1 here is a child's name, while the 1 and 2 given to SetStack are positions in the list.
    AddEventListener("Content/List/1")->OnClick.AddListener([](eng::GameObject*, eng::PointerEventData&) {
        WeaponDetModal::Show(WeaponId);
    });
}

void ShouCongModal::OnEnable() {
    eng::GameObject* list = Child("Content/List");
    if (const auto* row = Base::Util::TablesUtil::Tables().TbLiBao().GetOrDefault(LiBaoId)) {
        SetStack(list, 1, row->Material2);
        SetStack(list, 2, row->Material3);
    } else {
        eng::Log::Error("ShouCongModal: no gift row 1");
    }
    Refresh();
}

// Both tweens loop without end and run back the way they came: the icon takes 1 second each way,
// the full turn 30 seconds each way.
void ShouCongModal::Start() {
    if (auto* icon = ChildComponent<eng::RectTransform>("Content/Icon"))
        ManageTween(eng::UiTweens::AnchorPosY(*icon, IconY, IconSeconds)
                        ->SetEase(eng::Ease::Linear)
                        ->SetLoops(-1, eng::LoopType::Yoyo));
    if (eng::GameObject* guang = Child("Content/Guang"))
        ManageTween(eng::Tweens::LocalRotate(guang, 360, GuangSeconds, eng::RotateMode::FastBeyond360)
                        ->SetEase(eng::Ease::Linear)
                        ->SetLoops(-1, eng::LoopType::Yoyo));
}

void ShouCongModal::Refresh() {
    const bool taken = GameRuntimeData::Instance().IsShouConged;
    RewardRows::Show(GetGameObject(), "Content/Buyed", taken);
    RewardRows::Show(GetGameObject(), "Content/AdProgressBtn", !taken);
    if (auto* advert = ChildComponent<AdProgressBtn>("Content/AdProgressBtn")) {
        // The callback may run after the modal is gone, so it goes through a handle and does
        // nothing when that yields null.
        eng::Handle<ShouCongModal> handle(this);
        advert->Set([handle] {
            if (ShouCongModal* m = handle.Get()) m->Refresh();
        });
    }
}

}  // namespace GM
