#pragma once
// A one-line text field: a click focuses it (it becomes the selected object); while focused, the
// frame's typed UTF-8 text is appended character by character, Backspace removes the last character,
// and Return ends the edit (focus lost, OnEndEdit). Every change (each character, each Backspace that
// removes one) raises OnValueChanged. A press elsewhere ends the edit too. The text shows in its text
// component.
//
// Template kind "InputField": "Interactable", "Text": string, "CharacterLimit": int (0: none),
// "TextComponent": child path of the text that shows it (default: the first text below it).
#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/Controls.h"
#include "engine/ui/EventSystem.h"

namespace eng {

class Text;

class InputField : public Selectable, public IPointerClickHandler, public IDeselectHandler {
public:
    UiEvent<const std::string&> OnValueChanged;
    UiEvent<const std::string&> OnEndEdit;
    Handle<Text> TextComponent;
    // Characters (code points) at most; 0 or less: no limit.
    int CharacterLimit = 0;

    const std::string& GetText() const { return _text; }
    // Sets the text (cut to the limit); raises OnValueChanged when it changed.
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);
    bool IsFocused() const { return _focused; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& e) override;
    void OnDeselect() override;
    void LoadFields(TemplateFields& fields);

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    std::unique_ptr<Component> Clone() const override;

private:
    void Show();
    std::string Limited(const std::string& text) const;
    std::string _text;
    std::string _textPath;  // of a template's text child, so that copies find their own
    bool _focused = false;
};

}  // namespace eng
