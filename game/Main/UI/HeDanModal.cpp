/*
 * Shows and changes the HeDan building entry, which lives in the player's record; the modal keeps
 * no copy, so each action fetches it anew. Making and levelling up follow one order: test the
 * state, charge ZuanShi, change the entry, save, redraw. Speeding up goes through a dialog
 * instead, whose callbacks may run after the modal is gone.
 */
#include "Main/UI/HeDanModal.h"

#include <string>

#include "Base/UI/UIEventListener.h"
#include "Base/UI/UiSound.h"
#include "Base/Util/MyUtil.h"
#include "Base/i18n/I18NTranslation.h"
#include "Main/Common/GameUtils.h"
#include "Main/UI/BuyZuanShiModal.h"
#include "Main/UI/Common/Dialogs.h"
#include "Main/UI/Common/HmsTimeCountDown.h"
#include "Main/UI/Common/ScreenTexts.h"
#include "Main/UI/YaoSaiBuildModal.h"
#include "Save/GameRuntimeData.h"
#include "engine/core/GameObject.h"

namespace GM {

namespace st = ScreenTexts;

// The lookup's result is dereferenced untested, so the record must hold a HeDan entry before the
// modal is shown.
BuildInst& HeDanModal::Workshop() {
    return *GameRuntimeData::Instance().BuildInst(static_cast<int>(BuildTypeEnum::HeDan));
}

void HeDanModal::Awake() {
    auto on = [this](const char* path, void (HeDanModal::*action)()) {
        AddEventListener(path)->OnClick.AddListener(
            [this, action](eng::GameObject*, eng::PointerEventData&) { (this->*action)(); });
    };
    on("Content/BuildBtn", &HeDanModal::Make);
    on("Content/SpeedUpBtn", &HeDanModal::SpeedUp);
    on("Content/LevelUpBtn", &HeDanModal::LevelUp);
}

void HeDanModal::OnEnable() { Refresh(); }

void HeDanModal::Refresh() {
    BuildInst& b = Workshop();
    // Must come before the fields are read, so that the count and the production state shown below
    // are the updated ones.
    b.HeDanRefreshNum();
    st::SetText(Child("Content/BuildBtn/Cost/Value"), std::to_string(BuildInst::HeDanBuyCostZuanShi()));
    // For whole numbers this is the same limit as in LevelUp: with a maximum of 10, level 9 hides
    // the mark and level 10 shows it.
    st::Show(Child("Content/LevelUpBtn/Disable"), b.Level > BuildInst::HeDanMaxLevel - 1);
    st::SetText(Child("Content/Level"), GameUtils::LvText(true) + " " + std::to_string(b.Level));
    st::SetSuffix(Child("Content/Damage"), ": " + MyUtil::ToPercentShow(b.HeDanDamageRate()));
    st::SetSuffix(Child("Content/Num"), ": " + std::to_string(b.Num));
    st::Show(Child("Content/SpeedUpBtn"), b.IsBuildingHeDan);
    st::Show(Child("Content/BuildBtn"), !b.IsBuildingHeDan);
    eng::GameObject* speedUp = Child("Content/SpeedUpBtn");
    if (b.IsBuildingHeDan && speedUp)
        if (auto* countdown = speedUp->GetComponentInChildren<HmsTimeCountDown>(true))
            countdown->SetRemainSecond(b.HeDanBuildRemainSecond());
}

void HeDanModal::Make() {
    BuildInst& b = Workshop();
    // One bomb at a time: while one is in production nothing is charged.
    if (b.IsBuildingHeDan) return;
    GameRuntimeData& record = GameRuntimeData::Instance();
    // A refused charge changes nothing and leads to the purchase modal instead.
    if (!record.CostZuanShi(BuildInst::HeDanBuyCostZuanShi())) {
        BuyZuanShiModal::Show();
        return;
    }
    Base::UI::UiSound::Play(YaoSaiBuildModal::LevelUpSound, false);
    b.HeDanBuy();
    record.OpSave();
    // Redrawing swaps the build button for the speed-up button and starts its countdown.
    Refresh();
}

void HeDanModal::SpeedUp() {
    BuildInst& b = Workshop();
    if (!b.IsBuildingHeDan) return;
    Dialog* dialog = Dialog::Show();
    if (!dialog) return;
    eng::Handle<HeDanModal> self(this);
    // The price is worked out once, from the seconds left when the dialog opens.
    dialog->SetCostZuanShi(GameUtils::SpeedUpCostZuanShi(b.HeDanBuildRemainSecond()))
        ->SetLapse(
            [] {
                // Production can end while the dialog is open, and then there is nothing left to
                // speed up. The entry is read anew at each check, with no tie to the modal.
                const BuildInst& w = Workshop();
                return !w.IsBuildingHeDan || w.HeDanBuildRemainSecond() <= 0;
            },
            nullptr)
        ->Set("", Base::Util::i18n::I18NTranslation::FormatText(YaoSaiBuildModal::SpeedUpTextId), [self] {
            Base::UI::UiSound::Play(YaoSaiBuildModal::LevelUpSound, false);
            Workshop().HeDanBuildSpeedUp();
            GameRuntimeData::Instance().OpSave();
            // The speed-up is already applied and saved by now; the modal is needed just for the
            // redraw, so its absence does no harm.
            if (HeDanModal* modal = self.Get()) modal->Refresh();
        });
}

void HeDanModal::LevelUp() {
    BuildInst& b = Workshop();
    // Tested before the charge, so a click at the highest level costs nothing.
    if (b.Level >= BuildInst::HeDanMaxLevel) return;
    GameRuntimeData& record = GameRuntimeData::Instance();
    if (!record.CostZuanShi(BuildInst::HeDanLevelUpCostZuanShi())) {
        BuyZuanShiModal::Show();
        return;
    }
    Base::UI::UiSound::Play(YaoSaiBuildModal::LevelUpSound, false);
    ++b.Level;
    record.OpSave();
    Refresh();
}

}  // namespace GM
