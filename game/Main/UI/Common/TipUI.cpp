/*
 * Builds a popup under a new mask that covers the canvas, then adds the TipUI component that
 * closes both. The two Show methods share NewPopup and differ only in how they place the popup.
 * The mask is not stored but taken to be the popup's parent, so a popup moved under another object
 * would destroy that object on closing.
 */
#include "Main/UI/Common/TipUI.h"

#include "Base/UI/CanvasUi.h"
#include "Base/UI/UIEventListener.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace GM {
namespace {

constexpr const char* DelayHideName = "TipUIHide";

eng::GameObject* NewMask(Base::UI::CanvasUi& canvas) {
    eng::GameObject* mask = eng::GameObject::Create(TipUI::MaskName, &canvas.GetTransform());
    auto& rect = eng::RectTransform::Ensure(*mask);
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetOffsetMin({0, 0});
    rect.SetOffsetMax({0, 0});
    // Alpha 0 keeps the image unseen; it is there to receive the touches that Start listens for.
    mask->AddComponent<eng::Image>()->SetColor(eng::Color{1, 1, 1, 0});
    mask->GetTransform().SetAsLastSibling();
    return mask;
}

eng::GameObject* NewPopup(const std::shared_ptr<const eng::Template>& prefab, eng::GameObject*& mask) {
    Base::UI::CanvasUi* canvas = Base::UI::CanvasUi::Instance();
    if (!canvas || !prefab) {
        eng::Log::Error(!canvas ? "TipUI: no canvas" : "TipUI: no template");
        return nullptr;
    }
    mask = NewMask(*canvas);
    eng::GameObject* popup = prefab->Instantiate(&mask->GetTransform());
    if (!popup) {
        // A mask left without a popup would stay over the screen with no TipUI to close it.
        eng::Object::Destroy(mask);
        return nullptr;
    }
    return popup;
}

}  // namespace

TipUI* TipUI::ShowOnPosition(const std::shared_ptr<const eng::Template>& prefab, const eng::Vector3& position,
                             float offsetY) {
    eng::GameObject* mask = nullptr;
    eng::GameObject* popup = NewPopup(prefab, mask);
    if (!popup) return nullptr;
    popup->GetTransform().SetPosition({position.X, position.Y + offsetY, position.Z});
    return popup->AddComponent<TipUI>();
}

TipUI* TipUI::ShowOnClickPos(const std::shared_ptr<const eng::Template>& prefab) {
    eng::GameObject* mask = nullptr;
    eng::GameObject* popup = NewPopup(prefab, mask);
    if (!popup) return nullptr;
    // The raw pointer position remains in use if the canvas has no rectangle to convert it with.
    eng::Vector2 local = eng::Input::PointerPosition();
    if (auto* canvasRect = eng::RectTransform::Of(*mask->GetTransform().Parent()->GetGameObject()))
        canvasRect->ScreenPointToLocalPoint(eng::Input::PointerPosition(), nullptr, local);
    eng::RectTransform::Ensure(*popup).SetAnchoredPosition(local);
    return popup->AddComponent<TipUI>();
}

TipUI* TipUI::SetDelayHide(float delayHide) {
    // The name is the key to the pending call, so a new delay replaces the old one: 3 followed by
    // 0 leaves no timer running.
    CancelInvoke(DelayHideName);
    if (delayHide > 0) Invoke(DelayHideName, delayHide, [this] { HideInfoTip(); });
    return this;
}

eng::GameObject* TipUI::Mask() const {
    eng::Transform* parent = GetTransform().Parent();
    return parent ? parent->GetGameObject() : nullptr;
}

void TipUI::HideInfoTip() {
    if (eng::GameObject* mask = Mask()) eng::Object::Destroy(mask);
}

void TipUI::Start() {
    if (eng::GameObject* mask = Mask())
        AddEventListener(mask)->OnClick.AddListener(
            [this](eng::GameObject*, eng::PointerEventData&) { HideInfoTip(); });
    // The empty listener makes the popup take its own clicks, which would otherwise go up to its
    // parent, the mask, and close it.
    AddEventListener(GetGameObject())->OnClick.AddListener([](eng::GameObject*, eng::PointerEventData&) {});
}

}  // namespace GM
