#pragma once
// The total top-up event, a tab of "HuoDongPanel": diamonds counted without regard to days, each row
// claimable once its threshold is reached within the shown round. Rebuilt when shown and on every top-up
// change.
#include "Base/UI/BaseUi.h"
#include "Base/UI/UiBinding.h"

class HuoDongChongZhiInst;

namespace cfg {
class CfgHuoDong;
}

namespace GM {

class HuoDongTotalTab : public Base::UI::BaseUi {
public:
    using UiKind = Base::UI::UiKind;
    static constexpr const char* ItemPath = "Prefabs/UIMain/HuoDong/HuoDongTotalItem";
    static constexpr const char* ListPath = "List/Viewport/Content";
    static constexpr Base::UI::UiBinding Bindings[] = {{"TipTime/Text", UiKind::Text}, {ListPath, UiKind::Rect}};
    static constexpr Base::UI::UiBinding ItemBindings[] = {
        {"NameLayout/Name", UiKind::Text}, {"NameLayout/Value", UiKind::Text}, {"RewardItem1", UiKind::Rect},
        {"RewardItem2", UiKind::Rect},     {"Progress/Value", UiKind::Rect},   {"Progress/Text", UiKind::Text},
        {"PriceBtn", UiKind::Button},      {"ReceiveBtn", UiKind::Button},     {"Finish", UiKind::Rect},
    };

    void Refresh();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void AddRow(eng::GameObject& list, const cfg::CfgHuoDong& row, HuoDongChongZhiInst& round);

    int _subscription = 0;
    bool _subscribed = false;
};

}  // namespace GM
