// A whole shipped level played headless from a new record: simulated battle seconds per wall-clock second
// and per second of this thread's processor time (the figure a loaded machine does not blur), and the
// heaviest frame by both clocks.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>

#include "Base/Util/TablesUtil.h"
#include "Main/Common/GameLayers.h"
#include "Main/Fight/Skill/SkillFactory.h"
#include "Main/Fight/Utils/BattleDriver.h"
#include "Main/Fight/Utils/FightComponents.h"
#include "Main/Fight/Utils/GameScene.h"
#include "Save/GameRuntimeData.h"
#include "engine/core/Engine.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/Resources.h"
#include "engine/io/Settings.h"
#include "engine/log/Log.h"

namespace {

// Each iteration builds a fresh world with the library's timer paused, then lets BattleDriver play
// one battle while a system run at the end of each frame measures the time since the previous one.
// The function reads its own wall and thread clocks around the play, so its counters leave out the
// setup. Play times add up over the iterations, while the heaviest frame is kept as a maximum.
void BM_PlayLevel1(benchmark::State& state) {
    const auto scratch = eng::Paths::ScratchBase() / "holdout-bench-battle";
    eng::Resources::SetRoot(std::filesystem::path(HOLDOUT_BENCH_DIR) / ".." / "data" / "Resources");
    eng::Log::SetEcho(false);
    double sim = 0, wall = 0, cpu = 0, heaviest = 0, heaviestCpu = 0;
    auto threadCpu = [] {
        timespec ts{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
    };
    for (auto _ : state) {
        state.PauseTiming();
        // Clearing the folder first keeps a record or settings left by an earlier run out of this
        // battle.
        std::filesystem::remove_all(scratch);
        // The scratch folder is deleted afterwards: its writes need not wait for the disk.
        eng::Files::SetDurable(false);
        eng::Paths::SetDataDir(scratch / "data");
        eng::Paths::SetConfigDir(scratch / "config");
        eng::Settings::Reload();
        Base::Util::TablesUtil::Load();
        GameRuntimeData::Clear();
        Main::Fight::BattleDriver::SeedAll(7);
        GameRuntimeData::Instance();
        eng::Settings::SetInt("TipWalk", 1);
        eng::Engine::Reset();
        GM::GameLayers::Register();
        Main::Fight::RegisterFightComponents();
        Main::Fight::SkillFactory::Init();
        Main::Fight::GameScene::Build();
        double frameMax = 0, frameMaxCpu = 0;
        // Both marks are taken after the scene is built, so the first frame's figure leaves the
        // building out but includes the driver's construction.
        auto last = std::chrono::steady_clock::now();
        double lastCpu = threadCpu();
        // The lambda holds this iteration's locals by reference, so the system must be removed
        // before they go out of scope. Ends of frame at 10, 26 and 76 ms after the mark give spans
        // of 10, 16 and 50 ms, and frameMax ends at 0.05.
        int probe = eng::Engine::AddSystem(eng::StepStage::EndOfFrame, [&] {
            auto now = std::chrono::steady_clock::now();
            const double nowCpu = threadCpu();
            frameMax = std::max(frameMax, std::chrono::duration<double>(now - last).count());
            frameMaxCpu = std::max(frameMaxCpu, nowCpu - lastCpu);
            last = now;
            lastCpu = nowCpu;
        });
        state.ResumeTiming();
        auto start = std::chrono::steady_clock::now();
        const double startCpu = threadCpu();
        Main::Fight::BattleDriver driver;
        Main::Fight::BattleOptions options;
        options.Seed = 7;
        auto report = driver.Play(options);
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        cpu += threadCpu() - startCpu;
        sim += report.SimSeconds;
        heaviest = std::max(heaviest, frameMax);
        heaviestCpu = std::max(heaviestCpu, frameMaxCpu);
        state.PauseTiming();
        eng::Engine::RemoveSystem(probe);
        eng::Engine::Reset();
        state.ResumeTiming();
    }
    // A ratio of totals, with 0 in place of a division by zero: 600 battle seconds in 4 wall
    // seconds give 150.
    state.counters["sim_per_wall"] = wall > 0 ? sim / wall : 0;
    state.counters["sim_per_cpu"] = cpu > 0 ? sim / cpu : 0;
    state.counters["heaviest_frame_ms"] = heaviest * 1000;
    state.counters["heaviest_frame_cpu_ms"] = heaviestCpu * 1000;
    std::filesystem::remove_all(scratch);
}
BENCHMARK(BM_PlayLevel1)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
