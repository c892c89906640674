/*
 * Shows what a device reset costs and returns, and carries it out on OK. Set stores the shared
 * device and Refresh draws its price, the device before and after, and the two refund tiles;
 * Refresh runs again when the modal is back on top. Ok takes the diamonds first, then works out
 * the refund, resets the device, grants the refund and saves. Without a device, Refresh and Ok do
 * nothing.
 */
#include "Main/UI/HouseEquipResetModal.h"

#include <algorithm>
#include <limits>
#include <string>

#include "Base/UI/CanvasUi.h"
#include "Base/UI/UIEventListener.h"
#include "Main/Common/GameUtils.h"
#include "Main/UI/BuySuccessModal.h"
#include "Main/UI/BuyZuanShiModal.h"
#include "Main/UI/Common/RewardItem.h"
#include "Main/UI/Common/ScreenTexts.h"
#include "Save/GameRuntimeData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace GM {

namespace {
// Refunds are 64-bit but item counts are int: 3,000,000,000 becomes 2,147,483,647 and a negative
// amount becomes 0.
int Clamped(int64_t n) { return static_cast<int>(std::clamp<int64_t>(n, 0, std::numeric_limits<int>::max())); }
}  // namespace

void HouseEquipResetModal::Awake() {
    Bind("OnActiveModal", [this] { OnActiveModal(); });
    AddEventListener("Content/OkBtn")->OnClick.AddListener([this](eng::GameObject*, eng::PointerEventData&) { Ok(); });
}

void HouseEquipResetModal::Set(HouseEquipInstPtr houseEquipInst) {
    _houseEquipInst = std::move(houseEquipInst);
    Refresh();
}

void HouseEquipResetModal::OnActiveModal() {
    if (_houseEquipInst) Refresh();
}

// Draws the device tile under path. It reads the stored device without a null check, so call it
// only after the check in Refresh. Quality picks the background: 3 gives "Material/bg3".
void HouseEquipResetModal::SetDevice(const char* path, const std::string& levelText) {
    const std::string base(path);
    if (auto* bg = ChildComponent<eng::Image>(base))
        bg->SetSprite("Material/bg" + std::to_string(_houseEquipInst->Quality));
    if (auto* icon = ChildComponent<eng::Image>(base + "/Icon"))
        icon->SetSprite("IconHE/" + std::to_string(_houseEquipInst->DataId));
    ScreenTexts::SetText(Child(base + "/Num"), GameUtils::LvText(true) + levelText);
}

void HouseEquipResetModal::Refresh() {
    if (!_houseEquipInst) return;
    const HouseEquipInst& d = *_houseEquipInst;
    ScreenTexts::SetText(Child("Content/OkBtn/Cost/Value"), std::to_string(d.ResetCostZuanShi()));
    SetDevice("Content/Equip", std::to_string(d.Level));
    // The first return tile is the same device at level 0, as it will be after the reset.
    SetDevice("Content/ReturnList/1", "0");
    const std::pair<const char*, std::pair<int, int64_t>> tiles[] = {
        {"Content/ReturnList/2", {MaterialInst::ID_JinBi, d.ResetReturnJinBi()}},
        {"Content/ReturnList/3", {HouseEquipInst::ZuJianMaterialId, d.ResetReturnTuZhi()}}};
    // Both tiles are drawn even for a refund of 0, unlike RefundList, which leaves such an entry
    // out.
    for (const auto& [path, refund] : tiles) {
        if (auto* bg = ChildComponent<eng::Image>(path)) bg->SetSprite("Material/bg3");
        eng::GameObject* tile = Child(path);
        if (auto* reward = tile ? tile->GetComponent<RewardItem>() : nullptr)
            reward->Set(refund.first, Clamped(refund.second), true, 1);
    }
}

std::vector<MaterialInst> HouseEquipResetModal::RefundList(const HouseEquipInst& device) {
    std::vector<MaterialInst> list;
    if (device.ResetReturnJinBi() > 0) list.emplace_back(MaterialInst::ID_JinBi, Clamped(device.ResetReturnJinBi()));
    if (device.ResetReturnTuZhi() > 0)
        list.emplace_back(HouseEquipInst::ZuJianMaterialId, Clamped(device.ResetReturnTuZhi()));
    return list;
}

void HouseEquipResetModal::Ok() {
    if (!_houseEquipInst) return;
    GameRuntimeData& record = GameRuntimeData::Instance();
    if (!record.CostZuanShi(_houseEquipInst->ResetCostZuanShi())) {
        BuyZuanShiModal::Show();
        return;
    }
    // The refund is worked out from the device as it stands, so the list has to be built before
    // Reset changes the level.
    const std::vector<MaterialInst> list = RefundList(*_houseEquipInst);
    _houseEquipInst->Reset();
    // The refund is granted with the reset, not when its dialog closes.
    record.AddMaterials(list);
    // One save covers the payment, the reset and the refund, so it has to come after all three.
    record.OpSave();
    if (Base::UI::CanvasUi* canvas = Base::UI::CanvasUi::Instance()) canvas->CloseModal(GetGameObject());
    // With nothing to refund there is no reward dialog; the reset itself is already done and
    // saved.
    if (!list.empty()) BuySuccessModal::Show(list, false);
}

}  // namespace GM
