/*
 * Converts points between world, viewport and screen for an orthographic view, and tracks the
 * enabled cameras so that the main one can be found. Screen conversions go through viewport space,
 * so both share the same view position, half sizes and aspect. The screen size is one value shared
 * by all cameras, and a change shows in the next conversion.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/res/TemplateFields.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace eng {

namespace {
struct ScreenSize {
    float Width = Camera::ReferenceWidth;
    float Height = Camera::ReferenceHeight;
};
ScreenSize& Screen() {
    static ScreenSize s;
    return s;
}
// Kept in enabling order, which decides Main() when several cameras carry the tag; a camera that
// is disabled and enabled again goes to the back.
std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

Camera* Camera::Main() {
    for (Camera* c : EnabledCameras())
        if (c->GetGameObject()->CompareTag(MainCameraTag)) return c;
    return nullptr;
}

void Camera::SetScreenSize(float widthPixels, float heightPixels) {
    // Written as a negated comparison so that NaN is refused too; a zero height would break the
    // divisions in Aspect.
    if (!(widthPixels > 0) || !(heightPixels > 0)) {
        Log::Error("Camera: screen size must be positive");
        return;
    }
    Screen() = {widthPixels, heightPixels};
}

float Camera::ScreenWidth() { return Screen().Width; }
float Camera::ScreenHeight() { return Screen().Height; }

void Camera::SetOrthographicSize(float size) {
    if (!(size > 0)) {
        Log::Error("Camera: orthographic size must be positive");
        return;
    }
    _orthographicSize = size;
}

float Camera::Aspect() const { return Screen().Width / Screen().Height; }

float Camera::PixelsPerUnit() const { return Screen().Height / (2 * _orthographicSize); }

Vector3 Camera::ViewPosition() const { return GetTransform().Position() + _shakeOffset; }

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    Vector3 v = ViewPosition();
    float halfH = _orthographicSize, halfW = _orthographicSize * Aspect();
    // With the default screen and size and the view at the origin, halfW is 5.4, so world x 2.7
    // gives (2.7 + 5.4) / 10.8 = 0.75, which is pixel 810 of 1080.
    return {(world.X - v.X + halfW) / (2 * halfW), (world.Y - v.Y + halfH) / (2 * halfH), world.Z - v.Z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    Vector3 v = ViewPosition();
    float halfH = _orthographicSize, halfW = _orthographicSize * Aspect();
    return {v.X - halfW + viewport.X * 2 * halfW, v.Y - halfH + viewport.Y * 2 * halfH, v.Z + viewport.Z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    Vector3 p = WorldToViewportPoint(world);
    return {p.X * Screen().Width, p.Y * Screen().Height, p.Z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint({screen.X / Screen().Width, screen.Y / Screen().Height, screen.Z});
}

void Camera::OnEnable() { EnabledCameras().push_back(this); }

void Camera::OnDisable() {
    auto& list = EnabledCameras();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

std::unique_ptr<Component> Camera::Clone() const { return std::make_unique<Camera>(*this); }

void Camera::LoadFields(TemplateFields& fields) {
    float size = 0;
    // A missing field keeps the current size.
    if (!fields.Get("OrthographicSize", size)) return;
    if (!(size > 0 && std::isfinite(size)))
        throw TemplateError("field \"OrthographicSize\": expected a number above 0");
    _orthographicSize = size;
}

}  // namespace eng
