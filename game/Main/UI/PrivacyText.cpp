/*
 * Turns a click into the id of the link under the pointer and acts on that id, either opening the
 * agreement modal or passing the id on as an address.
 */
#include "Main/UI/PrivacyText.h"

#include "Base/UI/CanvasUi.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/ui/Text.h"

namespace GM {

void PrivacyText::OnPointerClick(eng::PointerEventData& e) {
    auto* text = GetGameObject()->GetComponent<eng::Text>();
    if (!text) return;
    // The result is empty when the click hit no link, and the click is then ignored.
    if (auto id = text->LinkIdAt(e.Position, nullptr)) OpenLink(*id);
}

void PrivacyText::OpenLink(const std::string& id) {
    if (id == "yszc" || id == "yhxy") {
        Base::UI::CanvasUi* canvas = Base::UI::CanvasUi::Instance();
        eng::GameObject* modal = canvas ? canvas->ShowModal(XieYiModalPath) : nullptr;
        if (!modal) {
            eng::Log::Error(std::string("PrivacyText: \"") + XieYiModalPath + "\" cannot be opened");
            return;
        }
        // Both texts sit in one modal; "yszc" leaves it as the template has it, and "yhxy" swaps
        // the first description for the second.
        if (id == "yhxy") {
            if (eng::Transform* desc = modal->GetTransform().TryFind("Content/Desc"))
                desc->GetGameObject()->SetActive(false);
            if (eng::Transform* desc2 = modal->GetTransform().TryFind("Content/Desc2"))
                desc2->GetGameObject()->SetActive(true);
        }
        return;
    }
    eng::Application::OpenURL(id);
}

}  // namespace GM
