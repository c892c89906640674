#pragma once
// The flower: its level and hourly gold, levelled up to 10 for 200 building material a level (the gold
// itself is collected on the fortress map).
#include "Base/UI/BaseUi.h"
#include "Base/UI/UiBinding.h"

namespace GM {

class HuaModal : public Base::UI::BaseUi {
public:
    using UiKind = Base::UI::UiKind;
    static constexpr const char* TemplatePath = "Prefabs/UIPanel/HuaModal";
    static constexpr int LevelUpCost = 200;  // building material a level
    static constexpr Base::UI::UiBinding Bindings[] = {
        {"Content/Cost", UiKind::Image},
        {"Content/Level", UiKind::Text},
        {"Content/Num", UiKind::Text},
        {"Content/LevelUpBtn", UiKind::Button},
    };

    void Refresh();
    // The screen manager's message when it opens and whenever it is the top modal again.
    void OnActiveModal() { Refresh(); }
    void LevelUp();

protected:
    void Awake() override;
};

}  // namespace GM
