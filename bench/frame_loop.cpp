// One headless frame with 2,000 objects, each holding a pending delayed call and a running routine.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/sched/Routine.h"

namespace {

// Two benchmarks time a single engine step over the same crowd of objects, and differ only in
// whether the delayed calls come due. Populate resets the engine, builds the crowd and runs one
// frame before the timed loop, so the cost of starting the objects stays out of the figures. Each
// benchmark resets the engine again at its end.
class Walker : public eng::Component {
public:
    int Steps = 0;
    int Calls = 0;
    eng::Routine Walk() {
        while (true) {
            co_await eng::WaitFrame{};
            ++Steps;
        }
    }
};

void Populate(int count, bool callsFireEveryFrame) {
    eng::Engine::Reset();
    for (int i = 0; i < count; ++i) {
        auto* w = eng::GameObject::Create("Walker" + std::to_string(i))->AddComponent<Walker>();
        // The repeating call is due every 1/60 s, while the single one waits 1,000,000 s and so
        // stays pending throughout.
        if (callsFireEveryFrame)
            w->InvokeRepeating("Tick", 1.0f / 60.0f, 1.0f / 60.0f, [w] { ++w->Calls; });
        else
            w->Invoke("AttackCdFinish", 1.0e6f, [w] { ++w->Calls; });
        w->StartCoroutine(w->Walk());
    }
    eng::Engine::RunFrames(1);  // starts
}

void BM_FrameWithPendingCalls(benchmark::State& state) {
    Populate(static_cast<int>(state.range(0)), false);
    for (auto _ : state) eng::Engine::Step(eng::Engine::HeadlessFrameSeconds);
    // Counts one item per object per frame: 100 iterations over 2000 objects make 200,000.
    state.SetItemsProcessed(state.iterations() * state.range(0));
    eng::Engine::Reset();
}
BENCHMARK(BM_FrameWithPendingCalls)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_FrameWithCallsFiring(benchmark::State& state) {
    Populate(static_cast<int>(state.range(0)), true);
    for (auto _ : state) eng::Engine::Step(eng::Engine::HeadlessFrameSeconds);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    eng::Engine::Reset();
}
BENCHMARK(BM_FrameWithCallsFiring)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
