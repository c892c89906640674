// The barracks, the mercenary detail and the replace modal: pages, placing and taking off, locks and
// dots, unlocking by shards and by videos, level and stage steps, skill locks and the failures.
#include <string>

#include "Base/Util/TablesUtil.h"
#include "BuildingScreensFixture.h"
#include "Gen/CfgYongBing.h"
#include "Gen/Tables.h"
#include "Main/UI/YongBingDetModal.h"
#include "Main/UI/YongBingPanel.h"
#include "Main/UI/YongBingReplaceModal.h"
#include "engine/ui/Controls.h"

namespace buildingscreens {
namespace {

using GM::YongBingDetModal;
using GM::YongBingPanel;
using Pos = YongBingUpPosEnum;

// Exercises placing, unlocking and upgrading mercenaries, partly by clicks and partly by calling
// the panel's and modal's methods directly. Own puts a mercenary into the record, while
// YongBingInstOrCreate also yields an instance for one that is not owned, which the panel and the
// detail can show but the record does not hold. Tests that change the record behind an open screen
// call Refresh before reading its widgets. Tiles returns live children only, so it is read again
// after a refresh.
class BarracksTest : public BuildingScreensTest {
protected:
    static YongBingInstPtr Own(int id) { return Record().YongBingUnlock(id); }
    YongBingPanel* Open() { return OpenSecond<YongBingPanel>(YongBingPanel::TemplatePath); }
    static std::vector<eng::GameObject*> Tiles(YongBingPanel& panel) { return Live(panel.Child("List")); }
    static bool Interactable(eng::GameObject* go) { return go->GetComponent<eng::Button>()->Interactable(); }
    YongBingDetModal* Detail(const YongBingInstPtr& inst) {
        YongBingDetModal* modal = YongBingDetModal::Show(inst);
        Frames(1);
        return modal;
    }
};

TEST_F(BarracksTest, PagesHoldSixWithTheButtonsOffAtTheEnds) {
    // The page count rounds up: 12 fills two pages of six exactly, 13 needs a third for one tile,
    // and 6 must not produce an empty second page.
    EXPECT_EQ(YongBingPanel::MaxPage(12), 2);
    EXPECT_EQ(YongBingPanel::MaxPage(13), 3);
    EXPECT_EQ(YongBingPanel::MaxPage(6), 1);
    YongBingPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->MaxPage(), 2) << "the table's twelve mercenaries";
    EXPECT_EQ(Tiles(*panel).size(), 6u);
    EXPECT_FALSE(Interactable(panel->Child("PrevBtn")));
    EXPECT_TRUE(Interactable(panel->Child("NextBtn")));
    ASSERT_TRUE(Click(panel->Child("NextBtn")));
    Frames(1);
    EXPECT_EQ(panel->CurrentPage(), 1);
    EXPECT_TRUE(Interactable(panel->Child("PrevBtn")));
    EXPECT_FALSE(Interactable(panel->Child("NextBtn")));
    // Calling the method directly goes past the disabled button, so NextPage itself has to stop at
    // the last page.
    panel->NextPage();
    EXPECT_EQ(panel->CurrentPage(), 1);
    EXPECT_EQ(Tiles(*panel).size(), 6u);
}

TEST_F(BarracksTest, PlacingGoesLeftThenRightThenAsksWhichToReplace) {
    YongBingInstPtr a = Own(1), b = Own(3), c = Own(4), d = Own(5);
    YongBingPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    panel->Place(a);
    panel->Place(b);
    EXPECT_EQ(a->UpPos, Pos::Left);
    EXPECT_EQ(b->UpPos, Pos::Right);
    EXPECT_EQ(Saved().YongBingInst(3)->UpPos, Pos::Right);
    // Fetches the four by id again, so the rest of the test looks at the entries the record holds
    // now and not at the pointers returned by Own.
    a = Record().YongBingInst(1), b = Record().YongBingInst(3), c = Record().YongBingInst(4),
    d = Record().YongBingInst(5);
    panel->Refresh();
    Frames(1);
    EXPECT_TRUE(Shown(panel->Child("YongBing1")));
    EXPECT_TRUE(Shown(panel->Child("YongBing2")));
    // The third opens the replace modal, placing nothing.
    panel->Place(c);
    Frames(1);
    auto* replace = Top<GM::YongBingReplaceModal>();
    ASSERT_NE(replace, nullptr);
    // Opening the question must not change anything yet; the position is assigned only once a side
    // is chosen.
    EXPECT_EQ(c->UpPos, Pos::NO);
    // Replacing the Right one leaves the Left one where it is.
    ASSERT_TRUE(Click(replace->Child("Content/Right")));
    Frames(1);
    EXPECT_EQ(Top<GM::YongBingReplaceModal>(), nullptr);
    EXPECT_EQ(a->UpPos, Pos::Left);
    EXPECT_EQ(c->UpPos, Pos::Right);
    EXPECT_EQ(b->UpPos, Pos::NO);
    std::vector<eng::GameObject*> tiles = Tiles(*panel);
    ASSERT_EQ(tiles.size(), 6u);
    // Table order: mercenary 3 is the third tile.
    EXPECT_TRUE(Shown(Under(tiles[2], "UpBtn")));
    EXPECT_FALSE(Shown(Under(tiles[2], "Up")));
    // Tile index 3 is mercenary 4, which has just taken the Right place and so offers to be taken
    // off.
    EXPECT_TRUE(Shown(Under(tiles[3], "DownBtn")));
    // Taking off the Left one and placing another puts the newcomer Left.
    ASSERT_TRUE(Click(Under(tiles[0], "DownBtn")));
    Frames(1);
    EXPECT_EQ(a->UpPos, Pos::NO);
    // Right is still held by c, so the free Left place is used and no replace modal is needed.
    panel->Place(d);
    EXPECT_EQ(d->UpPos, Pos::Left);
    // Five matches one sound for each change: placing a and b, replacing b by c, taking a off and
    // placing d. The attempt that only opened the modal adds none.
    EXPECT_EQ(SoundCount(YongBingPanel::EquipSound), 5);
}

TEST_F(BarracksTest, AMercenaryNotOwnedShowsItsLockAndTheDotOnceItsShardsSuffice) {
    const cfg::CfgYongBing& row = Base::Util::TablesUtil::Tables().TbYongBing().Get(3);
    YongBingPanel* panel = Open();
    eng::GameObject* tile = Tiles(*panel)[2];
    EXPECT_TRUE(Shown(Under(tile, "Lock")));
    EXPECT_FALSE(Shown(Under(tile, "Tip")));
    // Placing or taking off one not owned does nothing.
    YongBingInstPtr temp = YongBingPanel::YongBingInstOrCreate(row);
    // The instance is a temporary one outside the record, so Place has to refuse it; otherwise a
    // mercenary nobody owns would hold a position.
    panel->Place(temp);
    EXPECT_EQ(temp->UpPos, Pos::NO);
    EXPECT_EQ(Record().YongBingInst(3), nullptr);
    // The material that pays for stage steps also pays for the unlock, and exactly the price must
    // be enough to light the dot.
    SetStock(YongBingInst::StageUpCostMaterialId(3), row.CostSuipian);
    panel->Refresh();
    Frames(1);
    EXPECT_TRUE(Shown(Under(Tiles(*panel)[2], "Tip")));
}

TEST_F(BarracksTest, UnlockingByShardsAddsTheRecordAndShortShardsSpendNothing) {
    const cfg::CfgYongBing& row = Base::Util::TablesUtil::Tables().TbYongBing().Get(3);
    const int shards = YongBingInst::StageUpCostMaterialId(3);
    // One shard below the price is the closest failing case; the button can still be pressed and
    // answers with a toast.
    SetStock(shards, row.CostSuipian - 1);
    YongBingDetModal* modal = Detail(YongBingPanel::YongBingInstOrCreate(row));
    ASSERT_NE(modal, nullptr);
    EXPECT_TRUE(Shown(modal->Child("Content/UnlockBtn")));
    EXPECT_FALSE(Shown(modal->Child("Content/AdProgressBtn")));
    EXPECT_FALSE(Shown(modal->Child("Content/LevelUpBtn")));
    ASSERT_TRUE(Click(modal->Child("Content/UnlockBtn")));
    Frames(1);
    EXPECT_EQ(Toasts.back(), T("777"));
    EXPECT_EQ(Record().MaterialNum(shards), row.CostSuipian - 1);
    SetStock(shards, row.CostSuipian);
    ASSERT_TRUE(Click(modal->Child("Content/UnlockBtn")));
    Frames(1);
    ASSERT_NE(Record().YongBingInst(3), nullptr);
    // The modal was opened on a temporary instance. After the unlock it must switch to the
    // record's own one, or later upgrades would change an object that is not part of the record.
    EXPECT_EQ(modal->Inst(), Record().YongBingInst(3));
    // The stock was exactly the price, so zero shows it was charged once and that the failed press
    // took nothing.
    EXPECT_EQ(Record().MaterialNum(shards), 0);
    EXPECT_TRUE(Shown(modal->Child("Content/LevelUpBtn")));
    EXPECT_FALSE(Shown(modal->Child("Content/UnlockBtn")));
    EXPECT_NE(Saved().YongBingInst(3), nullptr);
}

TEST_F(BarracksTest, VideosUnlockMercenariesOneAndTwoAndTheModalThenUpgradesTheRecord) {
    StartVideos();
    for (int id : {1, 2}) {
        SCOPED_TRACE(id);
        const std::string goods = "yb" + std::to_string(id);
        // Sets the count of watched videos just before the goal, so that the single Watch below
        // completes the unlock.
        Record().GoodsIdToAdNum[goods] = 29;
        YongBingDetModal* modal =
            Detail(YongBingPanel::YongBingInstOrCreate(Base::Util::TablesUtil::Tables().TbYongBing().Get(id)));
        ASSERT_NE(modal, nullptr);
        EXPECT_TRUE(Shown(modal->Child("Content/AdProgressBtn")));
        EXPECT_FALSE(Shown(modal->Child("Content/UnlockBtn")));
        EXPECT_FALSE(Shown(modal->Child("Content/UnlockCost")));
        // The ASSERT_TRUE leaves only the lambda when the click fails; the null check on the
        // record's instance below is what stops the test then.
        Watch([&] { ASSERT_TRUE(Click(modal->Child("Content/AdProgressBtn"))); });
        YongBingInstPtr own = Record().YongBingInst(id);
        ASSERT_NE(own, nullptr);
        EXPECT_EQ(modal->Inst(), own);
        EXPECT_TRUE(Shown(modal->Child("Content/LevelUpBtn")));
        Record().JinBi = 1000000;
        SetStock(YongBingInst::LevelUpMaterialId, 10000);
        // Gold and material are plentiful here, so the level can only fail to rise on own if the
        // modal still works on its temporary instance.
        modal->LevelUp();
        EXPECT_EQ(own->Level, 2);
        while (Top<YongBingDetModal>()) CloseTop();
    }
}

TEST_F(BarracksTest, LevelAndStageStepsSpendAndTheirFailuresSpendNothing) {
    YongBingInstPtr y = Own(4);
    // Gold is the only thing missing, which shows that both costs are checked before either is
    // taken. Taking material first would lose it on this failure.
    Record().JinBi = 0;
    SetStock(YongBingInst::LevelUpMaterialId, 100000);
    YongBingDetModal* modal = Detail(y);
    ASSERT_NE(modal, nullptr);
    // Only gold short: "777", nothing spent.
    modal->LevelUp();
    EXPECT_EQ(Toasts.back(), T("777"));
    EXPECT_EQ(Record().MaterialNum(YongBingInst::LevelUpMaterialId), 100000);
    EXPECT_EQ(y->Level, 1);
    Record().JinBi = y->LevelUpCostJinBi();
    // Read before the step, because LevelUp changes the level and the instance could then quote
    // the cost of the next one.
    const int material = y->LevelUpCostMaterial();
    modal->LevelUp();
    EXPECT_EQ(y->Level, 2);
    EXPECT_EQ(Record().JinBi, 0);
    EXPECT_EQ(Record().MaterialNum(YongBingInst::LevelUpMaterialId), 100000 - material);
    EXPECT_EQ(SuffixOf(modal->Child("Content/Level")), " 2");
    // Stage: short shards "777", the top stage "1022".
    const int shards = y->StageUpCostMaterialId();
    SetStock(shards, y->StageUpCostMaterial() - 1);
    modal->StageUp();
    EXPECT_EQ(Toasts.back(), T("777"));
    EXPECT_EQ(Record().MaterialNum(shards), y->StageUpCostMaterial() - 1);
    // Jumps straight to the top stage by writing the fields instead of paying for each step.
    y->Quality = YongBingInst::MaxQuality;
    y->QualityStar = YongBingInst::MaxStar;
    SetStock(shards, 100000);
    // The fields were changed without the modal knowing, so the disabled look appears only after a
    // refresh.
    modal->Refresh();
    EXPECT_TRUE(Shown(modal->Child("Content/StageUpBtn/Disable")));
    // With 100000 shards in stock the cost cannot be the obstacle, so the refusal has to come from
    // the stage cap.
    modal->StageUp();
    EXPECT_EQ(Toasts.back(), T("1022"));
    EXPECT_EQ(Record().MaterialNum(shards), 100000);
}

TEST_F(BarracksTest, SkillsAboveTheQualityShowTheirLockAndSkillsThreeToSixNameZero) {
    YongBingInstPtr y = Own(4);
    y->Quality = 3;
    YongBingDetModal* modal = Detail(y);
    ASSERT_NE(modal, nullptr);
    Frames(1);
    std::vector<eng::GameObject*> skills = Live(modal->Child("Content/SkillList"));
    ASSERT_EQ(skills.size(), 6u);
    // A skill is locked when its number is above the quality. At quality 3, skill 3 gives 3 > 3
    // and is open, while skill 4 gives 4 > 3 and is locked.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Shown(Under(skills[i], "Lock")), i + 1 > 3) << "skill " << i + 1;
    const cfg::CfgYongBing& row = Base::Util::TablesUtil::Tables().TbYongBing().Get(4);
    // ShowSkill counts from one, unlike the zero-based index into the skill list above.
    modal->ShowSkill(1);
    EXPECT_TRUE(Shown(modal->Child("Content/SkillDesc")));
    EXPECT_EQ(IdOf(modal->Child("Content/SkillDesc/Name")), row.Skill1Name);
    EXPECT_EQ(I18n(modal->Child("Content/SkillDesc/Desc"))->ParamArr().size(), 2u);
    modal->ShowSkill(4);
    // Skill 4 shows the fixed name id "0", yet its description still comes from its own table
    // column.
    EXPECT_EQ(IdOf(modal->Child("Content/SkillDesc/Name")), "0");
    EXPECT_EQ(IdOf(modal->Child("Content/SkillDesc/Desc")), row.Skill4Desc);
    // Any press first hides the popup.
    ASSERT_TRUE(Click(modal->Child("Content/Level")));
    EXPECT_FALSE(Shown(modal->Child("Content/SkillDesc")));
}

}  // namespace
}  // namespace buildingscreens
