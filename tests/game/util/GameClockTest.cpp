/*
 * Checks how GameApp sets its clock from a time server and what it does when the answer is bad or
 * absent. A fake server on the local machine plays the replies while the device clock is faked to
 * a different year, so the resulting time reveals its source. Frames must be stepped for start-up
 * to finish, and real waiting is measured with steady_clock, which the fake clock does not touch.
 * Afterwards the game time follows unscaled frame time.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "Base/Util/TimeUtil.h"
#include "Main/GameApp.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/io/Settings.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "support/FakeSntpServer.h"
#include "support/LogCapture.h"
#include "support/TempDirs.h"

using GM::GameApp;
using GM::TimeUtil;
using support::FakeSntpServer;

namespace {

constexpr int64_t kServerMs = 1709604000250;  // 2024-03-05 02:00:00.250 UTC
// More than three years before the server's time, so the two sources cannot be mistaken for each
// other.
constexpr int64_t kDeviceMs = 1600000000000;  // a wrongly set device clock (2020)

class GameClock : public support::TempDirTest {
protected:
    void SetUp() override {
        eng::Engine::Reset();
        eng::Clock::SetFakeNowMs(kDeviceMs);
    }
    void TearDown() override {
        eng::Engine::Reset();
        eng::Clock::ClearFake();
    }

    // Creates the application object pointed at the fake server and steps frames until the clock is set.
    GameApp* StartApp(int port) {
        // The settings must be in place before the component is added, or it could start with
        // another server.
        eng::Settings::SetString(GameApp::TimeServerHostKey, "127.0.0.1");
        eng::Settings::SetInt(GameApp::TimeServerPortKey, port);
        GameApp* app = eng::GameObject::Create("GameApp")->AddComponent<GameApp>();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        // The deadline keeps a start-up that never finishes from hanging the run. The app is
        // returned even then, so callers must check IsInitFinish themselves.
        while (!app->IsInitFinish && std::chrono::steady_clock::now() < deadline) {
            eng::Engine::Step(1.0 / 60.0);
            // Gives the exchange with the server some real time between frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return app;
    }
};

TEST_F(GameClock, FollowsAReachableServerOverAWrongDeviceClock) {
    FakeSntpServer server(FakeSntpServer::Reply::Good, kServerMs);
    support::LogCapture log;
    GameApp* app = StartApp(server.Port());
    ASSERT_TRUE(app->IsInitFinish);
    EXPECT_EQ(app->TIME_SERVER_URL, "127.0.0.1");
    EXPECT_EQ(server.Requests(), 1);
    EXPECT_TRUE(GameApp::isNetTimeInited);
    EXPECT_TRUE(log.Contains("Network Time:"));
    // NowTime counts whole seconds, so the server's extra 250 ms are dropped by the division.
    EXPECT_EQ(GameApp::NowTime(), kServerMs / 1000);
    EXPECT_EQ(GameApp::NowTime(), TimeUtil::ToTimestamp(GameApp::NowDateTime()));
    EXPECT_EQ(GameApp::gameInitTime, eng::Time::UnscaledTime());
}

TEST_F(GameClock, ClockRunsOnRealTimeWhateverTheTimeScale) {
    FakeSntpServer server(FakeSntpServer::Reply::Good, kServerMs);
    ASSERT_TRUE(StartApp(server.Port())->IsInitFinish);
    const int64_t start = GameApp::NowTime();
    const double scaledBefore = eng::Time::ScaledTime();
    // Three scales of ten 1 s frames make 30 real seconds, while scaled time would come to 10 * (0
    // + 1.5 + 2) = 35. A clock following the wrong one would therefore miss start + 30.
    for (float scale : {0.0f, 1.5f, 2.0f}) {
        eng::Time::SetTimeScale(scale);
        for (int i = 0; i < 10; ++i) eng::Engine::Step(1.0);  // 10 real seconds in 1 s frames
    }
    eng::Time::SetTimeScale(1.0f);
    EXPECT_EQ(GameApp::NowTime(), start + 30);
    EXPECT_NE(eng::Time::ScaledTime() - scaledBefore, 30.0);
    // Milliseconds carry over into the seconds.
    eng::Engine::Step(0.75);
    EXPECT_EQ(GameApp::NowTime(), start + 31);
    EXPECT_EQ(GameApp::NowDateTime().Millisecond(), 0);
}

TEST_F(GameClock, BadRepliesFallBackToTheDeviceClock) {
    for (auto reply : {FakeSntpServer::Reply::Short, FakeSntpServer::Reply::ClientMode,
                       FakeSntpServer::Reply::ZeroTransmit, FakeSntpServer::Reply::WrongOrigin}) {
        // Drops the application object of the previous round, so each reply kind meets a fresh
        // start-up.
        eng::Engine::Reset();
        FakeSntpServer server(reply, kServerMs);
        support::LogCapture log;
        GameApp* app = StartApp(server.Port());
        ASSERT_TRUE(app->IsInitFinish);
        EXPECT_TRUE(log.Contains("Network Time Error")) << int(reply);
        EXPECT_EQ(GameApp::NowTime(), kDeviceMs / 1000) << int(reply);
        // The flag is true after a fallback too: it says that the clock has been set, not that the
        // network supplied the time.
        EXPECT_TRUE(GameApp::isNetTimeInited);
    }
}

TEST_F(GameClock, SilentServerFallsBackAfterTheTimeout) {
    FakeSntpServer server(FakeSntpServer::Reply::Silent, kServerMs);
    support::LogCapture log;
    int raised = 0;
    eng::Settings::SetString(GameApp::TimeServerHostKey, "127.0.0.1");
    eng::Settings::SetInt(GameApp::TimeServerPortKey, server.Port());
    GameApp* app = eng::GameObject::Create("GameApp")->AddComponent<GameApp>();
    // StartApp is not used here because the handler has to be attached before the first frame is
    // stepped.
    app->OnInitFinish = [&] { ++raised; };
    const auto begin = std::chrono::steady_clock::now();
    // The main thread keeps stepping frames while the exchange waits.
    int frames = 0;
    while (!app->IsInitFinish && std::chrono::steady_clock::now() - begin < std::chrono::seconds(15)) {
        eng::Engine::Step(1.0 / 60.0);
        ++frames;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    const auto waited = std::chrono::steady_clock::now() - begin;
    ASSERT_TRUE(app->IsInitFinish);
    // Shows that the fallback came from waiting out the timeout and not from an early error.
    EXPECT_GE(waited, std::chrono::milliseconds(4900));
    // With 5 ms sleeps several hundred frames fit into the wait. 100 leaves room for a slow
    // machine, yet a main thread blocked by the exchange would not reach it.
    EXPECT_GT(frames, 100);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(log.Contains("Network Time Error"));
    EXPECT_EQ(GameApp::NowTime(), kDeviceMs / 1000);
    // Equal to the millisecond, because the faked device clock stands still during the wait.
    EXPECT_EQ(GameApp::NowDateTime().ToUnixMs(), kDeviceMs);
}

TEST_F(GameClock, DeploymentDefaultServer) {
    // This test writes no server settings and steps no frame, so the fields show their defaults
    // and start-up is not finished.
    GameApp* app = eng::GameObject::Create("GameApp", nullptr, false)->AddComponent<GameApp>();
    EXPECT_EQ(app->TIME_SERVER_URL, GameApp::DefaultTimeServer);
    // 123 is the standard NTP port.
    EXPECT_EQ(app->TIME_SERVER_PORT, 123);
    EXPECT_FALSE(app->IsInitFinish);
}

}  // namespace
