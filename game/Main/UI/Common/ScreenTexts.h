#pragma once
// Small helpers the item screens share: the translated text of an object (added when it has none),
// a plain text, and showing an object; each does nothing for a null object.
#include <string>

namespace eng {
class GameObject;
}
namespace Base::Util::i18n {
class I18NTextMeshProUGUI;
}

namespace GM::ScreenTexts {

Base::Util::i18n::I18NTextMeshProUGUI* Translated(eng::GameObject* go);
// Sets the translated text's id (and clears nothing else).
void SetId(eng::GameObject* go, const std::string& id);
void SetSuffix(eng::GameObject* go, const std::string& suffix);
void SetText(eng::GameObject* go, const std::string& text);
void Show(eng::GameObject* go, bool on);
// The rendered text of an object's text widget ("" without one).
std::string TextOf(eng::GameObject* go);
// The object at a slash path under go (a list item's child), or null.
eng::GameObject* Under(eng::GameObject& go, const std::string& path);

}  // namespace GM::ScreenTexts
