#include "engine/input/WorldPointer.h"

#include <map>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"

namespace eng {

namespace {

struct State {
    bool installed = false;
    bool enabled = true;
    std::map<int, PointerEventData> pointers;  // presses in progress by pointer id
    std::function<bool(Vector2)> blocker;
};

State& S() {
    static State s;
    return s;
}

template <class I>
bool Handles(const GameObject& go) {
    for (const auto& c : go.Components())
        if (c->IsActiveAndEnabled() && dynamic_cast<I*>(c.get())) return true;
    return false;
}

// Nearest of go and its ancestors with a component implementing I.
template <class I>
GameObject* HandlerOf(GameObject* go) {
    for (GameObject* g = go; g; g = g->GetTransform().Parent() ? g->GetTransform().Parent()->GetGameObject() : nullptr)
        if (Handles<I>(*g)) return g;
    return nullptr;
}

bool AnyHandler(GameObject* go) {
    return HandlerOf<IPointerDownHandler>(go) || HandlerOf<IPointerUpHandler>(go) ||
           HandlerOf<IPointerClickHandler>(go) || HandlerOf<IBeginDragHandler>(go) || HandlerOf<IDragHandler>(go) ||
           HandlerOf<IEndDragHandler>(go);
}

template <class I, class F>
void Send(const Handle<GameObject>& target, F call) {
    GameObject* go = target.Get();
    if (!go) return;
    std::vector<I*> handlers;
    for (const auto& c : go->Components())
        if (c->IsActiveAndEnabled())
            if (auto* h = dynamic_cast<I*>(c.get())) handlers.push_back(h);
    for (I* h : handlers) Engine::SafeCall([&] { call(*h); }, "pointer event");
}

Vector3 ToWorld(Vector2 screen) {
    Camera* camera = Camera::Main();
    if (!camera) return {};
    Vector3 w = camera->ScreenToWorldPoint({screen.X, screen.Y, 0});
    return {w.X, w.Y, 0};
}

// The object under the pointer that handles pointer events, or null.
GameObject* ObjectUnder(Vector3 world) {
    if (!Camera::Main()) return nullptr;
    for (Collider2D* c : Physics2D::OverlapPointAll(world.XY()))
        if (AnyHandler(c->GetGameObject())) return c->GetGameObject();
    return nullptr;
}

// Handlers work on a copy of the press, written back after each call: a handler may end the press
// (WorldPointer::SetEnabled(false), Reset), which must not leave anyone holding the stored entry.
// Returns false when the press has been ended meanwhile.
bool Keep(const PointerEventData& e) {
    auto it = S().pointers.find(e.PointerId);
    if (it == S().pointers.end()) return false;
    it->second = e;
    return true;
}

void OnDown(PointerInput& in) {
    PointerEventData e;
    e.PointerId = in.PointerId;
    e.Position = e.PressPosition = in.Position;
    e.WorldPosition = ToWorld(in.Position);
    GameObject* over = ObjectUnder(e.WorldPosition);
    if (!over) return;
    in.Used = true;
    GameObject* press = HandlerOf<IPointerDownHandler>(over);
    if (!press) press = HandlerOf<IPointerClickHandler>(over);
    e.PointerPress = press;
    e.EligibleForClick = true;
    GameObject* drag = HandlerOf<IDragHandler>(over);
    if (!drag) drag = HandlerOf<IBeginDragHandler>(over);
    e.PointerDrag = drag;
    S().pointers[in.PointerId] = e;
    Send<IPointerDownHandler>(e.PointerPress, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
    Keep(e);
}

// The held pointer's event moved to the input's position (marking the input used), or null when
// that pointer is not held.
std::optional<PointerEventData> Moved(PointerInput& in) {
    auto it = S().pointers.find(in.PointerId);
    if (it == S().pointers.end()) return std::nullopt;
    in.Used = true;
    PointerEventData e = it->second;
    e.Delta = in.Position - e.Position;
    e.Position = in.Position;
    e.WorldPosition = ToWorld(in.Position);
    return e;
}

void OnMove(PointerInput& in) {
    auto moved = Moved(in);
    if (!moved) return;
    PointerEventData& e = *moved;
    Keep(e);
    if (!e.PointerDrag) return;
    if (!e.Dragging && (e.Position - e.PressPosition).SqrMagnitude() >= WorldPointer::DragThreshold * WorldPointer::DragThreshold) {
        e.Dragging = true;
        Keep(e);
        Send<IBeginDragHandler>(e.PointerDrag, [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
        if (!Keep(e)) return;
    }
    if (!e.Dragging) return;
    if (e.PointerPress && !(e.PointerPress == e.PointerDrag)) {
        Send<IPointerUpHandler>(e.PointerPress, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
        e.EligibleForClick = false;
        e.PointerPress.Reset();
        if (!Keep(e)) return;
    }
    Send<IDragHandler>(e.PointerDrag, [&](IDragHandler& h) { h.OnDrag(e); });
    Keep(e);
}

void OnUp(PointerInput& in) {
    auto moved = Moved(in);
    if (!moved) return;
    PointerEventData& e = *moved;
    S().pointers.erase(in.PointerId);
    Send<IPointerUpHandler>(e.PointerPress, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    bool covered = S().blocker && S().blocker(e.Position);
    GameObject* over = covered ? nullptr : ObjectUnder(e.WorldPosition);
    GameObject* clickTarget = over ? HandlerOf<IPointerClickHandler>(over) : nullptr;
    if (e.EligibleForClick && clickTarget && e.PointerPress == clickTarget)
        Send<IPointerClickHandler>(e.PointerPress, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
    if (e.Dragging) Send<IEndDragHandler>(e.PointerDrag, [&](IEndDragHandler& h) { h.OnEndDrag(e); });
}

}  // namespace

void WorldPointer::Install() {
    State& s = S();
    if (s.installed) return;
    s.installed = true;
    Input::AddPointerListener(ListenerOrder, [](PointerInput& in) {
        if (!S().enabled) return;
        switch (in.Phase) {
            case PointerPhase::Down: OnDown(in); break;
            case PointerPhase::Move: OnMove(in); break;
            case PointerPhase::Up: OnUp(in); break;
        }
    });
}

void WorldPointer::SetEnabled(bool enabled) {
    S().enabled = enabled;
    if (!enabled) S().pointers.clear();
}

void WorldPointer::Reset() { S().pointers.clear(); }

void WorldPointer::SetBlocker(std::function<bool(Vector2)> blocker) { S().blocker = std::move(blocker); }

}  // namespace eng
