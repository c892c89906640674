#pragma once
// The start screen, the only screen of the first scene: version and title, the privacy consent once, the
// store platform's SDK, login and compliance check, the loading bar while the application finishes its
// start-up, and the start button that loads the scene "Game".
#include <string>

#include "Base/UI/BaseUi.h"
#include "Base/UI/UiBinding.h"
#include "SDK/StoreSdk.h"
#include "engine/sched/Routine.h"

namespace GM {

class StartPanel : public Base::UI::BaseUi {
public:
    static constexpr Base::UI::UiBinding Bindings[] = {
        {"Ver", Base::UI::UiKind::Text},
        {"Progress", Base::UI::UiKind::Rect},
        {"Progress/Value", Base::UI::UiKind::Image},
        {"TitleZh", Base::UI::UiKind::Object},
        {"TitleEn", Base::UI::UiKind::Object},
        {"Zh", Base::UI::UiKind::Object},
        {"Zh/XieYi", Base::UI::UiKind::Object},
        {"Zh/XieYi/Toggle", Base::UI::UiKind::Toggle},
        {"Zh/XieYi/Text1", Base::UI::UiKind::Text},
        {"Zh/XieYi/Text3", Base::UI::UiKind::Text},
        {"Zh/Tip", Base::UI::UiKind::Object},
        {"StartBtn", Base::UI::UiKind::Button},
        {"SyncSaveBtn", Base::UI::UiKind::Button},
    };
    // Settings keys of the two consents.
    static constexpr const char* PrivacyKey = "Privacy";
    static constexpr const char* XieYiKey = "XieYi";
    static constexpr const char* PrivacyModalPath = "Prefabs/UIPanel/PrivacyModal";
    static constexpr const char* NextScene = "Game";
    static constexpr const char* AgreeFirstText = "请先同意用户协议和隐私保护协议！";
    static constexpr int ComplianceOk = 500;

    // The SDK and login step: SDK start-up, the compliance callback, then login and the compliance check.
    void InitChannel();
    // A new compliance callback bound to this screen (it does nothing once the screen is gone).
    Base::Util::IStoreSdk::ComplianceCallback TapComplianceCallback();
    // The loading bar's routine.
    eng::Routine Load();
    // The start button: the agreement check where the row shows, the consent, the scene "Game".
    void OnStartClick();
    // True once a compliance answer 500 has started the loading bar.
    bool LoadStarted() const { return _loadStarted; }

protected:
    void Awake() override;
    void Start() override;

private:
    void OnCompliance(int code, const std::string& message);
    eng::Routine LoginAndAuth();
    bool _loadStarted = false;
};

}  // namespace GM
