// The list-view scroller (jumps, animated scrolls, looping, snapping, callbacks) and the virtualised
// views over it: the plain looping form of the reels and the rectangle form of the level carousel.
#include "UiFixture.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ListView.h"

using namespace eng;
using namespace uitest;

namespace {

// Checks a scroller whose position counts in items, and list views that turn that position into
// placed, recycled cells. The test cells record what the view hands them, in their own fields and
// in the context they share with the view, and the tests compare that record with worked
// positions. Time moves only as frames are run, and the expected values show sixty frames to the
// second. The reel has to be joined to its scroller by a listener, while the rectangle list drives
// the scroller on its own object.
struct ReelContext : ListContext {
    std::string Log;
};

class ReelCell : public ListCell<int, ReelContext> {
public:
    int Item = -1;
    float At = -1;
    void Initialize() override { Context->Log += "init "; }
    void UpdateContent(const int& item) override {
        Item = item;
        Context->Log += "c" + std::to_string(item) + " ";
    }
    // Maps the view's position, 0 to 1 across the viewport, to a height: 0.25 gives -140 and 1
    // gives -560. The raw value is kept in At so that tests can compare it exactly.
    void UpdatePosition(float p) override {
        At = p;
        RectTransform::Of(*GetGameObject())->SetAnchoredPosition({0, -560 * p});
    }

protected:
    // Returns a new cell with default fields, so an Item or At set on the prototype is not carried
    // over by this method.
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ReelCell>(); }
};

class Reel : public ListView<int, ReelContext> {};

struct CardContext : ListRectContext {};

class CardCell : public ListRectCell<int, CardContext> {
public:
    // The last two arguments of UpdatePosition: the place as a fraction of the viewport, and the
    // distance from its middle, which grows towards the head.
    float Normalized = 0, Local = 0;
    void UpdateContent(const int&) override {}
    void UpdatePosition(float normalized, float local) override {
        Normalized = normalized;
        Local = local;
        // The base call has to stay: it places the rectangle, and the carousel test reads that
        // anchored position.
        ListRectCell::UpdatePosition(normalized, local);
    }

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<CardCell>(); }
};

class Cards : public ListRect<int, CardContext> {
public:
    // Size along the scrolling axis. With a spacing of 50, one item step is 250 units.
    float CellSize() const override { return 200; }
    void LoadFields(TemplateFields& fields) { LoadListRectFields(fields); }
};

class ListViewTest : public UiTest {
protected:
    // A vertical scroller on a 400-high viewport that takes drags, 100 canvas units per item.
    Scroller* MakeScroller(int count) {
        GameObject* go = ImageNode("Reel", nullptr, {}, {400, 400});
        auto* s = go->AddComponent<Scroller>();
        s->DragUnit = 100;
        s->SetTotalCount(count);
        return s;
    }
    // A hidden cell object to copy.
    GameObject* CellProto(const std::string& name, Component* (*add)(GameObject&)) {
        // The add argument is a plain function pointer, so only lambdas that capture nothing can
        // be passed; each caller uses it to choose the cell class.
        GameObject* go = Node(name, nullptr, {}, {200, 100}).GetGameObject();
        add(*go);
        go->SetActive(false);
        return go;
    }
};

TEST_F(ListViewTest, JumpToTakesTheIndexModuloTheCount) {
    struct Case {
        int Count, Index;
        float Position;
    };
    // Negative indices wrap upwards: -6 among 5 items leaves -1, which becomes 4. With no items
    // there is nothing to divide by, and the index 3 is taken as it is.
    const Case cases[] = {{5, 7, 2}, {5, -1, 4}, {5, -6, 4}, {5, 5, 0}, {5, 3, 3}, {1, -3, 0}, {0, 3, 3}};
    Scroller* s = MakeScroller(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Count << " items, index " << c.Index);
        // The count goes in before the jump, because the jump wraps by the count in force at that
        // moment.
        s->SetTotalCount(c.Count);
        s->JumpTo(c.Index);
        EXPECT_FLOAT_EQ(s->Position(), c.Position);
    }
}

TEST_F(ListViewTest, ScrollToRunsOnItsClockAndRange) {
    struct Case {
        const char* Name;
        MovementType Movement;
        bool Unscaled;
        float TimeScale;
        float Target;
        int Frames;
        float Position;
        bool Completed;
    };
    // A scroll lasts 0.5 s, or 30 frames, so 15 frames of a linear scroll to 3 stand at 1.5 and 31
    // frames are just past the end. The last of 5 items is at 4, which is where a target of 12
    // ends unless the movement is unrestricted. The elastic row gets 120 frames to leave time for
    // the spring back.
    const Case cases[] = {
        {"halfway on real time while paused", MovementType::Elastic, true, 0, 3, 15, 1.5f, false},
        {"there on real time while paused", MovementType::Elastic, true, 0, 3, 31, 3, true},
        {"held on scaled time while paused", MovementType::Elastic, false, 0, 3, 31, 0, false},
        {"there on scaled time", MovementType::Elastic, false, 1, 3, 31, 3, true},
        {"looping: past the last item without end", MovementType::Unrestricted, true, 1, 12, 31, 12, true},
        {"elastic: reaches past the end, then springs back", MovementType::Elastic, true, 1, 12, 120, 4, true},
        {"clamped: held at the end", MovementType::Clamped, true, 1, 12, 31, 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Scroller* s = MakeScroller(5);
        s->Movement = c.Movement;
        s->UnscaledTime = c.Unscaled;
        Time::SetTimeScale(c.TimeScale);
        bool completed = false;
        // The callback refers to a local of this loop turn. One case never finishes its scroll, so
        // the scroller is destroyed before that local goes out of scope.
        s->ScrollTo(c.Target, 0.5f, Ease::Linear, [&] { completed = true; });
        Engine::RunFrames(c.Frames);
        EXPECT_NEAR(s->Position(), c.Position, 0.05f);
        EXPECT_EQ(completed, c.Completed);
        // The time scale is global and would otherwise leak into the next case or the next test.
        Time::SetTimeScale(1);
        Object::Destroy(s->GetGameObject());
        Engine::RunFrames(1);
    }
}

TEST_F(ListViewTest, CallbacksComeInOrder) {
    Scroller* s = MakeScroller(5);
    std::string log;
    float last = -1;
    s->OnSelectionChanged.AddListener([&](int i) { log += "select" + std::to_string(i) + " "; });
    s->OnValueChanged.AddListener([&](float p) {
        // Folds a run of value callbacks into one word, so the log does not depend on the number
        // of frames. The shortest entry, "value ", has six characters, so the subtraction cannot
        // wrap below zero once the log holds something.
        if (log.empty() || log.substr(log.size() - 6) != "value ") log += "value ";
        last = p;
    });
    s->ScrollTo(2, 0.1f, Ease::OutCubic, [&] { log += "done"; });
    Engine::RunFrames(10);
    // The selection is reported when the scroll sets off, before the first value, and the
    // completion follows the last value.
    EXPECT_EQ(log, "select2 value done");
    EXPECT_FLOAT_EQ(last, 2);
    log.clear();
    s->JumpTo(2);  // already there: nothing to report
    EXPECT_EQ(log, "");
    // Wraps to item 3 of 5, and the order of the callbacks is the same as for a scroll.
    s->JumpTo(-2);
    EXPECT_EQ(log, "select3 value ");
    // A jump during a scroll replaces it: its completion never runs.
    bool replaced = false;
    s->ScrollTo(0, 1, Ease::Linear, [&] { replaced = true; });
    Engine::RunFrames(5);
    s->JumpTo(1);
    // Ninety frames are 1.5 s, longer than the replaced one-second scroll had left, so a
    // completion that survived the jump would show here.
    Engine::RunFrames(90);
    EXPECT_FALSE(replaced);
    EXPECT_FLOAT_EQ(s->Position(), 1);
}

TEST_F(ListViewTest, ADragEndsSnappedOnTheNearestItem) {
    struct Case {
        float DragUp;
        float Snapped;
        int Selected;
        MovementType Movement = MovementType::Elastic;
    };
    // At 100 units per item a drag of 140 is 1.4 items and settles on 1, while 160 is 1.6 and
    // settles on 2. Elastic movement brings -80 back to 0 and 2000 back to the last item, 9.
    // Unrestricted movement keeps the unwrapped position but reports the wrapped item: 1240
    // settles at 12 and selects 12 - 10 = 2.
    const Case cases[] = {{140, 1, 1},
                          {160, 2, 2},
                          {-80, 0, 0},
                          {2000, 9, 9},
                          {-160, -2, 8, MovementType::Unrestricted},  // looping: before the first is the last but one
                          {1240, 12, 2, MovementType::Unrestricted}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.DragUp);
        Scroller* s = MakeScroller(10);
        // Without inertia the speed of the release adds no distance, so the length of the drag
        // alone decides the item.
        s->Inertia = false;
        s->Movement = c.Movement;
        // Starts at a value no item has, so a result of 0 proves that the callback ran.
        int selected = -1;
        s->OnSelectionChanged.AddListener([&](int i) { selected = i; });
        Vector2 mid{540, 1170};
        EventSystem::Drag(mid, mid + Vector2{0, c.DragUp}, 8);
        Engine::RunFrames(60);
        EXPECT_NEAR(s->Position(), c.Snapped, 1e-4f);
        EXPECT_EQ(selected, c.Selected);
        // The next case builds its scroller at the same screen point, so this one must be gone
        // before the next drag begins.
        Object::Destroy(s->GetGameObject());
        Engine::RunFrames(1);
    }
}

TEST_F(ListViewTest, TemplateScrollerReadsItsFields) {
    auto tpl =
        Templates::Parse(nlohmann::json::parse(R"({"Components": [{"Type": "Scroller", "ScrollDirection": "Horizontal",
        "MovementType": "Unrestricted", "Snap": false, "SnapDuration": 0.5, "SnapEasing": "OutBack", "UnscaledTime": false}]})"),
                         "Prefabs/Test/Scroller");
    auto* s = tpl->Instantiate(&CanvasObject->GetTransform())->GetComponent<Scroller>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->ScrollDirection, RectAxis::Horizontal);
    EXPECT_EQ(s->Movement, MovementType::Unrestricted);
    EXPECT_FALSE(s->Snap);
    EXPECT_FLOAT_EQ(s->SnapDuration, 0.5f);
    EXPECT_EQ(s->SnapEasing, Ease::OutBack);
    EXPECT_FALSE(s->UnscaledTime);
    // A bad value may be refused in either of two ways, by a null instance with a logged error or
    // by an exception. Both must name the offending word.
    try {
        auto bad =
            Templates::Parse(nlohmann::json::parse(R"({"Components": [{"Type": "Scroller", "SnapEasing": "Bouncy"}]})"),
                             "Prefabs/Test/BadScroller");
        EXPECT_EQ(bad->Instantiate(&CanvasObject->GetTransform()), nullptr);
        EXPECT_TRUE(Log.Contains("Bouncy", LogType::Error));
    } catch (const TemplateError& e) {
        EXPECT_NE(std::string(e.what()).find("Bouncy"), std::string::npos) << e.what();
    }
}

TEST_F(ListViewTest, AConcreteViewReadsTheListFieldsFromItsTemplate) {
    // The template names its component by this string, so the type has to be registered before the
    // template is used.
    ComponentRegistry::Register<Cards>("TestCards");
    auto tpl = Templates::Parse(nlohmann::json::parse(R"({"Components": [{"Type": "TestCards", "PaddingHead": 30,
        "PaddingTail": 40, "Spacing": 5, "ReuseCellMarginCount": 1, "CellContainer": "Cells"}],
        "Children": [{"Name": "Cells"}]})"),
                                "Prefabs/Test/Cards");
    auto* cards = tpl->Instantiate(&CanvasObject->GetTransform())->GetComponent<Cards>();
    ASSERT_NE(cards, nullptr);
    EXPECT_FLOAT_EQ(cards->PaddingHead(), 30);
    EXPECT_FLOAT_EQ(cards->PaddingTail(), 40);
    EXPECT_FLOAT_EQ(cards->Spacing(), 5);
    EXPECT_EQ(cards->ReuseCellMarginCount, 1);
    try {
        // The interval is the share of the viewport between two cells, so 0 would call for an
        // endless number of them. The refusal must name the field.
        auto bad =
            Templates::Parse(nlohmann::json::parse(R"({"Components": [{"Type": "TestCards", "CellInterval": 0}]})"),
                             "Prefabs/Test/BadCards");
        EXPECT_EQ(bad->Instantiate(&CanvasObject->GetTransform()), nullptr);
        EXPECT_TRUE(Log.Contains("CellInterval", LogType::Error));
    } catch (const TemplateError& e) {
        EXPECT_NE(std::string(e.what()).find("CellInterval"), std::string::npos) << e.what();
    }
}

TEST_F(ListViewTest, ALoopingReelRecyclesNoMoreCellsThanFit) {
    Scroller* s = MakeScroller(6);
    s->Movement = MovementType::Unrestricted;
    auto* reel = s->GetGameObject()->AddComponent<Reel>();
    // A quarter of the viewport between cells gives four gaps and so five places, 0 to 1
    // inclusive.
    reel->CellInterval = 0.25f;
    reel->Loop = true;
    reel->CellObject = CellProto("Cell", [](GameObject& g) -> Component* { return g.AddComponent<ReelCell>(); });
    // Nothing else in this test passes scroll positions to the reel, so without this listener the
    // cells would stay where UpdateContents put them.
    s->OnValueChanged.AddListener([reel](float p) { reel->UpdatePosition(p); });
    reel->UpdateContents({10, 11, 12, 13, 14, 15});
    // Position 0 rests at the middle: items 4, 5, 0, 1, 2 at 0, 0.25, ..., 1.
    ASSERT_EQ(reel->Cells().size(), 5u);
    std::vector<std::pair<int, float>> shown;
    for (auto* c : reel->Cells()) shown.push_back({c->Index, static_cast<ReelCell*>(c)->At});
    // Exact comparison of floats works here because quarters have an exact binary form.
    EXPECT_EQ(shown, (std::vector<std::pair<int, float>>{{4, 0}, {5, 0.25f}, {0, 0.5f}, {1, 0.75f}, {2, 1}}));
    EXPECT_NEAR(RectTransform::Of(*reel->Cells()[4]->GetGameObject())->AnchoredPosition().Y, -560, 0.01f);
    // Half a step on: four show, the cells keep their items (no new content).
    reel->Context().Log.clear();
    // Half an item is 0.125 of the viewport. Item 0 moves from 0.5 to 0.375, and item 4 moves from
    // 0 to -0.125 and drops out of sight.
    s->SetPosition(0.5f);
    EXPECT_EQ(reel->Context().Log, "");
    int visible = 0;
    for (auto* c : reel->Cells()) visible += c->IsVisible();
    EXPECT_EQ(visible, 4);
    // Spinning on for many turns never makes more cells; each step binds one cell afresh.
    for (int i = 1; i <= 60; ++i) s->SetPosition(static_cast<float>(i));
    EXPECT_EQ(reel->Cells().size(), 5u);
    s->JumpTo(-1);
    EXPECT_FLOAT_EQ(s->Position(), 5);
    EXPECT_EQ(reel->Cells()[0]->Context, &reel->Context());
}

TEST_F(ListViewTest, WithoutLoopingOnlyItemsInRangeShow) {
    // There is no scroller here; the test calls the view's UpdatePosition itself.
    auto* reel = Node("Reel", nullptr).GetGameObject()->AddComponent<Reel>();
    reel->CellInterval = 0.25f;
    reel->CellObject = CellProto("Cell", [](GameObject& g) -> Component* { return g.AddComponent<ReelCell>(); });
    reel->UpdateContents({7, 8, 9});
    // At position 0 the three items sit at 0.5, 0.75 and 1. The places before the first item bind
    // nothing, and each cell is initialised just before its first content.
    EXPECT_EQ(reel->Context().Log, "init c7 init c8 init c9 ");
    reel->UpdatePosition(2);
    int visible = 0;
    for (auto* c : reel->Cells()) visible += c->IsVisible();
    EXPECT_EQ(visible, 3);  // items 0, 1, 2 at 0, 0.25, 0.5
    reel->Context().Log.clear();
    // Binds the content of the showing cells again without initialising them a second time.
    reel->Refresh();
    EXPECT_EQ(reel->Context().Log, "c7 c8 c9 ");
}

TEST_F(ListViewTest, ARectangleListLaysCellsOutWithPaddingAndSpacing) {
    // A horizontal carousel 1000 wide: 200-wide cards 50 apart, padded so that each card can centre.
    GameObject* go = ImageNode("Carousel", nullptr, {}, {1000, 400});
    auto* s = go->AddComponent<Scroller>();
    s->ScrollDirection = RectAxis::Horizontal;
    auto* cards = go->AddComponent<Cards>();
    cards->CellObject = CellProto("Card", [](GameObject& g) -> Component* { return g.AddComponent<CardCell>(); });
    // (1000 - 200) / 2 = 400 at each end lets the first and the last card reach the centre.
    cards->SetPaddingHead(400);
    cards->SetPaddingTail(400);
    cards->SetSpacing(50);
    cards->UpdateContents(std::vector<int>(10, 0));
    // The content is 400 + 10 * 200 + 9 * 50 + 400 = 3250 long. Less the viewport of 1000 that
    // leaves 2250 to scroll, or 9 steps of 250.
    EXPECT_FLOAT_EQ(s->MaxPosition(), 9);
    s->JumpTo(3);
    // The card at the centre, its neighbours a card and a space away towards the head (left).
    std::map<int, CardCell*> byIndex;
    // Recycling leaves the cells in no fixed item order, so they are looked up by index, and
    // hidden ones are left out.
    for (auto* c : cards->Cells())
        if (c->IsVisible()) byIndex[c->Index] = static_cast<CardCell*>(c);
    ASSERT_EQ(byIndex.size(), 5u);  // items 1 to 5: those reaching into the viewport
    EXPECT_NEAR(byIndex[3]->Local, 0, 0.01f);
    EXPECT_NEAR(byIndex[3]->Normalized, 0.5f, 1e-4f);
    // Local grows towards the head while x grows to the right, hence 250 here and -250 for the
    // anchored position.
    EXPECT_NEAR(byIndex[2]->Local, 250, 0.01f);
    EXPECT_NEAR(RectTransform::Of(*byIndex[2]->GetGameObject())->AnchoredPosition().X, -250, 0.01f);
    // Scrolling to an item with an alignment, and the range after a padding change.
    cards->ScrollTo(5, 0.2f, Ease::Linear, 0.5f);
    Engine::RunFrames(20);
    EXPECT_NEAR(s->Position(), 5, 1e-4f);
    // Alignment 0 puts the item's leading edge at the head of the viewport, which means scrolling
    // past the padding: 400 / 250 = 1.6.
    EXPECT_NEAR(cards->PositionOf(0, 0), 1.6f, 1e-4f);
    cards->SetPaddingHead(0);
    // The content is now 2850 long, so (2850 - 1000) / 250 = 7.4.
    EXPECT_NEAR(s->MaxPosition(), 7.4f, 1e-4f);
    // Dragging across the whole list never makes more cards than fit.
    Vector2 mid{540, 1170};
    for (int i = 0; i < 6; ++i) {
        EventSystem::Drag(mid, mid + Vector2{i % 2 ? 400.0f : -400.0f, 0}, 10);
        Engine::RunFrames(30);
    }
    EXPECT_LE(cards->Cells().size(), 5u);
}

}  // namespace
