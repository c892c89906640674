// The draw list: one documented order, inherited group alpha, mask clips, and the world items.
#include "UiFixture.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/Controls.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Mesh.h"
#include "engine/ui/Text.h"

using namespace eng;
using namespace uitest;

namespace {

// A world sprite stand-in drawing through the contributor interface.
class FakeSprite : public Component, public IDrawContributor {
public:
    int Order = 0;
    // Gives a unit square with its lower-left corner at the object's position, its corners running
    // lower left, upper left, upper right, lower right. Path is not set here, yet the tests find
    // the item under its object's name, so that part is filled in by the collector.
    bool CollectDrawItem(DrawItem& item) const override {
        item.Kind = DrawKind::Sprite;
        item.SortingOrder = Order;
        item.Sprite = "IconHE/1";
        Vector3 p = GetTransform().Position();
        item.Quad = {p, p + Vector3{0, 1}, p + Vector3{1, 1}, p + Vector3{1, 0}};
        return true;
    }
};

class DrawListTest : public UiTest {
protected:
    std::vector<std::string> Paths() {
        std::vector<std::string> out;
        for (const DrawItem& d : DrawList::Collect()) out.push_back(d.Path);
        return out;
    }
};

TEST_F(DrawListTest, ItemsComeInTheDocumentedOrder) {
    auto sprite = [](const char* name, int order) {
        GameObject::Create(name)->AddComponent<FakeSprite>()->Order = order;
    };
    // The later sprite is made first, so the order of creation cannot produce the expected list by
    // chance.
    sprite("SpriteLate", 5);
    sprite("SpriteEarly", -1);
    GameObject::Create("Zombie")->AddComponent<SkeletonAnimation>();
    GameObject* ring = GameObject::Create("Ring");
    auto mesh = std::make_shared<Mesh>();
    mesh->Vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    mesh->Triangles = {0, 1, 2};
    ring->AddComponent<MeshFilter>()->SharedMesh = mesh;
    ring->AddComponent<MeshRenderer>();
    GameObject* bubble = GameObject::Create("Bubble");
    bubble->AddComponent<Canvas>()->Mode = RenderMode::WorldSpace;
    ImageNode("Back", bubble);

    // Screen canvases: the root one (order 0) and a second one above it (order 2) made first.
    GameObject* top = GameObject::Create("Top");
    top->AddComponent<Canvas>()->SortingOrder = 2;
    ImageNode("Toast", top);
    GameObject* panel = ImageNode("Panel");
    ImageNode("Icon", panel);
    Node("Label", panel).GetGameObject()->AddComponent<Text>()->SetText("hi");
    GameObject* hidden = ImageNode("Hidden", panel);
    hidden->SetActive(false);
    ImageNode("Button");

    // World items come before screen items. In the world the sorting order decides first, -1
    // before 0 before 5, and at order 0 the skeleton precedes the mesh and the mesh the world
    // canvas. Screen canvases follow by their own order, each with parents before children and
    // siblings in tree order. The inactive node is missing.
    EXPECT_EQ(Paths(),
              (std::vector<std::string>{"SpriteEarly", "Zombie", "Ring", "Bubble/Back", "SpriteLate", "Canvas/Panel",
                                        "Canvas/Panel/Icon", "Canvas/Panel/Label", "Canvas/Button", "Top/Toast"}));
    std::string report = DrawList::Report(DrawList::Collect());
    // A report line starts with the item's place in the list, then gives kind, space, path, the
    // four corners, tint, sprite and order. The corners are those of the unit square at the
    // origin.
    EXPECT_NE(report.find(
                  "0 sprite world SpriteEarly [0.0,0.0 0.0,1.0 1.0,1.0 1.0,0.0] #FFFFFFFF sprite=IconHE/1 order=-1\n"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("text screen Canvas/Panel/Label"), std::string::npos);
    EXPECT_NE(report.find("text=\"hi\""), std::string::npos);
}

TEST_F(DrawListTest, GroupAlphaMaskClipAndFillReachTheItems) {
    GameObject* panel = Node("Panel", nullptr, {}, {400, 400}).GetGameObject();
    panel->AddComponent<CanvasGroup>()->Alpha = 0.5f;
    GameObject* view = ImageNode("View", panel, {}, {200, 200});
    view->AddComponent<Mask>()->ShowMaskGraphic = false;
    GameObject* bar = ImageNode("Bar", view, {100, 0}, {200, 50});
    auto* image = bar->GetComponent<Image>();
    image->SetColor({1, 0, 0, 0.8f});
    image->SetSprite("JingShi/1");
    image->Type = ImageType::Filled;
    // Amounts above 1 are cut to 1 when set, as the next check shows.
    image->SetFillAmount(1.5f);
    EXPECT_FLOAT_EQ(image->FillAmount(), 1);
    image->SetFillAmount(0.25f);
    GameObject* own = Node("Own", panel).GetGameObject();
    // This group sets no alpha of its own and ignores the panel's 0.5, so its image comes out at
    // full alpha.
    own->AddComponent<CanvasGroup>()->IgnoreParentGroups = true;
    own->AddComponent<Image>();

    auto items = DrawList::Collect();
    // View, Bar and Own give one item each; the panel has a group but no graphic, so it adds none.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_FLOAT_EQ(items[0].Tint.A, 0);  // the mask's own graphic is not shown
    // Hiding the mask's graphic takes only its colour away; it still catches pointers.
    EXPECT_TRUE(items[0].RaycastTarget);
    const DrawItem& b = items[1];
    // The image's 0.8 times the panel's 0.5.
    EXPECT_FLOAT_EQ(b.Tint.A, 0.4f);
    EXPECT_EQ(b.Sprite, "JingShi/1");
    EXPECT_TRUE(b.Filled);
    EXPECT_FLOAT_EQ(b.Fill, 0.25f);
    ASSERT_TRUE(b.Clipped);
    // The 200 x 200 view is centred on (540, 1170), so the clip begins at (440, 1070) and ends at
    // x 640. The bar covers x 540 to 740: 700 is on it but past the clip, 600 is inside both.
    EXPECT_EQ(b.Clip, (UiRect{440, 1070, 200, 200}));
    EXPECT_FALSE(DrawList::Contains(b, {700, 1170}));  // on the bar, outside the mask
    EXPECT_TRUE(DrawList::Contains(b, {600, 1170}));
    EXPECT_FLOAT_EQ(items[2].Tint.A, 1);
}

TEST_F(DrawListTest, SkeletonsInsideTheInterfaceDrawInUiOrder) {
    GameObject* view = ImageNode("View", nullptr, {}, {300, 300});
    view->AddComponent<Mask>();
    GameObject* hero = Node("Hero", view, {}, {100, 200}).GetGameObject();
    auto* skeleton = hero->AddComponent<SkeletonAnimation>();
    // This flag moves the skeleton from the world items into its canvas, where it is drawn after
    // its parent, before the next sibling, and cut by the mask above it.
    skeleton->IsGraphic = true;
    ImageNode("Frame", nullptr);
    auto items = DrawList::Collect();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[1].Path, "Canvas/View/Hero");
    EXPECT_EQ(items[1].Kind, DrawKind::Skeleton);
    EXPECT_EQ(items[1].Space, DrawSpace::Screen);
    EXPECT_TRUE(items[1].Clipped);
    EXPECT_EQ(items[2].Path, "Canvas/Frame");
}

TEST_F(DrawListTest, WorldSourcesAndTheFrameList) {
    // A source appends finished items itself, so it fills in the path too, with no object behind
    // it.
    int id = DrawList::AddWorldSource([](std::vector<DrawItem>& out) {
        DrawItem item;
        item.Path = "Damage";
        item.Kind = DrawKind::Text;
        item.Text = "-12";
        item.SortingOrder = 1;
        out.push_back(item);
    });
    GameObject::Create("Ground")->AddComponent<FakeSprite>()->Order = 1;
    // Current gives the list kept for the frame, so a frame has to run after the source and the
    // sprite are in place.
    Engine::RunFrames(1);
    const auto& frame = DrawList::Current();
    ASSERT_EQ(frame.size(), 2u);
    EXPECT_EQ(frame[0].Path, "Ground");  // sprites before texts at the same order
    EXPECT_EQ(frame[1].Text, "-12");
    DrawList::RemoveWorldSource(id);
}

}  // namespace
