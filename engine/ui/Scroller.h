#pragma once
// The position driver of a list view: a position counted in items (item i rests at position i),
// moved by drags across its viewport, inertia, the mouse wheel, JumpTo and animated ScrollTo.
// Without looping (movement elastic or clamped) the range is 0..MaxPosition (item count - 1 unless
// set); elastic springs back over Elasticity seconds, a drag past an end stretches less and less;
// unrestricted movement (looping lists) has no range. With snapping, a free motion slower than the
// snap speed ends with a scroll to the nearest item over the snap duration and easing.
// Drags, inertia and animated scrolls run on unscaled time unless UnscaledTime is off.
// Direction vertical: dragging up moves to higher positions; horizontal: dragging left does.
//
// Template kind "Scroller": "Viewport": child path (default: the object), "ScrollDirection":
// "Vertical" | "Horizontal", "MovementType": "Unrestricted" | "Elastic" | "Clamped" ("Elastic"),
// "Elasticity": seconds (0.1), "ScrollSensitivity": viewports per viewport dragged (1), "Inertia": bool
// (true), "DecelerationRate": 0..1 of the speed kept per second (0.03), "Snap": bool (true),
// "SnapVelocityThreshold": items per second (0.5), "SnapDuration": seconds (0.3), "SnapEasing": ease
// name ("InOutCubic"), "Draggable": bool (true), "UnscaledTime": bool (true), "DragUnit": canvas units (0).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/input/PointerEvents.h"
#include "engine/tween/Ease.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiEvent.h"

namespace eng {

class TemplateFields;

class Scroller : public Component,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IScrollHandler {
public:
    Handle<RectTransform> Viewport;
    RectAxis ScrollDirection = RectAxis::Vertical;
    MovementType Movement = MovementType::Elastic;
    float Elasticity = 0.1f;
    float ScrollSensitivity = 1;
    bool Inertia = true;
    float DecelerationRate = 0.03f;
    bool Snap = true;
    float SnapVelocityThreshold = 0.5f;
    float SnapDuration = 0.3f;
    Ease SnapEasing = Ease::InOutCubic;
    bool Draggable = true;
    bool UnscaledTime = true;
    // Canvas units dragged per item; 0: the viewport's length (list views set it from their cells).
    float DragUnit = 0;

    // Raised with the position whenever it changes.
    UiEvent<float> OnValueChanged;
    // Raised with the item index a jump, scroll, snap or free motion settles towards, when it changes.
    UiEvent<int> OnSelectionChanged;

    float Position() const { return _position; }
    // Moves at once (stops any motion); raises OnValueChanged when it changed.
    void SetPosition(float position);
    int TotalCount() const { return _count; }
    // Sets the item count; the range becomes 0..count - 1.
    void SetTotalCount(int count);
    float MaxPosition() const { return _max; }
    // Overrides the range's upper end (list views laid out in a rectangle); negatives count as 0.
    void SetMaxPosition(float max);
    // Viewport length along the scroll direction, canvas units.
    float ViewportSize() const;

    // Position index at once: the index modulo the item count, a negative one counted from the end.
    void JumpTo(int index);
    // Animates the position to position over duration seconds (0 or less: at once) with ease, then
    // runs onComplete; a new jump, scroll or drag replaces it (its onComplete does not run).
    void ScrollTo(float position, float duration, Ease ease = Ease::OutCubic, std::function<void()> onComplete = {});
    bool IsScrolling() const { return _auto.Active; }
    bool IsDragging() const { return _dragging; }
    float Velocity() const { return _velocity; }

    // Index of a position: rounded to the nearest item, taken modulo the count.
    int IndexOf(float position) const;

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(Vector2 screen, Vector2 delta) override;
    void LoadFields(TemplateFields& fields);

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    std::unique_ptr<Component> Clone() const override;

private:
    struct AutoScroll {
        bool Active = false;
        float From = 0, To = 0, Duration = 0, Elapsed = 0;
        Ease Easing = Ease::Linear;
        bool Elastic = false;  // a spring back into range, not a call
        std::function<void()> OnComplete;
    };
    void Move(float position);
    void Select(int index);
    // How far position lies out of range (0 inside or unrestricted).
    float OutOfRange(float position) const;
    float InRange(float position) const;
    bool DragPosition(Vector2 screen, float& along) const;
    float Unit() const;
    // After a drag or the wheel: inertia, then a snap.
    bool _free = false;

    float _position = 0;
    int _count = 0;
    float _max = 0;
    bool _maxSet = false;
    float _velocity = 0;
    bool _dragging = false;
    float _dragStartPointer = 0, _dragStartPosition = 0;
    float _prevPosition = 0;
    int _selected = -1;
    AutoScroll _auto;
    std::string _viewportPath;
};

// Parses an ease name ("Linear", "OutCubic", ...); nothing for an unknown one.
std::optional<Ease> EaseNamed(std::string_view name);

}  // namespace eng
