#pragma once
// Pointer events delivered to components of the object under the pointer, and the handler interfaces
// components implement to receive them.
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"

namespace eng {

class GameObject;

struct PointerEventData {
    int PointerId = 0;
    Vector2 Position;                 // screen pixels now (bottom-left origin)
    Vector2 PressPosition;            // screen pixels at the press
    Vector2 Delta;                    // screen pixels moved since the previous event
    Vector3 WorldPosition;            // world point under the pointer (z 0)
    Handle<GameObject> PointerPress;  // object that received the press (empty after a drag took it over)
    Handle<GameObject> PointerDrag;   // object that receives the drag
    Handle<GameObject> PointerEnter;  // object the pointer is over (user interface: the hit graphic's)
    bool Dragging = false;
    bool EligibleForClick = false;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
// Press and release on the same object, without a drag on another object in between.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
// The pointer came over / left the object or one of its descendants (user interface).
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};

}  // namespace eng
