#pragma once
// The settings modal: sound, music and vibration toggles, the player's id, the language picker, the
// credits and three web pages.
#include <string>

#include "Base/UI/BaseUi.h"
#include "Base/UI/UiBinding.h"

namespace GM {

class SetupModal : public Base::UI::BaseUi {
public:
    static constexpr const char* TemplatePath = "Prefabs/UIPanel/SetupModal";
    static constexpr const char* ZhiZuoModalPath = "Prefabs/UIPanel/ZhiZuoModal";
    static constexpr const char* LanChooseModalPath = "Prefabs/UIPanel/LanChooseModal";
    static constexpr Base::UI::UiBinding Bindings[] = {
        {"Content/ZhiZuoBtn", Base::UI::UiKind::Button},
        {"Content/PrivateBtn", Base::UI::UiKind::Button},
        {"Content/MoreBtn", Base::UI::UiKind::Button},
        {"Content/List/Lan", Base::UI::UiKind::Button},
        {"Content/List/Lan/ValueBg/Value", Base::UI::UiKind::Text},
        {"Content/List/Sound/Toggle", Base::UI::UiKind::Toggle},
        {"Content/List/Music/Toggle", Base::UI::UiKind::Toggle},
        {"Content/List/Shake/Toggle", Base::UI::UiKind::Toggle},
        {"Content/DescTap", Base::UI::UiKind::Button},
        {"Content/Title2Bg/Text", Base::UI::UiKind::Text},
        {"Content/UploadSaveBtn", Base::UI::UiKind::Button},
        {"Content/UploadSaveBtn/Tip", Base::UI::UiKind::Object},
    };

    // A new player id: 2 letters and 9 digits in random order (the shared generator draws them).
    static std::string GenerateRandomString();
    // Shows the current language's name.
    void OnActiveModal();

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace GM
