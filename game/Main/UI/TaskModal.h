#pragma once
// The daily tasks: one row per task with its rewards and progress (at most the target); an unfinished
// task's "GoBtn" closes the modal, a finished one's "ReceiveBtn" claims its rewards once.
#include "Base/UI/BaseUi.h"
#include "Base/UI/UiBinding.h"

namespace cfg {
class CfgTask;
}

namespace GM {

class TaskModal : public Base::UI::BaseUi {
public:
    using UiKind = Base::UI::UiKind;
    static constexpr const char* TemplatePath = "Prefabs/UIPanel/TaskModal";
    static constexpr const char* ItemPath = "Prefabs/UIMain/Task/TaskItem";
    static constexpr const char* RewardItemPath = "Prefabs/UIMain/Common/RewardItem";
    static constexpr const char* ListPath = "Content/List/Viewport/Content";
    static constexpr Base::UI::UiBinding Bindings[] = {{ListPath, UiKind::Rect}};
    static constexpr Base::UI::UiBinding ItemBindings[] = {
        {"Name", UiKind::Text},          {"RewardList", UiKind::Rect}, {"Progress/Value", UiKind::Rect},
        {"Progress/Text", UiKind::Text}, {"GoBtn", UiKind::Button},    {"ReceiveBtn", UiKind::Button},
        {"Finish", UiKind::Rect},
    };

    void Refresh();

protected:
    void OnEnable() override;

private:
    void AddRow(eng::GameObject& list, const cfg::CfgTask& row);
};

}  // namespace GM
