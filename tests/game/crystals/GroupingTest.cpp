// Crystal groups as the battle builds them from the record: kinds merged, parameters summed, the
// weapon's first, and the totals their hooks change.
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "Base/Util/TablesUtil.h"
#include "Save/GameRuntimeData.h"
#include "engine/core/Random.h"
#include "engine/io/Resources.h"
#include "game/crystals/CrystalFixture.h"
#include "holdout_paths.h"

namespace crystals {
namespace {

// Tables with a few crystal rows changed: percentage texts for kind 12, group ids moved, and a kind whose
// quality 4 gives one part where quality 5 gives two.
class GroupingTest : public CrystalTest {
protected:
    void SetUp() override {
        CrystalTest::SetUp();
        const auto source = std::filesystem::path(HOLDOUT_SOURCE_DIR) / "data" / "Resources" / "GenerateDatas" / "json";
        const auto target = Dirs.Root() / "res" / "GenerateDatas" / "json";
        std::filesystem::create_directories(target);
        for (const auto& f : std::filesystem::directory_iterator(source))
            std::filesystem::copy_file(f.path(), target / f.path().filename());
        const auto file = target / "common_tbjingshi.json";
        nlohmann::json rows = nlohmann::json::parse(std::ifstream(file));
        for (auto& row : rows) {
            const int id = row["id"].get<int>();
            if (id == 12) row["quality_1"] = "10%", row["quality_2"] = "15%";
            if (id == 9 || id == 49) row["same_id"] = 900;  // weapon and gloves, two classes
            if (id == 7) row["same_id"] = 0;
            if (id == 163) row["quality_4"] = "12%";
        }
        std::ofstream(file) << rows.dump();
        Base::Util::TablesUtil::Unload();
        eng::Resources::SetRoot(Dirs.Root() / "res");
        Base::Util::TablesUtil::Load();
        GameRuntimeData::Clear();
        eng::SeedGuids(7);
        R = &GameRuntimeData::CreateNew();
    }
    void TearDown() override {
        GameRuntimeData::Clear();
        Base::Util::TablesUtil::Unload();
        CrystalTest::TearDown();
    }
    JingShiInstPtr Socket(int dataId, int quality) {
        auto c = std::make_shared<JingShiInst>(dataId, quality);
        R->AddJingShis({c});
        EXPECT_TRUE(R->EquipJingShi(c)) << dataId;
        return c;
    }
    GameRuntimeData* R = nullptr;
};

TEST_F(GroupingTest, TwoAttackCrystalsOfTenAndFifteenPercentRaiseAttackByTwentyFive) {
    const int before = R->TotalAttack();
    Socket(12, 1);
    Socket(12, 2);
    auto groups = R->JingShiCombineInsts();
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_FLOAT_EQ(groups[0]->QualityParam(), 0.25f);
    FloatNumeric attack(static_cast<float>(before));
    SkillFactory::JingShiModifier(12)->OnModifyAttack(*groups[0], attack);
    EXPECT_FLOAT_EQ(attack.pctAdd, 25);
    EXPECT_EQ(R->TotalAttack(), RoundHalfEven(before * 1.25));
}

TEST_F(GroupingTest, GroupsFollowTheGroupIdWeaponFirst) {
    // Gloves first in socketing order: the weapon's crystals still lead the list.
    auto glove = Socket(49, 5);
    auto sevenApart = Socket(34, 5);  // same_id 7, in the necklace
    auto weapon = Socket(9, 5);
    auto seven = Socket(7, 5);  // same_id moved to 0
    auto groups = R->JingShiCombineInsts();
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0]->DataId, 9) << "the weapon's crystal leads its group";
    EXPECT_EQ(groups[0]->MergeInsts, (std::vector<JingShiInstPtr>{weapon, glove}));
    EXPECT_EQ(groups[1]->DataId, 7);
    EXPECT_EQ(groups[2]->DataId, 34) << "same_id 0 and same_id 7 stay apart";
    EXPECT_EQ(ClassName(*groups[0]->MergeInsts.front()->CreateModifier()), "JingShi9Modifier");
}

TEST_F(GroupingTest, AShorterLaterMemberAddsZeroAndSaysSo) {
    JingShiCombineInst group;
    group.DataId = 163;
    group.MergeInsts = {std::make_shared<JingShiInst>(163, 5), std::make_shared<JingShiInst>(163, 4)};
    group.CalParams();
    ASSERT_EQ(group.Params.size(), 2u);
    EXPECT_NEAR(group.QualityParamEx(0), 0.27f, 1e-6);
    EXPECT_FLOAT_EQ(group.QualityParamEx(1), JingShiInst(163, 5).QualityParamEx(1));
    EXPECT_TRUE(Logs.Contains("crystal 163 quality 4 has 1 parameter(s), its group's first crystal 163 has 2",
                              eng::LogType::Warning));
}

}  // namespace
}  // namespace crystals
