/*
 * Wires click listeners once, in Awake, that close whatever they belong to. The two modal closers
 * go through CloseTopModal, which acts on the screen manager's top modal and not on the clicked
 * object, and does nothing without a manager. The bottom bar instead works on its own parent
 * panel.
 */
#include "Main/UI/Common/ModalCloseUI.h"

#include "Base/UI/CanvasUi.h"
#include "Base/UI/UIEventListener.h"
#include "Base/UI/UiSound.h"
#include "Main/UI/Common/ScreenOpeners.h"
#include "engine/res/Color.h"
#include "engine/ui/Image.h"

namespace GM {

namespace {
void CloseTopModal() {
    if (auto* canvas = Base::UI::CanvasUi::Instance()) canvas->CloseModal();
}
}  // namespace

void ModalCloseUI::Awake() {
    auto close = [](eng::GameObject*, eng::PointerEventData&) {
        // The handler plays the close sound itself, which is why both listeners using it have
        // their own click sound switched off.
        Base::UI::UiSound::Play(Base::UI::UiSound::Close, true);
        CloseTopModal();
    };
    if (Child("Content/Close"))
        AddEventListener("Content/Close")->SetPlayAudioEffect(false)->OnClick.AddListener(close);
    // The root takes touches outside the content; the content keeps its own.
    if (!GetGameObject()->GetComponent<eng::Image>())
        GetGameObject()->AddComponent<eng::Image>()->SetColor(eng::Color::Clear());
    // This listener has no close action. It is skipped when the content already has one, so that
    // one is not doubled.
    if (eng::GameObject* content = Child("Content"); content && !content->GetComponent<Base::UI::UIEventListener>())
        AddEventListener(content);
    AddEventListener(GetGameObject())->SetPlayAudioEffect(false)->OnClick.AddListener(close);
}

void ModalMaskUI::Awake() {
    AddEventListener(GetGameObject())->OnClick.AddListener([](eng::GameObject*, eng::PointerEventData&) {
        CloseTopModal();
    });
}

void BottomBackUI::Awake() {
    eng::GameObject* self = GetGameObject();
    AddEventListener("Back")->SetPlayAudioEffect(false)->OnClick.AddListener(
        [self](eng::GameObject*, eng::PointerEventData&) {
            Base::UI::UiSound::Play(Base::UI::UiSound::Close, true);
            // The parent is looked up at the click, so the bar acts on the panel it sits under at
            // that moment.
            eng::Transform* panel = self->GetTransform().Parent();
            if (panel) {
                eng::Transform* holder = panel->Parent();
                if (holder && holder->GetGameObject()->Name() == SecondPanelName)
                    eng::Object::Destroy(panel->GetGameObject());
                else
                    panel->GetGameObject()->SetActive(false);
            }
            // Runs even when the bar has no parent.
            MainPanel::ActiveNowTabPanel();
        });
}

}  // namespace GM
