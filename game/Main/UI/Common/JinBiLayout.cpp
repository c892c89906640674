/*
 * Runs the store's gold packs, whose rows are child objects named by pack id. Awake attaches the
 * buttons, Refresh fills the rows from the config table and the saved advert marks whenever the
 * list is enabled, and a click finds its pack again through the row's name. A pack priced 0 is
 * offered for an advert until its mark is set, and from then on for PriceAfterAd diamonds.
 */
#include "Main/UI/Common/JinBiLayout.h"

#include <string>

#include "Base/UI/UIEventListener.h"
#include "Base/UI/UiSound.h"
#include "Base/Util/TablesUtil.h"
#include "Base/i18n/I18NTextMeshProUGUI.h"
#include "Gen/CfgStore.h"
#include "Gen/Tables.h"
#include "Main/UI/BuyZuanShiModal.h"
#include "Main/UI/Common/ScreenTexts.h"
#include "Main/UI/Common/StoreRows.h"
#include "SDK/AdManager.h"
#include "Save/GameRuntimeData.h"
#include "Save/MaterialInst.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Text.h"

namespace GM {

namespace st = ScreenTexts;

using StoreRows::SetButtonText;
using StoreRows::Under;

namespace {

// stoi throws when the text does not start with a number or the number does not fit an int; both
// cases become 0. Trailing text is ignored, so "12a" gives 12.
int ToInt(const std::string& s) {
    try {
        return std::stoi(s);
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

// A name that gives no number yields id 0, and the id > 0 test keeps it from matching store
// entries whose JinbiStoreId is 0. The result points into the loaded table, or is null.
const cfg::CfgStore* JinBiLayout::RowOf(const eng::GameObject& row) {
    const int id = ToInt(row.Name());
    for (const auto& r : Base::Util::TablesUtil::Tables().TbStore().DataList())
        if (r.JinbiStoreId == id && id > 0) return &r;
    return nullptr;
}

void JinBiLayout::Awake() {
    eng::Transform& list = GetTransform();
    for (int i = 0; i < list.ChildCount(); ++i) {
        eng::GameObject* row = list.GetChild(i)->GetGameObject();
        // The listeners hold a handle, so a click after the row is gone does nothing.
        eng::Handle<eng::GameObject> weak(row);
        if (eng::GameObject* price = Under(*row, "PriceBtn"))
            AddEventListener(price)->OnClick.AddListener([this, weak](eng::GameObject*, eng::PointerEventData&) {
                if (eng::GameObject* r = weak.Get()) ClickPrice(*r);
            });
        if (eng::GameObject* ad = Under(*row, "AdFreeBtn"))
            AddEventListener(ad)->OnClick.AddListener([this, weak](eng::GameObject*, eng::PointerEventData&) {
                if (eng::GameObject* r = weak.Get()) ClickAdFree(*r);
            });
    }
}

void JinBiLayout::OnEnable() { Refresh(); }

void JinBiLayout::Refresh() {
    const GameRuntimeData& record = GameRuntimeData::Instance();
    StoreRows::Fill(
        GetTransform(), "JinBiLayout", [](const cfg::CfgStore& r) { return r.JinbiStoreId; },
        [&record](eng::GameObject& row, const cfg::CfgStore& r) {
            if (auto* name = st::Translated(Under(row, "Name"))) name->SetPrefix(std::to_string(r.Jinbi));
            const bool free = r.JinbiZuanshi == 0;
            const auto looked = record.StoreJinBiStoreIdLookedAd.find(r.JinbiStoreId);
            // A missing entry and a stored false both count as not watched.
            const bool watched = looked != record.StoreJinBiStoreIdLookedAd.end() && looked->second;
            // Three outcomes follow. A pack priced 30 shows a price button of 30 and no advert; a
            // pack priced 0 shows the advert button and its tip; the same pack once watched shows
            // the price button with PriceAfterAd.
            st::Show(Under(row, "AdFreeBtn"), free && !watched);
            if (!free) {
                st::Show(Under(row, "PriceBtn"), true);
                SetButtonText(Under(row, "PriceBtn"), std::to_string(r.JinbiZuanshi));
                return;
            }
            SetButtonText(Under(row, "PriceBtn"), std::to_string(PriceAfterAd));
            st::Show(Under(row, "PriceBtn"), watched);
            st::Show(Under(row, "AdFreeBtn/Tip"), !watched);
        });
}

void JinBiLayout::ClickPrice(eng::GameObject& row) {
    const cfg::CfgStore* pack = RowOf(row);
    if (!pack) {
        eng::Log::Error("JinBiLayout: row \"" + row.Name() + "\" names no gold pack");
        return;
    }
    // The same rule as in Refresh, so the charge matches the number on the button.
    const int cost = pack->JinbiZuanshi == 0 ? PriceAfterAd : pack->JinbiZuanshi;
    if (!GameRuntimeData::Instance().CostZuanShi(cost)) {
        BuyZuanShiModal::Show();
        return;
    }
    Base::UI::UiSound::Play(FlySound, true);
    eng::GameObject* price = Under(row, "PriceBtn");
    // The gold starts from the price button, or from the row when it has no such button, shifted
    // by 50 in X.
    const eng::Vector3 from =
        (price ? price->GetTransform().Position() : row.GetTransform().Position()) + eng::Vector3(50, 0, 0);
    ClickReceive(from, MaterialInst::ID_JinBi, pack->Jinbi);
}

void JinBiLayout::ClickAdFree(eng::GameObject& row) {
    const cfg::CfgStore* pack = RowOf(row);
    // Packs with a diamond price are turned away, so an advert cannot pay for them.
    if (!pack || pack->JinbiZuanshi != 0) return;
    // Id, amount and start position are taken now because the row may be gone when the advert
    // ends; the gold is then still paid out.
    const int id = pack->JinbiStoreId, gold = pack->Jinbi;
    eng::Handle<eng::GameObject> weak(&row);
    const eng::Vector3 from = row.GetTransform().Position();
    Base::Util::AdManager::Show(
        [id, gold, weak, from] {
            GameRuntimeData& record = GameRuntimeData::Instance();
            // The mark is what a later Refresh reads to offer this pack for diamonds.
            record.StoreJinBiStoreIdLookedAd[id] = true;
            Base::UI::UiSound::Play(FlySound, true);
            ClickReceive(from, MaterialInst::ID_JinBi, gold);
            // Brings the buttons to the state Refresh gives a watched pack, without a full refill.
            // The price label needs no change, as Refresh has already written PriceAfterAd on the
            // hidden button.
            if (eng::GameObject* rowNow = weak.Get()) {
                st::Show(Under(*rowNow, "AdFreeBtn"), false);
                st::Show(Under(*rowNow, "PriceBtn"), true);
                st::Show(Under(*rowNow, "AdFreeBtn/Tip"), false);
            }
            GameRuntimeData::OnUpdateMainTabTip.Invoke();
        },
        Base::Util::AdType::Level1);
}

}  // namespace GM
