// The reward screens on tables other than the shipped ones: a fund table past level 100 and a sign-in
// row whose material the material table lacks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "Base/Util/TablesUtil.h"
#include "Main/UI/AchievementModal.h"
#include "Main/UI/BuySuccessModal.h"
#include "Main/UI/JiJinPanel.h"
#include "Main/UI/SignModal.h"
#include "engine/io/Json.h"
#include "engine/io/Resources.h"
#include "engine/res/Template.h"
#include "engine/ui/ScrollRect.h"
#include "game/rewardscreens/RewardScreensFixture.h"
#include "holdout_paths.h"

namespace {

namespace fs = std::filesystem;

// The resource root and the loaded tables are shared by the whole test program, so whatever a test
// here replaces has to be put back before the next one runs.
class ReplacedTablesTest : public rewardscreens::RewardScreensTest {
protected:
    // The base class tears down first, while the replaced tables are still loaded, so its screens
    // never outlive the rows they were built from. The root is set back before Load, because Load
    // reads from the root in force at that moment.
    void TearDown() override {
        RewardScreensTest::TearDown();
        eng::Resources::SetRoot(fs::path(HOLDOUT_SOURCE_DIR) / "data" / "Resources");
        Base::Util::TablesUtil::Unload();
        Base::Util::TablesUtil::Load();
    }
    // The shipped resources with one table's rows changed by edit, loaded (the main screen goes first, so
    // nothing holds the old rows); a fresh record.
    template <class Edit>
    void Replace(const char* table, Edit edit) {
        RemoveMainScreen();
        const fs::path shipped = fs::path(HOLDOUT_SOURCE_DIR) / "data" / "Resources";
        const fs::path root = Dirs.Root() / "res";
        // A copy left by an earlier call is removed first, since a recursive copy without an
        // overwrite option fails on files that already exist.
        fs::remove_all(root);
        // The whole tree is copied, not just the one table, because the new root replaces the
        // shipped one for every other table and template too.
        fs::copy(shipped, root, fs::copy_options::recursive);
        const fs::path file = root / "GenerateDatas" / "json" / (std::string(table) + ".json");
        nlohmann::json rows = eng::Json::ReadFile(file);
        edit(rows);
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete on disk before Load reads it.
        std::ofstream(file, std::ios::trunc) << rows.dump();
        eng::Resources::SetRoot(root);
        Base::Util::TablesUtil::Unload();
        Base::Util::TablesUtil::Load();
        GameRuntimeData::Clear();
        Record().OpSave();
    }
    // Builds the screen directly under the canvas, as Replace has removed the main screen that
    // would otherwise open it. Null when the template cannot be built or has no T.
    template <class T>
    T* Instantiate(const char* path) {
        eng::GameObject* go = eng::Templates::Instantiate(path, &Canvas().GetTransform());
        Frames(2);
        return go ? go->GetComponent<T>() : nullptr;
    }
};

TEST_F(ReplacedTablesTest, PastLevelOneHundredTheFundListsOneHundredRowsAndOpensAtTheLast) {
    Replace("common_tblevelup", [](nlohmann::json& rows) {
        // A copy and not a reference: push_back may move the array's elements, which would leave a
        // reference to the last one dangling.
        const nlohmann::json last = rows.back();
        // From the shipped end at 80 this adds levels 81 to 120, 40 rows, each with an id one
        // above its level: level 81 gets id 82.
        for (int level = last["level"].get<int>() + 1; level <= 120; ++level) {
            nlohmann::json row = last;
            row["id"] = level + 1;
            row["level"] = level;
            rows.push_back(row);
        }
    });
    // Set after Replace, which clears the record.
    Record().Level = 120;
    auto* panel = Instantiate<GM::JiJinPanel>(GM::JiJinPanel::TemplatePath);
    ASSERT_NE(panel, nullptr);
    const auto rows = Rows(Find(panel, GM::JiJinPanel::ListPath));
    // The table now has 120 levels but the list stops at 100, so a player at 120 has no row and
    // the panel opens at row 100, the bottom, where the scroll position is near 0.
    ASSERT_EQ(rows.size(), 100u);
    EXPECT_EQ(rows.back()->Name(), "100");
    EXPECT_NEAR(Find(panel, "List")->GetComponent<eng::ScrollRect>()->VerticalNormalizedPosition(), 0, 0.02);
}

TEST_F(ReplacedTablesTest, ASignRowWithAnUnknownMaterialShowsAnEmptyTileAndGrantsNothing) {
    Replace("common_tbsign", [](nlohmann::json& rows) { rows[0]["material_id"] = 9999; });
    Record().SignDayIndex = 0;
    const int gold = Record().JinBi;
    auto* modal = Instantiate<GM::SignModal>(GM::SignModal::TemplatePath);
    ASSERT_NE(modal, nullptr);
    EXPECT_TRUE(Logs.Contains("no material 9999"));
    EXPECT_EQ(TextOf(Find(modal, "Content/List/1/Reward1/Num")), "");
    // The claim is called directly with the changed row, so the missing material is tested in the
    // grant itself, whatever the tile would do with a click.
    modal->SignReceive(nullptr, Base::Util::TablesUtil::Tables().TbSign().DataList()[0], 0);
    EXPECT_EQ(Record().JinBi, gold);
    EXPECT_EQ(Record().MaterialNum(9999), 0);
}

TEST_F(ReplacedTablesTest, AnAchievementIdOutsideTheKnownOnesCompletesOnlyWithoutATarget) {
    Replace("common_tbachievement", [](nlohmann::json& rows) {
        // Both copies are taken before anything is added, so each starts from the last shipped
        // row.
        nlohmann::json free = rows.back(), targeted = rows.back();
        free["id"] = 18;
        // A target of 0 is met with no progress at all, so row 18 can be claimed at once, while
        // row 19 with a target of 5 only offers its way to go.
        free["match_count"] = 0;
        targeted["id"] = 19;
        targeted["match_count"] = 5;
        rows.push_back(free);
        rows.push_back(targeted);
    });
    auto* modal = Instantiate<GM::AchievementModal>(GM::AchievementModal::TemplatePath);
    ASSERT_NE(modal, nullptr);
    eng::GameObject* list = Find(modal, GM::AchievementModal::ListPath);
    EXPECT_TRUE(Shown(Find(list, "18"), "ReceiveBtn"));
    EXPECT_FALSE(Shown(Find(list, "18"), "GoBtn"));
    EXPECT_TRUE(Shown(Find(list, "19"), "GoBtn"));
    EXPECT_FALSE(Shown(Find(list, "19"), "ReceiveBtn"));
}

}  // namespace
