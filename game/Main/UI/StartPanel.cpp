/*
 * Leads the player from the privacy consent to the game scene. Start prepares the screen and calls
 * InitChannel, at once or from the privacy modal's button. The login routine registers a callback,
 * and a positive answer in OnCompliance starts Load, which fills the bar and then reveals the
 * start button. OnStartClick checks the agreement and loads the scene. Callbacks that may arrive
 * late hold a handle to the panel, and _loadStarted keeps Load to a single run.
 */
#include "Main/UI/StartPanel.h"

#include <exception>

#include "Base/UI/CanvasUi.h"
#include "Base/UI/UIEventListener.h"
#include "Base/i18n/I18NTranslation.h"
#include "Main/GameApp.h"
#include "Main/UI/Common/Dialogs.h"
#include "Main/UI/Common/WebPages.h"
#include "Main/UI/PrivacyModal.h"
#include "SDK/TapTapManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/io/Settings.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace GM {
namespace {

using Base::Util::i18n::I18NTranslation;

void SetActive(const Base::UI::BaseUi& ui, const char* path, bool on) {
    if (eng::GameObject* go = ui.Child(path)) go->SetActive(on);
}

bool ChineseLanguage() { return I18NTranslation::lanCode == "zh" || I18NTranslation::lanCode == "zhTw"; }

// Fills the bar to `to` in `seconds`, linear, and waits for it.
eng::Routine Fill(eng::Image* bar, float to, float seconds) {
    // A missing bar ends the routine at once, so Load goes on without the animation.
    if (!bar) co_return;
    eng::TweenPtr tween = eng::UiTweens::FillAmount(*bar, to, seconds);
    tween->SetEase(eng::Ease::Linear);
    eng::Tween* t = tween.get();
    // Waiting also ends when the tween is no longer active, or a tween stopped early would hold
    // the routine for good. The bare pointer stays valid because the local tween lives in the
    // routine's frame across the wait.
    eng::WaitUntil done{[t] { return !t->IsActive() || t->IsComplete(); }};
    co_await done;
}

}  // namespace

void StartPanel::Awake() {
    AddEventListener("StartBtn")->OnClick.AddListener([this](eng::GameObject*, eng::PointerEventData&) {
        OnStartClick();
    });
    // The agreement links: on Android the user agreement and the privacy policy; elsewhere both the policy.
    const bool android = eng::Application::PlatformName() == "Android";
    AddEventListener("Zh/XieYi/Text1")->OnClick.AddListener([android](eng::GameObject*, eng::PointerEventData&) {
        WebPages::Open(android ? WebPages::AgreementKey : WebPages::PrivacyKey);
    });
    AddEventListener("Zh/XieYi/Text3")->OnClick.AddListener([](eng::GameObject*, eng::PointerEventData&) {
        WebPages::Open(WebPages::PrivacyKey);
    });
}

void StartPanel::Start() {
    if (auto* ver = ChildComponent<eng::Text>("Ver")) ver->SetText("V" + eng::Application::Version());
    SetActive(*this, "Progress", true);
    if (auto* bar = ChildComponent<eng::Image>("Progress/Value")) {
        // A template names only the component kind under "Type": the fill is set here.
        bar->Type = eng::ImageType::Filled;
        bar->SetFillAmount(0);
    }
    // Hidden at first; Load shows the tip and the start button once the bar is full.
    for (const char* path : {"Zh/XieYi", "Zh/Tip", "StartBtn", "SyncSaveBtn"}) SetActive(*this, path, false);
    const bool chinese = ChineseLanguage();
    SetActive(*this, "TitleZh", chinese);
    SetActive(*this, "Zh", chinese);
    SetActive(*this, "TitleEn", !chinese);
    if (chinese) {
        // The agreement row shows, so that consent is never recorded unseen.
        SetActive(*this, "Zh/XieYi", true);
        // An agreement stored by an earlier OnStartClick ticks the box in advance.
        if (eng::Settings::GetInt(XieYiKey) == 1)
            if (auto* toggle = ChildComponent<eng::Toggle>("Zh/XieYi/Toggle")) toggle->SetIsOn(true);
    }
    // This class only reads the key. While it is 0, login waits for the modal's button.
    if (eng::Settings::GetInt(PrivacyKey) != 0) {
        InitChannel();
        return;
    }
    Base::UI::CanvasUi* canvas = Base::UI::CanvasUi::Instance();
    eng::GameObject* go = canvas ? canvas->ShowModal(PrivacyModalPath) : nullptr;
    auto* modal = go ? go->GetComponent<PrivacyModal>() : nullptr;
    // Without the modal there is no consent, so login is not started and the screen stays at the
    // empty bar.
    if (!modal) {
        eng::Log::Error(std::string("StartPanel: the privacy modal \"") + PrivacyModalPath + "\" cannot be opened");
        return;
    }
    eng::Handle<StartPanel> self(this);
    modal->_okAction = [self] {
        if (StartPanel* panel = self.Get()) panel->InitChannel();
    };
}

void StartPanel::InitChannel() { StartCoroutine(LoginAndAuth()); }

eng::Routine StartPanel::LoginAndAuth() {
    try {
        Base::Util::TapTapManager::Init();
        // Registered before login begins, so that an answer arriving during login already has a
        // receiver.
        Base::Util::TapTapManager::SetComplianceCallback(TapComplianceCallback());
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("StartPanel: the store platform cannot start: ") + e.what());
        co_return;
    }
    co_await Base::Util::TapTapManager::LoginAndAuth();
}

Base::Util::IStoreSdk::ComplianceCallback StartPanel::TapComplianceCallback() {
    eng::Handle<StartPanel> self(this);
    return [self](int code, const std::string& message) {
        if (StartPanel* panel = self.Get()) panel->OnCompliance(code, message);
    };
}

void StartPanel::OnCompliance(int code, const std::string& message) {
    eng::Log::Info("TapComplianceCallback:" + std::to_string(code) + " s:" + message);
    // Only ComplianceOk lets the player continue; any other code closes the application, even
    // after loading has begun.
    if (code != ComplianceOk) {
        eng::Application::Quit();
        return;
    }
    // A repeated answer starts no second routine on the same bar.
    if (_loadStarted) return;
    _loadStarted = true;
    StartCoroutine(Load());
}

// With the application ready, the bar takes 0.4 + 0.8 + 0.8 = 2 seconds. Otherwise it rests at 20
// percent until start-up is done, then runs to full in 0.8 seconds.
eng::Routine StartPanel::Load() {
    auto* bar = ChildComponent<eng::Image>("Progress/Value");
    co_await Fill(bar, 0.2f, 0.4f);
    GameApp* app = GameApp::Instance;
    if (app && app->IsInitFinish) {
        co_await Fill(bar, 0.6f, 0.8f);
    } else {
        // The instance is looked up at each check because it may still be null when the wait
        // begins.
        eng::WaitUntil ready{[] { return GameApp::Instance && GameApp::Instance->IsInitFinish; }};
        co_await ready;
    }
    co_await Fill(bar, 1.0f, 0.8f);
    SetActive(*this, "Progress", false);
    if (bar) bar->SetFillAmount(0);
    SetActive(*this, "Zh/Tip", true);
    SetActive(*this, "StartBtn", true);
}

void StartPanel::OnStartClick() {
    eng::GameObject* row = Child("Zh/XieYi");
    auto* toggle = ChildComponent<eng::Toggle>("Zh/XieYi/Toggle");
    // The row lies under "Zh", which Start turns off for other languages. ActiveInHierarchy takes
    // that parent into account, so the box is demanded only where the player can see it.
    if (row && row->ActiveInHierarchy() && toggle && !toggle->IsOn()) {
        if (DialogTip* tip = DialogTip::Show()) tip->SetContent(AgreeFirstText);
        return;
    }
    // The next Start reads this value to tick the box.
    eng::Settings::SetInt(XieYiKey, 1);
    eng::SceneManager::LoadScene(NextScene);
}

}  // namespace GM
