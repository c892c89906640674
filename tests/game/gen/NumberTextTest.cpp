// Number texts of the tables: what parses, and that the process locale changes nothing.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <locale>
#include <string>

#include "Base/Util/TablesUtil.h"
#include "Gen/NumberText.h"
#include "engine/io/Resources.h"
#include "engine/log/Log.h"
#include "holdout_paths.h"

using cfg::NumberText;

namespace {

// Checks the number parser and formatter first by themselves, then under a locale that writes the
// decimal point as a comma. TextCase rows hold what each of the three parsers must answer for one
// text. GermanLocale changes both the C++ and the C locale, since library number functions may
// follow either, and puts both back afterwards. Its test then loads the fixture tables too, so the
// checks made during loading run under the changed locale as well.
struct TextCase {
    const char* Text;
    // In these three fields an empty optional means that the parser must refuse the text.
    std::optional<double> Number;
    std::optional<double> PercentOrNumber;
    std::optional<int32_t> Int;
};

TEST(NumberText, ParsesPlainDecimalsOnly) {
    // Blanks around a number are accepted but not inside it. An exponent counts as a number but
    // not as an integer. 2147483648 is one above the int32 maximum, so only ParseInt refuses it,
    // while -2147483648 is the minimum and still fits.
    const TextCase cases[] = {
        {"12", 12, 12, 12},
        {" -3 ", -3, -3, -3},
        {"+5", 5, 5, 5},
        {"0.25", 0.25, 0.25, std::nullopt},
        {"1e3", 1000, 1000, std::nullopt},
        {"12.5%", std::nullopt, 0.125, std::nullopt},
        {"-20%", std::nullopt, -0.2, std::nullopt},
        {"%", std::nullopt, std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt, std::nullopt},
        {"0,5", std::nullopt, std::nullopt, std::nullopt},
        {"1 000", std::nullopt, std::nullopt, std::nullopt},
        {"inf", std::nullopt, std::nullopt, std::nullopt},
        {"nan", std::nullopt, std::nullopt, std::nullopt},
        {"2147483648", 2147483648.0, 2147483648.0, std::nullopt},
        {"-2147483648", -2147483648.0, -2147483648.0, INT32_MIN},
        {"3x", std::nullopt, std::nullopt, std::nullopt},
        {"+-1", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(NumberText::ParseNumber(c.Text), c.Number);
        auto p = NumberText::ParsePercentOrNumber(c.Text);
        // Stops the test on a mismatch, so that neither optional is read below while empty.
        ASSERT_EQ(p.has_value(), c.PercentOrNumber.has_value());
        if (p) {
            EXPECT_DOUBLE_EQ(*p, *c.PercentOrNumber);
        }
        EXPECT_EQ(NumberText::ParseInt(c.Text), c.Int);
    }
}

TEST(NumberText, SplitsAtTheGivenSeparator) {
    using V = std::vector<std::string_view>;
    // An empty text gives no parts at all, but an empty part between two separators is kept.
    EXPECT_EQ(NumberText::Split("", ","), V{});
    EXPECT_EQ(NumberText::Split("1,,2", ","), (V{"1", "", "2"}));
    EXPECT_EQ(NumberText::Split("1，2", NumberText::WideComma), (V{"1", "2"}));
    // When a text holds both commas the ASCII one is chosen, and the wide one is used when it
    // stands alone.
    EXPECT_EQ(NumberText::ParamSeparator("1，2,3"), ",");
    EXPECT_EQ(NumberText::ParamSeparator("1，2"), NumberText::WideComma);
}

// A C++ locale whose numbers use "," for the decimal point.
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The byte value 3, not the digit, is the group size: 1000 would be written as 1.000.
    std::string do_grouping() const override { return "\3"; }
};

// Switches the C locale to German when it can be found or built; restores everything afterwards.
class GermanLocale : public ::testing::Test {
protected:
    void SetUp() override {
        _oldCpp = std::locale();
        // Copied into a string because a later setlocale call may overwrite the text this pointer
        // refers to.
        _oldC = std::setlocale(LC_ALL, nullptr);
        // The locale owns the facet and deletes it with its last user. The C++ locale is set
        // before the C one because setting it can also affect the C locale.
        std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
        _cSwitched = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr || BuildGerman();
    }
    void TearDown() override {
        std::setlocale(LC_ALL, _oldC.c_str());
        std::locale::global(_oldCpp);
    }
    // Compiles the locale into the test's temporary directory and selects it from there. LOCPATH
    // is set only around the setlocale call that needs it. Returns false when localedef is missing
    // or fails, and the test then goes on under the C++ locale alone.
    bool BuildGerman() {
        auto dir = std::filesystem::path(::testing::TempDir()) / "holdout_locales";
        std::filesystem::create_directories(dir);
        std::string command = "localedef -i de_DE -f UTF-8 '" + (dir / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
        if (std::system(command.c_str()) != 0) return false;
        setenv("LOCPATH", dir.c_str(), 1);
        bool ok = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
        unsetenv("LOCPATH");
        return ok;
    }
    std::locale _oldCpp;
    std::string _oldC;
    bool _cSwitched = false;
};

TEST_F(GermanLocale, NumberTextsParseAsInTheCLocale) {
    if (_cSwitched) {
        // With a comma as the decimal point, strtod stops at the dot and returns 0.
        EXPECT_EQ(std::strtod("0.5", nullptr), 0.0);  // the locale really reads "," as the decimal point
    }
    EXPECT_EQ(NumberText::ParseNumber("0.5"), 0.5);
    EXPECT_EQ(NumberText::ParseNumber("0,5"), std::nullopt);
    EXPECT_DOUBLE_EQ(*NumberText::ParsePercentOrNumber("12.5%"), 0.125);
    EXPECT_EQ(NumberText::Format(0.25f), "0.25");

    eng::Log::SetEcho(false);
    Base::Util::TablesUtil::Unload();
    eng::Resources::SetRoot(std::filesystem::path(HOLDOUT_TEST_DIR) / "game" / "gen" / "fixtures");
    Base::Util::TablesUtil::Load();  // the wave and parameter texts are checked at load
    const auto& t = Base::Util::TablesUtil::Tables();
    // The wide comma separates the entries and the dot is the decimal point: 3 and 2.5. The text
    // is kept as written.
    EXPECT_EQ(t.TbLevel()[1].WaveInterval, "3，2.5");
    // Here a float is turned back into text, which must use a dot as well.
    EXPECT_EQ(t.TbSkillLevel().DataList()[0].TextField("Damage"), "0.25");
    EXPECT_EQ(t.TbSkill()[1001].ToString().find("damageInterval:0.5,") != std::string::npos, true);
    Base::Util::TablesUtil::Unload();
    eng::Resources::ResetRoot();
    eng::Log::SetEcho(true);
    // Placed last so that the checks above still run. It only marks the result as skipped.
    if (!_cSwitched) GTEST_SKIP() << "no German C locale on this machine; checked under the C++ locale only";
}

}  // namespace
