#pragma once
// The gold store, opened wherever gold is short; its pack list comes from its template.
#include "Base/UI/BaseUi.h"
#include "Base/UI/UiBinding.h"

namespace GM {

class BuyJinBiModal : public Base::UI::BaseUi {
public:
    static constexpr const char* TemplatePath = "Prefabs/UIPanel/BuyJinBiModal";
    static constexpr Base::UI::UiBinding Bindings[] = {{"", Base::UI::UiKind::Image}};
    static BuyJinBiModal* Show();

protected:
    void Awake() override;
};

}  // namespace GM
