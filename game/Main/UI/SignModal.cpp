/*
 * Draws the sign-in cards from the sign table and the game record, and claims rewards when a card
 * or one of its tiles is clicked. OnEnable calls Refresh, which pairs table rows with cards by
 * position and has RefreshCard fill each pair and rebind its clicks. A click runs SignReceive,
 * which marks the claims in the record, grants the goods and calls Refresh again. The record holds
 * the claim state, so the cards are redrawn from it after a claim or through the advert button's
 * callback.
 */
#include "Main/UI/SignModal.h"

#include <algorithm>
#include <string>

#include "Base/UI/CanvasUi.h"
#include "Base/UI/UIEventListener.h"
#include "Base/UI/UiSound.h"
#include "Base/Util/TablesUtil.h"
#include "Gen/CfgSign.h"
#include "Gen/Tables.h"
#include "Main/UI/BuySuccessModal.h"
#include "Main/UI/Common/AdProgressBtn.h"
#include "Main/UI/Common/RewardItem.h"
#include "Main/UI/Common/RewardRows.h"
#include "Main/UI/WuPinDetModal.h"
#include "Save/GameRuntimeData.h"
#include "Save/Goods.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace GM {

namespace {

using RewardRows::Find;

// The reward's tile, or null (logged) when the material is not in the table: it then stays empty.
void SetTile(eng::GameObject* tile, int materialId, int num) {
    auto* item = tile ? tile->GetComponent<RewardItem>() : nullptr;
    if (!item) return;
    if (!Base::Util::TablesUtil::Tables().TbMaterial().ContainsKey(materialId)) {
        eng::Log::Error("SignModal: no material " + std::to_string(materialId) + " in the table; its tile stays empty");
        return;
    }
    item->Set(materialId, num, false, 1);
}

}  // namespace

// Null when there is no canvas, the modal does not open, or its object carries no SignModal.
SignModal* SignModal::Show() {
    Base::UI::CanvasUi* canvas = Base::UI::CanvasUi::Instance();
    eng::GameObject* go = canvas ? canvas->ShowModal(TemplatePath) : nullptr;
    return go ? go->GetComponent<SignModal>() : nullptr;
}

// The listener's own click sound is switched off because the handler plays the close sound itself;
// otherwise both would sound.
void SignModal::Awake() {
    AddEventListener("Content/Close")
        ->SetPlayAudioEffect(false)
        ->OnClick.AddListener([](eng::GameObject*, eng::PointerEventData&) {
            Base::UI::UiSound::Play(Base::UI::UiSound::Close, true);
            if (auto* canvas = Base::UI::CanvasUi::Instance()) canvas->CloseModal();
        });
}

void SignModal::OnEnable() { Refresh(); }

void SignModal::Refresh() {
    const GameRuntimeData& record = GameRuntimeData::Instance();
    RewardRows::Show(GetGameObject(), "Content/UnLocked", record.SignSeniorIsUnlock);
    RewardRows::Show(GetGameObject(), "Content/AdProgressBtn", !record.SignSeniorIsUnlock);
    if (auto* advert = ChildComponent<AdProgressBtn>("Content/AdProgressBtn")) {
        eng::Handle<SignModal> self(this);
        advert->Set([self] {
            if (SignModal* m = self.Get()) m->Refresh();
        });
    }
    eng::GameObject* list = Child(ListPath);
    if (!list) {
        eng::Log::Error(std::string("SignModal: no child \"") + ListPath + "\"");
        return;
    }
    const auto& rows = Base::Util::TablesUtil::Tables().TbSign().DataList();
    const int cards = static_cast<int>(list->GetTransform().ChildCount());
    // Stops at the smallest of the day limit, the card count and the row count, so neither list is
    // read past its end. With 7 cards and 5 rows, the last two cards stay untouched.
    for (int d = 0; d < Days && d < cards && d < static_cast<int>(rows.size()); ++d)
        RefreshCard(*list->GetTransform().GetChild(d)->GetGameObject(), rows[d], d);
}

void SignModal::RefreshCard(eng::GameObject& card, const cfg::CfgSign& row, int d) {
    const GameRuntimeData& record = GameRuntimeData::Instance();
    // Each day owns two claim indexes, normal then senior: day 0 has 0 and 1, day 3 has 6 and 7.
    // SignReceive uses the same numbering, so the two must change together.
    const int normal = 2 * d, senior = 2 * d + 1;
    const bool normalTaken = record.SignReceivedIndexs.end() !=
                             std::find(record.SignReceivedIndexs.begin(), record.SignReceivedIndexs.end(), normal);
    const bool seniorTaken = record.SignReceivedIndexs.end() !=
                             std::find(record.SignReceivedIndexs.begin(), record.SignReceivedIndexs.end(), senior);
    eng::GameObject* reward1 = Find(&card, "Reward1");
    eng::GameObject* reward2 = Find(&card, "Reward2");
    RewardRows::SetId(&card, "Name", row.Name);
    SetTile(reward1, row.MaterialId, row.Num);
    SetTile(reward2, row.SeniorMaterialId, row.SeniorNum);
    RewardRows::Show(&card, "Reward2/Lock", !record.SignSeniorIsUnlock);
    RewardRows::Show(&card, "Now", d == record.SignDayIndex && !record.SignFinish(d));
    RewardRows::Show(&card, "Reward1/Received", normalTaken);
    RewardRows::Show(&card, "Reward2/Received", seniorTaken);
    RewardRows::Animate(reward1, record.SignCanReceive(normal));
    RewardRows::Animate(reward2, record.SignCanReceive(senior));
    RewardRows::Show(&card, "Mark", normalTaken);
    // With only the senior reward left, Image moves to the end and then Reward2 after it. The
    // order of the two calls matters, as it leaves Reward2 last.
    if (normalTaken && !seniorTaken) {
        if (eng::GameObject* image = Find(&card, "Image")) image->GetTransform().SetAsLastSibling();
        if (reward2) reward2->GetTransform().SetAsLastSibling();
    }
    Rebind(reward1, row.MaterialId, row, d, true);
    Rebind(reward2, row.SeniorMaterialId, row, d, true);
    // The card itself has no item to show, so it passes detail as false and the 0 is not used as a
    // material id.
    Rebind(&card, 0, row, d, false);
}

// Refresh runs many times on the same objects, so the old listeners go first; left in place, they
// would answer one click several times. Those already being destroyed are skipped. The new
// listener keeps a pointer to the table row, not a copy, so the row must outlive it.
void SignModal::Rebind(eng::GameObject* go, int materialId, const cfg::CfgSign& row, int d, bool detail) {
    if (!go) return;
    for (Base::UI::UIEventListener* old : go->GetComponents<Base::UI::UIEventListener>())
        if (!old->IsDestroying()) CheckDestoryComponent(old);
    eng::Handle<SignModal> self(this);
    const cfg::CfgSign* sign = &row;
    AddEventListener(go)->OnClick.AddListener(
        [self, sign, d, materialId, detail](eng::GameObject* clicked, eng::PointerEventData&) {
            SignModal* modal = self.Get();
            if (!modal) return;
            // A successful claim refreshes the modal and so removes the very listener that is
            // running. SignReceive then returns true and the test ends there, without reading the
            // captured values again.
            if (modal->SignReceive(clicked, *sign, d) || !detail) return;
            WuPinDetModal::Show(materialId);
        });
}

bool SignModal::SignReceive(eng::GameObject*, const cfg::CfgSign& sign, int dayIndex) {
    GameRuntimeData& record = GameRuntimeData::Instance();
    // Later days are refused, while today and earlier days go on to the record's own check.
    if (dayIndex > record.SignDayIndex) return false;
    std::vector<MaterialInst> list;
    if (record.SignReceive(2 * dayIndex)) list.emplace_back(sign.MaterialId, sign.Num);
    // The unlock is tested first, so a locked senior reward is not marked as claimed. It can be
    // claimed by a later click after unlocking, when the list holds just that reward.
    if (record.SignSeniorIsUnlock && record.SignReceive(2 * dayIndex + 1))
        list.emplace_back(sign.SeniorMaterialId, sign.SeniorNum);
    if (list.empty()) return false;
    // The claims and their goods reach the file in one save as the dialog opens; it then only shows them.
    if (!BuySuccessModal::Show(list, true)) {
        const Goods goods = MaterialInst::Format(list);
        record.AddMaterials(goods.MaterialInsts);
        if (!goods.JingShiInsts.empty()) record.AddJingShis(goods.JingShiInsts);
        record.OpSave();
    }
    // Comes after the grant, so the tab tip and the cards are updated from the new state.
    GameRuntimeData::OnUpdateMainTabTip();
    Refresh();
    return true;
}

void SignModal::CheckDestoryComponent(eng::Component* component) {
    if (component) eng::Object::Destroy(component);
}

}  // namespace GM
