/*
 * Opens the three dialogs through one modal helper, fills their texts and wires their buttons.
 * Show gives the dialog or null, and the setters return the dialog so calls can be chained. Answer
 * actions sit in members that are read at click time, so they can be set after Awake has attached
 * the listeners.
 */
#include "Main/UI/Common/Dialogs.h"

#include "Base/UI/CanvasUi.h"
#include "Base/UI/UIEventListener.h"
#include "Base/UI/UiSound.h"
#include "Save/GameRuntimeData.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Text.h"

namespace GM {
namespace {

using Base::UI::CanvasUi;

// Gives null when there is no canvas or the modal does not open, so a caller has to test the
// result before chaining setters. A component already on the template is reused; otherwise one is
// added.
template <class T>
T* OpenModal(const char* path) {
    CanvasUi* canvas = CanvasUi::Instance();
    if (!canvas) {
        eng::Log::Error(std::string("no screen manager to open ") + path);
        return nullptr;
    }
    eng::GameObject* go = canvas->ShowModal(path);
    if (!go) return nullptr;
    T* dialog = go->GetComponent<T>();
    if (!dialog) dialog = go->AddComponent<T>();
    return dialog;
}

// Takes no dialog as argument, so the handlers rely on their own dialog being the one the canvas
// closes.
void CloseTopModal() {
    if (CanvasUi* canvas = CanvasUi::Instance()) canvas->CloseModal();
}

// The first text at or below path.
void SetFirstText(const Base::UI::BaseUi& ui, const std::string& path, const std::string& text) {
    // The search goes down into children, which lets a button's path such as "Content/OkBtn" reach
    // its label.
    eng::GameObject* go = ui.Child(path);
    eng::Text* label = go ? go->GetComponentInChildren<eng::Text>(true) : nullptr;
    if (label)
        label->SetText(text);
    else
        eng::Log::Error(ui.GetGameObject()->Name() + ": no text at \"" + path + "\"");
}

}  // namespace

// DialogTip

DialogTip* DialogTip::Show() { return OpenModal<DialogTip>(TemplatePath); }

DialogTip* DialogTip::SetContent(const std::string& content) {
    SetFirstText(*this, "Content/Text", content);
    return this;
}

void DialogTip::Awake() {
    // The listener's own sound is switched off because the handler plays the close sound itself.
    AddEventListener("Content/Close")
        ->SetPlayAudioEffect(false)
        ->OnClick.AddListener([](eng::GameObject*, eng::PointerEventData&) {
            Base::UI::UiSound::Play(Base::UI::UiSound::Close, true);
            CloseTopModal();
        });
}

// DialogYesNo

DialogYesNo* DialogYesNo::Show() { return OpenModal<DialogYesNo>(TemplatePath); }

DialogYesNo* DialogYesNo::Set(const std::string& title, const std::string& content, std::function<void()> okAction) {
    SetFirstText(*this, "Content/Title", title);
    SetFirstText(*this, "Content/Text", content);
    _okAction = std::move(okAction);
    return this;
}

DialogYesNo* DialogYesNo::SetOkText(const std::string& text) {
    SetFirstText(*this, "Content/OkBtn", text);
    return this;
}

DialogYesNo* DialogYesNo::SetCancelText(const std::string& text) {
    SetFirstText(*this, "Content/CancelBtn", text);
    return this;
}

// Optional: without it the cancel button just closes the dialog.
DialogYesNo* DialogYesNo::SetCancelAction(std::function<void()> cancelAction) {
    _cancelAction = std::move(cancelAction);
    return this;
}

void DialogYesNo::Awake() {
    // The actions are taken before the close destroys this dialog.
    AddEventListener("Content/OkBtn")->OnClick.AddListener([this](eng::GameObject*, eng::PointerEventData&) {
        auto action = _okAction;
        // Closing comes before the action, since the action may open another modal and a later
        // close could take that one instead.
        CloseTopModal();
        if (action) action();
    });
    AddEventListener("Content/CancelBtn")->OnClick.AddListener([this](eng::GameObject*, eng::PointerEventData&) {
        auto action = _cancelAction;
        CloseTopModal();
        if (action) action();
    });
}

// Dialog

Dialog* Dialog::Show() { return OpenModal<Dialog>(TemplatePath); }

Dialog* Dialog::Set(const std::string& title, const std::string& content, std::function<void()> okAction) {
    SetFirstText(*this, "Content/Title", title);
    SetFirstText(*this, "Content/Text", content);
    _okAction = std::move(okAction);
    return this;
}

// Stores the amount OnOk charges and shows the same number, so label and charge agree. Without
// this call the cost stays 0.
Dialog* Dialog::SetCostZuanShi(int cost) {
    _costZuanShi = cost;
    SetFirstText(*this, "Content/OkBtn/Cost/Value", std::to_string(cost));
    return this;
}

void Dialog::Awake() {
    AddEventListener("Content/OkBtn")->OnClick.AddListener([this](eng::GameObject*, eng::PointerEventData&) {
        OnOk();
    });
    // The shared template's cancel button: declining spends nothing and closes.
    if (Child("Content/CancelBtn"))
        AddEventListener("Content/CancelBtn")->OnClick.AddListener([](eng::GameObject*, eng::PointerEventData&) {
            CloseTopModal();
        });
}

Dialog* Dialog::SetLapse(std::function<bool()> lapsed, std::function<void()> lapsedAction) {
    _lapsed = std::move(lapsed);
    _lapsedAction = std::move(lapsedAction);
    return this;
}

// The lapse test comes before payment, so a lapsed offer costs nothing. If the payment is refused
// the dialog stays open beneath the purchase screen with its action kept, so OK can be pressed
// again after buying diamonds.
void Dialog::OnOk() {
    if (_lapsed && _lapsed()) {
        auto action = _lapsedAction;
        CloseTopModal();
        if (action) action();
        return;
    }
    if (!GameRuntimeData::Instance().CostZuanShi(_costZuanShi)) {
        BuyZuanShiModal::Show();
        return;
    }
    // Copied to a local first, because closing may destroy this dialog and its members with it.
    auto action = _okAction;
    CloseTopModal();
    if (action) action();
}

}  // namespace GM
