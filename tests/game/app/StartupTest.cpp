// The application's start-up order, focus handling and crash reporter, on the headless runner.
#include "AppFixture.h"

#include <algorithm>

#include "Base/Util/MainThreadDispatcher.h"
#include "Base/i18n/I18NTranslation.h"
#include "Main/ResourceBinder.h"
#include "engine/core/GameObject.h"
#include "engine/io/FolderLock.h"
#include "engine/time/Time.h"

using GM::GameApp;

namespace {

// The tests compare counts where a step may run more than once, as the daily check does.
int CountOf(const std::vector<std::string>& steps, const std::string& step) {
    return static_cast<int>(std::count(steps.begin(), steps.end(), step));
}

// Accepts the login and the reports at once and keeps each score, so a test can read the
// identifier and value that were sent.
class RecordingLeaderboards : public Base::Util::ILeaderboardPlatform {
public:
    void Authenticate(Done done) override { done(true); }
    void ReportScore(const std::string& id, int64_t score, Done done) override {
        Scores.emplace_back(id, score);
        done(true);
    }
    void ReportProgress(const std::string& id, double percent, Done done) override {
        Progress.emplace_back(id, percent);
        done(true);
    }
    void ShowLeaderboardUI() override { ++Shown; }
    std::vector<std::pair<std::string, int64_t>> Scores;
    std::vector<std::pair<std::string, double>> Progress;
    int Shown = 0;
};

TEST_F(AppTest, StartUpRunsInTheOrderOfTheApplicationFrame) {
    // Set before the start, since the language is chosen during it; the region part is dropped, so
    // "zh-CN" gives "zh".
    eng::Application::SetSystemLanguage("zh-CN");
    GameApp& app = Boot();
    app.SetStart();  // the main screen starts after the clock is ready
    // The whole list is compared, so a step that moves, repeats or is added fails here. The last
    // two entries come from SetStart; the rest are recorded on the way to it.
    const std::vector<std::string> expected = {"AnalyticsOff",  "LogHandler",       "Tables",       "SkillFactory",
                                               "Language",      "ClearRuntimeData", "AudioManager", "GameAppAwake",
                                               "GameAppObject", "ResourceBinder",   "Dispatcher",   "RankManager",
                                               "SeedRandom",    "SyncNetworkTime",  "ClockSynced",  "InitFinish",
                                               "AdInit",        "CrashReport",      "Started",      "CheckReward"};
    EXPECT_EQ(Steps, expected);
    // The server time is in milliseconds and NowTime counts seconds.
    EXPECT_EQ(GameApp::NowTime(), ServerMs / 1000);
    EXPECT_EQ(Base::Util::i18n::I18NTranslation::lanCode, "zh");
    // The crash reporter has no Android runtime here; its error is swallowed.
    EXPECT_EQ(Logs.Count(eng::LogType::Exception), 0);

    // The persistent objects, and the audio manager's pools.
    ASSERT_NE(Base::Util::AudioManager::Instance(), nullptr);
    EXPECT_EQ(Base::Util::AudioManager::EffectSources().size(), 20u);
    EXPECT_EQ(Base::Util::AudioManager::NoPauseSources().size(), 2u);
    EXPECT_EQ(Base::Util::AudioManager::LoopSources().size(), 5u);
    EXPECT_NE(Base::Util::AudioManager::Instance()->GetTransform().TryFind("Effect"), nullptr);
    EXPECT_TRUE(Base::Util::MainThreadDispatcher::Exists());
    EXPECT_NE(GM::ResourceBinder::Instance, nullptr);
    // An empty scene: whatever is found by name after loading it must have survived the change
    // from the start scene.
    if (!eng::SceneManager::HasScene("Game")) eng::SceneManager::RegisterScene("Game", [](eng::Scene&) {});
    eng::SceneManager::LoadScene("Game");
    // Find needs the exact name given to the object, "MainThreadDispather" included.
    for (const char* name : {"GameApp", "MainThreadDispather", "RankManager", "AudioManager", "ResourceBinder"})
        EXPECT_NE(eng::GameObject::Find(name), nullptr) << name;
    EXPECT_EQ(GameApp::Instance, &app);
    EXPECT_EQ(CountOf(Steps, "GameAppObject"), 1);  // only the first scene load makes the application object
}

TEST_F(AppTest, AMainScreenStartedBeforeTheClockRunsTheFirstDailyCheckRightAfterIt) {
    // The hooks and the scene are driven by hand here, to stop between the start of GameApp and
    // the clock's answer.
    GameApp::RegisterStartupHooks();
    eng::SceneManager::LoadScene("Start");
    eng::Engine::Step(eng::Engine::HeadlessFrameSeconds);  // GameApp starts; the clock request is out
    ASSERT_NE(GameApp::Instance, nullptr);
    // If the answer were already in, the rest would not exercise an early main screen, so the test
    // ends here in that case.
    ASSERT_FALSE(GameApp::Instance->IsInitFinish);
    GameApp::Instance->SetStart();
    EXPECT_EQ(CountOf(Steps, "CheckReward"), 0);
    // The answer comes over a socket, so frames are run until it has been handled instead of for a
    // fixed number.
    ASSERT_TRUE(PumpUntil([] { return GameApp::Instance->IsInitFinish; }));
    // Gives the position of a step's first entry. A missing step gives the size of the list, so a
    // daily check that never ran fails the comparison with InitFinish.
    const auto at = [&](const char* s) { return std::find(Steps.begin(), Steps.end(), s) - Steps.begin(); };
    EXPECT_LT(at("Started"), at("ClockSynced"));
    EXPECT_LT(at("ClockSynced"), at("CheckReward"));
    EXPECT_LT(at("CheckReward"), at("InitFinish"));
    EXPECT_EQ(CountOf(Steps, "CheckReward"), 1);
}

TEST_F(AppTest, FocusBeforeTheMainScreenStartedRecordsNothing) {
    GameApp& app = Boot();
    eng::Engine::RunSeconds(20);
    eng::Engine::SendApplicationFocus(true);
    eng::Engine::SendApplicationFocus(false);
    // Longer than the five seconds a focus gain waits before its daily check, so a check that had
    // been scheduled would show up in the count.
    eng::Engine::RunSeconds(6);
    EXPECT_EQ(GameRuntimeData::Instance().GameDuration, 0);
    EXPECT_EQ(app.appliationFocusStartTime, 0);
    EXPECT_EQ(CountOf(Steps, "CheckReward"), 0);
    // The handler did run; it only left the play time alone.
    EXPECT_TRUE(Logs.Contains("OnApplicationFocus:False"));
}

TEST_F(AppTest, LosingFocusAddsWholeSecondsOfPlayTimeOnceAndSaves) {
    GameApp& app = Boot();
    app.SetStart();
    eng::Engine::RunSeconds(30);
    // Read before the focus is lost, and cut to whole seconds below: 30.7 would count as 30.
    const double sinceStart = eng::Time::UnscaledTime();
    // No focus gain since start-up: the whole time since the application started counts.
    eng::Engine::SendApplicationFocus(false);
    EXPECT_EQ(GameRuntimeData::Instance().GameDuration, static_cast<int64_t>(sinceStart));
    // A second loss without a gain between adds nothing more.
    eng::Engine::RunSeconds(10);
    eng::Engine::SendApplicationFocus(false);
    EXPECT_EQ(GameRuntimeData::Instance().GameDuration, static_cast<int64_t>(sinceStart));

    eng::Engine::SendApplicationFocus(true);
    // The 12.5 seconds add 12, as the fraction of a stretch is dropped when it is added.
    eng::Engine::RunSeconds(12.5);
    eng::Engine::SendApplicationFocus(false);
    const int64_t total = static_cast<int64_t>(sinceStart) + 12;
    EXPECT_EQ(GameRuntimeData::Instance().GameDuration, total);
    GameRuntimeData::Clear();  // the save holds it
    EXPECT_EQ(GameRuntimeData::Instance().GameDuration, total);
}

TEST_F(AppTest, EachFocusGainRunsItsOwnDailyCheckFiveRealSecondsLaterEvenWhilePaused) {
    GameApp& app = Boot();
    app.SetStart();
    // SetStart has already run one check, so the counts below are taken relative to it.
    const int before = CountOf(Steps, "CheckReward");
    eng::Time::SetTimeScale(0);  // a paused battle does not hold the check back
    // On the real clock the gains fall at 0 and 2 seconds, so their checks are due at 5 and 7. The
    // counts are read at 4.9 (none), 5.1 (one) and 7.1 (two); a second gain that restarted the
    // first timer would leave none at 5.1.
    eng::Engine::SendApplicationFocus(true);
    eng::Engine::RunSeconds(2);
    eng::Engine::SendApplicationFocus(true);
    eng::Engine::RunSeconds(2.9);
    EXPECT_EQ(CountOf(Steps, "CheckReward"), before);
    eng::Engine::RunSeconds(0.2);
    EXPECT_EQ(CountOf(Steps, "CheckReward"), before + 1);
    eng::Engine::RunSeconds(2);
    EXPECT_EQ(CountOf(Steps, "CheckReward"), before + 2);
    // The time scale is engine-wide, so it is put back to normal.
    eng::Time::SetTimeScale(1);
}

TEST_F(AppTest, PlayTimeGoesToTheLeaderboardOnlyOnIOS) {
    auto boards = std::make_shared<RecordingLeaderboards>();
    Base::Util::RankManager::SetPlatform(boards);
    GameApp& app = Boot();
    app.SetStart();
    eng::Engine::SendApplicationFocus(true);
    eng::Engine::RunSeconds(3);
    eng::Engine::SendApplicationFocus(false);
    EXPECT_TRUE(boards->Scores.empty());

    // Changed after the start, so the platform has to be looked up when the score is reported and
    // not remembered from start-up.
    eng::Application::SetPlatformName("IPhonePlayer");
    eng::Engine::SendApplicationFocus(true);
    eng::Engine::RunSeconds(4);
    eng::Engine::SendApplicationFocus(false);
    ASSERT_EQ(boards->Scores.size(), 1u);
    EXPECT_EQ(boards->Scores[0].first, "playtime");
    // The score is the total play time, including the stretch before the platform changed, not
    // just the last four seconds.
    EXPECT_EQ(boards->Scores[0].second, GameRuntimeData::Instance().GameDuration);
    EXPECT_TRUE(Logs.Contains("ReportScore:Success"));
}

}  // namespace

TEST_F(AppTest, ASecondInstanceOnTheSameDataFolderSaysSoAndQuits) {
    // The first instance holds the folder (a lock of its own, as another process would).
    eng::FolderLock first;
    ASSERT_EQ(first.TryAcquire(Dirs.DataDir()), eng::FolderLock::Result::Acquired);
    // Drops any hold GameApp has itself, so the start below has to ask for the folder again and
    // meets the first lock.
    GameApp::ReleaseDataFolder();
    GameApp::RegisterStartupHooks();
    eng::SceneManager::LoadScene("Start");
    EXPECT_TRUE(eng::Application::QuitRequested());
    EXPECT_TRUE(Logs.Contains("another instance of the game is running", eng::LogType::Error));
    EXPECT_EQ(CountOf(Steps, "Tables"), 0);  // nothing of the game started, nothing written
    EXPECT_FALSE(std::filesystem::exists(Dirs.DataDir() / "Game-Save"));

    // Once the first instance is gone, the next one starts.
    first.Release();
    // The engine, the quit flag and the recorded steps still carry the refused start; uncleared,
    // they would spoil the checks on the next one.
    eng::Engine::Reset();
    eng::Application::ResetQuit();
    Steps.clear();
    Boot();
    EXPECT_FALSE(eng::Application::QuitRequested());
    eng::FolderLock third;
    // The running application now holds the folder, so another lock is turned away until
    // ReleaseDataFolder gives it up.
    EXPECT_EQ(third.TryAcquire(Dirs.DataDir()), eng::FolderLock::Result::HeldElsewhere);
    GameApp::ReleaseDataFolder();
    EXPECT_EQ(third.TryAcquire(Dirs.DataDir()), eng::FolderLock::Result::Acquired);
}
