/*
 * Rebuilds the list from the task table whenever the modal is enabled, taking progress and claim
 * state from the saved task records. Refresh empties the list and AddRow builds a row for each
 * task: reward tiles, progress bar, then the buttons that fit its state. A claim marks the record,
 * grants the materials and switches that row's button in place, without rebuilding the list. The
 * claim handler keeps the task id and looks up the record and table row again on each click.
 */
#include "Main/UI/TaskModal.h"

#include <algorithm>
#include <string>

#include "Base/UI/CanvasUi.h"
#include "Base/UI/UIEventListener.h"
#include "Base/Util/TablesUtil.h"
#include "Gen/CfgTask.h"
#include "Gen/Tables.h"
#include "Main/UI/Common/ProgressAnim.h"
#include "Main/UI/Common/RewardItem.h"
#include "Main/UI/Common/RewardRows.h"
#include "Save/GameRuntimeData.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/res/Template.h"

namespace GM {

using RewardRows::Find;

void TaskModal::OnEnable() { Refresh(); }

void TaskModal::Refresh() {
    eng::GameObject* list = Child(ListPath);
    if (!list) {
        eng::Log::Error(std::string("TaskModal: no child \"") + ListPath + "\"");
        return;
    }
    // The old rows go first, because OnEnable runs again on later openings and would otherwise
    // append a second set.
    ClearChild(list);
    for (const cfg::CfgTask& row : Base::Util::TablesUtil::Tables().TbTask().DataList()) AddRow(*list, row);
}

void TaskModal::AddRow(eng::GameObject& list, const cfg::CfgTask& row) {
    eng::GameObject* item = eng::Templates::Instantiate(ItemPath, &list.GetTransform());
    if (!item) return;
    const TaskInst& inst = GameRuntimeData::Instance().Task(row.Id);
    RewardRows::SetId(item, "Name", row.Desc);
    if (eng::GameObject* rewards = Find(item, "RewardList")) {
        ClearChild(rewards);
        const auto& materialTable = Base::Util::TablesUtil::Tables().TbMaterial();
        // The ids and amounts are parallel lists and the shorter one sets the length: three ids
        // with two amounts give two tiles.
        for (size_t i = 0; i < row.MaterialId.size() && i < row.MaterialNum.size(); ++i) {
            eng::GameObject* tile = eng::Templates::Instantiate(RewardItemPath, &rewards->GetTransform());
            auto* reward = tile ? tile->GetComponent<RewardItem>() : nullptr;
            if (!reward) continue;
            // The claim handler makes the same check, so a material whose tile stays empty is not
            // granted either.
            if (!materialTable.ContainsKey(row.MaterialId[i])) {
                eng::Log::Error("TaskModal: task " + std::to_string(row.Id) + " rewards material " +
                                std::to_string(row.MaterialId[i]) +
                                ", which is not in the table; its tile stays empty");
                continue;
            }
            reward->Set(row.MaterialId[i], row.MaterialNum[i], true, 1);
        }
    }
    const int total = row.TotalNum;
    // The count may run past the target. With 7 finished of 5 the row shows "5/5", and the bar is
    // filled from the same capped number.
    const int done = std::min(inst.FinishNum, total);
    RewardRows::SetBar(item, "Progress/Value", ProgressFill(done, total));
    RewardRows::SetText(item, "Progress/Text", std::to_string(done) + "/" + std::to_string(total));
    eng::GameObject* go = Find(item, "GoBtn");
    eng::GameObject* receive = Find(item, "ReceiveBtn");
    eng::GameObject* finish = Find(item, "Finish");
    if (inst.IsFinish()) {
        RewardRows::Show(go, "", false);
        // Exactly one of the two is shown for a finished task, depending on whether it was
        // claimed.
        RewardRows::Show(receive, "", !inst.IsReceived);
        RewardRows::Show(finish, "", inst.IsReceived);
        if (!receive) return;
        const int taskId = row.Id;
        // Held as handles, since a Refresh can clear this row while the handler still exists; the
        // results are treated as possibly null below.
        eng::Handle<eng::GameObject> receiveRef(receive), finishRef(finish);
        AddEventListener(receive)->OnClick.AddListener(
            [taskId, receiveRef, finishRef](eng::GameObject*, eng::PointerEventData&) {
                TaskInst& task = GameRuntimeData::Instance().Task(taskId);
                // A second click on an already claimed task ends here, so the rewards are granted
                // once.
                if (task.IsReceived) return;
                const cfg::CfgTask* taskRow = Base::Util::TablesUtil::Tables().TbTask().GetOrDefault(taskId);
                if (!taskRow) return;
                // Set before the goods are granted, so that a save made while granting already
                // contains the mark.
                task.IsReceived = true;
                eng::GameObject* button = receiveRef.Get();
                const eng::Vector3 pos = button ? button->GetTransform().Position() : eng::Vector3{};
                const auto& materialTable = Base::Util::TablesUtil::Tables().TbMaterial();
                bool granted = false;
                for (size_t i = 0; i < taskRow->MaterialId.size() && i < taskRow->MaterialNum.size(); ++i) {
                    if (!materialTable.ContainsKey(taskRow->MaterialId[i])) continue;  // logged when the row was shown
                    BaseUi::ClickReceive(pos, taskRow->MaterialId[i], taskRow->MaterialNum[i]);
                    granted = true;
                }
                // The mark reaches the file with the goods; with nothing granted it is saved by itself.
                if (!granted) GameRuntimeData::Instance().OpSave();
                GameRuntimeData::OnUpdateMainTabTip();
                RewardRows::Show(button, "", false);
                RewardRows::Show(finishRef.Get(), "", true);
            });
    } else {
        // "Finish" is not touched for an unfinished task; it stays as the template has it.
        RewardRows::Show(go, "", true);
        RewardRows::Show(receive, "", false);
        if (go)
            AddEventListener(go)->OnClick.AddListener([](eng::GameObject*, eng::PointerEventData&) {
                if (auto* canvas = Base::UI::CanvasUi::Instance()) canvas->CloseModal();
            });
    }
}

}  // namespace GM
