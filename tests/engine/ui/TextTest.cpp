// Text layout with the headless measurer: rich text, links, auto-size and preferred sizes.
#include "UiFixture.h"
#include "engine/res/Catalogues.h"
#include "engine/ui/Text.h"

using namespace eng;
using namespace uitest;

namespace {

class TextTest : public UiTest {
protected:
    Text& MakeText(const std::string& s, Vector2 size, float fontSize = 20) {
        Text* t = Node("Label", nullptr, {}, size).GetGameObject()->AddComponent<Text>();
        t->SetText(s);
        t->FontSize = fontSize;
        return *t;
    }
};

TEST_F(TextTest, RichTextTagsColourBreakAndLink) {
    Text& t = MakeText("Read <color=#FF0000>the</color><br><link=\"yszc\">policy</link> <b>now</b> <x>", {1000, 200});
    const TextLayout& l = t.Layout();
    EXPECT_EQ(l.Plain, "Read the\npolicy now <x>");
    EXPECT_EQ(l.LineCount, 2);
    ASSERT_EQ(l.Links.size(), 1u);
    EXPECT_EQ(l.Links[0].Id, "yszc");
    EXPECT_EQ(l.Links[0].Text, "policy");
    ASSERT_GE(l.Glyphs.size(), 6u);
    EXPECT_FALSE(l.Glyphs[0].Tint.has_value());
    EXPECT_EQ(l.Glyphs[5].Tint, Color::FromHex("#FF0000"));  // 't' of "the"
    t.RichText = false;
    EXPECT_EQ(t.Layout().Plain, "Read <color=#FF0000>the</color><br><link=\"yszc\">policy</link> <b>now</b> <x>");
}

TEST_F(TextTest, LinksAreFoundUnderTheirWords) {
    // Top-left aligned in a 440 x 200 box centred on the screen: glyphs 11 units wide, lines 24 high.
    Text& t = MakeText("See <link=yszc>privacy</link> and <link=\"yhxy\">terms</link>", {440, 200});
    float left = 540 - 220, top = 1170 + 100;
    auto at = [&](int column, int line) { return Vector2{left + 11 * column + 5.5f, top - 24 * line - 12}; };
    EXPECT_EQ(t.LinkIdAt(at(5, 0), nullptr), std::optional<std::string>("yszc"));   // "privacy" starts at 4
    EXPECT_EQ(t.LinkIdAt(at(17, 0), nullptr), std::optional<std::string>("yhxy"));  // "terms" starts at 16
    EXPECT_EQ(t.LinkIdAt(at(1, 0), nullptr), std::nullopt);
    EXPECT_EQ(t.LinkIdAt(at(5, 1), nullptr), std::nullopt);
    // Wrapped onto two lines, a link spans both: each line has its box.
    Text& narrow = MakeText("ab <link=long>cdefgh ijklmn</link>", {110, 200});
    ASSERT_EQ(narrow.Layout().Links.size(), 1u);
    EXPECT_EQ(narrow.Layout().LineCount, 2);
    EXPECT_EQ(narrow.Layout().Links[0].Boxes.size(), 2u);
}

TEST_F(TextTest, AutoSizeStaysWithinItsBounds) {
    struct Case {
        const char* Text;
        Vector2 Box;
        bool Wrap;
        float Expected;
    };
    // 20 characters of 0.55 x size; one line is 1.2 x size high.
    const char* twenty = "aaaaaaaaaaaaaaaaaaaa";
    const Case cases[] = {
        {twenty, {2000, 200}, false, 72},                     // room for the maximum
        {twenty, {440, 200}, false, 40},                      // 20 x 0.55 x 40 = 440
        {twenty, {440, 30}, false, 25},                       // 1.2 x 25 = 30
        {twenty, {50, 10}, false, 18},                        // nothing fits: the minimum
        {twenty, {440, 200}, true, 72},                       // wrapped: two lines of 11 fit at the maximum
        {twenty, {440, 100}, true, 41},                       // two lines of 19 and 1; 42 would be 100.8 high
        {"\xE4\xBD\xA0\xE5\xA5\xBD", {100, 100}, false, 50},  // two CJK characters of the font size each
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        Text& t = MakeText(c.Text, c.Box);
        t.AutoSize = true;
        t.WordWrap = c.Wrap;
        t.FontSizeMin = 18;
        t.FontSizeMax = 72;
        EXPECT_FLOAT_EQ(t.RenderedFontSize(), c.Expected);
        EXPECT_FLOAT_EQ(t.Layout().FontSize, c.Expected);
    }
}

TEST_F(TextTest, PreferredSizeAndAlignment) {
    Text& t = MakeText("abcd efgh", {55, 500});
    EXPECT_FLOAT_EQ(t.PreferredWidth(), 9 * 11);
    EXPECT_FLOAT_EQ(t.PreferredHeight(), 2 * 24);  // wrapped at the space
    t.SetText("ab");
    t.Alignment = TextAlignment::BottomRight;
    const TextLayout& l = t.Layout();
    ASSERT_EQ(l.Glyphs.size(), 2u);
    EXPECT_FLOAT_EQ(l.Glyphs[1].Box.X + l.Glyphs[1].Box.Width, 27.5f);
    EXPECT_FLOAT_EQ(l.Glyphs[1].Box.Y, -250);
}

TEST_F(TextTest, FontMaterialGivesTheOutline) {
    Text& t = MakeText("x", {100, 100});
    auto font = Fonts::Find("FontMaterials/DouyinSansBold Atlas Material_balck56");
    ASSERT_TRUE(font);
    t.SetFontMaterial("FontMaterials/DouyinSansBold Atlas Material_balck56");
    EXPECT_FLOAT_EQ(t.OutlineWidth, font->OutlineWidth);
    EXPECT_EQ(t.OutlineColor, font->OutlineColor);
}

}  // namespace
