/*
 * Checks the settings store through its calls and through settings.json in the config folder.
 * Reload makes the store go back to the file, so what a getter returns afterwards has survived on
 * disk and not just in memory. The file is read at the first access after Reload, which is also
 * when a corrupt one is reported and set aside.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <thread>
#include <vector>

#include "engine/io/Files.h"
#include "engine/io/SaveFile.h"
#include "engine/io/Settings.h"
#include "support/LogCapture.h"
#include "support/TempDirs.h"

namespace fs = std::filesystem;
using eng::Settings;

class SettingsTest : public support::TempDirTest {
protected:
    fs::path File() const { return Dirs.ConfigDir() / "settings.json"; }
};

TEST_F(SettingsTest, ValuesSurviveAReopen) {
    EXPECT_EQ(Settings::GetInt("sound", 1), 1);
    Settings::SetInt("sound", 0);
    // The smallest 32-bit int, spelled as a subtraction because 2147483648 does not fit an int
    // before the minus applies.
    Settings::SetInt("big", -2147483647 - 1);
    Settings::SetFloat("volume", 0.35f);
    Settings::SetString("lanCode", "zh-CN");
    Settings::SetString("gone", "x");
    Settings::DeleteKey("gone");

    Settings::Reload();
    EXPECT_EQ(Settings::GetInt("sound", 1), 0);
    EXPECT_EQ(Settings::GetInt("big"), -2147483647 - 1);
    // Compared exactly on purpose: the float must come back from its JSON text without losing a
    // bit.
    EXPECT_EQ(Settings::GetFloat("volume"), 0.35f);
    EXPECT_EQ(Settings::GetString("lanCode"), "zh-CN");
    EXPECT_TRUE(Settings::HasKey("sound"));
    EXPECT_FALSE(Settings::HasKey("gone"));

    Settings::DeleteAll();
    Settings::Reload();
    EXPECT_FALSE(Settings::HasKey("sound"));
}

TEST_F(SettingsTest, EverySetIsOnDiskAtOnceAndOutsideTheSaves) {
    Settings::SetInt("Privacy", 1);
    // Parsed straight from the file with no flush or reload before it, so the setter itself must
    // have written it.
    EXPECT_EQ(nlohmann::json::parse(*eng::Files::ReadText(File()))["Privacy"], 1);
    EXPECT_TRUE(eng::SaveFile::List().empty());
}

TEST_F(SettingsTest, AValueOfAnotherTypeGivesTheDefault) {
    Settings::SetString("music", "on");
    Settings::SetFloat("ratio", 2.5f);
    EXPECT_EQ(Settings::GetInt("music", 7), 7);
    EXPECT_EQ(Settings::GetFloat("music", 0.5f), 0.5f);
    // A stored 2.5 is not cut down to 2; the caller's default comes back. The other way round, an
    // int read as a float, is converted, as the last check shows.
    EXPECT_EQ(Settings::GetInt("ratio", 3), 3);
    EXPECT_EQ(Settings::GetString("ratio", "d"), "d");
    Settings::SetInt("count", 4);
    EXPECT_EQ(Settings::GetFloat("count"), 4.0f);
}

TEST_F(SettingsTest, ACorruptFileIsKeptAsideAndTheStoreStartsEmpty) {
    // An object that breaks off, valid JSON that is not an object, and bytes that are not UTF-8.
    // The first holds a complete "sound" pair, which must not be salvaged.
    const std::string cases[] = {"{\"sound\": 0,", "[1, 2]", "\xff\xfe garbage"};
    int round = 0;
    for (const auto& content : cases) {
        SCOPED_TRACE(content);
        std::ofstream(File(), std::ios::binary | std::ios::trunc) << content;
        Settings::Reload();
        // Capturing after Reload still catches the error, because loading waits for the HasKey
        // call below.
        support::LogCapture log;
        EXPECT_FALSE(Settings::HasKey("sound"));
        EXPECT_TRUE(log.Contains("is corrupt", eng::LogType::Error));

        fs::path kept = File();
        // Rounds 0, 1 and 2 expect ".corrupt", ".corrupt.1" and ".corrupt.2": earlier copies are
        // not replaced.
        kept += round == 0 ? ".corrupt" : ".corrupt." + std::to_string(round);
        EXPECT_EQ(eng::Files::ReadText(kept), content);
        EXPECT_FALSE(fs::exists(File()));

        Settings::SetInt("sound", 1);
        Settings::Reload();
        EXPECT_EQ(Settings::GetInt("sound"), 1);
        ++round;
    }
}

TEST_F(SettingsTest, ConcurrentSetsAreAllKept) {
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < 25; ++i) {
                Settings::SetInt("k" + std::to_string(t) + "_" + std::to_string(i), i);
                Settings::GetInt("k0_0");
            }
        });
    }
    // All threads must be done before the reload, or late writes could be missed. The default of
    // -1 sets a lost key apart from a stored value.
    for (auto& th : threads) th.join();
    Settings::Reload();
    for (int t = 0; t < 4; ++t) EXPECT_EQ(Settings::GetInt("k" + std::to_string(t) + "_24", -1), 24);
}
