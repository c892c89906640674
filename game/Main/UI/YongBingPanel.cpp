/*
 * Draws one page of mercenary tiles from the config table plus the two placed figures, and turns
 * presses into changes of the player record. Placing and taking off share one route: change the
 * record, save it, then Refresh, which rebuilds the tiles from scratch so that no old tile has to
 * be kept in step. A tile holds either the record's own instance or a temporary one, and Owned
 * tells them apart. While the panel is enabled, level-up and stage-up events lead to Refresh as
 * well.
 */
#include "Main/UI/YongBingPanel.h"

#include <algorithm>
#include <string>

#include "Base/UI/UIEventListener.h"
#include "Base/UI/UiSound.h"
#include "Base/Util/TablesUtil.h"
#include "Gen/CfgYongBing.h"
#include "Gen/Tables.h"
#include "Main/Common/GameHelper.h"
#include "Main/Common/GameUtils.h"
#include "Main/Common/TableHelper.h"
#include "Main/UI/Common/ScreenTexts.h"
#include "Main/UI/Common/YongBingItem.h"
#include "Main/UI/YongBingDetModal.h"
#include "Main/UI/YongBingReplaceModal.h"
#include "Save/GameRuntimeData.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Controls.h"

namespace GM {

namespace st = ScreenTexts;
using ScreenTexts::Under;

namespace {

// Returns the first instance on that side, or null when the side is empty; null entries in the
// list are skipped.
YongBingInstPtr PlacedAt(YongBingUpPosEnum pos) {
    for (const auto& y : GameRuntimeData::Instance().YongBingInsts)
        if (y && y->UpPos == pos) return y;
    return nullptr;
}

// Compares pointers, not ids: an instance freshly made by YongBingInstOrCreate has a valid id but
// is not in the record's list, so it counts as not owned. Null is not owned either.
bool Owned(const YongBingInstPtr& inst) {
    const auto& list = GameRuntimeData::Instance().YongBingInsts;
    return inst && std::find(list.begin(), list.end(), inst) != list.end();
}

void SetInteractable(eng::GameObject* go, bool on) {
    if (auto* button = go ? go->GetComponent<eng::Button>() : nullptr) button->SetInteractable(on);
}

}  // namespace

void YongBingPanel::Awake() {
    AddEventListener("PrevBtn")->OnClick.AddListener([this](eng::GameObject*, eng::PointerEventData&) { PrevPage(); });
    AddEventListener("NextBtn")->OnClick.AddListener([this](eng::GameObject*, eng::PointerEventData&) { NextPage(); });
    const std::pair<const char*, YongBingUpPosEnum> sides[] = {{"YongBing1", YongBingUpPosEnum::Left},
                                                               {"YongBing2", YongBingUpPosEnum::Right}};
    for (const auto& [path, pos] : sides) {
        // A plain copy, because a structured binding cannot portably be captured by a lambda
        // before C++20.
        const YongBingUpPosEnum p = pos;
        AddEventListener(path)->OnClick.AddListener([p](eng::GameObject*, eng::PointerEventData&) {
            // The side is looked up at press time, so the detail follows later placements; a press
            // on an empty side does nothing.
            if (YongBingInstPtr placed = PlacedAt(p)) YongBingDetModal::Show(placed);
        });
    }
}

void YongBingPanel::Start() {
    if (auto* role = ChildComponent<eng::SkeletonAnimation>("Role")) GameHelper::SetHeroSkin(*role);
}

void YongBingPanel::OnEnable() {
    // The handler goes through a handle and checks it, so an event that arrives after the panel is
    // gone is ignored.
    eng::Handle<YongBingPanel> self(this);
    auto handler = [self](YongBingInst& inst) {
        if (YongBingPanel* panel = self.Get()) panel->OnRefreshYongBing(inst);
    };
    _levelUpSubscription = GameRuntimeData::OnYongBingLevelUp.Add(handler);
    _stageUpSubscription = GameRuntimeData::OnYongBingStageUp.Add(handler);
    Refresh();
}

// Pairs with OnEnable: without the removal each new enabling would add another pair of handlers,
// and one event would rebuild the list several times. -1 marks "not subscribed".
void YongBingPanel::OnDisable() {
    GameRuntimeData::OnYongBingLevelUp.Remove(_levelUpSubscription);
    GameRuntimeData::OnYongBingStageUp.Remove(_stageUpSubscription);
    _levelUpSubscription = _stageUpSubscription = -1;
}

int YongBingPanel::MaxPage() const {
    return MaxPage(static_cast<int>(Base::Util::TablesUtil::Tables().TbYongBing().DataList().size()));
}

YongBingInstPtr YongBingPanel::YongBingInstOrCreate(const cfg::CfgYongBing& yongBing) {
    if (YongBingInstPtr own = GameRuntimeData::Instance().YongBingInst(yongBing.Id)) return own;
    return std::make_shared<YongBingInst>(yongBing.Id);
}

void YongBingPanel::Refresh() {
    eng::GameObject* list = Child("List");
    if (!list) {
        eng::Log::Error("YongBingPanel: no \"List\"");
        return;
    }
    ClearChild(list);
    // Runs before the prefab is loaded, so the preview is updated even if no tile can be made.
    GameUtils::UpdateYongBingPreview(GetTransform());
    SetInteractable(Child("PrevBtn"), _currentPageIndex > 0);
    // The last index is MaxPage() - 1: 13 rows give (13 + 5) / 6 = 3 pages, so Next is off at
    // index 2. An empty table gives 0 pages and both buttons are off.
    SetInteractable(Child("NextBtn"), _currentPageIndex < MaxPage() - 1);
    auto prefab = LoadPrefab(ItemPath);
    if (!prefab) return;
    const auto& rows = Base::Util::TablesUtil::Tables().TbYongBing().DataList();
    // Cuts the last page short: with 13 rows, index 2 covers rows 12 up to min(13, 18) = 13, which
    // is a single tile.
    const int end = std::min(static_cast<int>(rows.size()), _currentPageIndex * PageSize + PageSize);
    for (int i = _currentPageIndex * PageSize; i < end; ++i) AddTile(*list, *prefab, rows[i]);
}

void YongBingPanel::AddTile(eng::GameObject& list, const eng::Template& prefab, const cfg::CfgYongBing& row) {
    eng::GameObject* item = prefab.Instantiate(&list.GetTransform());
    if (!item) return;
    YongBingInstPtr inst = YongBingInstOrCreate(row);
    const bool owned = Owned(inst);
    st::Show(Under(*item, "Lock"), !owned);
    // The dot means something different by ownership: an owned mercenary can gain a level or a
    // stage, one not owned can be unlocked.
    st::Show(Under(*item, "Tip"), owned ? inst->CanLevelUp() || inst->CanStageUp() : TableHelper::CanUnlock(row));
    st::Show(Under(*item, "Up"), inst->IsUp());
    st::Show(Under(*item, "DownBtn"), inst->IsUp());
    st::Show(Under(*item, "UpBtn"), !inst->IsUp());
    if (auto* tile = item->GetComponent<YongBingItem>()) tile->Set(*inst);
    // The captured shared pointer keeps a temporary instance alive for as long as the handler
    // exists, so the detail also opens for a mercenary not owned.
    AddEventListener(item)->OnClick.AddListener(
        [inst](eng::GameObject*, eng::PointerEventData&) { YongBingDetModal::Show(inst); });
    eng::Handle<YongBingPanel> self(this);
    // The listener's own press sound is turned off here and on DownBtn because Place and TakeOff
    // play EquipSound themselves.
    if (eng::GameObject* up = Under(*item, "UpBtn"))
        AddEventListener(up)->SetPlayAudioEffect(false)->OnClick.AddListener(
            [self, inst](eng::GameObject*, eng::PointerEventData&) {
                if (YongBingPanel* panel = self.Get()) panel->Place(inst);
            });
    if (eng::GameObject* down = Under(*item, "DownBtn"))
        AddEventListener(down)->SetPlayAudioEffect(false)->OnClick.AddListener(
            [self, inst](eng::GameObject*, eng::PointerEventData&) {
                if (YongBingPanel* panel = self.Get()) panel->TakeOff(inst);
            });
}

void YongBingPanel::PrevPage() {
    if (_currentPageIndex <= 0) return;
    --_currentPageIndex;
    Refresh();
}

void YongBingPanel::NextPage() {
    if (_currentPageIndex >= MaxPage() - 1) return;
    ++_currentPageIndex;
    Refresh();
}

// Ignores an instance the record does not hold. With none or one placed the mercenary goes up
// directly; with two, the replace modal takes over and nothing is changed, played or saved here.
void YongBingPanel::Place(const YongBingInstPtr& inst) {
    if (!Owned(inst)) return;
    GameRuntimeData& record = GameRuntimeData::Instance();
    int placed = 0;
    for (const auto& y : record.YongBingInsts) placed += y && y->IsUp() ? 1 : 0;
    if (placed > 1) {
        YongBingReplaceModal::Show(inst);
        return;
    }
    Base::UI::UiSound::Play(EquipSound, false);
    record.YongBingUp(*inst);
    // Saved after the change so that the new placement is what gets written; Refresh then swaps
    // the tile's buttons and mark.
    record.OpSave();
    Refresh();
}

void YongBingPanel::TakeOff(const YongBingInstPtr& inst) {
    if (!Owned(inst)) return;
    Base::UI::UiSound::Play(EquipSound, false);
    GameRuntimeData::Instance().YongBingDown(*inst);
    GameRuntimeData::Instance().OpSave();
    Refresh();
}

}  // namespace GM
