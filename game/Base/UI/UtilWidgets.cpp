// The widget helpers of MyUtil and AnimHelper (user-interface rectangles, images and fade groups).
#include "Base/Util/AnimHelper.h"
#include "Base/Util/MyUtil.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiTweens.h"

namespace GM {

// Sizes the image from its sprite's own size and a width to fit, with FitParentSize doing the
// calculation. A parentWidth of 0 means the width is read from the parent's rectangle.
void MyUtil::ImageFitParent(eng::Image& image, float parentWidth) {
    const eng::Sprite* sprite = image.GetSprite();
    // Without a sprite there is no size to fit, so the rectangle keeps its current one.
    if (!sprite) return;
    auto& rect = eng::RectTransform::Ensure(*image.GetGameObject());
    if (parentWidth == 0) {
        eng::Transform* parent = image.GetTransform().Parent();
        const eng::RectTransform* parentRect = parent ? eng::RectTransform::Of(*parent->GetGameObject()) : nullptr;
        // A missing parent, or one without a rectangle, leaves the width at 0 for FitParentSize.
        parentWidth = parentRect ? parentRect->Size().X : 0;
    }
    const eng::Vector2 size = FitParentSize(sprite->Size(), parentWidth);
    rect.SetSizeWithCurrentAnchors(eng::RectAxis::Horizontal, size.X);
    rect.SetSizeWithCurrentAnchors(eng::RectAxis::Vertical, size.Y);
}

void MyUtil::SetAnchoredPositionX(eng::RectTransform& rect, float x) {
    rect.SetAnchoredPosition({x, rect.AnchoredPosition().Y});
}

void MyUtil::SetAnchoredPositionY(eng::RectTransform& rect, float y) {
    rect.SetAnchoredPosition({rect.AnchoredPosition().X, y});
}

}  // namespace GM

namespace Base::Util {

using GM::MyUtil;

// The target must be read before the jump. With y at 100 and startAddY -50, the rectangle jumps to
// 50 and the tween ends at 100. A call during a running tween would take the halfway position as
// the target.
eng::TweenPtr AnimHelper::MyAnchorPosY(eng::RectTransform& rect, float startAddY, float duration) {
    const float y = rect.AnchoredPosition().Y;
    MyUtil::SetAnchoredPositionY(rect, y + startAddY);
    return eng::UiTweens::AnchorPosY(rect, y, duration);
}

eng::TweenPtr AnimHelper::MyAnchorPosX(eng::RectTransform& rect, float startAddX, float duration) {
    const float x = rect.AnchoredPosition().X;
    MyUtil::SetAnchoredPositionX(rect, x + startAddX);
    return eng::UiTweens::AnchorPosX(rect, x, duration);
}

namespace {

// Adds a fade group when the object has none, so a wipe works on a plain rectangle; the group
// stays on the object afterwards.
eng::CanvasGroup& GroupOf(eng::RectTransform& rect) {
    eng::GameObject* go = rect.GetGameObject();
    auto* group = go->GetComponent<eng::CanvasGroup>();
    return group ? *group : *go->AddComponent<eng::CanvasGroup>();
}

// Expects the rectangle to be at its start offset already, with move leading back to the resting
// place.
eng::TweenPtr Wipe(eng::RectTransform& rect, eng::TweenPtr move, float duration) {
    eng::CanvasGroup& group = GroupOf(rect);
    group.Alpha = 0;
    auto seq = eng::Tweens::NewSequence();
    seq->Append(std::move(move));
    // Join runs the fade alongside the move; Append would start it only after the slide.
    seq->Join(eng::UiTweens::FadeTo(group, 1, duration));
    return seq;
}

}  // namespace

eng::TweenPtr AnimHelper::MyWipeUp(eng::RectTransform& rect, float duration) {
    const float y = rect.AnchoredPosition().Y;
    // A height of 200 and y of 0 start the slide at -200.
    MyUtil::SetAnchoredPositionY(rect, y - rect.Size().Y);
    return Wipe(rect, eng::UiTweens::AnchorPosY(rect, y, duration), duration);
}

eng::TweenPtr AnimHelper::MyWipeLeft(eng::RectTransform& rect, float duration) {
    const float x = rect.AnchoredPosition().X;
    // Adding the width starts it on the right, so the motion runs leftwards.
    MyUtil::SetAnchoredPositionX(rect, x + rect.Size().X);
    return Wipe(rect, eng::UiTweens::AnchorPosX(rect, x, duration), duration);
}

eng::TweenPtr AnimHelper::MyFadeIn(eng::CanvasGroup& group, float duration) {
    group.Alpha = 0;
    return eng::UiTweens::FadeTo(group, 1, duration);
}

}  // namespace Base::Util
