// Scroll views: normalised position, clamping, elastic return, inertia and the mouse wheel; and the
// user-interface animator.
#include "UiFixture.h"
#include "engine/time/Time.h"
#include "engine/ui/Animator.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"

using namespace eng;
using namespace uitest;

namespace {

// A 400 x 400 vertical list over content 400 x 1000 whose top starts at the viewport's top.
class ScrollViewTest : public UiTest {
protected:
    // The base set-up has to run first: it makes the canvas that Node uses when it gets no parent.
    void SetUp() override {
        UiTest::SetUp();
        GameObject* list = Node("List", nullptr, {}, {400, 400}).GetGameObject();
        GameObject* viewport = ImageNode("Viewport", list, {}, {400, 400});
        // Anchor and pivot both lie on a top edge, so the anchored Y is the distance scrolled: 0
        // shows the top of the list and 1000 - 400 = 600 shows its bottom.
        RectTransform& content = Node("Content", viewport, {}, {400, 1000}, {0.5f, 1});
        content.SetPivot({0.5f, 1});
        content.SetAnchoredPosition({0, 0});
        content.GetGameObject()->AddComponent<Image>();
        Content = &content;
        // The scroll rect comes last, once its children exist. Nothing here assigns its Content;
        // the first test expects it to have found the node by itself.
        Scroll = list->AddComponent<ScrollRect>();
        Scroll->OnValueChanged.AddListener([this](Vector2) { ++Changes; });
    }
    float Y() const { return Content->AnchoredPosition().Y; }
    RectTransform* Content = nullptr;
    ScrollRect* Scroll = nullptr;
    int Changes = 0;
    Vector2 Middle{540, 1170};
};

TEST_F(ScrollViewTest, NormalisedPositionMovesOnlyAnAxisThatCanScroll) {
    ASSERT_EQ(Scroll->Content.Get(), Content);
    EXPECT_FLOAT_EQ(Scroll->VerticalNormalizedPosition(), 1);  // showing the top
    Scroll->SetVerticalNormalizedPosition(0);
    // The normalised value runs against Y: Y = (1 - value) x 600, so 0 gives 600 and the 0.25
    // below gives 450.
    EXPECT_NEAR(Y(), 600, 0.01f);
    Scroll->SetNormalizedPosition({0.5f, 0.25f});
    EXPECT_NEAR(Y(), 450, 0.01f);
    EXPECT_NEAR(Scroll->VerticalNormalizedPosition(), 0.25f, 1e-4f);
    // The content is as wide as the viewport: the horizontal range is 0, the axis stays as it is.
    Content->SetAnchoredPosition({30, 450});
    Scroll->SetHorizontalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(Content->AnchoredPosition().X, 30);
    Engine::RunFrames(1);
    EXPECT_GE(Changes, 1);
}

TEST_F(ScrollViewTest, ClampedContentNeverLeavesTheViewport) {
    Scroll->Movement = MovementType::Clamped;
    // With inertia the content could glide on in the two frames after a release and miss the exact
    // positions below.
    Scroll->Inertia = false;
    struct Step {
        float DragUp;
        float Y;
    };
    // The steps build on one another: -300 is held at 0, 300 gives 300, 1000 would reach 1300 but
    // stops at 600, and -150 starts from that 600 and gives 450.
    const Step steps[] = {{-300, 0}, {300, 300}, {1000, 600}, {-150, 450}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.DragUp);
        // The longer drags end outside the viewport, which reaches 200 above and below Middle, so
        // a drag begun inside must keep its target.
        EventSystem::Drag(Middle, Middle + Vector2{0, s.DragUp}, 5);
        Engine::RunFrames(2);
        EXPECT_NEAR(Y(), s.Y, 0.01f);
    }
}

TEST_F(ScrollViewTest, ElasticContentStretchesPastTheEdgeAndSpringsBack) {
    Input::PointerDown(Middle);
    // The pointer goes down 200 in four moves before a frame runs. Movement is left at its
    // default, which this test expects to be elastic.
    for (int i = 1; i <= 4; ++i) Input::PointerMove(Middle - Vector2{0, 50.0f * static_cast<float>(i)});
    Engine::RunFrames(1);
    EXPECT_LT(Y(), -20);   // pulled down past the top ...
    EXPECT_GT(Y(), -200);  // ... by less than the pointer moved
    Input::PointerUp(Middle - Vector2{0, 200});
    // Sixty frames are one second, the time allowed for the spring to bring the content back to
    // within half a unit of the edge.
    Engine::RunFrames(60);
    EXPECT_NEAR(Y(), 0, 0.5f);
}

TEST_F(ScrollViewTest, InertiaCarriesTheContentOnAfterARelease) {
    Input::PointerDown(Middle);
    Engine::RunFrames(1);
    // A frame follows each move so that the drag has a speed: 20 units a frame at 60 frames a
    // second is about 1200 units a second, far above the 100 asked for after the release.
    for (int i = 1; i <= 5; ++i) {
        Input::PointerMove(Middle + Vector2{0, 20.0f * static_cast<float>(i)});
        Engine::RunFrames(1);
    }
    Input::PointerUp(Middle + Vector2{0, 100});
    Engine::RunFrames(1);
    float released = Y();
    EXPECT_GT(Scroll->Velocity().Y, 100);
    Engine::RunFrames(10);
    EXPECT_GT(Y(), released + 10);
    // Ten seconds are enough for the glide to end. The speed must then be 0 and not merely small,
    // so the slowing has to be cut off at some point. The half unit past 600 leaves room for the
    // elastic return at the bottom.
    Engine::RunFrames(600);
    EXPECT_FLOAT_EQ(Scroll->Velocity().Y, 0);
    EXPECT_LE(Y(), 600.5f);
}

TEST_F(ScrollViewTest, TheWheelScrollsAndIsClamped) {
    Scroll->Movement = MovementType::Clamped;
    // The return value says whether something under the pointer took the wheel. No frame runs
    // before the check, so the content has to move at once: 2 steps make 100 units, 50 a step.
    EXPECT_TRUE(EventSystem::Scroll(Middle, {0, -2}));  // two steps down
    EXPECT_NEAR(Y(), 100, 0.01f);
    // Five steps up would lead from 100 to -150; clamping stops the content at 0.
    EventSystem::Scroll(Middle, {0, 5});
    EXPECT_NEAR(Y(), 0, 0.01f);
    EXPECT_FALSE(EventSystem::Scroll({5, 5}, {0, 1}));  // nothing there
}

TEST_F(ScrollViewTest, TemplateScrollViewFindsItsViewportAndContent) {
    auto tpl = Templates::Parse(nlohmann::json::parse(R"({
      "Rect": {"SizeDelta": [300, 300]},
      "Components": [{"Type": "ScrollRect", "Horizontal": false, "MovementType": "Clamped", "ScrollSensitivity": 20}],
      "Children": [{"Name": "Viewport", "Rect": {"SizeDelta": [300, 300]}, "Components": [{"Type": "Image"}],
                    "Children": [{"Name": "Content", "Rect": {"SizeDelta": [300, 900]}}]}]
    })"),
                                "Prefabs/Test/List");
    GameObject* go = tpl->Instantiate(&CanvasObject->GetTransform());
    auto* s = go->GetComponent<ScrollRect>();
    ASSERT_NE(s, nullptr);
    // The template has no key for either node, so both must be found among the children.
    ASSERT_TRUE(s->Content);
    EXPECT_EQ(s->Content->GetGameObject()->Name(), "Content");
    EXPECT_EQ(s->Viewport->GetGameObject()->Name(), "Viewport");
    EXPECT_FALSE(s->Horizontal);
    s->SetVerticalNormalizedPosition(1);
    // Here the content is placed by its centre: its top, 450 above that, meets the viewport's top
    // at 150 when Y is 150 - 450 = -300.
    EXPECT_NEAR(s->Content->AnchoredPosition().Y, -300, 0.01f);
}

class AnimatorTest : public UiTest {};

TEST_F(AnimatorTest, LoopsWhileEnabledAndRestoresItsRestPoseWhenDisabled) {
    GameObject* chest = ImageNode("Chest");
    auto* a = chest->AddComponent<Animator>();
    a->Period = 1;
    // At 60 frames a second 15 frames are 0.25 s, a quarter of the period of 1.
    Engine::RunFrames(15);  // a quarter cycle: the full swing
    EXPECT_NEAR(chest->GetTransform().LocalRotation(), 10, 0.5f);
    a->SetEnabled(false);
    // No frame has run since the disabling, so the rest pose must come back within that call.
    EXPECT_FLOAT_EQ(chest->GetTransform().LocalRotation(), 0);
    Engine::RunFrames(10);
    EXPECT_FLOAT_EQ(chest->GetTransform().LocalRotation(), 0);
    // Scaled time: a paused game holds it unless it runs on real time.
    a->Clip = AnimatorClip::Pulse;
    // The clip was changed while the animator was off, so the pulse begins its cycle here.
    a->SetEnabled(true);
    Time::SetTimeScale(0);
    Engine::RunFrames(15);
    EXPECT_FLOAT_EQ(chest->GetTransform().LocalScale().X, 1.05f);  // the pulse's middle, where it starts
    a->UnscaledTime = true;
    Engine::RunFrames(15);
    // A quarter cycle from the middle is the peak. Had the 15 paused frames counted too, this
    // would be half a cycle and the scale would be back at 1.05.
    EXPECT_NEAR(chest->GetTransform().LocalScale().X, 1.1f, 0.005f);
    Time::SetTimeScale(1);

    auto tpl = Templates::Parse(
        nlohmann::json::parse(
            R"({"Components": [{"Type": "Animator", "Enabled": false, "Clip": "Bob", "Amplitude": 8}]})"),
        "Prefabs/Test/Chest");
    GameObject* copy = tpl->Instantiate(&CanvasObject->GetTransform());
    auto* b = copy->GetComponent<Animator>();
    EXPECT_FALSE(b->Enabled());
    EXPECT_EQ(b->Clip, AnimatorClip::Bob);
    EXPECT_EQ(b->Amplitude, 8.0f);
}

}  // namespace
