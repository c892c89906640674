// What a save costs the thread that asks for it: the player record and the battle snapshot turned into their
// saved text (the write itself is the background writer's). The record is the everything-on benchmark's
// (tests/data/records/everything.json: every crystal socket, devices, mercenaries); the snapshot holds 150
// zombies and eight chosen skills.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "Base/Util/TablesUtil.h"
#include "Save/FightData.h"
#include "Save/GameRuntimeData.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/Resources.h"
#include "engine/io/SaveFile.h"
#include "engine/io/Settings.h"
#include "engine/log/Log.h"
#include "support/RecordWriter.h"

namespace {

GameRuntimeData& Record() {
    static GameRuntimeData* record = [] {
        const auto scratch = eng::Paths::ScratchBase() / ("holdout-bench-save-" + std::to_string(::getpid()));
        eng::Resources::SetRoot(std::filesystem::path(HOLDOUT_BENCH_DIR) / ".." / "data" / "Resources");
        eng::Log::SetEcho(false);
        std::filesystem::remove_all(scratch);
        eng::Files::SetDurable(false);
        eng::Paths::SetDataDir(scratch / "data");
        eng::Paths::SetConfigDir(scratch / "config");
        eng::Settings::Reload();
        Base::Util::TablesUtil::Load();
        GameRuntimeData::Clear();
        support::WriteRecord(support::ReadDescription(support::DescriptionPath("everything")));
        eng::SaveFile::Flush();
        return &GameRuntimeData::Instance();
    }();
    return *record;
}

FightData Snapshot() {
    FightData data;
    data.Id = "bench";
    data.LevelId = 30;
    data.RoleLevel = 12;
    data.HouseHealth = 2500;
    data.GameTime = 123.25f;
    for (int i = 0; i < 150; ++i) {
        FightZombieInfo zombie;
        zombie.Id = "zombie-" + std::to_string(i);
        zombie.DataId = 1 + i % 60;
        zombie.Wave = i / 10;
        zombie.Health = 1000 + 37 * i;
        zombie.Position = {0.37f * static_cast<float>(i % 20) - 3.5f, 4.0f + 0.11f * static_cast<float>(i), 0.0f};
        data.ZombieInfos.push_back(zombie);
    }
    for (int s = 0; s < 8; ++s) {
        FightSkillChooseInfo skill;
        skill.Id = 1000 * (s + 1);
        for (int sub = 1; sub <= 6; ++sub) skill.SubIdToNum[skill.Id + sub] = sub % 3 + 1;
        skill.TotalDamage = 123456789LL * (s + 1);
        skill.ElapsedTime = 33.3f * static_cast<float>(s);
        data.SkillChooseInfos.push_back(skill);
    }
    return data;
}

}  // namespace

// The saved text written straight from the record (what a save does now).
static void BM_RecordText(benchmark::State& state) {
    const GameRuntimeData& record = Record();
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = record.ToText();
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_RecordText)->Unit(benchmark::kMicrosecond);

// The record's document, as a save built it on the asking thread before (its dump was on the writer's).
static void BM_RecordDocument(benchmark::State& state) {
    const GameRuntimeData& record = Record();
    for (auto _ : state) {
        nlohmann::json document = record.ToJson();
        benchmark::DoNotOptimize(document);
    }
}
BENCHMARK(BM_RecordDocument)->Unit(benchmark::kMicrosecond);

// The document and its dump together: the whole of the old serialising, wherever it ran.
static void BM_RecordDocumentDump(benchmark::State& state) {
    const GameRuntimeData& record = Record();
    for (auto _ : state) {
        std::string text = record.ToJson().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_RecordDocumentDump)->Unit(benchmark::kMicrosecond);

static void BM_SnapshotText(benchmark::State& state) {
    const FightData data = Snapshot();
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = save_json::ToText(data);
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SnapshotText)->Unit(benchmark::kMicrosecond);

static void BM_SnapshotDocument(benchmark::State& state) {
    const FightData data = Snapshot();
    for (auto _ : state) {
        nlohmann::json document = data;
        benchmark::DoNotOptimize(document);
    }
}
BENCHMARK(BM_SnapshotDocument)->Unit(benchmark::kMicrosecond);
