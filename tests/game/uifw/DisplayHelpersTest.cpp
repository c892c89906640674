// Layout fixes for screen sizes, the collider fitted to a rectangle, the scrolling background and the
// skeleton blink.
#include <string>

#include "Main/UI/Common/LoopBg.h"
#include "Main/UI/Common/MatchScreen.h"
#include "Main/UI/Common/SkeletonBlink.h"
#include "Main/UI/Common/UIPolygonColliderSetter.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/UiScreenFixture.h"

namespace {

// Puts each display component on a fresh object, lets it run for a frame or a stretch of time, and
// compares the resulting scale, offsets, collider path, texture offset or tint with values worked
// out by hand. Screen size, scaler match and camera size are shared by the cases of a test, so
// they are set again before each case that depends on them.
class DisplayHelpersTest : public support::UiScreenTest {
protected:
    // The screen size is static camera state that outlives the scene, so it is put back to the
    // reference size for the tests that follow.
    void TearDown() override {
        eng::Camera::SetScreenSize(eng::Camera::ReferenceWidth, eng::Camera::ReferenceHeight);
        support::UiScreenTest::TearDown();
    }
    eng::GameObject* Node(const char* name, eng::Vector2 size) {
        eng::GameObject* go = eng::GameObject::Create(name, &At("Match")->GetTransform());
        eng::RectTransform::Ensure(*go).SetSizeDelta(size);
        return go;
    }
    eng::CanvasScaler& Scaler() { return *Canvas().GetGameObject()->GetComponent<eng::CanvasScaler>(); }
    int LogCount(const std::string& text) const {
        int n = 0;
        // Adds one for each log entry that contains the text, however often the text occurs within
        // that entry.
        for (const auto& e : Logs.Entries()) n += e.Message.find(text) != std::string::npos;
        return n;
    }
};

TEST_F(DisplayHelpersTest, ABackgroundGrowsToCoverTheCanvasAndNeverShrinks) {
    // The canvas is 1080 x 2340 (width / height 0.46).
    struct Case {
        eng::Vector2 size;
        float scale;
    };
    // The expected scales are 1080 / 540 = 2 and 2340 / 1000 = 2.34. For the last case the ratio
    // would be 0.5, and the floor of 1 holds it.
    for (const Case& c : {Case{{540, 2340}, 2},      // narrower than the canvas: by the widths
                          Case{{540, 1000}, 2.34f},  // wider: by the heights
                          Case{{1080, 2340}, 1},     // already covers it
                          Case{{2160, 4680}, 1}}) {  // larger: never shrunk
        // Packs both sizes into one number to tell the cases apart in a failure: 540 x 2340 reads
        // 5402340.
        SCOPED_TRACE(c.size.X * 10000 + c.size.Y);
        eng::GameObject* bg = Node("Bg", c.size);
        bg->AddComponent<eng::Image>();
        bg->AddComponent<GM::MatchScreen>();
        Frames(1);
        EXPECT_NEAR(bg->GetTransform().LocalScale().X, c.scale, 1e-4);
        EXPECT_NEAR(bg->GetTransform().LocalScale().Y, c.scale, 1e-4);
        EXPECT_EQ(bg->GetTransform().LocalScale().Z, 1);
    }
    // A world sprite narrower than the canvas grows by width x match; with match 0 it stays.
    for (float match : {1.0f, 0.0f}) {
        Scaler().MatchWidthOrHeight = match;
        eng::GameObject* sprite = eng::GameObject::Create("WorldBg", &At("Match")->GetTransform());
        sprite->AddComponent<eng::SpriteRenderer>()->SetSprite("JingShi/yb3");  // 220 pixels wide
        sprite->AddComponent<GM::MatchScreen>();
        Frames(1);
        const float canvasWidth = Canvas().GetGameObject()->GetComponent<eng::Canvas>()->Size().X;
        // The sprite is 220 wide, so match 1 stretches it to the canvas width, while match 0
        // leaves the scale at 1.
        EXPECT_NEAR(sprite->GetTransform().LocalScale().X, match ? canvasWidth / 220 : 1, 1e-3) << match;
    }
}

TEST_F(DisplayHelpersTest, UIMatchActsOnlyOnA904By2316Screen) {
    struct Case {
        float w, h;
        bool isMatch, acts;
    };
    // One case acts and the others each miss a single condition or more: the flag is off, the
    // screen is another size, or the height is off by one pixel.
    for (const Case& c : {Case{904, 2316, true, true}, Case{904, 2316, false, false}, Case{1080, 2340, true, false},
                          Case{904, 2317, true, false}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + (c.isMatch ? " match" : ""));
        eng::Camera::SetScreenSize(c.w, c.h);
        Scaler().MatchWidthOrHeight = 0.5f;
        eng::Camera* camera = eng::Camera::Main();
        ASSERT_NE(camera, nullptr);
        camera->SetOrthographicSize(eng::Camera::DefaultOrthographicSize);
        eng::GameObject* go = Node("Fit", {300, 300});
        auto& rect = *eng::RectTransform::Of(*go);
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({1, 1});
        // The offsets start away from zero, so both a reset and an untouched rectangle can be
        // recognised.
        rect.SetOffsetMin({10, 20});
        rect.SetOffsetMax({-10, -20});
        go->AddComponent<GM::UIMatch>()->isMatch = c.isMatch;
        // Log entries accumulate over the cases, so the quiet cases compare with this count and
        // not with zero.
        const int logged = LogCount("canvasSize:");
        Frames(1);
        if (c.acts) {
            EXPECT_EQ(rect.OffsetMin(), (eng::Vector2{0, 0}));
            EXPECT_EQ(rect.OffsetMax(), (eng::Vector2{0, GM::UIMatch::MatchTop}));
            EXPECT_EQ(Scaler().MatchWidthOrHeight, 0);
            // Matching the width: the canvas is 1080 wide and 2316 x 1080 / 904 high.
            EXPECT_EQ(LogCount("canvasSize:(1080.00, 2766.90)"), 1);
            // The orthographic size is half the visible height, at 100 layout units to a world
            // unit: 2766.90 / 200 is about 13.83.
            EXPECT_NEAR(camera->OrthographicSize(), 2316.0f * 1080 / 904 / 200, 1e-3);
        } else {
            EXPECT_EQ(rect.OffsetMin(), (eng::Vector2{10, 20}));
            EXPECT_EQ(Scaler().MatchWidthOrHeight, 0.5f);
            EXPECT_EQ(LogCount("canvasSize:"), logged);
            EXPECT_EQ(camera->OrthographicSize(), eng::Camera::DefaultOrthographicSize);
        }
        eng::Object::Destroy(go);
    }
}

TEST_F(DisplayHelpersTest, ThePolygonColliderCoversTheRectangle) {
    eng::GameObject* go = Node("Touch", {200, 100});
    eng::RectTransform::Of(*go)->SetAnchoredPosition({40, 0});
    go->GetTransform().SetLocalScale({2, 2, 1});
    auto* collider = go->AddComponent<eng::PolygonCollider2D>();
    go->AddComponent<GM::UIPolygonColliderSetter>();
    Frames(1);
    // The path is in local space, so 200 x 100 gives corners at 100 and 50 from the centre;
    // neither the scale of 2 nor the shift of 40 appears in it.
    const std::vector<eng::Vector2> corners{{-100, -50}, {-100, 50}, {100, 50}, {100, -50}};
    ASSERT_EQ(collider->Path().size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(collider->Path()[i].X, corners[i].X, 1e-3) << i;
        EXPECT_NEAR(collider->Path()[i].Y, corners[i].Y, 1e-3) << i;
    }
    const eng::Vector3 centre = go->GetTransform().Position();
    // In world space the scale doubles the half extents to 200 x 100, so 190 across and 90 up is
    // inside, while 210 across is outside.
    EXPECT_TRUE(collider->OverlapPoint({centre.X + 190, centre.Y + 90}));  // scaled twice: 200 x 100 each side
    EXPECT_FALSE(collider->OverlapPoint({centre.X + 210, centre.Y}));

    eng::GameObject* bare = Node("Bare", {10, 10});
    bare->AddComponent<GM::UIPolygonColliderSetter>();
    Frames(1);
    // Without a collider the setter reports the object by name, once, and carries on.
    EXPECT_EQ(LogCount("\"Bare\" has no PolygonCollider2D"), 1);
}

TEST_F(DisplayHelpersTest, TheBackgroundScrollsWithGameTimeAndStopsWhilePaused) {
    eng::GameObject* go = Node("Bg", {100, 100});
    auto* image = go->AddComponent<eng::Image>();
    go->AddComponent<GM::LoopBg>()->speed = 0.5f;
    Advance(1);
    const eng::Vector2 moved = image->GetMaterial().TextureOffset;
    EXPECT_GT(moved.X, 0);
    EXPECT_EQ(moved.X, moved.Y);
    // The offset is the total scaled time multiplied by the speed, not a sum started when the
    // component was added.
    EXPECT_NEAR(moved.X, eng::Time::ScaledTime() * 0.5, 1e-5);
    SetTimeScale(0);
    Advance(1);
    EXPECT_EQ(image->GetMaterial().TextureOffset, moved);
    SetTimeScale(2);
    Advance(0.5);
    // Half a second at double speed is 1 s of scaled time, which at 0.5 per second adds 0.5. The
    // tolerance allows for frame steps.
    EXPECT_NEAR(image->GetMaterial().TextureOffset.X, moved.X + 0.5f, 0.02f);
}

TEST_F(DisplayHelpersTest, ASkeletonBlinksWhileShownAndIsOpaqueWhenHidden) {
    eng::GameObject* go = eng::GameObject::Create("Walker");
    auto* skeleton = go->AddComponent<eng::SkeletonAnimation>();
    // Starts from a translucent red, so the white expected below proves that the component resets
    // the colour as well as the alpha.
    skeleton->Tint = {1, 0, 0, 0.2f};
    go->AddComponent<GM::SkeletonBlink>();
    // No frame has passed, so the reset takes place while the component is being added.
    EXPECT_EQ(skeleton->Tint, eng::Color::White());
    Advance(0.25);
    // Alpha falls from 1 to 0 in 0.5 s, so it is about 0.5 halfway down.
    EXPECT_NEAR(skeleton->Tint.A, 0.5f, 0.05f);
    Advance(0.35);  // down to 0 and back up
    // At 0.6 s in all, the blink touched 0 at 0.5 s and has climbed for 0.1 s, which gives 0.2.
    EXPECT_NEAR(skeleton->Tint.A, 0.2f, 0.05f);
    go->SetActive(false);
    EXPECT_EQ(skeleton->Tint, eng::Color::White());
    // A hidden skeleton must stay opaque, so a tween still running after the deactivation would be
    // caught here.
    Advance(0.3);
    EXPECT_EQ(skeleton->Tint, eng::Color::White());
    go->SetActive(true);  // starts again from opaque
    Advance(0.1);
    // 0.1 s into a new fall gives 0.8; continuing from the old 0.2 would give a clearly different
    // value.
    EXPECT_NEAR(skeleton->Tint.A, 0.8f, 0.05f);
}

}  // namespace
