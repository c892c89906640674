// The house-device detail modal: its three modes, where a mount goes, the level-up checks in order, the
// reset and the affix re-roll.
#include <string>
#include <vector>

#include "Base/UI/UiSound.h"
#include "Base/Util/TablesUtil.h"
#include "Gen/CfgHouseEquipSkill.h"
#include "HouseScreensFixture.h"
#include "Main/UI/BuyJinBiModal.h"
#include "Main/UI/BuySuccessModal.h"
#include "Main/UI/BuyZuanShiModal.h"
#include "Main/UI/Common/ScreenOpeners.h"
#include "Main/UI/HouseEquipDetModal.h"
#include "Main/UI/HouseEquipReplaceModal.h"
#include "Main/UI/HouseEquipResetModal.h"
#include "Main/UI/HouseEquipResetSkillModal.h"
#include "Main/UI/HouseParts.h"
#include "engine/io/Settings.h"

namespace housescreens {
namespace {

using GM::HouseEquipDetModal;
using GM::ShowType;

// Drives the device detail modal the way a player does: a test puts a device in the record, opens
// the modal on it, presses a button by its path and then reads the record, the toasts, the sounds
// and the saved data. Open runs one frame after Show so that the controls and affix rows can be
// read. Some presses lead on to a second modal for replacing, resetting or re-rolling, which Top
// then finds above the detail. Cases that share one test close their modals before the next
// begins, because Top sees just the uppermost one.
class DetailModalTest : public HouseScreensTest {
protected:
    HouseEquipDetModal* Open(const HouseEquipInstPtr& d, ShowType type = ShowType::Normal) {
        HouseEquipDetModal* modal = HouseEquipDetModal::Show(d, type);
        Frames(1);
        return modal;
    }
    // Rows marked for destruction can still be children of the list, so they are skipped; counting
    // them would make a refreshed list look too long and shift the row indexes.
    static std::vector<eng::GameObject*> Rows(HouseEquipDetModal& modal) {
        std::vector<eng::GameObject*> out;
        eng::GameObject* list = modal.Child(HouseEquipDetModal::SkillListPath);
        for (int i = 0; i < Children(list); ++i)
            if (!ChildAt(list, i)->IsDestroying()) out.push_back(ChildAt(list, i));
        return out;
    }
};

// A prize does not give away its affixes: two question rows appear whether the device has two
// affixes, one or none. In the other modes the rows match the affixes, so {4} gives a single row.
// The name and the attack share are the same in every mode.
TEST_F(DetailModalTest, ModesShowTheirControlsAndAPrizeShowsTwoQuestionRows) {
    struct Case {
        ShowType Type;
        std::vector<int> Skills;
        bool Controls;
        int Rows;
        bool Question;
    };
    const Case cases[] = {
        {ShowType::Normal, {1, 2}, true, 2, false},       {ShowType::Normal, {4}, true, 1, false},
        {ShowType::FromCompose, {1, 2}, false, 2, false}, {ShowType::Reward, {1, 2}, false, 2, true},
        {ShowType::Reward, {}, false, 2, true},           {ShowType::Reward, {4}, false, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Type));
        SCOPED_TRACE(c.Skills.size());
        HouseEquipInstPtr d = Own(9, 3, 0, c.Skills);
        HouseEquipDetModal* modal = Open(d, c.Type);
        ASSERT_NE(modal, nullptr);
        for (const char* path : {"Content/UpBtn", "Content/LevelUpBtn", "Content/HaoCai", "Content/Reset"})
            EXPECT_EQ(Shown(modal->Child(path)), c.Controls) << path;
        // None of these devices is mounted, so there is nothing to take down in any mode.
        EXPECT_FALSE(Shown(modal->Child("Content/DownBtn")));
        const auto rows = Rows(*modal);
        ASSERT_EQ(static_cast<int>(rows.size()), c.Rows);
        for (eng::GameObject* row : rows) {
            auto* desc = I18n(Under(row, "Desc"));
            ASSERT_NE(desc, nullptr);
            EXPECT_EQ(desc->Prefix() == "?", c.Question);
            EXPECT_EQ(desc->ID().empty(), c.Question);
            // The row button follows the question mark, not Controls: FromCompose hides the main
            // controls but still shows the button on its two rows.
            EXPECT_EQ(Shown(Under(row, "ResetBtn")), !c.Question);
        }
        EXPECT_EQ(IdOf(modal->Child("Content/Name")), "13008");
        EXPECT_EQ(SuffixOf(modal->Child("Content/RealAttack")), " 35%");
        CloseTop();
    }
}

// A core shows health in place of attack. The rows keep the order of SkillIds, so affix 5 comes
// first with the plain number 200, and affix 4 follows with 2%. That percentage agrees with
// IsSkillNumberShow answering false for 4.
TEST_F(DetailModalTest, AffixValuesAndTheCoreShowHealth) {
    HouseEquipInstPtr core = Own(19, 2, 0, {5, 4});
    HouseEquipDetModal* modal = Open(core);
    ASSERT_NE(modal, nullptr);
    EXPECT_TRUE(Shown(modal->Child("Content/Health")));
    EXPECT_FALSE(Shown(modal->Child("Content/Attack")));
    EXPECT_EQ(SuffixOf(modal->Child("Content/Health")), " " + std::to_string(core->Health));
    const auto rows = Rows(*modal);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(I18n(Under(rows[0], "Desc"))->ParamArr(), std::vector<std::string>{"200"});
    EXPECT_EQ(I18n(Under(rows[1], "Desc"))->ParamArr(), std::vector<std::string>{"2%"});
    EXPECT_TRUE(HouseEquipDetModal::IsSkillNumberShow(7));
    EXPECT_FALSE(HouseEquipDetModal::IsSkillNumberShow(4));
}

// This Show takes a device by value. The copy has another address than d, yet the modal must find
// the record's own device, or later changes would go to the copy. A device the record does not
// hold opens as a prize, without controls.
TEST_F(DetailModalTest, TheOpenerShowsTheOwnRecordAndAStrangerAsAPrize) {
    HouseEquipInstPtr d = Own(9, 1);
    HouseEquipDetModal* modal = HouseEquipDetModal::Show(HouseEquipInst(*d));
    ASSERT_NE(modal, nullptr);
    EXPECT_EQ(modal->EquipInst(), d);
    EXPECT_EQ(modal->Mode(), ShowType::Normal);
    CloseTop();
    HouseEquipInst stranger(9, 1);
    modal = HouseEquipDetModal::Show(stranger);
    ASSERT_NE(modal, nullptr);
    EXPECT_EQ(modal->Mode(), ShowType::Reward);
}

// An empty turret part is taken first, and a single full one is swapped without asking. Only when
// both are full does the replace modal open, and then nothing is mounted yet. TargetPart is the
// number of the part that receives the device: 0 left, 1 right, 2 core.
TEST_F(DetailModalTest, MountTargetsByTypeAndUnlockedParts) {
    using P = HousePartEnum;
    struct Case {
        const char* Name;
        std::vector<P> Unlocked;
        std::vector<std::pair<P, int>> Mounted;
        int DataId;
        std::string Tip;
        bool ReplaceModal;
        int TargetPart;  // -1: none
    };
    // The bar for the last case: device 23 names level 26 in its tip, and 20 has not reached that,
    // so it is refused although the core part is unlocked.
    Record().UnlockLevelId = 20;
    const Case cases[] = {
        {"a core replaces on the core part", {P::LeftPaoTa, P::HeXin}, {{P::HeXin, 20}}, 19, "", false, 2},
        {"both turret parts full",
         {P::LeftPaoTa, P::RightPaoTa},
         {{P::LeftPaoTa, 8}, {P::RightPaoTa, 10}},
         9,
         "",
         true,
         -1},
        {"the right part empty", {P::LeftPaoTa, P::RightPaoTa}, {{P::LeftPaoTa, 8}}, 9, "", false, 1},
        {"only the left part, full", {P::LeftPaoTa}, {{P::LeftPaoTa, 8}}, 9, "", false, 0},
        {"only the right part", {P::RightPaoTa}, {}, 9, "", false, 1},
        {"no turret part", {P::HeXin}, {}, 9, GM::HouseParts::WithValue("1768", 0), false, -1},
        {"a mechanism without its part", {P::LeftPaoTa}, {}, 1, GM::HouseParts::WithValue("1768", 45), false, -1},
        {"an unpassed unlock level",
         {P::LeftPaoTa, P::HeXin},
         {},
         23,
         GM::HouseParts::WithValue("1128", 26),
         false,
         -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Parts of the case before must be gone, or "no turret part" would still find the right
        // part of the case ahead of it. A vector does not convert to an initializer list, so
        // c.Unlocked is added part by part.
        Unlock(std::initializer_list<P>{});
        for (P p : c.Unlocked) Record().HousePartInsts.push_back(std::make_shared<HousePartInst>(p));
        std::vector<HouseEquipInstPtr> old;
        for (auto [p, id] : c.Mounted) old.push_back(Mount(p, id));
        HouseEquipInstPtr d = Own(c.DataId, 1);
        HouseEquipDetModal* modal = Open(d);
        ASSERT_NE(modal, nullptr);
        // Cleared after the modal is open, so that what is counted below comes from the press
        // alone.
        Toasts.clear();
        Sounds.clear();
        ASSERT_TRUE(Click(modal->Child("Content/UpBtn")));
        Frames(1);
        if (c.Tip.empty())
            EXPECT_TRUE(Toasts.empty());
        else
            EXPECT_EQ(Toasts, std::vector<std::string>{c.Tip});
        EXPECT_EQ(Top<GM::HouseEquipReplaceModal>() != nullptr, c.ReplaceModal);
        if (c.TargetPart >= 0) {
            HousePartInst& target = Part(static_cast<P>(c.TargetPart));
            EXPECT_EQ(target.EquipInst, d);
            EXPECT_FALSE(InBag(d));
            EXPECT_EQ(SoundCount(HouseEquipDetModal::EquipSound), 1);
            EXPECT_EQ(Top<HouseEquipDetModal>(), nullptr) << "closed after the mount";
            for (const auto& o : old) {
                // Picks the device that was pushed out. With the core replaced, device 20 has no
                // slot any more and must be last in the bag; with the right part empty, device 8
                // keeps its slot and is passed over.
                if (o != target.EquipInst && !GM::HouseParts::SlotOf(*o)) {
                    EXPECT_EQ(Record().HouseEquipInsts.back(), o) << "the old device is back at the end";
                }
            }
            EXPECT_EQ(Saved().HouseEquipInsts.size(), Record().HouseEquipInsts.size());
        } else {
            EXPECT_TRUE(InBag(d));
            EXPECT_EQ(SoundCount(HouseEquipDetModal::EquipSound), 0);
        }
        while (!Canvas().Modals().empty()) CloseTop();
        Record().HouseEquipInsts.clear();
    }
}

// A mount through the replace modal leaves the detail open, now with DownBtn in place of UpBtn,
// unlike a direct mount, which closes it. The same modal object can therefore be used for the
// unmount, and that closes it.
TEST_F(DetailModalTest, TheReplaceModalSwapsTheChosenTurretAndTheDetailShowsItMounted) {
    Unlock({HousePartEnum::LeftPaoTa, HousePartEnum::RightPaoTa});
    Mount(HousePartEnum::LeftPaoTa, 8);
    HouseEquipInstPtr right = Mount(HousePartEnum::RightPaoTa, 10);
    HouseEquipInstPtr d = Own(9, 2);
    HouseEquipDetModal* modal = Open(d);
    ASSERT_TRUE(Click(modal->Child("Content/UpBtn")));
    auto* replace = Top<GM::HouseEquipReplaceModal>();
    ASSERT_NE(replace, nullptr);
    ASSERT_TRUE(Click(replace->Child("Content/Right")));
    Frames(1);
    EXPECT_EQ(Part(HousePartEnum::RightPaoTa).EquipInst, d);
    EXPECT_EQ(Record().HouseEquipInsts.back(), right);
    ASSERT_EQ(Top<HouseEquipDetModal>(), modal);
    EXPECT_TRUE(Shown(modal->Child("Content/DownBtn")));
    EXPECT_FALSE(Shown(modal->Child("Content/UpBtn")));
    // Unmounting puts it back at the end of the bag.
    ASSERT_TRUE(Click(modal->Child("Content/DownBtn")));
    Frames(1);
    EXPECT_EQ(Part(HousePartEnum::RightPaoTa).EquipInst, nullptr);
    EXPECT_EQ(Record().HouseEquipInsts.back(), d);
    EXPECT_EQ(Top<HouseEquipDetModal>(), nullptr);
}

// The left part is unlocked and empty, so the press mounts at once and sets the help key. The
// second device is opened just to see that the help stays away.
TEST_F(DetailModalTest, TheFirstMountEndsTheHelp) {
    Unlock({HousePartEnum::LeftPaoTa});
    HouseEquipInstPtr d = Own(9, 1);
    HouseEquipDetModal* modal = Open(d);
    EXPECT_TRUE(Shown(modal->Child("Help")));
    ASSERT_TRUE(Click(modal->Child("Content/UpBtn")));
    EXPECT_EQ(eng::Settings::GetInt(HouseEquipDetModal::HelpKey), 1);
    modal = Open(Own(9, 1));
    EXPECT_FALSE(Shown(modal->Child("Help")));
}

// The checks stop at the first failure. With both drawings and gold short, only the drawings tip
// appears and no gold dialog, which fixes their order. At level 200 the stock is ample, so the cap
// alone must be what refuses. A refusal leaves gold and drawings untouched.
TEST_F(DetailModalTest, LevelUpChecksTheCapThenDrawingsThenGoldAndSpendsOnlyOnSuccess) {
    struct Case {
        const char* Name;
        int Level, Gold, Drawings;
        bool Click, Tip, GoldDialog;
    };
    const Case cases[] = {
        {"at the cap", 200, 1000000, 1000, true, false, false},   {"drawings short", 0, 1000000, 0, false, true, false},
        {"drawings and gold short", 0, 0, 0, false, true, false}, {"gold short", 0, 0, 1000, false, false, true},
        {"levels up", 0, 1000000, 1000, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        HouseEquipInstPtr d = Own(9, 1);
        d->Level = c.Level;
        Record().JinBi = c.Gold;
        SetStock(HouseEquipInst::ZuJianMaterialId, c.Drawings);
        // Puts level 0 into the save first, so that the level 1 read back at the end can only come
        // from the press.
        Record().OpSave();
        HouseEquipDetModal* modal = Open(d);
        Sounds.clear();
        Toasts.clear();
        ASSERT_TRUE(Click(modal->Child("Content/LevelUpBtn")));
        const bool levelled = !c.Click && !c.Tip && !c.GoldDialog;
        EXPECT_EQ(SoundCount(Base::UI::UiSound::Click), c.Click ? 1 : 0);
        EXPECT_EQ(Toasts.size(), c.Tip ? 1u : 0u);
        if (c.Tip) {
            EXPECT_EQ(Toasts.front(), T("777"));
        }
        EXPECT_EQ(Top<GM::BuyJinBiModal>() != nullptr, c.GoldDialog);
        EXPECT_EQ(d->Level, c.Level + (levelled ? 1 : 0));
        EXPECT_EQ(SoundCount(HouseEquipDetModal::LevelUpSound), levelled ? 1 : 0);
        if (!levelled) {
            EXPECT_EQ(Record().JinBi, c.Gold);
            EXPECT_EQ(Record().MaterialNum(HouseEquipInst::ZuJianMaterialId), c.Drawings);
        } else {
            EXPECT_LT(Record().JinBi, c.Gold);
            EXPECT_LT(Record().MaterialNum(HouseEquipInst::ZuJianMaterialId), c.Drawings);
            EXPECT_EQ(SuffixOf(modal->Child("Content/Level")), " 1");
            EXPECT_EQ(Saved().HouseEquipInsts.back()->Level, 1) << "saved at once";
        }
        while (!Canvas().Modals().empty()) CloseTop();
        Record().HouseEquipInsts.clear();
    }
}

// The prices fit 50 plus 10 for each full ten levels: level 9 costs 50, level 19 costs 60, level
// 25 costs 50 + 2 * 10 = 70. The loop only looks at the price and closes the modals without
// confirming.
TEST_F(DetailModalTest, ResetCostsByLevelRefundsAtOnceAndShortDiamondsOpenTheStore) {
    for (auto [level, cost] : {std::pair{0, 50}, {9, 50}, {10, 60}, {19, 60}, {25, 70}}) {
        SCOPED_TRACE(level);
        HouseEquipInstPtr d = Own(9, 1, level);
        Open(d);
        ASSERT_TRUE(Click(Top<HouseEquipDetModal>()->Child("Content/Reset")));
        auto* reset = Top<GM::HouseEquipResetModal>();
        ASSERT_NE(reset, nullptr);
        EXPECT_EQ(TextOf(reset->Child("Content/OkBtn/Cost/Value")), std::to_string(cost));
        EXPECT_EQ(TextOf(reset->Child("Content/ReturnList/1/Num")), "Lv.0");
        while (!Canvas().Modals().empty()) CloseTop();
    }
    HouseEquipInstPtr d = Own(9, 1, 12);
    // Both refunds are read while the level is still 12, because the reset takes it to 0. The
    // drawings come back as material 29 here, whereas a compose pays them in material 49.
    const int64_t gold = d->ResetReturnJinBi(), drawings = d->ResetReturnTuZhi();
    ASSERT_GT(gold, 0);
    ASSERT_GT(drawings, 0);
    Record().ZuanShi = 59;
    Open(d);
    ASSERT_TRUE(Click(Top<HouseEquipDetModal>()->Child("Content/Reset")));
    ASSERT_TRUE(Click(Top<GM::HouseEquipResetModal>()->Child("Content/OkBtn")));
    EXPECT_NE(Top<GM::BuyZuanShiModal>(), nullptr);
    EXPECT_EQ(d->Level, 12);
    EXPECT_EQ(Record().ZuanShi, 59);
    // Closes the store only. The reset modal beneath it is on top again and is pressed a second
    // time, now with exactly the 60 that level 12 costs.
    CloseTop();
    Record().ZuanShi = 60;
    const int goldBefore = Record().JinBi, drawingsBefore = Record().MaterialNum(29);
    ASSERT_TRUE(Click(Top<GM::HouseEquipResetModal>()->Child("Content/OkBtn")));
    EXPECT_EQ(d->Level, 0);
    EXPECT_EQ(Record().ZuanShi, 0);
    auto* shown = Top<GM::BuySuccessModal>();
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(shown->IsCloseAddToSave()) << "granted already";
    GameRuntimeData& saved = Saved();
    EXPECT_EQ(saved.JinBi, goldBefore + gold);
    EXPECT_EQ(saved.MaterialNum(29), drawingsBefore + drawings);
    EXPECT_EQ(saved.HouseEquipInsts.back()->Level, 0);
}

TEST_F(DetailModalTest, ReRollSpendsOnlyWhenAnAffixCanBeDrawn) {
    HouseEquipInstPtr d = Own(9, 3, 0, {1, 2});
    Record().ZuanShi = 100;
    Record().OpSave();
    // Opens the detail, presses the button of the second affix and confirms. A failed ASSERT in
    // here leaves just the lambda, and the test goes on after the call.
    auto reroll = [&] {
        HouseEquipDetModal* modal = Open(d);
        ASSERT_TRUE(Click(Under(Rows(*modal)[1], "ResetBtn")));
        auto* skill = Top<GM::HouseEquipResetSkillModal>();
        ASSERT_NE(skill, nullptr);
        Sounds.clear();
        ASSERT_TRUE(Click(skill->Child("Content/OkBtn")));
        Frames(1);
    };
    {
        // No affix allowed at any quality for a while.
        auto& rows = const_cast<std::vector<cfg::CfgHouseEquipSkill>&>(
            Base::Util::TablesUtil::Tables().TbHouseEquipSkill().DataList());
        const auto was = rows;
        // With Parts empty in each row, no affix fits any device. The edit goes into the table
        // data itself, so the copy in was has to be put back before the second re-roll, which
        // needs something to draw.
        for (auto& r : rows) r.Parts.clear();
        reroll();
        rows = was;
    }
    EXPECT_EQ(Record().ZuanShi, 100);
    EXPECT_EQ(d->SkillIds, (std::vector<int>{1, 2}));
    EXPECT_EQ(SoundCount(HouseEquipDetModal::LevelUpSound), 0);
    while (!Canvas().Modals().empty()) CloseTop();

    reroll();
    EXPECT_EQ(Record().ZuanShi, 50);
    EXPECT_EQ(SoundCount(HouseEquipDetModal::LevelUpSound), 1);
    EXPECT_EQ(d->SkillIds.size(), 2u);
    // Only the pressed row is drawn again; the first affix stays. The new second one is random, so
    // just the count is checked.
    EXPECT_EQ(d->SkillIds[0], 1);
    EXPECT_NE(Top<HouseEquipDetModal>(), nullptr) << "the re-roll closed, the detail is on top";
    EXPECT_EQ(Saved().ZuanShi, 50);
    GameRuntimeData::Instance().ZuanShi = 10;
    while (!Canvas().Modals().empty()) CloseTop();
    // Takes the device from the record again after Saved(), so the modal opens on what the record
    // holds now and not on an older pointer. The 10 diamonds are less than the price of 50, and
    // the store opens.
    d = GameRuntimeData::Instance().HouseEquipInsts.back();
    reroll();
    EXPECT_NE(Top<GM::BuyZuanShiModal>(), nullptr);
    EXPECT_EQ(SoundCount(Base::UI::UiSound::Click), 1);
    EXPECT_EQ(Record().ZuanShi, 10);
}

}  // namespace
}  // namespace housescreens
