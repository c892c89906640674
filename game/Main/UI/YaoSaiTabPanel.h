#pragma once
// The fortress tab of the main screen: the build list and move buttons, the house's name plate with its
// reminder dot, the help marker and the full-screen catcher of a dragged building's drop. The fortress
// map itself (YaoSai) is a world object made each time the tab is shown and destroyed each time it is
// hidden.
#include "Base/UI/BaseUi.h"
#include "Base/UI/UiBinding.h"
#include "engine/core/Handle.h"

namespace GM {

class YaoSai;

class YaoSaiTabPanel : public Base::UI::BaseUi {
public:
    static constexpr const char* TemplatePath = "Prefabs/UIMain/YaoSai/YaoSaiTab";
    static constexpr const char* BuildModalPath = "Prefabs/UIPanel/YaoSaiBuildModal";
    static constexpr const char* HelpKey = "YaoSaiHelp";
    static constexpr Base::UI::UiBinding Bindings[] = {
        {"BuildBtn", Base::UI::UiKind::Button},  {"MoveBtn", Base::UI::UiKind::Button},
        {"HouseName", Base::UI::UiKind::Button}, {"HouseName/Tip", Base::UI::UiKind::Image},
        {"DragMask", Base::UI::UiKind::Image},   {"Help", Base::UI::UiKind::Image},
    };

    // The map while the tab is shown, else null.
    YaoSai* Map() const { return _yaoSai.Get(); }
    // "Help" shows while the setting "YaoSaiHelp" is 0.
    void RefreshHelpTip();
    // Sent by the main screen when the tab is on top again.
    void OnActivePanel();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void RefreshHouseTip();
    void DestroyMap();
    eng::Handle<YaoSai> _yaoSai;
};

}  // namespace GM
