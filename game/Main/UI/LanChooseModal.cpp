/*
 * Fills the language list once at start, one entry per code in Codes, and lets a tap on an entry
 * set the language and close the modal. The entry's object name carries the code from the build to
 * the tap.
 */
#include "Main/UI/LanChooseModal.h"

#include <algorithm>

#include "Base/UI/CanvasUi.h"
#include "Base/UI/UIEventListener.h"
#include "Base/i18n/I18NTranslation.h"
#include "Main/Common/GameUtils.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"

namespace GM {

void LanChooseModal::Start() {
    eng::GameObject* list = Child(ListPath);
    if (!list) {
        eng::Log::Error(std::string("LanChooseModal: no \"") + ListPath + "\"");
        return;
    }
    ClearChild(list);
    auto prefab = LoadPrefab(ItemPath);
    if (!prefab) return;
    using Base::Util::i18n::I18NTranslation;
    const std::vector<std::string> valid = I18NTranslation::ValidLanguages();
    for (const char* code : Codes) {
        eng::GameObject* item = prefab->Instantiate(&list->GetTransform());
        if (!item) continue;
        // The tap handler passes this name straight to SetLanguage, so it must stay the exact
        // language code.
        item->SetName(code);
        if (eng::Transform* text = item->GetTransform().TryFind("Text"))
            if (auto* t = text->GetGameObject()->GetComponent<eng::Text>()) t->SetText(GameUtils::LanName(code));
        // The search compares string contents, not pointers, since the list holds std::string. A
        // code missing from it keeps its place in the list with its button disabled.
        if (std::find(valid.begin(), valid.end(), code) == valid.end())
            if (auto* button = item->GetComponent<eng::Button>()) button->SetInteractable(false);
        AddEventListener(item)->OnClick.AddListener([](eng::GameObject* clicked, eng::PointerEventData&) {
            I18NTranslation::SetLanguage(clicked->Name());
            if (Base::UI::CanvasUi* canvas = Base::UI::CanvasUi::Instance()) canvas->CloseModal();
        });
    }
}

}  // namespace GM
