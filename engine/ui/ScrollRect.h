#pragma once
// A scroll view: a content rectangle moved inside a viewport rectangle by drags, inertia and the
// mouse wheel, horizontally and/or vertically. The content is a child of the viewport. Content
// smaller than the viewport along an axis counts as viewport-sized, placed by its pivot.
// Out of range the content springs back (elastic: over Elasticity seconds, a drag past the edge
// stretches less and less), is held at the edge (clamped) or stays (unrestricted). All motion runs
// on unscaled time, late in the frame.
// Normalised position per axis: 0 shows the content's left / bottom edge, 1 its right / top edge.
//
// Template kind "ScrollRect": "Content": child path (default "Viewport/Content"), "Viewport": child path
// (default "Viewport", else the object itself), "Horizontal", "Vertical": bool (true),
// "MovementType": "Unrestricted" | "Elastic" | "Clamped" ("Elastic"), "Elasticity": seconds (0.1),
// "Inertia": bool (true), "DecelerationRate": 0..1 of the speed kept per second (0.135),
// "ScrollSensitivity": canvas units per wheel step (50).
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/input/PointerEvents.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace eng {

class TemplateFields;

enum class MovementType { Unrestricted, Elastic, Clamped };

// Critically damped approach of current to target taking about smoothTime seconds; velocity is the
// state carried from call to call (units per second).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt);

class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    Handle<RectTransform> Content;
    Handle<RectTransform> Viewport;
    bool Horizontal = true, Vertical = true;
    MovementType Movement = MovementType::Elastic;
    float Elasticity = 0.1f;
    bool Inertia = true;
    float DecelerationRate = 0.135f;
    float ScrollSensitivity = 50;
    // Raised late in a frame in which the normalised position changed.
    UiEvent<Vector2> OnValueChanged;

    Vector2 NormalizedPosition() const { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }
    float HorizontalNormalizedPosition() const;
    float VerticalNormalizedPosition() const;
    // Moves the content; an axis whose scroll range is 0 (content not larger than the viewport) stays.
    void SetNormalizedPosition(Vector2 p);
    void SetHorizontalNormalizedPosition(float p) { SetNormalizedPosition(p, 0); }
    void SetVerticalNormalizedPosition(float p) { SetNormalizedPosition(p, 1); }
    // Canvas units per second of the content's motion.
    Vector2 Velocity() const { return _velocity; }
    void SetVelocity(Vector2 v) { _velocity = v; }
    void StopMovement() { _velocity = {}; }
    bool IsDragging() const { return _dragging; }
    // The viewport's rectangle, and the content's bounds, in the viewport's local space.
    UiRect ViewRect() const;
    UiRect ContentBounds() const;

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(Vector2 screen, Vector2 delta) override;
    void LoadFields(TemplateFields& fields);

protected:
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;
    std::unique_ptr<Component> Clone() const override;

private:
    void SetNormalizedPosition(float p, int axis);
    float Normalized(int axis) const;
    // How far the content, moved by delta, must move back to be in range.
    Vector2 Offset(Vector2 delta) const;
    void SetContentPosition(Vector2 p);
    bool PointerLocal(Vector2 screen, Vector2& local) const;

    std::string _contentPath, _viewportPath;
    bool _dragging = false;
    Vector2 _velocity{};
    Vector2 _dragStartPointer{}, _dragStartContent{};
    Vector2 _prevPosition{};
    Vector2 _prevNormalized{};
    bool _hasPrev = false;
};

}  // namespace eng
