/*
 * Wires the pack rows once in Awake and fills them from the store table on each enable. Awake goes
 * by child position, while Refresh hands StoreRows::Fill the store id as the key and reads the
 * saved purchases to decide on the first-time badge.
 */
#include "Main/UI/Common/ZuanShiLayout.h"

#include <string>

#include "Base/Util/TablesUtil.h"
#include "Base/i18n/I18NTextMeshProUGUI.h"
#include "Gen/CfgStore.h"
#include "Gen/Tables.h"
#include "Main/UI/Common/AdProgressBtn.h"
#include "Main/UI/Common/ScreenTexts.h"
#include "Main/UI/Common/StoreRows.h"
#include "Save/GameRuntimeData.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace GM {

namespace st = ScreenTexts;

using StoreRows::Under;

void ZuanShiLayout::Awake() {
    eng::Transform& list = GetTransform();
    for (int i = 0; i < list.ChildCount(); ++i) {
        eng::GameObject* row = list.GetChild(i)->GetGameObject();
        if (i >= Packs) {
            row->SetActive(false);
            continue;
        }
        eng::GameObject* button = Under(*row, "AdProgressBtn");
        auto* progress = button ? button->GetComponent<AdProgressBtn>() : nullptr;
        if (!progress) {
            eng::Log::Error("ZuanShiLayout: child " + std::to_string(i) + " has no AdProgressBtn");
            continue;
        }
        // Goods ids count from 1 and children from 0, so child 0 gets "Diamond1" and child 2 gets
        // "Diamond3".
        progress->SetGoodsId("Diamond" + std::to_string(i + 1));
        // The handle covers a row destroyed before the callback runs. The callback hides the badge
        // directly, without a Refresh.
        eng::Handle<eng::GameObject> first(Under(*row, "First"));
        progress->Set([first] {
            if (eng::GameObject* badge = first.Get()) badge->SetActive(false);
        });
    }
}

void ZuanShiLayout::OnEnable() { Refresh(); }

void ZuanShiLayout::Refresh() {
    const auto& bought = GameRuntimeData::Instance().StoreZuanShiStoreIdBuyed;
    StoreRows::Fill(
        GetTransform(), "ZuanShiLayout", [](const cfg::CfgStore& r) { return r.ZuanshiStoreId; },
        [&bought](eng::GameObject& row, const cfg::CfgStore& r) {
            if (auto* name = st::Translated(Under(row, "Name"))) name->SetPrefix(std::to_string(r.Zuanshi));
            // An id missing from the map and one stored as false both count as not yet bought, so
            // either shows the badge with its bonus.
            const auto it = bought.find(r.ZuanshiStoreId);
            const bool first = it == bought.end() || !it->second;
            st::Show(Under(row, "First"), first);
            st::SetText(Under(row, "First/Value"), "+" + std::to_string(r.Zuanshi));
            st::Show(Under(row, "AdProgressBtn"), true);
        });
}

}  // namespace GM
