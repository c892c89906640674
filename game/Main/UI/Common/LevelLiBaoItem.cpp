/*
 * Shows one gift pack and sells it for diamonds. Set keeps the row's address and builds the card
 * from the row and the save's list of bought ids. ClickPrice works on that kept row: it charges,
 * grants the goods, records the id, saves, and calls Set again so that the card turns to its
 * bought state. Since only the address is kept, the row has to stay alive for as long as the item
 * uses it.
 */
#include "Main/UI/Common/LevelLiBaoItem.h"

#include <algorithm>
#include <string>
#include <variant>

#include "Base/UI/UIEventListener.h"
#include "Base/i18n/I18NTextMeshProUGUI.h"
#include "Base/i18n/I18NTranslation.h"
#include "Gen/CfgLiBao.h"
#include "Main/UI/BuySuccessModal.h"
#include "Main/UI/BuyZuanShiModal.h"
#include "Main/UI/Common/HouseEquipItem.h"
#include "Main/UI/Common/RewardMaterialItem.h"
#include "Main/UI/Common/ScreenTexts.h"
#include "Main/UI/Common/StoreRows.h"
#include "Main/UI/HouseEquipDetModal.h"
#include "Save/GameRuntimeData.h"
#include "Save/Goods.h"
#include "Save/HouseEquipInst.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/res/Template.h"
#include "engine/ui/Text.h"

namespace GM {

namespace st = ScreenTexts;

bool LevelLiBaoItem::IsBought(int id) {
    const auto& bought = GameRuntimeData::Instance().StoreLevelLiBaoBuyedIds;
    return std::find(bought.begin(), bought.end(), id) != bought.end();
}

std::vector<MaterialInst> LevelLiBaoItem::Materials(const cfg::CfgLiBao& liBao) {
    std::vector<MaterialInst> out;
    // A list such as {6, 30} becomes 30 of material 6. Shorter lists are skipped, and numbers
    // after the second are ignored.
    for (const auto* list : {&liBao.Material1, &liBao.Material2, &liBao.Material3})
        if (list->size() >= 2) out.emplace_back((*list)[0], (*list)[1]);
    return out;
}

void LevelLiBaoItem::Awake() {
    AddEventListener("PriceBtn")->OnClick.AddListener([this](eng::GameObject*, eng::PointerEventData&) {
        ClickPrice();
    });
}

void LevelLiBaoItem::Set(const cfg::CfgLiBao& liBao) {
    _liBao = &liBao;
    st::SetId(Child("Name"), liBao.Name);
    StoreRows::SetButtonText(Child("PriceBtn"), std::to_string(liBao.CostZuanshi));
    // Both branches set all three children, because the card may still show another pack or the
    // state before a purchase. A bought pack shows as bought whatever its level.
    if (IsBought(liBao.Id)) {
        st::Show(Child("PriceBtn"), false);
        st::Show(Child("Buyed"), true);
        st::Show(Child("UnlockTip"), false);
    } else {
        st::Show(Child("Buyed"), false);
        const bool open = GameRuntimeData::Instance().IsLevelPass(liBao.UnlockLevel);
        st::Show(Child("PriceBtn"), open);
        st::Show(Child("UnlockTip"), !open);
        if (!open) {
            std::string tip = Base::Util::i18n::I18NTranslation::FormatText(UnlockTipId);
            // Only the first "{}" is replaced; a text without one is shown as it is.
            if (auto at = tip.find("{}"); at != std::string::npos)
                tip.replace(at, 2, std::to_string(liBao.UnlockLevel));
            st::SetText(Child("UnlockTip"), tip);
        }
    }
    eng::GameObject* list = Child("RewardList");
    if (!list) return;
    // Set runs again after a purchase, so without this the tiles would pile up.
    ClearChild(list);
    if (!liBao.Devicel4.empty()) {
        // The click listener shares ownership of this device, which keeps it alive for the detail
        // popup after Set returns. It is for display only: ClickPrice makes its own for the save.
        auto device = std::make_shared<HouseEquipInst>(liBao.Devicel4[0], DeviceQuality);
        if (eng::GameObject* tile = eng::Templates::Instantiate(DeviceItemPath, &list->GetTransform())) {
            if (auto* small = tile->GetComponent<HouseEquipItemSmall>()) small->Set(*device);
            AddEventListener(tile)->OnClick.AddListener([device](eng::GameObject*, eng::PointerEventData&) {
                HouseEquipDetModal::Show(device, ShowType::Reward);
            });
        }
    }
    for (const MaterialInst& m : Materials(liBao))
        if (eng::GameObject* tile = eng::Templates::Instantiate(RewardItemPath, &list->GetTransform()))
            if (auto* item = tile->GetComponent<RewardMaterialItem>()) item->Set(m, true, true);
}

void LevelLiBaoItem::ClickPrice() {
    // Nothing happens before the first Set. The bought test is repeated here because this method
    // can be called without the button, and a second call must not charge again.
    if (!_liBao || IsBought(_liBao->Id)) return;
    GameRuntimeData& record = GameRuntimeData::Instance();
    // The charge comes before any grant, so a failed one leaves the goods and the bought list
    // untouched.
    if (!record.CostZuanShi(_liBao->CostZuanshi)) {
        BuyZuanShiModal::Show();
        return;
    }
    // Formatted once, so the popup lists the same goods that are added to the save.
    const Goods goods = MaterialInst::Format(Materials(*_liBao));
    std::vector<HouseEquipInstPtr> devices;
    if (!_liBao->Devicel4.empty())
        devices.push_back(std::make_shared<HouseEquipInst>(_liBao->Devicel4[0], DeviceQuality));
    record.AddMaterials(goods.MaterialInsts);
    record.AddJingShis(goods.JingShiInsts);
    record.AddHouseEquipInst(devices);
    // Recorded before OpSave, so that the goods and the bought mark go into the same save.
    record.StoreLevelLiBaoBuyedIds.push_back(_liBao->Id);
    record.OpSave();
    std::vector<GoodsItem> shown;
    for (const MaterialInst& m : goods.MaterialInsts) shown.emplace_back(m);
    for (const JingShiInstPtr& c : goods.JingShiInsts) shown.emplace_back(c);
    for (const HouseEquipInstPtr& d : devices) shown.emplace_back(d);
    BuySuccessModal::Show(shown, false);
    Set(*_liBao);
}

}  // namespace GM
