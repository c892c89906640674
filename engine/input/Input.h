#pragma once
// Keyboard and pointer input, fed by the window front end or by tests. What is fed between frames is
// applied, in order, at the start of the next frame (before Start and Update), so GetKeyDown and
// GetPointerDown hold for exactly that frame. Pointer events are also handed to the pointer listeners;
// the world pointer (engine/input/WorldPointer.h) is one of them.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/input/Keys.h"

namespace eng {

enum class PointerPhase { Down, Move, Up };

struct PointerInput {
    PointerPhase Phase;
    Vector2 Position;  // screen pixels, bottom-left origin
    int PointerId = 0;
    bool Used = false;  // set by a listener to keep the event from later listeners
};

class Input {
public:
    // Feeding.
    static void PressKey(Key key);
    static void ReleaseKey(Key key);
    static void PointerDown(Vector2 screen, int pointerId = 0);
    static void PointerMove(Vector2 screen, int pointerId = 0);
    static void PointerUp(Vector2 screen, int pointerId = 0);
    // Text typed (UTF-8), applied in order with the keys.
    static void TypeText(std::string_view utf8);

    // This frame.
    static bool GetKeyDown(Key key);
    static bool GetKey(Key key);
    static bool GetKeyUp(Key key);
    // Keys that went down this frame, in the order pressed.
    static const std::vector<Key>& KeysDown();
    // Text typed this frame (UTF-8) in order, with '\b' for each Backspace and '\n' for each Return.
    static const std::string& InputString();
    // The primary pointer (id 0): pressed this frame, held, released this frame, and where it is.
    static bool GetPointerDown();
    static bool GetPointer();
    static bool GetPointerUp();
    static Vector2 PointerPosition();

    // Called for each pointer event, lower order first; returns an id for RemovePointerListener.
    using PointerListener = std::function<void(PointerInput&)>;
    static int AddPointerListener(int order, PointerListener listener);
    static void RemovePointerListener(int id);

    // Applies the queued input now (the frame loop does this at the start of every frame).
    static void ProcessQueued();
    // Drops queued input and all key and pointer state (Engine::Reset calls it).
    static void Reset();
};

}  // namespace eng
