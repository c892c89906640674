/*
 * Runs an endless tint fade between enable and disable; _tween holds the current fade so that
 * either call can stop it.
 */
#include "Main/UI/Common/SkeletonBlink.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

namespace GM {

void SkeletonBlink::OnEnable() {
    auto* skeleton = GetGameObject()->GetComponent<eng::SkeletonAnimation>();
    if (!skeleton) return;
    skeleton->Tint = eng::Color::White();
    if (_tween) _tween->Kill();
    // Yoyo plays every second loop backwards, so alpha goes 1 to 0 in 0.5 s and back in the next
    // 0.5 s; -1 repeats without end.
    _tween =
        eng::Tweens::FadeTo(*skeleton, 0, BlinkSeconds)->SetEase(eng::Ease::Linear)->SetLoops(-1, eng::LoopType::Yoyo);
}

void SkeletonBlink::OnDisable() {
    if (_tween) _tween->Kill();
    _tween.reset();
    if (auto* skeleton = GetGameObject()->GetComponent<eng::SkeletonAnimation>()) skeleton->Tint = eng::Color::White();
}

}  // namespace GM
