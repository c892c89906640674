// The equipment and weapon detail modals: level-up checks in order, the preview of an unowned weapon,
// the attribute bars, the reset entry, unsocketing and the development key.
#include <memory>
#include <string>
#include <vector>

#include "Base/UI/UiSound.h"
#include "Base/Util/FloatNumeric.h"
#include "Gen/CfgEquipLevelUp.h"
#include "ItemScreensFixture.h"
#include "Main/UI/BuyJinBiModal.h"
#include "Main/UI/EquipDetModal.h"
#include "Main/UI/WeaponDetModal.h"
#include "Main/UI/WeaponResetModal.h"
#include "Main/UI/WuPinDetModal.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace itemscreens {
namespace {

using GM::WeaponDetModal;

// Adds helpers for setting an exact stock, looking up level attack and reading the crystal list,
// so the tests can state their starting point in one line.
class DetailTest : public ItemScreensTest {
protected:
    // Brings the stock to exactly num by adding or spending the difference. The count is read once
    // at the start, so at most one branch acts: going from 10 to 1 spends 9, and an equal stock is
    // left alone.
    static void SetStock(int materialId, int num) {
        const int have = Record().MaterialNum(materialId);
        if (have < num) Record().AddMaterial(materialId, num - have);
        if (have > num) Record().CostMaterial(materialId, have - num);
    }
    static int LevelAttack(int level) { return Base::Util::TablesUtil::Tables().TbEquipLevelUp().Get(level).Attack; }
    // The crystal list's entries of an open detail modal.
    static std::vector<eng::GameObject*> Entries(GM::EquipDetBaseModal& modal) {
        std::vector<eng::GameObject*> out;
        eng::GameObject* list = modal.Child(GM::EquipDetBaseModal::JingShiListPath);
        for (int i = 0; i < Children(list); ++i) out.push_back(ChildAt(list, i));
        return out;
    }
};

// One press of the level-up button: the starting state, which of the two refusals is expected, and
// the level and caption id afterwards. With both refusal flags false, the press either succeeds or
// finds the item at its maximum, and LevelAfter tells which.
struct LevelUpCase {
    const char* Name;
    int Level, Gold, Drawings;
    bool GoldDialog, Tip;
    int LevelAfter;
    const char* Caption;
};

TEST_F(DetailTest, LevelUpChecksTheMaximumThenGoldThenDrawingsAndSpendsOnlyOnSuccess) {
    // Weapon 8 at quality 1: ten levels, 100 gold and 2 drawings (material 6) for the first.
    const LevelUpCase cases[] = {
        {"at the maximum", 10, 1000, 10, false, false, 10, "1023"},
        {"gold short", 0, 99, 10, true, false, 0, "647"},
        {"gold and drawings short", 0, 99, 1, true, false, 0, "647"},
        {"drawings short", 0, 1000, 1, false, true, 0, "647"},
        {"levels up", 0, 1000, 10, false, false, 1, "647"},
        {"reaches the maximum", 9, 1000, 10, false, false, 10, "1023"},
    };
    for (const LevelUpCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The fixture has already been set up once for the test, so each pass closes that state
        // before starting a fresh one. Stock, toasts and event handlers from one case would
        // otherwise reach the next.
        TearDown();
        SetUp();
        WeaponInstPtr w = Record().Weapon(8);
        w->Level = c.Level;
        Record().JinBi = c.Gold;
        SetStock(6, c.Drawings);
        // Saving the prepared state first lets the final check on the saved level hold for refused
        // presses too, such as level 10 staying 10.
        Record().OpSave();
        // Price and attack are read before the click because they depend on the current level.
        const int attack = w->Attack, cost = w->LevelUpJingBi(), drawings = w->LevelUpTuZhi();
        int events = 0;
        GameRuntimeData::OnEquipLevelUp.Add([&](EquipInst&) { ++events; });
        WeaponDetModal* modal = WeaponDetModal::Show(8);
        ASSERT_NE(modal, nullptr);
        Frames(1);
        // Cleared after the modal has opened, so the counts below cover the click alone.
        Sounds.clear();
        Toasts.clear();
        ASSERT_TRUE(Click(modal->Child("Content/LevelUpBtn"))) << "taken while not interactable";
        const bool levelled = c.LevelAfter != c.Level;
        EXPECT_EQ(Top<GM::BuyJinBiModal>() != nullptr, c.GoldDialog);
        if (c.Tip) {
            ASSERT_EQ(Toasts.size(), 1u);
            EXPECT_EQ(Toasts.back(), T("777"));
        } else {
            EXPECT_TRUE(Toasts.empty()) << (Toasts.empty() ? "" : Toasts.front());
        }
        EXPECT_EQ(w->Level, c.LevelAfter);
        EXPECT_EQ(Record().JinBi, c.Gold - (levelled ? cost : 0));
        EXPECT_EQ(Record().MaterialNum(6), c.Drawings - (levelled ? drawings : 0));
        // Level rows hold totals, so going from 9 to 10 adds row 10 minus row 9.
        EXPECT_EQ(w->Attack, attack + (levelled ? LevelAttack(c.Level + 1) - LevelAttack(c.Level) : 0));
        EXPECT_EQ(events, levelled ? 1 : 0);
        EXPECT_EQ(SoundCount("升级和进阶音效"), levelled ? 1 : 0);
        // The button never plays the ordinary click sound, whether the press succeeds or is
        // refused.
        EXPECT_EQ(SoundCount(Base::UI::UiSound::Click), 0);
        EXPECT_EQ(IdOf(modal->Child("Content/LevelUpBtn/Text")), c.Caption);
        // The cover shows at the maximum and whenever gold or drawings are short. After the first
        // level-up 900 gold and 8 drawings are left, so it stays off.
        EXPECT_EQ(Shown(modal->Child("Content/LevelUpBtn/Disable")), c.LevelAfter == 10 || c.GoldDialog || c.Tip);
        if (levelled) {
            // Level text and attack pulse to 1.2 and back.
            Advance(0.15);
            EXPECT_GT(modal->Child("Content/Type/Level")->GetTransform().LocalScale().X, 1.05f);
            EXPECT_GT(modal->Child("Content/Attack")->GetTransform().LocalScale().X, 1.05f);
            Advance(0.4);
            EXPECT_FLOAT_EQ(modal->Child("Content/Attack")->GetTransform().LocalScale().X, 1.0f);
            EXPECT_EQ(TextOf(modal->Child("Content/Type/Level")), "Lv:" + std::to_string(c.LevelAfter) + "/10");
        }
        EXPECT_EQ(Saved().Weapon(8)->Level, c.LevelAfter) << "saved at once";
    }
}

TEST_F(DetailTest, EquipmentLevelsUpOnItsOwnDrawingsAndItsCostWidgetsOpenTheMaterials) {
    EquipInstPtr necklace = Record().Equip(1);  // slot 2: drawings are material 7
    ASSERT_NE(necklace, nullptr);
    Record().JinBi = 1000;
    SetStock(7, 5);
    // Three stones are fewer than the five needed, so the owned number is wrapped in red. The five
    // drawings cover their price of two and stay plain.
    SetStock(MaterialInst::ID_DuanZhaoShi, 3);
    auto* modal = GM::EquipDetModal::Show(necklace);
    ASSERT_NE(modal, nullptr);
    Frames(1);
    EXPECT_EQ(TextOf(modal->Child("Content/TuZhi/Num")), "5/2");
    EXPECT_EQ(TextOf(modal->Child("Content/DuanZhaoShi/Num")), "<color=#ff0000>3</color>/5");
    EXPECT_EQ(modal->ChildComponent<eng::Image>("Content/Icon/Image")->SpritePath(), "Equip/1");
    EXPECT_EQ(SuffixOf(modal->Child("Content/Level")), " 0/10");
    ASSERT_TRUE(Click(modal->Child("Content/LevelUpBtn")));
    EXPECT_EQ(necklace->Level, 1);
    // Five drawings minus the price of two.
    EXPECT_EQ(Record().MaterialNum(7), 3);
    EXPECT_EQ(SuffixOf(modal->Child("Content/Level")), " 1/10");
    EXPECT_EQ(SuffixOf(modal->Child("Content/Attack")), " " + std::to_string(necklace->Attack));

    ASSERT_TRUE(Click(modal->Child("Content/TuZhi")));
    auto* detail = Top<GM::WuPinDetModal>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(IdOf(detail->Child("Content/Name")), Base::Util::TablesUtil::Tables().TbMaterial().Get(7).Name);
    CloseTop();
    ASSERT_TRUE(Click(modal->Child("Content/DuanZhaoShi")));
    ASSERT_NE(Top<GM::WuPinDetModal>(), nullptr);
    // The stone widget leads to the material row with id 12, the one its constant is expected to
    // stand for.
    EXPECT_EQ(IdOf(Top<GM::WuPinDetModal>()->Child("Content/Name")),
              Base::Util::TablesUtil::Tables().TbMaterial().Get(12).Name);
}

TEST_F(DetailTest, AnUnownedWeaponOpensAsAPreviewAndChangesNothing) {
    // Taken before anything opens and compared at the very end, so a write made by either modal
    // would show up.
    const std::string before = SavedText();
    const auto& row = Base::Util::TablesUtil::Tables().TbWeapon().Get(3);
    WeaponDetModal* preview = WeaponDetModal::Show(3);
    ASSERT_NE(preview, nullptr);
    Frames(1);
    EXPECT_TRUE(preview->IsPreview());
    for (const char* path :
         {"Content/DuanZhaoBtn", "Content/DuanZhaoShi", "Content/LevelUpBtn", "Content/TuZhi", "Content/Reset"}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(Shown(preview->Child(path)));
    }
    const auto entries = Entries(*preview);
    // The list holds the three weapon skills first, then five crystal sockets. The loops below
    // rely on that order.
    ASSERT_EQ(entries.size(), 8u);
    const std::string skills[] = {row.Skill1, row.Skill2, row.Skill3};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(Shown(Under(entries[i], "ZhuanShu")));
        EXPECT_TRUE(Shown(Under(entries[i], "Lock"))) << "quality 2 is below every skill of weapon 3";
        EXPECT_FALSE(Shown(Under(entries[i], "UnEquipBtn")));
        EXPECT_EQ(IdOf(Under(entries[i], "Text")), skills[i]);
    }
    for (int i = 3; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(Shown(Under(entries[i], "IconNo")));
        EXPECT_FALSE(Shown(Under(entries[i], "Text")));
        EXPECT_FALSE(Shown(Under(entries[i], "UnEquipBtn")));
    }
    // The table value is a float and is rounded half to even for display, so 2.5 would read 2 and
    // 3.5 would read 4.
    EXPECT_EQ(SuffixOf(preview->Child("Content/Attack")), " " + std::to_string(Base::Util::RoundHalfEven(row.Attack)));
    // The height has to be read before the modal is closed; it is compared further down with that
    // of an owned weapon.
    const float previewHeight = eng::RectTransform::Of(*preview->Child("Content/JingHeList"))->SizeDelta().Y;
    CloseTop();
    WeaponDetModal* owned = WeaponDetModal::Show(8);
    ASSERT_NE(owned, nullptr);
    EXPECT_FALSE(owned->IsPreview());
    EXPECT_FLOAT_EQ(previewHeight - eng::RectTransform::Of(*owned->Child("Content/JingHeList"))->SizeDelta().Y,
                    WeaponDetModal::PreviewListGrowth);
    // The starting weapon is still the only one: the preview works on an item that never enters
    // the record.
    EXPECT_EQ(Record().WeaponInsts.size(), 1u);
    EXPECT_EQ(Record().Weapon(3), nullptr);
    EXPECT_EQ(SavedText(), before);
}

// The row values to put in place for a weapon, and the texts and bar length they must produce.
struct BarCase {
    const char* Name;
    int Weapon;
    float Rate, Baoji;
    const char* RateShown;
    const char* BaojiShown;
    float RateScale;
};

TEST_F(DetailTest, BarsRoundHalfToEvenAreNotClampedAndARateOfZeroShowsZero) {
    // The rate text is 10 divided by the rate: 0.5 gives 20 and 0.08 gives 125. The bar is that
    // number over 100, so 125 stretches it to 1.25. Crit values on a half go to the even
    // neighbour: 2.5 to 2, 3.5 to 4 and 0.5 to 0. A rate of 0 must yield 0 and not a division by
    // zero.
    const BarCase cases[] = {
        {"rate 0.5, crit 2.5", 8, 0.5f, 2.5f, "20", "2", 0.2f},
        {"rate 0.08, crit 3.5", 8, 0.08f, 3.5f, "125", "4", 1.25f},
        {"rate 0 (refused by the data check)", 8, 0, 0.5f, "0", "0", 0},
    };
    for (const BarCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The row is altered before Show, because the texts are read straight after it without a
        // frame in between.
        RowChange row(c.Weapon);
        row->Rate = c.Rate;
        row->Baoji = c.Baoji;
        WeaponDetModal* modal = WeaponDetModal::Show(c.Weapon);
        ASSERT_NE(modal, nullptr);
        EXPECT_EQ(TextOf(modal->Child("Content/Attr/Rate/ValueBg/Num")), c.RateShown);
        EXPECT_EQ(TextOf(modal->Child("Content/Attr/Baoji/ValueBg/Num")), c.BaojiShown);
        EXPECT_FLOAT_EQ(modal->Child("Content/Attr/Rate/ValueBg/Value")->GetTransform().LocalScale().X, c.RateScale);
        CloseTop();
    }
    // Weapon 14 holds 90 rounds: its bar is one and a half tracks long.
    WeaponDetModal* modal = WeaponDetModal::Show(14);
    ASSERT_NE(modal, nullptr);
    EXPECT_EQ(TextOf(modal->Child("Content/Attr/Capacity/ValueBg/Num")), "90");
    // A scale of 1.5 for 90 rounds puts a full track at 60.
    EXPECT_FLOAT_EQ(modal->Child("Content/Attr/Capacity/ValueBg/Value")->GetTransform().LocalScale().X, 1.5f);
    EXPECT_EQ(TextOf(modal->Child("Content/Attr/Damage/ValueBg/Num")), "0.9");
}

TEST_F(DetailTest, TheResetEntryShowsOnceTheWeaponHasAHistory) {
    Record().JinBi = 1000;
    // Enough gold and drawings for the first level, which alone gives the weapon the history that
    // reveals the entry. The modal that is already open must show it without being reopened.
    SetStock(6, 10);
    WeaponDetModal* modal = WeaponDetModal::Show(8);
    ASSERT_NE(modal, nullptr);
    EXPECT_FALSE(Shown(modal->Child("Content/Reset"))) << "level 0, never forged";
    ASSERT_TRUE(Click(modal->Child("Content/LevelUpBtn")));
    EXPECT_TRUE(Shown(modal->Child("Content/Reset")));
    ASSERT_TRUE(Click(modal->Child("Content/Reset")));
    EXPECT_NE(Top<GM::WeaponResetModal>(), nullptr);
    // An unknown id yields a null modal and an error in the log, so callers have to check the
    // result.
    EXPECT_EQ(WeaponDetModal::Show(99), nullptr) << "no such weapon";
    EXPECT_TRUE(Logs.Contains("no weapon 99", eng::LogType::Error));
}

TEST_F(DetailTest, UnsocketingTheLastCrystalLeavesFiveEmptySocketsAndPutsItAtTheEndOfTheBag) {
    // A crystal already in the bag makes the later check on the last element meaningful: the
    // removed one must land behind it.
    Record().JingShiInsts.push_back(std::make_shared<JingShiInst>(1, 1));
    auto crystal = std::make_shared<JingShiInst>(1, 3);
    Record().Weapon(8)->JingShiInsts().push_back(crystal);
    // A crystal in another loadout, which removing one from the current loadout must not touch.
    Record().Weapon(8)->KeyToJingShiInsts["2"].push_back(std::make_shared<JingShiInst>(1, 2));
    WeaponDetModal* modal = WeaponDetModal::Show(8);
    ASSERT_NE(modal, nullptr);
    Frames(1);
    auto entries = Entries(*modal);
    ASSERT_EQ(entries.size(), 8u);
    // Entries 0 to 2 are the skills, so index 3 is the first socket.
    EXPECT_FALSE(Shown(Under(entries[3], "IconNo")));
    EXPECT_TRUE(Shown(Under(entries[3], "UnEquipBtn")));
    EXPECT_EQ(IdOf(Under(entries[3], "Text")), crystal->Data().Desc);
    EXPECT_EQ(Under(entries[3], "Icon")->GetComponent<eng::Image>()->SpritePath(), "JingShi/3");
    Sounds.clear();
    ASSERT_TRUE(Click(Under(entries[3], "UnEquipBtn")));
    Frames(1);
    // The entries are fetched again after a frame, because the pointers taken before the click may
    // belong to a list that has since been refilled.
    entries = Entries(*modal);
    ASSERT_EQ(entries.size(), 8u);
    for (int i = 3; i < 8; ++i) EXPECT_TRUE(Shown(Under(entries[i], "IconNo"))) << i;
    // Compares pointers: the very same crystal object moves from the weapon to the bag.
    EXPECT_EQ(Record().JingShiInsts.back(), crystal);
    EXPECT_TRUE(Record().Weapon(8)->JingShiInsts().empty());
    // Removal has its own sound, which replaces the ordinary click.
    EXPECT_EQ(SoundCount("装备界面脱下或穿上瞬间"), 1);
    EXPECT_EQ(SoundCount(Base::UI::UiSound::Click), 0);
    GameRuntimeData& saved = Saved();
    EXPECT_EQ(saved.JingShiInsts.back()->Quality, 3);
    EXPECT_EQ(saved.Weapon(8)->KeyToJingShiInsts["2"].size(), 1u) << "other loadouts keep theirs";
}

TEST_F(DetailTest, KeyKRaisesTheItemToTheTopWithoutSavingInDevelopmentBuildsOnly) {
    const std::string before = SavedText();
    WeaponDetModal* modal = WeaponDetModal::Show(8);
    ASSERT_NE(modal, nullptr);
    int events = 0;
    GameRuntimeData::OnEquipLevelUp.Add([&](EquipInst&) { ++events; });
    eng::Input::PressKey(eng::Key::K);
    // One frame runs with the key held, so the modal can see the press before it is released.
    Frames(1);
    eng::Input::ReleaseKey(eng::Key::K);
    Frames(1);
    WeaponInstPtr w = Record().Weapon(8);
#ifdef HOLDOUT_DEV_BUILD
    EXPECT_TRUE(w->IsQualityAndStarMax());
    EXPECT_EQ(w->Level, w->MaxLevel());
    // The jump over all the levels and quality steps is announced once, not once per step.
    EXPECT_EQ(events, 1);
    EXPECT_EQ(IdOf(modal->Child("Content/LevelUpBtn/Text")), "1023");
    EXPECT_EQ(IdOf(modal->Child("Content/DuanZhaoBtn/Text")), "1023");
    EXPECT_TRUE(Shown(modal->Child("Content/DuanZhaoBtn/Disable")));
#else
    // In other builds the key must leave the item as it was and raise no event.
    EXPECT_EQ(w->Quality, 1);
    EXPECT_EQ(w->Level, 0);
    EXPECT_EQ(events, 0);
#endif
    // Holds for both builds: where the key works, it changes the record in memory and leaves the
    // saved text alone.
    EXPECT_EQ(SavedText(), before) << "nothing saved";
}

}  // namespace
}  // namespace itemscreens
