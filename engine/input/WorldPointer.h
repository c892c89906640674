#pragma once
// Pointer events on world objects: the pointer's screen point goes through the main camera to a world
// point; the colliders holding it (physics point query, creation order) are searched for the first one
// whose object or an ancestor handles pointer events. On that object:
//  - press: OnPointerDown to the nearest holder (itself, then ancestors) of a down handler, else the
//    press goes to the nearest click handler's object;
//  - moving 10 pixels or more from the press starts a drag on the nearest drag handler's object
//    (OnBeginDrag, then OnDrag at every move); a drag on another object than the pressed one ends the
//    press there (OnPointerUp) and cancels the click;
//  - release: OnPointerUp to the pressed object, OnPointerClick when the release is over the same
//    click object, then OnEndDrag when dragging.
// Handlers are the active and enabled components implementing the interfaces of PointerEvents.h.
#include <functional>

#include "engine/input/PointerEvents.h"

namespace eng {

class WorldPointer {
public:
    // Order of the world pointer among the input's pointer listeners.
    static constexpr int ListenerOrder = 100;
    // Pixels the pointer must move from the press before a drag starts.
    static constexpr float DragThreshold = 10;

    // Registers the listener (done by Input on first use).
    static void Install();
    // Stops or resumes handling pointer events (on by default).
    static void SetEnabled(bool enabled);
    // Forgets presses and drags in progress.
    static void Reset();
    // A test of screen points covered by something drawn above the world (the user interface): a
    // release over such a point gives no click. Presses there never reach the world pointer, because
    // the covering listener takes them first. Empty: nothing covers the world.
    static void SetBlocker(std::function<bool(Vector2 screen)> blocker);
};

}  // namespace eng
