// Rewarded adverts on the simulated video: the outcome matrix, the daily cap, the privilege card.
#include "AppFixture.h"

#include <fstream>
#include <thread>

#include "Base/Util/MainThreadDispatcher.h"
#include "Base/Util/TipHook.h"
#include "SDK/AdManager.h"
#include "SDK/SimulatedRewardedVideo.h"

using Base::Util::AdManager;
using Base::Util::AdType;
using Base::Util::AudioManager;
using Base::Util::SimulatedRewardedVideo;
using Base::Util::TakuManager;
using Mode = SimulatedRewardedVideo::Mode;

namespace {

// Runs the adverts against a simulated video that raises its events on a thread of its own. Tests
// call StartGame themselves, because the video's mode differs from case to case.
class AdTest : public AppTest {
protected:
    // Boots the game, plays the main music and starts the SDK as the main screen does.
    void StartGame(Mode mode) {
        Video = std::make_shared<SimulatedRewardedVideo>(SimulatedRewardedVideo::Timing{0.01, 0.05});
        Video->SetMode(mode);
        // The simulated SDK must be in place before SetStart, which starts the SDK.
        TakuManager::SetSdk(Video);
        Boot().SetStart();
        AudioManager::PlayBackground("主界面背景音乐");
        // A video that fails to load never reports Loaded, so waiting for it would run into
        // PumpUntil's timeout and fail the test.
        if (mode != Mode::LoadFailure) {
            ASSERT_TRUE(PumpUntil([&] { return Video->Loaded(); }));
        }
        // Done last, so that only tips raised by the test itself are counted.
        Tips.clear();
        Base::Util::TipHook::Show = [this](const std::string& t) { Tips.push_back(t); };
    }
    void TearDown() override {
        // The hook captures this fixture and must not outlive it.
        Base::Util::TipHook::Show = nullptr;
        // Drops only the fixture's own reference; the base TearDown then resets TakuManager, which
        // joins the video's thread.
        Video.reset();
        AppTest::TearDown();
    }
    // A level above 0 also needs a purchase time, set here to the game's present time; level 0
    // leaves that entry alone.
    static void SetCard(int level) {
        auto& data = GameRuntimeData::Instance();
        if (level > 0) data.MapKeyToBuyTime[GameRuntimeData::BuyTimeYueKa2] = GM::GameApp::NowTime();
        data.YueKa2Level = level;
    }
    static int Task(int id) { return GameRuntimeData::Instance().Task(id).FinishNum; }

    std::shared_ptr<SimulatedRewardedVideo> Video;
    std::vector<std::string> Tips;
    const std::thread::id MainThread = std::this_thread::get_id();
};

// One row of the matrix: the video's behaviour, card level, advert type and adverts already seen
// today, followed by the three expected outcomes.
struct AdCase {
    const char* Name;
    Mode VideoMode;
    int Card;
    AdType Type;
    int DayAdCount;
    bool Video;    // a video is shown
    bool Granted;  // okAction runs (once)
    bool Tip;      // the daily-cap tip
};

// Each row gets a freshly booted game, one call to Show, and a comparison of counters taken before
// and after it.
TEST_F(AdTest, Matrix) {
    const std::vector<AdCase> cases = {
        {"watched to the end", Mode::Success, 0, AdType::Level1, 0, true, true, false},
        {"load failure", Mode::LoadFailure, 0, AdType::Level1, 0, true, false, false},
        {"play failure", Mode::PlayFailure, 0, AdType::Level1, 0, true, false, false},
        {"closed before the reward", Mode::CloseBeforeReward, 0, AdType::Level1, 0, true, false, false},
        {"cap reached", Mode::Success, 0, AdType::Level1, 50, false, false, true},
        {"one below the cap", Mode::Success, 0, AdType::Level1, 49, true, true, false},
        {"card 1 skips Level1", Mode::Success, 1, AdType::Level1, 0, false, true, false},
        {"card 1 shows diamond goods", Mode::Success, 1, AdType::ZuanShi, 0, true, true, false},
        {"card 2 skips everything", Mode::Success, 2, AdType::ZuanShi, 50, false, true, false},
        {"card 2 skips Level1", Mode::Success, 2, AdType::Level1, 0, false, true, false},
    };
    for (const AdCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The framework calls these two once per test, so the loop repeats them for each row. The
        // temporary folders are members of the fixture and survive this, which is why the previous
        // row's save has to be deleted below.
        TearDown();
        SetUp();
        StartGame(c.VideoMode);
        GameRuntimeData::Instance().Del();  // each case starts a new game
        auto& data = GameRuntimeData::CreateNew();
        SetCard(c.Card);
        data.DayAdCount = c.DayAdCount;
        // Taken before Show, as the checks below compare differences and not absolute values.
        const int task3 = Task(3), task6 = Task(6);
        const int progress = data.GoodsIdToAdNum["PrivilegeCard1"];

        int granted = 0;
        bool musicPlayingAtGrant = false;
        std::thread::id grantThread;
        AdManager::Show(
            [&] {
                // A counter and not a flag, so that a second grant would show.
                ++granted;
                grantThread = std::this_thread::get_id();
                musicPlayingAtGrant = AudioManager::BackgroundSource()->IsPlaying();
            },
            c.Type);
        // No frame has been stepped since Show, so the showing state and the music's pause must
        // take effect within the call itself, even for a video that then fails.
        if (c.Video) {
            EXPECT_TRUE(TakuManager::IsShowing());
            EXPECT_TRUE(AudioManager::BackgroundSource()->IsPaused());
        }
        // Rows without a video pass this at once.
        ASSERT_TRUE(PumpUntil([] { return !TakuManager::IsShowing(); }));
        Pump(0.2);  // nothing further arrives

        EXPECT_EQ(granted, c.Granted ? 1 : 0);
        EXPECT_EQ(Video->ShowCount(), c.Video ? 1 : 0);
        EXPECT_EQ(Tips.size(), c.Tip ? 1u : 0u);
        if (c.Tip) {
            EXPECT_EQ(Tips[0], "为了您的健康，每日限制播放50个广告");
        }
        EXPECT_TRUE(AudioManager::BackgroundSource()->IsPlaying());  // the music is back in every case
        if (c.Granted) {
            EXPECT_EQ(grantThread, std::this_thread::get_id());
            EXPECT_TRUE(musicPlayingAtGrant);
        }
        // Only a video watched to its end moves the daily count and the card's progress: from 49
        // the count goes to 50, while a level 2 card at 50 gets the grant and stays at 50.
        const bool watched = c.Video && c.Granted;
        EXPECT_EQ(data.DayAdCount, c.DayAdCount + (watched ? 1 : 0));
        EXPECT_EQ(data.GoodsIdToAdNum["PrivilegeCard1"], progress + (watched ? 1 : 0));
        // The tasks advance on every grant, including one where the card skipped the video.
        EXPECT_EQ(Task(3), task3 + (c.Granted ? 1 : 0));
        EXPECT_EQ(Task(6), task6 + (c.Granted ? 1 : 0));
        if (c.Granted) {
            // Discards the player record in memory, so Instance() below has to come from the save;
            // the reference data is not used after this.
            GameRuntimeData::Clear();  // booked and saved
            EXPECT_EQ(GameRuntimeData::Instance().DayAdCount, c.DayAdCount + (watched ? 1 : 0));
        }
    }
}

TEST_F(AdTest, TheVideoCallsBackFromItsOwnThreadAndTheAnswerArrivesOnTheMainThread) {
    StartGame(Mode::Success);
    std::vector<std::thread::id> answers;
    TakuManager::Show([&](bool ok) {
        EXPECT_TRUE(ok);
        answers.push_back(std::this_thread::get_id());
    });
    // A second request while the first video shows is answered "not rewarded"; the first keeps its answer.
    TakuManager::Show([&](bool ok) {
        EXPECT_FALSE(ok);
        answers.push_back(std::this_thread::get_id());
    });
    // Both callbacks write to a local vector, so both answers must be in before the test body
    // ends.
    ASSERT_TRUE(PumpUntil([&] { return answers.size() == 2 && !TakuManager::IsShowing(); }));
    Pump(0.2);
    ASSERT_EQ(answers.size(), 2u);
    for (auto id : answers) EXPECT_EQ(id, std::this_thread::get_id());
    // The threads on which the video raised its events. None may be this one, or the test would
    // not prove that answers are handed over to the main thread.
    const auto sdkThreads = Video->EventThreads();
    ASSERT_FALSE(sdkThreads.empty());
    for (auto id : sdkThreads) EXPECT_NE(id, std::this_thread::get_id());
    EXPECT_EQ(Video->Channel(), "TapTap");
    EXPECT_TRUE(Video->Initialised());
}

TEST_F(AdTest, EveryShowIsAnsweredExactlyOnceOnTheMainThread) {
    struct Case {
        const char* Name;
        Mode VideoMode;
        bool Rewarded;
    };
    for (const Case& c : {Case{"watched", Mode::Success, true}, Case{"load failure", Mode::LoadFailure, false},
                          Case{"play failure", Mode::PlayFailure, false},
                          Case{"closed before the reward", Mode::CloseBeforeReward, false}}) {
        SCOPED_TRACE(c.Name);
        TearDown();
        SetUp();
        StartGame(c.VideoMode);
        // Collects every answer, so a repeated one makes the vector longer and fails the
        // comparison with a single element.
        std::vector<bool> answers;
        bool onMainThread = true;
        TakuManager::Show([&](bool ok) {
            answers.push_back(ok);
            onMainThread = onMainThread && std::this_thread::get_id() == MainThread;
        });
        ASSERT_TRUE(PumpUntil([&] { return !answers.empty(); }));
        Pump(0.3);  // a late close or failure must not answer again
        EXPECT_EQ(answers, std::vector<bool>{c.Rewarded});
        EXPECT_TRUE(onMainThread);
    }
}

TEST_F(AdTest, WithoutAMainThreadDispatcherTheCallerIsAnsweredNotRewardedAtOnce) {
    // Skips StartGame on purpose: without Boot there is no dispatcher, which the assertion below
    // confirms.
    Video = std::make_shared<SimulatedRewardedVideo>(SimulatedRewardedVideo::Timing{0.01, 0.05});
    TakuManager::SetSdk(Video);
    TakuManager::Init();
    ASSERT_FALSE(Base::Util::MainThreadDispatcher::Exists());
    std::vector<bool> answers;
    TakuManager::Show([&](bool ok) { answers.push_back(ok); });
    // Checked without stepping a frame, so the answer has to arrive inside Show, and the video is
    // never asked to play.
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_FALSE(TakuManager::IsShowing());
    EXPECT_EQ(Video->ShowCount(), 0);
}

TEST_F(AdTest, TheHundredthVideoGrantsTheCardAndTheTwoHundredthRaisesItToLevelTwo) {
    StartGame(Mode::Success);
    auto& data = GameRuntimeData::Instance();
    const int sweeps = data.SaoDangRemainNum;
    // Two calls take this from 98 to 99 and then to 100, where level 1 is granted, the counter
    // returns to 0 and three sweeps are added.
    data.GoodsIdToAdNum["PrivilegeCard1"] = 98;
    AdManager::FinishLookAdTask(true);
    EXPECT_EQ(data.CheckYueKa2Level(), 0);
    AdManager::FinishLookAdTask(true);  // the 100th
    EXPECT_EQ(data.CheckYueKa2Level(), 1);
    EXPECT_EQ(data.GoodsIdToAdNum["PrivilegeCard1"], 0);
    EXPECT_EQ(data.SaoDangRemainNum, sweeps + 3);

    // One more video makes 200 at level 1: the card rises to level 2, the counter returns to 0 and
    // two further sweeps bring the total gain to five.
    data.GoodsIdToAdNum["PrivilegeCard1"] = 199;
    int raised = 0;
    GameRuntimeData::OnTiLiChange.Add([&] { ++raised; });
    AdManager::FinishLookAdTask(true);  // the 200th at level 1
    EXPECT_EQ(data.CheckYueKa2Level(), 2);
    EXPECT_EQ(data.SaoDangRemainNum, sweeps + 5);
    EXPECT_EQ(raised, 1);
    // One for each of the three calls made with true.
    EXPECT_EQ(data.DayAdCount, 3);
    // At level 2 a skip counts for the tasks only.
    AdManager::FinishLookAdTask(false);
    EXPECT_EQ(data.DayAdCount, 3);
    EXPECT_EQ(data.GoodsIdToAdNum["PrivilegeCard1"], 0);
}

TEST_F(AdTest, TheAdvertisingIdsComeFromTheDeploymentSettingsAndAreNeverLogged) {
    // The temporary stream closes at the end of this statement, so the file is complete when
    // Reload reads it.
    std::ofstream(Dirs.Root() / "holdout.json")
        << R"({"adAppId": "a0a0a0a0a0a0a0", "adAppKey": "k1k1k1k1k1k1k1k1k1k1k1k1k1k1k1k1k", "adPlacementId": "p2p2p2p2p2p2p2"})";
    eng::DeploymentSettings::Reload();
    StartGame(Mode::CloseBeforeReward);
    EXPECT_EQ(TakuManager::PlacementId(), "p2p2p2p2p2p2p2");
    // Closing before the reward grants nothing, so no action is needed here.
    AdManager::Show(nullptr, AdType::Level1);
    ASSERT_TRUE(PumpUntil([] { return !TakuManager::IsShowing(); }));
    // Searches for the opening characters only, so a shortened value in a message is found as
    // well.
    for (const auto& e : Logs.Entries())
        for (const char* secret : {"a0a0a0", "k1k1k1", "p2p2p2"})
            EXPECT_EQ(e.Message.find(secret), std::string::npos) << e.Message;
}

}  // namespace
