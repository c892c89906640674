// Font and size of texts per language, following language changes.
#include "Base/i18n/I18NLanListeners.h"
#include "Base/i18n/I18NTextMeshProFont.h"
#include "Base/i18n/I18NTranslation.h"
#include "Main/ResourceBinder.h"
#include "engine/ui/Text.h"
#include "support/UiScreenFixture.h"

namespace {

using namespace Base::Util::i18n;

// Changes the language through I18NTranslation and reads the result off plain text objects. The
// size and font components under test listen for the change and write to the text beside them.
// Each test starts in "zh", so that a later SetLanguage is a real change.
class LocalisationTest : public support::UiScreenTest {
protected:
    void SetUp() override {
        UiScreenTest::SetUp();
        I18NTranslation::SetLanguage("zh");
    }
    eng::Text* NewText(bool autoSize) {
        eng::GameObject* go = eng::GameObject::Create("Label", &Canvas().GetTransform());
        eng::RectTransform::Ensure(*go);
        auto* text = go->AddComponent<eng::Text>();
        text->AutoSize = autoSize;
        return text;
    }
};

TEST_F(LocalisationTest, SizesFollowTheLanguage) {
    eng::Text* plain = NewText(false);
    eng::Text* fitted = NewText(true);
    for (eng::Text* t : {plain, fitted}) {
        auto* size = t->GetGameObject()->AddComponent<I18NTextMeshProSize>();
        // Only "en" has an entry, so "zh" falls back to defSize, 44.
        size->i18NTextSizes = {{"en", 30}};
        size->defSize = 44;
        // The fields were filled after the component was added, so the first size is applied by
        // hand; later ones come with the language change.
        size->UpdateSize();
    }
    EXPECT_FLOAT_EQ(plain->FontSize, 44);
    I18NTranslation::SetLanguage("en");
    EXPECT_FLOAT_EQ(plain->FontSize, 30);
    EXPECT_FLOAT_EQ(fitted->FontSizeMax, 30);
    // A fitted text gets a range instead of a fixed size: the listed 30 as the maximum, with 20
    // below it.
    EXPECT_FLOAT_EQ(fitted->FontSizeMin, 20);
}

TEST_F(LocalisationTest, FontsFollowTheLanguageAndListenersGoWithTheirText) {
    eng::Text* text = NewText(false);
    auto* font = text->GetGameObject()->AddComponent<I18NTextMeshProFont>();
    font->lanFonts = {{"ja", "Fonts/ja", ""}};
    // Counted with the font's listener already registered, so destroying the text must bring the
    // count down by one.
    const int before = I18NLanListeners::Count();
    I18NTranslation::SetLanguage("ja");
    EXPECT_EQ(text->Font, "Fonts/ja");
    eng::Object::Destroy(text->GetGameObject());
    Frames(1);
    EXPECT_EQ(I18NLanListeners::Count(), before - 1);
    I18NTranslation::SetLanguage("en");  // no listener left on the destroyed text
}

// With no fonts of its own the component asks the binder, which gives zhtwFont for "zhTw" and
// defFont for "en".
TEST_F(LocalisationTest, UnlistedLanguagesFallBackToTheBoundFontsWhileTheBinderLives) {
    eng::GameObject* holder = eng::GameObject::Create("ResourceBinder");
    auto* binder = holder->AddComponent<GM::ResourceBinder>();
    binder->zhtwFont = "Fonts/zhtw";
    binder->defFont = "Fonts/def";
    eng::Text* text = NewText(false);
    text->GetGameObject()->AddComponent<I18NTextMeshProFont>();
    I18NTranslation::SetLanguage("zhTw");
    EXPECT_EQ(text->Font, "Fonts/zhtw");
    I18NTranslation::SetLanguage("en");
    EXPECT_EQ(text->Font, "Fonts/def");
    eng::Object::Destroy(holder);
    Frames(1);
    I18NTranslation::SetLanguage("zhTw");  // no binder: the text keeps its font
    EXPECT_EQ(text->Font, "Fonts/def");
}

}  // namespace
