/*
 * Fits user-interface canvases to the screen. CanvasScaler turns a screen size into a scale,
 * Canvas::ScaleFactor applies it to root overlay canvases only, and SyncToScreen writes the
 * resulting scale, size and position into the transform. Whether a canvas is a root is worked out
 * from its enabled ancestors at each call, so enabling or reparenting a canvas takes effect
 * without any notification.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/res/TemplateFields.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace eng {

float CanvasScaler::ComputeScale(Vector2 screen) const {
    if (ScaleMode == Mode::ConstantPixelSize) return ScaleFactor > 0 ? ScaleFactor : 1;
    // A logarithm needs a positive ratio, so an empty screen or reference size gives scale 1.
    if (ReferenceResolution.X <= 0 || ReferenceResolution.Y <= 0 || screen.X <= 0 || screen.Y <= 0) return 1;
    float w = std::log2(screen.X / ReferenceResolution.X), h = std::log2(screen.Y / ReferenceResolution.Y);
    float m = std::clamp(MatchWidthOrHeight, 0.0f, 1.0f);
    // Blending exponents treats doubling and halving alike. A 2160 x 2340 screen against 1080 x
    // 2340 has w = 1 and h = 0; a match of 0.5 gives 2^0.5, about 1.41.
    return std::exp2(w + (h - w) * m);
}

void CanvasScaler::LoadFields(TemplateFields& fields) {
    if (const auto* mode = fields.Raw("ScaleMode")) {
        if (*mode == "ConstantPixelSize")
            ScaleMode = Mode::ConstantPixelSize;
        else if (*mode == "ScaleWithScreenSize")
            ScaleMode = Mode::ScaleWithScreenSize;
        else
            throw TemplateError("\"ScaleMode\" is not ConstantPixelSize or ScaleWithScreenSize");
    }
    fields.Get("ReferenceResolution", ReferenceResolution);
    fields.Get("MatchWidthOrHeight", MatchWidthOrHeight);
    fields.Get("ScaleFactor", ScaleFactor);
}

bool Canvas::IsRootCanvas() const {
    for (const Transform* t = GetTransform().Parent(); t; t = t->Parent())
        if (auto* c = t->GetGameObject()->GetComponent<Canvas>(); c && c->Enabled()) return false;
    return true;
}

// The walk does not stop at the first canvas found, so the last one kept is the top-most; disabled
// canvases are passed over.
Canvas* Canvas::RootCanvas() {
    Canvas* root = this;
    for (const Transform* t = GetTransform().Parent(); t; t = t->Parent())
        if (auto* c = t->GetGameObject()->GetComponent<Canvas>(); c && c->Enabled()) root = c;
    return root;
}

float Canvas::ScaleFactor() const {
    // A nested canvas reports 1 because its root's local scale already reaches it through the
    // hierarchy.
    if (Mode != RenderMode::ScreenSpaceOverlay || !IsRootCanvas()) return 1;
    auto* scaler = GetComponent<CanvasScaler>();
    return scaler ? scaler->ComputeScale({Camera::ScreenWidth(), Camera::ScreenHeight()}) : 1;
}

Vector2 Canvas::Size() const {
    auto* rect = RectTransform::Of(*GetGameObject());
    return rect ? rect->Size() : Vector2{};
}

const Camera* Canvas::EventCamera() const {
    // The root's mode decides, whatever a nested canvas has in its own Mode. The cast is needed
    // only because RootCanvas is not const; it changes nothing.
    const Canvas* root = const_cast<Canvas*>(this)->RootCanvas();
    return root->Mode == RenderMode::WorldSpace ? Camera::Main() : nullptr;
}

void Canvas::SyncToScreen() {
    if (Mode != RenderMode::ScreenSpaceOverlay || !IsRootCanvas()) return;
    Vector2 screen{Camera::ScreenWidth(), Camera::ScreenHeight()};
    float scale = ScaleFactor();
    // The scale is compared as well because scaler settings can change while the screen stays the
    // same.
    if (screen == _syncedScreen && scale == _syncedScale) return;
    _syncedScreen = screen;
    _syncedScale = scale;
    RectTransform& rect = RectTransform::Ensure(*GetGameObject());
    GetTransform().SetLocalScale({scale, scale, 1});
    rect._anchorMin = rect._anchorMax = rect._pivot = {0.5f, 0.5f};
    // Dividing by the scale cancels the local scale: a 540 x 1170 screen at scale 0.5 gets a 1080
    // x 2340 rectangle, centred at (270, 585).
    rect.SetSizeDelta({screen.X / scale, screen.Y / scale});
    rect.SetAnchoredPosition({screen.X / 2, screen.Y / 2});
}

// The screen placement waits for the first use of the rectangle, so a mode set after AddComponent counts.
void Canvas::Awake() {
    EventSystem::Install();
    RectTransform::Ensure(*GetGameObject());
}

std::unique_ptr<Component> Canvas::Clone() const {
    auto copy = std::make_unique<Canvas>(*this);
    // The copied values would make the first SyncToScreen return early; -1 matches no real screen,
    // so the copy gets laid out itself.
    copy->_syncedScreen = {-1, -1};
    copy->_syncedScale = -1;
    return copy;
}

void Canvas::LoadFields(TemplateFields& fields) {
    if (const auto* mode = fields.Raw("RenderMode")) {
        if (*mode == "ScreenSpaceOverlay")
            Mode = RenderMode::ScreenSpaceOverlay;
        else if (*mode == "WorldSpace")
            Mode = RenderMode::WorldSpace;
        else
            throw TemplateError("\"RenderMode\" is not ScreenSpaceOverlay or WorldSpace");
    }
    fields.Get("SortingOrder", SortingOrder);
    fields.Get("OverrideSorting", OverrideSorting);
}

}  // namespace eng
