// The game's list view: selection shared with the cells, padding and spacing relayouts.
#include <vector>

#include "Main/UI/Common/ScrollView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scroller.h"
#include "support/UiScreenFixture.h"

namespace {

// Runs a list of 20 equal items in a 1000-high viewport with cells that count their own refreshes.
// The list and its cells share a context holding the selected index: a selection change refreshes
// the cells, and each compares that index with its own. Tests therefore read the refresh count to
// see whether the list did any work, and the Selected flags to see the result. The data values
// play no part, only the indices.
class LevelCell : public eng::ListRectCell<int, GM::ScrollViewContext> {
public:
    int Contents = 0;
    bool Selected = false;
    void UpdateContent(const int&) override {
        ++Contents;
        Selected = Context && Context->SelectedIndex == Index;
    }

protected:
    // List cells are copied from a prototype; a new LevelCell starts with its refresh count at 0.
    std::unique_ptr<eng::Component> Clone() const override { return std::make_unique<LevelCell>(); }
};

class Levels : public GM::ScrollView<int> {};

class ScrollViewTest : public support::UiScreenTest {
protected:
    void SetUp() override {
        UiScreenTest::SetUp();
        eng::GameObject* go = eng::GameObject::Create("List", &At("Match")->GetTransform());
        go->AddComponent<eng::RectTransform>()->SetSizeDelta({400, 1000});
        Scroll = go->AddComponent<eng::Scroller>();
        List = go->AddComponent<Levels>();
        eng::GameObject* proto = eng::GameObject::Create("Cell", &go->GetTransform());
        proto->AddComponent<eng::RectTransform>()->SetSizeDelta({400, 100});
        proto->AddComponent<LevelCell>();
        // The prototype serves only as a pattern, so it is hidden to keep it from showing as a
        // cell.
        proto->SetActive(false);
        List->CellObject = proto;
        Frames(1);
        List->UpdateData(std::vector<int>(20, 0));
    }
    int Contents() const {
        int n = 0;
        for (auto* c : List->Cells()) n += static_cast<LevelCell*>(c)->Contents;
        return n;
    }
    LevelCell* Shown(int index) const {
        // Cells are reused, so a hidden one may still carry an old index; visibility is checked as
        // well.
        for (auto* c : List->Cells())
            if (c->IsVisible() && c->Index == index) return static_cast<LevelCell*>(c);
        return nullptr;
    }
    eng::Scroller* Scroll = nullptr;
    Levels* List = nullptr;
};

// The context starts at -1, so selecting 0 is a change, while selecting 0 again refreshes nothing.
TEST_F(ScrollViewTest, SelectionRefreshesTheCellsOnlyWhenItChanges) {
    EXPECT_EQ(List->CellSize(), 100);
    EXPECT_EQ(List->Context().SelectedIndex, -1);
    EXPECT_EQ(List->DataCount(), 20);
    int before = Contents();
    List->JumpTo(0);  // the first jump always refreshes: nothing was selected
    EXPECT_GT(Contents(), before);
    ASSERT_NE(Shown(0), nullptr);
    EXPECT_TRUE(Shown(0)->Selected);

    before = Contents();
    List->JumpTo(0);
    List->UpdateSelection(0);
    EXPECT_EQ(Contents(), before);

    // Scrolling to the selected index moves the list without a refresh.
    List->UpdateSelection(6);
    List->ScrollTo(6, 0.2f, eng::Ease::Linear, GM::Alignment::Upper);
    Advance(0.5);
    // The 0 is the Upper alignment, and 0.5 s is more than the 0.2 s scroll needs.
    EXPECT_NEAR(Scroll->Position(), List->PositionOf(6, 0), 1e-3f);
    EXPECT_NE(Scroll->Position(), 0);
    for (auto* c : List->Cells()) EXPECT_EQ(static_cast<LevelCell*>(c)->Selected, c->Index == 6);
}

TEST_F(ScrollViewTest, AlignmentsRestAtHeadMiddleAndTail) {
    EXPECT_EQ(GM::ScrollView<int>::GetAlignment(GM::Alignment::Upper), 0);
    EXPECT_EQ(GM::ScrollView<int>::GetAlignment(GM::Alignment::Middle), 0.5f);
    EXPECT_EQ(GM::ScrollView<int>::GetAlignment(GM::Alignment::Lower), 1);
    // A value outside the enum falls back to the middle.
    EXPECT_EQ(GM::ScrollView<int>::GetAlignment(static_cast<GM::Alignment>(7)), 0.5f);
}

TEST_F(ScrollViewTest, PaddingAndSpacingRelayoutAtOnceEvenWhenUnchanged) {
    const float max = Scroll->MaxPosition();
    List->SetSpacing(20);
    EXPECT_EQ(List->Spacing(), 20);
    EXPECT_NE(Scroll->MaxPosition(), max);
    List->SetPaddingTop(30);
    List->SetPaddingBottom(40);
    EXPECT_EQ(List->PaddingTop(), 30);
    EXPECT_EQ(List->PaddingBottom(), 40);
    // A new viewport is taken up by setting the spacing to its current value.
    eng::RectTransform::Of(*List->GetGameObject())->SetSizeDelta({400, 600});
    List->SetSpacing(20);
    EXPECT_FLOAT_EQ(List->Context().ViewportSize, 600);
}

// Setting a callback replaces the earlier one, so index 3 reaches only the second and adds 3.
TEST_F(ScrollViewTest, TheCellClickCallbackIsReplaced) {
    int first = 0, second = 0;
    List->OnCellClicked([&](int) { ++first; });
    List->OnCellClicked([&](int i) { second += i; });
    List->Context().OnCellClicked(3);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 3);
}

}  // namespace
