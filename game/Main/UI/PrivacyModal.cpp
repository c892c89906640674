/*
 * Connects the two buttons of the consent dialog: accepting records the consent, runs the stored
 * callback and closes the modal, while refusing ends the application.
 */
#include "Main/UI/PrivacyModal.h"

#include "Base/UI/CanvasUi.h"
#include "Base/UI/UIEventListener.h"
#include "Main/UI/StartPanel.h"
#include "engine/io/Settings.h"
#include "engine/platform/Application.h"

namespace GM {

void PrivacyModal::Awake() {
    AddEventListener("Content/OkBtn")->OnClick.AddListener([this](eng::GameObject*, eng::PointerEventData&) {
        OnOk();
    });
    AddEventListener("Content/CancelBtn")->OnClick.AddListener([this](eng::GameObject*, eng::PointerEventData&) {
        OnCancel();
    });
}

void PrivacyModal::OnOk() {
    // Written before the action runs, so code started by it already finds the consent stored.
    eng::Settings::SetInt(StartPanel::PrivacyKey, 1);
    // Taken out first: the action may outlive this modal.
    std::function<void()> action = _okAction;
    if (action) action();
    if (Base::UI::CanvasUi* canvas = Base::UI::CanvasUi::Instance()) canvas->CloseModal();
}

void PrivacyModal::OnCancel() { eng::Application::Quit(); }

}  // namespace GM
