#pragma once
// The exit-confirm screen the back key opens: "Content/OkBtn" quits after the focus-loss save,
// "Content/CancelBtn" dismisses it.
#include "Base/UI/BaseUi.h"
#include "Base/UI/UiBinding.h"

namespace GM {

class EndGameModal : public Base::UI::BaseUi {
public:
    static constexpr const char* TemplatePath = "Prefabs/Common/EndGameModal";
    static constexpr Base::UI::UiBinding Bindings[] = {
        {"Content/Text", Base::UI::UiKind::Text},
        {"Content/OkBtn", Base::UI::UiKind::Button},
        {"Content/CancelBtn", Base::UI::UiKind::Button},
    };

protected:
    void Awake() override;
};

}  // namespace GM
