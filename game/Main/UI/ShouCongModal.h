#pragma once
// The first-purchase gift: weapon 4 and the two stacks of gift row 1, taken once through its advert
// button ("FirstPurchase"). The weapon tile opens the weapon's detail; a press on the modal's own object
// closes it.
#include "Base/UI/BaseUi.h"
#include "Base/UI/UiBinding.h"

namespace GM {

class ShouCongModal : public Base::UI::BaseUi {
public:
    using UiKind = Base::UI::UiKind;
    static constexpr const char* TemplatePath = "Prefabs/UIPanel/ShouCongModal";
    static constexpr int WeaponId = 4;
    static constexpr int LiBaoId = 1;
    static constexpr float IconY = -160;
    static constexpr float IconSeconds = 1;
    static constexpr float GuangSeconds = 30;
    static constexpr Base::UI::UiBinding Bindings[] = {
        {"", UiKind::Image},
        {"Content/Buyed", UiKind::Rect},
        {"Content/AdProgressBtn", UiKind::Image},
        {"Content/List", UiKind::Rect},
        {"Content/List/1", UiKind::Image},
        {"Content/Icon", UiKind::Image},
        {"Content/Guang", UiKind::Image},
    };

    void Refresh();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
};

}  // namespace GM
