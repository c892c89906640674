// The start screen: consent, login and compliance through a fake store SDK, the loading bar, the
// agreement row and the start button.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Base/i18n/I18NTranslation.h"
#include "Main/GameApp.h"
#include "Main/UI/Common/Dialogs.h"
#include "Main/UI/Common/UiSetup.h"
#include "Main/UI/MainPanel.h"
#include "Main/UI/PrivacyModal.h"
#include "Main/UI/PrivacyText.h"
#include "Main/UI/StartPanel.h"
#include "SDK/LocalStoreSdk.h"
#include "SDK/TapTapManager.h"
#include "engine/core/Scene.h"
#include "engine/io/Settings.h"
#include "engine/platform/Application.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "support/UiScreenFixture.h"

namespace {

using Base::Util::i18n::I18NTranslation;

// Fixture for the start scene with a local store SDK in place of a real one. The SDK answers login
// and compliance at once and counts the calls, and the tests set the application's IsInitFinish
// themselves. Relaunch() loads the scene again while settings and SDK state stay, which is what
// makes it a second launch.
class StartScreenTest : public support::UiScreenTest {
protected:
    const char* Scene() const override { return GM::UiSetup::StartScene; }
    void SetUp() override {
        // The SDK is installed before the base loads the scene, because the start panel may use it
        // as soon as it is up. The test keeps a shared pointer to read its counts.
        Sdk = std::make_shared<Base::Util::LocalStoreSdk>();
        Base::Util::TapTapManager::SetSdk(Sdk);
        I18NTranslation::SetLanguage("en");
        UiScreenTest::SetUp();
        // The application object without its clock routine: the tests say when the clock is ready.
        eng::GameObject* go = eng::GameObject::Create("GameApp");
        App = go->AddComponent<GM::GameApp>();
        App->SetEnabled(false);
    }
    void TearDown() override {
        UiScreenTest::TearDown();
        // The screen is torn down first, so no panel is left that could call the SDK when it is
        // removed.
        Base::Util::TapTapManager::SetSdk(nullptr);
        I18NTranslation::SetLanguage("en");
    }
    // The first scene loaded again, as at the next launch.
    void Relaunch(const std::string& language = "en") {
        // Set before the load, since the panel chooses its title and agreement row by language as
        // it is built.
        I18NTranslation::SetLanguage(language);
        eng::SceneManager::LoadScene(GM::UiSetup::StartScene);
        Frames(1);
    }
    // Null once another scene has replaced the start scene, which one test uses to tell that it
    // has not been left.
    GM::StartPanel* Panel() {
        eng::GameObject* go = At("Match/StartPanel");
        return go ? go->GetComponent<GM::StartPanel>() : nullptr;
    }
    float Fill() { return At("Match/StartPanel/Progress/Value")->GetComponent<eng::Image>()->FillAmount(); }
    bool Shown(const std::string& path) {
        eng::GameObject* go = At("Match/StartPanel/" + path);
        return go && go->ActiveInHierarchy();
    }
    template <class T>
    T* TopModal() {
        if (Canvas().Modals().empty()) return nullptr;
        eng::GameObject* go = Canvas().Modals().back().ui.Get();
        return go ? go->GetComponent<T>() : nullptr;
    }
    std::shared_ptr<Base::Util::LocalStoreSdk> Sdk;
    GM::GameApp* App = nullptr;
};

TEST_F(StartScreenTest, TheFirstLaunchAsksConsentBeforeTheSdkAndCancelQuits) {
    // No consent is stored at this point, so the modal is already open when the base SetUp
    // returns.
    auto* modal = TopModal<GM::PrivacyModal>();
    ASSERT_NE(modal, nullptr);
    EXPECT_FALSE(Sdk->Initialised());
    EXPECT_EQ(Sdk->LoginCount(), 0);
    ASSERT_TRUE(Click(modal->Child("Content/CancelBtn")));
    EXPECT_TRUE(eng::Application::QuitRequested());
    // Cancelling stores nothing, and the SDK stays untouched even though the application is
    // quitting.
    EXPECT_EQ(eng::Settings::GetInt(GM::StartPanel::PrivacyKey), 0);
    EXPECT_FALSE(Sdk->Initialised());
}

TEST_F(StartScreenTest, OkStoresTheConsentClosesTheModalAndLogsIn) {
    auto* modal = TopModal<GM::PrivacyModal>();
    ASSERT_NE(modal, nullptr);
    // No frame passes between this click and the checks. Storing the consent, closing the modal,
    // login, the compliance answer and the start of loading all happen inside the click.
    ASSERT_TRUE(Click(modal->Child("Content/OkBtn")));
    EXPECT_EQ(eng::Settings::GetInt(GM::StartPanel::PrivacyKey), 1);
    EXPECT_EQ(TopModal<GM::PrivacyModal>(), nullptr);
    EXPECT_TRUE(Sdk->Initialised());
    EXPECT_EQ(Sdk->LoginCount(), 1);
    EXPECT_EQ(Sdk->LastScopes(), std::vector<std::string>{"public_profile"});
    EXPECT_TRUE(Panel()->LoadStarted());
    EXPECT_TRUE(Logs.Contains("TapComplianceCallback:500 s:"));
    // The next launch logs in at once, with the account it has.
    Relaunch();
    EXPECT_EQ(TopModal<GM::PrivacyModal>(), nullptr);
    // Still 1 after the second launch: the existing account is reused, and compliance is asked
    // with its id.
    EXPECT_EQ(Sdk->LoginCount(), 1);
    EXPECT_FALSE(Sdk->ComplianceUnionId().empty());
    EXPECT_TRUE(Panel()->LoadStarted());
}

TEST_F(StartScreenTest, TheBarFillsOnItsTimingsWithTheClockReadyOrWaitsForIt) {
    struct Case {
        bool ClockReady;
        std::vector<std::pair<double, float>> Fills;  // real seconds after the answer, fill then
    };
    // With the clock ready the bar gains 0.5 per second: 0.1 at 0.2 s, 0.8 at 1.6 s, full at 2 s.
    // Without it, the bar reaches 0.2 at 0.4 s and is still there at 2 s.
    const Case cases[] = {
        {true, {{0.2, 0.1f}, {0.4, 0.2f}, {0.8, 0.4f}, {1.2, 0.6f}, {1.6, 0.8f}}},
        {false, {{0.4, 0.2f}, {2.0, 0.2f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ClockReady);
        // Stored consent lets the relaunch go straight to login. The clock flag must also be set
        // before the scene loads, as the bar begins with the answer.
        eng::Settings::SetInt(GM::StartPanel::PrivacyKey, 1);
        App->IsInitFinish = c.ClockReady;
        Relaunch();  // the store stand-in answers 500 at once
        ASSERT_TRUE(Panel()->LoadStarted());
        double t = 0;
        for (auto [at, fill] : c.Fills) {
            // The table holds times since the answer, so each step advances only by the difference
            // from the last one.
            Advance(at - t);
            t = at;
            EXPECT_NEAR(Fill(), fill, 0.03) << "at " << at;
            EXPECT_FALSE(Shown("StartBtn"));
        }
        if (!c.ClockReady) {
            App->IsInitFinish = true;
            Frames(1);
            Advance(0.4);
            EXPECT_NEAR(Fill(), 0.6, 0.05);  // from 0.2 to 1 in 0.8 s
        }
        // Passes the end in both cases: 1.6 + 0.5 = 2.1 s of the 2 s bar, or 0.4 + 0.5 = 0.9 s of
        // the 0.8 s that remained.
        Advance(0.5);
        EXPECT_TRUE(Shown("StartBtn"));
        EXPECT_FALSE(Shown("Progress"));
        // The bar is emptied as it is hidden, not left full.
        EXPECT_FLOAT_EQ(Fill(), 0);
    }
}

TEST_F(StartScreenTest, ASecondAnswer500StartsNoSecondBarAndAnyOtherAnswerQuits) {
    eng::Settings::SetInt(GM::StartPanel::PrivacyKey, 1);
    App->IsInitFinish = true;
    Relaunch();  // the first 500
    // The callback the panel gives the SDK is taken here so that the test can send further answers
    // itself.
    auto answer = Panel()->TapComplianceCallback();
    Advance(1.2);
    answer(500, "again");
    Advance(0.2);
    // 1.4 s at 0.5 per second is 0.7. A second routine starting from zero would have pulled the
    // fill back down.
    EXPECT_NEAR(Fill(), 0.7, 0.03);  // the first routine goes on undisturbed
    EXPECT_FALSE(eng::Application::QuitRequested());
    answer(403, "minor");
    EXPECT_TRUE(eng::Application::QuitRequested());
    EXPECT_TRUE(Logs.Contains("TapComplianceCallback:403 s:minor"));
}

TEST_F(StartScreenTest, LinksOpenTheAgreementModalOrOnlyWebAddresses) {
    // The two link ids open the same modal and differ in which of its two text blocks is active.
    GM::PrivacyText::OpenLink("yhxy");
    eng::GameObject* modal = Canvas().Modals().back().ui.Get();
    ASSERT_NE(modal, nullptr);
    EXPECT_EQ(modal->Name(), "PrivacyXieYiModal");
    EXPECT_FALSE(modal->GetTransform().Find("Content/Desc")->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(modal->GetTransform().Find("Content/Desc2")->GetGameObject()->ActiveSelf());
    GM::PrivacyText::OpenLink("yszc");
    // The second link's modal is now the top one, so the pointer has to be fetched again.
    modal = Canvas().Modals().back().ui.Get();
    EXPECT_TRUE(modal->GetTransform().Find("Content/Desc")->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(modal->GetTransform().Find("Content/Desc2")->GetGameObject()->ActiveSelf());
    // The first two have schemes that are not for the web, and the third is a web address with a
    // space in it. Only the last may reach the browser.
    for (const char* link :
         {"javascript:alert(1)", "file:///etc/passwd", "https://example.org/a b", "https://example.org/p"})
        GM::PrivacyText::OpenLink(link);
    EXPECT_EQ(OpenedUrls(), std::vector<std::string>{"https://example.org/p"});
}

TEST_F(StartScreenTest, EnglishShowsNoAgreementAndStartsAtOnceChineseNeedsTheToggle) {
    eng::Settings::SetInt(GM::StartPanel::PrivacyKey, 1);
    App->IsInitFinish = true;
    for (const char* language : {"en", "zh"}) {
        SCOPED_TRACE(language);
        // The English pass ends with the agreement stored as 1. Without this deletion the Chinese
        // pass would begin with it already given.
        eng::Settings::DeleteKey(GM::StartPanel::XieYiKey);
        Relaunch(language);
        const bool chinese = std::string(language) == "zh";
        EXPECT_EQ(Shown("TitleZh"), chinese);
        EXPECT_EQ(Shown("TitleEn"), !chinese);
        EXPECT_EQ(Shown("Zh/XieYi"), chinese);
        // Longer than the 2 s the bar needs, so the start button is out.
        Advance(2.2);
        ASSERT_TRUE(Shown("StartBtn"));
        // In Chinese the first click only brings up a tip: the agreement stays unstored and the
        // scene unchanged. After the toggle is set, the same button goes through.
        if (chinese) {
            ASSERT_TRUE(Click("Match/StartPanel/StartBtn"));
            EXPECT_NE(TopModal<GM::DialogTip>(), nullptr);
            EXPECT_EQ(eng::Settings::GetInt(GM::StartPanel::XieYiKey), 0);
            ASSERT_NE(Panel(), nullptr);  // still in the start scene
            // The tip lies over the panel and is closed before the start button is clicked again.
            Canvas().CloseModal();
            Frames(1);
            At("Match/StartPanel/Zh/XieYi/Toggle")->GetComponent<eng::Toggle>()->SetIsOn(true);
        }
        ASSERT_TRUE(Click("Match/StartPanel/StartBtn"));
        Frames(1);
        // The value is stored in English too, although no agreement row was shown.
        EXPECT_EQ(eng::Settings::GetInt(GM::StartPanel::XieYiKey), 1);
        EXPECT_NE(GM::MainPanel::Instance(), nullptr) << "the scene \"Game\" is loaded";
    }
}

}  // namespace
