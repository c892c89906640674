#pragma once
// One press / drag / click state machine per pointer id, shared by the user interface's event system
// and the world pointer. The owner finds the object under the pointer; the tracker resolves the
// handlers from it upward and sends:
//  - press: OnPointerDown to the nearest down handler, else the press belongs to the nearest click
//    handler;
//  - moving Threshold pixels from the press starts a drag on the nearest drag handler (OnBeginDrag,
//    then OnDrag at every move); when that is another object than the pressed one, the press ends
//    there (OnPointerUp) and its click is cancelled;
//  - release: OnPointerUp to the pressed object, OnPointerClick when released over the same click
//    handler, then OnEndDrag when dragging.
// Handlers work on a copy of the press, written back after each call: a handler may end the press
// (Reset), which leaves nobody holding the stored entry. Targets are weak: an object destroyed (or
// being destroyed) since the press gets nothing.
#include <functional>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/input/PointerEvents.h"

namespace eng {

class GestureTracker {
public:
    // Pixels the pointer must move from the press before a drag starts.
    static constexpr float DragThreshold = 10;

    // The object under a release (asked after OnPointerUp has been sent).
    using OverAtRelease = std::function<GameObject*()>;

    // Starts a press on over (Position, WorldPosition and PointerId of e are the caller's); a press of
    // a pointer already held replaces it.
    void Down(PointerEventData e, GameObject* over);
    // Moves a held pointer; false when that pointer is not held.
    bool Move(int pointerId, Vector2 position, Vector3 world);
    // Releases a held pointer; false when that pointer is not held.
    bool Up(int pointerId, Vector2 position, Vector3 world, const OverAtRelease& over);
    bool Holds(int pointerId) const { return _presses.count(pointerId) != 0; }
    // The held press of a pointer, or null.
    const PointerEventData* Find(int pointerId) const;
    // Forgets every press.
    void Reset() { _presses.clear(); }
    // Counts the handler calls made (a changed tree may follow any of them).
    uint64_t Sends() const { return _sends; }

    // Whether an active, enabled component of go implements I.
    template <class I>
    static bool Handles(const GameObject& go) {
        for (const auto& c : go.Components())
            if (c->IsActiveAndEnabled() && dynamic_cast<I*>(c.get())) return true;
        return false;
    }
    // The nearest of go and its ancestors with a handler of I, or null.
    template <class I>
    static GameObject* HandlerOf(GameObject* go) {
        for (GameObject* g = go; g;
             g = g->GetTransform().Parent() ? g->GetTransform().Parent()->GetGameObject() : nullptr)
            if (Handles<I>(*g)) return g;
        return nullptr;
    }
    // Calls each handler of I on go that is still active and enabled when its turn comes; nothing
    // for an object that is gone or being destroyed.
    template <class I, class F>
    static void Send(GameObject* go, F call);

private:
    template <class I, class F>
    void Deliver(const Handle<GameObject>& target, F call) {
        ++_sends;
        Send<I>(target.Get(), call);
    }
    bool Keep(const PointerEventData& e);

    std::map<int, PointerEventData> _presses;  // by pointer id
    uint64_t _sends = 0;
};

namespace detail {
bool SafeHandlerCall(const std::function<void()>& fn);
}  // namespace detail

template <class I, class F>
void GestureTracker::Send(GameObject* go, F call) {
    if (!go || go->IsDestroying()) return;
    std::vector<Handle<Component>> handlers;
    for (const auto& c : go->Components())
        if (c->IsActiveAndEnabled() && dynamic_cast<I*>(c.get())) handlers.emplace_back(c.get());
    for (auto& h : handlers)
        if (Component* c = h.Get(); c && c->IsActiveAndEnabled() && !c->IsDestroying())
            detail::SafeHandlerCall([&] { call(*dynamic_cast<I*>(c)); });
}

}  // namespace eng
