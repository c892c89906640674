/*
 * Shows what resetting one weapon costs and gives back, then carries the reset out. Set stores the
 * weapon record, and Refresh reads cost and refunds from it anew whenever the modal is on top
 * again, for instance after the diamond store closes. The tiles and the payout both take their
 * amounts from Refunds, so what is shown is what is added. Ok pays first and touches the weapon
 * only once the payment went through.
 */
#include "Main/UI/WeaponResetModal.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>

#include "Base/UI/CanvasUi.h"
#include "Base/UI/UIEventListener.h"
#include "Base/Util/MyUtil.h"
#include "Gen/CfgWeapon.h"
#include "Main/Common/GameUtils.h"
#include "Main/UI/BuySuccessModal.h"
#include "Main/UI/BuyZuanShiModal.h"
#include "Main/UI/Common/RewardItem.h"
#include "Main/UI/Common/ScreenTexts.h"
#include "Save/GameRuntimeData.h"
#include "Save/WeaponInst.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace GM {

namespace {

// Brings a 64-bit total into the range of int instead of letting it wrap: 3,000,000,000 becomes
// 2,147,483,647 and a negative total becomes 0.
int Clamped(int64_t n) { return static_cast<int>(std::clamp<int64_t>(n, 0, std::numeric_limits<int>::max())); }

// Gold, the weapon's drawings and forging stones a reset gives back, in that order.
std::array<std::pair<int, int64_t>, 3> Refunds(const WeaponInst& w) {
    return {{{MaterialInst::ID_JinBi, w.ResetReturnJinBi()},
             {WeaponResetModal::WeaponTuZhiId, w.ResetReturnTuZhi()},
             {MaterialInst::ID_DuanZhaoShi, w.ResetReturnDuanZhaoShi()}}};
}

}  // namespace

void WeaponResetModal::Awake() {
    Bind("OnActiveModal", [this] { OnActiveModal(); });
    AddEventListener("Content/OkBtn")->OnClick.AddListener([this](eng::GameObject*, eng::PointerEventData&) { Ok(); });
}

void WeaponResetModal::Set(std::shared_ptr<WeaponInst> weaponInst) {
    _weaponInst = std::move(weaponInst);
    Refresh();
}

void WeaponResetModal::OnActiveModal() {
    // The message can arrive before Set has given the modal a weapon.
    if (_weaponInst) Refresh();
}

// Uses _weaponInst untested, so call it only behind Refresh's null check. The level comes as text
// because the second icon shows the weapon after the reset, at level 0.
void WeaponResetModal::SetWeaponIcon(const char* path, int quality, const std::string& levelText) {
    const std::string base(path);
    if (auto* bg = ChildComponent<eng::Image>(base)) bg->SetSprite("Material/bg" + std::to_string(quality));
    if (auto* icon = ChildComponent<eng::Image>(base + "/Icon")) {
        icon->SetSprite("Weapon/" + std::to_string(_weaponInst->DataId));
        MyUtil::ImageFitParent(*icon, IconFit);
    }
    ScreenTexts::SetText(Child(base + "/Num"), GameUtils::LvText(true) + levelText);
}

void WeaponResetModal::Refresh() {
    if (!_weaponInst) return;
    const WeaponInst& w = *_weaponInst;
    ScreenTexts::SetText(Child("Content/OkBtn/Cost/Value"), std::to_string(w.ResetCostZuanShi()));
    SetWeaponIcon("Content/Equip", w.Quality, std::to_string(w.Level));
    SetWeaponIcon("Content/ReturnList/1", w.StartQuality(), "0");
    const auto refunds = Refunds(w);
    const char* tiles[] = {"Content/ReturnList/2", "Content/ReturnList/3", "Content/ReturnList/4"};
    for (int i = 0; i < 3; ++i) {
        if (auto* bg = ChildComponent<eng::Image>(tiles[i])) bg->SetSprite("Material/bg3");
        eng::GameObject* tile = Child(tiles[i]);
        if (auto* reward = tile ? tile->GetComponent<RewardItem>() : nullptr)
            reward->Set(refunds[i].first, Clamped(refunds[i].second), true, 1);
    }
}

std::vector<MaterialInst> WeaponResetModal::RefundList(const WeaponInst& weapon) {
    std::vector<MaterialInst> list;
    for (const auto& [id, num] : Refunds(weapon))
        if (num > 0) list.emplace_back(id, Clamped(num));
    return list;
}

void WeaponResetModal::Ok() {
    if (!_weaponInst) return;
    GameRuntimeData& record = GameRuntimeData::Instance();
    if (!record.CostZuanShi(_weaponInst->ResetCostZuanShi())) {
        BuyZuanShiModal::Show();
        return;
    }
    // Must come before Reset: the refunds depend on the level and steps the weapon still has,
    // which the reset takes away.
    const std::vector<MaterialInst> list = RefundList(*_weaponInst);
    _weaponInst->Reset();
    record.AddMaterials(list);
    record.OpSave();
    if (Base::UI::CanvasUi* canvas = Base::UI::CanvasUi::Instance()) canvas->CloseModal(GetGameObject());
    // A weapon with nothing to refund, where every amount is 0, is reset without the reward popup.
    if (!list.empty()) BuySuccessModal::Show(list, false);
}

}  // namespace GM
