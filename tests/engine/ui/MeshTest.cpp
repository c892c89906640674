// A user-interface mesh graphic is rebuilt only when marked dirty or resized.
#include "UiFixture.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Mesh.h"

using namespace eng;
using namespace uitest;

namespace {

// One triangle over the lower-left half of the rectangle; counts its builds.
class Wedge : public MeshGraphic {
public:
    // Mutable because the populate method that counts is const.
    mutable int Builds = 0;

protected:
    void OnPopulateMesh(UiMesh& mesh) const override {
        ++Builds;
        UiRect r = Rect().Rect();
        mesh.AddVert({r.Min(), GetColor(), {0, 0}});
        mesh.AddVert({{r.X + r.Width, r.Y}, GetColor(), {1, 0}});
        mesh.AddVert({{r.X, r.Y + r.Height}, GetColor(), {0, 1}});
        // The indices count vertices from the start of the mesh, in the order they were added
        // above.
        mesh.AddTriangle(0, 1, 2);
    }
};

class MeshTest : public UiTest {};

TEST_F(MeshTest, AMeshGraphicIsRebuiltWhenDirtyOrResized) {
    GameObject* go = Node("Radar", nullptr, {}, {200, 100}).GetGameObject();
    auto* wedge = go->AddComponent<Wedge>();
    auto items = DrawList::Collect();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].Kind, DrawKind::Mesh);
    ASSERT_EQ(items[0].Triangles.size(), 3u);
    // The second vertex is the lower-right corner: half of 200 x 100 out from the middle (540,
    // 1170).
    ExpectNear(items[0].Triangles[1].XY(), {640, 1120});
    // Nothing has changed since the first collection, so this one must reuse the mesh.
    DrawList::Collect();
    EXPECT_EQ(wedge->Builds, 1);
    wedge->SetVerticesDirty();
    DrawList::Collect();
    EXPECT_EQ(wedge->Builds, 2);
    // The new size alone has to bring the rebuild; the graphic is not marked dirty here. The
    // corner moves to 540 + 150 = 690.
    RectTransform::Of(*go)->SetSizeDelta({300, 100});
    items = DrawList::Collect();
    EXPECT_EQ(wedge->Builds, 3);
    ExpectNear(items[0].Triangles[1].XY(), {690, 1120});
}

TEST_F(MeshTest, SiblingOrderIsDrawingOrder) {
    ImageNode("A");
    GameObject* b = ImageNode("B");
    ImageNode("C");
    b->GetTransform().SetAsLastSibling();
    auto items = DrawList::Collect();
    ASSERT_EQ(items.size(), 3u);
    // Later entries are drawn over earlier ones, so the last sibling is on top.
    EXPECT_EQ(items[2].Path, "Canvas/B");
    b->GetTransform().SetAsFirstSibling();
    EXPECT_EQ(DrawList::Collect()[0].Path, "Canvas/B");
}

}  // namespace
