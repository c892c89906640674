/*
 * Turns screen-space pointer input into presses, drags and clicks on objects with colliders. A
 * single listener registered with Input sends each event by phase to a down, move or up step. A
 * down picks the object and starts a gesture; moves and ups are then matched to that gesture by
 * pointer id. An event that is taken is marked Used. One shared State holds the tracker, the
 * on/off flag and the blocker.
 */
#include "engine/input/WorldPointer.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/GestureTracker.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"

namespace eng {

namespace {

struct State {
    bool installed = false;
    bool enabled = true;
    GestureTracker gestures;
    std::function<bool(Vector2)> blocker;
};

State& S() {
    static State s;
    return s;
}

// An object with only enter or exit handlers does not count, so the search goes on to the next
// collider.
bool AnyHandler(GameObject* go) {
    using G = GestureTracker;
    return G::HandlerOf<IPointerDownHandler>(go) || G::HandlerOf<IPointerUpHandler>(go) ||
           G::HandlerOf<IPointerClickHandler>(go) || G::HandlerOf<IBeginDragHandler>(go) ||
           G::HandlerOf<IDragHandler>(go) || G::HandlerOf<IEndDragHandler>(go);
}

Vector3 ToWorld(Vector2 screen) {
    Camera* camera = Camera::Main();
    if (!camera) return {};
    Vector3 w = camera->ScreenToWorldPoint({screen.X, screen.Y, 0});
    return {w.X, w.Y, 0};
}

// The object under the pointer that handles pointer events, or null.
GameObject* ObjectUnder(Vector3 world) {
    // Without a camera ToWorld gives the origin, which must not be tested as if it were a real
    // hit.
    if (!Camera::Main()) return nullptr;
    for (Collider2D* c : Physics2D::OverlapPointAll(world.XY()))
        if (AnyHandler(c->GetGameObject())) return c->GetGameObject();
    return nullptr;
}

void OnDown(PointerInput& in) {
    PointerEventData e;
    e.PointerId = in.PointerId;
    e.Position = in.Position;
    e.WorldPosition = ToWorld(in.Position);
    GameObject* over = ObjectUnder(e.WorldPosition);
    // Used stays false here, so a press on nothing still reaches later listeners.
    if (!over) return;
    in.Used = true;
    S().gestures.Down(e, over);
}

void OnMove(PointerInput& in) {
    if (S().gestures.Move(in.PointerId, in.Position, ToWorld(in.Position))) in.Used = true;
}

void OnUp(PointerInput& in) {
    const Vector3 world = ToWorld(in.Position);
    const Vector2 screen = in.Position;
    // The target is passed as a function, so the blocker and the physics query run only if the
    // tracker calls it.
    if (S().gestures.Up(in.PointerId, in.Position, world, [&]() -> GameObject* {
            bool covered = S().blocker && S().blocker(screen);
            return covered ? nullptr : ObjectUnder(world);
        }))
        in.Used = true;
}

}  // namespace

void WorldPointer::Install() {
    State& s = S();
    // A second registration would feed every event to the tracker twice.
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
    // Gestures are dropped because their ups are ignored while disabled.
    if (!enabled) S().gestures.Reset();
}

void WorldPointer::Reset() { S().gestures.Reset(); }

void WorldPointer::SetBlocker(std::function<bool(Vector2)> blocker) { S().blocker = std::move(blocker); }

}  // namespace eng
