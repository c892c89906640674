// Store login and compliance on the local account; leaderboards only on iOS.
#include "AppFixture.h"

#include <fstream>

#include "Base/Util/TipHook.h"
#include "Base/i18n/I18NTranslation.h"
#include "SDK/LocalStoreSdk.h"
#include "engine/core/GameObject.h"

using Base::Util::LocalStoreSdk;
using Base::Util::RankManager;
using Base::Util::StoreLoginResult;
using Base::Util::TapTapManager;

namespace {

// Plays one login per RunLogin call through the static TapTapManager, with the SDK object handed
// in by the test, so a test sets the outcome on that object beforehand and reads its counters
// afterwards.
class LoginTest : public AppTest {
protected:
    // Count tells a callback that never ran (0) from one that ran, which Code alone could not do.
    struct Answer {
        int Code = 0;
        std::string Message;
        int Count = 0;
    };

    // The start screen's sequence: Init, the compliance callback, then LoginAndAuth on a component.
    Answer RunLogin(const std::shared_ptr<LocalStoreSdk>& sdk) {
        // The SDK goes in before Init, because Init has to reach this object and not one set by an
        // earlier run.
        TapTapManager::SetSdk(sdk);
        TapTapManager::Init();
        // Shared with the callback by value: the manager can keep the callback after this function
        // returns, when a plain local would be gone.
        auto answer = std::make_shared<Answer>();
        TapTapManager::SetComplianceCallback([answer](int code, const std::string& message) {
            answer->Code = code;
            answer->Message = message;
            ++answer->Count;
        });
        auto* screen = eng::GameObject::Create("StartPanel")->AddComponent<eng::Component>();
        // The login is a coroutine, so it needs a component to run on and frames to advance it;
        // the answer returned is whatever has arrived after five frames.
        screen->StartCoroutine(TapTapManager::LoginAndAuth());
        eng::Engine::RunFrames(5);
        return *answer;
    }
};

TEST_F(LoginTest, TheLocalAccountLogsInOnceAndPassesComplianceWith500) {
    auto first = std::make_shared<LocalStoreSdk>();
    Answer answer = RunLogin(first);
    EXPECT_TRUE(first->Initialised());
    EXPECT_EQ(first->LoginCount(), 1);
    EXPECT_EQ(first->LastScopes(), std::vector<std::string>{"public_profile"});
    EXPECT_EQ(answer.Count, 1);
    EXPECT_EQ(answer.Code, 500);
    // The account id is kept in the settings, which is what lets the second SDK object below skip
    // the login.
    const std::string unionId = eng::Settings::GetString(LocalStoreSdk::AccountKey);
    EXPECT_FALSE(unionId.empty());
    EXPECT_EQ(first->ComplianceUnionId(), unionId);
    EXPECT_TRUE(Logs.Contains("登录成功，当前用户 ID：" + unionId));
    EXPECT_FALSE(eng::Application::QuitRequested());

    // Next start: already logged in on this device, so the compliance check starts at once.
    auto second = std::make_shared<LocalStoreSdk>();
    answer = RunLogin(second);
    // The counter belongs to the new object, so 0 means that this run asked for no login, while
    // the compliance check still got the saved id.
    EXPECT_EQ(second->LoginCount(), 0);
    EXPECT_EQ(second->ComplianceUnionId(), unionId);
    EXPECT_EQ(answer.Code, 500);
}

TEST_F(LoginTest, ACancelledOrFailedLoginQuitsWithoutACheck) {
    struct Case {
        StoreLoginResult Outcome;
        std::string Logged;
    };
    for (const Case& c : {Case{StoreLoginResult::Cancelled, "用户取消登录"},
                          Case{StoreLoginResult::Failed, "登录失败，出现异常：simulated login failure"}}) {
        // The quit flag and the saved account outlive a case. A flag left from the cancelled case
        // would let the failed one pass unearned, and a saved account would skip the login
        // altogether.
        eng::Application::ResetQuit();
        eng::Settings::DeleteKey(LocalStoreSdk::AccountKey);
        auto sdk = std::make_shared<LocalStoreSdk>();
        sdk->LoginOutcome = c.Outcome;
        const Answer answer = RunLogin(sdk);
        EXPECT_TRUE(eng::Application::QuitRequested()) << c.Logged;
        EXPECT_TRUE(Logs.Contains(c.Logged)) << c.Logged;
        EXPECT_EQ(answer.Count, 0) << c.Logged;
        // No account is stored, so a later start has nothing that would let it skip the login.
        EXPECT_FALSE(eng::Settings::HasKey(LocalStoreSdk::AccountKey));
    }
}

TEST_F(LoginTest, ComplianceCanAnswerAnotherCode) {
    auto sdk = std::make_shared<LocalStoreSdk>();
    // A code other than 500 has to reach the callback unchanged, and still only once.
    sdk->ComplianceCode = 1030;
    const Answer answer = RunLogin(sdk);
    EXPECT_EQ(answer.Count, 1);
    EXPECT_EQ(answer.Code, 1030);
}

TEST_F(LoginTest, StoreCredentialsComeFromTheDeploymentSettingsAndAreNeverLogged) {
    std::ofstream(Dirs.Root() / "holdout.json")
        << R"({"storeClientId": "abc123def456ghi789", "storeClientToken": "TokenValue0123456789TokenValue0123456789"})";
    eng::DeploymentSettings::Reload();
    // Keeps a copy of the options that the manager passes to Init, then behaves as the local SDK
    // does.
    class Capturing : public LocalStoreSdk {
    public:
        void Init(const Base::Util::StoreSdkOptions& o) override {
            Options = o;
            // Forwarded so that the base class is initialised too and the login can run on as
            // usual.
            LocalStoreSdk::Init(o);
        }
        Base::Util::StoreSdkOptions Options;
    };
    auto sdk = std::make_shared<Capturing>();
    RunLogin(sdk);
    EXPECT_EQ(sdk->Options.ClientId, "abc123def456ghi789");
    EXPECT_EQ(sdk->Options.ClientToken, "TokenValue0123456789TokenValue0123456789");
    // The region and the two compliance flags are not in the file written above, so these values
    // come from the code itself.
    EXPECT_EQ(sdk->Options.Region, "CN");
    EXPECT_TRUE(sdk->Options.ComplianceShowSwitchAccount);
    EXPECT_FALSE(sdk->Options.ComplianceUseAgeRange);
    // The search is for the beginning of the token, so a log line that prints only the first part
    // of it fails as well.
    for (const auto& e : Logs.Entries()) EXPECT_EQ(e.Message.find("TokenValue"), std::string::npos) << e.Message;
}

// Leaderboard platform that answers at once, inside the call: it refuses the login, accepts the
// reports and keeps what it was sent.
class RecordingBoards : public Base::Util::ILeaderboardPlatform {
public:
    void Authenticate(Done done) override {
        ++Authentications;
        done(false);
    }
    void ReportScore(const std::string& id, int64_t score, Done done) override {
        Scores.emplace_back(id, score);
        done(true);
    }
    void ReportProgress(const std::string& id, double percent, Done done) override {
        Progress.emplace_back(id, percent);
        done(true);
    }
    void ShowLeaderboardUI() override { ++Shown; }
    int Authentications = 0, Shown = 0;
    std::vector<std::pair<std::string, int64_t>> Scores;
    std::vector<std::pair<std::string, double>> Progress;
};

TEST_F(AppTest, LeaderboardsDoNothingOffIOSAndShowTheTip1643) {
    Base::Util::i18n::I18NTranslation::SetLanguage("zh");
    auto boards = std::make_shared<RecordingBoards>();
    RankManager::SetPlatform(boards);
    std::vector<std::string> tips;
    // The hook is static and refers to the local list of tips, so it is cleared below before the
    // list goes out of scope.
    Base::Util::TipHook::Show = [&](const std::string& t) { tips.push_back(t); };
    for (const char* platform : {"Linux", "Android"}) {
        eng::Application::SetPlatformName(platform);
        eng::GameObject::Create("RankManager")->AddComponent<RankManager>();
        eng::Engine::RunFrames(1);
        RankManager::ReportScore("Stage", 35);
        RankManager::ReportAchieveProgress("a1", 5, 10);
        RankManager::Show();
    }
    Base::Util::TipHook::Show = nullptr;
    EXPECT_EQ(boards->Authentications, 0);
    EXPECT_TRUE(boards->Scores.empty());
    EXPECT_TRUE(boards->Progress.empty());
    EXPECT_EQ(boards->Shown, 0);
    // One tip for each of the two platforms: Show gives it, while the score and progress reports
    // stay silent.
    ASSERT_EQ(tips.size(), 2u);
    EXPECT_EQ(tips[0], Base::Util::i18n::I18NTranslation::FormatText("1643"));
    // Without this, a missing text could compare equal to an empty tip.
    EXPECT_FALSE(tips[0].empty());
}

TEST_F(AppTest, OnIOSScoresAreRenamedOnlyForTheMappedIdentifierAndProgressIsAPercentage) {
    eng::Application::SetPlatformName("IPhonePlayer");
    auto boards = std::make_shared<RecordingBoards>();
    RankManager::SetPlatform(boards);
    eng::GameObject::Create("RankManager")->AddComponent<RankManager>();
    eng::Engine::RunFrames(1);
    EXPECT_EQ(boards->Authentications, 1);
    EXPECT_TRUE(Logs.Contains("Social:Failed"));

    // "Stage" is reported three ways in turn: unchanged with no identifier deployed, as "guanka"
    // once the mapped one is loaded, while "Other" keeps its name even then. The refused login
    // does not hold the reports back.
    RankManager::ReportScore("Stage", 35);
    std::ofstream(Dirs.Root() / "holdout.json") << R"({"applicationIdentifier": "com.Tarnvale.gorble"})";
    eng::DeploymentSettings::Reload();
    RankManager::ReportScore("Stage", 35);
    RankManager::ReportScore("Other", 7);
    const std::vector<std::pair<std::string, int64_t>> scores = {{"Stage", 35}, {"guanka", 35}, {"Other", 7}};
    EXPECT_EQ(boards->Scores, scores);

    // 12 of 10 would be 120 percent and is capped at 100; 1 of 3 gives 33.33.
    RankManager::ReportAchieveProgress("a", 12, 10);
    RankManager::ReportAchieveProgress("b", 1, 3);
    RankManager::ReportAchieveProgress("c", 4, 0);  // no target: not reported, no division by zero
    ASSERT_EQ(boards->Progress.size(), 2u);
    EXPECT_EQ(boards->Progress[0].second, 100.0);
    EXPECT_FLOAT_EQ(static_cast<float>(boards->Progress[1].second), 100.0f / 3.0f);
    EXPECT_TRUE(Logs.Contains("ReportAchieveProgress:Success"));
    RankManager::Show();
    EXPECT_EQ(boards->Shown, 1);
}

}  // namespace
