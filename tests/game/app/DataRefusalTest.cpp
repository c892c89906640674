// The application refuses to start on tables that fail the data check, as it does on tables that do not load.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "AppFixture.h"

namespace {

namespace fs = std::filesystem;

// A resources folder holding the shipped tables, with one row's column of one table replaced.
fs::path BrokenResources(const fs::path& real, const fs::path& root, const std::string& file, int row,
                         const char* column, const nlohmann::json& value) {
    const fs::path from = real / "GenerateDatas" / "json";
    const fs::path to = root / "resources" / "GenerateDatas" / "json";
    fs::create_directories(to);
    // The whole folder is copied first, so the other tables stay valid and the one edited below is
    // the only possible cause of a refusal.
    for (const auto& entry : fs::directory_iterator(from)) fs::copy_file(entry.path(), to / entry.path().filename());
    std::ifstream in(from / (file + ".json"));
    nlohmann::json doc = nlohmann::json::parse(in);
    // The row is a zero-based index into the table's top-level array, so 2 picks the third row.
    doc[row][column] = value;
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the path is returned.
    std::ofstream(to / (file + ".json"), std::ios::trunc) << doc.dump();
    return root / "resources";
}

bool Reached(const std::vector<std::string>& steps, const std::string& step) {
    return std::find(steps.begin(), steps.end(), step) != steps.end();
}

}  // namespace

TEST_F(AppTest, TablesFailingTheDataCheckStopTheStartNamingTableRowAndReason) {
    // Tables left loaded from before would make the IsLoaded check below say nothing about this
    // start.
    Base::Util::TablesUtil::Unload();
    eng::Resources::SetRoot(BrokenResources(RealResources(), Dirs.Root(), "common_tbweapon", 2, "rate", 0.0));
    GM::GameApp::AppInit();
    EXPECT_TRUE(eng::Application::QuitRequested());
    EXPECT_FALSE(Base::Util::TablesUtil::IsLoaded());
    EXPECT_FALSE(Reached(Steps, "Tables"));
    // The message gives both the index and the row's own id: index 2 holds id 3.
    EXPECT_TRUE(Logs.Contains("common_tbweapon: row 2 (id 3): rate 0 must be above 0", eng::LogType::Error));
}

TEST_F(AppTest, TablesThatDoNotLoadStopTheStart) {
    Base::Util::TablesUtil::Unload();
    // Text in a number column fails while the table is being read, before its values can be
    // checked.
    eng::Resources::SetRoot(BrokenResources(RealResources(), Dirs.Root(), "common_tbweapon", 2, "rate", "fast"));
    GM::GameApp::AppInit();
    EXPECT_TRUE(eng::Application::QuitRequested());
    EXPECT_FALSE(Base::Util::TablesUtil::IsLoaded());
    EXPECT_TRUE(Logs.Contains("common_tbweapon: row 2 (id 3)", eng::LogType::Error));
}
