#pragma once
// Boots the real application on the headless runner: start-up hooks, the first scene, the real tables and
// player record, a fake time server, fresh data and settings folders. Sound clips come from a small
// catalogue of test clips.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "Base/Util/TablesUtil.h"
#include "Main/Common/AudioManager.h"
#include "Main/GameApp.h"
#include "SDK/RankManager.h"
#include "SDK/TakuManager.h"
#include "SDK/TapTapManager.h"
#include "Save/GameRuntimeData.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/io/DeploymentSettings.h"
#include "engine/io/Resources.h"
#include "engine/io/Settings.h"
#include "engine/platform/Application.h"
#include "engine/res/Catalogues.h"
#include "engine/res/Template.h"
#include "holdout_paths.h"
#include "support/FakeSntpServer.h"
#include "support/LogCapture.h"
#include "support/TempDirs.h"

class AppTest : public ::testing::Test {
protected:
    static constexpr int64_t ServerMs = 1709604000250;  // 2024-03-05 02:00:00.250 UTC

    void SetUp() override {
        eng::Engine::Reset();
        eng::Application::ResetQuit();
        eng::Application::SetPlatformName("");
        eng::Resources::SetRoot(RealResources());
        eng::Catalogues::Reload();
        Base::Util::TablesUtil::Load();
        GameRuntimeData::Clear();
        GameRuntimeData::ClearEvents();
        Base::Util::TakuManager::Reset();
        Base::Util::TapTapManager::SetSdk(nullptr);
        Base::Util::RankManager::SetPlatform(nullptr);
        eng::DeploymentSettings::SetPath(Dirs.Root() / "holdout.json");
        GM::GameApp::OnStartupStep = [this](const std::string& step) { Steps.push_back(step); };
        eng::Settings::SetString(GM::GameApp::TimeServerHostKey, "127.0.0.1");
        eng::Settings::SetInt(GM::GameApp::TimeServerPortKey, Server.Port());
        if (!eng::SceneManager::HasScene("Start")) eng::SceneManager::RegisterScene("Start", [](eng::Scene&) {});
    }

    void TearDown() override {
        Base::Util::TakuManager::Reset();  // joins the video's thread before its queue could reach a new test
        eng::Engine::Reset();
        GM::GameApp::OnStartupStep = nullptr;
        GM::GameApp::RemoveLogHandler();
        GameRuntimeData::Clear();
        GameRuntimeData::ClearEvents();
        eng::DeploymentSettings::SetPath({});
        eng::Application::SetPlatformName("");
        eng::Application::ResetQuit();
        Base::Util::TapTapManager::SetSdk(nullptr);
        Base::Util::RankManager::SetPlatform(nullptr);
        eng::Resources::ResetRoot();
        eng::Catalogues::Reload();
    }

    static std::filesystem::path RealResources() {
        return std::filesystem::path(HOLDOUT_SOURCE_DIR) / "data" / "Resources";
    }

    // Loads the first scene (running the start-up hooks) and steps until the clock is synchronised.
    GM::GameApp& Boot() {
        GM::GameApp::RegisterStartupHooks();
        eng::SceneManager::LoadScene("Start");
        EXPECT_TRUE(PumpUntil([] { return GM::GameApp::Instance && GM::GameApp::Instance->IsInitFinish; }));
        UseTestClips();
        return *GM::GameApp::Instance;
    }

    // Sound clips from the test catalogue (templates already loaded stay cached).
    void UseTestClips() {
        eng::Resources::SetRoot(std::filesystem::path(HOLDOUT_TEST_DIR) / "game" / "app" / "fixtures");
        eng::Catalogues::Reload();
    }

    // Steps 1/60 s frames, letting real time pass for worker threads, until pred holds (false after seconds).
    static bool PumpUntil(const std::function<bool()>& pred, double seconds = 10) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!pred()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            eng::Engine::Step(eng::Engine::HeadlessFrameSeconds);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // Steps frames for about seconds of real time (lets late or doubled answers arrive).
    static void Pump(double seconds) {
        PumpUntil([] { return false; }, seconds);
    }

    support::TempDirs Dirs;
    support::LogCapture Logs;
    support::FakeSntpServer Server{support::FakeSntpServer::Reply::Good, ServerMs};
    std::vector<std::string> Steps;
};
