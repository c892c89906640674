/*
 * Checks loaded config tables against what the game code and the other tables expect of them, and
 * returns the problems as a list of faults. DataCheck::Run hands the tables to a temporary
 * Checker, whose Run calls one method per group of rules. Those methods read the shared table
 * reference and append to the shared fault list through Fail; none of them reads another's result,
 * so their order decides just the order of the faults. Small Require helpers hold the repeated
 * lookups, and the templates walk the columns of a row type through its Fields().
 */
#include "Gen/DataCheck.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <set>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>

#include "Gen/HouseEquipParamReads.h"
#include "Gen/JingShiParamReads.h"
#include "Gen/NumberText.h"
#include "Gen/WeaponSkillRowReads.h"

namespace cfg {

// An empty Row marks a fault of the whole table, such as a missing id, and leaves out the middle
// part: "file: reason" instead of "file: row 3 (id 4): reason".
std::string DataFault::Text() const { return Row.empty() ? Table + ": " + Reason : Table + ": " + Row + ": " + Reason; }

// TextIds looks up each of these ids in the language table. The list is built on the first call
// and shared afterwards, so callers get a reference that stays valid. The event names "1495",
// "1499" and "1502" that TopUpRows searches for are in it too. A text id newly used in code has to
// be added here to be checked.
const std::vector<std::string>& DataCheck::CodeTextIds() {
    static const std::vector<std::string> ids = {
        "448",  "449",  "450",  "451",  "452",  "453",  "454",  "647",  "648",  "651",  "777",  "922",
        "923",  "924",  "925",  "926",  "927",  "928",  "929",  "930",  "931",  "963",  "976",  "1022",
        "1023", "1024", "1025", "1026", "1028", "1029", "1055", "1079", "1088", "1089", "1116", "1122",
        "1128", "1136", "1148", "1239", "1246", "1258", "1259", "1260", "1483", "1487", "1488", "1489",
        "1495", "1498", "1499", "1502", "1623", "1628", "1643", "1644", "1768", "1775", "1814"};
    return ids;
}

namespace {

// Sub-skill ids the skill families look up: main id + 1 .. main id + count.
const std::vector<std::pair<int, int>>& SubSkillRuns() {
    // Each pair is a main id and a count: {1000, 12} stands for sub-skills 1001 to 1012.
    // HardCodedIds expands the pairs, so a family that gains a sub-skill at its end needs a higher
    // count here.
    static const std::vector<std::pair<int, int>> runs = {
        {1000, 12}, {2000, 12},  {3000, 10},  {4000, 13},  {5000, 16},  {6000, 13},  {7000, 11}, {8000, 15},
        {9000, 15}, {10000, 14}, {11000, 10}, {12000, 11}, {13000, 11}, {14000, 25}, {15000, 9}};
    return runs;
}

// Gaps in the runs above: no family reads these ids.
bool IsUnnamedSubSkill(int id) { return id == 5005 || id == 5010 || id == 13010 || id == 15008; }

// Both level caps are inclusive upper ends for FirstLevelRows. Devices start at level 0 and so
// need 201 different levels, mercenaries start at 1 and need 200.
constexpr int kDeviceMaxLevel = 200;
constexpr int kMercMaxLevel = 200;
// The lowest top level a main skill may have: SkillLevelRuns reports a skill whose rows end at 30.
constexpr int kSkillMinMaxLevel = 31;
// Crystal ids 1 to this one must exist, and CrystalCandidates counts no crystal above it as
// drawable. Raising it therefore demands new rows and widens the pool at once.
constexpr int kCrystalDrawMaxId = 236;
// Qualities 1..7 have a name and a colour; damage kinds run 1 (fire) to 7 (energy), 0 taking the main skill's.
constexpr int kMaxQuality = 7;
constexpr int kMaxDamageType = 7;
// HardCodedIds names the three entries one by one next to level 1, so a fourth entry would have to
// be added there as well.
const int kSlotUnlockLevels[] = {15, 25, 45};

// Both ends are included: IdRange(1, 3) gives 1, 2, 3. A start above the end gives an empty list,
// with which RequireIds checks nothing.
std::vector<int> IdRange(int from, int to) {
    std::vector<int> ids;
    for (int i = from; i <= to; ++i) ids.push_back(i);
    return ids;
}

// Builds the row part of a fault. The index is the zero-based position in DataList, not the id:
// the first row with id 1 reads "row 0 (id 1)".
std::string RowText(std::size_t index, const char* key, const std::string& value) {
    return "row " + std::to_string(index) + " (" + key + " " + value + ")";
}

std::string RowText(std::size_t index, const char* key, int value) {
    return RowText(index, key, std::to_string(value));
}

// The house equipment table mixes devices with rows that carry just level or quality data. A row
// counts as a device when it has a name and its id is not 16, 17 or 18; those three are excluded
// even with a name.
bool IsDevice(const CfgHouseEquip& row) { return !row.Name.empty() && (row.Id < 16 || row.Id > 18); }

// Holds one run over one set of tables. It keeps a reference to the tables, so they must outlive
// it.
class Checker {
public:
    explicit Checker(const Tables& t) : _t(t) {}

    // Runs the groups of rules one after another. A fault does not stop the run, so later methods
    // have to cope with rows that earlier ones have already reported, which is why they test
    // lookups for null or skip such values.
    std::vector<DataFault> Run() {
        HardCodedIds();
        Runs();
        References();
        WaveZombies();
        TextIds();
        CrystalCandidates();
        CrystalTexts();
        CrystalReads();
        WeaponSkillRows();
        CrystalGroups();
        DeviceReads();
        NumberTexts();
        Duplicates();
        Amounts();
        Divisors();
        PlayValues();
        LevelZombieKinds();
        EmptyTexts();
        FloatTexts();
        ChestQualities();
        Placeholders();
        // Moves the list out to spare a copy. The member is left without its faults afterwards, so
        // a Checker serves for a single Run.
        return std::move(_faults);
    }

private:
    // The one place where faults are added. Pass an empty row when the fault belongs to the table
    // as a whole.
    void Fail(const char* table, std::string row, std::string reason) {
        _faults.push_back({table, std::move(row), std::move(reason)});
    }

    // Reports each id on its own instead of stopping at the first, so a table that lacks three ids
    // gives three faults. Extra ids in the table are no fault.
    template <class Tb>
    void RequireIds(const Tb& table, const std::vector<int>& ids, const char* what) {
        // The faults carry no row text, since there is no row to point at.
        for (int id : ids) {
            if (!table.ContainsKey(id))
                Fail(Tb::FileName, "", "missing " + std::string(what) + " " + std::to_string(id));
        }
    }

    // IsGrant builds on this and also takes weapons: 100003 is accepted when weapon 3 exists,
    // while 100000 itself passes just as a material id, because the weapon branch needs an id
    // above it.
    bool IsMaterial(int id) const { return _t.TbMaterial().ContainsKey(id); }
    // A grant id: a material, or a weapon through 100000 + weapon id.
    bool IsGrant(int id) const { return IsMaterial(id) || (id > 100000 && _t.TbWeapon().ContainsKey(id - 100000)); }

    // Covers ids that are written as constants here rather than found through another table. A row
    // removed from one of these ranges shows up as a fault even if no other row refers to it.
    void HardCodedIds() {
        RequireIds(_t.TbWeapon(), IdRange(1, 14), "weapon");
        RequireIds(_t.TbZombie(), IdRange(1, 71), "zombie");
        RequireIds(_t.TbMaterial(), IdRange(1, 51), "material");
        RequireIds(_t.TbTask(), IdRange(1, 6), "task");
        RequireIds(_t.TbLiLian(), IdRange(1, 4), "trial");
        RequireIds(_t.TbBuild(), IdRange(1, 10), "building");
        RequireIds(_t.TbYongBing(), IdRange(1, 12), "mercenary");
        RequireIds(_t.TbAchievement(), IdRange(1, 17), "achievement");
        RequireIds(_t.TbEquip(), IdRange(1, 5), "equipment piece");
        RequireIds(_t.TbBaoXiang(), IdRange(1, 3), "chest");
        RequireIds(_t.TbJingShi(), IdRange(1, kCrystalDrawMaxId), "crystal");
        RequireIds(_t.TbHouseEquipSkill(), IdRange(1, 7), "affix");
        // The same table is asked for rows 1 to 7 as quality rows and, below, for its devices.
        // PlayValues reads the level cap of a quality from these seven rows.
        RequireIds(_t.TbHouseEquip(), IdRange(1, 7), "quality row");
        RequireIds(_t.TbLiBao(), {1}, "gift pack");
        RequireIds(_t.TbLevel(), {1, kSlotUnlockLevels[0], kSlotUnlockLevels[1], kSlotUnlockLevels[2]}, "level");
        // The list leaves out 16 to 18, which IsDevice rejects in any case. For the ids listed,
        // IsDevice can fail only through an empty name, as the message says.
        for (int id : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 19, 20, 21, 22, 23}) {
            const CfgHouseEquip* row = _t.TbHouseEquip().GetOrDefault(id);
            if (row && !IsDevice(*row))
                Fail(TbHouseEquipFile(), "", "row " + std::to_string(id) + " is no device (empty name)");
            if (!row) Fail(TbHouseEquipFile(), "", "missing device " + std::to_string(id));
        }
        // Main skills are the multiples of 1000 up to 15000, and such a row has to name itself as
        // its own family: row 3000 needs main_id 3000.
        for (int main = 1000; main <= 15000; main += 1000) {
            const CfgSkill* row = _t.TbSkill().GetOrDefault(main);
            if (!row)
                Fail(common::TbSkill::FileName, "", "missing main skill " + std::to_string(main));
            else if (row->MainId != main)
                Fail(common::TbSkill::FileName, "",
                     "main skill " + std::to_string(main) + " has main_id " + std::to_string(row->MainId));
        }
        // Goes through the sub-skills of each family. A row that exists under another family is
        // reported apart from a missing one, since a lookup by id alone would not reveal it.
        for (auto [main, count] : SubSkillRuns()) {
            for (int id = main + 1; id <= main + count; ++id) {
                // A gap may stay empty or hold a row; neither is looked at here.
                if (IsUnnamedSubSkill(id)) continue;
                const CfgSkill* row = _t.TbSkill().GetOrDefault(id);
                if (!row)
                    Fail(common::TbSkill::FileName, "", "missing sub-skill " + std::to_string(id));
                else if (row->MainId != main)
                    Fail(common::TbSkill::FileName, "",
                         "sub-skill " + std::to_string(id) + " belongs to " + std::to_string(row->MainId) + ", not " +
                             std::to_string(main));
            }
        }
        RequireIds(_t.TbSkill(), IdRange(100001, 100004), "weapon-skill row");
        // Sign-in rows are taken by position, not by key, so the row at index 0 must be day 0 and
        // the row at index 6 day 6. Rows past the seventh are not examined here.
        const auto& days = _t.TbSign().DataList();
        for (int day = 0; day < 7; ++day) {
            // The size test has to come first: it keeps the index inside the list when there are
            // fewer than seven rows.
            if (static_cast<std::size_t>(day) >= days.size() || days[day].Day != day) {
                Fail(common::TbSign::FileName, "",
                     "row " + std::to_string(day) + " must be sign-in day " + std::to_string(day));
            }
        }
        StoreOffers();
        TopUpRows();
    }

    static const char* TbHouseEquipFile() { return common::TbHouseEquip::FileName; }

    // A store row has three separate offer ids, for diamonds, gold and materials, and 0 means it
    // holds no offer of that kind. The loop therefore tests all three on each row instead of
    // choosing one.
    void StoreOffers() {
        std::set<int> diamonds;
        int freeGold = 0, materialOffers = 0;
        for (const auto& row : _t.TbStore().DataList()) {
            // A set suffices because just the presence of offers 1 to 3 matters here; Duplicates
            // reports repeated ids.
            if (row.ZuanshiStoreId > 0) diamonds.insert(row.ZuanshiStoreId);
            // A gold offer is free when its diamond price is exactly 0.
            if (row.JinbiStoreId > 0 && row.JinbiZuanshi == 0) ++freeGold;
            // An offer without a material id does not count towards the six that the daily draw
            // needs.
            if (row.MaterialStoreId > 0 && row.MaterialId > 0) ++materialOffers;
        }
        for (int id : {1, 2, 3}) {
            if (!diamonds.contains(id))
                Fail(common::TbStore::FileName, "", "missing diamond offer " + std::to_string(id));
        }
        if (freeGold == 0) Fail(common::TbStore::FileName, "", "no free gold offer (jinbi_zuanshi 0)");
        if (materialOffers < 6)
            Fail(common::TbStore::FileName, "",
                 "only " + std::to_string(materialOffers) + " material offers, the daily draw needs 6");
    }

    // Expects 14 rows named "1495", two tiers by seven days, and six named "1499", two tiers by
    // days 2, 4 and 6. For "1502" no single row is required, just one with a condition above 0.
    void TopUpRows() {
        const char* file = common::TbHuoDong::FileName;
        // Ends up as the largest condition among the "1502" rows. Starting from 0 makes a table
        // without such rows fail the same test as one whose conditions are all 0.
        int cap = 0;
        for (int tier : {60, 300}) {
            for (int day = 1; day <= 7; ++day) {
                if (!HasTopUp("1495", tier, day))
                    Fail(file, "", "no \"1495\" row for tier " + std::to_string(tier) + " day " + std::to_string(day));
            }
            for (int day : {2, 4, 6}) {
                if (!HasTopUp("1499", tier, day))
                    Fail(file, "", "no \"1499\" row for tier " + std::to_string(tier) + " day " + std::to_string(day));
            }
        }
        for (const auto& row : _t.TbHuoDong().DataList()) {
            if (row.Name == "1502") cap = std::max(cap, row.Condition);
        }
        if (cap <= 0) Fail(file, "", "the cumulative event needs a \"1502\" row with a condition above 0");
    }

    // All three values must match exactly. It scans the table on each call, which stays cheap for
    // the 20 calls TopUpRows makes.
    bool HasTopUp(const std::string& name, int tier, int day) const {
        for (const auto& row : _t.TbHuoDong().DataList()) {
            if (row.Name == name && row.Condition == tier && row.Day == day) return true;
        }
        return false;
    }

    // Checks that numbered rows have no holes. Levels must also stand in file order, while the
    // other runs built on IdRunFromOne and FirstLevelRows accept any order.
    void Runs() {
        const auto& levels = _t.TbLevel().DataList();
        for (std::size_t i = 0; i < levels.size(); ++i) {
            // The row at index 0 needs id 1, the row at index 9 id 10. One inserted row shifts
            // those behind it, so each of them is reported.
            if (levels[i].Id != static_cast<int>(i) + 1) {
                Fail(common::TbLevel::FileName, RowText(i, "Id", levels[i].Id),
                     "level ids must run 1..N in file order");
            }
        }
        IdRunFromOne(_t.TbLevelUp(), "player level");
        IdRunFromOne(_t.TbHouseLevelUp(), "house level");
        EquipLevelRuns();
        FirstLevelRows(_t.TbHouseEquip().DataList(), 0, kDeviceMaxLevel, common::TbHouseEquip::FileName,
                       "device level");
        FirstLevelRows(_t.TbYongBingLevelUp().DataList(), 1, kMercMaxLevel, common::TbYongBingLevelUp::FileName,
                       "mercenary level");
        MercStages();
        SkillLevelRuns();
    }

    // With n distinct keys in the table, finding 1 to n proves that there is neither a hole nor a
    // key outside that range. Ids 1, 2, 4 give n = 3 and break at 3. The search ends at the first
    // hole, and an empty table has nothing to break.
    template <class Tb>
    void IdRunFromOne(const Tb& table, const char* what) {
        std::size_t n = table.DataList().size();
        for (std::size_t k = 1; k <= n; ++k) {
            if (!table.ContainsKey(static_cast<int>(k))) {
                Fail(Tb::FileName, "", std::string("the ") + what + " run breaks at " + std::to_string(k));
                return;
            }
        }
    }

    // One table is read in two ways by the same key: rows 0 to 20 as quality steps with their
    // max_level, and rows 0 to the highest max_level as strengthening levels. Both readings are
    // checked.
    void EquipLevelRuns() {
        const auto& t = _t.TbEquipLevelUp();
        const char* file = common::TbEquipLevelUp::FileName;
        for (int step = 0; step <= 20; ++step) {
            if (!t.ContainsKey(step)) Fail(file, "", "missing quality step row " + std::to_string(step));
        }
        // Step 20 is the last step, so its max_level decides how far the strengthening rows must
        // reach. Without that row the top is 0 and just row 0 is asked for, as the missing step
        // has been reported above.
        const CfgEquipLevelUp* last = t.GetOrDefault(20);
        int top = last ? last->MaxLevel : 0;
        int prev = 0;
        for (int step = 0; step <= 20; ++step) {
            const CfgEquipLevelUp* row = t.GetOrDefault(step);
            // Equal caps on neighbouring steps are allowed, a drop is not.
            if (row && row->MaxLevel < prev) Fail(file, "", "step " + std::to_string(step) + " lowers max_level");
            // A missing step leaves the previous cap in place, so caps of 10, no row, then 8 still
            // report the last step as lower.
            if (row) prev = row->MaxLevel;
        }
        // The top level itself is included: a max_level of 100 needs the 101 rows 0 to 100. The
        // first hole ends the method, so a short table does not flood the list.
        for (int level = 0; level <= top; ++level) {
            if (!t.ContainsKey(level)) {
                Fail(file, "",
                     "the strengthening run breaks at " + std::to_string(level) + " (max_level of step 20 is " +
                         std::to_string(top) + ")");
                return;
            }
        }
    }

    // Asks for at least one row per level between both ends. The rows are gathered in a set first,
    // so their order, repeated levels and levels outside the range do not matter. Just the first
    // missing level is reported.
    template <class R>
    void FirstLevelRows(const std::vector<R>& rows, int from, int to, const char* file, const char* what) {
        std::set<int> levels;
        for (const auto& row : rows) levels.insert(row.Level);
        for (int level = from; level <= to; ++level) {
            if (!levels.contains(level)) {
                Fail(file, "", std::string("no ") + what + " row " + std::to_string(level));
                return;
            }
        }
    }

    // Walks the mercenary rows that carry a stage, written as quality and star such as "2_1", and
    // checks that they climb in file order without a jump. The rows share the table with the level
    // rows, so those without a stage are skipped.
    void MercStages() {
        const char* file = common::TbYongBingLevelUp::FileName;
        std::vector<std::pair<int, int>> stages;
        const auto& rows = _t.TbYongBingLevelUp().DataList();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].QualityStar.empty()) continue;
            auto parts = NumberText::Split(rows[i].QualityStar, "_");
            // Parsing depends on there being exactly two parts; otherwise both values stay empty
            // and the pieces are not indexed.
            auto q = parts.size() == 2 ? NumberText::ParseInt(parts[0]) : std::nullopt;
            auto s = parts.size() == 2 ? NumberText::ParseInt(parts[1]) : std::nullopt;
            if (!q || !s) {
                Fail(file, RowText(i, "level", rows[i].Level),
                     "quality_star \"" + rows[i].QualityStar + "\" is not two integers joined by \"_\"");
                // A malformed stage is not recorded, so the next row is compared with the last one
                // that could be read.
                continue;
            }
            // The first stage has nothing to follow, so its value is free here.
            if (!stages.empty()) {
                auto [pq, ps] = stages.back();
                // Either the star rises by one within a quality, as from 2_1 to 2_2, or star 3
                // leads to star 0 of the next quality, as from 2_3 to 3_0. A step from 2_2 to 3_0
                // fails.
                bool next = (*q == pq && *s == ps + 1) || (*q == pq + 1 && *s == 0 && ps == 3);
                if (!next)
                    Fail(file, RowText(i, "level", rows[i].Level),
                         "stage " + rows[i].QualityStar + " does not follow " + std::to_string(pq) + "_" +
                             std::to_string(ps));
            }
            // A stage that is out of sequence is recorded all the same, so one jump gives one
            // fault instead of one for each row after it.
            stages.emplace_back(*q, *s);
        }
        // The test for an empty list must stay first, because back() on an empty vector is
        // undefined.
        if (stages.empty() || stages.back() != std::make_pair(6, 3))
            Fail(file, "", "the stage rows must end at \"6_3\"");
    }

    // Checks the level rows of each skill as a run from 1. Rows of different skills may be mixed
    // in the file, since the last level is kept per skill id.
    void SkillLevelRuns() {
        const char* file = common::TbSkillLevel::FileName;
        std::map<int, int> lastLevel;
        const auto& rows = _t.TbSkillLevel().DataList();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // The map creates a missing entry with 0, so the first row met for a skill has to be
            // level 1. The reference lets the end of the loop body update the same entry.
            int& last = lastLevel[rows[i].Id];
            if (rows[i].Level != last + 1) {
                Fail(file, RowText(i, "id", rows[i].Id),
                     "level " + std::to_string(rows[i].Level) + " follows level " + std::to_string(last));
            }
            // Takes the level as found, even after a fault: levels 1, 2, 4, 5 are reported once,
            // at 4.
            last = rows[i].Level;
        }
        for (int main = 1000; main <= 15000; main += 1000) {
            auto it = lastLevel.find(main);
            // A main skill without level rows counts as having top level 0 and fails the same
            // comparison.
            int top = it == lastLevel.end() ? 0 : it->second;
            if (top < kSkillMinMaxLevel)
                Fail(file, "",
                     "skill " + std::to_string(main) + " has levels up to " + std::to_string(top) + ", needs " +
                         std::to_string(kSkillMinMaxLevel));
        }
    }

    // An id of 0 or below passes, as it means that the column names no zombie. LevelZombieKinds is
    // stricter for the boss and the preview list, where such values are faults.
    void RequireZombie(const char* file, const std::string& row, int id, const char* what) {
        if (id > 0 && !_t.TbZombie().ContainsKey(id))
            Fail(file, row, std::string(what) + " " + std::to_string(id) + " is no zombie");
    }

    // Unlike RequireZombie and RequireLevel this does not let 0 pass. Callers whose column may be
    // left at 0, such as the store and the boss rewards, have to test for that first.
    void RequireGrant(const char* file, const std::string& row, int id, const char* what) {
        if (!IsGrant(id)) Fail(file, row, std::string(what) + " " + std::to_string(id) + " is no material");
    }

    // An id of 0 or below means that no level is required and passes.
    void RequireLevel(const char* file, const std::string& row, int id, const char* what) {
        if (id > 0 && !_t.TbLevel().ContainsKey(id))
            Fail(file, row, std::string(what) + " " + std::to_string(id) + " is no level");
    }

    // The first element of the pair is the id to grant. A list of another length is passed over
    // here, so the index is used on lists of two alone.
    void RequirePair(const char* file, const std::string& row, const std::vector<int32_t>& pair, const char* what) {
        if (pair.size() == 2) RequireGrant(file, row, pair[0], what);
    }

    // Every ","-separated piece of `text` is an integer id that `known` accepts.
    template <class Known>
    void RequireIdList(const char* file, const std::string& row, const std::string& text, const char* column,
                       Known known, const char* what) {
        // Each bad piece gives its own fault, whether it is no integer or an integer that the
        // caller's test rejects. The quoted piece shows which one it is.
        for (auto piece : NumberText::Split(text, ",")) {
            auto id = NumberText::ParseInt(piece);
            if (!id || !known(*id))
                Fail(file, row, std::string(column) + " \"" + std::string(piece) + "\" is no " + what);
        }
    }

    // Checks ids in one table that point at rows of another. The tables for levels, weapons,
    // devices and affixes are handled here, the rest in the three methods called in between.
    void References() {
        const auto& levels = _t.TbLevel().DataList();
        for (std::size_t i = 0; i < levels.size(); ++i) {
            const auto& l = levels[i];
            std::string row = RowText(i, "Id", l.Id);
            // An elite or boss column at 0 passes at this point; that a level needs a boss at all
            // is the business of LevelZombieKinds.
            RequireZombie(common::TbLevel::FileName, row, l.Jingyin1, "jingyin1");
            RequireZombie(common::TbLevel::FileName, row, l.Jingyin2, "jingyin2");
            RequireZombie(common::TbLevel::FileName, row, l.Boss, "boss");
            for (int id : l.PreviewMonster) RequireZombie(common::TbLevel::FileName, row, id, "preview_monster");
            // Zombies get (1 + bonus) x their row's health and attack: an eased level must stay above -1.
            if (!(l.HealthAddition > -1.0f)) Fail(common::TbLevel::FileName, row, "health_addition must be above -1");
            // The comparison is negated so that NaN fails too. A bonus of -0.5 gives half the
            // attack, while -1 would leave none.
            if (!(l.AttackAddition > -1.0f)) Fail(common::TbLevel::FileName, row, "attack_addition must be above -1");
        }
        const auto& weapons = _t.TbWeapon().DataList();
        for (std::size_t i = 0; i < weapons.size(); ++i) {
            const auto& w = weapons[i];
            // An empty text means that the weapon has no level to pass first. Any other text has
            // to be the id of an existing level.
            if (w.UnlockPassLevel.empty()) continue;
            auto level = NumberText::ParseInt(w.UnlockPassLevel);
            if (!level || !_t.TbLevel().ContainsKey(*level)) {
                Fail(common::TbWeapon::FileName, RowText(i, "id", w.Id),
                     "unlock_pass_level \"" + w.UnlockPassLevel + "\" is no level");
            }
        }
        const auto& devices = _t.TbHouseEquip().DataList();
        for (std::size_t i = 0; i < devices.size(); ++i) {
            // Rows that are no device are left out, so their unlock_level is not looked at.
            if (IsDevice(devices[i]))
                RequireLevel(common::TbHouseEquip::FileName, RowText(i, "id", devices[i].Id), devices[i].UnlockLevel,
                             "unlock_level");
        }
        SkillReferences();
        MercReferences();
        RewardReferences();
        // Affix parts name mount types, and there is no table of those to look them up in, so the
        // range 1 to 3 is written out.
        for (std::size_t i = 0; i < _t.TbHouseEquipSkill().DataList().size(); ++i) {
            const auto& a = _t.TbHouseEquipSkill().DataList()[i];
            for (int part : a.Parts) {
                if (part < 1 || part > 3)
                    Fail(common::TbHouseEquipSkill::FileName, RowText(i, "id", a.Id),
                         "parts holds " + std::to_string(part) + ", not a mount type 1..3");
            }
        }
    }

    // Checks everything that points at a skill row: the skills' own family and prerequisites,
    // their level rows, their unlock rows and the skills a crystal affects.
    void SkillReferences() {
        const char* file = common::TbSkill::FileName;
        const auto& skills = _t.TbSkill().DataList();
        for (std::size_t i = 0; i < skills.size(); ++i) {
            const auto& s = skills[i];
            std::string row = RowText(i, "Id", s.Id);
            // the rows serving weapon skills (100001 and up) belong to no family
            bool familyless = s.Id >= 100000 && s.MainId == 0;
            // The exemption needs both an id from 100000 up and main_id 0. An ordinary skill with
            // main_id 0 is still looked up, and so is a weapon-skill row that names a family.
            if (!familyless && !_t.TbSkill().ContainsKey(s.MainId))
                Fail(file, row, "main_id " + std::to_string(s.MainId) + " is no skill");
            RequireIdList(
                file, row, s.PreId, "pre_id", [&](int id) { return _t.TbSkill().ContainsKey(id); }, "skill");
        }
        const auto& levels = _t.TbSkillLevel().DataList();
        for (std::size_t i = 0; i < levels.size(); ++i) {
            if (!_t.TbSkill().ContainsKey(levels[i].Id))
                Fail(common::TbSkillLevel::FileName, RowText(i, "id", levels[i].Id), "no skill with this id");
        }
        const auto& unlocks = _t.TbSkillLevelUnlock().DataList();
        for (std::size_t i = 0; i < unlocks.size(); ++i) {
            if (!_t.TbSkill().ContainsKey(unlocks[i].Id))
                Fail(common::TbSkillLevelUnlock::FileName, RowText(i, "id", unlocks[i].Id), "no skill with this id");
        }
        // Crystals name the skills they affect as a text of ids joined by commas, so they go
        // through the list check rather than a plain lookup.
        const auto& crystals = _t.TbJingShi().DataList();
        for (std::size_t i = 0; i < crystals.size(); ++i) {
            RequireIdList(
                common::TbJingShi::FileName, RowText(i, "id", crystals[i].Id), crystals[i].EffectSkillIds,
                "effect_skill_ids", [&](int id) { return _t.TbSkill().ContainsKey(id); }, "skill");
        }
    }

    // Ties mercenaries to two other tables: the stage they start at and the shard material they
    // use.
    void MercReferences() {
        std::set<std::string> stages;
        // Rows without a stage put the empty text into the set as well. That is why the test below
        // looks for an empty start_quality before it searches the set.
        for (const auto& row : _t.TbYongBingLevelUp().DataList()) stages.insert(row.QualityStar);
        const auto& mercs = _t.TbYongBing().DataList();
        for (std::size_t i = 0; i < mercs.size(); ++i) {
            std::string row = RowText(i, "id", mercs[i].Id);
            if (mercs[i].StartQuality.empty() || !stages.contains(mercs[i].StartQuality)) {
                Fail(common::TbYongBing::FileName, row,
                     "start_quality \"" + mercs[i].StartQuality + "\" matches no quality_star");
            }
            // The shard of a mercenary is the material with its id plus 31, so mercenary 1 uses
            // material 32 and mercenary 12 material 43. New mercenaries need their materials at
            // the matching ids.
            if (!IsMaterial(mercs[i].Id + 31))
                Fail(common::TbYongBing::FileName, row,
                     "shard material " + std::to_string(mercs[i].Id + 31) + " is missing");
        }
    }

    // Checks that what the game hands out exists: sign-in days, tasks, the store, gift packs,
    // events, boss rewards and trials. Most go through IsGrant, so a weapon id above 100000 is as
    // good as a material id.
    void RewardReferences() {
        const auto& signs = _t.TbSign().DataList();
        for (std::size_t i = 0; i < signs.size(); ++i) {
            std::string row = RowText(i, "day", signs[i].Day);
            RequireGrant(common::TbSign::FileName, row, signs[i].MaterialId, "material_id");
            RequireGrant(common::TbSign::FileName, row, signs[i].SeniorMaterialId, "senior_material_id");
        }
        const auto& tasks = _t.TbTask().DataList();
        for (std::size_t i = 0; i < tasks.size(); ++i) {
            for (int id : tasks[i].MaterialId)
                RequireGrant(common::TbTask::FileName, RowText(i, "id", tasks[i].Id), id, "material_id");
        }
        const auto& store = _t.TbStore().DataList();
        for (std::size_t i = 0; i < store.size(); ++i) {
            // The same condition as in StoreOffers, so the rows counted there as material offers
            // are the ones whose material is looked up here.
            if (store[i].MaterialStoreId > 0 && store[i].MaterialId > 0) {
                RequireGrant(common::TbStore::FileName, "row " + std::to_string(i), store[i].MaterialId, "material_id");
            }
        }
        const auto& packs = _t.TbLiBao().DataList();
        for (std::size_t i = 0; i < packs.size(); ++i) {
            const auto& p = packs[i];
            std::string row = RowText(i, "id", p.Id);
            RequirePair(common::TbLiBao::FileName, row, p.Material1, "material1");
            RequirePair(common::TbLiBao::FileName, row, p.Material2, "material2");
            RequirePair(common::TbLiBao::FileName, row, p.Material3, "material3");
            for (int id : p.Devicel4) {
                // Both tests are needed: the id may be missing, or it may belong to a level or
                // quality row that is no device.
                const CfgHouseEquip* d = _t.TbHouseEquip().GetOrDefault(id);
                if (!d || !IsDevice(*d))
                    Fail(common::TbLiBao::FileName, row, "devicel4 " + std::to_string(id) + " is no device");
            }
            RequireLevel(common::TbLiBao::FileName, row, p.UnlockLevel, "unlock_level");
            // Compared with the row before it, so the first pack may start at any id. Packs 1, 2,
            // 4 report the third row.
            if (i > 0 && p.Id != packs[i - 1].Id + 1)
                Fail(common::TbLiBao::FileName, row, "pack ids must be consecutive");
        }
        const auto& events = _t.TbHuoDong().DataList();
        for (std::size_t i = 0; i < events.size(); ++i) {
            std::string row = RowText(i, "id", events[i].Id);
            RequirePair(common::TbHuoDong::FileName, row, events[i].Reward1, "reward1");
            RequirePair(common::TbHuoDong::FileName, row, events[i].Reward2, "reward2");
        }
        const auto& wheel = _t.TbBossReward().DataList();
        for (std::size_t i = 0; i < wheel.size(); ++i) {
            // A material id of 0 is left out, as such a reward grants no material.
            if (wheel[i].MaterialId != 0)
                RequireGrant(common::TbBossReward::FileName, "row " + std::to_string(i), wheel[i].MaterialId,
                             "material_id");
        }
        const auto& trials = _t.TbLiLian().DataList();
        for (std::size_t i = 0; i < trials.size(); ++i) {
            RequireIdList(
                common::TbLiLian::FileName, RowText(i, "id", trials[i].Id), trials[i].RewardMaterials,
                "reward_materials", [&](int id) { return IsGrant(id); }, "material");
        }
    }

    // Checks the 20 waves of each level for known zombies and positive counts. The columns are
    // numbered, so the field names are built per wave, for example "Level3MonsterId", and read
    // through StringField.
    void WaveZombies() {
        const auto& levels = _t.TbLevel().DataList();
        for (std::size_t i = 0; i < levels.size(); ++i) {
            const auto& l = levels[i];
            std::string row = RowText(i, "Id", l.Id);
            for (int wave = 1; wave <= 20; ++wave) {
                std::string idsName = "Level" + std::to_string(wave) + "MonsterId";
                std::string numsName = "Level" + std::to_string(wave) + "MonsterNum";
                const std::string* ids = l.StringField(idsName);
                const std::string* nums = l.StringField(numsName);
                // StringField gives null for a name it does not know, and that wave is then
                // skipped.
                if (!ids || !nums) continue;
                auto idPieces = NumberText::Split(*ids, NumberText::WideComma);
                auto numPieces = NumberText::Split(*nums, NumberText::WideComma);
                if (idPieces.empty())
                    Fail(common::TbLevel::FileName, row, "wave " + std::to_string(wave) + " has no zombies");
                // A difference in length does not end the wave: its zombie ids are still checked,
                // so all faults of the wave appear in one run.
                if (idPieces.size() != numPieces.size()) {
                    Fail(common::TbLevel::FileName, row,
                         "wave " + std::to_string(wave) + " has " + std::to_string(idPieces.size()) + " ids and " +
                             std::to_string(numPieces.size()) + " counts");
                }
                for (std::size_t k = 0; k < idPieces.size(); ++k) {
                    auto id = NumberText::ParseInt(idPieces[k]);
                    if (!id || !_t.TbZombie().ContainsKey(*id)) {
                        Fail(common::TbLevel::FileName, row,
                             "wave " + std::to_string(wave) + " zombie \"" + std::string(idPieces[k]) +
                                 "\" is no zombie");
                    }
                    // With fewer counts than ids the surplus ids get no count, which keeps the
                    // index inside the shorter list. Counts that are no integer are passed over
                    // too; the fault below is for zero and negative ones.
                    auto num = k < numPieces.size() ? NumberText::ParseInt(numPieces[k]) : std::nullopt;
                    if (num && *num <= 0)
                        Fail(common::TbLevel::FileName, row,
                             "wave " + std::to_string(wave) + " count " + std::to_string(*num) + " is not positive");
                }
            }
        }
    }

    // An empty id passes, because some columns may stay without a text. EmptyTexts decides which
    // of them may not.
    void RequireText(const char* file, const std::string& row, const char* column, const std::string& id) {
        if (!id.empty() && !_t.TbLanguage().ContainsKey(id))
            Fail(file, row, std::string(column) + " text id \"" + id + "\" is not in common_tblanguage");
    }

    // The callback names the text columns of a row as pairs of JSON key and pointer. The pointers
    // lead into the row itself, so nothing is copied. They are dereferenced here without a test,
    // so unlike in RequireTexts a callback must not hand in null. The row type needs an Id member.
    template <class Tb, class F>
    void TextColumns(const Tb& table, const char* keyName, F columns) {
        const auto& rows = table.DataList();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            std::string row = RowText(i, keyName, rows[i].Id);
            for (auto [column, value] : columns(rows[i])) RequireText(Tb::FileName, row, column, *value);
        }
    }

    using Cols = std::vector<std::pair<const char*, const std::string*>>;

    // Looks up text ids from both sides, those used by the code and those in the tables. A new
    // text column in a table is checked once it is added to its list here, and to the one in
    // EmptyTexts if it must not be empty.
    void TextIds() {
        for (const auto& id : DataCheck::CodeTextIds()) {
            if (!_t.TbLanguage().ContainsKey(id))
                Fail(common::TbLanguage::FileName, "", "missing text id \"" + id + "\" used by the code");
        }
        // unlock_desc is looked up here but is missing from the list in EmptyTexts, so a weapon
        // may leave it empty yet may not name an unknown text.
        TextColumns(_t.TbWeapon(), "id", [](const CfgWeapon& r) {
            return Cols{{"name", &r.Name},     {"type", &r.Type},     {"unlock_desc", &r.UnlockDesc},
                        {"skill1", &r.Skill1}, {"skill2", &r.Skill2}, {"skill3", &r.Skill3}};
        });
        TextColumns(_t.TbSkill(), "Id", [](const CfgSkill& r) { return Cols{{"name", &r.Name}, {"desc", &r.Desc}}; });
        TextColumns(_t.TbLevel(), "Id", [](const CfgLevel& r) { return Cols{{"name", &r.Name}}; });
        TextColumns(_t.TbZombie(), "Id", [](const CfgZombie& r) { return Cols{{"name", &r.Name}, {"desc", &r.Desc}}; });
        TextColumns(_t.TbJingShi(), "id", [](const CfgJingShi& r) { return Cols{{"desc", &r.Desc}}; });
        TextColumns(_t.TbEquip(), "id", [](const CfgEquip& r) { return Cols{{"name", &r.Name}}; });
        TextColumns(_t.TbMaterial(), "id", [](const CfgMaterial& r) {
            return Cols{{"name", &r.Name}, {"desc", &r.Desc}, {"way1", &r.Way1}, {"way2", &r.Way2}, {"way3", &r.Way3}};
        });
        TextColumns(_t.TbSkillLevelUnlock(), "id", [](const CfgSkillLevelUnlock& r) {
            return Cols{{"desc", &r.Desc}};
        });
        TextColumns(_t.TbBaoXiang(), "Id", [](const CfgBaoXiang& r) { return Cols{{"name", &r.Name}}; });
        TextColumns(_t.TbTask(), "id", [](const CfgTask& r) { return Cols{{"desc", &r.Desc}}; });
        TextColumns(_t.TbLiBao(), "id", [](const CfgLiBao& r) { return Cols{{"name", &r.Name}}; });
        TextColumns(_t.TbLiLian(), "id", [](const CfgLiLian& r) { return Cols{{"name", &r.Name}, {"desc", &r.Desc}}; });
        TextColumns(_t.TbHouseEquip(), "id", [](const CfgHouseEquip& r) {
            return Cols{{"name", &r.Name}, {"desc", &r.Desc}};
        });
        TextColumns(_t.TbBuild(), "id", [](const CfgBuild& r) { return Cols{{"desc", &r.Desc}}; });
        TextColumns(_t.TbHouseEquipSkill(), "id", [](const CfgHouseEquipSkill& r) { return Cols{{"desc", &r.Desc}}; });
        TextColumns(_t.TbHuoDong(), "id", [](const CfgHuoDong& r) { return Cols{{"name", &r.Name}}; });
        TextColumns(_t.TbYongBing(), "id", [](const CfgYongBing& r) {
            return Cols{{"name", &r.Name},
                        {"skill1_name", &r.Skill1Name},
                        {"skill1_desc", &r.Skill1Desc},
                        {"skill2_name", &r.Skill2Name},
                        {"skill2_desc", &r.Skill2Desc},
                        {"skill3_desc", &r.Skill3Desc},
                        {"skill4_desc", &r.Skill4Desc},
                        {"skill5_desc", &r.Skill5Desc},
                        {"skill6_desc", &r.Skill6Desc}};
        });
        TextColumns(_t.TbAchievement(), "id", [](const CfgAchievement& r) {
            return Cols{{"name", &r.Name}, {"desc", &r.Desc}};
        });
        // Sign-in rows have Day as their key and no Id as TextColumns needs it, so they get a loop
        // of their own.
        const auto& signs = _t.TbSign().DataList();
        for (std::size_t i = 0; i < signs.size(); ++i)
            RequireText(common::TbSign::FileName, RowText(i, "day", signs[i].Day), "name", signs[i].Name);
    }

    // Tries all 42 pairs of six slots and seven qualities. Each needs at least one crystal, or a
    // draw for that pair would find no candidate.
    void CrystalCandidates() {
        for (int slot = 1; slot <= 6; ++slot) {
            for (int q = 1; q <= 7; ++q) {
                bool found = false;
                for (const auto& row : _t.TbJingShi().DataList()) {
                    const std::string* text = row.StringField("Quality" + std::to_string(q));
                    // A crystal has a quality when its text for it is not empty. Rows above the
                    // highest drawable id do not help, even if slot and quality fit.
                    if (row.Id <= kCrystalDrawMaxId && row.EquipType == slot && text && !text->empty()) {
                        found = true;
                        break;
                    }
                }
                if (!found)
                    Fail(common::TbJingShi::FileName, "",
                         "no crystal for slot " + std::to_string(slot) + " at quality " + std::to_string(q));
            }
        }
    }

    // The separator is chosen per text, so different rows may use different ones. The parts are
    // views into the text and are valid just as long as it lives; do not pass a temporary and keep
    // the result.
    static std::vector<std::string_view> CrystalParts(const std::string& text) {
        return NumberText::Split(text, NumberText::ParamSeparator(text));
    }

    // A single value is read whole as a plain number (and shown as a percentage or "0.#"); several
    // values are read part by part, each a number or a percentage, and shown as they stand.
    void CrystalTexts() {
        // Checks the form of the numbers alone. Whether there are as many as the battle class
        // reads is the concern of CrystalReads.
        const auto& rows = _t.TbJingShi().DataList();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            for (int q = 1; q <= 7; ++q) {
                const std::string* text = rows[i].StringField("Quality" + std::to_string(q));
                // An empty quality means that the crystal does not come in it and is no fault.
                if (!text || text->empty()) continue;
                auto parts = CrystalParts(*text);
                if (parts.size() == 1 && !NumberText::ParseNumber(*text)) {
                    Fail(common::TbJingShi::FileName, RowText(i, "id", rows[i].Id),
                         "quality_" + std::to_string(q) + " \"" + *text + "\" is a single value but no plain number");
                }
                for (auto part : parts) {
                    // Limited to texts with several parts, because a single value has been judged
                    // by the stricter test above.
                    if (parts.size() > 1 && !NumberText::ParsePercentOrNumber(part)) {
                        Fail(common::TbJingShi::FileName, RowText(i, "id", rows[i].Id),
                             "quality_" + std::to_string(q) + " part \"" + std::string(part) +
                                 "\" is no number or percentage");
                    }
                }
            }
        }
    }

    // The weapon skills' companion rows hold what their components read (WeaponSkillRowReads).
    void WeaponSkillRows() {
        // Goes through the list of reads rather than through the table, so a row that nobody reads
        // is not held to these rules. The message names the reader, which tells whose code has to
        // change along with the row.
        const auto& rows = _t.TbSkill().DataList();
        for (const WeaponSkillRowRead& read : WeaponSkillRowReads()) {
            bool found = false;
            for (std::size_t i = 0; i < rows.size(); ++i) {
                // Walks the list instead of using the key, since the fault text needs the position
                // of the row.
                if (rows[i].Id != read.RowId) continue;
                found = true;
                for (SkillRowField field : read.Fields) {
                    const std::string fault = SkillRowFieldFault(rows[i], field);
                    if (!fault.empty())
                        Fail(common::TbSkill::FileName, RowText(i, "Id", rows[i].Id),
                             fault + " (" + read.Reader + " reads it)");
                }
            }
            // A skill row that is read but absent is a fault of the table as a whole.
            if (!found)
                Fail(common::TbSkill::FileName, "",
                     "no row with Id " + std::to_string(read.RowId) + " (" + read.Reader + " reads it)");
        }
        const auto& weapons = _t.TbWeapon().DataList();
        // An absent weapon gives no fault in this loop; HardCodedIds already asks for weapons 1 to
        // 14.
        for (const WeaponRowRead& read : WeaponRowReads()) {
            for (std::size_t i = 0; i < weapons.size(); ++i) {
                if (weapons[i].Id != read.WeaponId) continue;
                for (WeaponRowField field : read.Fields) {
                    const std::string fault = WeaponRowFieldFault(weapons[i], field);
                    if (!fault.empty())
                        Fail(common::TbWeapon::FileName, RowText(i, "id", weapons[i].Id),
                             fault + " (" + read.Reader + " reads it)");
                }
            }
        }
    }

    // Every quality a row has gives the parameters its battle class reads, so a battle never reads a
    // part that is not there (JingShiParamReads).
    void CrystalReads() {
        const auto& rows = _t.TbJingShi().DataList();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // What is read depends on the crystal's id alone, so both values are fetched once and
            // hold for all seven qualities.
            const JingShiParamRead read = JingShiParamReadOf(rows[i].Id);
            const std::size_t need = static_cast<std::size_t>(JingShiParamPartsRead(read));
            for (int q = 1; q <= 7; ++q) {
                const std::string* text = rows[i].StringField("Quality" + std::to_string(q));
                if (!text || text->empty()) continue;
                const std::size_t have = CrystalParts(*text).size();
                // More parts than needed are accepted, fewer are not: a class that reads two
                // parameters fails a text with one. This is tested first, so the later branches
                // see texts with enough parts.
                if (have < need) {
                    Fail(common::TbJingShi::FileName, RowText(i, "id", rows[i].Id),
                         "quality_" + std::to_string(q) + " gives " + std::to_string(have) +
                             " parameter(s), its class reads " + std::to_string(need));
                } else if (read == JingShiParamRead::Whole && !NumberText::ParseNumber(*text)) {
                    // Reached when the count is sufficient but the class takes the text as one
                    // number. A text that splits into parts may have enough of them and still be
                    // no number.
                    Fail(common::TbJingShi::FileName, RowText(i, "id", rows[i].Id),
                         "quality_" + std::to_string(q) + " \"" + *text +
                             "\" must be one plain number, its class reads the whole text");
                } else if (JingShiReadsPercentStep(rows[i].Id) &&
                           std::nearbyint(
                               100.0 * static_cast<double>(static_cast<float>(*NumberText::ParseNumber(*text)))) < 1) {
                    // The step is rounded to a whole percent, by default to the nearest: 0.004
                    // gives 0.4 and then 0, which fails, while 0.01 gives 1 and passes. The detour
                    // through float repeats the precision the value has as a float.
                    Fail(common::TbJingShi::FileName, RowText(i, "id", rows[i].Id),
                         "quality_" + std::to_string(q) + " \"" + *text +
                             "\" gives a trigger step of 100 x it, below 1 %");
                }
            }
        }
    }

    // Every quality of a device row gives the parameters its battle class reads, of the kind it reads
    // (HouseEquipParamReads), so a battle never mounts a device whose text does not parse.
    void DeviceReads() {
        const auto& rows = _t.TbHouseEquip().DataList();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // Passes over rows that are no device and devices whose class reads no parameters.
            if (!IsDevice(rows[i]) || HouseEquipParamReadsOf(rows[i].Id).Empty()) continue;
            for (int q = 1; q <= kMaxQuality; ++q) {
                const std::string* text = rows[i].StringField("Quality" + std::to_string(q));
                // Unlike crystals, devices must fill all seven qualities, so a missing text is not
                // skipped but handed on as an empty one to be judged.
                const std::string problem = HouseEquipParamProblem(rows[i].Id, text ? *text : std::string());
                if (!problem.empty())
                    Fail(common::TbHouseEquip::FileName, RowText(i, "id", rows[i].Id),
                         "quality" + std::to_string(q) + ": " + problem);
            }
        }
    }

    // Crystals sharing a same_id merge into one combination whose parameters are summed part by part
    // after its first member: a group needs two kinds or more, each with as many parts at every quality.
    void CrystalGroups() {
        const auto& rows = _t.TbJingShi().DataList();
        // Being ordered by same_id, the map also puts the faults in that order. Members are kept
        // as row positions, in file order, so the front one is the group's first crystal in the
        // file.
        std::map<int, std::vector<std::size_t>> groups;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // A same_id of 0 or below means that the crystal belongs to no group.
            if (rows[i].SameId > 0) groups[rows[i].SameId].push_back(i);
        }
        for (const auto& [sameId, members] : groups) {
            const auto& first = rows[members.front()];
            // A group of one is reported, and the member loop below then has nothing to compare.
            if (members.size() < 2) {
                Fail(common::TbJingShi::FileName, RowText(members.front(), "id", first.Id),
                     "same_id " + std::to_string(sameId) + " groups only this crystal");
            }
            for (std::size_t m = 1; m < members.size(); ++m) {
                const auto& other = rows[members[m]];
                for (int q = 1; q <= 7; ++q) {
                    const std::string field = "Quality" + std::to_string(q);
                    const std::string* a = first.StringField(field);
                    const std::string* b = other.StringField(field);
                    // Compares just the qualities that both crystals have.
                    if (!a || !b || a->empty() || b->empty()) continue;
                    // Summing part by part needs equal lengths: with two parts in the first
                    // crystal and three in the other, the third would have no partner.
                    std::size_t want = CrystalParts(*a).size(), have = CrystalParts(*b).size();
                    if (want != have) {
                        Fail(common::TbJingShi::FileName, RowText(members[m], "id", other.Id),
                             "same_id " + std::to_string(sameId) + ": " + std::to_string(have) +
                                 " parameter(s) at quality " + std::to_string(q) + ", its first crystal " +
                                 std::to_string(first.Id) + " has " + std::to_string(want));
                    }
                }
            }
        }
    }

    // Checks amounts that are stored as texts and so escape the number columns of Amounts: the
    // rewards of trials and the three reward texts of a player level. The rule for zombie 5 sits
    // here as well.
    void NumberTexts() {
        const auto& trials = _t.TbLiLian().DataList();
        for (std::size_t i = 0; i < trials.size(); ++i) {
            auto mats = NumberText::Split(trials[i].RewardMaterials, ",");
            auto nums = NumberText::Split(trials[i].RewardNum, ",");
            for (auto piece : nums) {
                auto num = NumberText::ParseInt(piece);
                if (!num)
                    Fail(common::TbLiLian::FileName, RowText(i, "id", trials[i].Id),
                         "reward_num \"" + std::string(piece) + "\" is not an integer");
                else if (*num < 0)
                    Fail(common::TbLiLian::FileName, RowText(i, "id", trials[i].Id),
                         "reward_num " + std::to_string(*num) + " is negative");
            }
            // Trial 2 alone is held to equal lengths, as the message says what a difference would
            // cost there. The other trials may differ in this respect.
            if (trials[i].Id == 2 && mats.size() != nums.size()) {
                Fail(common::TbLiLian::FileName, RowText(i, "id", trials[i].Id),
                     "reward_materials and reward_num differ in length, trial 2 would grant nothing");
            }
        }
        // Trial 3 tells its big zombies of kind 5 from the small ones by their scale, which an elite's
        // or a boss's would change.
        const auto& zombies = _t.TbZombie().DataList();
        // Looks for the row by its id and compares the type as text, the form in which the column
        // is stored.
        for (std::size_t i = 0; i < zombies.size(); ++i)
            if (zombies[i].Id == 5 && zombies[i].Type != "1")
                Fail(common::TbZombie::FileName, RowText(i, "Id", zombies[i].Id),
                     "type \"" + zombies[i].Type + "\": trial 3 needs zombie 5 ordinary (type \"1\")");
        const auto& levels = _t.TbLevelUp().DataList();
        for (std::size_t i = 0; i < levels.size(); ++i) {
            // The first entry is spelled out as a std::pair so that the element type of the list
            // can be deduced; the others convert to it.
            for (auto [column, text] : {std::pair{"jijin_free", &levels[i].JijinFree},
                                        {"jijin_2", &levels[i].Jijin2},
                                        {"jijin_3", &levels[i].Jijin3}}) {
                auto parts = NumberText::Split(*text, ",");
                // The count of parts is tested first, which lets the two indexes behind it rely on
                // there being exactly two. "100,2" passes, "100" and "100,2,3" do not.
                if (parts.size() != 2 || !NumberText::ParseInt(parts[0]) || !NumberText::ParseInt(parts[1])) {
                    Fail(common::TbLevelUp::FileName, RowText(i, "id", levels[i].Id),
                         std::string(column) + " \"" + *text + "\" is not two integers separated by \",\"");
                } else if (*NumberText::ParseInt(parts[0]) < 0 || *NumberText::ParseInt(parts[1]) < 0) {
                    // The values can be read without another test, since this branch is reached
                    // when both have parsed. Zero is allowed.
                    Fail(common::TbLevelUp::FileName, RowText(i, "id", levels[i].Id),
                         std::string(column) + " \"" + *text + "\" holds a negative amount");
                }
            }
        }
    }

    // Looks for rows that repeat a key made of several columns or of a column that is not the
    // table's key. Each repeat is reported at the later row, as inserting into a set fails from
    // the second time on.
    void Duplicates() {
        std::set<std::pair<int, int>> seen;
        const auto& levels = _t.TbSkillLevel().DataList();
        for (std::size_t i = 0; i < levels.size(); ++i) {
            if (!seen.emplace(levels[i].Id, levels[i].Level).second)
                Fail(common::TbSkillLevel::FileName, RowText(i, "id", levels[i].Id),
                     "level " + std::to_string(levels[i].Level) + " appears twice");
        }
        // The set is used again for another table, whose pairs of id and level may equal those of
        // the first. Without clearing, they would be reported as repeats.
        seen.clear();
        const auto& unlocks = _t.TbSkillLevelUnlock().DataList();
        for (std::size_t i = 0; i < unlocks.size(); ++i) {
            if (!seen.emplace(unlocks[i].Id, unlocks[i].Level).second)
                Fail(common::TbSkillLevelUnlock::FileName, RowText(i, "id", unlocks[i].Id),
                     "level " + std::to_string(unlocks[i].Level) + " appears twice");
        }
        std::set<int> mercLevels;
        std::set<std::string> stages;
        const auto& merc = _t.TbYongBingLevelUp().DataList();
        for (std::size_t i = 0; i < merc.size(); ++i) {
            std::string row = RowText(i, "level", merc[i].Level);
            if (!mercLevels.insert(merc[i].Level).second)
                Fail(common::TbYongBingLevelUp::FileName, row, "level appears twice");
            // Rows without a stage are common and share the empty text, so they are not inserted.
            if (!merc[i].QualityStar.empty() && !stages.insert(merc[i].QualityStar).second)
                Fail(common::TbYongBingLevelUp::FileName, row,
                     "quality_star " + merc[i].QualityStar + " appears twice");
        }
        std::set<std::pair<int, int>> offers;
        const auto& store = _t.TbStore().DataList();
        for (std::size_t i = 0; i < store.size(); ++i) {
            // The three kinds of offer number their ids separately. Putting the kind into the key
            // keeps diamond offer 1 and gold offer 1 apart, while two diamond offers with id 1
            // collide.
            for (auto [kind, id] :
                 {std::pair{1, store[i].ZuanshiStoreId}, {2, store[i].JinbiStoreId}, {3, store[i].MaterialStoreId}}) {
                if (id > 0 && !offers.emplace(kind, id).second)
                    Fail(common::TbStore::FileName, "row " + std::to_string(i),
                         "offer id " + std::to_string(id) + " appears twice");
            }
        }
        std::set<std::tuple<std::string, int, int>> events;
        const auto& huodong = _t.TbHuoDong().DataList();
        for (std::size_t i = 0; i < huodong.size(); ++i) {
            // Rows of the cumulative event are exempt; TopUpRows asks for their highest condition
            // alone.
            if (huodong[i].Name == "1502") continue;
            // HasTopUp finds rows by these three values, so two rows that agree in all of them
            // could not be told apart by it.
            if (!events.emplace(huodong[i].Name, huodong[i].Condition, huodong[i].Day).second)
                Fail(common::TbHuoDong::FileName, RowText(i, "id", huodong[i].Id),
                     "a second row for the same event, tier and day");
        }
    }

    // "row 3 (id 4)" with the row's key column, or "row 3" for a table without a key.
    template <class R>
    static std::string Where(const R& row, std::size_t index, const char* keyName) {
        // The key is given by its JSON name and turned into the field name through Fields(). If no
        // column has that key, the position alone is returned.
        if (keyName) {
            for (const auto& f : R::Fields()) {
                if (std::string_view(f.Key) == keyName)
                    return RowText(index, keyName, row.TextField(f.Name).value_or("?"));
            }
        }
        return "row " + std::to_string(index);
    }

    // Every number of the listed columns (each element of a list) passes `ok`; faults say `rule`.
    template <class Tb, class Ok>
    void NumberColumns(const Tb& table, const char* keyName, std::initializer_list<std::string_view> keys, Ok ok,
                       const char* rule) {
        using R = std::decay_t<decltype(table.DataList().front())>;
        // Columns are chosen by their JSON keys. A key that no column of the row type has is
        // passed over without a fault, so a misspelled one checks nothing; copy keys from the
        // column lists.
        const auto& rows = table.DataList();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            for (const auto& f : R::Fields()) {
                if (std::find(keys.begin(), keys.end(), std::string_view(f.Key)) == keys.end()) continue;
                std::vector<double> values;
                // The member of a column is a variant of member pointers, one alternative per
                // column type. The visit picks the right one and brings its numbers into a single
                // list of doubles.
                std::visit(
                    [&](auto member) {
                        const auto& v = rows[i].*member;
                        using V = std::decay_t<decltype(v)>;
                        // A list of integers gives each of its elements and a single number gives
                        // one value. Other types, such as texts, match neither branch and give
                        // none, so listing a text column has no effect.
                        if constexpr (std::is_same_v<V, std::vector<int32_t>>)
                            values.assign(v.begin(), v.end());
                        else if constexpr (std::is_arithmetic_v<V>)
                            values.push_back(static_cast<double>(v));
                    },
                    f.Member);
                for (double v : values) {
                    // The rule is applied to the double, which holds int32 and float values
                    // exactly. Just the message goes through float.
                    if (!ok(v))
                        Fail(Tb::FileName, Where(rows[i], i, keyName),
                             std::string(f.Key) + " " + NumberText::Format(static_cast<float>(v)) + " " + rule);
                }
            }
        }
    }

    // Zero passes. NaN fails, because it is not greater than or equal to anything.
    template <class Tb>
    void NotNegative(const Tb& table, const char* keyName, std::initializer_list<std::string_view> keys) {
        NumberColumns(
            table, keyName, keys, [](double v) { return v >= 0; }, "is negative");
    }

    // Zero fails, which is what separates this from NotNegative; use it for values that are
    // divided by.
    template <class Tb>
    void Positive(const Tb& table, const char* keyName, std::initializer_list<std::string_view> keys) {
        NumberColumns(
            table, keyName, keys, [](double v) { return v > 0; }, "must be above 0");
    }

    // Costs, prices and rewards: nothing is granted or spent in negative amounts.
    void Amounts() {
        // The lists hold JSON keys. A new cost or reward column is not covered until its key is
        // added to the line of its table.
        NotNegative(_t.TbWeapon(), "id", {"levelup_cost_jinbi", "levelup_cost_tuzhi", "levelup_cost_shi"});
        NotNegative(_t.TbEquipLevelUp(), "level", {"cost_jinbi", "cost_tuzhi", "levelup_cost_duanzaoshi"});
        NotNegative(_t.TbSkillLevel(), "id", {"cost_jinbi", "cost_shouce"});
        NotNegative(_t.TbHouseEquip(), "id", {"levelup_cost_jinbi", "levelup_cost_zujian"});
        NotNegative(_t.TbHouseLevelUp(), "level", {"levelup_cost", "stageup_cost"});
        NotNegative(_t.TbYongBingLevelUp(), "level",
                    {"levelup_cost_jinbi", "levelup_cost_material", "stage_up_cost_material"});
        NotNegative(_t.TbYongBing(), "id", {"cost_suipian"});
        NotNegative(_t.TbBaoXiang(), "Id", {"cost_zuanshi", "cost_zuanshi_ten"});
        // Store rows have no key column to name, so null is passed and faults show the position
        // alone.
        NotNegative(_t.TbStore(), nullptr,
                    {"zuanshi", "zuanshi_money", "jinbi", "jinbi_zuanshi", "material_num", "material_zuanshi",
                     "material_limit"});
        NotNegative(_t.TbBuild(), "id", {"cost"});
        // These material columns are lists, so both the id and the number beside it are tested.
        NotNegative(_t.TbLiBao(), "id", {"material1", "material2", "material3", "cost_zuanshi"});
        NotNegative(_t.TbSign(), "day", {"num", "senior_num"});
        NotNegative(_t.TbTask(), "id", {"material_num"});
        NotNegative(_t.TbAchievement(), "id", {"reward"});
        NotNegative(_t.TbLevel(), "Id",
                    {"jinbi", "exp", "material_skill", "material_equiptz", "material_jingshi", "yongbing_suipian"});
        NotNegative(_t.TbLevelUp(), "id", {"jinbi"});
        NotNegative(_t.TbHuoDong(), "id", {"reward1", "reward2"});
        NotNegative(_t.TbBossReward(), nullptr, {"num"});
    }

    // Values the rules divide by or repeat with.
    void Divisors() {
        // These columns are plain numbers and go through Positive. Devices and skills follow as
        // loops because their rule depends on the row's id or because the value is a text.
        Positive(_t.TbWeapon(), "id", {"rate"});
        Positive(_t.TbZombie(), "Id", {"attack_cd"});
        Positive(_t.TbYongBing(), "id", {"skill1_cooldown"});
        Positive(_t.TbTask(), "id", {"total_num"});
        Positive(_t.TbAchievement(), "id", {"match_count"});
        Positive(_t.TbLevelUp(), "id", {"level_up_exp"});
        // the re-lay period of mines and freeze traps, the base cooldown of the turrets that fire on it
        const auto& devices = _t.TbHouseEquip().DataList();
        for (std::size_t i = 0; i < devices.size(); ++i) {
            const auto& d = devices[i];
            if (!IsDevice(d)) continue;
            std::string row = RowText(i, "id", d.Id);
            // Cooldown matters for devices 1 and 2 alone, so other devices may leave it at 0.
            if ((d.Id == 1 || d.Id == 2) && !(d.Cooldown > 0))
                Fail(common::TbHouseEquip::FileName, row,
                     "cooldown " + NumberText::Format(d.Cooldown) + " must be above 0");
            // For devices 9 to 15 it is the shoot speed instead. Both tests are negated
            // comparisons, so NaN is caught.
            if (d.Id >= 9 && d.Id <= 15 && !(d.ShootSpeed > 0))
                Fail(common::TbHouseEquip::FileName, row,
                     "shoot_speed " + NumberText::Format(d.ShootSpeed) + " must be above 0");
        }
        // the skill rows whose objects hit the units inside them again at the row's damage interval
        static const std::set<int> repeating = {4000, 4010, 6000, 6006, 7004, 7007, 11000, 12000, 13000, 15000};
        const auto& skills = _t.TbSkill().DataList();
        for (std::size_t i = 0; i < skills.size(); ++i) {
            const auto& s = skills[i];
            // Skills outside the set may leave damage_interval empty or at 0.
            if (!repeating.contains(s.Id)) continue;
            auto interval = NumberText::ParseNumber(s.DamageInterval);
            // A text that does not parse is treated like a value that is not above 0, since
            // neither gives a usable interval.
            if (!interval || !(*interval > 0))
                Fail(common::TbSkill::FileName, RowText(i, "Id", s.Id),
                     "damage_interval \"" + s.DamageInterval + "\" must be above 0");
        }
    }

    // Values a battle or a screen cannot play with: units without health, guns without bullets, waits
    // below nothing, qualities without a name, damage kinds that do not exist.
    void PlayValues() {
        // Goes from plain column ranges to two rules that need loops, the level caps of the
        // quality rows and the crystal chances of each level.
        Positive(_t.TbZombie(), "Id", {"health"});
        Positive(_t.TbWeapon(), "id", {"capacity", "shoot_num"});
        NotNegative(_t.TbBuild(), "id", {"build_time"});
        NotNegative(_t.TbLiLian(), "id", {"day_num", "wave_interval"});
        // The same range serves weapons and materials. Changing kMaxQuality moves the limit but
        // not the 1..7 written in the messages.
        auto quality = [](double v) { return v >= 1 && v <= kMaxQuality; };
        NumberColumns(_t.TbWeapon(), "id", {"quality"}, quality, "is outside the qualities 1..7");
        NumberColumns(_t.TbMaterial(), "id", {"quality"}, quality, "is outside the qualities 1..7");
        NumberColumns(
            _t.TbSkill(), "Id", {"property_type"}, [](double v) { return v >= 0 && v <= kMaxDamageType; },
            "is no damage type (0 to 7)");
        // the rows keyed by a quality number give that quality's level cap
        const auto& devices = _t.TbHouseEquip().DataList();
        for (std::size_t i = 0; i < devices.size(); ++i) {
            const auto& d = devices[i];
            // Rows 1 to 7 serve as quality rows whether or not they are devices too, so IsDevice
            // is not asked here.
            if (d.Id < 1 || d.Id > kMaxQuality || d.QualityMaxLevel > 0) continue;
            Fail(common::TbHouseEquip::FileName, RowText(i, "id", d.Id),
                 "quality_max_level " + std::to_string(d.QualityMaxLevel) + " must be above 0");
        }
        const char* file = common::TbLevel::FileName;
        const auto& levels = _t.TbLevel().DataList();
        for (std::size_t i = 0; i < levels.size(); ++i) {
            const auto& l = levels[i];
            const std::string row = RowText(i, "Id", l.Id);
            for (auto piece : NumberText::Split(l.WaveInterval, NumberText::WideComma)) {
                auto seconds = NumberText::ParseNumber(piece);
                // Pieces that are no number are passed over; this rule is about the sign alone. A
                // wait of 0 seconds is allowed.
                if (seconds && *seconds < 0) Fail(file, row, "wave_interval " + std::string(piece) + " is negative");
            }
            // levels 1 to 3 draw their crystals from the first two qualities only
            const float chances[] = {l.JingheQuality1Prob, l.JingheQuality2Prob, l.JingheQuality3Prob,
                                     l.JingheQuality4Prob, l.JingheQuality5Prob};
            // Decides how many of the five chances count towards the total. With chances 0, 0, 1,
            // 0, 0 level 2 has a total of 0 and fails, while level 4 has 1 and passes.
            const int drawn = l.Id <= 3 ? 2 : 5;
            double total = 0;
            for (int q = 1; q <= 5; ++q) {
                const float p = chances[q - 1];
                // Negative and NaN chances are reported for all five columns, also those the level
                // does not draw from, and are kept out of the total.
                if (!(p >= 0))
                    Fail(file, row,
                         "jinghe_quality" + std::to_string(q) + "_prob " + NumberText::Format(p) + " is negative");
                else if (q <= drawn)
                    total += p;
            }
            // One positive chance among the drawn ones is enough; they need not add up to 1.
            if (!(total > 0))
                Fail(file, row,
                     "no crystal quality can be drawn (jinghe_quality1_prob to jinghe_quality" + std::to_string(drawn) +
                         "_prob are all 0)");
        }
    }

    // Null stands for an id without a row. References reports those, so the caller can leave them
    // alone instead of reporting them twice.
    const CfgZombie* ZombieOrNull(int id) const { return _t.TbZombie().GetOrDefault(id); }

    // A level's boss is a boss-type zombie, its elites elite-type ones; its preview shows zombies only.
    void LevelZombieKinds() {
        const char* file = common::TbLevel::FileName;
        const auto& levels = _t.TbLevel().DataList();
        for (std::size_t i = 0; i < levels.size(); ++i) {
            const auto& l = levels[i];
            std::string row = RowText(i, "Id", l.Id);
            // Looked up before the sign is tested, so the pointer may be null in any of the
            // branches below.
            const CfgZombie* boss = ZombieOrNull(l.Boss);
            // A level must have a boss, so 0 is a fault here although RequireZombie lets it pass.
            // An id above 0 without a row falls through both branches.
            if (l.Boss <= 0)
                Fail(file, row, "boss " + std::to_string(l.Boss) + " names no boss");
            else if (boss && boss->Type != "3")
                Fail(file, row,
                     "boss " + std::to_string(l.Boss) + " is of zombie type " + boss->Type + ", not a boss (3)");
            for (auto [column, id] : {std::pair{"jingyin1", l.Jingyin1}, {"jingyin2", l.Jingyin2}}) {
                const CfgZombie* elite = ZombieOrNull(id);
                // An elite column at 0 is fine, as a level may go without elites.
                if (id > 0 && elite && elite->Type != "2")
                    Fail(file, row,
                         std::string(column) + " " + std::to_string(id) + " is of zombie type " + elite->Type +
                             ", not an elite (2)");
            }
            for (int id : l.PreviewMonster) {
                // Completes RequireZombie, which looks up preview ids above 0 and accepts the
                // rest.
                if (id <= 0) Fail(file, row, "preview_monster " + std::to_string(id) + " is no zombie");
            }
        }
    }

    // Empty texts: a language column with nothing in it, or a name or description that names no text.
    template <class Tb, class F>
    void RequireTexts(const Tb& table, const char* keyName, F columns) {
        // The callback has the same form as in TextColumns, but a null pointer is allowed and
        // means that this row need not have the text. The key name goes to Where, so the row type
        // does not need an Id member.
        const auto& rows = table.DataList();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            for (auto [column, value] : columns(rows[i])) {
                if (value && value->empty())
                    Fail(Tb::FileName, Where(rows[i], i, keyName), std::string(column) + " is empty");
            }
        }
    }

    // Complements TextIds, which lets an empty id pass. The language table comes first, where the
    // texts themselves are tested in each string column, then the columns of other tables that
    // must name a text.
    void EmptyTexts() {
        const auto& texts = _t.TbLanguage().DataList();
        for (std::size_t i = 0; i < texts.size(); ++i) {
            for (const auto& f : CfgLanguage::Fields()) {
                const std::string* text = texts[i].StringField(f.Name);
                if (text && text->empty())
                    Fail(common::TbLanguage::FileName, RowText(i, "id", texts[i].Id),
                         std::string(f.Key) + " text is empty");
            }
        }
        // Lists just the columns that must be filled. Columns left out on purpose, such as a
        // weapon's unlock_desc, remain optional.
        RequireTexts(_t.TbWeapon(), "id", [](const CfgWeapon& r) {
            return Cols{{"name", &r.Name},
                        {"type", &r.Type},
                        {"skill1", &r.Skill1},
                        {"skill2", &r.Skill2},
                        {"skill3", &r.Skill3}};
        });
        // the weapon-skill rows (no family) are never offered and need no description
        RequireTexts(_t.TbSkill(), "Id", [](const CfgSkill& r) {
            // Null exempts the description of rows with main_id 0; their name is still required.
            return Cols{{"name", &r.Name}, {"desc", r.MainId == 0 ? nullptr : &r.Desc}};
        });
        RequireTexts(_t.TbLevel(), "Id", [](const CfgLevel& r) { return Cols{{"name", &r.Name}}; });
        RequireTexts(_t.TbZombie(), "Id", [](const CfgZombie& r) {
            return Cols{{"name", &r.Name}, {"desc", &r.Desc}};
        });
        RequireTexts(_t.TbJingShi(), "id", [](const CfgJingShi& r) { return Cols{{"desc", &r.Desc}}; });
        RequireTexts(_t.TbEquip(), "id", [](const CfgEquip& r) { return Cols{{"name", &r.Name}}; });
        // The way columns of a material are looked up by TextIds but may stay empty, so they are
        // not listed.
        RequireTexts(_t.TbMaterial(), "id", [](const CfgMaterial& r) {
            return Cols{{"name", &r.Name}, {"desc", &r.Desc}};
        });
        RequireTexts(_t.TbSkillLevelUnlock(), "id", [](const CfgSkillLevelUnlock& r) {
            return Cols{{"desc", &r.Desc}};
        });
        RequireTexts(_t.TbBaoXiang(), "Id", [](const CfgBaoXiang& r) { return Cols{{"name", &r.Name}}; });
        // Works for sign-in rows without a loop of their own, since the helper takes the key by
        // name.
        RequireTexts(_t.TbSign(), "day", [](const CfgSign& r) { return Cols{{"name", &r.Name}}; });
        RequireTexts(_t.TbTask(), "id", [](const CfgTask& r) { return Cols{{"desc", &r.Desc}}; });
        RequireTexts(_t.TbLiBao(), "id", [](const CfgLiBao& r) { return Cols{{"name", &r.Name}}; });
        RequireTexts(_t.TbLiLian(), "id", [](const CfgLiLian& r) {
            return Cols{{"name", &r.Name}, {"desc", &r.Desc}};
        });
        // level-only device rows carry no texts; a row with a name is a device and needs its description
        RequireTexts(_t.TbHouseEquip(), "id", [](const CfgHouseEquip& r) {
            // The name is not listed, because IsDevice is false for a row without one and a fault
            // could never arise from it.
            return Cols{{"desc", IsDevice(r) ? &r.Desc : nullptr}};
        });
        RequireTexts(_t.TbBuild(), "id", [](const CfgBuild& r) { return Cols{{"desc", &r.Desc}}; });
        RequireTexts(_t.TbHouseEquipSkill(), "id", [](const CfgHouseEquipSkill& r) { return Cols{{"desc", &r.Desc}}; });
        RequireTexts(_t.TbHuoDong(), "id", [](const CfgHuoDong& r) { return Cols{{"name", &r.Name}}; });
        RequireTexts(_t.TbYongBing(), "id", [](const CfgYongBing& r) {
            return Cols{{"name", &r.Name},
                        {"skill1_name", &r.Skill1Name},
                        {"skill1_desc", &r.Skill1Desc},
                        {"skill2_name", &r.Skill2Name},
                        {"skill2_desc", &r.Skill2Desc},
                        {"skill3_desc", &r.Skill3Desc},
                        {"skill4_desc", &r.Skill4Desc},
                        {"skill5_desc", &r.Skill5Desc},
                        {"skill6_desc", &r.Skill6Desc}};
        });
        RequireTexts(_t.TbAchievement(), "id", [](const CfgAchievement& r) {
            return Cols{{"name", &r.Name}, {"desc", &r.Desc}};
        });
    }

    // Number texts the game reads as floats: a value that parses but is too large for a float would
    // become infinity.
    template <class Tb>
    void FloatTextColumns(const Tb& table, const char* keyName) {
        using R = std::decay_t<decltype(table.DataList().front())>;
        // Finds the columns by the check they were declared with, not by key, so a new column with
        // one of these checks is covered without a change here.
        const auto& rows = table.DataList();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            for (const auto& f : R::Fields()) {
                std::string_view separator;
                // Turns the declared check into the way the text is split. An empty separator
                // stands for a single number, and "?" is a marker for texts whose separator must
                // be found in each one.
                switch (f.Checked) {
                    case Check::NumberText: separator = ""; break;
                    case Check::WaveNumbers:
                    case Check::WavePercents: separator = NumberText::WideComma; break;
                    case Check::Params: separator = "?"; break;
                    // Inside the switch this continues the loop over the columns, so one with
                    // another check is skipped altogether.
                    default: continue;
                }
                const std::string* text = rows[i].StringField(f.Name);
                if (!text) continue;
                // Replaced per text before splitting; the marker itself never reaches Split.
                if (separator == "?") separator = NumberText::ParamSeparator(*text);
                std::vector<std::string_view> pieces =
                    separator.empty() ? std::vector<std::string_view>{*text} : NumberText::Split(*text, separator);
                for (auto piece : pieces) {
                    auto value = NumberText::ParsePercentOrNumber(piece);
                    // The value is parsed as a wider number first, so that one beyond the largest
                    // float, about 3.4e38, can still be seen and compared. The negated test also
                    // catches NaN. Pieces that do not parse are passed over.
                    if (value && !(std::fabs(*value) <= FLT_MAX)) {
                        Fail(Tb::FileName, Where(rows[i], i, keyName),
                             std::string(f.Key) + " \"" + std::string(piece) + "\" overflows a float");
                    }
                }
            }
        }
    }

    // Names the tables to scan; a table with number texts that is not listed here goes unchecked
    // for overflow.
    void FloatTexts() {
        FloatTextColumns(_t.TbSkill(), "Id");
        FloatTextColumns(_t.TbLevel(), "Id");
        FloatTextColumns(_t.TbJingShi(), "id");
        FloatTextColumns(_t.TbSkillLevel(), "id");
        FloatTextColumns(_t.TbHouseEquip(), "id");
    }

    // Chest draws: weights are not negative, every chest can draw something, and every quality the chests
    // offer (1 to 6) is drawn by at least one of them.
    void ChestQualities() {
        const char* file = common::TbBaoXiang::FileName;
        const auto& chests = _t.TbBaoXiang().DataList();
        // Seven entries let qualities 1 to 6 index the list directly; entry 0 stays unused.
        std::vector<double> columnTotal(7, 0.0);
        for (std::size_t i = 0; i < chests.size(); ++i) {
            std::string row = RowText(i, "Id", chests[i].Id);
            double total = 0;
            for (int q = 1; q <= 6; ++q) {
                // The weights are read by built names such as "Quality3Prob". A name the row does
                // not have counts as weight 0.
                const float* p = chests[i].FloatField("Quality" + std::to_string(q) + "Prob");
                float w = p ? *p : 0.0f;
                if (w < 0)
                    Fail(file, row, "quality" + std::to_string(q) + "_prob " + NumberText::Format(w) + " is negative");
                else {
                    // Negative weights are kept out of both sums, so they cannot cancel out
                    // positive ones: -1 and 1 still leave a chest with something to draw.
                    total += w;
                    columnTotal[q] += w;
                }
            }
            if (!(total > 0)) Fail(file, row, "no quality can be drawn (all weights 0)");
        }
        // An empty table is left out, or it would add six faults here on top of the missing chests
        // that HardCodedIds reports.
        for (int q = 1; q <= 6 && !chests.empty(); ++q) {
            if (!(columnTotal[q] > 0))
                Fail(file, "",
                     "no chest ever draws quality " + std::to_string(q) + " (quality" + std::to_string(q) +
                         "_prob is 0 in every row)");
        }
    }

    // The highest "{n}" placeholder index of a text, or -1 when it has none.
    static int TopPlaceholder(const std::string& text) {
        // "{0} deals {2}" gives 2: the highest index counts, whether or not the lower ones appear.
        int top = -1;
        for (std::size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1)) {
            // Without a closing brace no complete placeholder can follow, so the search ends.
            std::size_t end = text.find('}', at);
            if (end == std::string::npos) break;
            // Takes what stands between the braces. Anything that is no integer, such as "{name}",
            // is ignored.
            auto index = NumberText::ParseInt(std::string_view(text).substr(at + 1, end - at - 1));
            if (index && *index >= 0) top = std::max(top, *index);
        }
        return top;
    }

    // A description filled with `count` parameters shows none beyond them in any language (the text would
    // stay unformatted, placeholders and all).
    void RequirePlaceholders(const char* file, const std::string& row, const char* column, const std::string& id,
                             int count) {
        // A missing text is reported by RequireText, so there is nothing to add here.
        const CfgLanguage* text = _t.TbLanguage().GetOrDefault(id);
        if (!text) return;
        for (const auto& f : CfgLanguage::Fields()) {
            // The id column is a string like the language columns but is no text to be shown.
            if (std::string_view(f.Key) == "id") continue;
            int top = TopPlaceholder(*text->StringField(f.Name));
            // Indexes start at 0, so two parameters allow {0} and {1} and reject {2}. A text
            // without placeholders gives -1 and passes even with a count of 0.
            if (top >= count) {
                Fail(file, row,
                     std::string(column) + " text \"" + id + "\" (" + f.Key + ") shows {" + std::to_string(top) +
                         "}, the row gives " + std::to_string(count) + " parameter(s)");
                // One language is enough for a fault; further ones with the same text are not
                // reported.
                return;
            }
        }
    }

    // Works out how many parameters each description gets and compares that with what the text
    // shows. Crystals and devices take the number from their quality texts, affixes and
    // mercenaries have fixed ones.
    void Placeholders() {
        const auto& crystals = _t.TbJingShi().DataList();
        for (std::size_t i = 0; i < crystals.size(); ++i) {
            // The largest value serves as "no quality seen yet", so that the first text always
            // lowers it.
            std::size_t count = SIZE_MAX;
            for (int q = 1; q <= 7; ++q) {
                const std::string* text = crystals[i].StringField("Quality" + std::to_string(q));
                // One description serves all qualities, so the smallest count decides: three parts
                // at quality 1 and two at quality 7 allow {0} and {1}.
                if (text && !text->empty()) count = std::min(count, CrystalParts(*text).size());
            }
            // A crystal without any quality text has no count to compare with and is skipped.
            if (count != SIZE_MAX)
                RequirePlaceholders(common::TbJingShi::FileName, RowText(i, "id", crystals[i].Id), "desc",
                                    crystals[i].Desc, static_cast<int>(count));
        }
        const auto& devices = _t.TbHouseEquip().DataList();
        for (std::size_t i = 0; i < devices.size(); ++i) {
            if (!IsDevice(devices[i])) continue;
            std::size_t count = SIZE_MAX;
            for (int q = 1; q <= 7; ++q) {
                const std::string* text = devices[i].StringField("Quality" + std::to_string(q));
                // For a device an empty quality counts as no parameters and brings the minimum
                // down to 0, after which any placeholder is a fault. For crystals such a quality
                // is left out.
                count = std::min(count, text && !text->empty() ? CrystalParts(*text).size() : 0);
            }
            RequirePlaceholders(common::TbHouseEquip::FileName, RowText(i, "id", devices[i].Id), "desc",
                                devices[i].Desc, static_cast<int>(count));
        }
        const auto& affixes = _t.TbHouseEquipSkill().DataList();
        for (std::size_t i = 0; i < affixes.size(); ++i) {
            // An affix fills its description with one value, so {0} is the highest placeholder
            // allowed.
            RequirePlaceholders(common::TbHouseEquipSkill::FileName, RowText(i, "id", affixes[i].Id), "desc",
                                affixes[i].Desc, 1);
        }
        const auto& mercs = _t.TbYongBing().DataList();
        for (std::size_t i = 0; i < mercs.size(); ++i) {
            const auto& m = mercs[i];
            std::string row = RowText(i, "id", m.Id);
            const char* file = common::TbYongBing::FileName;
            // The first skill gives two parameters and the second three, so {1} and {2} are the
            // highest indexes their descriptions may show.
            RequirePlaceholders(file, row, "skill1_desc", m.Skill1Desc, 2);
            RequirePlaceholders(file, row, "skill2_desc", m.Skill2Desc, 3);
            for (auto [column, id] : {std::pair{"skill3_desc", &m.Skill3Desc},
                                      {"skill4_desc", &m.Skill4Desc},
                                      {"skill5_desc", &m.Skill5Desc},
                                      {"skill6_desc", &m.Skill6Desc}}) {
                // These four descriptions are given no parameters, so a single {0} in any language
                // is a fault.
                RequirePlaceholders(file, row, column, *id, 0);
            }
        }
    }

    // Not owned. The row references and text pointers used by the checks lead into these tables.
    const Tables& _t;
    // Filled in the order of the checks and given away at the end of Run.
    std::vector<DataFault> _faults;
};

}  // namespace

// Creates a new Checker for each call, so no faults carry over from an earlier run. An empty
// result means that no rule was broken.
std::vector<DataFault> DataCheck::Run(const Tables& tables) { return Checker(tables).Run(); }

}  // namespace cfg
