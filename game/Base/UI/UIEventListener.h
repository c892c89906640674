#pragma once
// The pointer listener of every button, tile and touch area. On top of passing the pointer events on,
// it keeps the game's click rules: every click is first announced to the screen manager (OnClickAny),
// a non-interactable button swallows the click, a click plays the common button sound, a press held
// longer than durationThreshold gives no click, and buttons shrink while pressed (real time).
// Times of clicks and presses are read from the scaled game clock.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/input/PointerEvents.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiEvent.h"

namespace Base::UI {

// Handler type of the listener's events: the object carrying the listener and the pointer event.
using UIEventProxy = eng::UiEvent<eng::GameObject*, eng::PointerEventData&>;

class UIEventListener : public eng::Component,
                        public eng::IPointerClickHandler,
                        public eng::IPointerDownHandler,
                        public eng::IPointerUpHandler,
                        public eng::IPointerExitHandler {
public:
    UIEventProxy OnClick;
    UIEventProxy OnDown;
    UIEventProxy OnUp;
    UIEventProxy OnDoubleClick;
    // Longest seconds between two clicks that make a double click.
    float doubleClickThreshold = 0.3f;
    // Seconds after which a held press is long.
    float durationThreshold = 0.8f;
    // Clicks pass even while the object's button is not interactable.
    bool isIgnoreButtonStatus = false;
    UIEventProxy OnLongPress;

    UIEventListener* SetPlayAudioEffect(bool b) {
        _playAudioEffect = b;
        return this;
    }
    UIEventListener* SetIgnoreButtonStatus() {
        isIgnoreButtonStatus = true;
        return this;
    }
    UIEventListener* SetHasClickAnim() {
        hasClickAnim = true;
        return this;
    }
    UIEventListener* SetParentClickAnim() {
        isParentClickAnim = true;
        return this;
    }

    bool PlaysAudioEffect() const { return _playAudioEffect; }
    bool IsPointerDown() const { return isPointerDown; }
    bool LongPressTriggered() const { return longPressTriggered; }

    void OnPointerClick(eng::PointerEventData& e) override;
    void OnPointerDown(eng::PointerEventData& e) override;
    void OnPointerUp(eng::PointerEventData& e) override;
    void OnPointerExit(eng::PointerEventData& e) override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    eng::GameObject* AnimatedObject() const;
    void PlayDownScale();
    void Restore();

    bool _playAudioEffect = true;
    double lastClickTime = 0;  // seconds of game time
    bool hasClickAnim = false;
    bool isParentClickAnim = false;
    bool isPointerDown = false;
    bool longPressTriggered = false;
    double timePressStarted = 0;
    eng::PointerEventData _eventData;
    bool isDownScale = false;
    bool isDownScaleFinish = false;
    eng::Vector3 downScaleOriSize{};
    bool hasDownScale = false;
    eng::TweenPtr _scaleTween;
};

}  // namespace Base::UI
