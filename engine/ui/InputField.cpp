/*
 * Keeps the edited string, its focus and the text component that shows it in step. Clicks and the
 * event system's deselection switch the focus, Update turns typed bytes into edits, and each edit
 * goes through SetText, which applies the limit, refreshes the shown text and then notifies.
 */
#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/res/TemplateFields.h"
#include "engine/ui/Text.h"

namespace eng {

namespace {
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
}  // namespace

// Counts only bytes that begin a UTF-8 character and cuts where the first surplus one begins, so
// no character is split: with a limit of 1, "éa" keeps both bytes of "é".
std::string InputField::Limited(const std::string& text) const {
    if (CharacterLimit <= 0) return text;
    int count = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (IsContinuation(text[i])) continue;
        if (++count > CharacterLimit) return text.substr(0, i);
    }
    return text;
}

void InputField::SetTextWithoutNotify(const std::string& text) {
    _text = Limited(text);
    Show();
}

void InputField::SetText(const std::string& text) {
    std::string before = _text;
    SetTextWithoutNotify(text);
    // Compared after the cut, so typing into a full field raises nothing.
    if (_text != before) OnValueChanged.Invoke(_text);
}

void InputField::Show() {
    if (Text* t = TextComponent.Get()) t->SetText(_text);
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    _focused = true;
    EventSystem::SetSelected(GetGameObject());
}

void InputField::DeactivateInputField() {
    if (!_focused) return;
    // Cleared before the selection is dropped: that can call back through OnDeselect, and the
    // check above then returns at once, so OnEndEdit is raised once.
    _focused = false;
    if (EventSystem::Selected() == GetGameObject()) EventSystem::SetSelected(nullptr);
    OnEndEdit.Invoke(_text);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnDeselect() { DeactivateInputField(); }

void InputField::Awake() {
    if (!TextComponent && !_textPath.empty()) {
        if (Transform* t = GetTransform().TryFind(_textPath)) TextComponent = t->GetGameObject()->GetComponent<Text>();
        if (!TextComponent)
            Log::Warning("InputField " + GetGameObject()->Name() + ": no text at \"" + _textPath + "\"");
    }
    if (!TextComponent) TextComponent = GetGameObject()->GetComponentInChildren<Text>(true);
    Show();
}

void InputField::OnDisable() { DeactivateInputField(); }

void InputField::Update() {
    if (!_focused) return;
    const std::string& typed = Input::InputString();
    // Each character and each Backspace is a change of its own.
    for (size_t i = 0; i < typed.size() && _focused;) {
        char c = typed[i];
        if (c == '\n' || c == '\r') {
            DeactivateInputField();
            return;
        }
        if (c == '\b') {
            std::string text = _text;
            while (!text.empty() && IsContinuation(text.back())) text.pop_back();
            // With the continuation bytes gone, this removes the lead byte of the same character.
            if (!text.empty()) text.pop_back();
            SetText(text);
            ++i;
            continue;
        }
        size_t end = i + 1;
        while (end < typed.size() && IsContinuation(typed[end])) ++end;
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) SetText(_text + typed.substr(i, end - i));
        i = end;
    }
}

// The copy starts unfocused and without listeners or a text component; Awake looks that up below
// the copy itself.
std::unique_ptr<Component> InputField::Clone() const {
    auto f = std::make_unique<InputField>();
    f->_interactable = _interactable;
    f->CharacterLimit = CharacterLimit;
    f->_text = _text;
    f->_textPath = _textPath;
    return f;
}

void InputField::LoadFields(TemplateFields& fields) {
    LoadSelectableFields(fields);
    fields.Get("Text", _text);
    fields.Get("CharacterLimit", CharacterLimit);
    Transform* child = nullptr;
    // The child's components are made after this one's: it is found on waking.
    if (fields.GetChild("TextComponent", child)) fields.Get("TextComponent", _textPath);
    // Cut only here, when both the text and the limit have been read.
    _text = Limited(_text);
}

}  // namespace eng
