#pragma once
// Pointer events on world objects: the pointer's screen point goes through the main camera to a world
// point; the colliders holding it (physics point query, creation order) are searched for the first one
// whose object or an ancestor handles pointer events; the press, drag and click on it follow
// GestureTracker (engine/input/GestureTracker.h). Handlers are the active and enabled components
// implementing the interfaces of PointerEvents.h.
#include <functional>

#include "engine/input/GestureTracker.h"

namespace eng {

class WorldPointer {
public:
    // Order of the world pointer among the input's pointer listeners.
    static constexpr int ListenerOrder = 100;
    // Pixels the pointer must move from the press before a drag starts.
    static constexpr float DragThreshold = GestureTracker::DragThreshold;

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
