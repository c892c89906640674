/*
 * Checks how crystals move between the bag and the equipment pieces, how they merge into groups,
 * and how their values are shown. A piece keeps one list per loadout key, and NowJingShiKey
 * selects the list that socketing, replacing and unsocketing work on. Granted crystals go to the
 * bag, socketing takes them out, and unsocketing appends them again, so a crystal has one place at
 * a time. Refused moves must leave the lists unchanged and raise no event. Some tests replace the
 * shipped tables with a patched copy to get exact values.
 */
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "Base/Util/MyUtil.h"
#include "ItemsFixture.h"
#include "Main/Fight/JingShi/JingShiCombineInst.h"
#include "holdout_paths.h"

namespace {

// Compares pointers, so it finds this very object; a copy with the same Id does not count.
bool InBag(const GameRuntimeData& r, const JingShiInstPtr& c) {
    return std::find(r.JingShiInsts.begin(), r.JingShiInsts.end(), c) != r.JingShiInsts.end();
}

}  // namespace

TEST_F(ItemsTest, FivePerPiecePerLoadout) {
    const int kind = CrystalOfSlot(static_cast<int>(EquipTypeEnum::XiangLian));
    // Seven crystals cover both limits: five fill the first loadout, the sixth is refused there
    // and later goes into the second, and the seventh stays in the bag.
    auto crystals = GrantCrystals(kind, 7);
    auto piece = R->Equiped(EquipTypeEnum::XiangLian);
    ASSERT_TRUE(piece);
    int equips = 0;
    GameRuntimeData::OnJingShiEquip.Add([&](JingShiInst&) { ++equips; });
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(R->EquipJingShi(crystals[i])) << i;
    EXPECT_FALSE(R->EquipJingShi(crystals[5]));
    EXPECT_TRUE(InBag(*R, crystals[5]));
    EXPECT_EQ(equips, 5);
    // Another loadout has its own five places.
    R->NowJingShiKey = "2";
    // JingShiInsts() follows the current key, so the same piece now shows an empty list while the
    // five crystals stay stored under "1".
    EXPECT_TRUE(piece->JingShiInsts().empty());
    EXPECT_TRUE(R->EquipJingShi(crystals[5]));
    EXPECT_EQ(piece->KeyToJingShiInsts["1"].size(), 5u);
    EXPECT_EQ(piece->KeyToJingShiInsts["2"].size(), 1u);
    EXPECT_EQ(R->JingShiInsts.size(), 1u);
}

TEST_F(ItemsTest, ReplaceRefusesACrystalNotInTheList) {
    const int kind = CrystalOfSlot(static_cast<int>(EquipTypeEnum::XiangLian));
    auto crystals = GrantCrystals(kind, 3);
    ASSERT_TRUE(R->EquipJingShi(crystals[0]));
    // Held by reference, so the later checks see each change to the socketed list without fetching
    // it again.
    auto& list = R->Equiped(EquipTypeEnum::XiangLian)->JingShiInsts();
    std::vector<std::string> order;
    GameRuntimeData::OnJingShiUnEquip.Add([&](JingShiInst& c) { order.push_back("un:" + c.Id); });
    GameRuntimeData::OnJingShiEquip.Add([&](JingShiInst& c) { order.push_back("eq:" + c.Id); });

    EXPECT_FALSE(R->ReplaceEquipJingShi(crystals[1], crystals[2]));  // crystals[2] is in the bag
    // This overload takes a position instead of a crystal. The list has one entry, so 3 is out of
    // range and is refused like an unknown crystal.
    EXPECT_FALSE(R->ReplaceEquipJingShi(crystals[1], 3));
    EXPECT_EQ(list.size(), 1u);
    EXPECT_EQ(R->JingShiInsts.size(), 2u);
    EXPECT_TRUE(order.empty());

    // The new crystal comes first and the one giving up its place second. The old one leaves
    // before the new one enters, which fixes the event order checked below.
    ASSERT_TRUE(R->ReplaceEquipJingShi(crystals[1], crystals[0]));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0], crystals[1]);
    EXPECT_TRUE(InBag(*R, crystals[0]));
    EXPECT_FALSE(InBag(*R, crystals[1]));
    EXPECT_EQ(order, (std::vector<std::string>{"un:" + crystals[0]->Id, "eq:" + crystals[1]->Id}));

    // A crystal already in the list neither takes a second place nor is socketed twice.
    ASSERT_TRUE(R->EquipJingShi(crystals[2]));
    // Cleared so that events of the successful moves above do not hide one raised by the refused
    // calls.
    order.clear();
    EXPECT_FALSE(R->ReplaceEquipJingShi(crystals[2], crystals[1]));
    EXPECT_FALSE(R->EquipJingShi(crystals[2]));
    EXPECT_EQ(list, (std::vector<JingShiInstPtr>{crystals[1], crystals[2]}));
    EXPECT_EQ(R->JingShiInsts, (std::vector<JingShiInstPtr>{crystals[0]}));
    EXPECT_TRUE(order.empty());
}

TEST_F(ItemsTest, UnsocketingPutsCrystalsBackAtTheEndOfTheBag) {
    const int kind = CrystalOfSlot(static_cast<int>(EquipTypeEnum::XiangLian));
    auto crystals = GrantCrystals(kind, 3);
    auto piece = R->Equiped(EquipTypeEnum::XiangLian);
    R->EquipJingShi(crystals[0]);
    R->EquipJingShi(crystals[1]);
    // The third crystal goes under another key, so the calls made after switching back to "1" must
    // not reach it.
    R->NowJingShiKey = "3";
    R->EquipJingShi(crystals[2]);
    R->NowJingShiKey = "1";
    int unequips = 0;
    GameRuntimeData::OnJingShiUnEquip.Add([&](JingShiInst&) { ++unequips; });
    EXPECT_FALSE(R->UnEquipJingShi(*piece, crystals[2]));  // socketed under another key
    EXPECT_EQ(unequips, 0);
    R->UnEquipJingShiAll(*piece);
    // All three crystals were socketed, so the bag was empty. The two from loadout "1" return in
    // their socket order, with one event each.
    EXPECT_EQ(R->JingShiInsts, (std::vector<JingShiInstPtr>{crystals[0], crystals[1]}));
    EXPECT_EQ(unequips, 2);
    EXPECT_TRUE(piece->JingShiInsts().empty());
    EXPECT_EQ(piece->KeyToJingShiInsts["3"].size(), 1u);
}

TEST_F(ItemsTest, SameKindCrystalsFormOneGroupWithSummedParameters) {
    const int kind = CrystalOfSlot(1);
    auto crystals = GrantCrystals(kind, 2, 3);
    auto other = GrantCrystals(CrystalOfSlot(2), 1).front();
    // The two crystals of one kind are socketed with another kind in between, so grouping cannot
    // depend on them being neighbours in time.
    ASSERT_TRUE(R->EquipJingShi(crystals[0]));
    ASSERT_TRUE(R->EquipJingShi(other));
    ASSERT_TRUE(R->EquipJingShi(crystals[1]));
    auto groups = R->JingShiCombineInsts();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0]->DataId, kind);  // the weapon's crystals come first
    EXPECT_EQ(groups[0]->MergeInsts.size(), 2u);
    ASSERT_EQ(groups[0]->Params.size(), crystals[0]->Params().size());
    // Values are summed by position, so two crystals of equal quality give twice the single value.
    EXPECT_FLOAT_EQ(groups[0]->Params[0], 2 * crystals[0]->QualityParamEx(0));
    EXPECT_EQ(groups[1]->DataId, other->DataId);
    // Groups are built anew on each call, so two results must not be compared by pointer.
    EXPECT_NE(R->JingShiCombineInsts()[0], groups[0]);  // a new list each call
}

TEST_F(ItemsTest, ShownParametersAndNumberKinds) {
    // Crystal 8 is in the plain-number set; the share crystal is any one-value kind outside it.
    JingShiInst number(8, 3);
    ASSERT_EQ(number.Params().size(), 1u);
    EXPECT_TRUE(number.IsNumber(0));
    EXPECT_EQ(number.DescParams().size(), 1u);
    // Crystal 8 has a single value, so index 1 is already past the end and must throw rather than
    // return 0.
    EXPECT_THROW(number.QualityParamEx(1), std::out_of_range);
    int shareKind = 0;
    for (const auto& row : T().TbJingShi().DataList()) {
        JingShiInst c(row.Id, 3);
        // Looks for a kind with exactly one value at quality 3 that is not a plain number. The
        // next line also skips values already written with a percent sign, since the check below
        // needs a bare share to convert.
        if (row.Quality3.empty() || c.Params().size() != 1 || c.IsNumber(0)) continue;
        if (row.Quality3.find('%') != std::string::npos) continue;
        shareKind = row.Id;
        break;
    }
    ASSERT_GT(shareKind, 0);
    JingShiInst percent(shareKind, 3);
    EXPECT_FALSE(percent.IsNumber(0));
    EXPECT_FLOAT_EQ(percent.QualityParamEx(0), percent.QualityParam());
    EXPECT_EQ(percent.DescParams(), (std::vector<std::string>{GM::MyUtil::ToPercentShow(percent.QualityParam())}));
    for (const auto& row : T().TbJingShi().DataList()) {
        JingShiInst c(row.Id, 3);
        if (row.Quality3.empty() || c.Params().size() < 2) continue;
        // Kinds with several values are shown exactly as the table writes them, and the percent
        // sign in each text decides whether that value is a number. The first such row is enough,
        // so the loop stops there.
        EXPECT_EQ(c.DescParams(), c.Params());
        for (int i = 0; i < static_cast<int>(c.Params().size()); ++i)
            EXPECT_EQ(c.IsNumber(i), c.Params()[i].find('%') == std::string::npos);
        break;
    }
    struct Cost {
        // Free up to quality 4 as far as checked here, then the cost doubles with each quality: 6,
        // 12, 24.
        int quality, cost;
    } costs[] = {{1, 0}, {4, 0}, {5, 6}, {6, 12}, {7, 24}};
    for (const auto& c : costs) EXPECT_EQ(JingShiInst(1, c.quality).XiLianCost(), c.cost);
}

// The crit kinds store percent points: "2" is +2 points of crit chance and shows as "2%", not "200%".
TEST_F(ItemsTest, CritCrystalsShowTheirPointsAsStored) {
    for (int id : {13, 36, 58, 81, 104, 126}) {
        EXPECT_EQ(JingShiInst(id, 1).DescParams(), (std::vector<std::string>{"2%"})) << id;
        EXPECT_EQ(JingShiInst(id, 7).DescParams(), (std::vector<std::string>{"14%"})) << id;
    }
}

TEST_F(ItemsTest, AttackCrystalsAreHeldBackUntilLevelFifteen) {
    auto drawn = [&](int unlockLevelId) {
        R->UnlockLevelId = unlockLevelId;
        std::set<int> ids;
        // A draw may return null, hence the test on c. So many draws make it very unlikely that an
        // available kind is missed by chance, so a count of 0 at level 14 means the kind is held
        // back.
        for (int i = 0; i < 3000; ++i)
            if (auto c = JingShiInst::RandomByQuality(1)) {
                ids.insert(c->DataId);
                EXPECT_EQ(c->Quality, 1);
            }
        return ids;
    };
    auto early = drawn(14);
    for (int id : {12, 35, 57, 80, 103, 125}) EXPECT_EQ(early.count(id), 0u) << id;
    auto later = drawn(15);
    EXPECT_EQ(later.count(12), 1u);
    // A drawn crystal does not belong to a record yet and has no Id.
    EXPECT_TRUE(JingShiInst::RandomByQuality(1)->Id.empty());
}

// Tables with a few crystal rows changed: a shared group id and single plain values.
class PatchedCrystals : public ItemsTest {
protected:
    // The base SetUp runs first because it prepares the folder and the generators. The tables are
    // then copied into the test's own folder and changed there, which leaves the shipped files
    // alone.
    void SetUp() override {
        const auto source = std::filesystem::path(HOLDOUT_SOURCE_DIR) / "data" / "Resources" / "GenerateDatas" / "json";
        const auto target = Dirs.Root() / "res" / "GenerateDatas" / "json";
        std::filesystem::create_directories(target);
        for (const auto& f : std::filesystem::directory_iterator(source))
            std::filesystem::copy_file(f.path(), target / f.path().filename());
        auto file = target / "common_tbjingshi.json";
        nlohmann::json rows = nlohmann::json::parse(std::ifstream(file));
        for (auto& row : rows) {
            const int id = row["id"].get<int>();
            // Gives kinds 1 and 2 a common group id, so crystals of both must merge.
            if (id == 1 || id == 2) row["same_id"] = 900;
            if (id == 3) {
                row["quality_1"] = "0.3";
                row["quality_2"] = "0.03";
                row["quality_3"] = "25%";
            }
            if (id == 8) row["quality_1"] = "2.25";
        }
        // The temporary stream is closed at the end of this statement, so the whole file is
        // written before Load reads it.
        std::ofstream(file) << rows.dump();
        // The order matters: the old tables are dropped, the root is switched, and then the
        // patched files are loaded.
        Base::Util::TablesUtil::Unload();
        eng::Resources::SetRoot(Dirs.Root() / "res");
        Base::Util::TablesUtil::Load();
        // The base SetUp made its record with the shipped tables. It is discarded together with
        // the event handlers, and R must be set again because it pointed to that record.
        GameRuntimeData::Clear();
        GameRuntimeData::ClearEvents();
        R = &GameRuntimeData::CreateNew();
    }
    void TearDown() override {
        ItemsTest::TearDown();
        // The tables are static, so the patched ones are dropped here and do not stay loaded for
        // the next test.
        Base::Util::TablesUtil::Unload();
    }
};

TEST_F(PatchedCrystals, GroupIdJoinsDifferentKindsUnderTheFirstOne) {
    auto a = GrantCrystals(2, 1).front();
    auto b = GrantCrystals(1, 1).front();
    ASSERT_TRUE(R->EquipJingShi(a));
    ASSERT_TRUE(R->EquipJingShi(b));
    auto groups = R->JingShiCombineInsts();
    ASSERT_EQ(groups.size(), 1u);
    // The group takes the kind of its first member, here 2, and not the lower id 1.
    EXPECT_EQ(groups[0]->DataId, 2);
    EXPECT_EQ(groups[0]->MergeInsts, (std::vector<JingShiInstPtr>{a, b}));
}

TEST_F(PatchedCrystals, SingleValuesShowAsPercentOrOneDecimal) {
    // A bare share is multiplied by 100: 0.3 shows as 30% and 0.03 as 3%. A value already written
    // as 25% keeps its text but counts as 0.25 in calculations.
    EXPECT_EQ(JingShiInst(3, 1).DescParams(), (std::vector<std::string>{"30%"}));
    EXPECT_EQ(JingShiInst(3, 2).DescParams(), (std::vector<std::string>{"3%"}));  // a share is not cut to one decimal
    EXPECT_EQ(JingShiInst(3, 3).DescParams(), (std::vector<std::string>{"25%"}));
    EXPECT_FLOAT_EQ(JingShiInst(3, 3).QualityParamEx(0), 0.25f);
    // 2.25 lies exactly halfway between 2.2 and 2.3, so this pins the lower result; rounding
    // halves up would give 2.3.
    EXPECT_EQ(JingShiInst(8, 1).DescParams(), (std::vector<std::string>{"2.2"}));
}

TEST_F(ItemsTest, OnlyABagCrystalIsSocketed) {
    const int kind = CrystalOfSlot(static_cast<int>(EquipTypeEnum::XiangLian));
    auto crystals = GrantCrystals(kind, 2);
    ASSERT_TRUE(R->EquipJingShi(crystals[0]));
    auto piece = R->Equiped(EquipTypeEnum::XiangLian);
    // Socketed under loadout 1: neither loadout 2 nor a replacement may take it a second time.
    R->NowJingShiKey = "2";
    EXPECT_FALSE(R->EquipJingShi(crystals[0]));
    ASSERT_TRUE(R->EquipJingShi(crystals[1]));
    EXPECT_FALSE(R->ReplaceEquipJingShi(crystals[0], crystals[1]));
    // A crystal never granted is not owned: refused too.
    auto stranger = std::make_shared<JingShiInst>(kind, 1);
    EXPECT_FALSE(R->EquipJingShi(stranger));
    // Position 0 is occupied in loadout 2, so the index is valid and the refusal comes from the
    // crystal not being in the bag.
    EXPECT_FALSE(R->ReplaceEquipJingShi(stranger, 0));
    EXPECT_EQ(piece->KeyToJingShiInsts["1"], std::vector<JingShiInstPtr>{crystals[0]});
    EXPECT_EQ(piece->KeyToJingShiInsts["2"], std::vector<JingShiInstPtr>{crystals[1]});
    EXPECT_TRUE(R->JingShiInsts.empty());
    EXPECT_TRUE(Logs.Contains("not in the bag", eng::LogType::Error));
    // The record as it stands needs no repair.
    EXPECT_TRUE(R->Repair().empty());
}

TEST_F(ItemsTest, AGrantOfACrystalTheTablesDoNotKnowIsRefused) {
    const int kind = CrystalOfSlot(1);
    // One unknown kind, one unknown quality and one valid crystal: the bad entries are dropped
    // singly and do not block the rest of the grant.
    R->AddJingShis({std::make_shared<JingShiInst>(100000, 1), std::make_shared<JingShiInst>(kind, 9),
                    std::make_shared<JingShiInst>(kind, 2)});
    ASSERT_EQ(R->JingShiInsts.size(), 1u);
    EXPECT_EQ(R->JingShiInsts[0]->Quality, 2);
    EXPECT_TRUE(Logs.Contains("100000", eng::LogType::Error));
}

TEST_F(ItemsTest, ARecordHoldingOneCrystalTwiceIsRepaired) {
    const int kind = CrystalOfSlot(static_cast<int>(EquipTypeEnum::XiangLian));
    auto crystals = GrantCrystals(kind, 1);
    ASSERT_TRUE(R->EquipJingShi(crystals[0]));
    // The same crystal again in the bag and under another loadout, and a copy with its id.
    R->JingShiInsts.push_back(crystals[0]);
    // The copy is a different object with the same Id, so Repair has to recognise duplicates by Id
    // and not just by pointer.
    R->Equiped(EquipTypeEnum::XiangLian)->KeyToJingShiInsts["3"] = {std::make_shared<JingShiInst>(*crystals[0])};
    const auto notes = R->Repair();
    // The crystal socketed under "1" is kept; the bag entry and the copy under "3" are removed
    // with one note each.
    EXPECT_EQ(notes.size(), 2u);
    EXPECT_TRUE(R->JingShiInsts.empty());
    EXPECT_EQ(R->Equiped(EquipTypeEnum::XiangLian)->KeyToJingShiInsts["1"].size(), 1u);
    EXPECT_TRUE(R->Equiped(EquipTypeEnum::XiangLian)->KeyToJingShiInsts["3"].empty());
}
