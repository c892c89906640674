// Table files a fuzzer would write: each stops the load with a short message naming the file, installs
// nothing, and leaves the file as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Base/Util/TablesUtil.h"
#include "Gen/LoadError.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "holdout_paths.h"
#include "support/HostileJson.h"
#include "support/TempDirs.h"

namespace fs = std::filesystem;
using Base::Util::TablesUtil;

namespace {

// Overwrites single files in a temporary copy of the shipped tables and checks how the load
// refuses them. SetUp unloads first, because Load keeps tables that are already loaded and would
// then never read the broken file. The copy keeps the source data untouched, and TearDown moves
// the resource root off it before Dirs is destroyed. The test breaks one table in many ways, puts
// it back, then breaks a second.
class HostileTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        TablesUtil::Unload();
        fs::copy(fs::path(HOLDOUT_SOURCE_DIR) / "data" / "Resources" / "GenerateDatas", Dirs.Root() / "GenerateDatas",
                 fs::copy_options::recursive);
        eng::Resources::SetRoot(Dirs.Root());
    }
    void TearDown() override {
        TablesUtil::Unload();
        eng::Resources::ResetRoot();
    }
    support::TempDirs Dirs;
};

TEST_F(HostileTablesTest, AHostileTableStopsTheLoadNamingTheFileShortly) {
    const fs::path file = Dirs.Root() / "GenerateDatas" / "json" / "common_tbskill.json";
    // Kept so that the skill table can be restored before the second half. Otherwise its error
    // could stop the load before the level table's.
    const std::string shipped = *eng::Files::ReadText(file);
    auto cases = support::HostileJsonCases("id");
    // A table's root must be an array, so each case is wrapped as one row to get past that check.
    for (auto& c : cases) c.Text = "[" + c.Text + "]";
    cases.push_back({"huge text id", R"([{"id": ")" + std::string(100000, 'i') + "\"}]"});
    // 17 << 20 is 17825792 spaces between brackets. That is valid JSON for an empty table, so only
    // its size can be the reason to refuse it.
    cases.push_back({"too large", "[" + std::string(17 << 20, ' ') + "]"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        { std::ofstream(file, std::ios::binary | std::ios::trunc) << c.Text; }
        // Stays empty when nothing is thrown, and then the prefix check below fails.
        std::string message;
        try {
            TablesUtil::Load();
        } catch (const cfg::LoadError& e) {
            message = e.what();
        }
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(message.rfind("common_tbskill: ", 0), 0u) << message.substr(0, 300);
        EXPECT_LT(message.size(), support::MaxRefusalMessage) << message.substr(0, 300);
        EXPECT_FALSE(TablesUtil::IsLoaded());
        EXPECT_EQ(fs::file_size(file), c.Text.size());
    }
    { std::ofstream(file, std::ios::binary | std::ios::trunc) << shipped; }

    // A bad number text in a row is quoted by its first bytes only.
    const fs::path levels = Dirs.Root() / "GenerateDatas" / "json" / "common_tblevel.json";
    auto doc = nlohmann::json::parse(*eng::Files::ReadText(levels));
    // The value is 100002 characters long. The checks below want its first characters quoted and
    // the whole message under 300, so it has to be cut.
    doc[0]["level1_monster_id"] = "2x" + std::string(100000, '3');
    { std::ofstream(levels, std::ios::binary | std::ios::trunc) << doc.dump(); }
    try {
        TablesUtil::Load();
        ADD_FAILURE() << "loaded";
    } catch (const cfg::LoadError& e) {
        const std::string message = e.what();
        EXPECT_EQ(message.rfind("common_tblevel: row 0 (Id 1): key \"level1_monster_id\"", 0), 0u) << message;
        EXPECT_NE(message.find("found \"2x333"), std::string::npos) << message;
        EXPECT_LT(message.size(), 300u) << message;
    }
}

}  // namespace
