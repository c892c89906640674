/*
 * Keeps a scroll position counted in items, not canvas units, and reports it and the selected
 * index through events; it moves no rectangle itself. Move and Select are the gates that filter
 * out unchanged values before raising an event. Update picks one kind of motion per frame, in a
 * fixed order: a running ScrollTo, a drag, the return into range, then free gliding that may end
 * in a snap. The input handlers and setters steer it through _auto, _dragging, _free and
 * _velocity, so a new source of motion has to clear the state of the others.
 */
#include "engine/ui/Scroller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/res/TemplateFields.h"
#include "engine/time/Time.h"

namespace eng {

namespace {

// Works in items here: OnDrag passes the view size divided by the drag unit. In a view three items
// long, one item past the end shows as about 0.46.
float Rubber(float over, float viewSize) {
    if (!(viewSize > 0)) return 0;
    return (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

// The order is binding, because EaseNamed casts an index in this table straight to Ease.
constexpr const char* EaseNames[] = {"Linear",     "InSine",    "OutSine",    "InOutSine", "InQuad",
                                     "OutQuad",    "InOutQuad", "InCubic",    "OutCubic",  "InOutCubic",
                                     "InQuart",    "OutQuart",  "InOutQuart", "InQuint",   "OutQuint",
                                     "InOutQuint", "InBack",    "OutBack",    "InOutBack"};

}  // namespace

std::optional<Ease> EaseNamed(std::string_view name) {
    for (size_t i = 0; i < std::size(EaseNames); ++i)
        if (name == EaseNames[i]) return static_cast<Ease>(i);
    return std::nullopt;
}

void Scroller::SetTotalCount(int count) {
    _count = std::max(0, count);
    // Ten items give a range of 0 to 9. The position itself is not touched; if it is now out of
    // range, Update brings it back.
    if (!_maxSet) _max = static_cast<float>(std::max(0, _count - 1));
}

void Scroller::SetMaxPosition(float max) {
    _max = std::isfinite(max) ? std::max(0.0f, max) : 0.0f;
    // From here on SetTotalCount leaves the range alone.
    _maxSet = true;
}

float Scroller::ViewportSize() const {
    RectTransform* view = Viewport.Get();
    if (!view) view = RectTransform::Of(*GetGameObject());
    if (!view) return 0;
    Vector2 s = view->Size();
    return ScrollDirection == RectAxis::Vertical ? s.Y : s.X;
}

// The distance in canvas units that a drag covers for one step of position, before
// ScrollSensitivity.
float Scroller::Unit() const { return DragUnit > 0 ? DragUnit : ViewportSize(); }

int Scroller::IndexOf(float position) const {
    if (!std::isfinite(position)) return 0;
    int i = static_cast<int>(std::lround(position));
    if (_count <= 0) return i;
    // The second addition is needed because % keeps the sign in C++: with 5 items, -1 gives -1,
    // then 4.
    return ((i % _count) + _count) % _count;
}

void Scroller::Move(float position) {
    // Refusing NaN and infinity here keeps them out of all later arithmetic on the position.
    if (!std::isfinite(position) || position == _position) return;
    _position = position;
    OnValueChanged.Invoke(_position);
}

void Scroller::Select(int index) {
    if (index == _selected) return;
    _selected = index;
    OnSelectionChanged.Invoke(index);
}

float Scroller::OutOfRange(float position) const {
    if (Movement == MovementType::Unrestricted) return 0;
    if (position < 0) return position;
    if (position > _max) return position - _max;
    return 0;
}

// Applied before IndexOf while stretched past the end: with ten items, 9.6 would round to 10 and
// wrap to item 0, whereas the clamped 9 stays on the last one.
float Scroller::InRange(float position) const {
    return Movement == MovementType::Unrestricted ? position : std::clamp(position, 0.0f, _max);
}

// Drops a running ScrollTo without calling its completion. The selection is left alone, and a
// position out of range is accepted until Update pulls it back.
void Scroller::SetPosition(float position) {
    _auto = {};
    _velocity = 0;
    _free = false;
    Move(position);
}

void Scroller::JumpTo(int index) {
    int target = _count > 0 ? ((index % _count) + _count) % _count : index;
    // Selects before moving, so position listeners already find the new index.
    Select(IndexOf(static_cast<float>(target)));
    SetPosition(static_cast<float>(target));
}

void Scroller::ScrollTo(float position, float duration, Ease ease, std::function<void()> onComplete) {
    if (!std::isfinite(position)) return;
    _velocity = 0;
    _free = false;
    _dragging = false;
    // The selection changes when the scroll starts, not when it arrives.
    Select(IndexOf(position));
    _auto = {true, _position, position, duration, 0, ease, false, std::move(onComplete)};
    // With no duration, Update finishes the scroll within this call, so onComplete has run before
    // ScrollTo returns.
    if (!(duration > 0)) Update();  // at once, still through the one completion path
}

bool Scroller::DragPosition(Vector2 screen, float& along) const {
    RectTransform* view = Viewport.Get();
    if (!view) view = RectTransform::Of(*GetGameObject());
    Vector2 local;
    if (!view || !view->ScreenPointToLocalPoint(screen, EventSystem::CameraOf(*GetGameObject()), local)) return false;
    // Signed so that a growing value means a growing position: dragging up, or to the left,
    // advances. A pointer going from x 80 to x 30 changes this from -80 to -30, which is 50
    // forward.
    along = ScrollDirection == RectAxis::Vertical ? local.Y : -local.X;
    return true;
}

void Scroller::OnBeginDrag(PointerEventData& e) {
    if (!Draggable || !DragPosition(e.PressPosition, _dragStartPointer)) return;
    // The finger takes over from a running ScrollTo, whose completion is then not called.
    _auto = {};
    _velocity = 0;
    _free = false;
    _dragging = true;
    _dragStartPosition = _position;
    _prevPosition = _position;
}

void Scroller::OnDrag(PointerEventData& e) {
    float along = 0;
    float unit = Unit();
    if (!_dragging || !(unit > 0) || !DragPosition(e.Position, along)) return;
    // With a unit of 200 and a sensitivity of 1, a drag of 100 moves half an item from where the
    // drag began.
    float p = _dragStartPosition + (along - _dragStartPointer) / unit * ScrollSensitivity;
    float off = OutOfRange(p);
    if (off != 0) {
        if (Movement == MovementType::Clamped)
            p -= off;
        else
            p = p - off + Rubber(off, ViewportSize() / unit);
    }
    Move(p);
    Select(IndexOf(InRange(_position)));
}

void Scroller::OnEndDrag(PointerEventData&) {
    // ScrollTo clears _dragging, so releasing the pointer after one has taken over does not
    // disturb it.
    if (!_dragging) return;
    _dragging = false;
    // Lets Update glide and snap; with no speed left it goes to the snap at once.
    _free = true;
    if (!Inertia) _velocity = 0;
}

void Scroller::OnScroll(Vector2, Vector2 delta) {
    if (!Draggable) return;
    bool vertical = ScrollDirection == RectAxis::Vertical;
    // Wheel up goes back towards the first item; across-axis wheels drive it when larger.
    float steps = vertical ? (std::fabs(delta.X) > std::fabs(delta.Y) ? delta.X : -delta.Y)
                           : (std::fabs(delta.Y) > std::fabs(delta.X) ? -delta.Y : delta.X);
    float p = _position + steps * ScrollSensitivity;
    // The wheel stops at the ends in elastic mode too, unlike a drag.
    if (Movement != MovementType::Unrestricted) p -= OutOfRange(p);
    _auto = {};
    _velocity = 0;
    Move(p);
    Select(IndexOf(p));
    // Set even though the speed is 0, so that the next Update snaps a fractional position to an
    // item.
    _free = true;
}

void Scroller::Update() {
    float dt = UnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    if (_auto.Active) {
        _auto.Elapsed += dt;
        float t = _auto.Duration > 0 ? std::min(1.0f, _auto.Elapsed / _auto.Duration) : 1.0f;
        Move(_auto.From + (_auto.To - _auto.From) * Evaluate(_auto.Easing, t));
        if (t >= 1) {
            // The completion is taken out and _auto cleared before the call, so a ScrollTo started
            // inside the completion is not wiped afterwards.
            std::function<void()> done = std::move(_auto.OnComplete);
            _auto = {};
            if (done) Engine::SafeCall(done, "scroller completion");
        }
        _prevPosition = _position;
        return;
    }
    if (_dragging) {
        if (Inertia && dt > 0) {
            float now = (_position - _prevPosition) / dt;
            // Smooths the speed, in items per second, over roughly the last tenth of a second for
            // the glide after release.
            _velocity += (now - _velocity) * std::min(1.0f, dt * 10);
        }
        _prevPosition = _position;
        return;
    }
    float off = OutOfRange(_position);
    if (off != 0 && Movement == MovementType::Elastic && dt > 0) {
        float target = _position - off;
        float p = SmoothDamp(_position, target, _velocity, Elasticity, dt);
        // The spring only creeps closer and closer to its target, so the last thousandth is closed
        // by hand.
        if (std::fabs(p - target) < 1e-3f) {
            p = target;
            _velocity = 0;
        }
        Move(p);
    } else if (off != 0) {
        _velocity = 0;
        // Goes to the end in one step: if the range shrinks from 9 to 4 while the position is 9,
        // it becomes 4.
        Move(_position - off);
    } else if (_free) {
        if (Inertia && dt > 0 && _velocity != 0) {
            // At a rate of 0.25, half the speed is left after half a second, whatever the frame
            // rate.
            _velocity *= std::pow(std::clamp(DecelerationRate, 0.0f, 1.0f), dt);
            float p = _position + _velocity * dt;
            if (Movement == MovementType::Clamped && OutOfRange(p) != 0) {
                p -= OutOfRange(p);
                _velocity = 0;
            }
            Move(p);
            Select(IndexOf(InRange(_position)));
        }
        // Snapping takes over while the glide is still moving, as soon as it is slower than the
        // threshold; without it the glide runs almost to rest.
        float slow = Snap ? SnapVelocityThreshold : 0.001f;
        // An elastic glide past an end stays free, so it can still snap once the spring has
        // brought it back.
        if (std::fabs(_velocity) < slow && OutOfRange(_position) == 0) {
            _velocity = 0;
            _free = false;
            if (Snap) {
                float target = std::round(_position);
                // Rounding can leave the range when _max is not whole: with _max 2.6, position 2.6
                // rounds to 3 and is held at 2.6.
                if (Movement != MovementType::Unrestricted) target = std::clamp(target, 0.0f, _max);
                ScrollTo(target, SnapDuration, SnapEasing);
            }
        }
    }
    _prevPosition = _position;
}

// A ScrollTo in progress is kept, including its completion.
void Scroller::OnDisable() {
    _dragging = false;
    _velocity = 0;
}

void Scroller::Awake() {
    if (!Viewport && !_viewportPath.empty())
        if (Transform* t = GetTransform().TryFind(_viewportPath)) Viewport = RectTransform::Of(*t->GetGameObject());
    if (!Viewport) Viewport = RectTransform::Of(*GetGameObject());
}

// Copies settings and the viewport path only. Position, item count, range, listeners and the
// Viewport handle are not carried over; Awake finds the viewport from the path.
std::unique_ptr<Component> Scroller::Clone() const {
    auto s = std::make_unique<Scroller>();
    s->ScrollDirection = ScrollDirection;
    s->Movement = Movement;
    s->Elasticity = Elasticity;
    s->ScrollSensitivity = ScrollSensitivity;
    s->Inertia = Inertia;
    s->DecelerationRate = DecelerationRate;
    s->Snap = Snap;
    s->SnapVelocityThreshold = SnapVelocityThreshold;
    s->SnapDuration = SnapDuration;
    s->SnapEasing = SnapEasing;
    s->Draggable = Draggable;
    s->UnscaledTime = UnscaledTime;
    s->DragUnit = DragUnit;
    s->_viewportPath = _viewportPath;
    return s;
}

void Scroller::LoadFields(TemplateFields& fields) {
    if (fields.Get("Viewport", _viewportPath) && !fields.Object().GetTransform().TryFind(_viewportPath))
        throw TemplateError("field \"Viewport\": no child \"" + _viewportPath + "\"");
    std::string text;
    if (fields.Get("ScrollDirection", text)) {
        if (text == "Vertical")
            ScrollDirection = RectAxis::Vertical;
        else if (text == "Horizontal")
            ScrollDirection = RectAxis::Horizontal;
        else
            throw TemplateError("field \"ScrollDirection\": expected \"Vertical\" or \"Horizontal\", not \"" + text +
                                "\"");
    }
    if (fields.Get("MovementType", text)) {
        if (text == "Unrestricted")
            Movement = MovementType::Unrestricted;
        else if (text == "Elastic")
            Movement = MovementType::Elastic;
        else if (text == "Clamped")
            Movement = MovementType::Clamped;
        else
            throw TemplateError(
                "field \"MovementType\": expected \"Unrestricted\", \"Elastic\" or \"Clamped\", not \"" + text + "\"");
    }
    fields.Get("Elasticity", Elasticity);
    fields.Get("ScrollSensitivity", ScrollSensitivity);
    fields.Get("Inertia", Inertia);
    if (fields.Get("DecelerationRate", DecelerationRate) && !(DecelerationRate >= 0 && DecelerationRate <= 1))
        throw TemplateError("field \"DecelerationRate\": expected a number from 0 to 1");
    fields.Get("Snap", Snap);
    fields.Get("SnapVelocityThreshold", SnapVelocityThreshold);
    fields.Get("SnapDuration", SnapDuration);
    if (fields.Get("SnapEasing", text)) {
        auto ease = EaseNamed(text);
        if (!ease) throw TemplateError("field \"SnapEasing\": unknown ease \"" + text + "\"");
        SnapEasing = *ease;
    }
    fields.Get("Draggable", Draggable);
    fields.Get("UnscaledTime", UnscaledTime);
    fields.Get("DragUnit", DragUnit);
}

}  // namespace eng
