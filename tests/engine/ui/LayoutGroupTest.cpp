// Layout groups and the content size fitter: placement by case, fitting, nesting, the late-frame
// layout, and a grid switched on, rebuilt and off.
#include "UiFixture.h"
#include "engine/res/TemplateFields.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroup.h"

using namespace eng;
using namespace uitest;

namespace {

// A child with a fixed preferred size.
class Fixed : public Component, public ILayoutElement {
public:
    Vector2 Preferred;
    float PreferredWidth() const override { return Preferred.X; }
    float PreferredHeight() const override { return Preferred.Y; }
};

// A child's rectangle measured from its parent's upper-left corner, y downward.
UiRect Placed(GameObject* go) {
    // Corner 0 is the lower left, 1 the upper left and 2 the upper right. World y grows upward, so
    // the child's top is subtracted from the parent's to get a distance downward. The object must
    // have a parent, and both need a RectTransform.
    RectTransform& r = *RectTransform::Of(*go);
    RectTransform& p = *RectTransform::Of(*go->GetTransform().Parent()->GetGameObject());
    auto c = r.WorldCorners();
    auto pc = p.WorldCorners();
    return {c[1].X - pc[1].X, pc[1].Y - c[1].Y, c[2].X - c[1].X, c[1].Y - c[0].Y};
}

void ExpectRect(const UiRect& a, const UiRect& b) {
    // The values are differences of world corners, so they carry float rounding and are compared
    // with a margin.
    EXPECT_NEAR(a.X, b.X, 0.01f);
    EXPECT_NEAR(a.Y, b.Y, 0.01f);
    EXPECT_NEAR(a.Width, b.Width, 0.01f);
    EXPECT_NEAR(a.Height, b.Height, 0.01f);
}

class LayoutGroupTest : public UiTest {
protected:
    // A 300 x 200 group with children of the given own and preferred sizes.
    GameObject* Group(const std::vector<std::pair<Vector2, Vector2>>& children) {
        GameObject* g = Node("Group", nullptr, {}, {300, 200}).GetGameObject();
        int i = 0;
        for (auto [own, preferred] : children) {
            // The own size counts where a group leaves sizes alone, the preferred size where it
            // controls them. The cases give the two different values so that a mix-up shows.
            GameObject* c = Node("C" + std::to_string(i++), g, {}, own).GetGameObject();
            c->AddComponent<Fixed>()->Preferred = preferred;
        }
        return g;
    }
    // Lists children in sibling order, inactive ones included, which the test of the switched-off
    // grid relies on.
    std::vector<GameObject*> Kids(GameObject* g) {
        std::vector<GameObject*> out;
        for (int i = 0; i < g->GetTransform().ChildCount(); ++i)
            out.push_back(g->GetTransform().GetChild(i)->GetGameObject());
        return out;
    }
};

struct LineCase {
    const char* Name;
    bool Vertical;
    std::function<void(HorizontalOrVerticalLayoutGroup&)> Set;
    // Expected places as Placed measures them: x and y from the group's upper-left corner, then
    // width and height.
    UiRect First, Second;
};

TEST_F(LayoutGroupTest, HorizontalAndVerticalGroupsPlaceByCase) {
    const LineCase cases[] = {
        {"row from the upper left with padding and spacing",
         false,
         [](auto& g) {
             // Padding is given as left, right, top, bottom. The second child starts at 5 + 50 +
             // 10 = 65.
             g.Padding = {5, 0, 7, 0};
             g.Spacing = 10;
         },
         {5, 7, 50, 40},
         {65, 7, 80, 60}},
        {"row centred",
         false,
         [](auto& g) {
             // The row is 50 + 10 + 80 = 140 wide, which leaves 160, half of it on the left.
             // Across the row each child is centred by itself: (200 - 40) / 2 = 80 and (200 - 60)
             // / 2 = 70.
             g.Spacing = 10;
             g.ChildAlignment = TextAnchor::MiddleCenter;
         },
         {80, 80, 50, 40},
         {140, 70, 80, 60}},
        {"row of controlled sizes sharing the room left",
         false,
         [](auto& g) {
             // The preferred widths 30 and 60 with the spacing take 100 of 300. The other 200 is
             // split evenly, giving 130 and 160, while the heights stay at the preferred 20 and
             // 40.
             g.Spacing = 10;
             g.ChildControlWidth = g.ChildControlHeight = true;
             g.ChildForceExpandWidth = true;
         },
         {0, 0, 130, 20},
         {140, 0, 160, 40}},
        {"row of own sizes in expanded slots, centred in them",
         false,
         [](auto& g) {
             // Own widths leave 300 - 130 = 170, so each slot gains 85 and they become 135 and 165
             // wide. Each child keeps its size in the middle of its slot: (135 - 50) / 2 = 42.5
             // and 135 + (165 - 80) / 2 = 177.5.
             g.ChildForceExpandWidth = true;
             g.ChildAlignment = TextAnchor::UpperCenter;
         },
         {42.5f, 0, 50, 40},
         {177.5f, 0, 80, 60}},
        {"column to the lower right, heights controlled",
         true,
         [](auto& g) {
             // The column is 20 + 5 + 40 = 65 high and ends at 200, so it starts at 135. Widths
             // are not controlled, so the own 50 and 80 are set against the right edge.
             g.Spacing = 5;
             g.ChildControlHeight = true;
             g.ChildAlignment = TextAnchor::LowerRight;
         },
         {250, 135, 50, 20},
         {220, 160, 80, 40}},
        {"column of widths stretched across",
         true,
         [](auto& g) {
             // The padding leaves 300 - 10 - 20 = 270 for the width; the heights remain the
             // children's own.
             g.Padding = {10, 20, 0, 0};
             g.ChildControlWidth = true;
             g.ChildForceExpandWidth = true;
         },
         {10, 0, 270, 40},
         {10, 40, 270, 60}},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.Name);
        GameObject* g = Group({{{50, 40}, {30, 20}}, {{80, 60}, {60, 40}}});
        // The two branches have unrelated pointer types, so one is cast to the shared base to give
        // the expression a type.
        HorizontalOrVerticalLayoutGroup* group =
            c.Vertical ? static_cast<HorizontalOrVerticalLayoutGroup*>(g->AddComponent<VerticalLayoutGroup>())
                       : g->AddComponent<HorizontalLayoutGroup>();
        c.Set(*group);
        LayoutRebuilder::ForceRebuildLayoutImmediate(*RectTransform::Of(*g));
        ExpectRect(Placed(Kids(g)[0]), c.First);
        ExpectRect(Placed(Kids(g)[1]), c.Second);
        Object::Destroy(g);
    }
}

struct GridCase {
    const char* Name;
    std::function<void(GridLayoutGroup&)> Set;
    // Index of the one child that is checked, out of the five each case makes.
    int Child;
    UiRect Expected;
};

TEST_F(LayoutGroupTest, GridPlacesCellsByCase) {
    // Without a constraint the width decides the columns: two cells and a gap take 210 of 300, and
    // three would need 320. Child 2 therefore opens the second row at y 60, and child 4 the third
    // at y 120.
    const GridCase cases[] = {
        {"flexible rows of two", [](auto&) {}, 2, {0, 60, 100, 50}},
        {"flexible, the last", [](auto&) {}, 4, {0, 120, 100, 50}},
        {"three columns from the lower right, centred",
         [](auto& g) {
             // Three columns are forced though they need 320, so centring starts them at x -10;
             // two rows of 110 in all start at y 45. Child 0 takes the lower-right cell, at -10 +
             // 220 = 210 and 45 + 60 = 105.
             g.Constraint = GridConstraint::FixedColumnCount;
             g.ConstraintCount = 3;
             g.StartCorner = GridCorner::LowerRight;
             g.ChildAlignment = TextAnchor::MiddleCenter;
         },
         0,
         {210, 105, 100, 50}},
        {"three columns from the lower right, the last",
         [](auto& g) {
             // Counting from the lower right, child 4 is the second in the upper row: x is -10 +
             // 110 = 100 and y is 45.
             g.Constraint = GridConstraint::FixedColumnCount;
             g.ConstraintCount = 3;
             g.StartCorner = GridCorner::LowerRight;
             g.ChildAlignment = TextAnchor::MiddleCenter;
         },
         4,
         {100, 45, 100, 50}},
        {"two rows filled column by column",
         [](auto& g) {
             // Columns are filled first, two cells deep, so child 3 is the lower cell of the
             // second column.
             g.StartAxis = RectAxis::Vertical;
             g.Constraint = GridConstraint::FixedRowCount;
             g.ConstraintCount = 2;
         },
         3,
         {110, 60, 100, 50}},
        {"padding",
         [](auto& g) {
             g.Padding = {20, 0, 30, 0};
         },
         1,
         {130, 30, 100, 50}},
    };
    for (const GridCase& c : cases) {
        SCOPED_TRACE(c.Name);
        GameObject* g = Group(std::vector<std::pair<Vector2, Vector2>>(5, {{10, 10}, {}}));
        auto* grid = g->AddComponent<GridLayoutGroup>();
        grid->CellSize = {100, 50};
        grid->Spacing = {10, 10};
        c.Set(*grid);
        LayoutRebuilder::ForceRebuildLayoutImmediate(*RectTransform::Of(*g));
        ExpectRect(Placed(Kids(g)[static_cast<size_t>(c.Child)]), c.Expected);
        Object::Destroy(g);
    }
}

TEST_F(LayoutGroupTest, FitterTakesThePreferredSizeAndFollowsNewChildrenLateInTheFrame) {
    GameObject* content = Group({{{50, 40}, {}}, {{80, 60}, {}}});
    auto* column = content->AddComponent<VerticalLayoutGroup>();
    column->Spacing = 10;
    column->Padding = {0, 0, 5, 5};
    auto* fitter = content->AddComponent<ContentSizeFitter>();
    fitter->VerticalFit = FitMode::PreferredSize;
    LayoutRebuilder::ForceRebuildLayoutImmediate(*RectTransform::Of(*content));
    // Height is 5 + 40 + 10 + 60 + 5 = 120. Only the vertical fit is set, so the width stays 300.
    ExpectNear(RectTransform::Of(*content)->Size(), {300, 120});
    ExpectRect(Placed(Kids(content)[1]), {0, 55, 80, 60});
    // A child added later is laid out by the end of the next frame, without a rebuild call.
    Node("C2", content, {}, {30, 30});
    Engine::RunFrames(1);
    // The new child adds its height of 30 and one more gap of 10, and starts at 5 + 40 + 10 + 60 +
    // 10 = 125.
    ExpectNear(RectTransform::Of(*content)->Size(), {300, 160});
    ExpectRect(Placed(Kids(content)[2]), {0, 125, 30, 30});
    // Nothing changed: a child moved by hand (a tween) stays where it was put.
    RectTransform::Of(*Kids(content)[0])->SetAnchoredPosition({200, -50});
    Engine::RunFrames(2);
    EXPECT_FLOAT_EQ(RectTransform::Of(*Kids(content)[0])->AnchoredPosition().X, 200);
}

TEST_F(LayoutGroupTest, ANestedGroupLaysOutInTheSizeItsParentGave) {
    GameObject* outer = Group({});
    auto* column = outer->AddComponent<VerticalLayoutGroup>();
    column->ChildControlWidth = column->ChildForceExpandWidth = true;
    GameObject* row = Node("Row", outer, {}, {100, 50}).GetGameObject();
    auto* inner = row->AddComponent<HorizontalLayoutGroup>();
    inner->ChildControlWidth = inner->ChildForceExpandWidth = true;
    Node("A", row, {}, {10, 50});
    Node("B", row, {}, {10, 50});
    // Widths have to be settled from the outside in: the column first stretches the row from 100
    // to 300, and only then can the row give its two children 150 each. Split before that, they
    // would get 50.
    LayoutRebuilder::ForceRebuildLayoutImmediate(*RectTransform::Of(*outer));
    ExpectRect(Placed(row), {0, 0, 300, 50});
    ExpectRect(Placed(Kids(row)[1]), {150, 0, 150, 50});
}

TEST_F(LayoutGroupTest, AGridSwitchedOnRebuiltAndOffKeepsItsPlaces) {
    GameObject* g = Group(std::vector<std::pair<Vector2, Vector2>>(3, {{10, 10}, {}}));
    auto* grid = g->AddComponent<GridLayoutGroup>();
    grid->CellSize = {100, 50};
    grid->SetEnabled(false);
    Engine::RunFrames(1);
    // The centred 10 x 10 child still sits at (300 - 10) / 2 = 145 and (200 - 10) / 2 = 95.
    ExpectRect(Placed(Kids(g)[2]), {145, 95, 10, 10});  // untouched while off
    for (GameObject* k : Kids(g)) k->SetActive(true);
    grid->SetEnabled(true);
    // The rebuild has to do its work at once, since the grid is switched off again before a frame
    // runs.
    LayoutRebuilder::ForceRebuildLayoutImmediate(*RectTransform::Of(*g));
    grid->SetEnabled(false);
    for (GameObject* k : Kids(g)) k->SetActive(false);
    // No spacing is set here, so three cells of 100 just fill the width and child 2 stands at x
    // 200. Hiding the children does not move them.
    ExpectRect(Placed(Kids(g)[2]), {200, 0, 100, 50});
    // Shown again and moved away (as a result flies), the switched-off grid never pulls it back.
    Kids(g)[2]->SetActive(true);
    RectTransform::Of(*Kids(g)[2])->SetAnchoredPosition({400, 0});
    Engine::RunFrames(2);
    EXPECT_FLOAT_EQ(RectTransform::Of(*Kids(g)[2])->AnchoredPosition().X, 400);
}

TEST_F(LayoutGroupTest, TemplateKindsReadTheirFields) {
    auto tpl = Templates::Parse(nlohmann::json::parse(R"({
      "Rect": {"SizeDelta": [300, 200]},
      "Components": [{"Type": "GridLayoutGroup", "CellSize": [50, 50], "Padding": [1, 2, 3, 4], "StartCorner": "LowerLeft",
                      "Constraint": "FixedColumnCount", "ConstraintCount": 4, "ChildAlignment": "MiddleRight"},
                     {"Type": "ContentSizeFitter", "HorizontalFit": "PreferredSize"}]
    })"),
                                "Prefabs/Test/Grid");
    GameObject* go = tpl->Instantiate(&CanvasObject->GetTransform());
    auto* grid = go->GetComponent<GridLayoutGroup>();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->StartCorner, GridCorner::LowerLeft);
    EXPECT_EQ(grid->ConstraintCount, 4);
    EXPECT_EQ(grid->ChildAlignment, TextAnchor::MiddleRight);
    EXPECT_EQ(grid->Padding, (LayoutPadding{1, 2, 3, 4}));
    EXPECT_EQ(go->GetComponent<ContentSizeFitter>()->HorizontalFit, FitMode::PreferredSize);
    // The bad anchor name may be refused while parsing, by an exception, or while instantiating,
    // by a null result and a logged error. Either way the message has to name the field.
    try {
        auto bad = Templates::Parse(
            nlohmann::json::parse(R"({"Components": [{"Type": "VerticalLayoutGroup", "ChildAlignment": "Middle"}]})"),
            "Prefabs/Test/Bad");
        EXPECT_EQ(bad->Instantiate(&CanvasObject->GetTransform()), nullptr);
        EXPECT_TRUE(Log.Contains("ChildAlignment", LogType::Error));
    } catch (const TemplateError& e) {
        EXPECT_NE(std::string(e.what()).find("ChildAlignment"), std::string::npos) << e.what();
    }
}

}  // namespace
