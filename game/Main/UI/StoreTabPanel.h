#pragma once
// The store tab of the main screen: one scroll list with the month and privilege cards, the three chests,
// one level gift pack at a time with browsing, the day's resource offers and the gold and diamond packs
// (lists of their own placed by the template). Every section is rebuilt each time the tab is shown.
#include "Base/UI/BaseUi.h"
#include "Base/UI/UiBinding.h"

namespace cfg {
class CfgLiBao;
class CfgStore;
}  // namespace cfg

namespace GM {

class StoreTabPanel : public Base::UI::BaseUi {
public:
    static constexpr const char* TemplatePath = "Prefabs/UIMain/Store/StoreTab";
    static constexpr const char* ContentPath = "List/Viewport/Content";
    static constexpr const char* LiBaoPath = "Prefabs/UIMain/Store/LevelLiBao";
    static constexpr const char* ZiYuanPath = "Prefabs/UIMain/Store/ZiYuanItem";
    static constexpr const char* RewardItemPath = "Prefabs/UIMain/LevelDet/RewardItem";
    static constexpr Base::UI::UiBinding Bindings[] = {
        {"List", Base::UI::UiKind::ScrollRect},
        {"List/Viewport/Content/YueKaLayoutItem/YueKaItem1", Base::UI::UiKind::Image},
        {"List/Viewport/Content/YueKaLayoutItem/YueKaItem2", Base::UI::UiKind::Image},
        {"List/Viewport/Content/YueKaLayoutItem/YueKaItem1/RewardList", Base::UI::UiKind::Rect},
        {"List/Viewport/Content/YueKaLayoutItem/YueKaItem2/Android/TipFree1/Help", Base::UI::UiKind::Button},
        {"List/Viewport/Content/BaoXiangLayoutItem/1", Base::UI::UiKind::Image},
        {"List/Viewport/Content/BaoXiangLayoutItem/2", Base::UI::UiKind::Image},
        {"List/Viewport/Content/BaoXiangHouseEquip", Base::UI::UiKind::Image},
        {"List/Viewport/Content/LevelLiBaoLayout", Base::UI::UiKind::Rect},
        {"List/Viewport/Content/ZiYuanLayoutItem", Base::UI::UiKind::Rect},
        {"List/Viewport/Content/JinBiGroup", Base::UI::UiKind::Rect},
        {"List/Viewport/Content/ZuanShiGroup", Base::UI::UiKind::Rect},
    };
    static constexpr Base::UI::UiBinding ZiYuanBindings[] = {
        {"Name", Base::UI::UiKind::Text},         {"IconBg", Base::UI::UiKind::Button},
        {"IconBg/Icon", Base::UI::UiKind::Image}, {"IconBg/Num", Base::UI::UiKind::Text},
        {"PriceBtn", Base::UI::UiKind::Button},
    };
    static constexpr const char* PrivilegeHelpTip = "免除钻石购买之外的大部分广告";
    static constexpr float IconSize = 98;

    void Refresh();
    // Replaces the shown gift pack.
    void RefreshLevelLiBao(const cfg::CfgLiBao& liBao);
    // The gift pack the tab opens on: the first not bought (skipping the first-purchase gift), else the last
    // bought in table order; null with no pack but the first-purchase gift.
    static const cfg::CfgLiBao* FirstLiBao();
    // The browsing limit: the id of the first pack whose level is not passed, else of the last pack walked.
    static int LiBaoLimitId();
    // Browsing (public for the tests and tools): the pack shown now, then one step left or right.
    void ClickLeft(int shownId);
    void ClickRight(int shownId);
    // A resource offer's price button.
    void BuyZiYuan(int materialStoreId, eng::GameObject& item);
    static const cfg::CfgStore* ZiYuanRow(int materialStoreId);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void RefreshYueKaRewards();
    void RefreshChests();
    void RefreshZiYuan();
};

}  // namespace GM
