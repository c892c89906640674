/*
 * Sells a fixed amount of one material for diamonds. Show opens the dialog and passes the offer to
 * Set, which stores and paints it; the button then runs Buy, which charges, adds the material,
 * saves and closes. If the diamonds fall short, the diamond store opens and this dialog is not
 * closed, so the price is repainted when it is on top again.
 */
#include "Main/UI/BuyModal.h"

#include <string>

#include "Base/UI/CanvasUi.h"
#include "Base/UI/UIEventListener.h"
#include "Base/Util/MyUtil.h"
#include "Main/Common/GameUtils.h"
#include "Main/UI/BuySuccessModal.h"
#include "Main/UI/BuyZuanShiModal.h"
#include "Save/GameRuntimeData.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace GM {

BuyModal* BuyModal::Show(int materialId, int num, int costZuanShi) {
    Base::UI::CanvasUi* canvas = Base::UI::CanvasUi::Instance();
    if (!canvas) {
        eng::Log::Error(std::string("no screen manager to open ") + TemplatePath);
        return nullptr;
    }
    eng::GameObject* go = canvas->ShowModal(TemplatePath);
    if (!go) return nullptr;
    auto* modal = go->GetComponent<BuyModal>();
    if (!modal) modal = go->AddComponent<BuyModal>();
    modal->Set(materialId, num, costZuanShi);
    return modal;
}

void BuyModal::Awake() {
    Bind("OnActiveModal", [this] { OnActiveModal(); });
    AddEventListener("Content/OkBtn")->OnClick.AddListener([this](eng::GameObject*, eng::PointerEventData&) { Buy(); });
}

void BuyModal::Set(int materialId, int num, int costZuanShi) {
    _materialId = materialId;
    _num = num;
    _costZuanShi = costZuanShi;
    Refresh();
}

void BuyModal::OnActiveModal() {
    // Until Set has stored an offer the id is 0 and there is nothing to paint.
    if (_materialId > 0) Refresh();
}

void BuyModal::Refresh() {
    if (auto* icon = ChildComponent<eng::Image>("Content/Icon")) {
        icon->SetSprite(GameUtils::MaterialSpritePath(_materialId));
        MyUtil::ImageFitParent(*icon, IconWidth);
    }
    if (auto* num = ChildComponent<eng::Text>("Content/Icon/Num")) num->SetText(std::to_string(_num));
    if (auto* price = ChildComponent<eng::Text>("Content/OkBtn/Text")) {
        price->SetText(std::to_string(_costZuanShi));
        // An exact match is enough: with 50 diamonds a price of 50 shows PriceOk, 51 shows
        // PriceShort. The colour is only a hint, as Buy decides through CostZuanShi.
        const bool enough = GameRuntimeData::Instance().ZuanShi >= _costZuanShi;
        price->SetColor(MyUtil::ParseColor(enough ? PriceOk : PriceShort));
    }
}

void BuyModal::Buy() {
    GameRuntimeData& record = GameRuntimeData::Instance();
    if (!record.CostZuanShi(_costZuanShi)) {
        BuyZuanShiModal::Show();
        return;
    }
    // Copied first, since closing the modal may end this object before the grant dialog needs the
    // values.
    const int materialId = _materialId, num = _num;
    record.AddMaterial(materialId, num);
    record.OpSave();
    if (Base::UI::CanvasUi* canvas = Base::UI::CanvasUi::Instance()) canvas->CloseModal();
    // This overload only displays the goods; a granting one would add the material a second time.
    BuySuccessModal::Show(materialId, num);
}

}  // namespace GM
