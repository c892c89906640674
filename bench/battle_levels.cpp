// Shipped levels played headless to their end from crafted records: battle seconds per wall-clock and
// per processor second, and the heaviest frame by processor time. The battle is deterministic, so frame k
// does the same work in every run: each frame's cost is the least of its runs, which takes out the
// interruptions of a busy machine, and the heaviest frame is the largest of those.
//
// The records:
//   level1      a new record, `--pick first`, seed 7
//   level10/30/60  every level before it passed and the starting gun's attack raised to 100 x (1 + the
//               level's health addition), enough to reach the last waves (tests/data/records/bench-lN.json)
//   level60-wall  level 60 with the starting gun and a wall of 10^9 health: the crowd piles up at the wall
//               and the battle is stopped after 150 battle seconds (bench-l60-wall.json)
//   everything-learned  level 60 with every main skill in the record and a wall of 10^9 health; every main
//               skill and sub-skill is taken in the first second, and the battle is stopped after 100
//               battle seconds (bench-everything.json)
// The described records are written by the tests' record helper and loaded back from the file, as
// `holdout-sim battle --save` does, so each case plays the battle its recorded case (cases.txt, bench-*)
// guards. With HOLDOUT_BENCH_RECORDS=DIR set, the crafted records are also written there as DIR/<case>.json.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Base/Util/TablesUtil.h"
#include "Gen/Tables.h"
#include "Main/Common/GameLayers.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/Skill/SkillFactory.h"
#include "Main/Fight/Utils/BattleDriver.h"
#include "Main/Fight/Utils/FightComponents.h"
#include "Main/Fight/Utils/GameScene.h"
#include "Save/GameRuntimeData.h"
#include "engine/core/Engine.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/Resources.h"
#include "engine/io/SaveFile.h"
#include "engine/io/Settings.h"
#include "engine/log/Log.h"
#include "support/RecordWriter.h"

namespace {

struct Case {
    const char* Name;
    int Level;
    bool StrongGun;
    bool WallHeld;
    double MaxSeconds;
    const char* Record = nullptr;  // a record description of tests/data/records, else crafted here
    bool LearnAll = false;         // every main skill and sub-skill taken in the battle's first second
};

// Runs of each case; HOLDOUT_BENCH_RUNS=N sets another count (1 under callgrind, whose counts do not vary).
int Runs() {
    const char* text = std::getenv("HOLDOUT_BENCH_RUNS");
    const int n = text ? std::atoi(text) : 0;
    return n > 0 && n <= 100 ? n : 3;
}

double ThreadCpu() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// The described record, saved and loaded back from its file.
void Describe(const Case& c) {
    support::WriteRecord(support::ReadDescription(support::DescriptionPath(c.Record)));
    eng::SaveFile::Flush();
    GameRuntimeData::Clear();
    GameRuntimeData& r = GameRuntimeData::Instance();
    if (const char* dir = std::getenv("HOLDOUT_BENCH_RECORDS")) {
        std::filesystem::create_directories(dir);
        std::ofstream(std::filesystem::path(dir) / (std::string(c.Name) + ".json")) << r.ToJson().dump(1);
    }
}

void Craft(const Case& c) {
    if (c.Record) return Describe(c);
    GameRuntimeData& r = GameRuntimeData::Instance();
    if (c.Level > 1) r.UnlockLevelId = c.Level;
    if (c.StrongGun) {
        const auto* level = Base::Util::TablesUtil::Tables().TbLevel().GetOrDefault(c.Level);
        const double add = level ? level->HealthAddition : 0;
        if (auto gun = r.WeaponNow()) gun->Attack = static_cast<int>(std::ceil(100.0 * (1.0 + add)));
    }
    if (c.WallHeld) r.HouseInst.Health = 1000000000;
    r.UnlockHouseParts();
    r.OpSave();
    if (const char* dir = std::getenv("HOLDOUT_BENCH_RECORDS")) {
        std::filesystem::create_directories(dir);
        std::ofstream(std::filesystem::path(dir) / (std::string(c.Name) + ".json")) << r.ToJson().dump(1);
    }
}

// The crowded case: at the battle's first second every main skill, then every sub-skill once, in table
// order, as if each had been offered and taken.
void LearnEverything(Main::Fight::FightManager& fm) {
    if (fm.SkillChooseInfo(1000)) return;
    const auto& rows = Base::Util::TablesUtil::Tables().TbSkill().DataList();
    for (const auto& row : rows)
        if (row.Id == row.MainId) fm.ChooseSkill(row.Id, 0);
    for (const auto& row : rows)
        if (row.Id != row.MainId && fm.SkillChooseInfo(row.MainId)) fm.ChooseSkill(row.Id, 0);
}

void BM_Level(benchmark::State& state, Case c) {
    // Per process, so that two runs at once (callgrind beside a timed run) keep their own records.
    const auto scratch = eng::Paths::ScratchBase() / ("holdout-bench-levels-" + std::to_string(::getpid()));
    eng::Resources::SetRoot(std::filesystem::path(HOLDOUT_BENCH_DIR) / ".." / "data" / "Resources");
    eng::Log::SetEcho(false);
    double sim = 0, wall = 0, cpu = 0;
    std::vector<double> leastFrame;  // per frame index, the least processor time of the runs
    Main::Fight::BattleReport report;
    for (auto _ : state) {
        for (int run = 0, runs = Runs(); run < runs; ++run) {
            std::filesystem::remove_all(scratch);
            eng::Files::SetDurable(false);
            eng::Paths::SetDataDir(scratch / "data");
            eng::Paths::SetConfigDir(scratch / "config");
            eng::Settings::Reload();
            Base::Util::TablesUtil::Load();
            GameRuntimeData::Clear();
            Main::Fight::BattleDriver::SeedAll(7);
            Craft(c);
            eng::Settings::SetInt("TipWalk", 1);
            eng::Engine::Reset();
            GM::GameLayers::Register();
            Main::Fight::RegisterFightComponents();
            Main::Fight::SkillFactory::Init();
            Main::Fight::GameScene::Build();
            std::vector<double> frames;
            frames.reserve(20000);
            double lastCpu = ThreadCpu();
            int probe = eng::Engine::AddSystem(eng::StepStage::EndOfFrame, [&] {
                const double now = ThreadCpu();
                frames.push_back(now - lastCpu);
                lastCpu = now;
            });
            const auto start = std::chrono::steady_clock::now();
            const double startCpu = ThreadCpu();
            {
                Main::Fight::BattleDriver driver;
                if (c.LearnAll) driver.OnStep = LearnEverything;
                Main::Fight::BattleOptions options;
                options.LevelId = c.Level;
                options.Seed = 7;
                options.MaxSeconds = c.MaxSeconds;
                report = driver.Play(options);
            }
#if __has_include("engine/io/FileWriter.h")
            eng::SaveFile::Flush();
#endif
            wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            cpu += ThreadCpu() - startCpu;
            sim += report.SimSeconds;
            if (leastFrame.empty()) leastFrame = frames;
            for (size_t k = 0; k < std::min(frames.size(), leastFrame.size()); ++k)
                leastFrame[k] = std::min(leastFrame[k], frames[k]);
            eng::Engine::RemoveSystem(probe);
            eng::Engine::Reset();
        }
    }
    state.counters["sim_per_wall"] = wall > 0 ? sim / wall : 0;
    state.counters["sim_per_cpu"] = cpu > 0 ? sim / cpu : 0;
    state.counters["heaviest_frame_cpu_ms"] =
        leastFrame.empty() ? 0 : *std::max_element(leastFrame.begin(), leastFrame.end()) * 1000;
    state.counters["sim_seconds"] = report.SimSeconds;
    state.counters["waves"] = report.Waves;
    state.counters["kills"] = report.Kills;
    state.counters["won"] = report.Result == FinishTypeEnum::Fail ? 0 : 1;
    std::filesystem::remove_all(scratch);
}

BENCHMARK_CAPTURE(BM_Level, level1, Case{"level1", 1, false, false, 3600})->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_Level, level10, Case{"level10", 10, false, false, 3600, "bench-l10"})
    ->Unit(benchmark::kSecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_Level, level30, Case{"level30", 30, false, false, 3600, "bench-l30"})
    ->Unit(benchmark::kSecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_Level, level60, Case{"level60", 60, false, false, 3600, "bench-l60"})
    ->Unit(benchmark::kSecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_Level, level60_wall, Case{"level60-wall", 60, false, false, 150, "bench-l60-wall"})
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

// Every skill learned, the crowd held at a wall of 10^9 health for up to 100 battle seconds.
BENCHMARK_CAPTURE(BM_Level, everything_learned,
                  Case{"everything-learned", 60, false, false, 100, "bench-everything", true})
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

// Level 60 from the crafted record tests/data/records/everything.json (written by the tests' record helper,
// tests/support/RecordWriter): every crystal socket of the weapon and the five pieces filled (the crystals
// with logic of their own first), a device in each of the four slots, mercenaries 1 and 3 placed at
// quality 6, weapon 3 at quality 7 with its skills unlocked, skills picked by `first`, seed 7. Measured as
// the cases above.
BENCHMARK_CAPTURE(BM_Level, everything_on, Case{"everything-on", 60, false, false, 3600, "everything"})
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

}  // namespace
