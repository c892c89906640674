// Orthographic camera on the portrait reference screen.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

using namespace eng;

namespace {

// The screen size belongs to Camera as a whole, not to one instance, so it is set to the reference
// before and after each test; one test changes it.
class CameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Camera::SetScreenSize(Camera::ReferenceWidth, Camera::ReferenceHeight);
        GameObject* go = GameObject::Create("Main Camera");
        go->SetTag(std::string(Camera::MainCameraTag));
        // Standing at z = -10, the camera sees the plane z = 0 at a depth of 10.
        go->GetTransform().SetPosition({0, 0, -10});
        Cam = go->AddComponent<Camera>();
    }
    void TearDown() override {
        Camera::SetScreenSize(Camera::ReferenceWidth, Camera::ReferenceHeight);
        Engine::Reset();
    }
    Camera* Cam = nullptr;
};

void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.X, b.X, 1e-3);
    EXPECT_NEAR(a.Y, b.Y, 1e-3);
    EXPECT_NEAR(a.Z, b.Z, 1e-3);
}

TEST_F(CameraTest, ReferenceScreenMapsTheBattleField) {
    EXPECT_EQ(Camera::Main(), Cam);
    EXPECT_FLOAT_EQ(Cam->PixelsPerUnit(), 100);
    // Half the screen is 540 x 1170 pixels; at 100 pixels per unit that is 5.4 x 11.7 units. The z
    // is the camera's own.
    ExpectNear(Cam->BottomLeftWorldPoint(), {-5.4f, -11.7f, -10});
    ExpectNear(Cam->TopRightWorldPoint(), {5.4f, 11.7f, -10});
    ExpectNear(Cam->WorldToScreenPoint({0, 0, 0}), {540, 1170, 10});
    ExpectNear(Cam->WorldToScreenPoint({-5.4f, 11.7f, 0}), {0, 2340, 10});
}

TEST_F(CameraTest, WorldToScreenToWorldRoundTrips) {
    // {12, 30, 0} lies outside the view, so neither conversion may clamp.
    const Vector3 points[] = {{0, 0, 0}, {-5.4f, -11.7f, 0}, {3.25f, -10, 0}, {12, 30, 0}, {-0.01f, 7.7f, 0}};
    for (float shake : {0.0f, 0.7f}) {
        // Both directions must include the shake, or the round trip would miss by its offset.
        Cam->SetShakeOffset({shake, -shake, 0});
        for (const Vector3& p : points) {
            Vector3 screen = Cam->WorldToScreenPoint(p);
            ExpectNear(Cam->ScreenToWorldPoint(screen), p);
        }
    }
}

TEST_F(CameraTest, ShakeAndOtherScreensMoveTheView) {
    Cam->SetShakeOffset({0.5f, 0, 0});
    // The view moved right, so a fixed world point shows 50 pixels further left.
    ExpectNear(Cam->WorldToScreenPoint({0, 0, 0}), {490, 1170, 10});
    Cam->SetShakeOffset({});
    // A wider window keeps the height: more of the world shows left and right.
    Camera::SetScreenSize(1170, 2340);
    // 1170 / 2 / 100 = 5.85 units to each side.
    ExpectNear(Cam->TopRightWorldPoint(), {5.85f, 11.7f, -10});
    Cam->SetOrthographicSize(5.85f);
    // The size is half the visible height: 2340 / (2 * 5.85) = 200.
    EXPECT_FLOAT_EQ(Cam->PixelsPerUnit(), 200);
}

TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCamera) {
    GameObject* other = GameObject::Create("Other");
    // Without the tag, this camera is not taken as main, even when the tagged one is disabled.
    other->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), Cam);
    Cam->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
