// Loading the configuration tables from small fixtures: lookups, by-name fields, references, load errors.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "Base/Util/TablesUtil.h"
#include "Gen/LoadError.h"
#include "engine/io/Resources.h"
#include "engine/log/Log.h"
#include "holdout_paths.h"

namespace fs = std::filesystem;
using Base::Util::TablesUtil;
using nlohmann::json;

namespace {

// Loads the tables from small fixture files and checks both the values read and the exact text of
// each refusal. The good-data tests call Loaded and look rows up by position, key or column name.
// Tests that need other data copy the fixtures to a temporary directory, change one file, and
// point the resource root at the copy before loading, because Load reads from the current root.
// BadTables runs that same path once for each BadCase. Tables, root and log echo are shared by the
// whole process, so the fixture resets them around each test.
const fs::path kFixtures = fs::path(HOLDOUT_TEST_DIR) / "game" / "gen" / "fixtures";

// Each test starts with nothing loaded and the root on the fixtures. Loading is left to the test,
// so it can change the root first.
class TablesLoad : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Log::SetEcho(false);
        TablesUtil::Unload();
        eng::Resources::SetRoot(kFixtures);
    }
    void TearDown() override {
        TablesUtil::Unload();
        eng::Resources::ResetRoot();
        eng::Log::SetEcho(true);
    }
    // The reference is good until TearDown unloads the tables, so tests may keep references and
    // pointers to rows throughout their body.
    const cfg::Tables& Loaded() {
        TablesUtil::Load();
        return TablesUtil::Tables();
    }
};

TEST_F(TablesLoad, EveryTableLoadsInFileOrder) {
    const auto& t = Loaded();
    auto counts = t.RowCounts();
    ASSERT_EQ(counts.size(), 28u);
    EXPECT_EQ(counts.front().first, "common_tbweapon");
    EXPECT_EQ(counts.back().first, "item_tbitem");
    // Counts are pairs of table name and row count, in load order.
    EXPECT_EQ(counts[2], (std::pair<std::string, std::size_t>{"common_tblanguage", 2}));
    // DataList is indexed by position in the file, not by id: the second row has id 8. The table's
    // own brackets take the id instead.
    EXPECT_EQ(t.TbWeapon().DataList()[1].Id, 8);
    EXPECT_EQ(t.TbWeapon().DataList()[1].Attack, 12.5f);
}

TEST_F(TablesLoad, SecondLoadKeepsTheSameTables) {
    const cfg::Tables* first = &Loaded();
    TablesUtil::Load();
    // Compares addresses, not contents: a second Load must leave the existing object in place, so
    // references taken earlier stay valid.
    EXPECT_EQ(&TablesUtil::Tables(), first);
}

TEST_F(TablesLoad, LookupsByEachKeyKind) {
    const auto& t = Loaded();
    EXPECT_EQ(t.TbWeapon()[8].Name, "108");
    EXPECT_EQ(t.TbEquipLevelUp().Get(2).Attack, 20);
    EXPECT_EQ(t.TbSign()[1].Num, 20);
    // This table is keyed by text, so the id is quoted even though it looks like a number.
    EXPECT_EQ(t.TbLanguage()["1148"].ZhTw, "開始");
    EXPECT_TRUE(t.TbMaterial().ContainsKey(3));
    EXPECT_FALSE(t.TbMaterial().ContainsKey(4));

    // A missing key has two outcomes: GetOrDefault returns null, while Get and the brackets throw.
    EXPECT_EQ(t.TbWeapon().GetOrDefault(99), nullptr);
    EXPECT_EQ(t.TbLanguage().GetOrDefault("nope"), nullptr);
    EXPECT_THROW(t.TbWeapon()[99], cfg::KeyNotFound);
    // The lookup error can also be caught as the standard out_of_range, so callers need not know
    // the cfg type.
    EXPECT_THROW(t.TbSign().Get(7), std::out_of_range);
    try {
        t.TbLanguage().Get("nope");
        // Reached only when Get did not throw.
        FAIL();
    } catch (const cfg::KeyNotFound& e) {
        EXPECT_STREQ(e.what(), "common_tblanguage: no row with key \"nope\"");
    }
    // The map points at the rows in DataList and holds no copies, so both ways lead to the same
    // object.
    EXPECT_EQ(t.TbWeapon().DataMap().at(1), &t.TbWeapon().DataList()[0]);
}

TEST_F(TablesLoad, ListOnlyTablesKeepRowsWithEqualIds) {
    const auto& rows = Loaded().TbSkillLevel().DataList();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].Damage, 0.25f);
    EXPECT_EQ(rows[1].Damage, 0.75f);
    // Rows 0 and 1 share a level but have damages 0.25 and 0.75, so neither has replaced the
    // other. Such a table has to be searched through its list.
    EXPECT_EQ(rows[0].Level, rows[1].Level);
}

TEST_F(TablesLoad, ConvertsColumnsAsTheFileFormatSays) {
    const auto& t = Loaded();
    const auto& weapon = t.TbWeapon()[1];
    // The notes give the fixture's numbers: a fraction in an integer column is cut toward zero, so
    // -2.9 becomes -2 and not -3.
    EXPECT_EQ(weapon.Order, 2);            // 2.9
    EXPECT_EQ(weapon.LevelupCostShi, -2);  // -2.9
    EXPECT_EQ(t.TbLevel()[1].PreviewMonster, (std::vector<int32_t>{1, 2}));
    // A text column keeps its wide comma and is not split, unlike the real list two lines above.
    EXPECT_EQ(t.TbLevel()[1].Level3MonsterId, "1，2");
    EXPECT_EQ(t.TbTask()[1].MaterialNum, (std::vector<int32_t>{50, 5}));
    EXPECT_TRUE(t.TbLiBao()[2].Devicel4.empty());
    EXPECT_EQ(t.TbSkill()[1001].PreId, "1000,1002");
}

TEST_F(TablesLoad, FloatsInIntListsTruncateTowardZero) {
    fs::path root = fs::path(::testing::TempDir()) / "tables_int_list_floats";
    // A run that stopped early may have left this directory behind, and fs::copy reports an error
    // when a target file already exists.
    fs::remove_all(root);
    fs::copy(kFixtures, root, fs::copy_options::recursive);
    fs::path file = root / "GenerateDatas/json/common_tbtask.json";
    json doc = json::parse(std::ifstream(file));
    // The negative value tells truncation from flooring: -5.9 must become -5, where flooring would
    // give -6.
    doc[0]["material_num"] = json::array({50.9, -5.9});
    std::ofstream(file) << doc.dump();
    // Has to come before Loaded, or the unchanged fixtures would be read.
    eng::Resources::SetRoot(root);
    EXPECT_EQ(Loaded().TbTask()[1].MaterialNum, (std::vector<int32_t>{50, -5}));
    fs::remove_all(root);
}

TEST_F(TablesLoad, EmptyTableHasNoRows) {
    fs::path root = fs::path(::testing::TempDir()) / "tables_empty";
    fs::remove_all(root);
    fs::copy(kFixtures, root, fs::copy_options::recursive);
    // An empty array is a valid table. Lookups in it behave as for any missing key: null from
    // GetOrDefault and a throw from the brackets.
    std::ofstream(root / "GenerateDatas/json/common_tbzombie.json") << "[]";
    eng::Resources::SetRoot(root);
    const auto& zombies = Loaded().TbZombie();
    EXPECT_TRUE(zombies.DataList().empty());
    EXPECT_EQ(zombies.GetOrDefault(1), nullptr);
    EXPECT_THROW(zombies[1], cfg::KeyNotFound);
    fs::remove_all(root);
}

TEST_F(TablesLoad, FieldsByNameReachTheirColumns) {
    const auto& t = Loaded();
    const auto& level = t.TbLevel()[1];
    ASSERT_NE(level.StringField("Level3MonsterId"), nullptr);
    // The result points at the row's own member. The name is the member's spelling,
    // Level3MonsterId, not the file's key level3_monster_id.
    EXPECT_EQ(level.StringField("Level3MonsterId"), &level.Level3MonsterId);
    EXPECT_EQ(*level.StringField("Level3MonsterNum"), "5，6");
    // An unknown name gives null, so code that builds names from a number has to check before
    // reading.
    EXPECT_EQ(level.StringField("Level21MonsterId"), nullptr);

    const auto& weapon = t.TbWeapon()[1];
    // Each getter knows only columns of its own type. Skill2quality is found by IntField and,
    // below, gives null from StringField.
    EXPECT_EQ(weapon.IntField("Skill2quality"), &weapon.Skill2quality);
    EXPECT_EQ(weapon.StringField("Skill2"), &weapon.Skill2);
    EXPECT_EQ(weapon.StringField("Skill2quality"), nullptr);  // an int, not a string

    EXPECT_EQ(*t.TbJingShi()[12].StringField("Quality5"), "10%,20");
    EXPECT_EQ(*t.TbHouseEquip()[1].StringField("Quality5"), "12%,3");
    EXPECT_EQ(*t.TbHouseEquipSkill()[1].FloatField("Quality3"), 0.3f);
    EXPECT_EQ(*t.TbBaoXiang()[1].FloatField("Quality4Prob"), 0.4f);
    EXPECT_EQ(*t.TbLanguage()["1148"].StringField("ZhTw"), "開始");
    EXPECT_EQ(*t.TbLanguage()["1148"].StringField("En"), "Start");

    const auto& merc = t.TbYongBing()[1];
    EXPECT_EQ(*merc.StringField("Skill2Name"), "88");
    // Numbered columns may have gaps: this row type has Skill2Name and Skill6Desc but no
    // Skill3Name, so a null does not mean that the numbering has ended.
    EXPECT_EQ(merc.StringField("Skill3Name"), nullptr);
    EXPECT_NE(merc.StringField("Skill6Desc"), nullptr);

    const auto& skillLevel = t.TbSkillLevel().DataList()[0];
    // TextField gives a column's value as text whatever its type: the float 0.25 becomes "0.25".
    // An empty column gives an empty text, while an unknown name gives no value at all.
    EXPECT_EQ(skillLevel.TextField("Damage"), "0.25");
    EXPECT_EQ(skillLevel.TextField("Puncture"), "2");
    EXPECT_EQ(skillLevel.TextField("Duration"), "");
    EXPECT_EQ(skillLevel.TextField("NoSuchColumn"), std::nullopt);
}

TEST_F(TablesLoad, ItemReferencesResolveOrStayNull) {
    const auto& items = Loaded().TbItem();
    // Item 1 refers to a row that comes after it, so references can be resolved only once all the
    // rows are in. They point at the table's own rows.
    EXPECT_EQ(items[1].UpgradeToItemId_Ref, &items[2]);
    EXPECT_EQ(items[2].UpgradeToItemId_Ref, nullptr);  // 99 names no row
    EXPECT_EQ(items[3].UpgradeToItemId_Ref, &items[1]);
    // A null or absent time is an empty optional, so it can't be mistaken for time 0.
    EXPECT_EQ(items[1].ExpireTime, 1700000000);
    EXPECT_EQ(items[2].ExpireTime, std::nullopt);  // null
    EXPECT_EQ(items[3].ExpireTime, std::nullopt);  // absent
    ASSERT_EQ(items[1].ExchangeList.size(), 2u);
    EXPECT_EQ(items[1].ExchangeList[1].Num, 4);
    EXPECT_TRUE(items[1].BatchUseable);
}

TEST_F(TablesLoad, TypeIdsAndDebugText) {
    const auto& t = Loaded();
    // Type ids are compared as exact numbers, so a change to one shows up here.
    EXPECT_EQ(t.TbSkill()[1000].GetTypeId(), -130982803);
    EXPECT_EQ(t.TbWeapon()[1].GetTypeId(), 343241600);
    EXPECT_EQ(t.TbItem()[1].GetTypeId(), 2289459);
    EXPECT_EQ(t.TbItem()[1].ExchangeStream.GetTypeId(), 1814660465);
    // Only the start is compared, as the row has many more columns. The key is spelled Id here and
    // id in the equipment row below, and the last field also ends in a comma.
    EXPECT_EQ(t.TbSkill()[1000].ToString().rfind("{ Id:1000,name:x,mainId:1000,", 0), 0u);
    EXPECT_EQ(t.TbEquip()[1].ToString(), "{ id:1,name:x,attack:10,}");
}

TEST_F(TablesLoad, TablesBeforeLoadIsAnError) { EXPECT_THROW(TablesUtil::Tables(), std::logic_error); }

// ---- bad data: each case breaks one fixture file and names the message it must give ----

struct BadCase {
    // Also names the temporary directory and the test itself, so it must be unique and hold only
    // letters, digits and underscores.
    const char* Name;
    // The table name without its extension, which the test appends.
    const char* File;
    std::function<void(json&)> Break;  // null: delete the file
    const char* Message;               // expected text of the LoadError (a prefix when it ends in "...")
    const char* RawText = nullptr;     // written instead of the JSON when set
};

// Takes the unload and root handling from TablesLoad and adds the case as a parameter.
class BadTables : public TablesLoad, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadTables, StopTheLoadNamingFileRowAndKey) {
    const BadCase& c = GetParam();
    fs::path root = fs::path(::testing::TempDir()) / (std::string("tables_bad_") + c.Name);
    // Clears what an earlier run may have left, since an exception other than LoadError would skip
    // the removal at the end.
    fs::remove_all(root);
    fs::copy(kFixtures, root, fs::copy_options::recursive);
    fs::path file = root / "GenerateDatas/json" / (std::string(c.File) + ".json");
    // RawText has to be tested first: the malformed and root_object cases also have a null Break,
    // which on its own means that the file is deleted.
    if (c.RawText) {
        std::ofstream(file) << c.RawText;
    } else if (c.Break) {
        json doc = json::parse(std::ifstream(file));
        // Edits the parsed document in place, so the rest of the file stays valid and only the
        // intended fault can stop the load.
        c.Break(doc);
        std::ofstream(file) << doc.dump();
    } else {
        fs::remove(file);
    }
    eng::Resources::SetRoot(root);
    // Stays empty if the load succeeds. No case expects an empty message, so that fails too.
    std::string message;
    try {
        TablesUtil::Load();
    } catch (const cfg::LoadError& e) {
        message = e.what();
    }
    std::string expected = c.Message;
    // For text whose end comes from the JSON parser: "common_tbskill: malformed JSON: ..." loses
    // its three dots and is compared with as many leading characters of the message.
    if (expected.ends_with("...")) {
        expected.resize(expected.size() - 3);
        EXPECT_EQ(message.substr(0, expected.size()), expected) << message;
    } else {
        EXPECT_EQ(message, expected);
    }
    // A failed load must not leave a partly filled set of tables behind.
    EXPECT_FALSE(TablesUtil::IsLoaded());
    fs::remove_all(root);
}

const char* W = "\xEF\xBC\x8C";  // "，"

// Messages go from the outside in: table, row counted from 0, the row's id, then the key as the
// file spells it. An id is shown as found, so a text id is quoted and the wrongly typed 1148 is
// not. Range cases use values just outside what the type can hold in kind: 3000000000 for int32,
// 1e39 for float, -1e19 for int64. The function at the end names each test after its case.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadTables,
    ::testing::Values(
        BadCase{"missing_file", "common_tbzombie", nullptr,
                "common_tbzombie: file not found (GenerateDatas/json/common_tbzombie.json)"},
        BadCase{"malformed", "common_tbskill", nullptr, "common_tbskill: malformed JSON: ...", "[{\"Id\": 1,"},
        BadCase{"root_object", "common_tbequip", nullptr, "common_tbequip: the root is not an array", "{}"},
        BadCase{"row_not_object", "common_tbequip", [](json& d) { d[1] = 5; },
                "common_tbequip: row 1: not a JSON object (found a number)"},
        BadCase{"missing_key", "common_tbweapon", [](json& d) { d[1].erase("attack"); },
                "common_tbweapon: row 1 (id 8): key \"attack\": missing"},
        BadCase{"quoted_number", "common_tbweapon", [](json& d) { d[0]["attack"] = "12"; },
                "common_tbweapon: row 0 (id 1): key \"attack\": expected a number, found a string"},
        BadCase{"null", "common_tbzombie", [](json& d) { d[1]["health"] = nullptr; },
                "common_tbzombie: row 1 (Id 2): key \"health\": expected a number, found null"},
        BadCase{"string_column_number", "common_tbmaterial", [](json& d) { d[0]["name"] = 7; },
                "common_tbmaterial: row 0 (id 1): key \"name\": expected a string, found a number"},
        BadCase{"list_element", "common_tblevel",
                [](json& d) {
                    // List positions count from 0, so the bad text "2" is reported as
                    // preview_monster[1].
                    d[0]["preview_monster"] = json::array({1, "2"});
                },
                "common_tblevel: row 0 (Id 1): key \"preview_monster[1]\": expected a number, found a string"},
        BadCase{"int_range", "common_tbequip", [](json& d) { d[0]["attack"] = 3000000000LL; },
                "common_tbequip: row 0 (id 1): key \"attack\": number 3000000000 is out of the int32 range"},
        BadCase{"int_range_negative", "common_tbequip", [](json& d) { d[0]["attack"] = -3000000000LL; },
                "common_tbequip: row 0 (id 1): key \"attack\": number -3000000000 is out of the int32 range"},
        BadCase{"int_list_range_negative", "common_tblevel",
                [](json& d) {
                    // Written as a floating value, so the message shows -3000000000.0, while the
                    // integer in the case before prints without a fraction.
                    d[0]["preview_monster"] = json::array({1, -3e9});
                },
                "common_tblevel: row 0 (Id 1): key \"preview_monster[1]\": number -3000000000.0 is out of the int32 "
                "range"},
        BadCase{"float_range", "common_tbzombie", [](json& d) { d[0]["move_speed"] = 1e39; },
                "common_tbzombie: row 0 (Id 1): key \"move_speed\": number 1e+39 is out of the float range"},
        BadCase{"duplicate_id", "common_tbequip", [](json& d) { d[1]["id"] = 1; },
                "common_tbequip: row 1 (id 1): duplicate key 1 (first at row 0)"},
        BadCase{"duplicate_text_id", "common_tblanguage", [](json& d) { d[1]["id"] = "1148"; },
                "common_tblanguage: row 1 (id \"1148\"): duplicate key \"1148\" (first at row 0)"},
        BadCase{"text_id_number", "common_tblanguage", [](json& d) { d[0]["id"] = 1148; },
                "common_tblanguage: row 0 (id 1148): key \"id\": expected a string, found a number"},
        BadCase{"wave_text", "common_tblevel", [](json& d) { d[0]["wave_interval"] = std::string("3") + W + "x"; },
                "common_tblevel: row 0 (Id 1): key \"wave_interval\": expected numbers separated by \"，\", found "
                "\"3，x\""},
        BadCase{"wave_empty", "common_tblevel", [](json& d) { d[1]["wave_health_addition"] = ""; },
                "common_tblevel: row 1 (Id 2): key \"wave_health_addition\": expected numbers or percentages "
                "separated by \"，\", found \"\""},
        BadCase{"group_ascii_comma", "common_tblevel", [](json& d) { d[0]["level3_monster_id"] = "1,2"; },
                "common_tblevel: row 0 (Id 1): key \"level3_monster_id\": expected integers separated by \"，\", "
                "found \"1,2\""},
        BadCase{"group_counts", "common_tblevel", [](json& d) { d[0]["level3_monster_num"] = "5"; },
                "common_tblevel: row 0 (Id 1): key \"level3_monster_num\": 1 counts for 2 zombie ids"},
        BadCase{"crystal_param", "common_tbjingshi", [](json& d) { d[0]["quality_5"] = "10%,abc"; },
                "common_tbjingshi: row 0 (id 12): key \"quality_5\": expected empty, or numbers or percentages "
                "separated by \",\" or \"，\", found \"10%,abc\""},
        BadCase{"crystal_slot", "common_tbjingshi", [](json& d) { d[1]["equip_type"] = 7; },
                "common_tbjingshi: row 1 (id 13): key \"equip_type\": expected an equipment slot 1 to 6, found 7"},
        BadCase{"start_quality", "common_tbyongbing", [](json& d) { d[0]["start_quality"] = "2-1"; },
                "common_tbyongbing: row 0 (id 1): key \"start_quality\": expected two integers joined by \"_\", "
                "found \"2-1\""},
        BadCase{"start_quality_three_parts", "common_tbyongbing", [](json& d) { d[0]["start_quality"] = "2_0_1"; },
                "common_tbyongbing: row 0 (id 1): key \"start_quality\": expected two integers joined by \"_\", "
                "found \"2_0_1\""},
        BadCase{"stage_key", "common_tbyongbinglevelup", [](json& d) { d[0]["quality_star"] = "2_x"; },
                "common_tbyongbinglevelup: row 0 (level 1): key \"quality_star\": expected empty or two integers "
                "joined by \"_\", found \"2_x\""},
        BadCase{"zombie_type", "common_tbzombie", [](json& d) { d[0]["type"] = "4"; },
                "common_tbzombie: row 0 (Id 1): key \"type\": expected \"1\", \"2\" or \"3\", found \"4\""},
        BadCase{"trial_reward_count", "common_tblilian", [](json& d) { d[0]["reward_num"] = "20,2.5"; },
                "common_tblilian: row 0 (id 2): key \"reward_num\": expected integers separated by \",\", found "
                "\"20,2.5\""},
        BadCase{"skill_prerequisites", "common_tbskill", [](json& d) { d[1]["pre_id"] = "1000,x"; },
                "common_tbskill: row 1 (Id 1001): key \"pre_id\": expected integers separated by \",\", found "
                "\"1000,x\""},
        BadCase{"fund_line", "common_tblevelup", [](json& d) { d[0]["jijin_free"] = "500"; },
                "common_tblevelup: row 0 (id 1): key \"jijin_free\": expected empty or two integers separated by "
                "\",\", found \"500\""},
        BadCase{"pack_pair", "common_tblibao", [](json& d) { d[0]["material1"] = json::array({1, 2, 3}); },
                "common_tblibao: row 0 (id 1): key \"material1\": expected 2 elements, found 3"},
        BadCase{"pack_device_at_most_one", "common_tblibao", [](json& d) { d[0]["devicel4"] = json::array({9, 10}); },
                "common_tblibao: row 0 (id 1): key \"devicel4\": expected 0 or 1 element, found 2"},
        BadCase{"event_reward_none_or_pair", "common_tbhuodong", [](json& d) { d[0]["reward2"] = json::array({1}); },
                "common_tbhuodong: row 0 (id 1): key \"reward2\": expected 0 or 2 elements, found 1"},
        BadCase{"task_lengths", "common_tbtask", [](json& d) { d[0]["material_num"] = json::array({50}); },
                "common_tbtask: row 0 (id 1): key \"material_num\": 1 amounts for 2 material ids"},
        BadCase{"expire_time_text", "item_tbitem", [](json& d) { d[0]["expire_time"] = "soon"; },
                "item_tbitem: row 0 (id 1): key \"expire_time\": expected a number or null, found a string"},
        BadCase{"expire_time_range", "item_tbitem", [](json& d) { d[0]["expire_time"] = 18446744073709551615ULL; },
                "item_tbitem: row 0 (id 1): key \"expire_time\": number is out of the int64 range"},
        BadCase{"expire_time_range_negative", "item_tbitem", [](json& d) { d[1]["expire_time"] = -1e19; },
                "item_tbitem: row 1 (id 2): key \"expire_time\": number is out of the int64 range"},
        BadCase{"nested_missing", "item_tbitem", [](json& d) { d[1]["exchange_stream"].erase("num"); },
                "item_tbitem: row 1 (id 2): key \"exchange_stream.num\": missing"},
        BadCase{"nested_list", "item_tbitem", [](json& d) { d[0]["exchange_list"][1] = 3; },
                "item_tbitem: row 0 (id 1): key \"exchange_list[1]\": expected an object, found a number"}),
    [](const ::testing::TestParamInfo<BadCase>& info) { return std::string(info.param.Name); });

}  // namespace
