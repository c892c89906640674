// A broken settings file at start-up: kept aside before anything writes settings, and the start-up
// completes with the defaults.
#include "AppFixture.h"

#include <algorithm>
#include <fstream>

#include "engine/io/Files.h"
#include "support/HostileJson.h"

namespace {

TEST_F(AppTest, ABrokenSettingsFileStillGivesAFullStartUp) {
    // The time server comes from the deployment file, as the player's settings are lost.
    std::ofstream(Dirs.Root() / "holdout.json")
        << R"({"sntpHost": "127.0.0.1", "sntpPort": ")" << Server.Port() << "\"}";
    eng::DeploymentSettings::Reload();
    const auto file = Dirs.ConfigDir() / "settings.json";
    const std::string text = support::HostileJsonCases("lanCode")[0].Text;  // a number beyond a double
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    eng::Settings::Reload();

    GM::GameApp& app = Boot();
    app.SetStart();
    for (const char* step : {"Language", "AudioManager", "ResourceBinder", "InitFinish", "Started"})
        EXPECT_NE(std::find(Steps.begin(), Steps.end(), step), Steps.end()) << step;
    EXPECT_EQ(GM::GameApp::NowTime(), ServerMs / 1000);
    EXPECT_TRUE(Logs.Contains(file.string(), eng::LogType::Error));
    EXPECT_EQ(eng::Files::ReadText(file.string() + ".corrupt"), text);
}

}  // namespace
