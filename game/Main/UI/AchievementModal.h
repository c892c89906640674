#pragma once
// The achievements: one row per achievement with its progress; an incomplete one's "GoBtn" closes the
// modal, a complete one's "ReceiveBtn" claims its diamonds once (flying to the top bar).
#include "Base/UI/BaseUi.h"
#include "Base/UI/UiBinding.h"

namespace cfg {
class CfgAchievement;
}

namespace GM {

class AchievementModal : public Base::UI::BaseUi {
public:
    using UiKind = Base::UI::UiKind;
    static constexpr const char* TemplatePath = "Prefabs/UIPanel/AchieveModal";
    static constexpr const char* ItemPath = "Prefabs/UIMain/Achieve/AchieveItem";
    static constexpr const char* ListPath = "Content/List/Viewport/Content";
    static constexpr const char* IconPrefix = "IconAchieve/";
    static constexpr Base::UI::UiBinding Bindings[] = {{ListPath, UiKind::Rect}};
    static constexpr Base::UI::UiBinding ItemBindings[] = {
        {"Name", UiKind::Text},      {"Desc", UiKind::Text},           {"Icon", UiKind::Image},
        {"Progress", UiKind::Image}, {"Progress/Value", UiKind::Rect}, {"Progress/Text", UiKind::Text},
        {"GoBtn", UiKind::Button},   {"ReceiveBtn", UiKind::Button},   {"ReceiveBtn/Reward/Value", UiKind::Text},
        {"Received", UiKind::Rect},
    };

    void Refresh();
    // The claim of one complete achievement from the pressed button; nothing when taken already.
    void Receive(const cfg::CfgAchievement& row, eng::GameObject* button);

protected:
    void OnEnable() override;

private:
    void AddRow(eng::GameObject& list, const cfg::CfgAchievement& row);
};

}  // namespace GM
