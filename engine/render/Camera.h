#pragma once
// Orthographic camera looking down the z axis at its object's position (plus a shake offset).
// Screen points are pixels from the bottom-left corner of the screen (y up); the depth of a screen
// point is its distance from the camera along z. Viewport points run from (0, 0) bottom-left to (1, 1).
// The default screen is the portrait reference, 1080 x 2340 pixels, with orthographic size 11.7: the
// view spans x -5.4..5.4 and y -11.7..11.7 around the camera, 100 pixels per world unit.
// Template kind "Camera", field: "OrthographicSize": number > 0.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace eng {

class TemplateFields;

class Camera : public Component {
public:
    static constexpr float ReferenceWidth = 1080;
    static constexpr float ReferenceHeight = 2340;
    static constexpr float DefaultOrthographicSize = 11.7f;
    // Tag of the object whose camera is the main one.
    static constexpr std::string_view MainCameraTag = "MainCamera";

    // The first enabled camera (in enabling order) whose object is tagged "MainCamera", or null.
    static Camera* Main();

    // Screen size in pixels shared by all cameras (the front end sets the window's; default the reference).
    static void SetScreenSize(float widthPixels, float heightPixels);
    static float ScreenWidth();
    static float ScreenHeight();

    // Half the view height in world units.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size);
    // Width / height of the screen.
    float Aspect() const;
    // Screen pixels per world unit (screen height / (2 x orthographic size)).
    float PixelsPerUnit() const;

    // Extra world offset of the view (a shake); zero at rest.
    Vector3 ShakeOffset() const { return _shakeOffset; }
    void SetShakeOffset(const Vector3& offset) { _shakeOffset = offset; }
    // World position the view is taken from: the object's position plus the shake offset.
    Vector3 ViewPosition() const;

    // World point -> screen pixels (z: world z minus the camera's z).
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    // Screen pixels (z: distance in front of the camera) -> world point.
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    // World points of the viewport corners (0, 0) and (1, 1) at the camera's depth plus z.
    Vector3 BottomLeftWorldPoint(float z = 0) const { return ViewportToWorldPoint({0, 0, z}); }
    Vector3 TopRightWorldPoint(float z = 0) const { return ViewportToWorldPoint({1, 1, z}); }

    void LoadFields(TemplateFields& fields);

protected:
    void OnEnable() override;
    void OnDisable() override;
    std::unique_ptr<Component> Clone() const override;

private:
    float _orthographicSize = DefaultOrthographicSize;
    Vector3 _shakeOffset;
};

}  // namespace eng
