/*
 * Draws the flower's level, hourly gold and level-up cost straight from the game record, and
 * raises the level on a press. The modal keeps no state of its own, so it needs no Set:
 * OnActiveModal calls Refresh, and LevelUp changes the record, saves and calls Refresh again.
 */
#include "Main/UI/HuaModal.h"

#include <string>

#include "Base/UI/UIEventListener.h"
#include "Base/UI/UiSound.h"
#include "Base/i18n/I18NTranslation.h"
#include "Main/Common/GameUtils.h"
#include "Main/UI/Buy2Modal.h"
#include "Main/UI/Common/MaterialCost.h"
#include "Main/UI/Common/ScreenTexts.h"
#include "Main/UI/YaoSaiBuildModal.h"
#include "Save/GameRuntimeData.h"
#include "engine/core/GameObject.h"

namespace GM {

namespace st = ScreenTexts;
using Base::Util::i18n::I18NTranslation;

namespace {

// The pointer is dereferenced unchecked, so the record must already hold the Hua building.
BuildInst& Flower() { return *GameRuntimeData::Instance().BuildInst(static_cast<int>(BuildTypeEnum::Hua)); }

}  // namespace

void HuaModal::Awake() {
    Bind("OnActiveModal", [this] { OnActiveModal(); });
    AddEventListener("Content/LevelUpBtn")->OnClick.AddListener([this](eng::GameObject*, eng::PointerEventData&) {
        LevelUp();
    });
}

void HuaModal::Refresh() {
    const BuildInst& flower = Flower();
    if (auto* cost = ChildComponent<MaterialCost>("Content/Cost"))
        cost->SetCost(LevelUpCost, GameRuntimeData::Instance().MaterialNum(MaterialInst::ID_Build));
    st::SetText(Child("Content/Level"), GameUtils::LvText(true) + " " + std::to_string(flower.Level));
    st::SetText(Child("Content/Num"), std::to_string(flower.HuaJinBiPerHour()) + I18NTranslation::FormatText("651") +
                                          "/" + I18NTranslation::FormatText("1644"));
}

void HuaModal::LevelUp() {
    BuildInst& flower = Flower();
    // The maximum is tested before the payment, so a press at the top level costs nothing.
    if (flower.Level >= BuildInst::HuaMaxLevel) return;
    GameRuntimeData& record = GameRuntimeData::Instance();
    if (!record.CostMaterial(MaterialInst::ID_Build, LevelUpCost)) {
        Buy2Modal::ShowBuyBuild();
        return;
    }
    Base::UI::UiSound::Play(YaoSaiBuildModal::LevelUpSound, false);
    // The level rises only once the material is paid; the save then stores both together.
    ++flower.Level;
    record.OpSave();
    Refresh();
}

}  // namespace GM
