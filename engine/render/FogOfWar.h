#pragma once
// Fog of war over the field: a component (usually on the main camera) switched on and off with its
// enabled flag, with a partial amount from 0 to 1 that thins the fog everywhere, and revealing units
// that clear a circle around their objects. Headless it is a model the game and tests query; a front
// end draws FogAt over the view: while on, the fog is a draw-list item of kind Fog covering the main
// camera's view at sorting order DrawOrder, its alpha FullAlpha x (1 - PartialFog), with a clear circle
// per revealing unit.
//
// Template kinds "FogOfWar" (field "PartialFog": 0..1) and "FogOfWarUnit" (field "Radius": >= 0).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/tween/Tween.h"
#include "engine/ui/DrawList.h"

namespace eng {

class TemplateFields;

// Clears the fog in a circle of Radius world units around its object while enabled and active.
class FogOfWarUnit : public Component {
public:
    FogOfWarUnit();
    ~FogOfWarUnit() override;

    float Radius() const { return _radius; }
    // Negative and NaN radii count as 0.
    void SetRadius(float radius);
    // True when the world point lies within the circle (edge included).
    bool Reveals(Vector2 worldPoint) const;

    // Units clearing the fog now, in creation order.
    static std::vector<FogOfWarUnit*> Revealing();

    void LoadFields(TemplateFields& fields);

protected:
    void OnEnable() override;
    void OnDisable() override;
    std::unique_ptr<Component> Clone() const override;

private:
    float _radius = 1;
    uint64_t _serial;
    bool _listed = false;
};

class FogOfWar : public Component, public IDrawContributor {
public:
    // Above every world item, below the screen canvases.
    static constexpr int DrawOrder = 30000;
    // The fog's colour at full density: a pale mist that hides what lies under it.
    static constexpr Color FogColor{0.62f, 0.66f, 0.72f, 0.94f};

    // On: enabled on an active object.
    bool IsOn() const { return IsActiveAndEnabled(); }
    void SetOn(bool on) { SetEnabled(on); }

    // 0 = full fog outside the revealed circles, 1 = none (clamped; NaN counts as 0).
    float PartialFog() const { return _partial; }
    void SetPartialFog(float amount);
    // Tweens the partial amount to amount (a tween of this component: Tweens::Kill(fog) stops it).
    TweenPtr TweenPartialFog(float amount, float duration);

    // Fog density at a world point: 0 when off or inside a revealing unit's circle, else 1 - PartialFog.
    float FogAt(Vector2 worldPoint) const;
    bool IsRevealed(Vector2 worldPoint) const { return FogAt(worldPoint) <= 0; }

    void LoadFields(TemplateFields& fields);

    // Nothing while off or with no main camera; an item with no alpha when the partial amount is 1.
    bool CollectDrawItem(DrawItem& item) const override;

protected:
    std::unique_ptr<Component> Clone() const override;

private:
    float _partial = 0;
};

}  // namespace eng
