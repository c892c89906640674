/*
 * Turns raw pointer events into click, double click, long press and the press animation.
 * OnPointerDown records the time and resets the state, Update raises the long press from it, and
 * OnPointerClick then drops the click that ends such a press. Shrinking and growing back are two
 * tweens sharing _scaleTween, and Restore links them once the pointer is up and the shrink is
 * complete.
 */
#include "Base/UI/UIEventListener.h"

#include "Base/UI/CanvasUi.h"
#include "Base/UI/UiSound.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Controls.h"

namespace Base::UI {
namespace {

constexpr float PressScale = 0.9f;
constexpr float PressSeconds = 0.2f;

// Seconds of scaled game time; kept in double so that frame-sized steps compare exactly enough.
double GameTime() { return eng::Time::ScaledTime(); }

}  // namespace

void UIEventListener::OnPointerClick(eng::PointerEventData& e) {
    // The flag stays set until the next press, so this click is not announced to the canvas
    // either.
    if (longPressTriggered) return;
    eng::GameObject* self = GetGameObject();
    if (CanvasUi* canvas = CanvasUi::Instance()) canvas->TriggerClickAny(self, e);
    if (auto* button = self->GetComponent<eng::Button>())
        if (!isIgnoreButtonStatus && !button->IsInteractable()) return;
    if (_playAudioEffect) UiSound::Play(UiSound::Click, true);
    OnClick.Invoke(self, e);
    const double now = GameTime();
    // With the 0.3 default, clicks at 5.0 and 5.2 raise OnDoubleClick on the second, after its
    // OnClick.
    if (now - lastClickTime <= doubleClickThreshold) OnDoubleClick.Invoke(self, e);
    lastClickTime = now;
}

void UIEventListener::OnPointerDown(eng::PointerEventData& e) {
    // Kept because Update has no event of its own to hand to OnLongPress.
    _eventData = e;
    timePressStarted = GameTime();
    isPointerDown = true;
    longPressTriggered = false;
    OnDown.Invoke(GetGameObject(), e);
    if (hasClickAnim || GetGameObject()->GetComponent<eng::Button>()) PlayDownScale();
}

void UIEventListener::OnPointerUp(eng::PointerEventData& e) {
    isPointerDown = false;
    OnUp.Invoke(GetGameObject(), e);
    Restore();
}

// Leaving the object also ends the wait for a long press, as Update needs isPointerDown.
void UIEventListener::OnPointerExit(eng::PointerEventData&) {
    isPointerDown = false;
    Restore();
}

void UIEventListener::Update() {
    if (!isPointerDown || longPressTriggered) return;
    if (GameTime() - timePressStarted > durationThreshold) {
        longPressTriggered = true;
        OnLongPress.Invoke(GetGameObject(), _eventData);
    }
}

void UIEventListener::OnDestroy() {
    if (hasDownScale && _scaleTween) _scaleTween->Kill();
}

eng::GameObject* UIEventListener::AnimatedObject() const {
    eng::GameObject* self = GetGameObject();
    if (isParentClickAnim) {
        if (eng::Transform* parent = self->GetTransform().Parent()) return parent->GetGameObject();
    }
    return self;
}

void UIEventListener::PlayDownScale() {
    hasDownScale = true;
    isDownScale = true;
    isDownScaleFinish = false;
    eng::GameObject* target = AnimatedObject();
    // The resting size is taken once; reading it again during a tween would make a shrunken size
    // the new rest, 0.9 and then 0.81.
    if (downScaleOriSize.SqrMagnitude() < 1e-10f) downScaleOriSize = target->GetTransform().LocalScale();
    if (_scaleTween) _scaleTween->Kill();
    // The tween may outlive the listener, so the callback holds a handle it can test.
    eng::Handle<UIEventListener> self(this);
    _scaleTween = eng::Tweens::Scale(target, downScaleOriSize * PressScale, PressSeconds)->SetUnscaledTime();
    _scaleTween->OnComplete([self] {
        if (!self) return;
        self->isDownScaleFinish = true;
        // On a tap shorter than the shrink, Restore returned early in OnPointerUp, so the growth
        // starts here.
        if (!self->isPointerDown) self->Restore();
    });
}

void UIEventListener::Restore() {
    if (!isDownScale || !isDownScaleFinish) return;
    isDownScale = false;
    _scaleTween = eng::Tweens::Scale(AnimatedObject(), downScaleOriSize, PressSeconds)->SetUnscaledTime();
}

}  // namespace Base::UI
