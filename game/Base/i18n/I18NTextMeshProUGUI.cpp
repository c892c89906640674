/*
 * Joins prefix, translation and suffix into one string and shows it on the text widget of the same
 * object. The setters store their part and render at once. Awake registers the component with
 * I18NTranslation, whose SetLanguage then calls UpdateTranslation.
 */
#include "Base/i18n/I18NTextMeshProUGUI.h"

#include <utility>

#include "Base/i18n/I18NTranslation.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace Base::Util::i18n {

// The registry holds raw pointers, so the entry must not outlive the object. Removing again after
// OnDestroy is harmless, as no entry matches.
I18NTextMeshProUGUI::~I18NTextMeshProUGUI() { I18NTranslation::Remove(this); }

void I18NTextMeshProUGUI::SetID(const std::string& value) {
    if (value == id) return;
    id = value;
    UpdateTranslation();
}

void I18NTextMeshProUGUI::SetID2(const std::string& value) {
    if (value == id2) return;
    id2 = value;
    UpdateTranslation();
}

void I18NTextMeshProUGUI::SetParamArr(std::vector<std::string> value) {
    paramArr = std::move(value);
    UpdateTranslation();
}

void I18NTextMeshProUGUI::SetPrefix(std::string value) {
    prefix = std::move(value);
    UpdateTranslation();
}

void I18NTextMeshProUGUI::SetSuffix(std::string value) {
    suffix = std::move(value);
    UpdateTranslation();
}

// The suffix goes through FormatText2, which returns an empty string for an id outside the table;
// the prefix then stands alone.
void I18NTextMeshProUGUI::UpdateTranslation() {
    // Without an id it is a plain label: prefix and suffix.
    _text = id.empty() ? prefix + suffix : prefix + I18NTranslation::FormatText2(id, id2, paramArr, suffix);
    // The text widget on the same object shows it.
    if (eng::GameObject* go = GetGameObject())
        if (auto* label = go->GetComponent<eng::Text>()) label->SetText(_text);
}

void I18NTextMeshProUGUI::Awake() {
    I18NTranslation::Add(this);
    UpdateTranslation();
}

void I18NTextMeshProUGUI::Start() { UpdateTranslation(); }

void I18NTextMeshProUGUI::OnDestroy() { I18NTranslation::Remove(this); }

}  // namespace Base::Util::i18n
