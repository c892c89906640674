// World renderers in the draw list: sprites, skeletons and world texts by sorting order, then screens.
// (Kept apart from the user-interface text header, whose alignment type shares the world text's name.)
#include "UiFixture.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/ui/DrawList.h"

using namespace eng;
using namespace uitest;

namespace {

class WorldDrawTest : public UiTest {
protected:
    std::vector<std::string> Paths() {
        std::vector<std::string> out;
        for (const DrawItem& d : DrawList::Collect()) out.push_back(d.Path);
        return out;
    }
};

TEST_F(WorldDrawTest, RenderersDrawBySortingOrderThenKindThenAgeBeforeTheScreen) {
    auto sprite = [](const char* name, int order) {
        auto* s = GameObject::Create(name)->AddComponent<SpriteRenderer>();
        s->SetSprite("IconHE/1");
        s->SetSortingOrder(order);
        return s;
    };
    auto skeleton = [](const char* name, int order) {
        GameObject::Create(name)->AddComponent<SkeletonAnimation>()->SetSortingOrder(order);
    };
    auto text = [](const char* name, int order) {
        auto* t = GameObject::Create(name)->AddComponent<WorldText>();
        t->SetText("12");
        t->SetSortingOrder(order);
        return t;
    };
    text("Damage", 3);
    skeleton("Boss", 3);
    sprite("Shadow", 3);
    sprite("Ground", -2);
    skeleton("Zombie", 1);
    skeleton("Zombie2", 1);
    text("Late", 0)->SetSortingOrder(-3);  // a later change of order counts
    sprite("Gone", 9)->SetEnabled(false);
    text("Empty", 9)->SetText("");
    ImageNode("Panel");
    GameObject* top = GameObject::Create("Top");
    top->AddComponent<Canvas>()->SortingOrder = -5;  // screen canvases draw after the world whatever their order
    ImageNode("Toast", top);
    EXPECT_EQ(Paths(), (std::vector<std::string>{"Late", "Ground", "Zombie", "Zombie2", "Shadow", "Boss", "Damage",
                                                 "Top/Toast", "Canvas/Panel"}));
    auto items = DrawList::Collect();
    EXPECT_EQ(items[2].SortingOrder, 1);
    EXPECT_EQ(items[5].Kind, DrawKind::Skeleton);
    EXPECT_EQ(items[6].Kind, DrawKind::Text);
    EXPECT_EQ(items[6].Text, "12");
}

TEST_F(WorldDrawTest, WorldItemsWhollyOutsideTheViewAreLeftOut) {
    // The fixture's camera sees x -5.4..5.4, y -11.7..11.7.
    auto text = [](const char* name, Vector3 at) {
        auto* t = GameObject::Create(name)->AddComponent<WorldText>();
        t->SetText("999");
        t->GetTransform().SetPosition(at);
    };
    text("Parked", {10000, 10000, 0});
    text("Edge", {5.6f, 0, 0});  // 999 at size 4: about 0.66 wide, so its left part shows
    text("Below", {0, -12.5f, 0});
    text("Seen", {0, 3, 0});
    auto* s = GameObject::Create("Far")->AddComponent<SpriteRenderer>();
    s->SetSprite("IconHE/1");
    s->GetTransform().SetPosition({-7, 0, 0});
    EXPECT_EQ(Paths(), (std::vector<std::string>{"Edge", "Seen"}));
    // Without a main camera nothing is left out.
    Camera::Main()->GetGameObject()->SetActive(false);
    EXPECT_EQ(Paths().size(), 5u);
}

TEST_F(WorldDrawTest, WorldSpriteAndTextQuads) {
    Camera::Main()->SetOrthographicSize(30);  // a view wide enough for x 10
    GameObject* bar = GameObject::Create("Bar");
    bar->GetTransform().SetPosition({10, 0, 0});
    bar->GetTransform().SetLocalScale({2, 1, 1});
    auto* s = bar->AddComponent<SpriteRenderer>();
    s->SetSprite("IconHE/1");
    s->SetSize({1, 0.5f});
    s->SetFillAmount(0.5f);
    s->SetColor({1, 0, 0, 0.5f});
    auto* t = GameObject::Create("Label")->AddComponent<WorldText>();
    t->SetText("ab");
    t->SetFontSize(10);  // one world unit
    t->SetAlignment(WorldTextAlignment::Left);
    auto items = DrawList::Collect();
    ASSERT_EQ(items.size(), 2u);
    // Half filled from the left, scaled by 2 in x: 1 unit wide from x 9.
    const DrawItem& b = items[0];
    ExpectNear(b.Quad[0].XY(), {9, -0.25f});
    ExpectNear(b.Quad[1].XY(), {9, 0.25f});
    ExpectNear(b.Quad[2].XY(), {10, 0.25f});
    ExpectNear(b.Quad[3].XY(), {10, -0.25f});
    EXPECT_TRUE(b.Filled);
    EXPECT_FLOAT_EQ(b.Fill, 0.5f);
    EXPECT_FLOAT_EQ(b.Tint.A, 0.5f);
    EXPECT_EQ(b.Sprite, "IconHE/1");
    s->SetFlipX(true);
    const DrawItem flipped = DrawList::Collect()[0];
    ExpectNear(flipped.Quad[0].XY(), {10, -0.25f});  // the lower-left corner of the texture is on the right
    ExpectNear(flipped.Quad[2].XY(), {9, 0.25f});
    // Headless metrics: 0.55 of the size per Latin letter, lines 1.2 sizes high; left aligned at the object.
    const DrawItem& l = items[1];
    ExpectNear(l.Quad[0].XY(), {0, -0.6f});
    ExpectNear(l.Quad[2].XY(), {1.1f, 0.6f});
    EXPECT_FLOAT_EQ(l.FontSize, 10);
}

}  // namespace
