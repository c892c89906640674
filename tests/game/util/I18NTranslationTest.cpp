/*
 * Runs translation lookups against a temporary copy of the project's tables in which the language
 * table is swapped for the four rows below. Expected strings therefore depend on these rows and
 * not on the shipped texts. The current language code, the change callback and the loaded tables
 * are static state shared by the tests, so the fixture puts them back before and after each one.
 * The tests go from plain lookups to placeholders, then to live labels that follow a language
 * change, and end with the mapping from device languages to game codes.
 */
#include "Base/i18n/I18NTranslation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Base/Util/TablesUtil.h"
#include "Base/i18n/I18NTextMeshProUGUI.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "engine/io/Settings.h"
#include "engine/platform/Application.h"
#include "holdout_paths.h"
#include "support/TempDirs.h"

namespace fs = std::filesystem;
using Base::Util::TablesUtil;
using Base::Util::i18n::I18NTextMeshProUGUI;
using Base::Util::i18n::I18NTranslation;

namespace {

// The project's tables with a small language table of our own.
const char* const kLanguageRows = R"([
  {"id": "1", "zh": "攻击", "zh_tw": "攻擊", "en": "Attack", "ja": "攻撃", "han": "공격", "fa": "Attaque",
   "ew": "Атака", "pty": "Ataque", "xby": "Ataque", "de": "Angriff"},
  {"id": "2", "zh": "{0}/{1}", "zh_tw": "{0}/{1}", "en": "{0}/{1}", "ja": "", "han": "", "fa": "", "ew": "",
   "pty": "", "xby": "", "de": ""},
  {"id": "3", "zh": "第{0}关{{x}}", "zh_tw": "", "en": "Level {0,3}|{1,-2}|{0:D2}", "ja": "", "han": "",
   "fa": "", "ew": "", "pty": "", "xby": "", "de": ""},
  {"id": "4", "zh": "等级", "zh_tw": "等級", "en": " level", "ja": "", "han": "", "fa": "", "ew": "",
   "pty": "", "xby": "", "de": ""}
])";

class Translation : public support::TempDirTest {
protected:
    // The order matters: the copied files and the replaced table must be on disk before the root
    // is switched and the tables are loaded from it.
    void SetUp() override {
        const fs::path json = Dirs.Root() / "res" / "GenerateDatas" / "json";
        fs::create_directories(json);
        const fs::path source = fs::path(HOLDOUT_SOURCE_DIR) / "data" / "Resources" / "GenerateDatas" / "json";
        for (const auto& entry : fs::directory_iterator(source))
            fs::copy_file(entry.path(), json / entry.path().filename());
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before Load reads the file. Truncating drops the copied rows.
        std::ofstream(json / "common_tblanguage.json", std::ios::trunc) << kLanguageRows;
        eng::Resources::SetRoot(Dirs.Root() / "res");
        TablesUtil::Unload();
        TablesUtil::Load();
        // Tests rely on starting with no language chosen: the first lookup expects the zh column
        // and DeviceLanguage expects an empty saved code.
        I18NTranslation::lanCode.clear();
        I18NTranslation::LanChangeAction = nullptr;
        I18NTranslation::Reset();
    }
    void TearDown() override {
        eng::Engine::Reset();
        TablesUtil::Unload();
        eng::Resources::ResetRoot();
        I18NTranslation::lanCode.clear();
        // A test may leave a lambda here that captures its own locals by reference, so it must not
        // outlive the test.
        I18NTranslation::LanChangeAction = nullptr;
        eng::Application::SetSystemLanguage("");
    }
};

TEST_F(Translation, LooksUpTheCurrentLanguageColumn) {
    EXPECT_EQ(I18NTranslation::FormatText("1"), "攻击");  // no language yet: Zh
    // The last two codes match no language: "xx" is unknown and "EN" differs in case, and both end
    // up with the zh text.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"zh", "攻击"},  {"zhTw", "攻擊"},  {"en", "Attack"},  {"ja", "攻撃"}, {"han", "공격"},
        {"ew", "Атака"}, {"pty", "Ataque"}, {"de", "Angriff"}, {"xx", "攻击"}, {"EN", "攻击"}};
    for (const auto& [code, text] : cases) {
        I18NTranslation::SetLanguage(code);
        EXPECT_EQ(I18NTranslation::FormatText("1"), text) << code;
    }
    EXPECT_EQ(I18NTranslation::FormatText("999"), "");
    EXPECT_EQ(I18NTranslation::FormatText(""), "");
    I18NTranslation::SetLanguage("en");
    // The texts are joined without a separator; the blank in the result comes from row 4, "
    // level".
    EXPECT_EQ(I18NTranslation::FormatText2("1", "4", {}, "!"), "Attack level!");
    EXPECT_EQ(I18NTranslation::FormatText2("1", "999", {}, ""), "Attack");
    // An unknown first id empties the whole result, suffix included, whereas an unknown second id
    // just adds nothing.
    EXPECT_EQ(I18NTranslation::FormatText2("999", "1", {}, "!"), "");
}

TEST_F(Translation, Placeholders) {
    I18NTranslation::SetLanguage("en");
    EXPECT_EQ(I18NTranslation::FormatText("2", {"3", "5"}), "3/5");
    // When formatting fails the raw text comes back, not a partly filled one such as "3/{1}".
    EXPECT_EQ(I18NTranslation::FormatText("2", {"3"}), "{0}/{1}");  // index beyond the parameters
    EXPECT_EQ(I18NTranslation::FormatText("2"), "{0}/{1}");         // no parameters, no formatting
    // {0,3} right-aligns "7" in three columns, {1,-2} left-aligns "a" in two, and D2 has no effect
    // because parameters are strings, so the last part is "7" and not "07".
    EXPECT_EQ(I18NTranslation::FormatText("3", {"7", "a"}), "Level   7|a |7");
    I18NTranslation::SetLanguage("zh");
    EXPECT_EQ(I18NTranslation::FormatText("3", {"7"}), "第7关{x}");

    // Rejected are an unclosed or stray brace, a name or negative number as index, and a comma
    // without a width. Doubled braces and blanks around the index are accepted.
    const std::vector<std::pair<std::string, bool>> formats{{"{0", false},   {"0}", false},   {"{x}", false},
                                                            {"{-1}", false}, {"{0,}", false}, {"a{{b}}", true},
                                                            {"{ 0 }", true}};
    for (const auto& [format, ok] : formats) {
        EXPECT_EQ(I18NTranslation::CompositeFormat(format, {"v"}).has_value(), ok) << format;
    }
}

TEST_F(Translation, SetLanguageStoresRefreshesAndRaises) {
    I18NTranslation::SetLanguage("zh");
    eng::GameObject* object = eng::GameObject::Create("Text");
    auto* text = object->AddComponent<I18NTextMeshProUGUI>("1");
    auto* count = object->AddComponent<I18NTextMeshProUGUI>("2");
    count->SetPrefix("> ");
    count->SetParamArr({"1", "9"});
    EXPECT_EQ(text->Text(), "攻击");
    EXPECT_EQ(count->Text(), "> 1/9");

    std::vector<std::string> raised;
    // Hooked up after the first SetLanguage, so the list holds just the change to zhTw.
    I18NTranslation::LanChangeAction = [&](const std::string& code) { raised.push_back(code); };
    I18NTranslation::SetLanguage("zhTw");
    // Nobody touched the label since the switch: SetLanguage itself refreshes the existing labels.
    EXPECT_EQ(text->Text(), "攻擊");
    EXPECT_EQ(raised, std::vector<std::string>{"zhTw"});
    EXPECT_EQ(I18NTranslation::GetSaveLanguage(), "zhTw");
    // Reloading before the read shows that the code reached the stored settings and not just
    // memory.
    eng::Settings::Reload();
    EXPECT_EQ(eng::Settings::GetString("lanCode"), "zhTw");

    text->SetSuffix("!");
    EXPECT_EQ(text->Text(), "攻擊!");
    // The suffix set before belongs to the label and survives a change of id.
    text->SetID("4");
    EXPECT_EQ(text->Text(), "等級!");
    count->SetID("");
    EXPECT_EQ(count->Text(), "> ") << "no id: a label of prefix and suffix";
    count->SetSuffix("12");
    EXPECT_EQ(count->Text(), "> 12");

    eng::Object::Destroy(object);
    // Destroy takes effect when a frame runs, so the registry is checked after one frame.
    eng::Engine::RunFrames(1);
    EXPECT_TRUE(I18NTranslation::Registered().empty());
    I18NTranslation::SetLanguage("en");  // nothing left to refresh
}

TEST_F(Translation, DeviceLanguage) {
    EXPECT_EQ(I18NTranslation::GetSaveLanguage(), "");
    // Script and region both count for Chinese: zh-Hans-HK is simplified despite its region, while
    // zh_HK with an underscore and an encoding suffix is traditional.
    const std::vector<std::pair<std::string, std::string>> devices{
        {"zh-CN", "zh"},     {"zh", "zh"},    {"zh-Hans-HK", "zh"}, {"zh-TW", "zhTw"}, {"zh_HK.UTF-8", "zhTw"},
        {"zh-Hant", "zhTw"}, {"en-US", "en"}, {"ja-JP", "ja"},      {"ko-KR", "han"},  {"ru", "ew"},
        {"pt-BR", "pty"},    {"fr-FR", "en"}, {"es-ES", "en"},      {"de-DE", "en"},   {"it-IT", "en"}};
    for (const auto& [device, code] : devices) {
        eng::Application::SetSystemLanguage(device);
        EXPECT_EQ(I18NTranslation::GetSystemLanguage(), code) << device;
    }
    // The plain mapping does give French its own code, but "fa" is not among the valid languages
    // below, and GetSystemLanguage answers "en" for the same device.
    EXPECT_EQ(I18NTranslation::CodeForDeviceLanguage("fr-FR"), "fa");
    EXPECT_EQ(I18NTranslation::ValidLanguages(),
              (std::vector<std::string>{"zh", "zhTw", "en", "pty", "han", "ja", "ew"}));
}

}  // namespace
