// Collecting the draw list and hit testing a screen of 400 user-interface nodes over 300 world objects,
// and a screen of a top bar over a 200-row scroll list: collect, hit test, one dragged frame.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

using namespace eng;

namespace {
// 40 rows of a list, each a background, an icon, two texts and six small images.
void BuildScreen() {
    Log::SetEcho(false);
    Engine::Reset();
    for (int i = 0; i < 300; ++i) GameObject::Create("World");
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<CanvasScaler>();
    canvas->AddComponent<Canvas>();
    for (int row = 0; row < 40; ++row) {
        GameObject* item = GameObject::Create("Row", &canvas->GetTransform());
        auto& rect = RectTransform::Ensure(*item);
        rect.SetSizeDelta({1000, 50});
        rect.SetAnchoredPosition({0, 1000 - row * 55.0f});
        item->AddComponent<Image>();
        for (int k = 0; k < 9; ++k) {
            std::string name = "C";
            name += static_cast<char>('0' + k);
            GameObject* child = GameObject::Create(name, &item->GetTransform());
            RectTransform::Ensure(*child).SetAnchoredPosition({k * 100.0f - 400, 0});
            if (k < 2)
                child->AddComponent<Text>()->SetText("Level 12 <color=#FF0000>3/5</color>");
            else
                child->AddComponent<Image>();
        }
    }
}
}  // namespace

static void BM_DrawListCollect400(benchmark::State& state) {
    BuildScreen();
    for (auto _ : state) benchmark::DoNotOptimize(DrawList::Collect());
    Engine::Reset();
}
BENCHMARK(BM_DrawListCollect400)->Unit(benchmark::kMicrosecond);

static void BM_HitTest400(benchmark::State& state) {
    BuildScreen();
    for (auto _ : state) benchmark::DoNotOptimize(EventSystem::RaycastAt({540, 1170}));
    Engine::Reset();
}
BENCHMARK(BM_HitTest400)->Unit(benchmark::kMicrosecond);

namespace {
constexpr int ListRows = 200;
constexpr float RowHeight = 120;

GameObject* Node(const char* name, GameObject* parent, Vector2 anchor, Vector2 size, Vector2 at) {
    GameObject* go = GameObject::Create(name, &parent->GetTransform());
    auto& r = RectTransform::Ensure(*go);
    r.SetAnchorMin(anchor);
    r.SetAnchorMax(anchor);
    r.SetSizeDelta(size);
    r.SetAnchoredPosition(at);
    return go;
}

// A top bar and a scroll view of 200 rows (background, icon, name, count, a button with its label)
// under a mask, as a screen's long list is built.
void BuildListScreen() {
    Log::SetEcho(false);
    Engine::Reset();
    GameObject* canvas = GameObject::Create("Canvas");
    RectTransform::Ensure(*canvas).SetSizeDelta({1080, 2340});
    canvas->AddComponent<CanvasScaler>();
    canvas->AddComponent<Canvas>();
    GameObject* bar = Node("TopBar", canvas, {0.5f, 1}, {1080, 200}, {0, -100});
    bar->AddComponent<Image>();
    for (int i = 0; i < 3; ++i)
        Node("Coin", bar, {0.5f, 0.5f}, {300, 80}, {i * 340.0f - 340, 0})->AddComponent<Text>()->SetText("12,345");
    GameObject* view = Node("Scroll", canvas, {0.5f, 0.5f}, {1080, 2000}, {0, -70});
    view->AddComponent<Image>();
    view->AddComponent<Mask>();
    GameObject* content = Node("Content", view, {0.5f, 1}, {1080, ListRows * RowHeight}, {0, 0});
    RectTransform::Of(*content)->SetPivot({0.5f, 1});
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->Horizontal = false;
    scroll->Content = RectTransform::Of(*content);
    scroll->Viewport = RectTransform::Of(*view);
    for (int row = 0; row < ListRows; ++row) {
        GameObject* item =
            Node("Row", content, {0.5f, 1}, {1040, RowHeight - 10}, {0, -row * RowHeight - RowHeight / 2});
        item->AddComponent<Image>();
        Node("Icon", item, {0.5f, 0.5f}, {90, 90}, {-460, 0})->AddComponent<Image>();
        Node("Name", item, {0.5f, 0.5f}, {400, 50}, {-150, 20})
            ->AddComponent<Text>()
            ->SetText("Item " + std::to_string(row));
        Node("Count", item, {0.5f, 0.5f}, {400, 40}, {-150, -30})
            ->AddComponent<Text>()
            ->SetText("Level 12 <color=#FF0000>3/5</color>");
        GameObject* button = Node("Button", item, {0.5f, 0.5f}, {200, 80}, {380, 0});
        button->AddComponent<Image>();
        Node("Label", button, {0.5f, 0.5f}, {180, 60}, {0, 0})->AddComponent<Text>()->SetText("Upgrade");
    }
    Engine::RunFrames(1);
}
}  // namespace

static void BM_ListCollect200(benchmark::State& state) {
    BuildListScreen();
    for (auto _ : state) benchmark::DoNotOptimize(DrawList::Collect());
    Engine::Reset();
}
BENCHMARK(BM_ListCollect200)->Unit(benchmark::kMicrosecond);

// One pointer hit test over the list, between frames of an unchanged screen.
static void BM_ListHitTest200(benchmark::State& state) {
    BuildListScreen();
    benchmark::DoNotOptimize(DrawList::Collect());
    for (auto _ : state) benchmark::DoNotOptimize(EventSystem::RaycastAt({540, 1000}));
    Engine::Reset();
}
BENCHMARK(BM_ListHitTest200)->Unit(benchmark::kMicrosecond);

// One frame of dragging the list: a pointer move, the engine's frame, and the draw list for drawing.
static void BM_ListDragFrame200(benchmark::State& state) {
    BuildListScreen();
    Vector2 at{540, 1200};
    Input::PointerDown(at);
    Engine::Step(1.0 / 60);
    float dy = 12;
    for (auto _ : state) {
        if (at.Y > 2000 || at.Y < 400) dy = -dy;
        at.Y += dy;
        Input::PointerMove(at);
        Engine::Step(1.0 / 60);
        benchmark::DoNotOptimize(DrawList::Collect());
    }
    Input::PointerUp(at);
    Engine::Reset();
}
BENCHMARK(BM_ListDragFrame200)->Unit(benchmark::kMicrosecond);
