#pragma once
// Tweens of user-interface components. Each has the component as target and lifetime, so
// Tweens::Kill(&component) kills exactly that component's tweens, and a destroyed component's tweens
// stop without touching it.
#include "engine/core/Vector.h"
#include "engine/res/Color.h"
#include "engine/tween/Tweens.h"

namespace eng {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

class UiTweens {
public:
    static TweenPtr AnchorPos(RectTransform& rect, Vector2 to, float duration);
    static TweenPtr AnchorPosX(RectTransform& rect, float to, float duration);
    static TweenPtr AnchorPosY(RectTransform& rect, float to, float duration);
    static TweenPtr SizeDelta(RectTransform& rect, Vector2 to, float duration);
    static TweenPtr FillAmount(Image& image, float to, float duration);
    static TweenPtr ColorTo(Graphic& graphic, const Color& to, float duration);
    static TweenPtr FadeTo(Graphic& graphic, float alpha, float duration);
    static TweenPtr FadeTo(CanvasGroup& group, float alpha, float duration);
};

}  // namespace eng
