// Every seed and every crash reproducer kept in tests/fuzz runs through its target's entry, so a mended
// fault stays mended. A target that crashes, hangs or logs a long message fails the test.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "FuzzTargets.h"
#include "holdout_paths.h"

namespace fuzz {
void PrintTo(const Target& target, std::ostream* out) { *out << target.Name; }
}  // namespace fuzz

namespace {
namespace fs = std::filesystem;

std::vector<fs::path> FilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file()) files.push_back(it->path());
    std::sort(files.begin(), files.end());
    return files;
}

class Replay : public ::testing::TestWithParam<fuzz::Target> {};

TEST_P(Replay, EveryKeptInputRunsCleanly) {
    const fuzz::Target& target = GetParam();
    const fs::path root = fs::path(HOLDOUT_TEST_DIR) / "fuzz";
    const auto seeds = FilesIn(root / "corpus" / target.Name);
    EXPECT_FALSE(seeds.empty()) << "no seed corpus for " << target.Name;
    auto inputs = seeds;
    const auto crashes = FilesIn(root / "crashes" / target.Name);
    inputs.insert(inputs.end(), crashes.begin(), crashes.end());
    for (const auto& file : inputs) {
        SCOPED_TRACE(file.string());
        std::ifstream in(file, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(target.Run(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, Replay, ::testing::ValuesIn(fuzz::Targets()),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
