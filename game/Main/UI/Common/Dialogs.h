#pragma once
// The message, confirm and diamond-cost dialogs: modals opened by their static Show, filled by the
// fluent setters.
#include <functional>
#include <string>

#include "Base/UI/BaseUi.h"
#include "Base/UI/UiBinding.h"
#include "Main/UI/BuyZuanShiModal.h"

namespace GM {

// One-button message.
class DialogTip : public Base::UI::BaseUi {
public:
    static constexpr const char* TemplatePath = "Prefabs/Common/DialogTip";
    static constexpr Base::UI::UiBinding Bindings[] = {
        {"Content/Text", Base::UI::UiKind::Text},
        {"Content/Close", Base::UI::UiKind::Button},
    };
    // Opens a new one as a modal; null (logged) when it cannot be opened.
    static DialogTip* Show();
    DialogTip* SetContent(const std::string& content);

protected:
    void Awake() override;
};

// Two-button confirm.
class DialogYesNo : public Base::UI::BaseUi {
public:
    static constexpr const char* TemplatePath = "Prefabs/Common/DialogYesNo";
    static constexpr Base::UI::UiBinding Bindings[] = {
        {"Content/Title", Base::UI::UiKind::Text},
        {"Content/Text", Base::UI::UiKind::Text},
        {"Content/OkBtn", Base::UI::UiKind::Button},
        {"Content/CancelBtn", Base::UI::UiKind::Button},
    };
    static DialogYesNo* Show();
    DialogYesNo* Set(const std::string& title, const std::string& content, std::function<void()> okAction);
    DialogYesNo* SetOkText(const std::string& text);
    DialogYesNo* SetCancelText(const std::string& text);
    DialogYesNo* SetCancelAction(std::function<void()> cancelAction);

protected:
    void Awake() override;

private:
    std::function<void()> _okAction;
    std::function<void()> _cancelAction;
};

// Confirm whose OK spends diamonds; too few opens the diamond purchase screen above it.
class Dialog : public Base::UI::BaseUi {
public:
    static constexpr const char* TemplatePath = "Prefabs/Common/Dialog";
    static constexpr Base::UI::UiBinding Bindings[] = {
        {"Content/Title", Base::UI::UiKind::Text},       {"Content/Text", Base::UI::UiKind::Text},
        {"Content/OkBtn", Base::UI::UiKind::Button},     {"Content/OkBtn/Cost/Value", Base::UI::UiKind::Text},
        {"Content/CancelBtn", Base::UI::UiKind::Button},
    };
    static Dialog* Show();
    Dialog* Set(const std::string& title, const std::string& content, std::function<void()> okAction);
    Dialog* SetCostZuanShi(int cost);
    int CostZuanShi() const { return _costZuanShi; }
    // An offer that can lapse while the dialog is open: at OK, when lapsed() holds, the dialog closes
    // without taking diamonds and runs lapsedAction instead of the OK action.
    Dialog* SetLapse(std::function<bool()> lapsed, std::function<void()> lapsedAction);

protected:
    void Awake() override;

private:
    void OnOk();
    int _costZuanShi = 0;
    std::function<void()> _okAction;
    std::function<bool()> _lapsed;
    std::function<void()> _lapsedAction;
};

}  // namespace GM
