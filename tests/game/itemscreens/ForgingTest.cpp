// Forging: the quality steps, the stone purchase when short, the success display's timeline, its new
// skills, and the old values kept from when the forging modal opened.
#include <memory>
#include <string>

#include "Gen/CfgEquip.h"
#include "ItemScreensFixture.h"
#include "Main/UI/BuyModal.h"
#include "Main/UI/DuanZhaoModal.h"
#include "Main/UI/DuanZhaoSuccessModal.h"
#include "Main/UI/EquipDetModal.h"
#include "Main/UI/WeaponDetModal.h"
#include "engine/anim/SkeletonAnimation.h"

namespace itemscreens {
namespace {

using GM::DuanZhaoModal;
using GM::DuanZhaoSuccessModal;

// Reaches the forging modal through the detail modal's button, as in play, and sets an exact stone
// stock.
class ForgingTest : public ItemScreensTest {
protected:
    // The forging modal of the weapon, opened from its detail.
    DuanZhaoModal* OpenForging(int weaponId) {
        GM::WeaponDetModal* detail = GM::WeaponDetModal::Show(weaponId);
        // Null tells the caller that the detail did not open or the click was not taken. The
        // result is also null when another modal ends up on top.
        if (!detail || !Click(detail->Child("Content/DuanZhaoBtn"))) return nullptr;
        return Top<DuanZhaoModal>();
    }
    // Adds or spends just the difference to reach num. The count is read once, so the two branches
    // exclude each other: from 3 to 1000 adds 997.
    static void Stones(int num) {
        const int have = Record().MaterialNum(MaterialInst::ID_DuanZhaoShi);
        if (have < num) Record().AddMaterial(MaterialInst::ID_DuanZhaoShi, num - have);
        if (have > num) Record().CostMaterial(MaterialInst::ID_DuanZhaoShi, have - num);
    }
    static std::string Cell(Base::UI::BaseUi& ui, const std::string& path) { return TextOf(ui.Child(path)); }
};

// A single forging step, given as quality and star before and after it.
struct StepCase {
    int Quality, Star, QualityAfter, StarAfter;
};

TEST_F(ForgingTest, AStepAddsAStarFromQualityFourOnAndElseRaisesTheQuality) {
    // From 3 the quality rises to 4 with no star. From 4 on stars come first: star 1 goes to star
    // 2, and star 2, the last one of quality 4, leads to quality 5 with star 0.
    for (const StepCase c : {StepCase{3, 0, 4, 0}, StepCase{4, 1, 4, 2}, StepCase{4, 2, 5, 0}}) {
        SCOPED_TRACE(std::to_string(c.Quality) + "*" + std::to_string(c.Star));
        // Each case needs an untouched record and no open modals, so the state set up before it is
        // closed first.
        TearDown();
        SetUp();
        WeaponInstPtr w = Own(5, c.Quality, c.Star);
        Stones(1000);
        // Cost, gain and level caps depend on the current step, so they are kept from before the
        // click for comparison afterwards.
        const int cost = w->LevelUpQualityDuanZaoShi(), attack = w->Attack, gain = w->LevelUpQualityAttackAdd();
        const int maxLevel = w->MaxLevel(), nextMax = w->NextMaxLevel();
        int events = 0;
        GameRuntimeData::OnEquipLevelUpQuality.Add([&](EquipInst&) { ++events; });
        DuanZhaoModal* forging = OpenForging(5);
        ASSERT_NE(forging, nullptr);
        // Row 1 compares the level cap and row 2 the attack, with Value1 as the old number and
        // Value2 as the new one.
        EXPECT_EQ(Cell(*forging, "Content/LevelUpList/Viewport/Content/1/Value1"), std::to_string(maxLevel));
        EXPECT_EQ(Cell(*forging, "Content/LevelUpList/Viewport/Content/1/Value2"), std::to_string(nextMax));
        EXPECT_EQ(Cell(*forging, "Content/LevelUpList/Viewport/Content/2/Value2"), std::to_string(attack + gain));
        // The preview name carries the star to be reached, such as " +2" when leaving star 1, and
        // has no suffix when the step ends at star 0.
        EXPECT_EQ(TextOf(forging->Child("Content/WeaponEffect2/Name")),
                  T(w->Weapon().Name) + (c.StarAfter > 0 ? " +" + std::to_string(c.StarAfter) : ""));
        ASSERT_TRUE(Click(forging->Child("Content/OkBtn")));
        EXPECT_EQ(w->Quality, c.QualityAfter);
        EXPECT_EQ(w->QualityStar, c.StarAfter);
        EXPECT_EQ(w->Attack, attack + gain);
        EXPECT_EQ(events, 1);
        EXPECT_EQ(Record().MaterialNum(MaterialInst::ID_DuanZhaoShi), 1000 - cost);
        auto* success = Top<DuanZhaoSuccessModal>();
        ASSERT_NE(success, nullptr) << "the success display opens over the forging modal";
        const std::string cells = std::string(DuanZhaoSuccessModal::CellsPath) + "/";
        // The weapon has already changed by now, so the old cap shown here must have been kept
        // from before the step.
        EXPECT_EQ(Cell(*success, cells + "1/Value1"), std::to_string(maxLevel));
        EXPECT_EQ(Cell(*success, cells + "1/Value2"), std::to_string(nextMax));
        EXPECT_EQ(Cell(*success, cells + "2/Value2"), std::to_string(attack + gain));
        EXPECT_EQ(Saved().Weapon(5)->Quality, c.QualityAfter) << "saved at once";
    }
}

TEST_F(ForgingTest, ShortStonesOfferTheMissingOnesAtThirtyDiamondsEachAndChangeNothing) {
    EquipInstPtr necklace = Record().Equip(1);
    necklace->Quality = 2;  // its step costs 10 stones
    Stones(3);
    Record().ZuanShi = 500;
    // Saved before the text is taken, so a later difference could only come from the modals.
    Record().OpSave();
    const std::string before = SavedText();
    auto* detail = GM::EquipDetModal::Show(necklace);
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(Click(detail->Child("Content/DuanZhaoBtn")));
    DuanZhaoModal* forging = Top<DuanZhaoModal>();
    ASSERT_NE(forging, nullptr);
    EXPECT_EQ(forging->GetGameObject()->Name(), "DuanZhaoEquipModal");
    EXPECT_EQ(IdOf(forging->Child("Content/IconRight/Name")), Base::Util::TablesUtil::Tables().TbEquip().Get(1).Name);
    ASSERT_TRUE(Click(forging->Child("Content/OkBtn")));
    auto* buy = Top<GM::BuyModal>();
    ASSERT_NE(buy, nullptr);
    // The step needs 10 stones and 3 are in stock, so 7 are offered, and at 30 diamonds each they
    // cost 210.
    EXPECT_EQ(TextOf(buy->Child("Content/Icon/Num")), "7");
    EXPECT_EQ(TextOf(buy->Child("Content/OkBtn/Text")), "210");
    EXPECT_EQ(necklace->Quality, 2);
    EXPECT_EQ(Record().MaterialNum(MaterialInst::ID_DuanZhaoShi), 3);
    EXPECT_EQ(Record().ZuanShi, 500);
    EXPECT_EQ(SavedText(), before);
    // Bought there, the forging modal shows the new stock when it is on top again.
    ASSERT_TRUE(Click(buy->Child("Content/OkBtn")));
    // The purchase covers exactly the gap, 3 plus 7, and forges nothing by itself.
    EXPECT_EQ(Record().MaterialNum(MaterialInst::ID_DuanZhaoShi), 10);
    while (Top<DuanZhaoModal>() != forging && Canvas().Modals().size() > 2) CloseTop();
    ASSERT_EQ(Top<DuanZhaoModal>(), forging);
    EXPECT_EQ(TextOf(forging->Child("Content/DuanZhaoShi/Num")), "10/10");
}

TEST_F(ForgingTest, TheSuccessDisplayClosesOnATapOnlyAfterItsAnimationsAndListsANewSkill) {
    WeaponInstPtr w = Own(5, 3);  // skill 1 unlocks at quality 4
    Stones(100);
    DuanZhaoModal* forging = OpenForging(5);
    ASSERT_NE(forging, nullptr);
    Sounds.clear();
    ASSERT_TRUE(Click(forging->Child("Content/OkBtn")));
    auto* success = Top<DuanZhaoSuccessModal>();
    ASSERT_NE(success, nullptr);
    EXPECT_EQ(SoundCount("进阶蓄力"), 1);
    auto* effect = success->ChildComponent<eng::SkeletonAnimation>("Effect");
    ASSERT_NE(effect, nullptr);
    ASSERT_NE(effect->Current(0), nullptr);
    EXPECT_EQ(effect->Current(0)->Animation(), "kaishi");
    // These parts stay hidden during the charging phase and must not show before the second one
    // starts.
    for (const char* hidden : {"Icon", "LevelUpList", "NewSkillList", "Title", "Tip"})
        EXPECT_FALSE(Shown(success->Child(hidden))) << hidden;
    eng::GameObject* skills = success->Child("NewSkillList");
    // The list is filled while still hidden, so its content can be checked before the display
    // reveals it.
    ASSERT_EQ(Children(skills), 1);
    EXPECT_TRUE(Shown(Under(ChildAt(skills, 0), "New")));
    EXPECT_EQ(IdOf(Under(ChildAt(skills, 0), "Text")), w->Weapon().Skill1);

    // The steps add up to 0.5, 1.7 and 2.8 s. The display takes a tap at each point but must not
    // close.
    for (double t : {0.5, 1.2, 1.1}) {  // 2.8 s in
        Advance(t);
        ASSERT_TRUE(Click(success->GetGameObject()));
        ASSERT_EQ(Top<DuanZhaoSuccessModal>(), success) << "still charging";
    }
    Advance(0.2);  // 3.0 s: the second phase runs
    EXPECT_TRUE(Shown(success->Child("Title")));
    EXPECT_TRUE(Shown(success->Child("Icon")));
    EXPECT_TRUE(Shown(skills));
    EXPECT_EQ(SoundCount("升级和进阶音效"), 1);
    EXPECT_EQ(effect->Current(0)->Animation(), "chixu") << "queued after kaishi";
    EXPECT_FALSE(success->IsAnimFinish());
    ASSERT_TRUE(Click(success->GetGameObject()));
    ASSERT_EQ(Top<DuanZhaoSuccessModal>(), success) << "the cells are still sliding in";
    // About 3.7 s in, the cells have arrived, and only now may a tap close the display.
    Advance(0.7);
    EXPECT_TRUE(success->IsAnimFinish());
    EXPECT_TRUE(Shown(success->Child("Tip")));
    // A tween is still running although the animations count as finished, so the running tweens
    // cannot be used to tell whether a tap may close it.
    EXPECT_GT(success->ManagedTweenCount(), 0) << "the icon bobs while the display lives";
    ASSERT_TRUE(Click(success->GetGameObject()));
    Frames(1);
    EXPECT_EQ(Top<DuanZhaoModal>(), forging) << "the forging modal stays under it";

    // A star step unlocks no skill.
    ASSERT_TRUE(Click(forging->Child("Content/OkBtn")));
    ASSERT_NE(Top<DuanZhaoSuccessModal>(), nullptr);
    // The first step ended at quality 4 with star 0, so this one only adds a star and the new
    // skill list stays empty.
    EXPECT_EQ(w->QualityStar, 1);
    EXPECT_EQ(Children(Top<DuanZhaoSuccessModal>()->Child("NewSkillList")), 0);
}

TEST_F(ForgingTest, TwoStepsInOneForgingModalBothCompareWithTheValuesFromWhenItOpened) {
    WeaponInstPtr w = Own(5, 4);
    Stones(1000);
    // Kept from before the modal opens, since both displays must show these as the old values.
    const int firstMax = w->MaxLevel(), firstAttack = w->Attack;
    DuanZhaoModal* forging = OpenForging(5);
    ASSERT_NE(forging, nullptr);
    const std::string cells = std::string(DuanZhaoSuccessModal::CellsPath) + "/";
    // The first step goes from star 0 to star 1 and the second to star 2. The second display still
    // starts from star 0, so its cells show the gain of both steps together.
    for (int step = 1; step <= 2; ++step) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(Click(forging->Child("Content/OkBtn")));
        auto* success = Top<DuanZhaoSuccessModal>();
        ASSERT_NE(success, nullptr);
        EXPECT_EQ(Cell(*success, cells + "1/Value1"), std::to_string(firstMax));
        EXPECT_EQ(Cell(*success, cells + "2/Value1"), std::to_string(firstAttack));
        EXPECT_EQ(Cell(*success, cells + "1/Value2"), std::to_string(w->MaxLevel()));
        EXPECT_EQ(Cell(*success, cells + "2/Value2"), std::to_string(w->Attack));
        // The forging modal itself shows the item as it is now.
        EXPECT_EQ(Cell(*forging, "Content/LevelUpList/Viewport/Content/2/Value1"), std::to_string(w->Attack));
        // Closing the success display brings the forging modal back on top for the next press.
        CloseTop();
    }
    EXPECT_EQ(w->QualityStar, 2);
}

TEST_F(ForgingTest, AtTheTopStepNothingOpensAndOkDoesNothing) {
    // Quality 7 with star 5 is the last step. The large stone stock rules out a shortage as the
    // reason for the refusals below.
    WeaponInstPtr w = Own(5, 7, 5);
    Stones(1000);
    GM::WeaponDetModal* detail = GM::WeaponDetModal::Show(5);
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(Shown(detail->Child("Content/DuanZhaoBtn/Disable")));
    EXPECT_EQ(IdOf(detail->Child("Content/DuanZhaoBtn/Text")), "1023");
    // The covered button still takes the click, but the detail must remain the top modal.
    ASSERT_TRUE(Click(detail->Child("Content/DuanZhaoBtn")));
    EXPECT_EQ(Top<GM::WeaponDetModal>(), detail);
    // Set by code at the top: the OK button is covered and does nothing.
    auto* forging = Canvas().ShowModal(GM::EquipDetBaseModal::DuanZhaoWeaponPath)->GetComponent<DuanZhaoModal>();
    // Given directly, the item reaches the forging modal without the check in the detail, so the
    // modal has to cope with an item that has no next step.
    forging->Set(w);
    EXPECT_TRUE(Shown(forging->Child("Content/OkBtn/Disable")));
    EXPECT_EQ(IdOf(forging->Child("Content/OkBtn/Text")), "1023");
    ASSERT_TRUE(Click(forging->Child("Content/OkBtn")));
    EXPECT_EQ(Top<DuanZhaoModal>(), forging);
    // No stones are spent when the press is refused.
    EXPECT_EQ(Record().MaterialNum(MaterialInst::ID_DuanZhaoShi), 1000);
}

}  // namespace
}  // namespace itemscreens
