// Each rule of the data check refuses a small broken copy of the shipped data, naming table, row and reason.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/BrokenCopy.h"

namespace {

using namespace brokencopy;

// Feeds the data check one table at a time with a single deliberate mistake in it and expects the
// report to name that mistake. A case pairs a table and an edit of its JSON with the text that
// must turn up among the faults, and the parameterized test at the end runs the same load, check
// and search for it. Most edits go through a helper that finds a row by a key column and
// overwrites one other value; rows without a handy key are reached by position instead, so those
// edits depend on the order of the shipped rows.
void Set(json& d, const char* key, const json& value, const char* column, const json& to) {
    RowWhere(d, key, value)[column] = to;
}

// Built on the first call and shared afterwards. Expected texts count rows from 0 and give the
// row's key in parentheses, so device id 30 is row 29. A row appended by a duplicate case gets the
// old row count as its number: row 120 means the shipped table holds rows 0 to 119. Adding or
// removing shipped rows therefore shifts these texts, and they have to be adjusted together with
// the data. Some texts leave out the table or row, which works because they are only searched for
// as part of the report.
const std::vector<BrokenCopy>& RuleCases() {
    static const std::vector<BrokenCopy> cases = {
        // costs, prices and rewards are never negative
        {"NegativeWeaponCost", "common_tbweapon", [](json& d) { Set(d, "id", 1, "levelup_cost_jinbi", -5); },
         "common_tbweapon: row 0 (id 1): levelup_cost_jinbi -5 is negative"},
        {"NegativeEquipLevelCost", "common_tbequiplevelup", [](json& d) { Set(d, "level", 3, "cost_tuzhi", -2); },
         "common_tbequiplevelup: row 3 (level 3): cost_tuzhi -2 is negative"},
        {"NegativeSkillLevelCost", "common_tbskilllevel", [](json& d) { d[3]["cost_shouce"] = -1; },
         "common_tbskilllevel: row 3 (id 1000): cost_shouce -1 is negative"},
        {"NegativeDeviceCost", "common_tbhouseequip", [](json& d) { Set(d, "id", 30, "levelup_cost_zujian", -3); },
         "common_tbhouseequip: row 29 (id 30): levelup_cost_zujian -3 is negative"},
        {"NegativeHouseCost", "common_tbhouselevelup", [](json& d) { Set(d, "level", 10, "stageup_cost", -60); },
         "common_tbhouselevelup: row 9 (level 10): stageup_cost -60 is negative"},
        {"NegativeMercLevelCost", "common_tbyongbinglevelup", [](json& d) { d[4]["levelup_cost_material"] = -1; },
         "common_tbyongbinglevelup: row 4 (level 5): levelup_cost_material -1 is negative"},
        {"NegativeHireCost", "common_tbyongbing", [](json& d) { Set(d, "id", 3, "cost_suipian", -30); },
         "common_tbyongbing: row 2 (id 3): cost_suipian -30 is negative"},
        {"NegativeChestPrice", "common_tbbaoxiang", [](json& d) { Set(d, "Id", 2, "cost_zuanshi_ten", -1); },
         "common_tbbaoxiang: row 1 (Id 2): cost_zuanshi_ten -1 is negative"},
        {"NegativeStorePrice", "common_tbstore", [](json& d) { d[0]["material_zuanshi"] = -50; },
         "common_tbstore: row 0: material_zuanshi -50 is negative"},
        {"NegativeBuildingCost", "common_tbbuild", [](json& d) { Set(d, "id", 7, "cost", -200); },
         "common_tbbuild: row 6 (id 7): cost -200 is negative"},
        {"NegativePackAmount", "common_tblibao",
         [](json& d) {
             // The column is a pair of material id and amount. Only the second element is broken
             // here; PackMaterialMissing breaks the first one, so both halves of the pair are
             // covered.
             Set(d, "id", 1, "material1", json::array({1, -5000}));
         },
         "common_tblibao: row 0 (id 1): material1 -5000 is negative"},
        {"NegativeSignInReward", "common_tbsign", [](json& d) { d[2]["senior_num"] = -5; },
         "common_tbsign: row 2 (day 2): senior_num -5 is negative"},
        {"NegativeTaskReward", "common_tbtask",
         [](json& d) {
             // The amounts form a list that runs alongside the material_id list of the same row.
             // The bad value comes second, so a check that stops after the first amount, 2000,
             // would miss it.
             Set(d, "id", 1, "material_num", json::array({2000, -20}));
         },
         "common_tbtask: row 0 (id 1): material_num -20 is negative"},
        {"NegativeAchievementReward", "common_tbachievement", [](json& d) { Set(d, "id", 4, "reward", -300); },
         "common_tbachievement: row 3 (id 4): reward -300 is negative"},
        {"NegativeLevelReward", "common_tblevel", [](json& d) { d[0]["jinbi"] = -1; },
         "common_tblevel: row 0 (Id 1): jinbi -1 is negative"},
        {"NegativeLevelUpGold", "common_tblevelup", [](json& d) { d[2]["jinbi"] = -700; },
         "common_tblevelup: row 2 (id 3): jinbi -700 is negative"},
        {"NegativeEventReward", "common_tbhuodong",
         [](json& d) {
             // Again a pair of material and amount: 2 is the material, -15 the amount that must be
             // reported.
             d[0]["reward2"] = json::array({2, -15});
         },
         "common_tbhuodong: row 0 (id 1): reward2 -15 is negative"},
        {"NegativeBossWheelAmount", "common_tbbossreward", [](json& d) { d[2]["num"] = -20; },
         "common_tbbossreward: row 2: num -20 is negative"},
        {"NegativeTrialReward", "common_tblilian", [](json& d) { Set(d, "id", 1, "reward_num", "20,-2"); },
         "common_tblilian: row 0 (id 1): reward_num -2 is negative"},
        {"NegativeFundAmount", "common_tblevelup", [](json& d) { d[0]["jijin_2"] = "0,-30"; },
         "common_tblevelup: row 0 (id 1): jijin_2 \"0,-30\" holds a negative amount"},
        // divisors and periods are above 0
        {"WeaponRateZero", "common_tbweapon", [](json& d) { Set(d, "id", 3, "rate", 0.0); },
         "common_tbweapon: row 2 (id 3): rate 0 must be above 0"},
        {"ZombieAttackCooldownNegative", "common_tbzombie", [](json& d) { Set(d, "Id", 2, "attack_cd", -1.0); },
         "common_tbzombie: row 1 (Id 2): attack_cd -1 must be above 0"},
        {"MercAttackCooldownZero", "common_tbyongbing", [](json& d) { Set(d, "id", 1, "skill1_cooldown", 0.0); },
         "common_tbyongbing: row 0 (id 1): skill1_cooldown 0 must be above 0"},
        {"TaskTargetZero", "common_tbtask", [](json& d) { Set(d, "id", 3, "total_num", 0); },
         "common_tbtask: row 2 (id 3): total_num 0 must be above 0"},
        {"AchievementTargetZero", "common_tbachievement", [](json& d) { Set(d, "id", 1, "match_count", 0); },
         "common_tbachievement: row 0 (id 1): match_count 0 must be above 0"},
        {"LevelExperienceZero", "common_tblevelup", [](json& d) { d[1]["level_up_exp"] = 0; },
         "common_tblevelup: row 1 (id 2): level_up_exp 0 must be above 0"},
        {"MineRelayPeriodZero", "common_tbhouseequip", [](json& d) { Set(d, "id", 1, "cooldown", 0.0); },
         "common_tbhouseequip: row 0 (id 1): cooldown 0 must be above 0"},
        {"TurretCooldownNegative", "common_tbhouseequip", [](json& d) { Set(d, "id", 11, "shoot_speed", -0.4); },
         "common_tbhouseequip: row 10 (id 11): shoot_speed -0.4 must be above 0"},
        // the zombies a level names are of the right kind
        {"BossOfOrdinaryType", "common_tblevel", [](json& d) { d[0]["boss"] = 2; },
         "common_tblevel: row 0 (Id 1): boss 2 is of zombie type 1, not a boss (3)"},
        {"LevelWithoutBoss", "common_tblevel", [](json& d) { d[1]["boss"] = 0; },
         "common_tblevel: row 1 (Id 2): boss 0 names no boss"},
        {"EliteOfBossType", "common_tblevel", [](json& d) { d[9]["jingyin1"] = 64; },
         "common_tblevel: row 9 (Id 10): jingyin1 64 is of zombie type 3, not an elite (2)"},
        {"EliteIsNoZombie", "common_tblevel", [](json& d) { d[9]["jingyin2"] = 999; },
         "common_tblevel: row 9 (Id 10): jingyin2 999 is no zombie"},
        {"PreviewIsNoZombie", "common_tblevel",
         [](json& d) {
             // Zombie 2 exists, as ZombieAttackCooldownNegative edits its row, so the fault must
             // come from the second entry. The next case shows that 0 does not pass as a
             // placeholder for no zombie.
             d[0]["preview_monster"] = json::array({2, 999});
         },
         "common_tblevel: row 0 (Id 1): preview_monster 999 is no zombie"},
        {"PreviewOfZero", "common_tblevel", [](json& d) { d[0]["preview_monster"] = json::array({0}); },
         "common_tblevel: row 0 (Id 1): preview_monster 0 is no zombie"},
        // empty names and texts
        {"LanguageColumnEmpty", "common_tblanguage", [](json& d) { Set(d, "id", "448", "zh_tw", ""); },
         "(id 448): zh_tw text is empty"},
        {"ZombieNameEmpty", "common_tbzombie", [](json& d) { Set(d, "Id", 5, "name", ""); },
         "common_tbzombie: row 4 (Id 5): name is empty"},
        {"SkillDescriptionEmpty", "common_tbskill", [](json& d) { Set(d, "Id", 1001, "desc", ""); },
         "(Id 1001): desc is empty"},
        {"DeviceDescriptionEmpty", "common_tbhouseequip", [](json& d) { Set(d, "id", 9, "desc", ""); },
         "common_tbhouseequip: row 8 (id 9): desc is empty"},
        {"MercSkillTextEmpty", "common_tbyongbing", [](json& d) { Set(d, "id", 2, "skill4_desc", ""); },
         "common_tbyongbing: row 1 (id 2): skill4_desc is empty"},
        {"WeaponNameEmpty", "common_tbweapon", [](json& d) { Set(d, "id", 14, "name", ""); },
         "common_tbweapon: row 13 (id 14): name is empty"},
        // number texts read as floats stay finite
        {"CrystalParameterOverflows", "common_tbjingshi", [](json& d) { Set(d, "id", 12, "quality_3", "1e39"); },
         "common_tbjingshi: row 11 (id 12): quality_3 \"1e39\" overflows a float"},
        {"WaveIntervalOverflows", "common_tblevel",
         [](json& d) {
             // The old text is copied out first because the next line overwrites the column it is
             // taken from.
             std::string text = d[0]["wave_interval"];
             // Replaces only the first interval. The three escaped bytes are one UTF-8 character,
             // the separator between intervals, and substr starts at it, so the rest of the list
             // stays intact. Without a separator in row 0, find would return npos and substr would
             // throw. 1e40 fits a double but lies beyond the largest float, about 3.4e38, and the
             // expected text quotes that one part rather than the whole list.
             d[0]["wave_interval"] = "1e40" + text.substr(text.find("\xEF\xBC\x8C"));
         },
         "common_tblevel: row 0 (Id 1): wave_interval \"1e40\" overflows a float"},
        {"SkillLevelDurationOverflows", "common_tbskilllevel", [](json& d) { d[0]["duration"] = "5e38"; },
         "common_tbskilllevel: row 0 (id 1000): duration \"5e38\" overflows a float"},
        {"DeviceParameterOverflows", "common_tbhouseequip",
         [](json& d) { Set(d, "id", 12, "quality2", "1.75,-4e41%"); },
         "common_tbhouseequip: row 11 (id 12): quality2 \"-4e41%\" overflows a float"},
        // chest draws
        {"ChestWeightNegative", "common_tbbaoxiang", [](json& d) { Set(d, "Id", 1, "quality2_prob", -5.0); },
         "common_tbbaoxiang: row 0 (Id 1): quality2_prob -5 is negative"},
        {"ChestDrawsNothing", "common_tbbaoxiang",
         [](json& d) {
             // All six weights of chest 3 have to go to 0, since a single one left above 0 would
             // still allow a draw. A weight of 0 is not negative, so this is a different rule from
             // ChestWeightNegative.
             for (int q = 1; q <= 6; ++q) RowWhere(d, "Id", 3)["quality" + std::to_string(q) + "_prob"] = 0.0;
         },
         "common_tbbaoxiang: row 2 (Id 3): no quality can be drawn"},
        {"ChestQualityNeverDrawn", "common_tbbaoxiang",
         [](json& d) {
             // The rule looks across all chests, so one chest that kept its weight would satisfy
             // it; that is also why the expected text names no row. The loop variable must be a
             // reference, or only copies of the rows would change.
             for (auto& r : d) r["quality6_prob"] = 0.0;
         },
         "common_tbbaoxiang: no chest ever draws quality 6"},
        // rows the code reads by id
        {"DeviceRowWithoutName", "common_tbhouseequip", [](json& d) { Set(d, "id", 12, "name", ""); },
         "row 12 is no device (empty name)"},
        {"MainSkillMissing", "common_tbskill",
         [](json& d) { EraseWhere(d, [](const json& r) { return r["Id"] == 7000; }); }, "missing main skill 7000"},
        {"MainSkillOfOtherFamily", "common_tbskill", [](json& d) { Set(d, "Id", 3000, "main_id", 2000); },
         "main skill 3000 has main_id 2000"},
        {"SubSkillOfOtherFamily", "common_tbskill", [](json& d) { Set(d, "Id", 2005, "main_id", 3000); },
         "sub-skill 2005 belongs to 3000, not 2000"},
        {"NoFreeGoldOffer", "common_tbstore", [](json& d) { Set(d, "jinbi_store_id", 1, "jinbi_zuanshi", 10); },
         "common_tbstore: no free gold offer"},
        {"TooFewMaterialOffers", "common_tbstore",
         [](json& d) {
             // An offer id of 0 takes a row out of the material offers. The shipped table has 8 of
             // them and the first three rows are among those, so 8 - 3 = 5 remain, one short of
             // the 6 needed. With a ninth offer in the data this edit would leave 6 and no longer
             // break the rule.
             for (int i : {0, 1, 2}) d[i]["material_store_id"] = 0;
         },
         "only 5 material offers, the daily draw needs 6"},
        {"EquipStepRowMissing", "common_tbequiplevelup",
         [](json& d) { EraseWhere(d, [](const json& r) { return r["level"] == 7; }); }, "missing quality step row 7"},
        {"EquipStepLowersCap", "common_tbequiplevelup", [](json& d) { Set(d, "level", 5, "max_level", 30); },
         "step 5 lowers max_level"},
        {"MercStagesEndEarly", "common_tbyongbinglevelup",
         [](json& d) { Set(d, "quality_star", "6_3", "quality_star", ""); }, "the stage rows must end at \"6_3\""},
        {"SkillLevelsTooFew", "common_tbskilllevel",
         [](json& d) { EraseWhere(d, [](const json& r) { return r["id"] == 4000 && r["level"] > 20; }); },
         "skill 4000 has levels up to 20, needs 31"},
        // references between tables
        {"AttackEasedToNothing", "common_tblevel", [](json& d) { d[0]["attack_addition"] = -1.5; },
         "row 0 (Id 1): attack_addition must be above -1"},
        {"DeviceUnlockLevelMissing", "common_tbhouseequip", [](json& d) { Set(d, "id", 1, "unlock_level", 999); },
         "common_tbhouseequip: row 0 (id 1): unlock_level 999 is no level"},
        {"SkillFamilyMissing", "common_tbskill", [](json& d) { Set(d, "Id", 1001, "main_id", 99); },
         "main_id 99 is no skill"},
        {"PrerequisiteMissing", "common_tbskill", [](json& d) { Set(d, "Id", 1006, "pre_id", "9999"); },
         "pre_id \"9999\" is no skill"},
        {"SkillLevelOfNoSkill", "common_tbskilllevel", [](json& d) { d[0]["id"] = 99; },
         "common_tbskilllevel: row 0 (id 99): no skill with this id"},
        {"UnlockOfNoSkill", "common_tbskilllevelunlock", [](json& d) { d[0]["id"] = 99; },
         "common_tbskilllevelunlock: row 0 (id 99): no skill with this id"},
        {"CrystalEffectSkillMissing", "common_tbjingshi",
         [](json& d) { Set(d, "id", 137, "effect_skill_ids", "1000,99"); }, "effect_skill_ids \"99\" is no skill"},
        {"MercShardMissing", "common_tbmaterial",
         [](json& d) { EraseWhere(d, [](const json& r) { return r["id"] == 35; }); },
         "common_tbyongbing: row 3 (id 4): shard material 35 is missing"},
        {"SignInMaterialMissing", "common_tbsign", [](json& d) { d[0]["material_id"] = 999; },
         "common_tbsign: row 0 (day 0): material_id 999 is no material"},
        {"TaskMaterialMissing", "common_tbtask",
         [](json& d) {
             // The unknown id is second in the list, so the check has to read past 45 to find it.
             Set(d, "id", 2, "material_id", json::array({45, 999}));
         },
         "common_tbtask: row 1 (id 2): material_id 999 is no material"},
        {"StoreMaterialMissing", "common_tbstore", [](json& d) { d[0]["material_id"] = 999; },
         "common_tbstore: row 0: material_id 999 is no material"},
        {"PackMaterialMissing", "common_tblibao",
         [](json& d) {
             // Here the material half of the pair is wrong and the amount 10 is valid, so the
             // message must quote 999.
             Set(d, "id", 2, "material2", json::array({999, 10}));
         },
         "common_tblibao: row 1 (id 2): material2 999 is no material"},
        {"PackUnlockLevelMissing", "common_tblibao", [](json& d) { Set(d, "id", 2, "unlock_level", 999); },
         "common_tblibao: row 1 (id 2): unlock_level 999 is no level"},
        {"PackIdsNotConsecutive", "common_tblibao", [](json& d) { Set(d, "id", 8, "id", 9); },
         "common_tblibao: row 7 (id 9): pack ids must be consecutive"},
        {"EventRewardMissing", "common_tbhuodong",
         [](json& d) {
             // The counterpart of NegativeEventReward: the material is unknown while the amount is
             // fine.
             d[0]["reward1"] = json::array({999, 10});
         },
         "common_tbhuodong: row 0 (id 1): reward1 999 is no material"},
        {"BossWheelMaterialMissing", "common_tbbossreward", [](json& d) { d[1]["material_id"] = 999; },
         "common_tbbossreward: row 1: material_id 999 is no material"},
        {"TrialRewardMaterialMissing", "common_tblilian",
         [](json& d) { Set(d, "id", 1, "reward_materials", "27,999"); },
         "common_tblilian: row 0 (id 1): reward_materials \"999\" is no material"},
        {"AffixOnNoMount", "common_tbhouseequipskill",
         [](json& d) {
             // 1 is a valid mount type and 4 is the first value above the range, which tests the
             // upper limit exactly and an entry that is not the first.
             Set(d, "id", 1, "parts", json::array({1, 4}));
         },
         "common_tbhouseequipskill: row 0 (id 1): parts holds 4, not a mount type 1..3"},
        {"WaveWithoutZombies", "common_tblevel",
         [](json& d) {
             // Zombie ids and their counts are two parallel lists kept as text. Both are emptied
             // so that they still match in length and the wave is merely empty; clearing one alone
             // would leave the lists in disagreement.
             d[0]["level1_monster_id"] = "";
             d[0]["level1_monster_num"] = "";
         },
         "common_tblevel: row 0 (Id 1): wave 1 has no zombies"},
        {"WaveCountNotPositive", "common_tblevel",
         [](json& d) {
             // One id with one count keeps the two lists the same length, so the count itself is
             // what is wrong. 0 is the value closest to the allowed range.
             d[0]["level1_monster_id"] = "2";
             d[0]["level1_monster_num"] = "0";
         },
         "common_tblevel: row 0 (Id 1): wave 1 count 0 is not positive"},
        {"FundTextEmpty", "common_tblevelup", [](json& d) { d[0]["jijin_free"] = ""; },
         "common_tblevelup: row 0 (id 1): jijin_free \"\" is not two integers"},
        // descriptions show no parameter beyond those their row gives
        {"CrystalTextShowsMissingParameter", "common_tblanguage",
         [](json& d) { Set(d, "id", Shipped("common_tbjingshi")[11]["desc"], "en", "Attack +{0}, crit +{1}"); },
         "common_tbjingshi: row 11 (id 12): desc text"},
        {"DeviceTextShowsMissingParameter", "common_tblanguage",
         [](json& d) { Set(d, "id", Shipped("common_tbhouseequip")[9]["desc"], "de", "{0} {1}"); },
         "common_tbhouseequip: row 9 (id 10): desc text"},
        {"MercSkillTextShowsMissingParameter", "common_tblanguage",
         [](json& d) { Set(d, "id", Shipped("common_tbyongbing")[0]["skill1_desc"], "zh", "每{0}秒，系数{1}，{2}"); },
         "common_tbyongbing: row 0 (id 1): skill1_desc text"},
        {"MercLaterSkillShowsParameter", "common_tblanguage",
         [](json& d) { Set(d, "id", Shipped("common_tbyongbing")[5]["skill5_desc"], "ja", "+{0}"); },
         "(ja) shows {0}, the row gives 0 parameter(s)"},
        // duplicates
        {"SkillUnlockDuplicated", "common_tbskilllevelunlock", [](json& d) { d.push_back(d[0]); },
         "common_tbskilllevelunlock: row 120 (id 1000): level 2 appears twice"},
        {"MercLevelDuplicated", "common_tbyongbinglevelup", [](json& d) { d.push_back(d[30]); },
         "common_tbyongbinglevelup: row 200 (level 31): level appears twice"},
        {"MercStageDuplicated", "common_tbyongbinglevelup", [](json& d) { d[30]["quality_star"] = "2_0"; },
         "common_tbyongbinglevelup: row 30 (level 31): quality_star 2_0 appears twice"},
        {"EventRowDuplicated", "common_tbhuodong",
         [](json& d) {
             // A full copy keeps event, tier and day equal to those of the first row, which is the
             // combination that may not occur twice.
             json copy = d[0];
             // A fresh id makes sure that the repeated event, tier and day are the duplicate, not
             // the row id.
             copy["id"] = 999;
             d.push_back(copy);
         },
         "a second row for the same event, tier and day"},
    };
    return cases;
}

// Carries no state of its own; it only gives the test body access to the current case through
// GetParam.
class DataRuleBrokenCopy : public ::testing::TestWithParam<BrokenCopy> {};

}  // namespace

TEST_P(DataRuleBrokenCopy, IsRefused) {
    const BrokenCopy& c = GetParam();
    // The edit is handed over as a function because it works on the table's JSON, before the rows
    // become typed objects.
    cfg::Tables tables = LoadWith(c.File, c.Break);
    // One edit can break several rules at once, for example when a removed row is referred to by
    // other tables, so the faults are gathered into one text instead of stopping at the first.
    const std::string faults = AllFaults(tables);
    // Further faults do not fail the test, only the absence of the expected one does. The whole
    // report is printed then, which shows whether the rule stayed silent or just worded its
    // message or row number differently.
    EXPECT_NE(faults.find(c.Expected), std::string::npos) << faults;
}

// The case name becomes the end of the test name, as in
// Rules/DataRuleBrokenCopy.IsRefused/WeaponRateZero, so a single rule can be run with a filter.
// GoogleTest requires these names to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rules, DataRuleBrokenCopy, ::testing::ValuesIn(RuleCases()),
                         [](const auto& info) { return std::string(info.param.Name); });
