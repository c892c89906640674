// Collecting the draw list and hit testing a screen of 400 user-interface nodes over 300 world objects.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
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
            if (k < 2) child->AddComponent<Text>()->SetText("Level 12 <color=#FF0000>3/5</color>");
            else child->AddComponent<Image>();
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
