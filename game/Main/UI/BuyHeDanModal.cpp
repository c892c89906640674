/*
 * Sells one bomb for diamonds and pauses a running battle for as long as the dialog lives. Start
 * takes the hold and shows the price, Buy pays, raises the workshop's count, saves and closes, and
 * OnDestroy gives the hold back however the dialog ended.
 */
#include "Main/UI/BuyHeDanModal.h"

#include <string>

#include "Base/UI/CanvasUi.h"
#include "Base/UI/UIEventListener.h"
#include "Base/UI/UiSound.h"
#include "Main/Common/GameUtils.h"
#include "Main/Fight/FightManager.h"
#include "Main/UI/BuyZuanShiModal.h"
#include "Save/BuildInst.h"
#include "Save/GameRuntimeData.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Text.h"

namespace GM {

namespace {
constexpr const char* GrantSound = "升级和进阶音效";

// Returns a reference into the saved record, so a change to its count is what the next OpSave
// writes.
BuildInst& Workshop() { return *GameRuntimeData::Instance().BuildInst(static_cast<int>(BuildTypeEnum::HeDan)); }
}  // namespace

BuyHeDanModal* BuyHeDanModal::Show() {
    Base::UI::CanvasUi* canvas = Base::UI::CanvasUi::Instance();
    if (!canvas) {
        eng::Log::Error(std::string("no screen manager to open ") + TemplatePath);
        return nullptr;
    }
    eng::GameObject* go = canvas->ShowModal(TemplatePath);
    if (!go) return nullptr;
    auto* modal = go->GetComponent<BuyHeDanModal>();
    return modal ? modal : go->AddComponent<BuyHeDanModal>();
}

// The buyer pays for the bomb and for skipping its whole build time; both the label and the
// payment use this sum.
int BuyHeDanModal::BuyCost() {
    return BuildInst::HeDanBuyCostZuanShi() + GameUtils::SpeedUpCostZuanShi(BuildInst::HeDanBuildSeconds);
}

void BuyHeDanModal::Awake() {
    AddEventListener("Content/OkBtn")->OnClick.AddListener([this](eng::GameObject*, eng::PointerEventData&) { Buy(); });
}

void BuyHeDanModal::Start() {
    // Outside a battle nothing is held.
    if (auto* fight = Main::Fight::BattleState::Current()) {
        fight->Pause(PauseSource);
        // Remembers that a hold was taken, so OnDestroy releases nothing when the dialog opened
        // outside a battle.
        _paused = true;
    }
    Refresh();
}

void BuyHeDanModal::Refresh() {
    Workshop().HeDanRefreshNum();
    if (auto* price = ChildComponent<eng::Text>("Content/OkBtn/Text")) price->SetText(std::to_string(BuyCost()));
}

void BuyHeDanModal::Buy() {
    GameRuntimeData& record = GameRuntimeData::Instance();
    // On failure the diamond dialog opens over this one, which stays open for another try.
    if (!record.CostZuanShi(BuyCost())) {
        BuyZuanShiModal::Show();
        return;
    }
    Base::UI::UiSound::Play(GrantSound, true);
    BuildInst& workshop = Workshop();
    if (workshop.Num < INT32_MAX) workshop.Num += 1;
    record.OpSave();
    // From here on only statics are used, so nothing depends on this dialog outliving its close.
    // Listeners hear of the new count after it is saved.
    if (Base::UI::CanvasUi* canvas = Base::UI::CanvasUi::Instance()) canvas->CloseModal();
    GameRuntimeData::OnHeDanNumChange();
}

void BuyHeDanModal::OnDestroy() {
    BaseUi::OnDestroy();
    if (!_paused) return;
    // Cleared first, so the hold is released at most once.
    _paused = false;
    // Releases only this dialog's hold; a battle already gone is left alone.
    if (auto* fight = Main::Fight::BattleState::Current()) fight->Resume(PauseSource);
}

}  // namespace GM
