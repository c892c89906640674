// Load time of all 28 configuration tables of the shipped data set.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Base/Util/TablesUtil.h"
#include "Gen/DataCheck.h"
#include "Gen/LoadError.h"
#include "engine/io/Resources.h"
#include "engine/log/Log.h"
#include "holdout_paths.h"

namespace {

void UseShippedData() {
    eng::Log::SetEcho(false);
    eng::Resources::SetRoot(std::filesystem::path(HOLDOUT_SOURCE_DIR) / "data" / "Resources");
}

// One whole load from the files; noinline so that callgrind can count it alone (--toggle-collect).
template <class Loader>
[[gnu::noinline]] std::unique_ptr<cfg::Tables> LoadTablesOnce(const Loader& loader) {
    return std::make_unique<cfg::Tables>(loader);
}

template <class Loader>
void LoadAll(benchmark::State& state, const Loader& loader) {
    UseShippedData();
    std::size_t rows = 0;
    for (auto _ : state) {
        try {
            auto tables = LoadTablesOnce(loader);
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

}  // namespace

// Through the real loader: each file's text read straight into rows.
static void BM_LoadAllTables(benchmark::State& state) {
    LoadAll(state, cfg::Tables::TextLoader(&Base::Util::TablesUtil::LoadText));
}
BENCHMARK(BM_LoadAllTables)->Unit(benchmark::kMillisecond);

// Through each file's parsed document, as every table was read before the scanner (and as a refused text still
// is, for its message).
static void BM_LoadAllTablesThroughDocuments(benchmark::State& state) {
    LoadAll(state, cfg::Tables::Loader(&Base::Util::TablesUtil::LoadByteBuf));
}
BENCHMARK(BM_LoadAllTablesThroughDocuments)->Unit(benchmark::kMillisecond);

// The JSON library's event (SAX) parse of the 28 texts with a handler that keeps nothing: the least a streaming
// read through the library could cost, before any row is filled.
static void BM_TablesLibraryEventParseOnly(benchmark::State& state) {
    UseShippedData();
    std::vector<std::string> texts;
    for (const auto& file : cfg::Tables::FileNames()) texts.push_back(Base::Util::TablesUtil::LoadText(file).Text);
    struct Nothing : nlohmann::json_sax<nlohmann::json> {
        bool null() override { return true; }
        bool boolean(bool) override { return true; }
        bool number_integer(number_integer_t) override { return true; }
        bool number_unsigned(number_unsigned_t) override { return true; }
        bool number_float(number_float_t, const string_t&) override { return true; }
        bool string(string_t&) override { return true; }
        bool binary(binary_t&) override { return true; }
        bool start_object(std::size_t) override { return true; }
        bool key(string_t&) override { return true; }
        bool end_object() override { return true; }
        bool start_array(std::size_t) override { return true; }
        bool end_array() override { return true; }
        bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }
    } handler;
    for (auto _ : state) {
        for (const auto& text : texts) benchmark::DoNotOptimize(nlohmann::json::sax_parse(text, &handler));
    }
}
BENCHMARK(BM_TablesLibraryEventParseOnly)->Unit(benchmark::kMillisecond);

// The consistency checks the application runs on the loaded tables before it starts.
static void BM_DataCheck(benchmark::State& state) {
    UseShippedData();
    std::unique_ptr<cfg::Tables> tables;
    try {
        tables = std::make_unique<cfg::Tables>(cfg::Tables::TextLoader(&Base::Util::TablesUtil::LoadText));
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
