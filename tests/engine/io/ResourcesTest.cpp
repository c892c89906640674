/*
 * Checks how resource paths turn into files under one root folder and how text and JSON are loaded
 * from there. The fixture builds a small root with one good and one unfinished JSON file and makes
 * it the current root. The root and the remembered Exists answers are static state of Resources,
 * so the root is reset after each test.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/io/Resources.h"
#include "holdout_paths.h"
#include "support/LogCapture.h"
#include "support/TempDirs.h"

namespace fs = std::filesystem;
using eng::Resources;

class ResourcesTest : public support::TempDirTest {
protected:
    void SetUp() override {
        root = Dirs.Root() / "Resources";
        fs::create_directories(root / "GenerateDatas" / "json");
        std::ofstream(root / "GenerateDatas" / "json" / "common_tbitem.json") << R"([{"Id": 1}])";
        std::ofstream(root / "GenerateDatas" / "json" / "broken.json") << "[{";
        // Lies just outside the root, so paths that climb out to "x" point at a file that is
        // really there and are not refused merely for being missing.
        std::ofstream(Dirs.Root() / "x.json") << "{}";
        Resources::SetRoot(root);
    }
    void TearDown() override { Resources::ResetRoot(); }
    fs::path root;
};

TEST_F(ResourcesTest, PathsOutsideTheRootAreRefusedAndLogged) {
    // The link sits inside the root but leads to its parent, so "link/x" holds no ".." and is
    // caught only when links are followed.
    fs::create_directory_symlink(Dirs.Root(), root / "link");
    // The cases climb from the start, begin at the file system root, climb from the middle, pass
    // through the link, use backslashes and give no path at all.
    for (const std::string path : {"../x", "/etc/passwd", "GenerateDatas/../../x", "link/x", "a\\..\\..\\x", ""}) {
        SCOPED_TRACE(path);
        support::LogCapture log;
        EXPECT_EQ(Resources::Resolve(path, ".json"), std::nullopt);
        EXPECT_EQ(Resources::LoadText(path), std::nullopt);
        EXPECT_EQ(Resources::LoadJson(path), std::nullopt);
        EXPECT_FALSE(Resources::Exists(path));
        EXPECT_TRUE(log.Contains("resource path", eng::LogType::Error));
    }
}

TEST_F(ResourcesTest, LoadsByResourcePathAndLogsWhatIsMissingOrBroken) {
    auto json = Resources::LoadJson("GenerateDatas/json/common_tbitem");
    ASSERT_TRUE(json);
    EXPECT_EQ((*json)[0]["Id"], 1);
    EXPECT_TRUE(Resources::Exists("GenerateDatas/json/common_tbitem"));

    support::LogCapture log;
    EXPECT_FALSE(Resources::Exists("GenerateDatas/json/none"));
    EXPECT_EQ(log.Count(eng::LogType::Log), 0);
    EXPECT_EQ(Resources::LoadJson("GenerateDatas/json/none"), std::nullopt);
    EXPECT_TRUE(log.Contains("resource not found: \"GenerateDatas/json/none.json\"", eng::LogType::Error));
    EXPECT_EQ(Resources::LoadJson("GenerateDatas/json/broken"), std::nullopt);
    EXPECT_TRUE(log.Contains("GenerateDatas/json/broken.json", eng::LogType::Error));
}

// Uses a suite without the fixture, since here the root must come from the environment or the
// project folder and not from SetRoot.
TEST(ResourcesRoot, EnvironmentOverridesTheProjectFolder) {
    ::unsetenv("HOLDOUT_RESOURCES");
    Resources::ResetRoot();
    EXPECT_EQ(Resources::Root(), fs::path(HOLDOUT_SOURCE_DIR) / "data" / "Resources");
    ::setenv("HOLDOUT_RESOURCES", "/tmp/elsewhere", 1);
    // ResetRoot follows each change of the variable, so that the next Root() call takes the new
    // value into account.
    Resources::ResetRoot();
    EXPECT_EQ(Resources::Root(), fs::path("/tmp/elsewhere"));
    ::unsetenv("HOLDOUT_RESOURCES");
    Resources::ResetRoot();
}

TEST_F(ResourcesTest, ExistsAnswersAreRememberedUntilTheRootChangesOrTheyAreForgotten) {
    const fs::path later = root / "GenerateDatas" / "json" / "later.json";
    EXPECT_FALSE(Resources::Exists("GenerateDatas/json/later"));
    std::ofstream(later) << "{}";
    EXPECT_FALSE(Resources::Exists("GenerateDatas/json/later"));  // remembered: no file is touched
    // Without this the earlier "no" would still be given, although the file now exists.
    Resources::ForgetLookups();
    EXPECT_TRUE(Resources::Exists("GenerateDatas/json/later"));
    fs::remove(later);
    // Setting the same root again is enough to drop the remembered answers; otherwise the "yes"
    // from before the removal would remain.
    Resources::SetRoot(root);
    EXPECT_FALSE(Resources::Exists("GenerateDatas/json/later"));
    // Extensions are separate answers.
    EXPECT_TRUE(Resources::Exists("GenerateDatas/json/common_tbitem", ".json"));
    // The extension is part of the question, so the "yes" for ".json" must not answer for ".png".
    EXPECT_FALSE(Resources::Exists("GenerateDatas/json/common_tbitem", ".png"));
}

TEST_F(ResourcesTest, JsonTextIsReadUnparsedWithTheChecksOfAJsonRead) {
    EXPECT_EQ(Resources::ReadJsonText("GenerateDatas/json/broken"), "[{");  // not parsed, so not refused
    EXPECT_EQ(Resources::ReadJsonText("GenerateDatas/json/none"), std::nullopt);
    // A path outside the root throws here, whereas LoadText and LoadJson return nothing for it. A
    // file that is merely missing still gives nullopt.
    EXPECT_THROW(Resources::ReadJsonText("../x"), eng::BrokenFile);
    try {
        // The file holds 11 bytes, so a limit of 4 refuses it for its size although its JSON is
        // valid.
        Resources::ReadJsonText("GenerateDatas/json/common_tbitem", {.MaxBytes = 4});
        ADD_FAILURE() << "read";
    } catch (const eng::BrokenFile& e) {
        EXPECT_EQ(e.Reason(), "cannot be read: longer than 4 bytes");
    }
}
