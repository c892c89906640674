// Load time of all 28 configuration tables of the shipped data set.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "Base/Util/TablesUtil.h"
#include "Gen/DataCheck.h"
#include "Gen/LoadError.h"
#include "engine/io/Resources.h"
#include "engine/log/Log.h"
#include "holdout_paths.h"

static void BM_LoadAllTables(benchmark::State& state) {
    eng::Log::SetEcho(false);
    eng::Resources::SetRoot(std::filesystem::path(HOLDOUT_SOURCE_DIR) / "data" / "Resources");
    std::size_t rows = 0;
    for (auto _ : state) {
        try {
            auto tables = std::make_unique<cfg::Tables>(&Base::Util::TablesUtil::LoadByteBuf);
            rows = 0;
            for (const auto& entry : tables->RowCounts()) rows += entry.second;
            benchmark::DoNotOptimize(tables);
        } catch (const cfg::LoadError& e) {
            state.SkipWithError((std::string("shipped data set does not load: ") + e.what()).c_str());
            break;
        }
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_LoadAllTables)->Unit(benchmark::kMillisecond);

// The consistency checks the application runs on the loaded tables before it starts.
static void BM_DataCheck(benchmark::State& state) {
    eng::Log::SetEcho(false);
    eng::Resources::SetRoot(std::filesystem::path(HOLDOUT_SOURCE_DIR) / "data" / "Resources");
    std::unique_ptr<cfg::Tables> tables;
    try {
        tables = std::make_unique<cfg::Tables>(&Base::Util::TablesUtil::LoadByteBuf);
    } catch (const cfg::LoadError& e) {
        state.SkipWithError((std::string("shipped data set does not load: ") + e.what()).c_str());
        return;
    }
    std::size_t faults = 0;
    for (auto _ : state) {
        auto found = cfg::DataCheck::Run(*tables);
        faults = found.size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["faults"] = static_cast<double>(faults);
}
BENCHMARK(BM_DataCheck)->Unit(benchmark::kMillisecond);
