/*
 * Fills the store tab with cards, chests, one gift pack at a time and resource offers. OnEnable
 * runs Refresh, which redraws the sections from the config tables and the save record and then
 * rebuilds the layout. After that, clicks update single parts: the arrows replace the gift pack,
 * and a purchase lowers the offer's count in the record before ClickReceive grants the goods.
 * Purchases and counts live in GameRuntimeData, and the id of the shown pack lives in the arrow
 * listeners.
 */
#include "Main/UI/StoreTabPanel.h"

#include <string>

#include "Base/UI/UIEventListener.h"
#include "Base/Util/MyUtil.h"
#include "Base/Util/TablesUtil.h"
#include "Base/Util/TipHook.h"
#include "Gen/CfgBaoXiang.h"
#include "Gen/CfgLiBao.h"
#include "Gen/CfgMaterial.h"
#include "Gen/CfgStore.h"
#include "Gen/Tables.h"
#include "Main/Common/GameUtils.h"
#include "Main/UI/BuyZuanShiModal.h"
#include "Main/UI/Common/BaoXiangItem.h"
#include "Main/UI/Common/LevelLiBaoItem.h"
#include "Main/UI/Common/RewardMaterialItem.h"
#include "Main/UI/Common/ScreenTexts.h"
#include "Main/UI/Common/StoreRows.h"
#include "Main/UI/Common/YueKaItem.h"
#include "Main/UI/WuPinDetModal.h"
#include "Save/GameRuntimeData.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/res/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace GM {

namespace st = ScreenTexts;
using StoreRows::SetButtonText;
using StoreRows::Under;

namespace {

const cfg::Tables& T() { return Base::Util::TablesUtil::Tables(); }

// Child paths here are relative to the scrolled content: In("A") gives ContentPath followed by
// "/A".
std::string In(const char* path) { return std::string(StoreTabPanel::ContentPath) + "/" + path; }

}  // namespace

// This button is part of the panel's own template and is not rebuilt, so its listener is added
// once here. Adding it in Refresh would stack another one at each call.
void StoreTabPanel::Awake() {
    AddEventListener(In("YueKaLayoutItem/YueKaItem2/Android/TipFree1/Help"))
        ->OnClick.AddListener(
            [](eng::GameObject*, eng::PointerEventData&) { Base::Util::TipHook::ShowTip(PrivilegeHelpTip); });
}

void StoreTabPanel::OnEnable() { Refresh(); }

void StoreTabPanel::Refresh() {
    if (auto* card = ChildComponent<YueKaItem>(In("YueKaLayoutItem/YueKaItem1")))
        card->Set(GameRuntimeData::BuyTimeYueKa1);
    if (auto* card = ChildComponent<YueKaItem>(In("YueKaLayoutItem/YueKaItem2")))
        card->Set(GameRuntimeData::BuyTimeYueKa2);
    RefreshYueKaRewards();
    RefreshChests();
    // Each Refresh returns to the pack chosen by FirstLiBao, whichever one the arrows had reached.
    if (const cfg::CfgLiBao* liBao = FirstLiBao()) RefreshLevelLiBao(*liBao);
    RefreshZiYuan();
    // Comes last, because the sections above change the number of children and the layout must be
    // measured with the new ones in place.
    if (eng::GameObject* content = Child(ContentPath))
        if (auto* rect = eng::RectTransform::Of(*content)) eng::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

void StoreTabPanel::RefreshYueKaRewards() {
    eng::GameObject* list = Child(In("YueKaLayoutItem/YueKaItem1/RewardList"));
    if (!list) return;
    ClearChild(list);
    for (const MaterialInst& m : GameRuntimeData::YueKaRewards()) {
        eng::GameObject* tile = eng::Templates::Instantiate(RewardItemPath, &list->GetTransform());
        if (!tile) continue;
        tile->GetTransform().SetLocalScale(eng::Vector3(0.5f, 0.5f, 1));
        if (auto* item = tile->GetComponent<RewardMaterialItem>()) item->Set(m, true, false);
    }
}

void StoreTabPanel::RefreshChests() {
    for (const cfg::CfgBaoXiang& chest : T().TbBaoXiang().DataList()) {
        // The child is found by the chest's id: chest 2 belongs to "BaoXiangLayoutItem/2". A chest
        // without such a child is skipped.
        eng::GameObject* row = Child(In("BaoXiangLayoutItem/") + std::to_string(chest.Id));
        if (auto* item = row ? row->GetComponent<BaoXiangItem>() : nullptr) item->Set(chest);
    }
    // Chest 3 fills a separate place outside the numbered rows.
    const cfg::CfgBaoXiang* devices = T().TbBaoXiang().GetOrDefault(3);
    auto* item = ChildComponent<BaoXiangItem>(In("BaoXiangHouseEquip"));
    if (devices && item) item->Set(*devices);
}

// Picks the first pack in table order that is not bought, or the last one when all are bought.
// With packs 1 to 5 and 2 and 3 bought, the result is 4. Pack 1 is left out here, in LiBaoLimitId
// and by the stop in ClickLeft. Null means the table holds no other pack.
const cfg::CfgLiBao* StoreTabPanel::FirstLiBao() {
    const cfg::CfgLiBao* lastBought = nullptr;
    for (const cfg::CfgLiBao& liBao : T().TbLiBao().DataList()) {
        if (liBao.Id == 1) continue;
        if (!LevelLiBaoItem::IsBought(liBao.Id)) return &liBao;
        lastBought = &liBao;
    }
    return lastBought;
}

int StoreTabPanel::LiBaoLimitId() {
    int last = 0;
    for (const cfg::CfgLiBao& liBao : T().TbLiBao().DataList()) {
        if (liBao.Id == 1) continue;
        // Set before the level test, so the first pack still out of reach is included as a
        // preview. With packs 2, 3, 4 and 5 unlocking at levels 5, 10, 15 and 20 and level 10 the
        // last one passed, the result is 4. This relies on the table being in unlock order.
        last = liBao.Id;
        if (!GameRuntimeData::Instance().IsLevelPass(liBao.UnlockLevel)) break;
    }
    return last;
}

void StoreTabPanel::RefreshLevelLiBao(const cfg::CfgLiBao& liBao) {
    eng::GameObject* holder = Child(In("LevelLiBaoLayout"));
    if (!holder) return;
    ClearChild(holder);
    eng::GameObject* pack = eng::Templates::Instantiate(LiBaoPath, &holder->GetTransform());
    auto* item = pack ? pack->GetComponent<LevelLiBaoItem>() : nullptr;
    if (!item) {
        eng::Log::Error(std::string("StoreTabPanel: the gift pack \"") + LiBaoPath + "\" cannot be made");
        return;
    }
    item->Set(liBao);
    // Copied into both listeners, which tell the click handlers which pack they start from.
    const int id = liBao.Id;
    if (eng::GameObject* left = Under(*pack, "LeftBtn"))
        AddEventListener(left)->OnClick.AddListener(
            [this, id](eng::GameObject*, eng::PointerEventData&) { ClickLeft(id); });
    if (eng::GameObject* right = Under(*pack, "RightBtn"))
        AddEventListener(right)->OnClick.AddListener(
            [this, id](eng::GameObject*, eng::PointerEventData&) { ClickRight(id); });
}

// Pack 2 is the first one shown, so there is nothing to its left. Stepping by one expects
// consecutive ids; at a gap the click does nothing.
void StoreTabPanel::ClickLeft(int shownId) {
    if (shownId <= 2) return;
    if (const cfg::CfgLiBao* liBao = T().TbLiBao().GetOrDefault(shownId - 1)) RefreshLevelLiBao(*liBao);
}

void StoreTabPanel::ClickRight(int shownId) {
    const auto& packs = T().TbLiBao().DataList();
    // The empty test must come first because back() needs an element. The last row's id is taken
    // as the highest, so the table must be sorted by id. With a limit of 4, pack 3 leads to 4 and
    // pack 4 leads nowhere.
    if (packs.empty() || shownId >= packs.back().Id || shownId >= LiBaoLimitId()) return;
    if (const cfg::CfgLiBao* liBao = T().TbLiBao().GetOrDefault(shownId + 1)) RefreshLevelLiBao(*liBao);
}

// Searches by MaterialStoreId, the key used in the record's counts; the first match wins, and null
// means there is none.
const cfg::CfgStore* StoreTabPanel::ZiYuanRow(int materialStoreId) {
    for (const cfg::CfgStore& row : T().TbStore().DataList())
        if (row.MaterialStoreId == materialStoreId) return &row;
    return nullptr;
}

void StoreTabPanel::RefreshZiYuan() {
    eng::GameObject* holder = Child(In("ZiYuanLayoutItem"));
    if (!holder) return;
    ClearChild(holder);
    for (const auto& [storeId, remain] : GameRuntimeData::Instance().StoreMaterialStoreIdRemainBuyNum) {
        const cfg::CfgStore* row = ZiYuanRow(storeId);
        const cfg::CfgMaterial* material = row ? T().TbMaterial().GetOrDefault(row->MaterialId) : nullptr;
        // One test covers both lookups: without a store row, material is null too, so row can be
        // used freely below.
        if (!material) {
            eng::Log::Error("StoreTabPanel: resource offer " + std::to_string(storeId) + " has no material row");
            continue;
        }
        eng::GameObject* item = eng::Templates::Instantiate(ZiYuanPath, &holder->GetTransform());
        if (!item) continue;
        st::SetId(Under(*item, "Name"), material->Name);
        if (auto* bg = Under(*item, "IconBg") ? Under(*item, "IconBg")->GetComponent<eng::Image>() : nullptr)
            bg->SetSprite("Material/bg" + std::to_string(material->Quality));
        if (auto* icon =
                Under(*item, "IconBg/Icon") ? Under(*item, "IconBg/Icon")->GetComponent<eng::Image>() : nullptr) {
            icon->SetSprite(GameUtils::MaterialSpritePath(row->MaterialId));
            MyUtil::ImageFitParent(*icon, IconSize);
        }
        st::SetText(Under(*item, "IconBg/Num"), "x" + std::to_string(row->MaterialNum));
        eng::GameObject* price = Under(*item, "PriceBtn");
        SetButtonText(price, std::to_string(row->MaterialZuanshi));
        // A sold-out offer stays in the list and only loses its price button.
        st::Show(price, remain > 0);
        const int materialId = row->MaterialId;
        AddEventListener(Under(*item, "IconBg"))
            ->OnClick.AddListener(
                [materialId](eng::GameObject*, eng::PointerEventData&) { WuPinDetModal::Show(materialId); });
        // A later Refresh clears these items, so the listener holds a handle and drops the click
        // if its item is gone.
        eng::Handle<eng::GameObject> weak(item);
        // storeId is a structured binding, which a lambda cannot capture before C++20, hence the
        // plain copy.
        const int id = storeId;
        if (price)
            AddEventListener(price)->OnClick.AddListener([this, id, weak](eng::GameObject*, eng::PointerEventData&) {
                if (eng::GameObject* it = weak.Get()) BuyZiYuan(id, *it);
            });
    }
}

void StoreTabPanel::BuyZiYuan(int materialStoreId, eng::GameObject& item) {
    GameRuntimeData& record = GameRuntimeData::Instance();
    const cfg::CfgStore* row = ZiYuanRow(materialStoreId);
    auto left = record.StoreMaterialStoreIdRemainBuyNum.find(materialStoreId);
    // The count is read again from the record, since the button may have been drawn from an older
    // one.
    if (!row || left == record.StoreMaterialStoreIdRemainBuyNum.end() || left->second <= 0) return;
    // A refused payment leaves the count untouched and offers diamonds instead. The iterator left
    // is used again after this call, so CostZuanShi must not remove entries from the counts.
    if (!record.CostZuanShi(row->MaterialZuanshi)) {
        BuyZuanShiModal::Show();
        return;
    }
    left->second -= 1;
    eng::GameObject* price = Under(item, "PriceBtn");
    if (left->second <= 0) st::Show(price, false);
    // The starting point for the grant is 50 units to the right of the price button, or of the
    // item if it has no button.
    const eng::Vector3 from =
        (price ? price->GetTransform().Position() : item.GetTransform().Position()) + eng::Vector3(50, 0, 0);
    // Granted and saved at once, with the lowered count; the grant dialog only shows it.
    ClickReceive(from, row->MaterialId, row->MaterialNum);
}

}  // namespace GM
