#pragma once
// The barracks, a second panel: the mercenaries in pages of six (owned ones with their reminder dot,
// the others locked), the two placed ones and the hero as figures, page buttons, and placing a
// mercenary on the line (Left, then Right, then the replace modal) or taking it off.
#include "Base/UI/BaseUi.h"
#include "Base/UI/UiBinding.h"
#include "Save/YongBingInst.h"

namespace cfg {
class CfgYongBing;
}

namespace GM {

class YongBingPanel : public Base::UI::BaseUi {
public:
    using UiKind = Base::UI::UiKind;
    static constexpr const char* TemplatePath = "Prefabs/UIPanel/YongBingPanel";
    static constexpr const char* ItemPath = "Prefabs/UIMain/YongBing/YongBingItem";
    static constexpr const char* EquipSound = "装备界面脱下或穿上瞬间";
    static constexpr int PageSize = 6;
    static constexpr Base::UI::UiBinding Bindings[] = {
        {"List", UiKind::Rect},
        {"PrevBtn", UiKind::Button},
        {"NextBtn", UiKind::Button},
        {"YongBing1", UiKind::Image},
        {"YongBing1/Skin", UiKind::Skeleton},
        {"YongBing2", UiKind::Image},
        {"YongBing2/Skin", UiKind::Skeleton},
        {"Role", UiKind::Skeleton},
    };
    // The barracks' own children of a mercenary tile.
    static constexpr Base::UI::UiBinding ItemBindings[] = {
        {"Lock", UiKind::Object},  {"Tip", UiKind::Object},     {"Up", UiKind::Object},
        {"UpBtn", UiKind::Button}, {"DownBtn", UiKind::Button},
    };

    void Refresh();
    // Pages for the table's mercenaries (count / 6 rounded up).
    int MaxPage() const;
    static int MaxPage(int count) { return (count + PageSize - 1) / PageSize; }
    int CurrentPage() const { return _currentPageIndex; }
    // The player's record of that mercenary, or a new record of its id that the player record does not hold.
    static YongBingInstPtr YongBingInstOrCreate(const cfg::CfgYongBing& yongBing);
    void OnRefreshYongBing(YongBingInst&) { Refresh(); }

    // The controls' actions.
    void PrevPage();
    void NextPage();
    void Place(const YongBingInstPtr& inst);
    void TakeOff(const YongBingInstPtr& inst);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void AddTile(eng::GameObject& list, const eng::Template& prefab, const cfg::CfgYongBing& row);
    int _currentPageIndex = 0;
    int _levelUpSubscription = -1;
    int _stageUpSubscription = -1;
};

}  // namespace GM
