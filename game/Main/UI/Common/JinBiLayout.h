#pragma once
// The gold packs (placed by templates in the store and the gold modal): each child shows one gold row of
// the store table, bought for its diamond price; the free pack costs one advert a day, then 50 diamonds a
// buy. A row keeps its store id in its object name.
#include "Base/UI/BaseUi.h"
#include "Base/UI/UiBinding.h"

namespace cfg {
class CfgStore;
}

namespace GM {

class JinBiLayout : public Base::UI::BaseUi {
public:
    static constexpr const char* TemplatePath = "Prefabs/UIMain/Store/JinBiLayout";
    // Every child of the list.
    static constexpr Base::UI::UiBinding RowBindings[] = {{"Name", Base::UI::UiKind::Text},
                                                          {"PriceBtn", Base::UI::UiKind::Button},
                                                          {"AdFreeBtn", Base::UI::UiKind::Button},
                                                          {"AdFreeBtn/Tip", Base::UI::UiKind::Object}};
    static constexpr int PriceAfterAd = 50;
    static constexpr const char* FlySound = "结算界面钻石飞向小金猪时候";

    void Refresh();
    // The buttons of a row (public for the tests and tools).
    void ClickPrice(eng::GameObject& row);
    void ClickAdFree(eng::GameObject& row);
    // The first gold row whose id is the row object's name, or null.
    static const cfg::CfgStore* RowOf(const eng::GameObject& row);

protected:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace GM
