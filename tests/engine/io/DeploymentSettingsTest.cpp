// Deployment settings: texts by key, empty by default, bad files named without their values.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/io/DeploymentSettings.h"
#include "holdout_paths.h"
#include "support/LogCapture.h"
#include "support/TempDirs.h"

using eng::DeploymentSettings;

namespace {

// Each test writes its own settings file into a temporary directory.
class DeploymentSettingsTest : public support::TempDirTest {
protected:
    // The path is static, so it is cleared to keep later tests from reading this file.
    void TearDown() override { DeploymentSettings::SetPath({}); }
    void Write(const std::string& text) {
        const auto file = Dirs.Root() / "holdout.json";
        // The unnamed stream closes at the end of the statement, so the text is on disk before the
        // path is set.
        std::ofstream(file) << text;
        DeploymentSettings::SetPath(file);
    }
};

TEST_F(DeploymentSettingsTest, TheShippedFileHoldsNoSecret) {
    DeploymentSettings::SetPath(std::filesystem::path(HOLDOUT_SOURCE_DIR) / "data" / "settings" / "holdout.json");
    for (const char* key : {"adAppId", "adAppKey", "adPlacementId", "storeClientId", "storeClientToken"})
        EXPECT_EQ(DeploymentSettings::GetString(key), "") << key;
}

TEST_F(DeploymentSettingsTest, ReadsTextsAndAbsentKeysReadEmpty) {
    Write(R"({"adAppId": "a1b2c3", "storeClientToken": ""})");
    EXPECT_EQ(DeploymentSettings::GetString("adAppId"), "a1b2c3");
    EXPECT_TRUE(DeploymentSettings::Has("adAppId"));
    // Has is false for a key that is present with an empty text, the same as for an absent one.
    EXPECT_FALSE(DeploymentSettings::Has("storeClientToken"));
    EXPECT_EQ(DeploymentSettings::GetString("nothing"), "");
    // A new path discards the values read before: the key that just gave a text now reads empty.
    DeploymentSettings::SetPath(Dirs.Root() / "missing.json");
    EXPECT_EQ(DeploymentSettings::GetString("adAppId"), "");
}

TEST_F(DeploymentSettingsTest, BadFilesAreNamedButTheirValuesNeverLogged) {
    support::LogCapture log;
    // One entry of the wrong type reads empty with an error and leaves its neighbour usable.
    Write(R"({"adAppKey": "secret-key-1", "adAppId": 42})");
    EXPECT_EQ(DeploymentSettings::GetString("adAppKey"), "secret-key-1");
    EXPECT_EQ(DeploymentSettings::GetString("adAppId"), "");
    EXPECT_TRUE(log.Contains("\"adAppId\" is not a text", eng::LogType::Error));

    // Cut off after the first entry, the file is rejected whole, so even the complete entry reads
    // empty.
    Write(R"({"adAppKey": "secret-key-1", )");
    EXPECT_EQ(DeploymentSettings::GetString("adAppKey"), "");
    EXPECT_TRUE(log.Contains("holdout.json\" are not one JSON object", eng::LogType::Error));
    // Looks through the entries of every log level, not just the errors.
    for (const auto& e : log.Entries()) EXPECT_EQ(e.Message.find("secret-key-1"), std::string::npos);
}

}  // namespace
