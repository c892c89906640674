/*
 * Finds the owned devices that can merge, lists them, and merges them all on one press. Show
 * computes the list and opens the modal only when there is something in it; Set keeps that list
 * and draws a tile for each device. Compose checks the list against the bag again, takes it three
 * at a time from the front, and changes the bag directly. It relies on the list being made of
 * consecutive triples of one kind and quality, which CalCanComposeHouseEquipInsts guarantees. The
 * change event, the closing, the refund, the save and the result dialog follow once, after the
 * last triple.
 */
#include "Main/UI/HouseEquipComposeModal.h"

#include <algorithm>
#include <limits>
#include <map>
#include <string>

#include "Base/UI/CanvasUi.h"
#include "Base/UI/UIEventListener.h"
#include "Base/Util/MyUtil.h"
#include "Base/Util/TablesUtil.h"
#include "Base/Util/TipHook.h"
#include "Base/i18n/I18NTranslation.h"
#include "Gen/CfgHouseEquip.h"
#include "Main/UI/BuySuccessModal.h"
#include "Main/UI/Common/HouseEquipItem.h"
#include "Main/UI/HouseEquipDetModal.h"
#include "Main/UI/HouseParts.h"
#include "Save/GameRuntimeData.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/res/Template.h"

namespace GM {

namespace {

// The sums are kept in 64 bits and cut to the range of int here: 3000000000 becomes 2147483647,
// and a negative sum becomes 0.
int Clamped(int64_t n) { return static_cast<int>(std::clamp<int64_t>(n, 0, std::numeric_limits<int>::max())); }

// Compares pointers, so it asks for this very object and not for an equal device.
bool InBag(const HouseEquipInstPtr& device) {
    const auto& bag = GameRuntimeData::Instance().HouseEquipInsts;
    return std::find(bag.begin(), bag.end(), device) != bag.end();
}

}  // namespace

std::vector<HouseEquipInstPtr> HouseEquipComposeModal::CalCanComposeHouseEquipInsts() {
    // The map sorts its keys as text, which would put "10-1" before "9-1". The separate list keeps
    // the groups in the order in which they first appear in the bag.
    std::vector<std::string> order;
    std::map<std::string, std::vector<HouseEquipInstPtr>> groups;
    for (const auto& device : GameRuntimeData::Instance().HouseEquipInsts) {
        // Devices at the top quality are left out, since they have no quality to rise to.
        if (!device || device->Quality > HouseEquipInst::MaxQuality - 1) continue;
        const std::string key = std::to_string(device->DataId) + "-" + std::to_string(device->Quality);
        auto [at, added] = groups.try_emplace(key);
        if (added) order.push_back(key);
        at->second.push_back(device);
    }
    std::vector<HouseEquipInstPtr> result;
    for (const std::string& key : order) {
        const auto& group = groups[key];
        // Integer division drops the remainder: of 7 equal devices 7 / 3 * 3 = 6 are taken, and
        // the last one in the bag stays out.
        const size_t whole = group.size() / 3 * 3;
        result.insert(result.end(), group.begin(), group.begin() + static_cast<std::ptrdiff_t>(whole));
    }
    return result;
}

bool HouseEquipComposeModal::Show() {
    std::vector<HouseEquipInstPtr> list = CalCanComposeHouseEquipInsts();
    if (list.empty()) {
        Base::Util::TipHook::ShowTip(Base::Util::i18n::I18NTranslation::FormatText("1089"));
        return false;
    }
    auto* modal = HouseParts::ShowModal<HouseEquipComposeModal>(TemplatePath);
    if (!modal) return false;
    modal->Set(list);
    return true;
}

void HouseEquipComposeModal::Awake() {
    AddEventListener("Content/OkBtn")->OnClick.AddListener([this](eng::GameObject*, eng::PointerEventData&) {
        Compose();
    });
    AddEventListener("Content/CancelBtn")->OnClick.AddListener([this](eng::GameObject*, eng::PointerEventData&) {
        if (Base::UI::CanvasUi* canvas = Base::UI::CanvasUi::Instance()) canvas->CloseModal(GetGameObject());
    });
}

void HouseEquipComposeModal::Set(const std::vector<HouseEquipInstPtr>& canComposeInsts) {
    // The list is stored before any drawing, so OK still works on it when the tiles cannot be
    // made.
    _canComposeInsts = canComposeInsts;
    eng::GameObject* list = Child(ListPath);
    if (!list) {
        eng::Log::Error(std::string("HouseEquipComposeModal: no \"") + ListPath + "\"");
        return;
    }
    ClearChild(list);
    auto prefab = LoadPrefab(TilePath);
    if (!prefab) return;
    for (const auto& device : _canComposeInsts) {
        eng::GameObject* tile = prefab->Instantiate(&list->GetTransform());
        if (!tile) continue;
        tile->SetName(std::to_string(device->DataId));
        if (auto* small = tile->GetComponent<HouseEquipItemSmall>()) small->Set(*device);
        AddEventListener(tile)->OnClick.AddListener([device](eng::GameObject*, eng::PointerEventData&) {
            HouseEquipDetModal::Show(device, ShowType::FromCompose);
        });
    }
}

void HouseEquipComposeModal::Compose() {
    // A list built before the bag changed (a device mounted, composed or reset elsewhere) is made again.
    const bool stale = std::any_of(_canComposeInsts.begin(), _canComposeInsts.end(),
                                   [](const HouseEquipInstPtr& d) { return !d || !InBag(d); }) ||
                       _canComposeInsts != CalCanComposeHouseEquipInsts();
    if (stale) {
        eng::Log::Info("HouseEquipComposeModal: the bag changed since the list was made; composing it as it is now");
        _canComposeInsts = CalCanComposeHouseEquipInsts();
    }
    GameRuntimeData& record = GameRuntimeData::Instance();
    std::vector<HouseEquipInstPtr> kept;
    int64_t gold = 0, drawings = 0;
    // Each round removes three from the front, so the next three are again one whole group's
    // triple. The local copy keeps the devices alive after they leave both lists.
    while (_canComposeInsts.size() > 2) {
        std::vector<HouseEquipInstPtr> three(_canComposeInsts.begin(), _canComposeInsts.begin() + 3);
        _canComposeInsts.erase(_canComposeInsts.begin(), _canComposeInsts.begin() + 3);
        auto best = three.begin();
        // The strict comparison keeps the earlier device on a tie: with levels 4, 7 and 7 the
        // second one survives.
        for (auto it = three.begin(); it != three.end(); ++it)
            if ((*it)->Level > (*best)->Level) best = it;
        HouseEquipInstPtr up = *best;
        // The survivor is changed in place and never leaves the bag, so other holders of the
        // pointer see the new quality.
        up->StageUp();
        up->isNew = true;
        const auto* row = Base::Util::TablesUtil::Tables().TbHouseEquip().GetOrDefault(up->DataId);
        // The affixes are drawn after StageUp, so they come from the set of the new quality. A
        // device without a table row draws with type 0.
        up->SkillIds = MyUtil::RandomElements(HouseEquipInst::QualitySkillIds(up->Quality, row ? row->Type : 0), 2);
        for (const auto& other : three) {
            // Only the two that are used up are refunded; the survivor is skipped and what was
            // spent on it stays in it. Returns of 100 and 250 gold add up to 350, and further
            // triples add to the same sums.
            if (other == up) continue;
            std::erase(record.HouseEquipInsts, other);
            gold += other->ResetReturnJinBi();
            drawings += other->ResetReturnTuZhi();
        }
        kept.push_back(up);
    }
    // Raised once after all merges, so listeners redraw from the finished bag and not from one
    // between two triples.
    GameRuntimeData::OnHouseEquipChange();
    if (Base::UI::CanvasUi* canvas = Base::UI::CanvasUi::Instance()) canvas->CloseModal(GetGameObject());
    // The modal has been closed by now, so the rest works on local values and the record only. A
    // sum of zero adds no entry to the refund.
    std::vector<MaterialInst> refund;
    if (gold > 0) refund.emplace_back(MaterialInst::ID_JinBi, Clamped(gold));
    if (drawings > 0) refund.emplace_back(RefundMaterialId, Clamped(drawings));
    // Granted and saved now; the dialog only shows them.
    if (!refund.empty()) record.AddMaterials(refund);
    record.OpSave();
    // The risen devices come first and the refunds after them.
    std::vector<GoodsItem> shown(kept.begin(), kept.end());
    shown.insert(shown.end(), refund.begin(), refund.end());
    if (!shown.empty()) BuySuccessModal::Show(shown, false);
}

}  // namespace GM
