#pragma once
// Canvases: the roots of user-interface trees.
//
// A screen (overlay) canvas covers the screen: its rectangle is the screen size divided by the scale
// factor, centred on the screen, so a node's world position is its screen point in pixels (bottom-left
// origin, as eng::Input). On the reference screen (1080 x 2340) canvas units, screen pixels and world
// positions of user-interface nodes coincide. A world-space canvas is placed like any object (on a unit)
// and drawn among the world's items by its sorting order. A nested canvas with OverrideSorting draws as a
// canvas of its own at its sorting order; otherwise it is part of its parent canvas.
//
// Template kinds:
//   "Canvas": "RenderMode": "ScreenSpaceOverlay" | "WorldSpace", "SortingOrder": int, "OverrideSorting": bool
//   "CanvasScaler": "ScaleMode": "ConstantPixelSize" | "ScaleWithScreenSize", "ReferenceResolution": [w, h],
//                   "MatchWidthOrHeight": 0..1, "ScaleFactor": number (constant pixel size)
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace eng {

class TemplateFields;
class Camera;

enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

class CanvasScaler : public Component {
public:
    enum class Mode { ConstantPixelSize, ScaleWithScreenSize };
    Mode ScaleMode = Mode::ScaleWithScreenSize;
    Vector2 ReferenceResolution{1080, 2340};
    // 0 matches the width, 1 the height, between them a blend (logarithmic, as screens scale).
    float MatchWidthOrHeight = 0;
    // Scale of a constant-pixel-size canvas.
    float ScaleFactor = 1;

    // Canvas units to screen pixels for a screen of that size.
    float ComputeScale(Vector2 screen) const;
    void LoadFields(TemplateFields& fields);

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<CanvasScaler>(*this); }
};

class Canvas : public Component {
public:
    RenderMode Mode = RenderMode::ScreenSpaceOverlay;
    int SortingOrder = 0;
    bool OverrideSorting = false;

    // No enabled canvas above it.
    bool IsRootCanvas() const;
    // The top-most enabled canvas of its tree (itself when root).
    Canvas* RootCanvas();
    // Canvas units to screen pixels (root overlay canvases: from their scaler; others 1).
    float ScaleFactor() const;
    // Size of the canvas rectangle in canvas units.
    Vector2 Size() const;
    // The camera that converts screen points for this canvas: null for overlay canvases, the main
    // camera for world-space ones.
    const Camera* EventCamera() const;
    // Root overlay canvases: lays the rectangle over the screen when the screen size or the scale changed.
    void SyncToScreen();

    void LoadFields(TemplateFields& fields);

protected:
    void Awake() override;
    std::unique_ptr<Component> Clone() const override;

private:
    Vector2 _syncedScreen{-1, -1};
    float _syncedScale = -1;
};

}  // namespace eng
