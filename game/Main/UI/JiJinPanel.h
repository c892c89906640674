#pragma once
// The growth fund, a second panel: one row per player level 1 to 100 with a free gold reward and two
// diamond tracks, each track unlocked once by its advert button ("JuniorFund", "AdvancedFund"). Rows above
// the player's level are grey; each reached tile is claimed once; the list opens at the player's row.
#include <string>

#include "Base/UI/BaseUi.h"
#include "Base/UI/UiBinding.h"

namespace cfg {
class CfgLevelUp;
}

namespace GM {

class JiJinPanel : public Base::UI::BaseUi {
public:
    using UiKind = Base::UI::UiKind;
    static constexpr const char* TemplatePath = "Prefabs/UIPanel/JiJinPanel";
    static constexpr const char* ItemPath = "Prefabs/UIMain/JiJin/RewardItem";
    static constexpr const char* ListPath = "List/Viewport/Content";
    static constexpr int MaxLevel = 100;
    static constexpr float ScrollOffsetY = -800;
    static constexpr float FlyOffsetX = 50;
    static constexpr Base::UI::UiBinding Bindings[] = {
        {"Head/Mid/Tip", UiKind::Rect},
        {"Head/Right/Tip", UiKind::Rect},
        {"Head/Mid/AdProgressBtn", UiKind::Image},
        {"Head/Right/AdProgressBtn", UiKind::Image},
        {"List", UiKind::ScrollRect},
        {ListPath, UiKind::Rect},
    };
    static constexpr Base::UI::UiBinding ItemBindings[] = {
        {"", UiKind::Image},
        {"LevelLine", UiKind::Rect},
        {"Level", UiKind::Image},
        {"Level/Value", UiKind::Text},
        {"Free", UiKind::Image},
        {"Mid", UiKind::Image},
        {"Right", UiKind::Image},
        {"Free/Num", UiKind::Text},
        {"Mid/Num", UiKind::Text},
        {"Right/Num", UiKind::Text},
        {"Free/Received", UiKind::Rect},
        {"Mid/Received", UiKind::Rect},
        {"Right/Received", UiKind::Rect},
        {"Mid/Lock", UiKind::Image},
        {"Right/Lock", UiKind::Image},
        {"Free/Image", UiKind::Image},
        {"Mid/Image", UiKind::Image},
        {"Right/Image", UiKind::Image},
        {"Line", UiKind::Image},
        {"Line2", UiKind::Image},
    };

    void Refresh();
    // The reward count of a fund text ("a,count"); 0 (logged) when it does not parse.
    static int FundCount(const std::string& text);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    void AddRow(eng::GameObject& list, const cfg::CfgLevelUp& row);
    void ScrollToPlayer();
};

}  // namespace GM
