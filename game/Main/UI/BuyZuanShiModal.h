#pragma once
// The diamond store, opened wherever diamonds are short; its pack list comes from its template.
#include "Base/UI/BaseUi.h"
#include "Base/UI/UiBinding.h"

namespace GM {

class BuyZuanShiModal : public Base::UI::BaseUi {
public:
    static constexpr const char* TemplatePath = "Prefabs/UIPanel/BuyZuanShiModal";
    static constexpr Base::UI::UiBinding Bindings[] = {{"", Base::UI::UiKind::Image}};
    static BuyZuanShiModal* Show();

protected:
    void Awake() override;
};

}  // namespace GM
