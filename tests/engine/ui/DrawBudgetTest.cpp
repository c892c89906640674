// What keeps long screens in budget without changing what they show: nested group alpha, subtrees
// outside their mask left out of drawing and hit testing alike, the kept hit list, the kept text sizes.
#include <filesystem>

#include "UiFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/Controls.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/Texture2D.h"

using namespace eng;
using namespace uitest;

namespace {

// Checks that the shortcuts taken for long screens give the same answers as the plain way of
// working them out. Trees are built under the fixture's canvas, then read back through the
// collected draw items and through raycasts at screen points, so drawing and hit testing can be
// compared on one tree. The text tests hold the chosen font size against a slow search and then
// change one input at a time. The last test covers refused texture sizes and a refused PNG write,
// with the errors they log.
class DrawBudgetTest : public UiTest {
protected:
    // The result points into the caller's vector, so that vector has to be kept in a variable
    // while the item is in use. Null means that nothing was drawn under the path.
    const DrawItem* ItemOf(const std::vector<DrawItem>& items, const std::string& path) {
        for (const DrawItem& d : items)
            if (d.Path == path) return &d;
        return nullptr;
    }
};

TEST_F(DrawBudgetTest, NestedCanvasGroupsMultiplyTheirAlpha) {
    struct Case {
        std::vector<float> Alphas;  // outermost first
        int IgnoringParents;        // index of a group ignoring those above it, or -1
        float Expected;
    };
    const Case cases[] = {
        {{0.5f, 0.5f}, -1, 0.25f},
        {{0.5f, 0.4f, 0.5f}, -1, 0.1f},
        {{0.2f, 0.5f, 0.8f}, 1, 0.4f},  // the middle one starts afresh
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Expected);
        GameObject* parent = nullptr;
        std::string path = "Canvas";
        for (size_t i = 0; i < c.Alphas.size(); ++i) {
            GameObject* g = Node("G" + std::to_string(i), parent).GetGameObject();
            auto* group = g->AddComponent<CanvasGroup>();
            group->Alpha = c.Alphas[i];
            // With -1 no index matches and the whole chain multiplies. In the third case group 1
            // ignores the 0.2 above it, which leaves 0.5 * 0.8 = 0.4.
            group->IgnoreParentGroups = static_cast<int>(i) == c.IgnoringParents;
            parent = g;
            path += "/" + g->Name();
        }
        ImageNode("Leaf", parent);
        const auto items = DrawList::Collect();
        const DrawItem* leaf = ItemOf(items, path + "/Leaf");
        ASSERT_NE(leaf, nullptr);
        EXPECT_NEAR(leaf->Tint.A, c.Expected, 1e-5f);
        // Child 0 of the canvas is G0, the root of this case's chain, so the nested groups and the
        // leaf go with it before the next case builds the same paths again.
        Object::Destroy(CanvasObject->GetTransform().GetChild(0)->GetGameObject());
        Engine::RunFrames(1);
    }
}

TEST_F(DrawBudgetTest, ASubtreeOutsideItsMaskIsNeitherDrawnNorHit) {
    GameObject* view = ImageNode("View", nullptr, {0, 0}, {200, 200});
    view->AddComponent<Mask>();
    // Rows of 100 pixels going down from the view's top: two inside, one across the edge, one outside.
    for (int i = 0; i < 4; ++i) {
        // The view spans -100 to 100 in y. Row 0 covers 5 to 95 and row 1 covers -95 to -5; the
        // extra 40 puts row 2 at -155 to -65, across the lower edge, and row 3 lies at -295 to
        // -205.
        GameObject* row =
            ImageNode("Row" + std::to_string(i), view, {0, 50 - 100.0f * i + (i == 2 ? 40 : 0)}, {180, 90});
        ImageNode("Icon", row, {0, 0}, {40, 40});
    }
    const auto items = DrawList::Collect();
    EXPECT_NE(ItemOf(items, "Canvas/View/Row0/Icon"), nullptr);
    EXPECT_NE(ItemOf(items, "Canvas/View/Row2"), nullptr) << "partly inside: drawn, clipped";
    EXPECT_EQ(ItemOf(items, "Canvas/View/Row3"), nullptr);
    EXPECT_EQ(ItemOf(items, "Canvas/View/Row3/Icon"), nullptr);
    // The screen point of the culled icon hits nothing of the view.
    GameObject* icon = CanvasObject->GetTransform().TryFind("View/Row3/Icon")->GetGameObject();
    auto at = EventSystem::ScreenPointOf(*icon);
    ASSERT_TRUE(at);
    GameObject* hit = EventSystem::RaycastAt(*at);
    // The message is built only when the check fails, and that takes a hit that is set, so PathOf
    // is not given a null.
    EXPECT_TRUE(hit == nullptr || !hit->GetTransform().IsChildOf(&view->GetTransform())) << DrawList::PathOf(*hit);
}

TEST_F(DrawBudgetTest, TheKeptHitListFollowsChangesOfTheTree) {
    GameObject* a = ImageNode("A", nullptr, {0, 0}, {300, 300});
    auto at = EventSystem::ScreenPointOf(*a);
    ASSERT_TRUE(at);
    EXPECT_EQ(EventSystem::RaycastAt(*at), a);
    // Covered by a new node, moved away, hidden: each seen by the next test without a frame between.
    GameObject* b = ImageNode("B", nullptr, {0, 0}, {100, 100});
    EXPECT_EQ(EventSystem::RaycastAt(*at), b);
    // B is 100 wide, so at x 400 it reaches from 350 to 450 and no longer covers the tested point
    // at the centre of A.
    RectTransform::Of(*b)->SetAnchoredPosition({400, 0});
    EXPECT_EQ(EventSystem::RaycastAt(*at), a);
    a->SetActive(false);
    EXPECT_EQ(EventSystem::RaycastAt(*at), nullptr);
    // A field the tree does not count, changed by a handler: the list is collected again after it.
    a->SetActive(true);
    auto* group = a->AddComponent<CanvasGroup>();
    auto* button = a->AddComponent<Button>();
    // The click changes the very group its button sits on, so the change happens while pointer
    // events are being handled.
    button->OnClick.AddListener([group] { group->BlocksRaycasts = false; });
    EXPECT_EQ(EventSystem::RaycastAt(*at), a);
    Input::PointerDown(*at);
    Input::PointerUp(*at);
    Engine::RunFrames(1);
    EXPECT_FALSE(group->BlocksRaycasts);
    Input::PointerDown(*at);  // the kept list of before the click would still hit a
    Input::PointerUp(*at);
    Engine::RunFrames(1);
    EXPECT_EQ(EventSystem::RaycastAt(*at), nullptr);
}

TEST_F(DrawBudgetTest, AutoSizeByBisectionPicksTheSizeOfTheDownwardSearch) {
    const char* texts[] = {"a",
                           "aaaaaaaaaaaaaaaaaaaa",
                           "ab cd ef gh ij kl mn op qr st uv wx",
                           "\xE4\xBD\xA0\xE5\xA5\xBD\xE4\xB8\x96\xE7\x95\x8C",
                           "Level 12 <color=#FF0000>3/5</color>",
                           "one\ntwo\nthree"};
    const Vector2 boxes[] = {{2000, 300}, {440, 100}, {300, 30}, {120, 400}, {50, 10}};
    for (const char* s : texts)
        for (Vector2 box : boxes)
            for (bool wrap : {false, true})
                for (float max : {72.0f, 40.5f}) {
                    SCOPED_TRACE(std::string(s) + " " + std::to_string(box.X) + "x" + std::to_string(box.Y) +
                                 (wrap ? " wrapped" : ""));
                    Text* t = Node("T", nullptr, {}, box).GetGameObject()->AddComponent<Text>();
                    t->SetText(s);
                    t->AutoSize = true;
                    t->WordWrap = wrap;
                    t->FontSizeMin = 18;
                    t->FontSizeMax = max;
                    UiRect r = t->Rect().Rect();
                    // The reference is the plain search: from the maximum down in steps of 1, the
                    // first size that fits both ways wins, and 18 stands if none does. From 40.5
                    // the steps end at 18.5, so there 18 can only come from this start value.
                    float expected = 18;
                    for (float size = max; size >= 18; size -= 1) {
                        TextLayout l = Text::LayOut(s, true, wrap, size, "", r, t->Alignment);
                        // The small allowance keeps float rounding from rejecting a size that
                        // fills the box exactly.
                        if (l.Width <= r.Width + 1e-3f && l.Height <= r.Height + 1e-3f) {
                            expected = size;
                            break;
                        }
                    }
                    EXPECT_FLOAT_EQ(t->RenderedFontSize(), expected);
                    Object::Destroy(t->GetGameObject());
                    Engine::RunFrames(1);
                }
}

TEST_F(DrawBudgetTest, KeptTextSizesFollowTheTextTheSizesAndTheRectangle) {
    RectTransform& rect = Node("T", nullptr, {}, {440, 100});
    Text* t = rect.GetGameObject()->AddComponent<Text>();
    t->SetText("aaaaaaaaaaaaaaaaaaaa");
    t->AutoSize = true;
    t->WordWrap = false;
    t->FontSizeMin = 18;
    t->FontSizeMax = 72;
    EXPECT_FLOAT_EQ(t->RenderedFontSize(), 40);
    const float width = t->PreferredWidth();
    t->SetText("aaaaaaaaaa");
    // Half the letters leave 44 pixels for each instead of 22, so the limit is now FontSizeMax and
    // not the width.
    EXPECT_FLOAT_EQ(t->RenderedFontSize(), 72);
    // Ten letters measured at 40 would take half the width of twenty, so more than half shows that
    // the width was measured again at the new size.
    EXPECT_GT(t->PreferredWidth(), width / 2);
    rect.SetSizeDelta({220, 100});
    // 220 pixels for ten letters is the same 22 each as 440 for twenty, hence 40 again.
    EXPECT_FLOAT_EQ(t->RenderedFontSize(), 40);
    // The maximum is assigned directly, with no setter call to announce it, so the kept size has
    // to notice the new value by itself.
    t->FontSizeMax = 30;
    EXPECT_FLOAT_EQ(t->RenderedFontSize(), 30);
    t->AutoSize = false;
    t->FontSize = 20;
    EXPECT_FLOAT_EQ(t->Layout().FontSize, 20);
    EXPECT_FLOAT_EQ(t->PreferredHeight(), t->Layout().Height);
}

TEST_F(DrawBudgetTest, TexturesRefuseSizesAboveTheCapAndPngsAMissingFolder) {
    support::LogCapture logs;
    // One case breaks the cap by width, one by height, and one is negative. Each has to leave an
    // empty 0 x 0 texture, not one cut down to the cap.
    for (auto [w, h] : {std::pair{Texture2D::MaxSide + 1, 4}, {4, 60000}, {-1, 4}}) {
        Texture2D t(w, h, {}, "Sprites/Huge");
        EXPECT_EQ(t.Width(), 0);
        EXPECT_EQ(t.Height(), 0);
    }
    EXPECT_TRUE(logs.Contains("Sprites/Huge", LogType::Error));
    // The cap itself is still allowed.
    Texture2D ok(Texture2D::MaxSide, 1);
    EXPECT_EQ(ok.Width(), Texture2D::MaxSide);

    const auto folder = std::filesystem::temp_directory_path() / "holdout-no-such-folder-47";
    // A folder left in the temporary directory would let the write succeed, so it is removed
    // first.
    std::filesystem::remove_all(folder);
    EXPECT_FALSE(Texture2D(2, 2).WritePNG(folder / "x.png"));
    EXPECT_FALSE(std::filesystem::exists(folder)) << "no folder made";
    EXPECT_TRUE(logs.Contains("holdout-no-such-folder-47", LogType::Error));
}

}  // namespace
