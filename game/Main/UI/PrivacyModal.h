#pragma once
// The consent modal of the first launch: OK stores "Privacy" and runs what the start screen asked for,
// Cancel quits.
#include <functional>

#include "Base/UI/BaseUi.h"
#include "Base/UI/UiBinding.h"

namespace GM {

class PrivacyModal : public Base::UI::BaseUi {
public:
    static constexpr const char* TemplatePath = "Prefabs/UIPanel/PrivacyModal";
    static constexpr Base::UI::UiBinding Bindings[] = {
        {"Content/OkBtn", Base::UI::UiKind::Button},
        {"Content/CancelBtn", Base::UI::UiKind::Button},
    };

    // What runs after the player accepts (may be empty).
    std::function<void()> _okAction;

    void Set(std::function<void()> okAction) { _okAction = std::move(okAction); }
    void OnOk();
    void OnCancel();

protected:
    void Awake() override;
};

}  // namespace GM
