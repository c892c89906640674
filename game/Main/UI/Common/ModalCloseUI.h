#pragma once
// Closers of modals and second panels.
//   ModalCloseUI (a modal's root): "Content/Close" or a touch outside "Content" closes the top modal.
//   ModalMaskUI: a click on its object closes the top modal.
//   BottomBackUI (a second panel's bottom bar): "Back" destroys the panel when it sits under
//   "SecondPanel", else hides it, then shows the main screen's tab again.
#include "Base/UI/BaseUi.h"
#include "Base/UI/UiBinding.h"

namespace GM {

class ModalCloseUI : public Base::UI::BaseUi {
public:
    static constexpr Base::UI::UiBinding Bindings[] = {{"Content", Base::UI::UiKind::Rect},
                                                       {"Content/Close", Base::UI::UiKind::Rect}};

protected:
    void Awake() override;
};

class ModalMaskUI : public Base::UI::BaseUi {
protected:
    void Awake() override;
};

class BottomBackUI : public Base::UI::BaseUi {
public:
    static constexpr Base::UI::UiBinding Bindings[] = {{"Back", Base::UI::UiKind::Rect}};
    static constexpr const char* SecondPanelName = "SecondPanel";

protected:
    void Awake() override;
};

}  // namespace GM
