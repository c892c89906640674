// The shipped data set passes every consistency check, and each check catches a small broken copy.
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Gen/DataCheck.h"
#include "Gen/LoadError.h"
#include "Gen/Tables.h"
#include "support/BrokenCopy.h"

namespace {

using namespace brokencopy;

// Each case gives a test name, the table to edit, the edit and a piece of text that the fault
// report must contain. Rows in that text count from 0 in file order, while the id in brackets is
// the row's own key: the zombie with Id 5 is "row 4 (Id 5)". Edits through d[n] use the same count
// from 0. The list is a function-local static, built on the first call, so it is ready whenever
// the test registration asks for it.
const std::vector<BrokenCopy>& Cases() {
    static const std::vector<BrokenCopy> cases = {
        {"StartWeaponMissing", "common_tbweapon",
         [](json& d) { EraseWhere(d, [](const json& r) { return r["id"] == 8; }); },
         "common_tbweapon: missing weapon 8"},
        {"SubSkillMissing", "common_tbskill",
         [](json& d) { EraseWhere(d, [](const json& r) { return r["Id"] == 14025; }); }, "missing sub-skill 14025"},
        {"SignDaysOutOfOrder", "common_tbsign", [](json& d) { std::swap(d[0], d[1]); },
         "common_tbsign: row 0 must be sign-in day 0"},
        {"DiamondOfferMissing", "common_tbstore",
         [](json& d) { RowWhere(d, "zuanshi_store_id", 3)["zuanshi_store_id"] = 0; }, "missing diamond offer 3"},
        {"CumulativeEventWithoutCap", "common_tbhuodong",
         [](json& d) {
             // Every row named "1502" gets condition 0, not just the first one found. The name is
             // compared as text, while the condition is a number.
             for (auto& r : d)
                 if (r["name"] == "1502") r["condition"] = 0;
         },
         "condition above 0"},
        {"DailyTopUpDayMissing", "common_tbhuodong",
         [](json& d) {
             // All three fields are needed to single out the row. With a looser match other days
             // or tiers would go too, and the report could name a different gap than tier 300 day
             // 7.
             EraseWhere(d, [](const json& r) { return r["name"] == "1495" && r["condition"] == 300 && r["day"] == 7; });
         },
         "no \"1495\" row for tier 300 day 7"},
        {"LevelIdsNotInFileOrder", "common_tblevel", [](json& d) { d[1]["Id"] = 99; },
         "common_tblevel: row 1 (Id 99): level ids must run 1..N in file order"},
        {"PlayerLevelRunBroken", "common_tblevelup",
         [](json& d) { EraseWhere(d, [](const json& r) { return r["id"] == 5; }); }, "player level run breaks at 5"},
        {"StrengtheningRunBroken", "common_tbequiplevelup",
         [](json& d) { EraseWhere(d, [](const json& r) { return r["level"] == 100; }); },
         "strengthening run breaks at 100"},
        {"DeviceLevelRowMissing", "common_tbhouseequip",
         [](json& d) { EraseWhere(d, [](const json& r) { return r["level"] == 150; }); }, "no device level row 150"},
        {"StartQualityWithoutStage", "common_tbyongbing",
         [](json& d) { RowWhere(d, "id", 1)["start_quality"] = "1_0"; },
         "start_quality \"1_0\" matches no quality_star"},
        {"StageSkipped", "common_tbyongbinglevelup",
         [](json& d) { RowWhere(d, "quality_star", "3_2")["quality_star"] = ""; }, "stage 3_3 does not follow 3_1"},
        {"SkillLevelGap", "common_tbskilllevel",
         [](json& d) { EraseWhere(d, [](const json& r) { return r["id"] == 5000 && r["level"] == 10; }); },
         "level 11 follows level 9"},
        {"BossIsNoZombie", "common_tblevel", [](json& d) { d[4]["boss"] = 999; },
         "row 4 (Id 5): boss 999 is no zombie"},
        {"LevelEasedToNothing", "common_tblevel", [](json& d) { d[0]["health_addition"] = -1.0; },
         "row 0 (Id 1): health_addition must be above -1"},
        {"PackDeviceIsNoDevice", "common_tblibao",
         [](json& d) { RowWhere(d, "id", 2)["devicel4"] = json::array({17}); }, "devicel4 17 is no device"},
        {"WeaponUnlockLevelMissing", "common_tbweapon",
         [](json& d) { RowWhere(d, "id", 1)["unlock_pass_level"] = "999"; }, "unlock_pass_level \"999\" is no level"},
        {"WaveZombieMissing", "common_tblevel",
         [](json& d) {
             // Wave 4 gets both an id and a count, so the wave is filled in and the unknown zombie
             // "999" is what is wrong with it. Both values are texts, as the columns hold texts.
             d[2]["level4_monster_id"] = "999";
             d[2]["level4_monster_num"] = "5";
         },
         "row 2 (Id 3): wave 4 zombie \"999\" is no zombie"},
        {"TableTextIdMissing", "common_tbzombie", [](json& d) { RowWhere(d, "Id", 5)["name"] = "99999"; },
         "common_tbzombie: row 4 (Id 5): name text id \"99999\" is not in common_tblanguage"},
        {"CodeTextIdMissing", "common_tblanguage",
         [](json& d) { EraseWhere(d, [](const json& r) { return r["id"] == "1487"; }); },
         "missing text id \"1487\" used by the code"},
        {"SlotQualityWithoutCrystal", "common_tbjingshi",
         [](json& d) {
             // The expected fault is about the slot as a whole, so quality_7 is blanked in all
             // rows with equip_type 3. One row left with a value would still offer a crystal for
             // that slot.
             for (auto& r : d)
                 if (r["equip_type"] == 3) r["quality_7"] = "";
         },
         "no crystal for slot 3 at quality 7"},
        {"CrystalSingleValueAsPercentage", "common_tbjingshi",
         [](json& d) { RowWhere(d, "id", 12)["quality_2"] = "6%"; },
         "row 11 (id 12): quality_2 \"6%\" is a single value but no plain number"},
        {"CrystalGroupOfOne", "common_tbjingshi", [](json& d) { RowWhere(d, "id", 5)["same_id"] = 905; },
         "row 4 (id 5): same_id 905 groups only this crystal"},
        {"CrystalGroupPartsDiffer", "common_tbjingshi", [](json& d) { RowWhere(d, "id", 228)["quality_4"] = "1200"; },
         "row 227 (id 228): same_id 227: 1 parameter(s) at quality 4, its first crystal 227 has 2"},
        {"CrystalReadsAMissingPart", "common_tbjingshi", [](json& d) { RowWhere(d, "id", 163)["quality_5"] = "15%"; },
         "common_tbjingshi: row 162 (id 163): quality_5 gives 1 parameter(s), its class reads 2"},
        {"CrystalStepNotPlain", "common_tbjingshi", [](json& d) { RowWhere(d, "id", 97)["quality_3"] = "2,1"; },
         "row 96 (id 97): quality_3 \"2,1\" must be one plain number, its class reads the whole text"},
        {"CrystalStepBelowOnePercent", "common_tbjingshi",
         [](json& d) { RowWhere(d, "id", 96)["quality_5"] = "0.004"; },
         "row 95 (id 96): quality_5 \"0.004\" gives a trigger step of 100 x it, below 1 %"},
        {"DeviceReadsAMissingElement", "common_tbhouseequip", [](json& d) { RowWhere(d, "id", 22)["quality3"] = "7"; },
         "common_tbhouseequip: row 21 (id 22): quality3: \"7\" has 1 element(s), its class reads 2"},
        {"DevicePercentWithoutSign", "common_tbhouseequip", [](json& d) { RowWhere(d, "id", 21)["quality1"] = "6"; },
         "(id 21): quality1: element 0 \"6\" of \"6\" is no percentage with %"},
        {"DevicePlainNumberWithSign", "common_tbhouseequip",
         [](json& d) { RowWhere(d, "id", 22)["quality7"] = "4,42%"; },
         "(id 22): quality7: element 1 \"42%\" of \"4,42%\" is no plain number"},
        {"CoreHealthNotAnInteger", "common_tbhouseequip", [](json& d) { RowWhere(d, "id", 19)["quality2"] = "600.5"; },
         "(id 19): quality2: the whole text \"600.5\" is not an integer"},
        {"TrialRewardListsDiffer", "common_tblilian", [](json& d) { RowWhere(d, "id", 2)["reward_num"] = "5000"; },
         "trial 2 would grant nothing"},
        {"TrialZombieElite", "common_tbzombie", [](json& d) { RowWhere(d, "Id", 5)["type"] = "2"; },
         "common_tbzombie: row 4 (Id 5): type \"2\": trial 3 needs zombie 5 ordinary"},
        {"SkillLevelDuplicated", "common_tbskilllevel", [](json& d) { d.push_back(d[0]); }, "level 1 appears twice"},
        {"WaveIntervalNegative", "common_tblevel", [](json& d) { d[0]["wave_interval"] = "14，-5"; },
         "common_tblevel: row 0 (Id 1): wave_interval -5 is negative"},
        {"BuildTimeNegative", "common_tbbuild", [](json& d) { RowWhere(d, "id", 3)["build_time"] = -2; },
         "common_tbbuild: row 2 (id 3): build_time -2 is negative"},
        {"ZombieHealthNegative", "common_tbzombie", [](json& d) { RowWhere(d, "Id", 5)["health"] = -40; },
         "common_tbzombie: row 4 (Id 5): health -40 must be above 0"},
        {"WeaponMagazineEmpty", "common_tbweapon", [](json& d) { RowWhere(d, "id", 2)["capacity"] = 0; },
         "common_tbweapon: row 1 (id 2): capacity 0 must be above 0"},
        {"WeaponShootCountNegative", "common_tbweapon", [](json& d) { RowWhere(d, "id", 2)["shoot_num"] = -1; },
         "common_tbweapon: row 1 (id 2): shoot_num -1 must be above 0"},
        {"CrystalChancesAllZero", "common_tblevel",
         [](json& d) {
             // Builds the five column names jinghe_quality1_prob to jinghe_quality5_prob and sets
             // them all to 0 in row 6, the level with Id 7, so there is nothing left to draw from.
             for (int q = 1; q <= 5; ++q) d[6]["jinghe_quality" + std::to_string(q) + "_prob"] = 0.0;
         },
         "common_tblevel: row 6 (Id 7): no crystal quality can be drawn"},
        {"EarlyLevelChancesOnlyInUnusedQualities", "common_tblevel",
         [](json& d) {
             // Qualities 1 and 2 are the ones the expected text names for this first level. The
             // case differs from the one above in that the row as a whole still holds a chance
             // above 0.
             d[0]["jinghe_quality1_prob"] = 0.0;
             d[0]["jinghe_quality2_prob"] = 0.0;
             // A full chance on quality 3 must not rescue the row. A check that just added up all
             // the columns would find 1.0 here and let the level pass.
             d[0]["jinghe_quality3_prob"] = 1.0;
         },
         "common_tblevel: row 0 (Id 1): no crystal quality can be drawn (jinghe_quality1_prob to jinghe_quality2_prob "
         "are all 0)"},
        {"WeaponQualityUnknown", "common_tbweapon", [](json& d) { RowWhere(d, "id", 4)["quality"] = 9; },
         "common_tbweapon: row 3 (id 4): quality 9 is outside the qualities 1..7"},
        {"MaterialQualityUnknown", "common_tbmaterial", [](json& d) { RowWhere(d, "id", 6)["quality"] = 0; },
         "common_tbmaterial: row 5 (id 6): quality 0 is outside the qualities 1..7"},
        {"DeviceMaxLevelZero", "common_tbhouseequip", [](json& d) { RowWhere(d, "id", 3)["quality_max_level"] = 0; },
         "common_tbhouseequip: row 2 (id 3): quality_max_level 0 must be above 0"},
        {"SkillPropertyTypeUnknown", "common_tbskill", [](json& d) { RowWhere(d, "Id", 2000)["property_type"] = 99; },
         "common_tbskill: row 13 (Id 2000): property_type 99 is no damage type (0 to 7)"},
        {"ChickenWithoutDuration", "common_tbskill", [](json& d) { RowWhere(d, "Id", 100001)["duration"] = 0.0; },
         "common_tbskill: row 208 (Id 100001): duration 0 must be above 0 (WeaponJiMono reads it)"},
        {"ChickenWithoutSpeed", "common_tbskill", [](json& d) { RowWhere(d, "Id", 100001)["speed"] = -1.0; },
         "common_tbskill: row 208 (Id 100001): speed -1 must be above 0 (WeaponJiMono reads it)"},
        {"GhostBulletWithoutDamage", "common_tbskill",
         [](json& d) { RowWhere(d, "Id", 100004)["damage_factor"] = 0.0; },
         "common_tbskill: row 211 (Id 100004): damage_factor 0 must be above 0 (WeaponYouLingMono reads it)"},
        {"GhostBulletPierceBelowNoLimit", "common_tbskill", [](json& d) { RowWhere(d, "Id", 100004)["puncture"] = -2; },
         "common_tbskill: row 211 (Id 100004): puncture -2 must be -1 (no limit) or more (WeaponYouLingMono reads it)"},
        {"BoltWithoutSpeed", "common_tbskill", [](json& d) { RowWhere(d, "Id", 100002)["speed"] = 0.0; },
         "common_tbskill: row 209 (Id 100002): speed 0 must be above 0 (WeaponShenLuoMono reads it)"},
        {"BoltWithoutDamage", "common_tbskill", [](json& d) { RowWhere(d, "Id", 100002)["damage_factor"] = -0.5; },
         "common_tbskill: row 209 (Id 100002): damage_factor -0.5 must be above 0 (WeaponShenLuoMono reads it)"},
        {"BurningGroundRowMissing", "common_tbskill",
         [](json& d) { EraseWhere(d, [](const json& r) { return r["Id"] == 100003; }); },
         "common_tbskill: no row with Id 100003 (WeaponChenFaZheMono reads it)"},
        {"Weapon10WithoutExplosionRange", "common_tbweapon",
         [](json& d) { RowWhere(d, "id", 10)["explosion_range"] = 0.0; },
         "common_tbweapon: row 9 (id 10): explosion_range 0 must be above 0 (WeaponYiFuLiTeSkill reads it)"},
        {"TrialDayCountNegative", "common_tblilian", [](json& d) { RowWhere(d, "id", 2)["day_num"] = -1; },
         "common_tblilian: row 1 (id 2): day_num -1 is negative"},
        {"StoreOfferDuplicated", "common_tbstore", [](json& d) { d[1]["material_store_id"] = 1; },
         "offer id 1 appears twice"},
    };
    // The reference stays valid for the whole run, because the list is static.
    return cases;
}

// Needs no state of its own; it ties the parameter type to the TEST_P below.
class DataCheckBrokenCopy : public ::testing::TestWithParam<BrokenCopy> {};

}  // namespace

// The counterpart of the broken copies: it shows that the checks report nothing on unedited data,
// so a fault found in a broken copy comes from its edit.
TEST(DataCheck, ShippedDataLoadsAndPassesEveryCheck) {
    // The loader is called with a table name and returns that table's shipped content.
    cfg::Tables tables([](const std::string& name) { return Shipped(name); });
    // Comparing with the empty text, and not just testing for emptiness, makes a failure print the
    // faults themselves.
    EXPECT_EQ(AllFaults(tables), "");
    // A table cut short could pass the consistency checks simply by having few rows to look at, so
    // a minimum count is asked for as well.
    EXPECT_GE(tables.TbLevel().DataList().size(), 50u);
}

// Ids of one crystal kind (one modifier class) sit in different slots and merge in battle; other ids stay apart.
TEST(DataCheck, ShippedCrystalKindsShareOneGroupAcrossSlots) {
    cfg::Tables tables([](const std::string& name) { return Shipped(name); });
    const auto& t = tables.TbJingShi();
    // Each inner list holds the crystal ids of one kind. The first id is the reference that the
    // others are compared with, and it also labels the slot count message.
    const std::vector<std::vector<int>> kinds = {{12, 35, 57, 80, 103, 125},
                                                 {13, 36, 58, 81, 104, 126},
                                                 {1, 25, 50},
                                                 {73, 96, 119},
                                                 {227, 228, 229, 230, 231, 232}};
    for (const auto& kind : kinds) {
        std::set<int> slots;
        for (int id : kind) {
            // Must be above 0, because the ids further down show that 0 or less stands for no
            // group. Without this line a kind whose ids were all ungrouped with the same value
            // would pass the equality check.
            EXPECT_GT(t.Get(id).SameId, 0) << id;
            EXPECT_EQ(t.Get(id).SameId, t.Get(kind.front()).SameId) << id;
            slots.insert(t.Get(id).EquipType);
        }
        // A set drops repeats, so equal sizes mean that no two ids share a slot. For {1, 25, 50}
        // three slots are needed; if 1 and 25 sat in the same one, the set would hold two and the
        // check would fail.
        EXPECT_EQ(slots.size(), kind.size()) << kind.front();
    }
    // A sample of crystals that stand alone; a group number above 0 on one of them would let it
    // merge.
    for (int id : {2, 3, 8, 9, 97, 138, 200, 226, 235}) EXPECT_LE(t.Get(id).SameId, 0) << id;
    // The loop compares ids within one kind, so it would still pass if two kinds carried the same
    // number. This line rules that out for the kinds that begin with 1 and 12.
    EXPECT_NE(t.Get(1).SameId, t.Get(12).SameId);
}

// Runs once for each entry of Cases. The edited copy has to load without an exception, since the
// fault is expected from the checks and not from the loader.
TEST_P(DataCheckBrokenCopy, NamesTableRowAndReason) {
    const BrokenCopy& c = GetParam();
    cfg::Tables tables = LoadWith(c.File, c.Break);
    // A search and not an equality test, because one edit can upset several checks at once.
    // Erasing a row, for instance, may also leave references to it dangling. The full report is
    // printed when the text is not found.
    EXPECT_NE(AllFaults(tables).find(c.Expected), std::string::npos) << AllFaults(tables);
}

// The case's Name becomes the last part of the test name, so names have to be unique and made of
// letters and digits, or the framework refuses them.
INSTANTIATE_TEST_SUITE_P(Cases, DataCheckBrokenCopy, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.Name); });

// Number texts and keyed duplicates stop the load itself, naming the table and the row.
TEST(DataCheck, UnreadableNumberTextStopsTheLoad) {
    try {
        // The list is split by a full-width comma, as in the case above where "14，-5" is reported
        // for its -5. Here "12" can be read and "abc" cannot, so the load has to stop at row 6.
        LoadWith("common_tblevel", [](json& d) { d[6]["wave_interval"] = "12，abc"; });
        // Reached when nothing was thrown. FAIL records the failure and returns from the test,
        // without throwing, so the handler below does not see it. An exception of another type is
        // not caught here and fails the test too.
        FAIL() << "the load accepted a wave interval that is not a number";
    } catch (const cfg::LoadError& e) {
        // Asks for the table and the row, so that whoever edits the data can find the place; the
        // rest of the message is left free.
        EXPECT_NE(std::string(e.what()).find("common_tblevel: row 6 (Id 7)"), std::string::npos) << e.what();
    }
}

TEST(DataCheck, WeaponSkillRowWithoutAFieldStopsTheLoad) {
    // Two of the skill rows that weapon code reads, each tried with its own fresh copy of the
    // table.
    for (int id : {100002, 100003}) {
        // Adds the id to the failure messages, which would otherwise look the same for both
        // rounds.
        SCOPED_TRACE(id);
        try {
            // Removes the key itself. That differs from the BoltWithoutSpeed case, where speed is
            // present with the value 0: there the load succeeds and a check reports it, here the
            // load must stop. The id is captured by value for use inside the edit.
            LoadWith("common_tbskill", [id](json& d) { RowWhere(d, "Id", id).erase("speed"); });
            // Returns from the whole test, so after a failure in the first round the second id is
            // not tried.
            FAIL() << "the load accepted a skill row without its speed";
        } catch (const cfg::LoadError& e) {
            // Table, id and field are looked for one by one, which leaves the message free in its
            // order and wording.
            EXPECT_NE(std::string(e.what()).find("common_tbskill"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(std::to_string(id)), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("speed"), std::string::npos) << e.what();
        }
    }
}

TEST(DataCheck, DuplicatedKeyStopsTheLoad) {
    try {
        // Row 3 holds material 4, so appending a copy of it gives the key 4 twice. Compare
        // SkillLevelDuplicated above, where a repeated row still loads and is reported by a check
        // as "level 1 appears twice".
        LoadWith("common_tbmaterial", [](json& d) { d.push_back(d[3]); });
        FAIL() << "the load accepted a second material 4";
    } catch (const cfg::LoadError& e) {
        // The message has to give the repeated key, which is the id 4 and not the row number 3.
        EXPECT_NE(std::string(e.what()).find("duplicate key 4"), std::string::npos) << e.what();
    }
}
