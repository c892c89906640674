#pragma once
// The daily top-up event, a tab of "HuoDongPanel": a round of seven reached days at the threshold its
// toggle picks (60 or 300 diamonds a day), a reward for each reached day and cumulative rewards at 2, 4
// and 6 reached days. Rebuilt when shown, when a toggle turns on and on every top-up change.
#include <vector>

#include "Base/UI/BaseUi.h"
#include "Base/UI/UiBinding.h"
#include "Save/MaterialInst.h"

class HuoDongDayRoundChongZhiInst;
class HuoDongChongZhiInst;

namespace cfg {
class CfgHuoDong;
}

namespace GM {

class HuoDongDayTab : public Base::UI::BaseUi {
public:
    using UiKind = Base::UI::UiKind;
    // The event panel (a second panel without code of its own) holding both tabs.
    static constexpr const char* PanelPath = "Prefabs/UIPanel/HuoDongPanel";
    static constexpr const char* ItemPath = "Prefabs/UIMain/HuoDong/HuoDongDayItem";
    static constexpr const char* TotalItemPath = "Prefabs/UIMain/HuoDong/DayTotalRewardItem";
    static constexpr const char* ListPath = "List/Viewport/Content";
    static constexpr const char* DayName = "1495";
    static constexpr const char* SummationName = "1499";
    static constexpr const char* RemainTimeId = "1498";
    static constexpr int LowThreshold = 60;
    static constexpr int HighThreshold = 300;
    static constexpr int RoundDays = 7;
    static constexpr Base::UI::UiBinding Bindings[] = {
        {"Dang", UiKind::ToggleGroup},
        {"Dang/One", UiKind::Toggle},
        {"Dang/Two", UiKind::Toggle},
        {"RemainTime/Value", UiKind::Text},
        {"TotalDay", UiKind::Text},
        {"TotalDayTip", UiKind::Text},
        {"TotalProgressBg/TotalProgress", UiKind::Image},
        {"TotalRewardList", UiKind::Rect},
        {ListPath, UiKind::Rect},
    };
    static constexpr Base::UI::UiBinding ItemBindings[] = {
        {"NameLayout/Name", UiKind::Text}, {"NameLayout/Value", UiKind::Text}, {"RewardItem1", UiKind::Rect},
        {"RewardItem2", UiKind::Rect},     {"Progress/Text", UiKind::Text},    {"Progress/Value", UiKind::Rect},
        {"Finish", UiKind::Rect},          {"PriceBtn", UiKind::Button},       {"ReceiveBtn", UiKind::Button},
        {"NotOpen", UiKind::Rect},
    };
    static constexpr Base::UI::UiBinding TotalItemBindings[] = {{"RewardItem", UiKind::Rect}, {"Day", UiKind::Text}};

    void Refresh();
    // The threshold the active toggle picks, 0 with none on.
    int Threshold() const;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void AddSummation(eng::GameObject& holder, const HuoDongDayRoundChongZhiInst& round, int threshold, int day,
                      int reached);
    void AddDay(eng::GameObject& list, const cfg::CfgHuoDong& row, HuoDongDayRoundChongZhiInst& round, int threshold,
                int reached, int64_t today, bool& todayReached, bool& progressShown);

    int _subscription = 0;
    bool _subscribed = false;
};

// What the event tabs share: the round lists, the reward tiles and a claim's grant.
namespace HuoDongTabs {
// The daily rounds of a threshold (60 or 300), oldest first.
std::vector<HuoDongDayRoundChongZhiInst>& Rounds(int threshold);
// Fills a "RewardMaterialItem" tile under row at path with an event reward [id, num]; hides it when empty.
void SetReward(eng::GameObject* row, const std::string& path, const std::vector<int>& reward, bool canClick);
// The rewards as one grant list (empty ones left out).
std::vector<MaterialInst> Rewards(const std::vector<int>& reward1, const std::vector<int>& reward2);
// Turns the list into goods, adds them, cleans finished rounds, saves, then shows the goods.
void Grant(const std::vector<MaterialInst>& list);
}  // namespace HuoDongTabs

}  // namespace GM
