#include "engine/input/GestureTracker.h"

#include "engine/core/Engine.h"

namespace eng {

namespace detail {
bool SafeHandlerCall(const std::function<void()>& fn) { return Engine::SafeCall(fn, "pointer event"); }
}  // namespace detail

bool GestureTracker::Keep(const PointerEventData& e) {
    auto it = _presses.find(e.PointerId);
    if (it == _presses.end()) return false;
    it->second = e;
    return true;
}

const PointerEventData* GestureTracker::Find(int pointerId) const {
    auto it = _presses.find(pointerId);
    return it == _presses.end() ? nullptr : &it->second;
}

void GestureTracker::Down(PointerEventData e, GameObject* over) {
    e.PressPosition = e.Position;
    e.Delta = {};
    e.Dragging = false;
    GameObject* press = HandlerOf<IPointerDownHandler>(over);
    if (!press) press = HandlerOf<IPointerClickHandler>(over);
    e.PointerPress = press;
    e.EligibleForClick = true;
    GameObject* drag = HandlerOf<IDragHandler>(over);
    if (!drag) drag = HandlerOf<IBeginDragHandler>(over);
    e.PointerDrag = drag;
    _presses[e.PointerId] = e;
    Deliver<IPointerDownHandler>(e.PointerPress, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
    Keep(e);
}

bool GestureTracker::Move(int pointerId, Vector2 position, Vector3 world) {
    auto it = _presses.find(pointerId);
    if (it == _presses.end()) return false;
    PointerEventData e = it->second;
    e.Delta = position - e.Position;
    e.Position = position;
    e.WorldPosition = world;
    Keep(e);
    if (!e.PointerDrag) return true;
    if (!e.Dragging && (e.Position - e.PressPosition).SqrMagnitude() >= DragThreshold * DragThreshold) {
        e.Dragging = true;
        Keep(e);
        Deliver<IBeginDragHandler>(e.PointerDrag, [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
        if (!Keep(e)) return true;
    }
    if (!e.Dragging) return true;
    if (e.PointerPress && !(e.PointerPress == e.PointerDrag)) {
        Deliver<IPointerUpHandler>(e.PointerPress, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
        e.EligibleForClick = false;
        e.PointerPress.Reset();
        if (!Keep(e)) return true;
    }
    Deliver<IDragHandler>(e.PointerDrag, [&](IDragHandler& h) { h.OnDrag(e); });
    Keep(e);
    return true;
}

bool GestureTracker::Up(int pointerId, Vector2 position, Vector3 world, const OverAtRelease& over) {
    auto it = _presses.find(pointerId);
    if (it == _presses.end()) return false;
    PointerEventData e = it->second;
    _presses.erase(it);
    e.Delta = position - e.Position;
    e.Position = position;
    e.WorldPosition = world;
    Deliver<IPointerUpHandler>(e.PointerPress, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    GameObject* under = over ? over() : nullptr;
    GameObject* clickTarget = under ? HandlerOf<IPointerClickHandler>(under) : nullptr;
    if (e.EligibleForClick && clickTarget && e.PointerPress == clickTarget)
        Deliver<IPointerClickHandler>(e.PointerPress, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
    if (e.Dragging) Deliver<IEndDragHandler>(e.PointerDrag, [&](IEndDragHandler& h) { h.OnEndDrag(e); });
    return true;
}

}  // namespace eng
