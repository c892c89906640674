// The record helper: descriptions written through the game's save path and loaded back by its own loader.
#include <functional>

#include <gtest/gtest.h>

#include "Base/Util/TablesUtil.h"
#include "Save/GameRuntimeData.h"
#include "engine/io/Resources.h"
#include "engine/io/SaveFile.h"
#include "holdout_paths.h"
#include "support/LogCapture.h"
#include "support/RecordWriter.h"
#include "support/TempDirs.h"

namespace {

// A description goes through the record writer to disk, comes back through the game's own loader,
// and is compared with what was written. The record, the tables and the resource root are reached
// through static calls, so they are shared by all tests here: SetUp points the root at the data
// folder before the tables load, then starts from a cleared record and event list.
class RecordWriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Resources::SetRoot(std::filesystem::path(HOLDOUT_SOURCE_DIR) / "data" / "Resources");
        Base::Util::TablesUtil::Load();
        GameRuntimeData::Clear();
        GameRuntimeData::ClearEvents();
    }
    // The cleared state and the root would otherwise outlive the test, because they do not belong
    // to the fixture object.
    void TearDown() override {
        GameRuntimeData::Clear();
        GameRuntimeData::ClearEvents();
        eng::Resources::ResetRoot();
    }
    // Writes the description, forgets the record and loads "Game-Save" again as the game does at start.
    GameRuntimeData& WriteAndLoad(const nlohmann::json& description) {
        // Held as a JSON value, so the comparison below does not depend on the record object that
        // Clear forgets.
        const nlohmann::json written = support::WriteRecord(description).ToJson();
        GameRuntimeData::Clear();
        GameRuntimeData& loaded = GameRuntimeData::Instance();
        // Counted after Instance has loaded the save, since repairs made on loading show up as
        // logged errors. The count runs from the last Logs.Clear, so a test that calls this in a
        // loop clears the log first. EXPECT is used because ASSERT cannot return from a function
        // with a return value.
        EXPECT_EQ(Logs.Count(eng::LogType::Error), 0) << "the written record needed repairs";
        // Comparing the whole record catches a lost or changed field that a case's own checks do
        // not name.
        EXPECT_EQ(loaded.ToJson(), written);
        return loaded;
    }

    // Both members are constructed before SetUp and destroyed after TearDown, so they also cover
    // the clearing done there.
    support::TempDirs Dirs;
    support::LogCapture Logs;
};

// Stamina is stored as an ordinary material count, so an entry with its id in a "materials" list
// sets the same number as the "stamina" field.
int Stamina(const GameRuntimeData& r) { return r.MaterialNum(MaterialInst::ID_TILI); }

// Gives the first slot for the part, or null if the record has none. A slot that is found may
// still hold no device, so callers test EquipInst as well.
HousePartInstPtr Slot(const GameRuntimeData& r, HousePartEnum part) {
    for (const auto& s : r.HousePartInsts)
        if (s && s->Part == part) return s;
    return nullptr;
}

// Check receives the record that came back from the loader, not the one the writer built.
struct Case {
    const char* Name;
    const char* Description;
    std::function<void(GameRuntimeData&)> Check;
};

TEST_F(RecordWriterTest, DescriptionsLoadBackWithTheirFields) {
    const Case cases[] = {
        {"empty is a new game", "{}",
         [](GameRuntimeData& r) {
             // These are the starting values an empty description must leave alone: level 1 open,
             // weapon 8 in hand, 40 stamina and no level results.
             EXPECT_EQ(r.UnlockLevelId, 1);
             EXPECT_EQ(r.WeaponId, 8);
             EXPECT_EQ(Stamina(r), 40);
             EXPECT_TRUE(r.IdToLevelInfos.empty());
         }},
        {"levels, stock and a raised weapon",
         R"({"unlockLevel": 40, "heroLevel": 30, "stamina": 100, "gold": 5000, "diamonds": 300,
             "weapon": {"id": 12, "quality": 6, "star": 2, "level": 80},
             "materials": [{"id": 12, "num": 30}, {"id": 46, "num": 90}]})",
         [](GameRuntimeData& r) {
             // An unlock level of 40 means levels 1 to 39 are passed, which gives 39 stored
             // results, each expected to be loaded for a finished level.
             EXPECT_EQ(r.UnlockLevelId, 40);
             EXPECT_TRUE(r.IsLevelPass(39));
             EXPECT_EQ(r.IdToLevelInfos.size(), 39u);
             EXPECT_EQ(r.LevelInfo(39).FinishType, FinishTypeEnum::Perfect);
             EXPECT_EQ(r.Level, 30);
             EXPECT_EQ(Stamina(r), 90);  // the material list comes after the stamina field
             EXPECT_EQ(r.JinBi, 5000);
             EXPECT_EQ(r.ZuanShi, 300);
             EXPECT_EQ(r.MaterialNum(12), 30);
             // A failed ASSERT leaves this lambda alone, so the null pointer is not dereferenced
             // and the remaining cases still run.
             ASSERT_TRUE(r.WeaponNow());
             EXPECT_EQ(r.WeaponNow()->DataId, 12);
             EXPECT_EQ(r.WeaponNow()->Quality, 6);
             EXPECT_EQ(r.WeaponNow()->QualityStar, 2);
             EXPECT_EQ(r.WeaponNow()->Level, 80);
             // The attack is the one the forge gives: more than the row's own.
             EXPECT_GT(r.WeaponNow()->Attack, WeaponInst(12).Attack);
             EXPECT_TRUE(r.Skill(15000));  // unlocked by hero level 18
             // The slots follow the unlock level: at 40 the right one exists and JiGuan does not.
             EXPECT_TRUE(Slot(r, HousePartEnum::RightPaoTa));
             EXPECT_FALSE(Slot(r, HousePartEnum::JiGuan));
         }},
        {"the reward screens' state: kills, piggy bank, sign-in cycle and a top-up",
         R"({"kills": 1200, "piggyBank": 600, "signIn": {"dayIndex": 3, "claimedDays": [1, 3], "senior": true},
             "topUps": [{"diamonds": 300, "daysAgo": 1}]})",
         [](GameRuntimeData& r) {
             EXPECT_EQ(r.KillMonsterCount, 1200);
             EXPECT_EQ(r.QianGuanZuanShi, 600);
             EXPECT_EQ(r.SignDayIndex, 3);
             EXPECT_TRUE(r.SignSeniorIsUnlock);
             // With the senior track unlocked a claimed day d is stored as the two indexes 2d and
             // 2d + 1, so days 1 and 3 become 2, 3 and 6, 7.
             EXPECT_EQ(r.SignReceivedIndexs, (std::vector<int>{2, 3, 6, 7}));
             ASSERT_EQ(r.HuoDongDayRound300ChongZhiInsts.size(), 1u);
             // The single top-up of 300 reaches the 300 threshold by itself, so one day of the
             // round matches, and the same 300 also goes into the overall total.
             EXPECT_EQ(r.HuoDongDayRound300ChongZhiInsts.front().MatchDay(300), 1);
             EXPECT_EQ(r.HuoDongTotalChongZhi, 300);
         }},
        {"a gun and a wall set past what the upgrades reach, kept as stored",
         R"({"unlockLevel": 60, "weapon": {"id": 8, "level": 5, "attack": 1617},
             "house": {"level": 12, "health": 1000000000}})",
         [](GameRuntimeData& r) {
             ASSERT_TRUE(r.WeaponNow());
             EXPECT_EQ(r.WeaponNow()->Level, 5);
             // A given attack replaces the computed one. It has a lower bound of 0, and the loader
             // must not pull a high value back.
             EXPECT_EQ(r.WeaponNow()->Attack, 1617);
             EXPECT_EQ(r.HouseInst.Level, 12);
             EXPECT_EQ(r.HouseInst.Health, 1000000000);
         }},
        {"pieces, skills and the house",
         R"({"pieces": [{"id": 1, "quality": 4, "star": 1, "level": 40}], "skills": [{"id": 1000, "level": 3}],
             "house": {"level": 12}})",
         [](GameRuntimeData& r) {
             auto piece = r.Equip(1);
             ASSERT_TRUE(piece);
             EXPECT_EQ(piece->Quality, 4);
             EXPECT_EQ(piece->QualityStar, 1);
             EXPECT_EQ(piece->Level, 40);
             ASSERT_TRUE(r.Skill(1000));
             EXPECT_EQ(r.Skill(1000)->Level, 3);
             EXPECT_EQ(r.HouseInst.Level, 12);
             // No health is given here, so it has to follow from house level 12; the case above
             // gives it outright.
             EXPECT_GT(r.HouseInst.Health, 3000);
         }},
        {"devices, mercenaries and crystals",
         R"({"unlockLevel": 26,
             "devices": [{"id": 2, "quality": 4, "level": 30, "part": "LeftPaoTa"},
                         {"id": 9, "quality": 2, "part": "RightPaoTa"}, {"id": 1}],
             "mercenaries": [{"id": 3, "quality": 4, "star": 1, "level": 20, "placed": true}, {"id": 1}],
             "crystals": [{"id": 12, "quality": 5, "socketed": true}, {"id": 8, "quality": 2}]})",
         [](GameRuntimeData& r) {
             auto left = Slot(r, HousePartEnum::LeftPaoTa);
             ASSERT_TRUE(left && left->EquipInst);
             EXPECT_EQ(left->EquipInst->DataId, 2);
             EXPECT_EQ(left->EquipInst->Quality, 4);
             EXPECT_EQ(left->EquipInst->Level, 30);
             auto right = Slot(r, HousePartEnum::RightPaoTa);
             ASSERT_TRUE(right && right->EquipInst);
             EXPECT_EQ(right->EquipInst->DataId, 9);
             // A device without a "part" is not mounted, so of the three described only id 1 ends
             // up in this list.
             ASSERT_EQ(r.HouseEquipInsts.size(), 1u);  // the unmounted one is in the bag
             EXPECT_EQ(r.HouseEquipInsts[0]->DataId, 1);
             ASSERT_TRUE(r.YongBingInst(3));
             EXPECT_EQ(r.YongBingInst(3)->Quality, 4);
             EXPECT_EQ(r.YongBingInst(3)->QualityStar, 1);
             EXPECT_EQ(r.YongBingInst(3)->Level, 20);
             // The first placed mercenary takes the left position. There are two positions, and a
             // third placed one is refused in the table of bad descriptions.
             EXPECT_EQ(r.YongBingInst(3)->UpPos, YongBingUpPosEnum::Left);
             ASSERT_TRUE(r.YongBingInst(1));
             EXPECT_FALSE(r.YongBingInst(1)->IsUp());
             // A socketed crystal is filed under the weapon in hand. This description names no
             // weapon, so that is the starting one, and the crystal that is not socketed stays in
             // JingShiInsts.
             auto* sockets = r.EquipJingShis(EquipTypeEnum::Weapon, r.WeaponId);
             ASSERT_TRUE(sockets);
             ASSERT_EQ(sockets->size(), 1u);
             EXPECT_EQ((*sockets)[0]->DataId, 12);
             EXPECT_EQ((*sockets)[0]->Quality, 5);
             ASSERT_EQ(r.JingShiInsts.size(), 1u);
             EXPECT_EQ(r.JingShiInsts[0]->DataId, 8);
         }},
        {"buildings and zombies met and paid",
         R"({"buildings": [{"type": 1, "state": "built"}, {"type": 2, "state": "building"}],
             "zombiesMet": [1, 64, 70], "zombiesRewarded": [64]})",
         [](GameRuntimeData& r) {
             EXPECT_TRUE(r.BuildInst(1)->IsBuild);
             const BuildInstPtr generator = r.BuildInst(2);
             // "building" means started but unfinished: the flag stays false while a start time
             // and a duration of 3600 are set.
             EXPECT_FALSE(generator->IsBuild);
             EXPECT_GT(generator->BuildStartTime, 0);
             EXPECT_EQ(generator->BuildTime, 3600);
             EXPECT_EQ(r.ZombieUnlockIds, (std::vector<int>{1, 64, 70}));
             EXPECT_EQ(r.ZombieRewardReceivedIds, (std::vector<int>{64}));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Errors logged by an earlier case would otherwise fail this one.
        Logs.Clear();
        // The reference is to the shared record, so Check has to finish before the next case
        // clears it.
        c.Check(WriteAndLoad(nlohmann::json::parse(c.Description)));
    }
}

// The device names no affixes, so whatever the writer fills in by itself must not vary. The record
// is not cleared between the two writes, so the second must not pick up leftovers from the first
// either.
TEST_F(RecordWriterTest, TheSameDescriptionWritesTheSameRecord) {
    const auto description = nlohmann::json::parse(R"({"unlockLevel": 20, "devices": [{"id": 2, "quality": 5}],
                                                        "crystals": [{"id": 3, "quality": 4}]})");
    const auto first = support::WriteRecord(description).ToJson();
    const auto second = support::WriteRecord(description).ToJson();
    EXPECT_EQ(first, second);
}

TEST_F(RecordWriterTest, BadDescriptionsAreRefusedNamingTheField) {
    // Each pair is a bad description and a part of the expected message, which starts with the
    // path to the field; list positions count from 0. Some limits depend on the item: level 11 is
    // too high for weapon 8 as described here, while weapon 12 at quality 6 with 2 stars takes
    // level 80 above.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"unlockLevl": 3})", "unlockLevl: unknown field"},
        {R"({"weapon": {"id": 12, "qualty": 6}})", "weapon.qualty: unknown field"},
        {R"({"weapon": {"id": 99}})", "weapon.id: unknown weapon id 99"},
        {R"({"weapon": {"quality": 3}})", "weapon.id: missing"},
        {R"({"weapon": {"id": 12, "quality": 3}})", "weapon.quality: 3 is outside 5..7"},
        {R"({"weapon": {"id": 8, "level": 11}})", "weapon.level: 11 is outside 0..10"},
        {R"({"weapon": {"id": 8, "attack": -1}})", "weapon.attack: -1 is outside 0.."},
        {R"({"house": {"health": 0}})", "house.health: 0 is outside 1.."},
        {R"({"unlockLevel": 0})", "unlockLevel: 0 is outside 1..60"},
        {R"({"stamina": "lots"})", "stamina: a whole number belongs here"},
        {R"({"pieces": [{"id": 6}]})", "pieces[0].id: unknown piece id 6"},
        {R"({"skills": [{"id": 1001}]})", "skills[0].id: unknown skill id 1001"},
        {R"({"devices": [{"id": 16}]})", "devices[0].id: unknown device id 16"},
        {R"({"devices": [{"id": 2, "part": "JiGuan"}]})", "devices[0].part: \"JiGuan\" is not unlocked"},
        {R"({"devices": [{"id": 2, "part": "Roof"}]})", "devices[0].part: unknown part \"Roof\""},
        {R"({"devices": [{"id": 2, "affixes": [9999]}]})", "devices[0].affixes[0]: unknown affix id 9999"},
        {R"({"mercenaries": [{"id": 13}]})", "mercenaries[0].id: unknown mercenary id 13"},
        {R"({"mercenaries": [{"id": 1, "placed": true}, {"id": 2, "placed": true}, {"id": 4, "placed": true}]})",
         "mercenaries[2].placed: two mercenaries are placed already"},
        {R"({"crystals": [{"id": 500}]})", "crystals[0].id: unknown crystal id 500"},
        {R"({"materials": [{"id": 2, "num": 5}]})", "materials[0].id: unknown material id 2"},
        {R"({"materials": [{"id": 12}]})", "materials[0].num: missing"},
        {R"({"buildings": [{"type": 11, "state": "built"}]})", "buildings[0].type: unknown building type 11"},
        {R"({"buildings": [{"type": 1, "state": "half"}]})", "buildings[0].state: \"built\" or \"building\""},
        {R"({"buildings": [{"type": 1}]})", "buildings[0].state: missing"},
        {R"({"zombiesMet": [1, 99]})", "zombiesMet[1]: unknown zombie id 99"},
        {R"({"zombiesRewarded": 3})", "zombiesRewarded: a list of zombie ids belongs here"},
        {R"({"signIn": {"dayIndex": 2, "claimedDays": [3]}})", "signIn.claimedDays: a day index from 0 to dayIndex"},
        {R"({"signIn": {"dayIndex": 7}})", "signIn.dayIndex: 7 is outside 0..6"},
        {R"({"topUps": [{"daysAgo": 1}]})", "topUps[0].diamonds: missing"},
        {R"({"piggyBank": 601})", "piggyBank: 601 is outside 0..600"},
        {R"([1, 2])", "the description: an object belongs here"},
    };
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(text);
        try {
            support::BuildRecord(nlohmann::json::parse(text));
            // Reached when nothing was thrown. An exception of another type is not caught here and
            // fails the test as well.
            ADD_FAILURE() << "accepted";
        } catch (const support::BadDescription& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
    // BuildRecord must not touch the disk, so no save file may exist after all the refusals.
    EXPECT_FALSE(eng::SaveFile::Exists(GameRuntimeData::SaveId));
}

TEST_F(RecordWriterTest, CheckedInDescriptionsAllWrite) {
    // The name "x" is a placeholder; its parent path is the folder that holds the descriptions.
    const auto dir = support::DescriptionPath("x").parent_path();
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().extension() != ".json") continue;
        SCOPED_TRACE(entry.path().filename().string());
        Logs.Clear();
        WriteAndLoad(support::ReadDescription(entry.path()));
        ++count;
    }
    // Without this the test would pass on a folder with no .json file in it.
    EXPECT_GT(count, 0);
}

}  // namespace
