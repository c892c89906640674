/*
 * Builds tweens from a getter and a setter that reach the component through a captured raw
 * pointer. Because that pointer does not keep the component alive, each tween is also bound to the
 * component, either by Targeted or by passing it to the Tweens colour functions. Two-axis values
 * travel as Vector3 through Vector2To.
 */
#include "engine/ui/UiTweens.h"

#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {
template <class C>
TweenPtr Targeted(C& component, TweenPtr tween) {
    // Hands over the component twice, as its Object base and as its own address, and returns the
    // same tween so that callers can go on configuring it.
    tween->SetTarget(static_cast<const Object*>(&component), &component);
    return tween;
}

// Both ends are widened to Vector3 for Tweens::To, and the setter keeps only X and Y of each step.
TweenPtr Vector2To(RectTransform& rect, std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 to,
                   float duration) {
    return Targeted(rect, Tweens::To([get] { return Vector3(get()); }, [set](const Vector3& v) { set(v.XY()); },
                                     Vector3(to), duration));
}
}  // namespace

TweenPtr UiTweens::AnchorPos(RectTransform& rect, Vector2 to, float duration) {
    RectTransform* r = &rect;
    return Vector2To(
        rect, [r] { return r->AnchoredPosition(); }, [r](Vector2 v) { r->SetAnchoredPosition(v); }, to, duration);
}

TweenPtr UiTweens::AnchorPosX(RectTransform& rect, float to, float duration) {
    RectTransform* r = &rect;
    return Targeted(rect, Tweens::To([r] { return r->AnchoredPosition().X; },
                                     [r](float x) {
                                         // Y is read afresh at each step, so an AnchorPosY tween
                                         // running at the same time is not undone: at (5, 40) a
                                         // step to 6 writes (6, 40).
                                         r->SetAnchoredPosition({x, r->AnchoredPosition().Y});
                                     },
                                     to, duration));
}

TweenPtr UiTweens::AnchorPosY(RectTransform& rect, float to, float duration) {
    RectTransform* r = &rect;
    return Targeted(rect, Tweens::To([r] { return r->AnchoredPosition().Y; },
                                     [r](float y) {
                                         // Mirrors AnchorPosX: the current X is kept and only Y
                                         // moves.
                                         r->SetAnchoredPosition({r->AnchoredPosition().X, y});
                                     },
                                     to, duration));
}

TweenPtr UiTweens::SizeDelta(RectTransform& rect, Vector2 to, float duration) {
    RectTransform* r = &rect;
    return Vector2To(
        rect, [r] { return r->SizeDelta(); }, [r](Vector2 v) { r->SetSizeDelta(v); }, to, duration);
}

TweenPtr UiTweens::FillAmount(Image& image, float to, float duration) {
    Image* i = &image;
    return Targeted(image,
                    Tweens::To([i] { return i->FillAmount(); }, [i](float v) { i->SetFillAmount(v); }, to, duration));
}

TweenPtr UiTweens::ColorTo(Graphic& graphic, const Color& to, float duration) {
    Graphic* g = &graphic;
    // Takes the component as its first argument, so Targeted is not needed here.
    return Tweens::ColorTo(
        g, [g] { return g->GetColor(); }, [g](const Color& c) { g->SetColor(c); }, to, duration);
}

// The accessors carry the whole colour although only an alpha is given as the goal.
TweenPtr UiTweens::FadeTo(Graphic& graphic, float alpha, float duration) {
    Graphic* g = &graphic;
    return Tweens::FadeTo(
        g, [g] { return g->GetColor(); }, [g](const Color& c) { g->SetColor(c); }, alpha, duration);
}

// A group has no colour to go through: its Alpha field is read and written directly.
TweenPtr UiTweens::FadeTo(CanvasGroup& group, float alpha, float duration) {
    CanvasGroup* g = &group;
    return Targeted(group, Tweens::To([g] { return g->Alpha; }, [g](float a) { g->Alpha = a; }, alpha, duration));
}

}  // namespace eng
