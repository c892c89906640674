// The settings modal and the language picker.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include <fstream>
#include "Base/i18n/I18NTranslation.h"
#include "Main/Common/AudioManager.h"
#include "Main/UI/Common/WebPages.h"
#include "Main/UI/LanChooseModal.h"
#include "Main/UI/SetupModal.h"
#include "Save/GameRuntimeData.h"
#include "engine/io/DeploymentSettings.h"
#include "engine/io/SaveFile.h"
#include "engine/io/Settings.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "support/UiScreenFixture.h"

namespace {

using Base::Util::i18n::I18NTranslation;

// Fixture for the settings modal, run in Chinese, which is why labels are compared with Chinese
// text. Open() shows the modal on the canvas and returns its component, and CloseAll() clears it
// together with anything stacked on top, so a test can close and reopen to see what was really
// stored.
class SetupModalTest : public support::UiScreenTest {
protected:
    void SetUp() override {
        // The language is static state, set before the base builds the screen so that its texts
        // come out in Chinese. TearDown puts English back for the tests that follow.
        I18NTranslation::SetLanguage("zh");
        UiScreenTest::SetUp();
    }
    void TearDown() override {
        UiScreenTest::TearDown();
        I18NTranslation::SetLanguage("en");
    }
    GM::SetupModal* Open() {
        eng::GameObject* go = Canvas().ShowModal(GM::SetupModal::TemplatePath);
        // One frame lets the new modal start up before its parts are read.
        Frames(1);
        return go ? go->GetComponent<GM::SetupModal>() : nullptr;
    }
    void CloseAll() {
        while (Canvas().HasModal()) Canvas().CloseModal();
        Frames(1);
    }
    static std::string TextAt(GM::SetupModal& m, const char* path) {
        return m.ChildComponent<eng::Text>(path)->GetText();
    }
    static eng::Toggle* ToggleAt(GM::SetupModal& m, const char* path) { return m.ChildComponent<eng::Toggle>(path); }
};

TEST_F(SetupModalTest, ThePlayerIdIsTwoLettersAndNineDigitsMadeOnceAndShown) {
    // The ids are random, so one good sample proves little. Twenty are checked for length and for
    // the letter and digit counts.
    for (int i = 0; i < 20; ++i) {
        const std::string id = GM::SetupModal::GenerateRandomString();
        ASSERT_EQ(id.size(), 11u);
        EXPECT_EQ(std::count_if(id.begin(), id.end(), [](unsigned char ch) { return std::isalpha(ch); }), 2) << id;
        EXPECT_EQ(std::count_if(id.begin(), id.end(), [](unsigned char ch) { return std::isdigit(ch); }), 9) << id;
    }
    // The id must still be missing here, or the test could not show that opening the modal is what
    // creates it.
    ASSERT_TRUE(GameRuntimeData::Instance().UserId.empty());
    GM::SetupModal* modal = Open();
    ASSERT_NE(modal, nullptr);
    const std::string id = GameRuntimeData::Instance().UserId;
    ASSERT_EQ(id.size(), 11u);
    EXPECT_EQ(TextAt(*modal, "Content/Title2Bg/Text"), "玩家ID:" + id);
    EXPECT_FALSE(modal->Child("Content/UploadSaveBtn")->ActiveSelf());
    CloseAll();
    // Memory is cleared after the flush, so the second opening can only find the id in the file.
    // An equal id then shows that none was made anew.
    eng::SaveFile::Flush();
    GameRuntimeData::Clear();
    modal = Open();
    EXPECT_EQ(GameRuntimeData::Instance().UserId, id);
    EXPECT_EQ(TextAt(*modal, "Content/Title2Bg/Text"), "玩家ID:" + id);
}

TEST_F(SetupModalTest, TogglesWriteTheirKeysAndComeBackAsSetWithoutRaisingAnything) {
    struct Row {
        const char* Path;
        const char* Key;
    };
    const Row rows[] = {{"Content/List/Sound/Toggle", "sound"},
                        {"Content/List/Music/Toggle", "music"},
                        {"Content/List/Shake/Toggle", "vibrate"}};
    GM::SetupModal* modal = Open();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Key);
        EXPECT_TRUE(ToggleAt(*modal, r.Path)->IsOn()) << "on when nothing is stored";
        ASSERT_TRUE(Click(modal->Child(r.Path)));
        // The fallback is 1, so a key that was never written would read as 1 and fail the check.
        EXPECT_EQ(eng::Settings::GetInt(r.Key, 1), 0);
    }
    EXPECT_FALSE(Base::Util::AudioManager::MusicOn());
    EXPECT_FALSE(Base::Util::AudioManager::SoundOn());
    // Restarted: the toggles show what was stored, and setting them up changes nothing.
    CloseAll();
    eng::Settings::Reload();
    // The audio manager is now on while the stored key is still 0. If setting the toggle to off
    // raised its listener, the music would be switched off again, and the check after the loop
    // would see it.
    Base::Util::AudioManager::SetMusicOn(true);
    modal = Open();
    for (const Row& r : rows) {
        EXPECT_FALSE(ToggleAt(*modal, r.Path)->IsOn()) << r.Key;
        EXPECT_EQ(eng::Settings::GetInt(r.Key, 1), 0) << r.Key;
    }
    EXPECT_TRUE(Base::Util::AudioManager::MusicOn()) << "setting up raised the music listener";
    // The click above switched sound off in static state that outlives this test, so it is
    // switched on again.
    Base::Util::AudioManager::SetSoundOn(true);
}

TEST_F(SetupModalTest, ThePickerAppliesALanguageAtOnceAndIgnoresOnesThatCannotBeChosen) {
    GM::SetupModal* modal = Open();
    EXPECT_EQ(TextAt(*modal, "Content/List/Lan/ValueBg/Value"), "简体中文");
    ASSERT_TRUE(Click(modal->Child("Content/List/Lan")));
    Frames(1);
    // The picker is stacked on the settings modal, which stays open beneath it.
    ASSERT_EQ(Canvas().Modals().size(), 2u);
    eng::GameObject* picker = Canvas().Modals().back().ui.Get();
    eng::Transform* list = picker->GetTransform().Find(GM::LanChooseModal::ListPath);
    ASSERT_EQ(list->ChildCount(), 10);
    for (int i = 0; i < list->ChildCount(); ++i)
        EXPECT_EQ(list->GetChild(i)->GetGameObject()->Name(), GM::LanChooseModal::Codes[i]);
    // The entry object carries no text itself; the label sits on its child named Text.
    EXPECT_EQ(list->Find("fa")->GetGameObject()->GetComponent<eng::Text>() == nullptr, true);
    EXPECT_EQ(list->Find("fa/Text")->GetGameObject()->GetComponent<eng::Text>()->GetText(), "Français");
    // This language is listed but cannot be chosen, so the click changes neither the code nor the
    // stack of modals.
    ASSERT_TRUE(Click(list->Find("fa")->GetGameObject()));
    EXPECT_EQ(I18NTranslation::lanCode, "zh");
    EXPECT_EQ(Canvas().Modals().size(), 2u) << "the picker stays open";
    ASSERT_TRUE(Click(list->Find("en")->GetGameObject()));
    Frames(1);
    EXPECT_EQ(I18NTranslation::lanCode, "en");
    EXPECT_EQ(eng::Settings::GetString(I18NTranslation::LanCodeKey), "en");
    // A valid choice closes the picker alone. The settings modal below is the same object as
    // before and shows the new language without being reopened.
    EXPECT_EQ(Canvas().Modals().size(), 1u);
    EXPECT_EQ(TextAt(*modal, "Content/List/Lan/ValueBg/Value"), "English");
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test. The id after the prefix is random.
    EXPECT_EQ(TextAt(*modal, "Content/Title2Bg/Text").rfind("Player ID:", 0), 0u) << "translated texts switch at once";
    EXPECT_EQ(I18NTranslation::GetSaveLanguage(), "en") << "the next launch starts in English";
}

TEST_F(SetupModalTest, WebPagesOpenOnlyTheirHttpAddressesAndAnEmptyOneLogsOnce) {
    const auto file = Dirs.Root() / "holdout.json";
    // The stream is a temporary, destroyed at the end of this statement, so the file is complete
    // and closed before its path is handed over.
    std::ofstream(file)
        << R"json({"privacyUrl": "https://example.org/privacy", "moreGamesUrl": "javascript:alert(1)", "communityUrl": ""})json";
    eng::DeploymentSettings::SetPath(file);
    // The note of what has been logged is kept between calls. It is cleared so that an earlier
    // test cannot use up the one message expected here.
    GM::WebPages::ResetLogged();
    GM::SetupModal* modal = Open();
    // The last button is clicked twice on purpose: two clicks on an empty address must still give
    // one log entry.
    for (const char* button : {"Content/PrivateBtn", "Content/MoreBtn", "Content/DescTap", "Content/DescTap"})
        ASSERT_TRUE(Click(modal->Child(button)));
    EXPECT_EQ(OpenedUrls(), std::vector<std::string>{"https://example.org/privacy"});
    int logged = 0;
    // Each comparison adds 0 or 1, so the sum is the number of matching entries.
    for (const auto& e : Logs.Entries())
        logged += e.Message.find("\"communityUrl\" has no address") != std::string::npos;
    EXPECT_EQ(logged, 1);
    // Takes the path to this test's own file out of the static settings again.
    eng::DeploymentSettings::SetPath({});
}

}  // namespace
