#pragma once
// The skill centre, a second panel: one row per main skill with its picture, level, manual progress
// and reminder dot, or its lock and unlock level; a row opens the skill's detail.
#include "Base/UI/BaseUi.h"
#include "Base/UI/UiBinding.h"

class SkillInst;

namespace GM {

class SkillPanel : public Base::UI::BaseUi {
public:
    using UiKind = Base::UI::UiKind;
    static constexpr const char* TemplatePath = "Prefabs/UIPanel/SkillPanel";
    static constexpr const char* ItemPath = "Prefabs/UIMain/Skill/SkillItem";
    static constexpr const char* ListPath = "List/Viewport/Content";
    static constexpr Base::UI::UiBinding Bindings[] = {{ListPath, UiKind::Rect}};
    static constexpr Base::UI::UiBinding ItemBindings[] = {
        {"", UiKind::Image},     {"Icon", UiKind::Image},  {"Level", UiKind::Text},     {"Exp", UiKind::Image},
        {"Tip", UiKind::Object}, {"Lock", UiKind::Object}, {"Lock/Desc", UiKind::Text},
    };

    void Refresh();
    void OnSkillLevelUp(SkillInst&) { Refresh(); }
    // The manual bar of an owned skill: stock / cost, full when the cost is 0 (the top level).
    static float ExpFill(int stock, int cost);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int _subscription = -1;
};

}  // namespace GM
