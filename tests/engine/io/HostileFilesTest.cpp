// Settings and save files a fuzzer would write: each is refused as a whole, named, and kept.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/io/Files.h"
#include "engine/io/SaveFile.h"
#include "engine/io/Settings.h"
#include "support/HostileJson.h"
#include "support/LogCapture.h"
#include "support/TempDirs.h"

namespace fs = std::filesystem;
using eng::Settings;

namespace {

class HostileFilesTest : public support::TempDirTest {
protected:
    // Writes through a plain stream, so the hostile bytes reach the disk exactly as given.
    void Write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

    // Every message is short and at least one error names `name`.
    static void ExpectNamedShortly(const support::LogCapture& log, const std::string& name) {
        EXPECT_TRUE(log.Contains(name, eng::LogType::Error));
        // The limit keeps a refused text, which may be megabytes long, from being echoed into the
        // log.
        for (const auto& e : log.Entries()) EXPECT_LT(e.Message.size(), support::MaxRefusalMessage) << e.Message;
    }
};

TEST_F(HostileFilesTest, ABrokenSettingsFileIsKeptAsideBeforeAnyWriteAndDefaultsServe) {
    auto cases = support::HostileJsonCases("lanCode");
    // 17 << 20 is 17 MiB of letters inside otherwise valid JSON, so only its size can get it
    // refused.
    cases.push_back({"too large", "{\"lanCode\": \"" + std::string(17 << 20, 'z') + "\"}"});
    const fs::path file = Dirs.ConfigDir() / "settings.json";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Also clears the ".corrupt" copy of the previous case, which could otherwise satisfy the
        // check below.
        fs::remove_all(Dirs.ConfigDir());
        fs::create_directories(Dirs.ConfigDir());
        Write(file, c.Text);
        // The log capture starts after this call and still has to see the error, so the broken
        // file is reported by a later access and not by Reload.
        Settings::Reload();
        support::LogCapture log;
        EXPECT_EQ(Settings::GetString("lanCode", "en"), "en");
        EXPECT_EQ(Settings::GetFloat("lanCode", 0.5f), 0.5f);
        // This first write replaces the broken file, so its text must have been copied aside by
        // then or it would be lost.
        Settings::SetInt("Music", 0);
        ExpectNamedShortly(log, file.string());
        EXPECT_EQ(eng::Files::ReadText(fs::path(file.string() + ".corrupt")), c.Text);
        // Drops the values in memory, so the 0 below has to come from the newly written file.
        Settings::Reload();
        EXPECT_EQ(Settings::GetInt("Music", 1), 0);
    }
}

TEST_F(HostileFilesTest, ANumberBeyondAFloatReadsAsTheDefault) {
    Write(Dirs.ConfigDir() / "settings.json", R"({"volume": 1e300, "Music": 4294967296})");
    Settings::Reload();
    EXPECT_EQ(Settings::GetFloat("volume", 0.25f), 0.25f);
    // 4294967296 is 2 to the power 32 and would wrap to 0 in a 32-bit int. The default of 1 makes
    // such a wrap visible.
    EXPECT_EQ(Settings::GetInt("Music", 1), 1);
}

TEST_F(HostileFilesTest, ABrokenSaveIsRefusedNamedAndLeftOnDisk) {
    auto cases = support::HostileJsonCases("Id");
    cases.push_back({"too large", "{\"Id\": \"" + std::string(17 << 20, 'z') + "\"}"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Write(Dirs.DataDir() / "Game-Save", c.Text);
        support::LogCapture log;
        EXPECT_EQ(eng::SaveFile::Read("Game-Save"), std::nullopt);
        ExpectNamedShortly(log, "save \"Game-Save\"");
        // Unlike a broken settings file, a broken save stays under its own name at its full size.
        EXPECT_EQ(fs::file_size(Dirs.DataDir() / "Game-Save"), c.Text.size());
    }
}

}  // namespace
