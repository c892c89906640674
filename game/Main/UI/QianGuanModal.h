#pragma once
// The piggy bank: the diamonds collected from battles (up to 600) on a bar; once full, its notice pulses
// and its advert button ("PiggyBank") empties it into the diamond counter. A press on the modal's own
// object closes it.
#include "Base/UI/BaseUi.h"
#include "Base/UI/UiBinding.h"

namespace GM {

class QianGuanModal : public Base::UI::BaseUi {
public:
    using UiKind = Base::UI::UiKind;
    static constexpr const char* TemplatePath = "Prefabs/UIPanel/QianGuanModal";
    static constexpr const char* NotFullTipId = "1055";
    static constexpr float PulseSeconds = 0.5f;
    static constexpr float PulseWait = 2;
    static constexpr Base::UI::UiBinding Bindings[] = {
        {"", UiKind::Image},
        {"Content/DisableBtn", UiKind::Button},
        {"Content/AdProgressBtn", UiKind::Image},
        {"Content/Progress/Value", UiKind::Rect},
        {"Content/ZuanShi/Value", UiKind::Text},
        {"Content/TipStatus", UiKind::Rect},
        {"Content/TipStatus/ZuanShi/Value", UiKind::Text},
    };

    void Refresh();

protected:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace GM
