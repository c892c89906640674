// A whole shipped level played headless from a new record: simulated battle seconds per wall-clock second,
// and the heaviest frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "Base/Util/TablesUtil.h"
#include "Main/Common/GameLayers.h"
#include "Main/Fight/Skill/SkillFactory.h"
#include "Main/Fight/Utils/BattleDriver.h"
#include "Main/Fight/Utils/FightComponents.h"
#include "Main/Fight/Utils/GameScene.h"
#include "Save/GameRuntimeData.h"
#include "engine/core/Engine.h"
#include "engine/io/Paths.h"
#include "engine/io/Resources.h"
#include "engine/io/Settings.h"
#include "engine/log/Log.h"

namespace {

void BM_PlayLevel1(benchmark::State& state) {
    const auto scratch = std::filesystem::temp_directory_path() / "holdout-bench-battle";
    eng::Resources::SetRoot(std::filesystem::path(HOLDOUT_BENCH_DIR) / ".." / "data" / "Resources");
    eng::Log::SetEcho(false);
    double sim = 0, wall = 0, heaviest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(scratch);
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
        double frameMax = 0;
        auto last = std::chrono::steady_clock::now();
        int probe = eng::Engine::AddSystem(eng::StepStage::EndOfFrame, [&] {
            auto now = std::chrono::steady_clock::now();
            frameMax = std::max(frameMax, std::chrono::duration<double>(now - last).count());
            last = now;
        });
        state.ResumeTiming();
        auto start = std::chrono::steady_clock::now();
        Main::Fight::BattleDriver driver;
        Main::Fight::BattleOptions options;
        options.Seed = 7;
        auto report = driver.Play(options);
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        sim += report.SimSeconds;
        heaviest = std::max(heaviest, frameMax);
        state.PauseTiming();
        eng::Engine::RemoveSystem(probe);
        eng::Engine::Reset();
        state.ResumeTiming();
    }
    state.counters["sim_per_wall"] = wall > 0 ? sim / wall : 0;
    state.counters["heaviest_frame_ms"] = heaviest * 1000;
    std::filesystem::remove_all(scratch);
}
BENCHMARK(BM_PlayLevel1)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
