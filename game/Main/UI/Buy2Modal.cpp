/*
 * Runs a purchase dialog that offers one material at two prices, diamonds or a video. The Show
 * functions open the dialog and call Set, which stores the material and both amounts before
 * Refresh reads the remaining counts from the record. Each purchase checks its own limit, then
 * lowers the count, adds the material and saves, and only afterwards updates the dialog and
 * reports success. The record holds the limits; the dialog keeps no copy of them.
 */
#include "Main/UI/Buy2Modal.h"

#include <string>

#include "Base/UI/CanvasUi.h"
#include "Base/UI/UIEventListener.h"
#include "Base/Util/TipHook.h"
#include "Base/i18n/I18NTextMeshProUGUI.h"
#include "Base/i18n/I18NTranslation.h"
#include "Main/Common/GameUtils.h"
#include "Main/UI/BuySuccessModal.h"
#include "Main/UI/BuyZuanShiModal.h"
#include "SDK/AdManager.h"
#include "Save/GameRuntimeData.h"
#include "Save/MaterialInst.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace GM {

namespace {

using Base::Util::i18n::I18NTextMeshProUGUI;

// Finds the translated text at path and adds the component when the object lacks it. Null, with an
// error logged, only when the object itself is missing.
I18NTextMeshProUGUI* Translated(const Base::UI::BaseUi& ui, const char* path) {
    eng::GameObject* go = ui.Child(path);
    if (!go) {
        eng::Log::Error(std::string("Buy2Modal: no \"") + path + "\"");
        return nullptr;
    }
    auto* i18n = go->GetComponent<I18NTextMeshProUGUI>();
    return i18n ? i18n : go->AddComponent<I18NTextMeshProUGUI>();
}

// The tip is shown only when nothing remains, so the count after the label is a fixed 0.
void LimitTip() {
    Base::Util::TipHook::ShowTip(Base::Util::i18n::I18NTranslation::FormatText(Buy2Modal::LimitTipId) + ":0");
}

}  // namespace

// Returns null without a screen manager or when the modal cannot be shown, so callers must test it
// before Set. The component is added if the shown object does not carry it.
Buy2Modal* Buy2Modal::Open() {
    Base::UI::CanvasUi* canvas = Base::UI::CanvasUi::Instance();
    if (!canvas) {
        eng::Log::Error(std::string("no screen manager to open ") + TemplatePath);
        return nullptr;
    }
    eng::GameObject* go = canvas->ShowModal(TemplatePath);
    if (!go) return nullptr;
    auto* modal = go->GetComponent<Buy2Modal>();
    return modal ? modal : go->AddComponent<Buy2Modal>();
}

Buy2Modal* Buy2Modal::ShowBuyTiLi() {
    Buy2Modal* modal = Open();
    if (modal) modal->Set(MaterialInst::ID_TILI, 15, 5);
    return modal;
}

Buy2Modal* Buy2Modal::ShowBuyBuild() {
    Buy2Modal* modal = Open();
    if (modal) modal->Set(MaterialInst::ID_Build, 200, 100);
    return modal;
}

void Buy2Modal::Awake() {
    // The remain tips read "left today" followed by the count.
    for (const char* path : {"Content/Left/RemainTip", "Content/Right/RemainTip"})
        if (auto* tip = Translated(*this, path); tip && tip->ID().empty()) tip->SetID(LimitTipId);
    AddEventListener("Content/Left/PriceBtn")->OnClick.AddListener([this](eng::GameObject*, eng::PointerEventData&) {
        BuyWithZuanShi();
    });
    // Clicked even when not interactable, so that a spent limit still shows its tip.
    AddEventListener("Content/Right/AdFreeBtn")
        ->SetIgnoreButtonStatus()
        ->OnClick.AddListener([this](eng::GameObject*, eng::PointerEventData&) { BuyWithAd(); });
}

void Buy2Modal::Set(int materialId, int zuanshiBuyNum, int adBuyNum) {
    // Only stamina replaces the title; for any other material the title stays as it was.
    if (materialId == MaterialInst::ID_TILI)
        if (auto* title = Translated(*this, "Content/Title")) title->SetID(TiLiTitleId);
    _materialId = materialId;
    _zuanshiBuyNum = zuanshiBuyNum;
    _adBuyNum = adBuyNum;
    for (const char* path :
         {"Content/Left/Image/1", "Content/Left/Image/2", "Content/Left/Image/3", "Content/Right/Image/1"}) {
        if (auto* image = ChildComponent<eng::Image>(path)) {
            image->SetSprite(GameUtils::MaterialSpritePath(materialId));
            image->SetNativeSize();
        }
    }
    if (auto* num = ChildComponent<eng::Text>("Content/Left/Num")) num->SetText("x" + std::to_string(zuanshiBuyNum));
    if (auto* num = ChildComponent<eng::Text>("Content/Right/Num")) num->SetText("x" + std::to_string(adBuyNum));
    // Must come after the fields are stored, since Refresh looks up the limits by _materialId.
    Refresh();
}

void Buy2Modal::SetTip(const char* path, int remain) {
    // The count goes into the suffix, so the translated label stays as it is: 3 left adds ":3".
    if (auto* tip = Translated(*this, path)) tip->SetSuffix(":" + std::to_string(remain));
}

void Buy2Modal::Refresh() {
    const GameRuntimeData& record = GameRuntimeData::Instance();
    const int zuanshiRemain = record.MaterialBuyZuanshiRemainNum(_materialId);
    const int adRemain = record.MaterialBuyAdRemainNum(_materialId);
    // A spent diamond limit only shows the overlay here; the click handler makes its own check and
    // answers with the tip. The video button is made non-interactable instead.
    if (eng::GameObject* disable = Child("Content/Left/PriceBtn/Disable")) disable->SetActive(zuanshiRemain <= 0);
    if (auto* ad = ChildComponent<eng::Button>("Content/Right/AdFreeBtn")) ad->SetInteractable(adRemain > 0);
    SetTip("Content/Left/RemainTip", zuanshiRemain);
    SetTip("Content/Right/RemainTip", adRemain);
}

void Buy2Modal::BuyWithZuanShi() {
    GameRuntimeData& record = GameRuntimeData::Instance();
    // The limit is tested before paying, so a click on a spent limit costs no diamonds.
    if (record.MaterialBuyZuanshiRemainNum(_materialId) <= 0) {
        LimitTip();
        return;
    }
    // When the diamonds cannot be paid, the diamond dialog opens and neither the limit nor the
    // material changes.
    if (!record.CostZuanShi(PriceZuanShi)) {
        BuyZuanShiModal::Show();
        return;
    }
    record.MaterialIdToBuyZuanshiRemainNum[_materialId] -= 1;
    record.AddMaterial(_materialId, _zuanshiBuyNum);
    // Saved once, after the payment, the lowered limit and the added material are all in the
    // record.
    record.OpSave();
    const int materialId = _materialId, num = _zuanshiBuyNum;
    Refresh();
    BuySuccessModal::Show(materialId, num);
}

void Buy2Modal::BuyWithAd() {
    // Checked before the video starts, so nobody watches one that could grant nothing.
    if (GameRuntimeData::Instance().MaterialBuyAdRemainNum(_materialId) <= 0) {
        LimitTip();
        return;
    }
    // The reward may come after this dialog closed: it grants on the record, and refreshes only a live dialog.
    eng::Handle<Buy2Modal> self(this);
    // Copied so that the reward needs nothing from the dialog: it still grants the right material
    // and amount after the dialog is gone.
    const int materialId = _materialId, num = _adBuyNum;
    Base::Util::AdManager::Show(
        [self, materialId, num] {
            GameRuntimeData& record = GameRuntimeData::Instance();
            // Checked again because the limit may have been used up between the click and the
            // reward.
            if (record.MaterialBuyAdRemainNum(materialId) <= 0) return;
            record.MaterialIdToBuyAdRemainNum[materialId] -= 1;
            record.AddMaterial(materialId, num);
            record.OpSave();
            if (Buy2Modal* modal = self.Get()) modal->Refresh();
            BuySuccessModal::Show(materialId, num);
        },
        Base::Util::AdType::Level1);
}

}  // namespace GM
