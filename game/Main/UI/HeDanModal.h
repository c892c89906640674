#pragma once
// The bomb workshop: makes one bomb at a time for 200 diamonds (8 hours, or at once for the speed-up's
// diamonds), shows the stock, and levels the bombs' damage up to level 10 for 1000 diamonds a level.
#include "Base/UI/BaseUi.h"
#include "Base/UI/UiBinding.h"

class BuildInst;

namespace GM {

class HeDanModal : public Base::UI::BaseUi {
public:
    using UiKind = Base::UI::UiKind;
    static constexpr const char* TemplatePath = "Prefabs/UIPanel/HeDanModal";
    static constexpr Base::UI::UiBinding Bindings[] = {
        {"Content/BuildBtn", UiKind::Button},
        {"Content/BuildBtn/Cost/Value", UiKind::Text},
        {"Content/SpeedUpBtn", UiKind::Button},
        {"Content/LevelUpBtn", UiKind::Button},
        {"Content/LevelUpBtn/Disable", UiKind::Object},
        {"Content/Level", UiKind::Text},
        {"Content/Damage", UiKind::Text},
        {"Content/Num", UiKind::Text},
    };

    void Refresh();
    // The buttons' actions.
    void Make();
    void SpeedUp();
    void LevelUp();

    // The workshop's record (created when missing).
    static BuildInst& Workshop();

protected:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace GM
