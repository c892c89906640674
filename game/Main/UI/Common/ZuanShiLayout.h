#pragma once
// The diamond packs (placed by templates in the store and the diamond modal): the first three children are
// the advert progress buttons "Diamond1" to "Diamond3" with their first-completion badge; later children
// stay hidden. A row keeps its store id in its object name.
#include "Base/UI/BaseUi.h"
#include "Base/UI/UiBinding.h"

namespace GM {

class ZuanShiLayout : public Base::UI::BaseUi {
public:
    static constexpr const char* TemplatePath = "Prefabs/UIMain/Store/ZuanShiLayout";
    static constexpr Base::UI::UiBinding RowBindings[] = {{"Name", Base::UI::UiKind::Text},
                                                          {"First", Base::UI::UiKind::Object},
                                                          {"First/Value", Base::UI::UiKind::Text},
                                                          {"AdProgressBtn", Base::UI::UiKind::Image}};
    static constexpr int Packs = 3;

    void Refresh();

protected:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace GM
