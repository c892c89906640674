/*
 * Moves the content by writing its anchored position, from drag events, the wheel,
 * SetNormalizedPosition and the per-frame LateUpdate. Ranges are worked out in the viewport's
 * local space: ViewRect and ContentBounds feed Offset, which gives the correction back into range,
 * and Normalized, which gives the scroll fraction. A drag places the content directly while
 * LateUpdate measures its speed; once the drag ends, LateUpdate carries that speed on or springs
 * the content back. OnValueChanged is raised only there, so several moves within a frame give one
 * event.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/res/TemplateFields.h"
#include "engine/time/Time.h"

namespace eng {

namespace {

float Axis(Vector2 v, int axis) { return axis == 0 ? v.X : v.Y; }
void SetAxis(Vector2& v, int axis, float value) { (axis == 0 ? v.X : v.Y) = value; }

// How much of a drag past the edge shows: less and less the further it goes, never a full view.
float Rubber(float over, float viewSize) {
    // The negated test also catches a NaN size, and keeps the division below from running on zero.
    if (!(viewSize > 0)) return 0;
    // With a view of 100, a drag 100 past the edge shows 35.5 and one 1000 past shows about 84.6.
    // The sign of over is kept.
    return (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

}  // namespace

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    float exp = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float out = target + (change + temp) * exp;
    // True when the step passed the target from either side. It then lands exactly on the target
    // with no speed left, so the motion does not swing back and forth.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = dt > 0 ? (out - target) / dt : 0;
    }
    return out;
}

UiRect ScrollRect::ViewRect() const {
    RectTransform* view = Viewport.Get();
    if (!view) view = RectTransform::Of(*GetGameObject());
    return view ? view->Rect() : UiRect{};
}

// Takes the smallest upright box around the four corners as seen from the viewport, so scaled or
// rotated content is measured too. Without a content or view rectangle the result is a zero
// rectangle.
UiRect ScrollRect::ContentBounds() const {
    RectTransform* content = Content.Get();
    RectTransform* view = Viewport.Get();
    if (!view) view = RectTransform::Of(*GetGameObject());
    if (!content || !view) return {};
    auto corners = content->WorldCorners();
    const Transform& vt = view->GetTransform();
    Vector2 lo = vt.InverseTransformPoint(corners[0]).XY(), hi = lo;
    for (const Vector3& c : corners) {
        Vector2 p = vt.InverseTransformPoint(c).XY();
        lo = {std::min(lo.X, p.X), std::min(lo.Y, p.Y)};
        hi = {std::max(hi.X, p.X), std::max(hi.Y, p.Y)};
    }
    UiRect b{lo.X, lo.Y, hi.X - lo.X, hi.Y - lo.Y};
    // Content smaller than the view counts as view-sized, about its pivot.
    UiRect v = view->Rect();
    Vector2 pivot = content->Pivot();
    // A content width of 60 in a view of 100 grows by 40: with pivot 0 all of it goes to the
    // right, with 0.5 it is 20 on each side. After this the box is at least view-sized, so content
    // cannot leave a gap at both edges at once.
    if (b.Width < v.Width) {
        float grow = v.Width - b.Width;
        b.X -= grow * pivot.X;
        b.Width = v.Width;
    }
    if (b.Height < v.Height) {
        float grow = v.Height - b.Height;
        b.Y -= grow * pivot.Y;
        b.Height = v.Height;
    }
    return b;
}

// For a view from 0 to 100 and content from 0 to 300, a delta of 20 leaves a gap of 20 at the low
// edge and gives -20. An axis that is switched off gives 0.
Vector2 ScrollRect::Offset(Vector2 delta) const {
    Vector2 offset{};
    if (Movement == MovementType::Unrestricted) return offset;
    UiRect v = ViewRect(), b = ContentBounds();
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? Horizontal : Vertical)) continue;
        float lo = Axis(b.Min(), axis) + Axis(delta, axis), hi = Axis(b.Max(), axis) + Axis(delta, axis);
        // The small tolerance keeps rounding noise from counting as out of range, which would keep
        // the spring in LateUpdate running.
        if (lo > Axis(v.Min(), axis) + 0.001f)
            SetAxis(offset, axis, Axis(v.Min(), axis) - lo);
        else if (hi < Axis(v.Max(), axis) - 0.001f)
            SetAxis(offset, axis, Axis(v.Max(), axis) - hi);
    }
    return offset;
}

float ScrollRect::Normalized(int axis) const {
    UiRect v = ViewRect(), b = ContentBounds();
    float hidden = Axis(Vector2{b.Width, b.Height}, axis) - Axis(Vector2{v.Width, v.Height}, axis);
    float fromStart = Axis(v.Min(), axis) - Axis(b.Min(), axis);
    // Without a scroll range the division would blow up, so the answer is just 0 or 1, depending
    // on whether the content starts before the view.
    if (hidden <= 0.001f) return fromStart > 0.001f ? 1.0f : 0.0f;
    // Not clamped: content stretched past an edge reads below 0 or above 1. With 200 hidden and
    // the content starting 50 before the view, this is 0.25.
    return fromStart / hidden;
}

float ScrollRect::HorizontalNormalizedPosition() const { return Normalized(0); }
float ScrollRect::VerticalNormalizedPosition() const { return Normalized(1); }

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    SetNormalizedPosition(p.X, 0);
    SetNormalizedPosition(p.Y, 1);
}

void ScrollRect::SetNormalizedPosition(float p, int axis) {
    RectTransform* content = Content.Get();
    if (!content || !std::isfinite(p)) return;
    UiRect v = ViewRect(), b = ContentBounds();
    float hidden = Axis(Vector2{b.Width, b.Height}, axis) - Axis(Vector2{v.Width, v.Height}, axis);
    if (hidden <= 0.001f) return;  // nothing to scroll on this axis
    // The inverse of Normalized: with the view at 0, p 0.25 and 200 hidden, the content's low edge
    // has to lie at -50.
    float wantMin = Axis(v.Min(), axis) - p * hidden;
    float delta = wantMin - Axis(b.Min(), axis);
    if (std::fabs(delta) < 1e-4f) return;
    Vector2 pos = content->AnchoredPosition();
    SetAxis(pos, axis, Axis(pos, axis) + delta);
    SetContentPosition(pos);
    SetAxis(_velocity, axis, 0);
}

void ScrollRect::SetContentPosition(Vector2 p) {
    if (RectTransform* content = Content.Get(); content && !(content->AnchoredPosition() == p))
        content->SetAnchoredPosition(p);
}

// Measures in the viewport and not in the content, because the content moves during the drag and
// would shift the very space the pointer is measured in.
bool ScrollRect::PointerLocal(Vector2 screen, Vector2& local) const {
    RectTransform* view = Viewport.Get();
    if (!view) view = RectTransform::Of(*GetGameObject());
    return view && view->ScreenPointToLocalPoint(screen, EventSystem::CameraOf(*GetGameObject()), local);
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    // From the press, so the content stays under the finger from where it went down.
    if (!Content || !PointerLocal(e.PressPosition, _dragStartPointer)) return;
    _dragStartContent = Content->AnchoredPosition();
    // Catching coasting content stops it; the speed is then built up afresh from the drag.
    _velocity = {};
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    Vector2 local;
    if (!_dragging || !Content || !PointerLocal(e.Position, local)) return;
    // Worked out from the start of the drag instead of adding up steps, so the content returns to
    // the same place under the pointer after being stretched past an edge.
    Vector2 pos = _dragStartContent + (local - _dragStartPointer);
    Vector2 current = Content->AnchoredPosition();
    if (!Horizontal) pos.X = current.X;
    if (!Vertical) pos.Y = current.Y;
    // Offset measures the bounds where the content is now, so it needs the move still to be made,
    // not the target position.
    Vector2 offset = Offset(pos - current);
    pos = pos + offset;
    if (Movement == MovementType::Elastic) {
        UiRect v = ViewRect();
        // After the line above the switch on Movement, pos sits at the edge. The correction points
        // inwards, so subtracting its damped value goes outwards again: a correction of -100 in a
        // view of 100 ends 35.5 past the edge.
        if (offset.X != 0) pos.X -= Rubber(offset.X, v.Width);
        if (offset.Y != 0) pos.Y -= Rubber(offset.Y, v.Height);
    }
    SetContentPosition(pos);
}

// The velocity is left as it is, for LateUpdate to coast on.
void ScrollRect::OnEndDrag(PointerEventData&) { _dragging = false; }

void ScrollRect::OnScroll(Vector2, Vector2 delta) {
    if (!Content) return;
    Vector2 d = delta;
    // One axis only: the wheel's larger component drives it.
    if (Vertical && !Horizontal && std::fabs(d.X) > std::fabs(d.Y)) d.Y = -d.X;
    if (Horizontal && !Vertical && std::fabs(d.Y) > std::fabs(d.X)) d.X = -d.Y;
    Vector2 pos = Content->AnchoredPosition();
    if (Horizontal) pos.X -= d.X * ScrollSensitivity;
    if (Vertical) pos.Y -= d.Y * ScrollSensitivity;  // wheel up shows what lies above
    // Only clamped content is corrected here; elastic content may pass the edge and is pulled back
    // by LateUpdate.
    if (Movement == MovementType::Clamped) pos = pos + Offset(pos - Content->AnchoredPosition());
    SetContentPosition(pos);
}

void ScrollRect::LateUpdate() {
    RectTransform* content = Content.Get();
    if (!content) return;
    float dt = Time::UnscaledDeltaTime();
    Vector2 pos = content->AnchoredPosition();
    // Covers content that was assigned after Awake, so its starting place is not taken for a move.
    if (!_hasPrev) {
        _prevPosition = pos;
        _prevNormalized = NormalizedPosition();
        _hasPrev = true;
    }
    Vector2 offset = Offset({});
    if (!_dragging && dt > 0 && (!(offset == Vector2{}) || !(_velocity == Vector2{}))) {
        for (int axis = 0; axis < 2; ++axis) {
            float v = Axis(_velocity, axis);
            float p = Axis(pos, axis);
            if (Movement == MovementType::Elastic && Axis(offset, axis) != 0) {
                // The spring starts with the speed left from the drag or from coasting, so the
                // change from one to the other has no jolt.
                p = SmoothDamp(p, p + Axis(offset, axis), v, Elasticity, dt);
                if (std::fabs(v) < 1) v = 0;
            } else if (Inertia) {
                // The power of dt makes the slowdown independent of the frame rate: at a rate of
                // 0.135, a speed of 100 is 13.5 after one second, however many frames that took.
                v *= std::pow(std::clamp(DecelerationRate, 0.0f, 1.0f), dt);
                if (std::fabs(v) < 1) v = 0;
                p += v * dt;
            } else {
                v = 0;
            }
            SetAxis(_velocity, axis, v);
            SetAxis(pos, axis, p);
        }
        if (Movement == MovementType::Clamped) pos = pos + Offset(pos - content->AnchoredPosition());
        SetContentPosition(pos);
    }
    if (_dragging && Inertia && dt > 0) {
        Vector2 now = (pos - _prevPosition) / dt;
        // Blends in the newest speed, 16% of it at dt 0.016 and all of it from dt 0.1 on, so one
        // uneven frame before release does not decide the coasting speed.
        float k = std::min(1.0f, dt * 10);
        _velocity = _velocity + (now - _velocity) * k;
    }
    _prevPosition = pos;
    Vector2 n = NormalizedPosition();
    // Compares with the last value reported, not with the last frame, so a very slow drift still
    // adds up to an event.
    if (std::fabs(n.X - _prevNormalized.X) > 1e-5f || std::fabs(n.Y - _prevNormalized.Y) > 1e-5f) {
        _prevNormalized = n;
        OnValueChanged.Invoke(n);
    }
}

// Ends the drag here as well, so a re-enabled view neither follows an old drag nor coasts on.
void ScrollRect::OnDisable() {
    _dragging = false;
    _velocity = {};
}

void ScrollRect::Awake() {
    GameObject* go = GetGameObject();
    auto find = [&](const std::string& path) -> RectTransform* {
        Transform* t = go->GetTransform().TryFind(path);
        return t ? RectTransform::Of(*t->GetGameObject()) : nullptr;
    };
    // A rectangle already set from code wins over the path; a child that is missing or has no
    // rectangle falls through to the next choice.
    if (!Viewport) Viewport = find(_viewportPath.empty() ? "Viewport" : _viewportPath);
    if (!Viewport) Viewport = RectTransform::Of(*go);
    if (!Content) Content = find(_contentPath.empty() ? "Viewport/Content" : _contentPath);
    if (Content) {
        // Records the starting place as already known, so that OnValueChanged does not fire for
        // it.
        _prevPosition = Content->AnchoredPosition();
        _prevNormalized = NormalizedPosition();
        _hasPrev = true;
    }
}

// Copies settings and paths but not the Content and Viewport handles, which refer to the source's
// rectangles; Awake looks them up by path under the copy. Listeners, speed and drag state start
// empty.
std::unique_ptr<Component> ScrollRect::Clone() const {
    auto s = std::make_unique<ScrollRect>();
    s->Horizontal = Horizontal;
    s->Vertical = Vertical;
    s->Movement = Movement;
    s->Elasticity = Elasticity;
    s->Inertia = Inertia;
    s->DecelerationRate = DecelerationRate;
    s->ScrollSensitivity = ScrollSensitivity;
    s->_contentPath = _contentPath;
    s->_viewportPath = _viewportPath;
    return s;
}

void ScrollRect::LoadFields(TemplateFields& fields) {
    for (auto [key, path] : {std::pair{"Content", &_contentPath}, std::pair{"Viewport", &_viewportPath}})
        if (fields.Get(key, *path) && !fields.Object().GetTransform().TryFind(*path))
            throw TemplateError(std::string("field \"") + key + "\": no child \"" + *path + "\"");
    fields.Get("Horizontal", Horizontal);
    fields.Get("Vertical", Vertical);
    std::string movement;
    if (fields.Get("MovementType", movement)) {
        if (movement == "Unrestricted")
            Movement = MovementType::Unrestricted;
        else if (movement == "Elastic")
            Movement = MovementType::Elastic;
        else if (movement == "Clamped")
            Movement = MovementType::Clamped;
        else
            throw TemplateError(
                "field \"MovementType\": expected \"Unrestricted\", \"Elastic\" or \"Clamped\", not \"" + movement +
                "\"");
    }
    fields.Get("Elasticity", Elasticity);
    fields.Get("Inertia", Inertia);
    // Written as a negated range so that NaN is refused too.
    if (fields.Get("DecelerationRate", DecelerationRate) && !(DecelerationRate >= 0 && DecelerationRate <= 1))
        throw TemplateError("field \"DecelerationRate\": expected a number from 0 to 1");
    fields.Get("ScrollSensitivity", ScrollSensitivity);
}

}  // namespace eng
