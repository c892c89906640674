// The weapon tab of the main screen and the weapon reset modal.
#include <memory>
#include <string>
#include <vector>

#include "Base/UI/UiSound.h"
#include "Base/Util/FloatNumeric.h"
#include "Gen/CfgEquipLevelUp.h"
#include "ItemScreensFixture.h"
#include "Main/Common/GameUtils.h"
#include "Main/UI/BuySuccessModal.h"
#include "Main/UI/BuyZuanShiModal.h"
#include "Main/UI/Common/AdProgressBtn.h"
#include "Main/UI/Common/TipUI.h"
#include "Main/UI/WeaponDetModal.h"
#include "Main/UI/WeaponResetModal.h"
#include "Main/UI/WeaponTabPanel.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace itemscreens {
namespace {

using GM::WeaponTabPanel;

// Drives the weapon list and the reset modal through clicks on the real screen, then compares
// rows, record and save file. A test first puts weapons and changed table rows in place, opens the
// tab with ShowTab, and finds a row by its weapon id through Item. The record can be read right
// after a click, while a row is read after a further frame, when the list has caught up. The reset
// tests leave the tab out and reach their modal from the weapon detail.
class WeaponTabTest : public ItemScreensTest {
protected:
    // Gives null when the button can't be clicked, or when the content is missing or inactive, so
    // callers assert the result before using it. One test calls it a second time to come back from
    // another tab.
    WeaponTabPanel* ShowTab() {
        if (!Click("Match/MainPanel/Bottom/WeaponBtn")) return nullptr;
        Frames(1);
        eng::GameObject* content = At("Match/MainPanel/WeaponTab/Content");
        return content && content->ActiveInHierarchy() ? content->GetComponent<WeaponTabPanel>() : nullptr;
    }
    // Row objects are named after the weapon id, so weapon 8 is the child "8" under ListPath.
    // Tests look the row up again after each change instead of keeping the pointer, because the
    // list may have been rebuilt in between.
    static eng::GameObject* Item(WeaponTabPanel& tab, int id) {
        return tab.Child(std::string(WeaponTabPanel::ListPath) + "/" + std::to_string(id));
    }
    // Scrolls the list so the row sits in the middle of the view.
    static void ScrollTo(WeaponTabPanel& tab, int id) {
        auto* list = tab.ChildComponent<eng::ScrollRect>("List");
        // Item is dereferenced here, so the id must belong to a listed row.
        auto* row = eng::RectTransform::Of(*Item(tab, id));
        if (list && row) GM::GameUtils::Nevigate(*list, *row);
        Frames(1);
    }
    static std::vector<std::string> RowNames(WeaponTabPanel& tab) {
        std::vector<std::string> names;
        eng::GameObject* list = tab.Child(WeaponTabPanel::ListPath);
        // Goes by sibling order, which is the order on screen. A missing list makes Children
        // return -1, so the loop never runs and the result is empty.
        for (int i = 0; i < Children(list); ++i) names.push_back(ChildAt(list, i)->Name());
        return names;
    }
    // A missing object and an object without an Image both give the placeholder text, so a failed
    // comparison prints a readable value instead of crashing.
    static std::string Sprite(eng::GameObject* go) {
        auto* image = go ? go->GetComponent<eng::Image>() : nullptr;
        return image ? image->SpritePath() : "<no image>";
    }
    static GM::AdProgressBtn* Advert(WeaponTabPanel& tab, int id) {
        eng::GameObject* go = Under(Item(tab, id), "AdProgressBtn");
        return go ? go->GetComponent<GM::AdProgressBtn>() : nullptr;
    }
    // The open weapon skill popup, or null.
    eng::GameObject* SkillTip() {
        // The popup is the first child of a mask object on the canvas. A mask without children
        // counts as closed, the same as no mask.
        eng::Transform* mask = Canvas().GetTransform().TryFind(GM::TipUI::MaskName);
        return mask && mask->ChildCount() > 0 ? mask->GetChild(0)->GetGameObject() : nullptr;
    }
    // Fills only the first "{}" and leaves a text without one unchanged: "a {} b" with "10"
    // becomes "a 10 b".
    static std::string Replaced(std::string text, const std::string& with) {
        if (auto at = text.find("{}"); at != std::string::npos) text.replace(at, 2, with);
        return text;
    }
};

TEST_F(WeaponTabTest, RowsComeByOrderWithoutEmptyNamesOrIdsAboveFourteen) {
    // The changes must be made before ShowTab, which builds the list from the tables. Each
    // RowChange holds a reference to its row, so the old values come back at the end of the test
    // even though one changed row has a different Id by then.
    RowChange unnamed(13), beyond(14), last(1);
    unnamed->Name = "";
    beyond->Id = 15;
    last->Order = 99;
    WeaponTabPanel* tab = ShowTab();
    ASSERT_NE(tab, nullptr);
    // 13 is gone for its empty name, 14 for its id of 15, and 1 moves to the end because its order
    // of 99 is the highest.
    EXPECT_EQ(RowNames(*tab),
              (std::vector<std::string>{"2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "1"}));
}

TEST_F(WeaponTabTest, RowsShowOwnedEquippedAndLockedWeaponsTheirOwnWay) {
    WeaponTabPanel* tab = ShowTab();
    ASSERT_NE(tab, nullptr);
    ASSERT_EQ(RowNames(*tab).size(), 14u);
    // Weapon 8: owned and equipped, quality 1 below all three of its skills.
    eng::GameObject* eight = Item(*tab, 8);
    EXPECT_FALSE(Shown(Under(eight, "EquipBtn")));
    EXPECT_TRUE(Shown(Under(eight, "EquipedBtn")));
    EXPECT_TRUE(Shown(Under(eight, "EquipBg")));
    EXPECT_FALSE(Shown(Under(eight, "UnlockBg")));
    for (const char* lock : {"LockBg", "Lock", "LockText", "LockMask"}) EXPECT_FALSE(Shown(Under(eight, lock))) << lock;
    // The number is not part of the translated text but its suffix, two leading spaces included.
    // An owned weapon shows its real level, here 0, while a locked one shows 1, as weapon 3 does
    // below.
    EXPECT_EQ(SuffixOf(Under(eight, "Level")), "  0");
    EXPECT_EQ(SuffixOf(Under(eight, "Attack")), "   <color=#F2B51C>20</color>");
    EXPECT_EQ(Sprite(Under(eight, "Icon")), "Weapon/quality1bg");
    EXPECT_EQ(Sprite(Under(eight, "Icon/Image")), "Weapon/8big");
    // Text 448 names quality 1. The popup test expects 450 together with the lock3 picture, two
    // qualities further up.
    EXPECT_EQ(IdOf(Under(eight, "Icon/Quality")), "448");
    eng::GameObject* skills = Under(eight, "SkillList");
    ASSERT_EQ(Children(skills), 3);
    EXPECT_EQ(Sprite(ChildAt(skills, 0)), "JingShi/2s");
    // A skill's lock depends on the weapon's quality: the first skill needs quality 2, hence the
    // lock2 picture, and weapon 8 stands at 1.
    EXPECT_TRUE(Shown(Under(ChildAt(skills, 0), "Lock")));
    EXPECT_EQ(Sprite(Under(ChildAt(skills, 0), "Lock/Image")), "Weapon/lock2");

    // Weapon 4 keeps its lock and unlock text; weapon 3 shows the advert button instead.
    eng::GameObject* four = Item(*tab, 4);
    EXPECT_TRUE(Shown(Under(four, "Lock")));
    EXPECT_TRUE(Shown(Under(four, "LockText")));
    EXPECT_EQ(TextOf(Under(four, "LockText")), T("5106"));
    EXPECT_FALSE(Shown(Under(four, "AdProgressBtn")));
    eng::GameObject* three = Item(*tab, 3);
    EXPECT_FALSE(Shown(Under(three, "Lock")));
    EXPECT_FALSE(Shown(Under(three, "LockText")));
    // The text is filled in even though its object is hidden behind the advert button, so it can
    // be compared all the same.
    EXPECT_EQ(TextOf(Under(three, "LockText")), Replaced(T("5105"), "10"));
    EXPECT_TRUE(Shown(Under(three, "LockMask")));
    EXPECT_FALSE(Shown(Under(three, "EquipBtn")));
    EXPECT_EQ(SuffixOf(Under(three, "Level")), "  1");
    EXPECT_FALSE(Shown(Under(ChildAt(Under(three, "SkillList"), 0), "Lock"))) << "no skill lock on a locked weapon";
    ASSERT_NE(Advert(*tab, 3), nullptr);
    EXPECT_TRUE(Shown(Under(three, "AdProgressBtn")));
    EXPECT_EQ(Advert(*tab, 3)->GoodsId(), "weapon3");
    EXPECT_EQ(Advert(*tab, 10)->GoodsId(), "Ifrit");
    EXPECT_EQ(Advert(*tab, 14)->GoodsId(), "Cuspirostrisornis");
    // 99 lies outside the fourteen listed rows, and even such an id must give a goods id that is
    // not empty.
    for (int id : {9, 10, 11, 12, 13, 14, 99}) EXPECT_FALSE(WeaponTabPanel::WeaponGoodsId(id).empty()) << id;
    EXPECT_EQ(WeaponTabPanel::WeaponGoodsId(13), "Phantom");
}

TEST_F(WeaponTabTest, ALockedWeaponUnlocksAfterItsAdvertsAndShowsNewAtLevelZero) {
    StartVideos();
    SetCard(1);  // the card skips these videos: each press counts at once
    RowChange two(2);
    // The table quality is raised before the unlock, so the quality 3 background below shows that
    // a new weapon starts at the quality of its row.
    two->Quality = 3;
    WeaponTabPanel* tab = ShowTab();
    ASSERT_NE(tab, nullptr);
    GM::AdProgressBtn* advert = Advert(*tab, 2);
    ASSERT_NE(advert, nullptr);
    EXPECT_EQ(TextOf(Under(Item(*tab, 2), "AdProgressBtn/Text")), "0/15");
    // Fourteen presses leave the weapon missing from the record, and the fifteenth adds it, in
    // line with the "0/15" on the button.
    for (int i = 1; i < 15; ++i) advert->Click();
    EXPECT_EQ(Record().Weapon(2), nullptr);
    advert->Click();
    ASSERT_NE(Record().Weapon(2), nullptr);
    EXPECT_TRUE(Record().Weapon(2)->IsNew);
    Frames(1);
    eng::GameObject* row = Item(*tab, 2);
    EXPECT_TRUE(Shown(Under(row, "New")));
    EXPECT_TRUE(Shown(Under(row, "EquipBtn")));
    EXPECT_FALSE(Shown(Under(row, "AdProgressBtn")));
    EXPECT_EQ(SuffixOf(Under(row, "Level")), "  0");
    EXPECT_EQ(Sprite(Under(row, "Icon")), "Weapon/quality3bg");
    EXPECT_TRUE(Saved().Weapon(2)->IsNew);
}

TEST_F(WeaponTabTest, EquippingReturnsOnlyTheOldWeaponsActiveLoadoutCrystalsToTheBag) {
    WeaponInstPtr five = Own(5, 3);
    // Own clears the mark, so it is set again here to show that equipping removes it.
    five->IsNew = true;
    WeaponInstPtr eight = Record().Weapon(8);
    auto a = std::make_shared<JingShiInst>(1, 2), b = std::make_shared<JingShiInst>(1, 3);
    // Three places hold crystals: a and b in the active loadout of weapon 8, one in its loadout
    // "2", and one already in the bag. Only the first two may move.
    eight->JingShiInsts() = {a, b};
    eight->KeyToJingShiInsts["2"] = {std::make_shared<JingShiInst>(1, 4)};
    Record().JingShiInsts.push_back(std::make_shared<JingShiInst>(1, 1));
    WeaponTabPanel* tab = ShowTab();
    ASSERT_NE(tab, nullptr);
    ScrollTo(*tab, 5);
    // Cleared after opening and scrolling, so that the counts below cover the equip click alone.
    Sounds.clear();
    ASSERT_TRUE(Click(Under(Item(*tab, 5), "EquipBtn")));
    EXPECT_EQ(Record().WeaponId, 5);
    EXPECT_FALSE(five->IsNew);
    ASSERT_EQ(Record().JingShiInsts.size(), 3u);
    // The same objects are moved, not copies, and they are added behind the crystal already in the
    // bag: 1 + 2 = 3.
    EXPECT_EQ(Record().JingShiInsts[1], a);
    EXPECT_EQ(Record().JingShiInsts[2], b);
    EXPECT_TRUE(eight->JingShiInsts().empty());
    EXPECT_EQ(eight->KeyToJingShiInsts["2"].size(), 1u);
    EXPECT_EQ(SoundCount("装备界面脱下或穿上瞬间"), 1);
    // The equip sound takes the place of the common click sound, so the two must not play
    // together.
    EXPECT_EQ(SoundCount(Base::UI::UiSound::Click), 0);
    EXPECT_EQ(Top<GM::WeaponDetModal>(), nullptr) << "the equip button opens no detail";
    Frames(1);
    EXPECT_TRUE(Shown(Under(Item(*tab, 5), "EquipedBtn")));
    EXPECT_TRUE(Shown(Under(Item(*tab, 8), "EquipBtn")));
    GameRuntimeData& saved = Saved();
    EXPECT_EQ(saved.WeaponId, 5);
    EXPECT_EQ(saved.JingShiInsts.size(), 3u);
    EXPECT_EQ(saved.Weapon(8)->KeyToJingShiInsts["2"].size(), 1u);
}

TEST_F(WeaponTabTest, TappingARowOpensItsDetailAndClearsAnOwnedWeaponsNewMark) {
    WeaponTabPanel* tab = ShowTab();
    ASSERT_NE(tab, nullptr);
    // Taken after the tab has opened, so only what the tap writes could make a difference.
    const std::string before = SavedText();
    ASSERT_TRUE(Click(Under(Item(*tab, 3), "Icon")));
    auto* preview = Top<GM::WeaponDetModal>();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->IsPreview());
    EXPECT_EQ(SavedText(), before) << "a locked weapon's tap changes nothing";
    CloseTop();

    Own(5, 3)->IsNew = true;
    // The counter covers the list refresh as well as the tap, so the expected 1 also means that
    // the refresh raises no tip update.
    int tips = 0;
    GameRuntimeData::OnUpdateMainTabTip.Add([&] { ++tips; });
    // The mark was set directly on the record, so the list is refreshed by hand to show the newly
    // owned weapon.
    tab->UpdateList();
    Frames(1);
    ScrollTo(*tab, 5);
    ASSERT_TRUE(Click(Under(Item(*tab, 5), "Icon")));
    auto* detail = Top<GM::WeaponDetModal>();
    ASSERT_NE(detail, nullptr);
    EXPECT_FALSE(detail->IsPreview());
    EXPECT_EQ(tips, 1);
    EXPECT_FALSE(Saved().Weapon(5)->IsNew);
}

TEST_F(WeaponTabTest, ASkillPopupSaysTheQualityThatUnlocksItAndClosesAfterThreeSeconds) {
    WeaponTabPanel* tab = ShowTab();
    ASSERT_NE(tab, nullptr);
    const auto& row = Base::Util::TablesUtil::Tables().TbWeapon().Get(8);
    ScrollTo(*tab, 8);
    Sounds.clear();
    // Child 1 is the second skill, whose description is the row's Skill2 and whose lock picture is
    // lock3.
    ASSERT_TRUE(Click(ChildAt(Under(Item(*tab, 8), "SkillList"), 1)));
    eng::GameObject* tip = SkillTip();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(SoundCount("点击各种图标时瞬间"), 1);
    EXPECT_EQ(SoundCount(Base::UI::UiSound::Click), 0);
    EXPECT_EQ(IdOf(Under(tip, "Desc")), row.Skill2);
    EXPECT_TRUE(Shown(Under(tip, "UnlockTip")));
    EXPECT_EQ(TextOf(Under(tip, "UnlockTip/Desc")), Replaced(T("1489"), T("450")));
    EXPECT_EQ(Sprite(Under(tip, "UnlockTip/Image")), "Weapon/lock3");
    // The two steps bracket the closing time: the popup is still open at 2.9 s and gone at 3.1 s.
    Advance(2.9);
    EXPECT_NE(SkillTip(), nullptr);
    Advance(0.2);
    EXPECT_EQ(SkillTip(), nullptr);
    // A weapon not owned has nothing to unlock by quality.
    ScrollTo(*tab, 3);
    ASSERT_TRUE(Click(ChildAt(Under(Item(*tab, 3), "SkillList"), 0)));
    ASSERT_NE(SkillTip(), nullptr);
    EXPECT_FALSE(Shown(Under(SkillTip(), "UnlockTip")));
}

TEST_F(WeaponTabTest, TheListFollowsWeaponChangesOnlyWhileTheTabIsShown) {
    WeaponTabPanel* tab = ShowTab();
    ASSERT_NE(tab, nullptr);
    WeaponInstPtr eight = Record().Weapon(8);
    // Writing the level tells nobody. The row changes only because the event on the next line is
    // raised.
    eight->Level = 5;
    GameRuntimeData::OnEquipLevelUp(*eight);
    Frames(1);
    EXPECT_EQ(SuffixOf(Under(Item(*tab, 8), "Level")), "  5");
    eight->Level = 6;
    // The record already says 6, but this event carries another kind of equipment, so the list
    // must not refresh and the row keeps its 5.
    GameRuntimeData::OnEquipLevelUp(*Record().Equip(1));  // not a weapon
    Frames(1);
    EXPECT_EQ(SuffixOf(Under(Item(*tab, 8), "Level")), "  5");
    ASSERT_TRUE(Click("Match/MainPanel/Bottom/StoreBtn"));
    Frames(1);
    EXPECT_FALSE(tab->GetGameObject()->ActiveInHierarchy());
    // This event does carry the weapon, yet the hidden tab must not react. The row catches up to 6
    // only when ShowTab opens it again.
    GameRuntimeData::OnEquipReset(*eight);
    Frames(1);
    EXPECT_EQ(SuffixOf(Under(Item(*tab, 8), "Level")), "  5") << "hidden: no subscription";
    ASSERT_NE(ShowTab(), nullptr);
    EXPECT_EQ(SuffixOf(Under(Item(*tab, 8), "Level")), "  6") << "rebuilt when shown again";
}

// One reset and what it should cost and return. Gold stands for two refund entries, coins and
// drawings, and Stones for one entry of forging stones. The three costs fit 50 plus 10 for each
// full ten levels: level 37 gives 50 + 30 = 80.
struct ResetCase {
    const char* Name;
    int Weapon, Quality, Star, Level;
    int Cost;
    bool Gold, Stones;
};

TEST_F(WeaponTabTest, AResetCostsByLevelAndRefundsWhatTheLevelsAndStepsCost) {
    const ResetCase cases[] = {
        {"level 37", 8, 1, 0, 37, 80, true, false},
        {"level 0 after one forging step", 5, 4, 0, 0, 50, false, true},
        {"level 12 at quality 5 star 1", 5, 5, 1, 12, 60, true, true},
    };
    const auto& levels = Base::Util::TablesUtil::Tables().TbEquipLevelUp();
    for (const ResetCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case starts from a fresh record, so weapons and modals are fetched after this
        // point. The levels reference may outlive the restart because the tables stay loaded for
        // the whole program.
        TearDown();
        SetUp();
        WeaponInstPtr w = Own(c.Weapon, c.Quality, c.Star, c.Level);
        // A value the table does not give, so the check after the reset passes only if the attack
        // is computed anew.
        w->Attack = 999;
        Record().ZuanShi = 100;
        int gold = 0, drawings = 0;
        // Row l holds the price of the step from l to l + 1, so level 12 adds up rows 0 to 11 and
        // level 0 adds nothing.
        for (int l = 0; l < c.Level; ++l) {
            gold += levels.Get(l).CostJinbi;
            drawings += levels.Get(l).CostTuzhi;
        }
        // Asked before the click, because the reset sets quality and star back and the forging
        // steps can't be read from the weapon afterwards.
        const int stones = static_cast<int>(w->ResetReturnDuanZhaoShi());
        EXPECT_EQ(stones > 0, c.Stones);
        // The refund is checked as a difference, so the amounts the record starts with don't
        // matter.
        const int gold0 = Record().JinBi, drawings0 = Record().MaterialNum(6),
                  stones0 = Record().MaterialNum(MaterialInst::ID_DuanZhaoShi);
        GM::WeaponDetModal* detail = GM::WeaponDetModal::Show(c.Weapon);
        ASSERT_NE(detail, nullptr);
        ASSERT_TRUE(Click(detail->Child("Content/Reset")));
        auto* reset = Top<GM::WeaponResetModal>();
        ASSERT_NE(reset, nullptr);
        EXPECT_EQ(TextOf(reset->Child("Content/OkBtn/Cost/Value")), std::to_string(c.Cost));
        EXPECT_EQ(TextOf(reset->Child("Content/Equip/Num")), "Lv." + std::to_string(c.Level));
        // Entry 1 of the return list previews the weapon after the reset: level 0, on the
        // background of its table quality.
        EXPECT_EQ(TextOf(reset->Child("Content/ReturnList/1/Num")), "Lv.0");
        EXPECT_EQ(Sprite(reset->Child("Content/ReturnList/1")), "Material/bg" + std::to_string(w->Weapon().Quality));
        int resets = 0;
        GameRuntimeData::OnEquipReset.Add([&](EquipInst&) { ++resets; });
        ASSERT_TRUE(Click(reset->Child("Content/OkBtn")));
        EXPECT_EQ(Record().ZuanShi, 100 - c.Cost);
        EXPECT_EQ(w->Level, 0);
        EXPECT_EQ(w->Quality, w->Weapon().Quality);
        EXPECT_EQ(w->QualityStar, 0);
        // Halves go to the even neighbour, so 20.5 would become 20 and 21.5 would become 22.
        EXPECT_EQ(w->Attack, Base::Util::RoundHalfEven(w->Weapon().Attack));
        EXPECT_EQ(resets, 1);
        EXPECT_EQ(Record().JinBi, gold0 + gold);
        EXPECT_EQ(Record().MaterialNum(6), drawings0 + drawings);
        EXPECT_EQ(Record().MaterialNum(MaterialInst::ID_DuanZhaoShi), stones0 + stones);
        auto* granted = Top<GM::BuySuccessModal>();
        ASSERT_NE(granted, nullptr) << "the refund is shown";
        // Level 37 gives 2 entries, the forged weapon at level 0 gives 1, and the case with both
        // gives 3.
        EXPECT_EQ(granted->Items().size(), static_cast<size_t>((c.Gold ? 2 : 0) + (c.Stones ? 1 : 0)));
        // The amounts checked above are in the record while this modal is still open, so closing
        // it has nothing left to add.
        EXPECT_FALSE(granted->IsCloseAddToSave());
        EXPECT_EQ(Top<GM::WeaponResetModal>(), nullptr);
        GameRuntimeData& saved = Saved();
        EXPECT_EQ(saved.Weapon(c.Weapon)->Level, 0);
        EXPECT_EQ(saved.MaterialNum(MaterialInst::ID_DuanZhaoShi), stones0 + stones);
    }
}

TEST_F(WeaponTabTest, AResetWithTooFewDiamondsOpensTheStoreAndChangesNothing) {
    WeaponInstPtr w = Own(8, 2, 0, 12);
    // One short of the 60 that a reset at level 12 costs.
    Record().ZuanShi = 59;
    // Saves the setup first, so the text kept for comparison already holds the weapon and the 59
    // diamonds.
    Record().OpSave();
    const std::string before = SavedText();
    GM::WeaponDetModal* detail = GM::WeaponDetModal::Show(8);
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(Click(detail->Child("Content/Reset")));
    auto* reset = Top<GM::WeaponResetModal>();
    ASSERT_NE(reset, nullptr);
    ASSERT_TRUE(Click(reset->Child("Content/OkBtn")));
    EXPECT_NE(Top<GM::BuyZuanShiModal>(), nullptr);
    EXPECT_EQ(w->Level, 12);
    EXPECT_EQ(w->Quality, 2);
    EXPECT_EQ(Record().ZuanShi, 59);
    EXPECT_EQ(SavedText(), before);
    CloseTop();
    // Compares the pointer, so it must be the same modal under the store and not a new one.
    EXPECT_EQ(Top<GM::WeaponResetModal>(), reset) << "the reset modal stays";
}

}  // namespace
}  // namespace itemscreens
