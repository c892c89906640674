/*
 * Each helper turns one signal into SetActive calls: a button's interactable flag, a toggle's
 * value, the pointer or a timer. DisableShow and ToggleOnHide look up their targets once in Start
 * and keep handles. After that DisableShow polls its button every frame, while ToggleOnHide waits
 * for the toggle's event.
 */
#include "Main/UI/Common/ShowHelpers.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Controls.h"

namespace GM {

namespace {
void Resolve(eng::Component& self, eng::Handle<eng::GameObject>& target, const std::string& path) {
    // A target that is already set wins over the path. A path that finds nothing leaves the handle
    // empty, which the users of the handle test for.
    if (target || path.empty()) return;
    if (eng::Transform* t = self.GetTransform().TryFind(path)) target = t->GetGameObject();
}
}  // namespace

void DisableShow::Start() {
    Resolve(*this, show, _showPath);
    eng::Button* button = GetGameObject()->GetComponentInParent<eng::Button>();
    if (!button) return;
    _button = button;
    _interactable = button->Interactable();
    if (eng::GameObject* s = show.Get()) s->SetActive(!_interactable);
}

void DisableShow::Update() {
    eng::Button* button = _button.Get();
    // Compares with the last seen state, so SetActive runs only on a change.
    if (!button || button->Interactable() == _interactable) return;
    _interactable = button->Interactable();
    if (eng::GameObject* s = show.Get()) s->SetActive(!_interactable);
}

void ToggleOnHide::Start() {
    if (!_hidePath.empty()) Resolve(*this, hide, _hidePath);
    if (!_showPath.empty()) Resolve(*this, show, _showPath);
    auto* toggle = GetGameObject()->GetComponent<eng::Toggle>();
    if (!toggle) return;
    // Captures copies of the handles rather than this, so the listener does not touch the
    // component.
    auto apply = [hidden = hide, shown = show](bool on) {
        if (eng::GameObject* h = hidden.Get()) h->SetActive(!on);
        if (eng::GameObject* s = shown.Get()) s->SetActive(on);
    };
    // The listener hears only later changes, so the starting state is applied by hand.
    apply(toggle->IsOn());
    toggle->OnValueChanged.AddListener(apply);
}

void ImageHover::SetHover(bool on) {
    if (eng::Transform* hover = GetTransform().TryFind("Hover")) hover->GetGameObject()->SetActive(on);
}
void ImageHover::OnPointerEnter(eng::PointerEventData&) { SetHover(true); }
void ImageHover::OnPointerExit(eng::PointerEventData&) { SetHover(false); }

void BlinkTip::Hide() { GetGameObject()->SetActive(false); }
void BlinkTip::OnEnable() {
    Invoke("Hide", ShowSeconds, [this] { Hide(); });
}

}  // namespace GM
