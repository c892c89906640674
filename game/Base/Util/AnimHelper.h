#pragma once
// Tween presets (default tween settings; durations in seconds of scaled time).
#include "engine/core/Vector.h"
#include "engine/tween/Tween.h"

namespace eng {
class Transform;
class RectTransform;
class CanvasGroup;
}  // namespace eng

namespace Base::Util {

class AnimHelper {
public:
    // Remembers the world (x, y), jumps to (startPos, 0) and returns the move back to (x, y, 0).
    static eng::TweenPtr MyFlyTo(eng::Transform& transform, const eng::Vector2& startPos, float duration);
    // Remembers the anchored y (x), jumps startAddY (startAddX) away and returns the tween back.
    static eng::TweenPtr MyAnchorPosY(eng::RectTransform& rect, float startAddY, float duration);
    static eng::TweenPtr MyAnchorPosX(eng::RectTransform& rect, float startAddX, float duration);
    // Jumps down by its height (right by its width) at alpha 0, then slides back while fading in (one sequence).
    static eng::TweenPtr MyWipeUp(eng::RectTransform& rect, float duration);
    static eng::TweenPtr MyWipeLeft(eng::RectTransform& rect, float duration);
    // Alpha 0, then tweens it to 1.
    static eng::TweenPtr MyFadeIn(eng::CanvasGroup& group, float duration);
};

}  // namespace Base::Util
