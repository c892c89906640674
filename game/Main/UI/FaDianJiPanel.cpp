/*
 * Lists the stamina batches that can be claimed with a countdown to the next one, and starts or
 * speeds up the stamina research. The panel keeps no state of its own: Refresh rebuilds the whole
 * list from the saved record when the panel is enabled and then once a second. The actions change
 * the record first, save it, and update the buttons afterwards. Because tiles are replaced all the
 * time, a click names its batch by finish time and not by its position in the list.
 */
#include "Main/UI/FaDianJiPanel.h"

#include <algorithm>
#include <string>

#include "Base/UI/UIEventListener.h"
#include "Base/UI/UiSound.h"
#include "Base/Util/DateTime.h"
#include "Base/Util/TimeUtil.h"
#include "Base/i18n/I18NTranslation.h"
#include "Main/Common/GameUtils.h"
#include "Main/GameApp.h"
#include "Main/UI/BuySuccessModal.h"
#include "Main/UI/Common/Dialogs.h"
#include "Main/UI/Common/HmsTimeCountDown.h"
#include "Main/UI/Common/ScreenTexts.h"
#include "Main/UI/YaoSaiBuildModal.h"
#include "Save/GameRuntimeData.h"
#include "Save/RecordHooks.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace GM {

namespace st = ScreenTexts;
using ScreenTexts::Under;

namespace {

void SetCountDown(eng::GameObject* go, int64_t seconds) {
    if (auto* countdown = go ? go->GetComponent<HmsTimeCountDown>() : nullptr) countdown->SetRemainSecond(seconds);
}

}  // namespace

void FaDianJiPanel::Awake() {
    AddEventListener("OkBtn")->OnClick.AddListener(
        [this](eng::GameObject*, eng::PointerEventData&) { StartResearch(); });
    AddEventListener("SpeedUpBtn")->OnClick.AddListener([this](eng::GameObject*, eng::PointerEventData&) {
        SpeedUpResearch();
    });
}

void FaDianJiPanel::OnEnable() { Refresh(); }

void FaDianJiPanel::Start() {
    // The repeat is how the panel notices changes made to the record elsewhere; it subscribes to
    // no event for them.
    InvokeRepeating("Refresh", 1.0f, 1.0f, [this] { Refresh(); });
}

// At 13:00 the slots at 7 and 12 are passed over and today's 19:00 is returned. At exactly 22:00
// the strict comparison rejects the day's last slot, so the next day's 07:00 comes out. The first
// hit is the earliest only as long as ZhiZuoHours is in ascending order.
int64_t FaDianJiPanel::NextBatchTime(int64_t now) {
    const DateTime today = TimeUtil::ToDateTime(now).Date();
    for (int day = 0; day < 3; ++day)
        for (int hour : GameApp::ZhiZuoHours) {
            const int64_t slot = TimeUtil::ToTimestamp(today.AddDays(day).AddHours(hour));
            if (slot > now) return slot;
        }
    // With no later slot in the three days the result is now itself, which gives the caller a
    // countdown of 0.
    return now;
}

void FaDianJiPanel::Refresh() {
    // Done before the list and prefab are looked up, so the research buttons stay current even
    // when either is missing.
    RefreshBtns();
    eng::GameObject* list = Child(ListPath);
    if (!list) {
        eng::Log::Error(std::string("FaDianJiPanel: no \"") + ListPath + "\"");
        return;
    }
    // Without this, every refresh would append another full set of tiles.
    ClearChild(list);
    auto prefab = LoadPrefab(ItemPath);
    if (!prefab) return;
    const std::string amount = "X" + std::to_string(FaDianJiInst::TiLiAdd);
    eng::Handle<FaDianJiPanel> self(this);
    for (const FaDianJiInst& batch : GameRuntimeData::Instance().FaDianJiInsts) {
        if (batch.IsReceived) continue;
        eng::GameObject* item = prefab->Instantiate(&list->GetTransform());
        if (!item) continue;
        st::SetText(Under(*item, "Num"), amount);
        st::Show(Under(*item, "Time"), false);
        st::Show(Under(*item, "WaitReceive"), true);
        st::Show(Under(*item, "BuChong"), false);
        // The listener captures the time by value. A reference to the batch could not be kept,
        // since Claim erases elements from the list it lives in.
        const int64_t slot = batch.FinishTime;
        AddEventListener(item)->OnClick.AddListener([self, slot](eng::GameObject*, eng::PointerEventData&) {
            if (FaDianJiPanel* panel = self.Get()) panel->Claim(slot);
        });
    }
    // The last tile stands for the batch still to come: it has the countdown instead of the claim
    // mark, and no click listener.
    eng::GameObject* next = prefab->Instantiate(&list->GetTransform());
    if (!next) return;
    const int64_t now = RecordHooks::Now();
    st::SetText(Under(*next, "Num"), amount);
    st::Show(Under(*next, "Time"), true);
    SetCountDown(Under(*next, "Time"), NextBatchTime(now) - now);
    st::Show(Under(*next, "WaitReceive"), false);
    st::Show(Under(*next, "BuChong"), true);
}

// Erasing the batch is what prevents a double grant: a second click on the same tile finds no
// match and returns false.
bool FaDianJiPanel::Claim(int64_t finishTime) {
    GameRuntimeData& record = GameRuntimeData::Instance();
    auto& batches = record.FaDianJiInsts;
    auto it = std::find_if(batches.begin(), batches.end(),
                           [finishTime](const FaDianJiInst& b) { return !b.IsReceived && b.FinishTime == finishTime; });
    if (it == batches.end()) return false;
    batches.erase(it);
    record.AddMaterial(MaterialInst::ID_TILI, FaDianJiInst::TiLiAdd);
    // One save after both the removal and the grant stores them together.
    record.OpSave();
    BuySuccessModal::Show(MaterialInst::ID_TILI, FaDianJiInst::TiLiAdd);
    // Only the buttons are redrawn here; the claimed tile goes away with the next Refresh.
    RefreshBtns();
    return true;
}

void FaDianJiPanel::RefreshBtns() {
    GameRuntimeData& record = GameRuntimeData::Instance();
    const bool running = record.TiLiYanFaStartTime > 0;
    st::Show(Child("OkBtn"), !running);
    st::Show(Child("SpeedUpBtn"), running);
    if (running) SetCountDown(Child("SpeedUpBtn/Time/Value"), record.TiLiYanFaRemainSecond());
}

void FaDianJiPanel::StartResearch() {
    GameRuntimeData& record = GameRuntimeData::Instance();
    // A second start would reset the start time and lose the progress made so far.
    if (record.TiLiYanFaStartTime > 0) return;
    record.TiLiYanFaStartTime = RecordHooks::Now();
    record.OpSave();
    if (GameApp* app = GameApp::Instance) app->TiLiYanFa(record.TiLiYanFaRemainSecond());
    RefreshBtns();
}

void FaDianJiPanel::SpeedUpResearch() {
    GameRuntimeData& record = GameRuntimeData::Instance();
    if (record.TiLiYanFaStartTime <= 0) return;
    Dialog* dialog = Dialog::Show();
    if (!dialog) return;
    eng::Handle<FaDianJiPanel> self(this);
    // The price is worked out once, from the seconds left when the dialog opens.
    dialog->SetCostZuanShi(GameUtils::SpeedUpCostZuanShi(record.TiLiYanFaRemainSecond()))
        ->SetLapse(
            [] {
                // Turns true once the research has been finished or has run out of time, either of
                // which can happen while the dialog is open.
                const GameRuntimeData& r = GameRuntimeData::Instance();
                return r.TiLiYanFaStartTime <= 0 || r.TiLiYanFaRemainSecond() <= 0;
            },
            nullptr)
        ->Set("", Base::Util::i18n::I18NTranslation::FormatText(YaoSaiBuildModal::SpeedUpTextId), [self] {
            Base::UI::UiSound::Play(YaoSaiBuildModal::LevelUpSound, false);
            GameRuntimeData& r = GameRuntimeData::Instance();
            // The record is finished and saved even if the panel has closed meanwhile; only the
            // button redraw needs the panel.
            r.TiLiYanFaFinish();
            r.OpSave();
            if (FaDianJiPanel* panel = self.Get()) panel->RefreshBtns();
        });
}

}  // namespace GM
