#pragma once
// The real tables, a fresh data folder, the zone UTC+8 and a GameApp whose clock a fake time server set.
// Time then moves only with the frame loop: RunSeconds for short spans, Step(seconds) for long ones (one
// long frame, as after the application was suspended).
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "Base/Util/TablesUtil.h"
#include "Base/Util/TimeUtil.h"
#include "Main/GameApp.h"
#include "Save/GameRuntimeData.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "engine/io/Settings.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "holdout_paths.h"
#include "support/FakeSntpServer.h"
#include "support/LogCapture.h"
#include "support/TempDirs.h"

class TimerTest : public ::testing::Test {
protected:
    static constexpr const char* Zone = "<+08>-8";

    void SetUp() override {
        eng::Engine::Reset();
        eng::Clock::SetZone(Zone);
        eng::Resources::SetRoot(std::filesystem::path(HOLDOUT_SOURCE_DIR) / "data" / "Resources");
        Base::Util::TablesUtil::Load();
        GameRuntimeData::Clear();
        GameRuntimeData::ClearEvents();
    }
    void TearDown() override {
        eng::Engine::Reset();
        eng::Time::SetTimeScale(1.0f);
        GameRuntimeData::Clear();
        GameRuntimeData::ClearEvents();
        eng::Clock::ClearFake();
        eng::Clock::SetZone("");
        eng::Resources::ResetRoot();
    }

    // Unix seconds of a local time in the test zone (March 2024 unless given).
    static int64_t Local(int day, int hour, int minute = 0, int second = 0, int month = 3) {
        return eng::Clock::FromLocal(2024, month, day, hour, minute, second);
    }

    // Starts the application with its clock at unixSeconds and steps until the clock is synchronised.
    GM::GameApp* Boot(int64_t unixSeconds) {
        _server = std::make_unique<support::FakeSntpServer>(support::FakeSntpServer::Reply::Good, unixSeconds * 1000);
        eng::Clock::SetFakeNowMs(unixSeconds * 1000);
        eng::Settings::SetString(GM::GameApp::TimeServerHostKey, "127.0.0.1");
        eng::Settings::SetInt(GM::GameApp::TimeServerPortKey, _server->Port());
        GM::GameApp* app = eng::GameObject::Create("GameApp")->AddComponent<GM::GameApp>();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (!app->IsInitFinish && std::chrono::steady_clock::now() < deadline) {
            eng::Engine::Step(0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(app->IsInitFinish);
        EXPECT_EQ(GM::GameApp::NowTime(), unixSeconds);
        return app;
    }

    static GameRuntimeData& Data() { return GameRuntimeData::Instance(); }
    static int TiLi() { return Data().MaterialNum(MaterialInst::ID_TILI); }
    static void SetTiLi(int num) {
        if (auto* stack = Data().MaterialInst(MaterialInst::ID_TILI)) stack->Num = num;
    }
    // The record as saved on disk.
    static std::unique_ptr<GameRuntimeData> Saved() { return GameRuntimeData::Load(GameRuntimeData::SaveId); }

    support::TempDirs Dirs;
    support::LogCapture Logs;

private:
    std::unique_ptr<support::FakeSntpServer> _server;
};
