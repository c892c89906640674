/*
 * Wraps component lookups so that callers can pass the result of a failed search straight in. The
 * translation helpers go through Translated, which may add a component, while the plain text
 * helpers only use a text widget that is already there.
 */
#include "Main/UI/Common/ScreenTexts.h"

#include "Base/i18n/I18NTextMeshProUGUI.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace GM::ScreenTexts {

using Base::Util::i18n::I18NTextMeshProUGUI;

I18NTextMeshProUGUI* Translated(eng::GameObject* go) {
    // The null check comes first because a missing component is added to the object. A second call
    // finds that component and adds no other.
    if (!go) return nullptr;
    auto* i18n = go->GetComponent<I18NTextMeshProUGUI>();
    return i18n ? i18n : go->AddComponent<I18NTextMeshProUGUI>();
}

void SetId(eng::GameObject* go, const std::string& id) {
    if (auto* i18n = Translated(go)) i18n->SetID(id);
}

void SetSuffix(eng::GameObject* go, const std::string& suffix) {
    if (auto* i18n = Translated(go)) i18n->SetSuffix(suffix);
}

void SetText(eng::GameObject* go, const std::string& text) {
    if (auto* label = go ? go->GetComponent<eng::Text>() : nullptr) label->SetText(text);
}

void Show(eng::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

// An empty result can mean no object, no widget or an empty text.
std::string TextOf(eng::GameObject* go) {
    auto* label = go ? go->GetComponent<eng::Text>() : nullptr;
    return label ? label->GetText() : "";
}

eng::GameObject* Under(eng::GameObject& go, const std::string& path) {
    eng::Transform* t = go.GetTransform().TryFind(path);
    return t ? t->GetGameObject() : nullptr;
}

}  // namespace GM::ScreenTexts
