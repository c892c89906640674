/*
 * Ties one chest config row to its store widget and runs the ways to open that chest. Set keeps a
 * pointer to the config and draws from the saved record; the click handlers read that pointer,
 * charge the record and hand over to the opening screen. Two subscriptions, held from enable to
 * disable, call Set again when the shown numbers may have changed. Until the first Set the clicks
 * and listeners do nothing, because the pointer is null.
 */
#include "Main/UI/Common/BaoXiangItem.h"

#include <string>

#include "Base/UI/CanvasUi.h"
#include "Base/UI/UIEventListener.h"
#include "Base/Util/MyUtil.h"
#include "Base/i18n/I18NTextMeshProUGUI.h"
#include "Base/i18n/I18NTranslation.h"
#include "Gen/CfgBaoXiang.h"
#include "Main/Common/GameUtils.h"
#include "Main/Common/TableHelper.h"
#include "Main/UI/BaoXiangModal.h"
#include "Main/UI/BaoXiangOpenModal.h"
#include "Main/UI/BuyZuanShiModal.h"
#include "Main/UI/Common/ScreenTexts.h"
#include "Main/UI/Common/StoreRows.h"
#include "SDK/AdManager.h"
#include "Save/GameRuntimeData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace GM {

namespace st = ScreenTexts;

using StoreRows::SetButtonText;

int BaoXiangItem::MustQuality(int chestId) { return chestId == 2 ? 4 : 3; }

// A stored counter below 1 also reads as 1, so the tip cannot announce zero openings: a stored 0
// gives 1, a stored 7 gives 7.
int BaoXiangItem::MustRemainNum(int chestId) {
    const auto& counters = GameRuntimeData::Instance().StoreBaoXiangMustRemainNum;
    const auto it = counters.find(chestId);
    return it == counters.end() || it->second < 1 ? 1 : it->second;
}

int BaoXiangItem::AdRemainNum(int chestId) {
    const auto& adverts = GameRuntimeData::Instance().BaoXiangIdToAdRemainNum;
    const auto it = adverts.find(chestId);
    return it == adverts.end() ? 0 : it->second;
}

void BaoXiangItem::Awake() {
    AddEventListener("Help")->OnClick.AddListener([this](eng::GameObject*, eng::PointerEventData&) { ClickHelp(); });
    AddEventListener("Btns/PriceBtn")->OnClick.AddListener([this](eng::GameObject*, eng::PointerEventData&) {
        ClickPrice();
    });
    AddEventListener("Btns/AdFreeBtn")->OnClick.AddListener([this](eng::GameObject*, eng::PointerEventData&) {
        ClickAdFree();
    });
    AddEventListener("Btns/YaoShiBtn")->OnClick.AddListener([this](eng::GameObject*, eng::PointerEventData&) {
        ClickYaoShi();
    });
}

void BaoXiangItem::OnEnable() { Subscribe(); }
void BaoXiangItem::OnDisable() { Unsubscribe(); }
void BaoXiangItem::OnDestroy() {
    Unsubscribe();
    BaseUi::OnDestroy();
}

void BaoXiangItem::Subscribe() {
    // A negative id means not subscribed, so a repeated call registers nothing twice. Without a
    // canvas the id stays at -1 and the next enable tries again.
    if (_modalCloseId < 0)
        if (Base::UI::CanvasUi* canvas = Base::UI::CanvasUi::Instance())
            _modalCloseId = canvas->OnModalClose.AddListener([this](eng::GameObject* closed) {
                // The close event is filtered by component, since an opening is what may have
                // moved the counters shown here.
                if (_baoXiang && closed && closed->GetComponent<BaoXiangOpenModal>()) Set(*_baoXiang);
            });
    if (_materialId < 0)
        _materialId = GameRuntimeData::OnMaterialChange.Add([this](int dataId) {
            // Id 0 is ruled out first, so it cannot match a chest whose key lookup gives 0.
            if (_baoXiang && dataId != 0 && dataId == TableHelper::YaoShiMaterialId(*_baoXiang)) Set(*_baoXiang);
        });
}

void BaoXiangItem::Unsubscribe() {
    if (_modalCloseId >= 0)
        if (Base::UI::CanvasUi* canvas = Base::UI::CanvasUi::Instance())
            canvas->OnModalClose.RemoveListener(_modalCloseId);
    if (_materialId >= 0) GameRuntimeData::OnMaterialChange.Remove(_materialId);
    // Resetting both ids makes a second call harmless, as when OnDestroy follows OnDisable.
    _modalCloseId = _materialId = -1;
}

void BaoXiangItem::Set(const cfg::CfgBaoXiang& baoXiang) {
    // The address is kept, not a copy, so the config row has to outlive this widget or the next
    // Set.
    _baoXiang = &baoXiang;
    st::SetId(Child("Name"), baoXiang.Name);
    SetButtonText(Child("Btns/PriceBtn"), std::to_string(baoXiang.CostZuanshi));
    st::Show(Child("Btns/AdFreeBtn"), AdRemainNum(baoXiang.Id) > 0);
    const int key = TableHelper::YaoShiMaterialId(baoXiang);
    // Holding a key swaps the diamond button for the key button: with 2 keys the row offers "2/1"
    // and hides the price, with 0 it shows the price. The advert button does not depend on this.
    const int keys = key > 0 ? GameRuntimeData::Instance().MaterialNum(key) : 0;
    st::Show(Child("Btns/YaoShiBtn"), keys > 0);
    st::Show(Child("Btns/PriceBtn"), keys <= 0);
    if (keys > 0) SetButtonText(Child("Btns/YaoShiBtn"), std::to_string(keys) + "/1");
    const int quality = MustQuality(baoXiang.Id);
    if (auto* tip = st::Translated(Child("Tip"))) {
        tip->SetID(TipId);
        tip->SetParamArr(
            {MyUtil::WrapColor(std::to_string(MustRemainNum(baoXiang.Id)), CountColor),
             MyUtil::WrapColor(Base::Util::i18n::I18NTranslation::FormatText(GameUtils::QualityTextId(quality)),
                               GameUtils::QualityColorHex(quality))});
    }
}

void BaoXiangItem::ClickHelp() {
    if (_baoXiang) BaoXiangModal::Show(_baoXiang->Id);
}

void BaoXiangItem::ClickPrice() {
    if (!_baoXiang) return;
    // Payment comes before the opening; when it is refused the chest stays shut and the purchase
    // screen appears.
    if (!GameRuntimeData::Instance().CostZuanShi(_baoXiang->CostZuanshi)) {
        BuyZuanShiModal::Show();
        return;
    }
    BaoXiangOpenModal::Show(*_baoXiang, 1);
}

void BaoXiangItem::ClickAdFree() {
    // The count is read again here, because the button may have been drawn before it ran out.
    if (!_baoXiang || AdRemainNum(_baoXiang->Id) <= 0) return;
    // The callback can run after this row is gone, so it holds the config pointer and a handle
    // instead of this. The opening then still counts and just the redraw is skipped.
    const cfg::CfgBaoXiang* chest = _baoXiang;
    eng::Handle<BaoXiangItem> self(this);
    Base::Util::AdManager::Show(
        [chest, self] {
            GameRuntimeData& record = GameRuntimeData::Instance();
            // The count is lowered before the redraw below, so going from 1 to 0 hides the advert
            // button at once.
            record.BaoXiangIdToAdRemainNum[chest->Id] = std::max(0, AdRemainNum(chest->Id) - 1);
            BaoXiangOpenModal::Show(*chest, 1);
            if (BaoXiangItem* row = self.Get()) row->Set(*chest);
            GameRuntimeData::OnUpdateMainTabTip.Invoke();
        },
        Base::Util::AdType::Level1);
}

void BaoXiangItem::ClickYaoShi() {
    if (!_baoXiang) return;
    const int key = TableHelper::YaoShiMaterialId(*_baoXiang);
    // The key id is tested first, so a chest without a key charges nothing. A failed charge leaves
    // everything as it was, with no purchase screen.
    if (key > 0 && GameRuntimeData::Instance().CostMaterial(key, 1)) BaoXiangOpenModal::Show(*_baoXiang, 1);
}

}  // namespace GM
