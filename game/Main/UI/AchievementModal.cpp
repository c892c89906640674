/*
 * Shows the achievements of the configuration table and lets the player claim the finished ones.
 * Each time the modal is enabled, Refresh empties the list and AddRow builds one item per table
 * row, in one of three states: unfinished, claimable or received. Pressing a claim button leads to
 * Receive, which marks the player record, starts the reward animation and refreshes, so the row
 * comes back as received.
 */
#include "Main/UI/AchievementModal.h"

#include <string>

#include "Base/UI/CanvasUi.h"
#include "Base/UI/UIEventListener.h"
#include "Base/UI/UiSound.h"
#include "Base/Util/TablesUtil.h"
#include "Gen/CfgAchievement.h"
#include "Gen/Tables.h"
#include "Main/Common/TableHelper.h"
#include "Main/UI/Common/ProgressAnim.h"
#include "Main/UI/Common/RewardRows.h"
#include "Save/GameRuntimeData.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/res/Template.h"
#include "engine/ui/Image.h"

namespace GM {

namespace {
constexpr const char* ClaimSound = "升级和进阶音效";
}

using RewardRows::Find;

void AchievementModal::OnEnable() { Refresh(); }

void AchievementModal::Refresh() {
    eng::GameObject* list = Child(ListPath);
    if (!list) {
        eng::Log::Error(std::string("AchievementModal: no child \"") + ListPath + "\"");
        return;
    }
    ClearChild(list);
    for (const cfg::CfgAchievement& row : Base::Util::TablesUtil::Tables().TbAchievement().DataList())
        AddRow(*list, row);
}

void AchievementModal::AddRow(eng::GameObject& list, const cfg::CfgAchievement& row) {
    eng::GameObject* item = eng::Templates::Instantiate(ItemPath, &list.GetTransform());
    if (!item) return;
    item->SetName(std::to_string(row.Id));
    const ::AchieveNum progress = TableHelper::AchieveNum(row);
    RewardRows::SetId(item, "Name", row.Name);
    RewardRows::SetId(item, "Desc", row.Desc);
    if (eng::GameObject* icon = Find(item, "Icon"))
        if (auto* image = icon->GetComponent<eng::Image>()) image->SetSprite(IconPrefix + std::to_string(row.Id));
    if (eng::GameObject* bar = Find(item, "Progress"))
        if (auto* ui = bar->GetComponent<ProgressUI>()) ui->Set(progress.Num, progress.Total);
    RewardRows::SetText(item, "ReceiveBtn/Reward/Value", "x" + std::to_string(row.Reward));
    eng::GameObject* receive = Find(item, "ReceiveBtn");
    // Both start hidden whatever the template shows; the branches below reveal just what fits the
    // state.
    RewardRows::Show(receive, "", false);
    RewardRows::Show(item, "Received", false);
    eng::GameObject* go = Find(item, "GoBtn");
    if (!progress.IsComplete()) {
        RewardRows::Show(go, "", true);
        if (go)
            AddEventListener(go)->OnClick.AddListener([](eng::GameObject*, eng::PointerEventData&) {
                if (auto* canvas = Base::UI::CanvasUi::Instance()) canvas->CloseModal();
            });
        return;
    }
    RewardRows::Show(go, "", false);
    if (GameRuntimeData::Instance().Achievement(row.Id).IsReceived) {
        RewardRows::Show(item, "Received", true);
        return;
    }
    RewardRows::Show(receive, "", true);
    if (!receive) return;
    // A handle instead of this: the press may come after the modal is gone, and Get then yields
    // null.
    eng::Handle<AchievementModal> self(this);
    // Points at the table row itself, not at a copy, so the tables must stay loaded while the
    // button can be pressed.
    const cfg::CfgAchievement* achievement = &row;
    // The button's own press sound is off because Receive plays the claim sound.
    AddEventListener(receive)->SetPlayAudioEffect(false)->OnClick.AddListener(
        [self, achievement](eng::GameObject* pressed, eng::PointerEventData&) {
            if (AchievementModal* modal = self.Get()) modal->Receive(*achievement, pressed);
        });
}

void AchievementModal::Receive(const cfg::CfgAchievement& row, eng::GameObject* button) {
    // A reference into the player record, so setting the flag below changes the record itself.
    AchievementInst& claim = GameRuntimeData::Instance().Achievement(row.Id);
    // Checked again at the press, since the row shows the state from when it was built; a second
    // press on a claimed row grants nothing.
    if (claim.IsReceived || !TableHelper::AchieveNum(row).IsComplete()) return;
    Base::UI::UiSound::Play(ClaimSound, false);
    // Marked before the reward starts, so a repeated call from there on stops at the check above.
    claim.IsReceived = true;
    // Read before Refresh clears the list that holds the button. Without a button the animation
    // starts at the origin.
    const eng::Vector3 pos = button ? button->GetTransform().Position() : eng::Vector3{};
    PlayAddZuanShiAnim({pos.X, pos.Y}, row.Reward);
    GameRuntimeData::OnUpdateMainTabTip();
    Refresh();
}

}  // namespace GM
