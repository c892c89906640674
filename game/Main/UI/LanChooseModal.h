#pragma once
// The language picker: the game's ten languages in order; those that cannot be chosen are shown but
// inert; a choice applies at once, is stored for the next launch and closes the picker.
#include <string>
#include <utility>

#include "Base/UI/BaseUi.h"
#include "Base/UI/UiBinding.h"

namespace GM {

class LanChooseModal : public Base::UI::BaseUi {
public:
    static constexpr const char* TemplatePath = "Prefabs/UIPanel/LanChooseModal";
    static constexpr const char* ItemPath = "Prefabs/UIMain/Setup/LanItem";
    static constexpr const char* ListPath = "Content/List/Viewport/Content";
    static constexpr Base::UI::UiBinding Bindings[] = {{ListPath, Base::UI::UiKind::Rect}};
    static constexpr Base::UI::UiBinding ItemBindings[] = {{"", Base::UI::UiKind::Button},
                                                           {"Text", Base::UI::UiKind::Text}};
    // The list's codes in order.
    static constexpr const char* Codes[] = {"zh", "zhTw", "en", "pty", "han", "ja", "ew", "fa", "xby", "de"};

protected:
    void Start() override;
};

}  // namespace GM
