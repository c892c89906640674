#pragma once
// Pointer events on the user interface, and text-field focus.
//
// Listens to eng::Input before the world pointer. The hit is the last raycast-target item of the draw
// list under the pointer (so masks, canvas groups that do not block, zero scales and inactive objects
// are honoured, and a graphic without a handler still blocks what lies below it); the list is the one
// kept for the frame (DrawList::HitList), collected again only after the tree changed or a handler
// ran. The press, drag and click on the hit object follow GestureTracker
// (engine/input/GestureTracker.h); a press over the user interface never reaches the world pointer,
// and a release there clicks no world collider. The one exception is a scene canvas's own graphic (its
// bare background): it takes its click, and the press goes on to the world as well. Enter and exit
// follow the hit object and its ancestors at every press and move. A press elsewhere than the selected
// object deselects it (a text field loses focus).
// Handlers are the active and enabled components implementing the interfaces of PointerEvents.h.
#include <optional>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/input/GestureTracker.h"

namespace eng {

class Camera;
class GameObject;

class EventSystem {
public:
    static constexpr int ListenerOrder = 50;
    static constexpr float DragThreshold = GestureTracker::DragThreshold;

    // Registers the pointer listener and the world pointer's blocker (canvases do it when they wake).
    static void Install();
    static bool Installed();
    // Forgets presses, drags, hovers and the selection (Engine::Reset does it).
    static void Reset();

    // The object of the topmost raycast-target graphic under a screen point, or null.
    static GameObject* RaycastAt(Vector2 screen);
    static bool IsPointerOverUi(Vector2 screen) { return RaycastAt(screen) != nullptr; }

    // The selected object (a focused text field), or null; selecting tells the old one it lost focus.
    static GameObject* Selected();
    static void SetSelected(GameObject* object);

    // Screen point at the centre of an object's rectangle (through its canvas's camera); nothing when
    // it has no rectangle.
    static std::optional<Vector2> ScreenPointOf(const GameObject& object);
    // Test and tool helpers: feed a press and a release at the centre of the object at a slash path
    // (as GameObject::Find) or of an object; false (logged) when missing. They take effect next frame.
    static bool Click(std::string_view path);
    static bool Click(const GameObject& object);
    // A press at from, moves in steps to to, and a release there.
    static void Drag(Vector2 from, Vector2 to, int steps = 4);
    // The mouse wheel over a screen point: delta in wheel steps (y up positive), handed at once to
    // the nearest scroll handler above the topmost graphic there. False when none takes it.
    static bool Scroll(Vector2 screen, Vector2 delta);
    // The camera of the canvas above object (null: an overlay canvas or none).
    static const Camera* CameraOf(const GameObject& object);
};

// Implemented by components that take the mouse wheel (scroll views).
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(Vector2 screen, Vector2 delta) = 0;
};

// Implemented by components that want to know when they stop being the selected object.
class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

}  // namespace eng
