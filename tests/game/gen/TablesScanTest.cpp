// Tables read straight from their text give what their parsed documents give: the same rows, or the same
// refusal.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Base/Util/TablesUtil.h"
#include "Gen/LoadError.h"
#include "Gen/Tables.h"
#include "engine/io/Files.h"
#include "engine/log/Log.h"
#include "holdout_paths.h"

namespace fs = std::filesystem;

namespace {

// Rows are compared by their ToString text in DataList order, so a difference in row count, order
// or printed field makes two lists unequal.
template <class T>
std::vector<std::string> RowTexts(const T& table) {
    std::vector<std::string> texts;
    for (const auto& row : table.DataList()) texts.push_back(row.ToString());
    return texts;
}

// The rows (as debug texts) or the refusal of table T built one way.
template <class T, class Source>
std::vector<std::string> Built(const Source& source) {
    // The try spans both the constructor and the reading of its rows. Only cfg::LoadError counts
    // as a refusal; another exception leaves the helper and fails the test.
    try {
        return RowTexts(T(source));
    } catch (const cfg::LoadError& e) {
        // A refusal becomes a list of one text, so it compares like rows do: two sources agree on
        // it only if both refuse with the same message.
        return {std::string("refused: ") + e.what()};
    }
}

// Parses first, then builds. Built already turns a refusal by the table into text, so the catch
// here is left with what ParseTable throws. Both use the same "refused: " form, so the comparison
// does not care which stage refused.
template <class T>
std::vector<std::string> FromDocument(const std::string& text) {
    try {
        return Built<T>(cfg::detail::ParseTable(T::FileName, text));
    } catch (const cfg::LoadError& e) {
        return {std::string("refused: ") + e.what()};
    }
}

// Holds whichever way the table took the text, by the scanner or through its document, so it
// cannot tell which one ran. The message is cut to 200 bytes because some texts are much longer.
template <class T>
void ExpectSameAsDocument(const std::string& text) {
    EXPECT_EQ(Built<T>(cfg::TableText{text}), FromDocument<T>(text)) << text.substr(0, 200);
}

// Each shipped table is taken by the scanner (not read through its document) and reads as its document.
template <class... T>
void ExpectShippedScanned() {
    // The tag carries the table type alone, without building a table. The fold below calls the
    // lambda once per type, in list order.
    auto one = [](auto tag) {
        using Table = typename decltype(tag)::type;
        using R = typename Table::Record;
        const fs::path file = fs::path(HOLDOUT_SOURCE_DIR) / "data/Resources/GenerateDatas/json" /
                              (std::string(Table::FileName) + ".json");
        const std::string text = *eng::Files::ReadText(file);
        SCOPED_TRACE(Table::FileName);
        std::vector<R> rows;
        // Checked apart from the comparison below, which would also pass if the scanner gave up
        // and the table was read through its document.
        EXPECT_TRUE(cfg::detail::ScanRows(text, Table::FileName, rows));
        EXPECT_EQ(Built<Table>(cfg::TableText{text}), FromDocument<Table>(text));
    };
    (one(std::type_identity<T>{}), ...);
}

TEST(TablesScan, EveryShippedTableIsScannedAndReadsAsItsDocument) {
    using namespace cfg::common;
    // The list is kept by hand: a table left out of it is not covered by this test.
    ExpectShippedScanned<TbWeapon, TbSkill, TbLanguage, TbLevel, TbZombie, TbJingShi, TbEquip, TbEquipLevelUp,
                         TbMaterial, TbLevelUp, TbSkillLevel, TbSkillLevelUnlock, TbBaoXiang, TbStore, TbSign, TbTask,
                         TbLiBao, TbLiLian, TbHouseEquip, TbBuild, TbHouseEquipSkill, TbHouseLevelUp, TbHuoDong,
                         TbBossReward, TbYongBing, TbYongBingLevelUp, TbAchievement>();
}

TEST(TablesScan, TheRealLoaderGivesTheTablesOfTheDocuments) {
    eng::Log::SetEcho(false);
    // Makes the Load below start from nothing, whatever an earlier test in the same process left
    // loaded.
    Base::Util::TablesUtil::Unload();
    // This set is built through LoadByteBuf and owned by the test, so it exists beside the one
    // TablesUtil holds and the two can be compared.
    const cfg::Tables fromTrees(&Base::Util::TablesUtil::LoadByteBuf);
    Base::Util::TablesUtil::Load();
    const cfg::Tables& scanned = Base::Util::TablesUtil::Tables();
    // The counts compare the two sets as a whole; full row texts are compared for two tables, and
    // one field is read directly, without passing through ToString.
    EXPECT_EQ(scanned.RowCounts(), fromTrees.RowCounts());
    EXPECT_EQ(RowTexts(scanned.TbLanguage()), RowTexts(fromTrees.TbLanguage()));
    EXPECT_EQ(RowTexts(scanned.TbLevel()), RowTexts(fromTrees.TbLevel()));
    EXPECT_EQ(scanned.TbLevel()[1].Level1MonsterId, fromTrees.TbLevel()[1].Level1MonsterId);
    // scanned refers to the tables TablesUtil holds, so every use of it has to come before this
    // call.
    Base::Util::TablesUtil::Unload();
    eng::Log::SetEcho(true);
}

// For the equip cases Name is also the key looked up in the scanned set below, so renaming a case
// means renaming it there too.
struct TextCase {
    const char* Name;
    std::string Text;
};

// Both arguments are pasted in as raw JSON, so the caller supplies the quotes and may pass broken
// text. With name "x" in quotes and attack 1E+2 the row reads [{"id": 1, "name": "x", "attack":
// 1E+2}].
std::string Equip(const std::string& name, const std::string& attack = "10") {
    return R"([{"id": 1, "name": )" + name + R"(, "attack": )" + attack + "}]";
}

// Pastes speed in as raw number text; the other columns stay valid, so a refusal points at the
// speed. The last check of the test below finds the type column by its exact text and replaces 11
// characters, so its spacing must stay as it is.
std::string ZombieSpeed(const std::string& speed) {
    return R"([{"Id": 1, "name": "x", "desc": "x", "type": "1", "health": 100, "attack": 1, "gun_proof": 0.5,
 "fire_proof": 0.5, "ice_proof": 0.5, "wind_proof": 0.5, "electric_proof": 0.5, "energy_proof": 0.5,
 "physical_proof": 0.5, "blast_proof": 0.5, "move_speed": )" +
           speed + R"(, "attack_cd": 0.5, "show_scale": 0.1}])";
}

TEST(TablesScan, OddTextsReadAsTheirDocuments) {
    // The numbers sit just past their limits: 2147483648 and -2147483649 are one outside a 32-bit
    // int, 18446744073709551616 is 2^64, and -9223372036854775809 is one below the 64-bit minimum.
    const std::vector<TextCase> equip = {
        {"plain", Equip(R"("x")")},
        {"escapes", Equip(R"("a\"b\\c\/d\b\f\n\r\t")")},
        {"unicode escapes", Equip(R"("\u00e9\u4e2d\ud83d\ude00\u0000")")},
        {"upper hex", Equip(R"("\u00E9")")},
        {"lone high surrogate", Equip(R"("\ud83d")")},
        {"lone low surrogate", Equip(R"("\ude00x")")},
        {"high surrogate then letter", Equip(R"("\ud83dx")")},
        {"bad escape", Equip(R"("\x")")},
        {"short unicode escape", Equip(R"("\u12")")},
        {"utf8", Equip("\"\xE6\x99\xAE\xF0\x9F\x98\x80\xC3\xA9\"")},
        {"overlong", Equip("\"\xC0\x80\"")},
        {"surrogate in utf8", Equip("\"\xED\xA0\x80\"")},
        {"beyond U+10FFFF", Equip("\"\xF4\x90\x80\x80\"")},
        {"cut sequence", Equip("\"\xE6\x99\"")},
        {"lone continuation", Equip("\"\x80\"")},
        {"control character", Equip("\"a\tb\"")},
        {"delete character", Equip("\"a\x7f\"")},
        {"number -0", Equip(R"("x")", "-0")},
        {"fraction truncates", Equip(R"("x")", "-2.9")},
        {"exponent", Equip(R"("x")", "1E+2")},
        {"int range", Equip(R"("x")", "2147483648")},
        {"int range negative", Equip(R"("x")", "-2147483649")},
        {"beyond 64 bits", Equip(R"("x")", "18446744073709551616")},
        {"below int64", Equip(R"("x")", "-9223372036854775809")},
        {"int64 min", Equip(R"("x")", "-9223372036854775808")},
        {"leading zero", Equip(R"("x")", "01")},
        {"bare dot", Equip(R"("x")", "1.")},
        {"leading dot", Equip(R"("x")", ".5")},
        {"plus", Equip(R"("x")", "+1")},
        {"minus alone", Equip(R"("x")", "-")},
        {"exponent without digits", Equip(R"("x")", "1e")},
        {"overflow", Equip(R"("x")", "1e400")},
        {"underflow", Equip(R"("x")", "1e-400")},
        {"true", Equip(R"("x")", "true")},
        {"word", Equip(R"("x")", "nul")},
        {"duplicate key, last kept", R"([{"id": 1, "name": "x", "attack": "a", "attack": 4}])"},
        {"duplicate key, last bad", R"([{"id": 1, "name": "x", "attack": 4, "attack": "a"}])"},
        {"keys in another order", R"([{"attack": 3, "name": "y", "id": 2}])"},
        {"unknown keys", R"([{"id": 1, "more": {"a": [1, {"b": null}], "c": false}, "name": "x", "attack": 3}])"},
        {"missing key", R"([{"id": 1, "name": "x"}])"},
        {"deep unknown value",
         R"([{"id": 1, "name": "x", "attack": 3, "deep": )" + std::string(200, '[') + std::string(200, ']') + "}]"},
        {"white space", " \r\n\t[ { \"id\" : 1 ,\"name\":\"x\" , \"attack\" :3 } ] \n"},
        {"byte order mark", "\xEF\xBB\xBF" + Equip(R"("x")")},
        {"trailing comma in row", R"([{"id": 1, "name": "x", "attack": 3,}])"},
        {"trailing comma in rows", R"([{"id": 1, "name": "x", "attack": 3},])"},
        {"leading comma", R"([,{"id": 1, "name": "x", "attack": 3}])"},
        {"trailing text", Equip(R"("x")") + " x"},
        {"two documents", Equip(R"("x")") + "[]"},
        {"unclosed", R"([{"id": 1, "name": "x", "attack": 3})"},
        {"unclosed text", R"([{"id": 1, "name": "x)"},
        {"empty", ""},
        {"no rows", "[]"},
        {"root object", "{}"},
        {"row not an object", "[1]"},
        {"duplicate id", R"([{"id": 1, "name": "x", "attack": 3}, {"id": 1, "name": "y", "attack": 4}])"},
        {"comment", "[/* */]"},
    };
    // The texts the scanner takes itself; every other one (but the underflow, which the document takes as 0) it
    // leaves to the document.
    const std::set<std::string> scanned = {"plain",
                                           "escapes",
                                           "unicode escapes",
                                           "upper hex",
                                           "utf8",
                                           "delete character",
                                           "number -0",
                                           "fraction truncates",
                                           "exponent",
                                           "keys in another order",
                                           "unknown keys",
                                           "white space",
                                           "no rows",
                                           "duplicate id"};
    for (const auto& c : equip) {
        SCOPED_TRACE(c.Name);
        ExpectSameAsDocument<cfg::common::TbEquip>(c.Text);
        std::vector<cfg::CfgEquip> rows;
        // The underflow is still compared with its document above; only the scanner's own answer
        // to it is left open.
        if (std::string(c.Name) != "underflow") {
            // Checks both directions: a listed text must be scanned and an unlisted one must be
            // declined, so a scanner that starts accepting more fails here too. Duplicate ids are
            // listed because ScanRows takes both rows; what the table makes of them comes after
            // the scan.
            EXPECT_EQ(cfg::detail::ScanRows(c.Text, "common_tbequip", rows), scanned.contains(c.Name));
        }
    }

    // List columns are checked only for agreement with the document, not for who read them. 3e9
    // lies beyond a 32-bit int, and 50.9 and -5.9 bring fractions of both signs into a list.
    const std::vector<TextCase> task = {
        {"lists", R"([{"id": 1, "desc": "x", "total_num": 1, "material_id": [2, 46], "material_num": [50.9, -5.9]}])"},
        {"empty lists", R"([{"id": 1, "desc": "x", "total_num": 1, "material_id": [ ], "material_num": []}])"},
        {"lengths differ", R"([{"id": 1, "desc": "x", "total_num": 1, "material_id": [2], "material_num": []}])"},
        {"text in list", R"([{"id": 1, "desc": "x", "total_num": 1, "material_id": ["2"], "material_num": [1]}])"},
        {"trailing comma in list",
         R"([{"id": 1, "desc": "x", "total_num": 1, "material_id": [2,], "material_num": [1]}])"},
        {"list range", R"([{"id": 1, "desc": "x", "total_num": 1, "material_id": [3e9], "material_num": [1]}])"},
    };
    for (const auto& c : task) {
        SCOPED_TRACE(c.Name);
        ExpectSameAsDocument<cfg::common::TbTask>(c.Text);
    }

    // These probe the edges of a float: 3.4028235e38 is its largest value, 3.5e38 is past it,
    // 1e-50 is too small for it though not for a double, and 123456789012345678901 is an integer
    // too large for 64 bits.
    for (const std::string speed : {"0.1", "1", "-0.0", "3.4028235e38", "3.5e38", "1e-50", "123456789012345678901",
                                    "0.30000000000000004", "2.5e-3"}) {
        SCOPED_TRACE(speed);
        ExpectSameAsDocument<cfg::common::TbZombie>(ZombieSpeed(speed));
    }
    // A checked text column and a slot.
    ExpectSameAsDocument<cfg::common::TbZombie>(
        ZombieSpeed("1").replace(ZombieSpeed("1").find("\"type\": \"1\""), 11, "\"type\": \"4\""));
}

}  // namespace
