// Rectangles on overlay and world-space canvases.
#include "UiFixture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"

using namespace eng;
using namespace uitest;

namespace {

// Checks how anchors, pivots, sizes and parents decide where a rectangle lies. Most cases use an
// overlay canvas of 1080 x 2340 units centred on (540, 1170), where world and screen points are
// the same; one goes through the camera to a canvas in the world. Changes are made from both
// sides, through the rectangle and through the plain transform, and the other side has to follow.
class RectTransformTest : public UiTest {};

TEST_F(RectTransformTest, AControlsWorldPositionIsItsScreenPoint) {
    RectTransform& corner = Node("Corner", nullptr, {60, 40}, {100, 50}, {0, 0});
    RectTransform& centre = Node("Centre");
    GameObject* child = Node("Child", centre.GetGameObject(), {10, -20}).GetGameObject();
    ExpectNear(corner.GetTransform().Position().XY(), {60, 40});
    ExpectNear(centre.GetTransform().Position().XY(), {540, 1170});
    ExpectNear(child->GetTransform().Position().XY(), {550, 1150});
    ExpectNear(*EventSystem::ScreenPointOf(*child), {550, 1150});
    auto corners = corner.WorldCorners();
    // Corner 0 is the lower left and corner 2 the upper right. Half of 100 x 50 around (60, 40)
    // gives (10, 15) and (110, 65).
    ExpectNear(corners[0].XY(), {10, 15});
    ExpectNear(corners[2].XY(), {110, 65});
}

struct ScreenCase {
    float Width, Height, Match;
    Vector2 TopRightCorner;  // of a 100 x 50 node anchored to the top right, 20 in from both edges
    Vector2 StretchedSize;   // of a node stretched over the canvas less 40 units each way
};

TEST_F(RectTransformTest, AnchorsFollowTheScreenSize) {
    // Match 0 scales by width / 1080 and match 1 by height / 2340. The corner is in screen pixels,
    // so its margin is 20 times the scale: at 540 wide that is 10, giving 530. The stretched size
    // is in canvas units, so the screen is divided by the scale before the 40 comes off.
    const ScreenCase cases[] = {
        {1080, 2340, 0, {1060, 2320}, {1040, 2300}},
        {540, 1170, 0, {530, 1160}, {1040, 2300}},    // half size: scale 0.5
        {1080, 1920, 0, {1060, 1900}, {1040, 1880}},  // shorter screen, width matched
        {1080,
         1920,
         1,
         {1080 - 20 * 1920 / 2340.0f, 1920 - 20 * 1920 / 2340.0f},
         {1080 * 2340 / 1920.0f - 40, 2300}},  // height matched
        {904, 2316, 0, {904 - 20 * 904 / 1080.0f, 2316 - 20 * 904 / 1080.0f}, {1040, 2316 * 1080 / 904.0f - 40}},
    };
    RectTransform& node = Node("TopRight", nullptr, {-20, -20}, {100, 50}, {1, 1});
    // With the pivot in the top right corner, the anchored position of (-20, -20) is the margin of
    // that corner itself.
    node.SetPivot({1, 1});
    RectTransform& stretched = Node("Stretched");
    stretched.SetAnchorMin({0, 0});
    stretched.SetAnchorMax({1, 1});
    // Between spread anchors the size delta is added to the parent's size, so -40 leaves 20 units
    // free on each side.
    stretched.SetSizeDelta({-40, -40});
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.Width) + "x" + std::to_string(c.Height) + " match " + std::to_string(c.Match));
        CanvasObject->GetComponent<CanvasScaler>()->MatchWidthOrHeight = c.Match;
        Camera::SetScreenSize(c.Width, c.Height);
        ExpectNear(node.WorldCorners()[2].XY(), c.TopRightCorner, 0.05f);
        ExpectNear(stretched.Size(), c.StretchedSize, 0.05f);
        ExpectNear(stretched.ScreenCenter(nullptr), {c.Width / 2, c.Height / 2}, 0.05f);
    }
}

TEST_F(RectTransformTest, AParentsNewSizeMovesItsAnchoredChildren) {
    RectTransform& panel = Node("Panel", nullptr, {}, {400, 200});
    RectTransform& left = Node("Left", panel.GetGameObject(), {10, 0}, {20, 20}, {0, 0.5f});
    panel.SetSizeDelta({800, 200});
    // The panel grows about its middle, so its left edge moves to 540 - 400 = 140 and the child to
    // 150, with its anchored position unchanged.
    ExpectNear(left.GetTransform().Position().XY(), {540 - 400 + 10, 1170});
    ExpectNear(left.AnchoredPosition(), {10, 0});
    // The panel's lower-left corner now sits at the canvas middle, so its left edge is at 540 and
    // its half height at 1170 + 100.
    panel.SetPivot({0, 0});
    ExpectNear(left.GetTransform().Position().XY(), {540 + 10, 1170 + 100});
}

TEST_F(RectTransformTest, MovesOfTheTransformBecomeTheAnchoredPosition) {
    RectTransform& panel = Node("Panel", nullptr, {}, {400, 200});
    RectTransform& item = Node("Item", panel.GetGameObject(), {0, 0}, {20, 20}, {0, 0});
    item.GetTransform().SetPosition({400, 1100, 0});
    // The item is anchored to the panel's lower-left corner, (540 - 200, 1170 - 100) = (340,
    // 1070).
    ExpectNear(item.AnchoredPosition(), {400 - 340, 1100 - 1070});
    // A move tween of the transform ends where it was sent; the rectangle follows.
    Tweens::Move(item.GetGameObject(), {500, 1200, 0}, 0.1f);
    Engine::RunFrames(10);
    ExpectNear(item.AnchoredPosition(), {160, 130});
    // Re-parenting with local values kept keeps the anchored position in the new parent.
    RectTransform& other = Node("Other", nullptr, {-200, 0}, {100, 100});
    item.GetTransform().SetParent(&other.GetTransform(), false);
    ExpectNear(item.AnchoredPosition(), {160, 130});
    // The new parent's middle is at x 340 and its lower-left corner at (290, 1120), so the item
    // lands on (450, 1250).
    ExpectNear(item.GetTransform().Position().XY(), {340 - 50 + 160, 1170 - 50 + 130});
    // Keeping the world position instead keeps the screen point.
    item.GetTransform().SetParent(&panel.GetTransform(), true);
    ExpectNear(item.GetTransform().Position().XY(), {450, 1250});
}

TEST_F(RectTransformTest, OffsetsAndScaledRotatedCorners) {
    RectTransform& box = Node("Box", nullptr, {}, {0, 0});
    box.SetAnchorMin({0, 0});
    box.SetAnchorMax({1, 1});
    box.SetOffsetMin({0, 0});
    // The offsets are measured from the anchors, so the box rises 426 units above the canvas and
    // is 2766 high.
    box.SetOffsetMax({0, 2766 - 2340});
    ExpectNear(box.Size(), {1080, 2766});
    ExpectNear(box.OffsetMax(), {0, 426});

    RectTransform& turned = Node("Turned", nullptr, {}, {200, 100});
    turned.GetTransform().SetLocalRotation(90);
    turned.GetTransform().SetLocalScale({2, 1, 1});
    auto c = turned.WorldCorners();
    // Scaling comes before turning: the lower-left corner (-100, -50) becomes (-200, -50), and a
    // quarter turn anticlockwise takes it to (50, -200).
    ExpectNear(c[0].XY(), {540 + 50, 1170 - 200}, 0.05f);
    ExpectNear(c[2].XY(), {540 - 50, 1170 + 200}, 0.05f);
    // The turned box is 100 wide and 400 high on the screen, so 40 across is inside and 60 is not.
    EXPECT_TRUE(turned.ContainsScreenPoint({540 + 40, 1170 + 190}, nullptr));
    EXPECT_FALSE(turned.ContainsScreenPoint({540 + 60, 1170}, nullptr));
}

TEST_F(RectTransformTest, WorldSpaceCanvasConvertsThroughTheCamera) {
    GameObject* unit = GameObject::Create("Unit");
    unit->GetTransform().SetPosition({1, 2, 0});
    GameObject* world = GameObject::Create("Bubble", &unit->GetTransform());
    // A scale of 0.01 makes the 200 x 100 units of the canvas 2 x 1 in the world. The camera shows
    // a world unit as 100 pixels, so here one canvas unit is one pixel.
    world->GetTransform().SetLocalScale({0.01f, 0.01f, 1});
    world->AddComponent<Canvas>()->Mode = RenderMode::WorldSpace;
    RectTransform& rect = RectTransform::Ensure(*world);
    rect.SetSizeDelta({200, 100});
    // World (1, 2) is screen (640, 1370); the canvas is 2 x 1 world units around it.
    Vector2 local;
    ASSERT_TRUE(rect.ScreenPointToLocalPoint({640 + 50, 1370 + 25}, Camera::Main(), local));
    ExpectNear(local, {50, 25});
    // Half the width is 100 pixels, so 99 is just inside the edge and 101 just outside.
    EXPECT_TRUE(rect.ContainsScreenPoint({640 - 99, 1370}, Camera::Main()));
    EXPECT_FALSE(rect.ContainsScreenPoint({640 - 101, 1370}, Camera::Main()));
    ExpectNear(*EventSystem::ScreenPointOf(*world), {640, 1370});
    // Without a camera a screen point is a world point (overlay canvases).
    ASSERT_TRUE(RectTransform::Of(*CanvasObject)->ScreenPointToLocalPoint({540, 1170}, nullptr, local));
    ExpectNear(local, {0, 0});
}

TEST_F(RectTransformTest, CopiesKeepTheirAnchoredPlaceInANewParent) {
    RectTransform& small = Node("Small", nullptr, {}, {100, 100});
    RectTransform& big = Node("Big", nullptr, {}, {600, 600});
    RectTransform& item = Node("Item", small.GetGameObject(), {5, 5}, {10, 10}, {0, 0});
    GameObject* copy = GameObject::Instantiate(*item.GetGameObject(), &big.GetTransform());
    ExpectNear(RectTransform::Of(*copy)->AnchoredPosition(), {5, 5});
    // The copy keeps its offset of 5 from the lower-left corner of the new parent, (240, 870), and
    // not its old place on the screen.
    ExpectNear(copy->GetTransform().Position().XY(), {540 - 300 + 5, 1170 - 300 + 5});
}

}  // namespace
