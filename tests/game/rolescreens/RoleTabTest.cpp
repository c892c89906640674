// The hero tab of the main screen and the crystal overview it opens.
#include <string>
#include <vector>

#include "Main/Common/GameUtils.h"
#include "Main/Fight/JingShi/JingShiCombineInst.h"
#include "Main/UI/EquipDetModal.h"
#include "Main/UI/JingShiComposeModal.h"
#include "Main/UI/JingShiInLayModal.h"
#include "Main/UI/JingShiOverviewModal.h"
#include "Main/UI/WeaponDetModal.h"
#include "RoleScreensFixture.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/input/Input.h"
#include "engine/ui/Controls.h"

namespace rolescreens {
namespace {

using GM::RoleTabPanel;

// Reads the shown tab back as plain strings, so that a test compares a whole list or a row of pips
// at once. The helpers leave out children that are being destroyed: a redraw can leave old entries
// among the children for a while, and counting them would give doubled lists.
class RoleTabTest : public RoleScreensTest {
protected:
    static eng::GameObject* List(RoleTabPanel& tab) { return tab.Child(RoleTabPanel::ListPath); }
    // The bag list's items as "sprite xN" (N the count shown, "" without one).
    static std::vector<std::string> Items(RoleTabPanel& tab) {
        std::vector<std::string> out;
        eng::GameObject* list = List(tab);
        for (int i = 0; i < Children(list); ++i) {
            eng::GameObject* item = ChildAt(list, i);
            if (item->IsDestroying()) continue;
            // The count goes into the text when its "Num" object is shown: seven crystals of one
            // group read "JingShi/2 x7", a single one reads "JingShi/2".
            const bool num = Shown(Under(item, "Num"));
            out.push_back(Sprite(item) + (num ? " x" + TextOf(Under(item, "Num/Value")) : ""));
        }
        return out;
    }
    static eng::GameObject* Item(RoleTabPanel& tab, int i) {
        eng::GameObject* list = List(tab);
        int live = 0;
        // The counter rises on live children alone, as the left side of && is tested first: with a
        // dying child, then A, then B, index 1 gives B. An index past the last live item ends in
        // null.
        for (int k = 0; k < Children(list); ++k)
            if (!ChildAt(list, k)->IsDestroying() && live++ == i) return ChildAt(list, k);
        return nullptr;
    }
    // The pips of a slot as "name sprite[ black]".
    static std::vector<std::string> Pips(RoleTabPanel& tab, int slot) {
        std::vector<std::string> out;
        eng::GameObject* list = tab.Child("Equip" + std::to_string(slot) + "/List");
        for (int i = 0; i < Children(list); ++i) {
            eng::GameObject* pip = ChildAt(list, i);
            if (pip->IsDestroying()) continue;
            auto* image = pip->GetComponent<eng::Image>();
            const bool black =
                image && image->GetColor().R == 0 && image->GetColor().G == 0 && image->GetColor().B == 0;
            out.push_back(pip->Name() + " " + Sprite(pip) + (black ? " black" : ""));
        }
        return out;
    }
    static std::vector<std::string> EmptyPips() { return std::vector<std::string>(5, "empty JingShi/s1 black"); }
};

TEST_F(RoleTabTest, AnEmptyBagListsNothingAndEverySlotShowsFiveEmptyPips) {
    RoleTabPanel* tab = ShowTab();
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(Items(*tab).empty());
    for (int slot = 1; slot <= 6; ++slot) EXPECT_EQ(Pips(*tab, slot), EmptyPips()) << slot;
    EXPECT_EQ(Sprite(tab->Child("Equip1/Icon")), "Weapon/8");
    EXPECT_EQ(Sprite(tab->Child("Equip1")), "Equip/bg1");
    EXPECT_EQ(TextOf(tab->Child("Equip2/Level")), "Lv.0");
    EXPECT_EQ(SuffixOf(tab->Child("Attack/Value")),
              ":<color=#EDA530>" + std::to_string(Record().TotalAttack()) + "</color>");
}

TEST_F(RoleTabTest, ASlotShowsItsSocketedCrystalsThenEmptyPipsAndItsLevelUpArrow) {
    // Both kinds go into the gloves, slot 3. The quality picks the picture, 3 giving "JingShi/s3"
    // and 6 "JingShi/s6", and the pips keep the order of socketing although the second crystal has
    // the higher quality.
    const JingShiInstPtr a = Socket(47, 3), b = Socket(48, 6);
    EquipInstPtr gloves = Record().Equiped(EquipTypeEnum::ShouTao);
    gloves->Level = 7;
    RoleTabPanel* tab = ShowTab();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(Pips(*tab, 3),
              (std::vector<std::string>{a->Id + " JingShi/s3", b->Id + " JingShi/s6", "empty JingShi/s1 black",
                                        "empty JingShi/s1 black", "empty JingShi/s1 black"}));
    EXPECT_EQ(TextOf(tab->Child("Equip3/Level")), "Lv.7");
    EXPECT_FALSE(Shown(tab->Child("Equip3/Up")));
    // The drawings are added first, then the level-up event is raised by hand with the level
    // unchanged, so that the shown tab judges the arrow again with the new stock.
    Record().AddMaterial(GM::GameUtils::EquipTuZhiMaterialId(3), 1000);
    GameRuntimeData::OnEquipLevelUp(*gloves);
    EXPECT_TRUE(Shown(tab->Child("Equip3/Up"))) << "enough drawings show the arrow, gold aside";
}

// The bag is filled out of display order. Expected are the groups by falling quality, 5, 3, 2, and
// within quality 2 kind 47 with its seven before the single 48; the same kind at qualities 2 and 3
// stays two groups.
TEST_F(RoleTabTest, GroupsByKindAndQualityWithTheirCounts) {
    BagMany(47, 2, 7);
    Bag(48, 2);
    Bag(92, 5);
    BagMany(47, 3, 2);
    RoleTabPanel* tab = ShowTab();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(Items(*tab), (std::vector<std::string>{"JingShi/5", "JingShi/3 x2", "JingShi/2 x7", "JingShi/2"}));
    EXPECT_EQ(Sprite(Under(Item(*tab, 0), "Type")), "JingShi/equip5");
}

TEST_F(RoleTabTest, ATypeFilterListsOnlyItsCrystalsAndAllShowsEveryOne) {
    Bag(1, 2);   // weapon
    Bag(47, 2);  // gloves
    Bag(92, 2);  // belt
    RoleTabPanel* tab = ShowTab();
    ASSERT_NE(tab, nullptr);
    // Emptied here so that the comparison below sees the sounds of this one tap; as the whole list
    // is compared, an extra click sound would fail it too.
    Sounds.clear();
    ASSERT_TRUE(Click(tab->Child("TypeList/3")));
    EXPECT_EQ(tab->CurrentEquipType(), 3);
    EXPECT_EQ(Items(*tab).size(), 1u);
    EXPECT_EQ(Sprite(Under(Item(*tab, 0), "Type")), "JingShi/equip3");
    EXPECT_EQ(Sounds, std::vector<std::string>{RoleTabPanel::FilterSound}) << "in place of the click sound";
    ASSERT_TRUE(Click(tab->Child("TypeList/0")));
    EXPECT_EQ(Items(*tab).size(), 3u);

    // The drop-down: its button opens it with the mask, a type closes it and filters.
    ASSERT_TRUE(Click(tab->Child("EquipType")));
    EXPECT_TRUE(Shown(tab->Child("EquipType/List")));
    EXPECT_TRUE(Shown(tab->Child("EquipTypeMask")));
    ASSERT_TRUE(Click(tab->Child("EquipType/List/5")));
    EXPECT_FALSE(Shown(tab->Child("EquipType/List")));
    EXPECT_FALSE(Shown(tab->Child("EquipTypeMask")));
    EXPECT_EQ(tab->CurrentEquipType(), 5);
    EXPECT_EQ(Items(*tab).size(), 1u);
    ASSERT_TRUE(Click(tab->Child("EquipType")));
    // Tapping the mask closes the drop-down without choosing, so the filter stays at 5 from the
    // tap before.
    ASSERT_TRUE(Click(tab->Child("EquipTypeMask")));
    EXPECT_FALSE(Shown(tab->Child("EquipType/List")));
    EXPECT_EQ(tab->CurrentEquipType(), 5);
}

TEST_F(RoleTabTest, TipAndMaskCompareWithTheSocketedCrystalOfTheKind) {
    struct Case {
        int socketed;  // quality of kind 47 socketed; 0 none
        bool tip, mask;
    };
    // The bag crystal has quality 4. A socketed 5 or an equal 4 gives the mask, a socketed 3 gives
    // the tip, and with none of the kind socketed neither mark shows.
    for (const Case c : {Case{5, false, true}, Case{4, false, true}, Case{3, true, false}, Case{0, false, false}}) {
        // The cases share one record, so the bag and the gloves are emptied first; a crystal left
        // from the case before would change the comparison.
        Record().JingShiInsts.clear();
        Record().Equiped(EquipTypeEnum::ShouTao)->JingShiInsts().clear();
        if (c.socketed) Socket(47, c.socketed);
        Socket(48, 7);  // another kind in the same item
        Bag(47, 4);
        RoleTabPanel* tab = ShowTab();
        ASSERT_NE(tab, nullptr);
        // From the second case on the tab may be open already, so the list is redrawn by hand once
        // the record stands as the case wants it.
        tab->RefreshJingShiList();
        eng::GameObject* item = Item(*tab, 0);
        EXPECT_EQ(Shown(Under(item, "Tip")), c.tip) << c.socketed;
        EXPECT_EQ(Shown(Under(item, "Mask")), c.mask) << c.socketed;
    }
}

TEST_F(RoleTabTest, TappingAGroupOpensTheInlayModalAndSavesOnlyWhenOneWasNew) {
    const auto group = BagMany(47, 2, 3);
    RoleTabPanel* tab = ShowTab();
    ASSERT_NE(tab, nullptr);
    // Taken after the tab is shown, so that a save made while opening it is not blamed on the tap.
    const std::string before = SavedText();
    ASSERT_TRUE(Click(Item(*tab, 0)));
    auto* modal = Top<GM::JingShiInLayModal>();
    ASSERT_NE(modal, nullptr);
    EXPECT_EQ(modal->Crystal(), group[0]);
    EXPECT_EQ(Canvas().ModalMask(), nullptr) << "without the shared mask";
    EXPECT_EQ(SavedText(), before) << "nothing was new: nothing saved";
    CloseTop();

    // The second crystal of the group is marked new, which the item does not show, yet the tap
    // further down has to clear it together with the first.
    group[1]->isNew = true;
    tab->RefreshJingShiList();
    Frames(1);
    EXPECT_FALSE(Shown(Under(Item(*tab, 0), "New"))) << "the mark follows the group's first crystal";
    group[0]->isNew = true;
    tab->RefreshJingShiList();
    Frames(1);
    EXPECT_TRUE(Shown(Under(Item(*tab, 0), "New")));
    ASSERT_TRUE(Click(Item(*tab, 0)));
    for (const auto& c : group) EXPECT_FALSE(c->isNew);
    // Read from the saved record as well, which shows that the cleared marks were written and not
    // just changed in memory.
    for (const auto& c : Saved().JingShiInsts) EXPECT_FALSE(c->isNew);
}

TEST_F(RoleTabTest, AnUnusedLoadoutShowsEmptyPipsAndTheBagsMarksFollowTheSwitch) {
    const JingShiInstPtr socketed = Socket(47, 5);
    Bag(47, 4);
    RoleTabPanel* tab = ShowTab();
    ASSERT_NE(tab, nullptr);
    // Quality 4 in the bag against 5 socketed under the first loadout gives the mask; it has to go
    // when loadout 2, with nothing socketed, becomes the active one.
    EXPECT_TRUE(Shown(Under(Item(*tab, 0), "Mask")));
    ASSERT_TRUE(Click(tab->Child("SwitchJsBtn2")));
    EXPECT_EQ(Record().NowJingShiKey, "2");
    for (int slot = 1; slot <= 6; ++slot) EXPECT_EQ(Pips(*tab, slot), EmptyPips()) << slot;
    EXPECT_FALSE(Shown(Under(Item(*tab, 0), "Mask"))) << "compared with loadout 2 at once";
    EXPECT_EQ(nlohmann::json::parse(SavedText(), nullptr, false).value("NowJingShiKey", ""), "2") << "saved at once";
    ASSERT_TRUE(Click(tab->Child("SwitchJsBtn1")));
    EXPECT_EQ(Pips(*tab, 3).front(), socketed->Id + " JingShi/s5") << "the first loadout's crystals are back";
    EXPECT_TRUE(Shown(Under(Item(*tab, 0), "Mask")));
}

TEST_F(RoleTabTest, TheFilterResetsToAllEachTimeTheTabIsShown) {
    Bag(1, 2);
    Bag(92, 2);
    RoleTabPanel* tab = ShowTab();
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(Click(tab->Child("TypeList/5")));
    EXPECT_EQ(Items(*tab).size(), 1u);
    ASSERT_TRUE(Click("Match/MainPanel/Bottom/WeaponBtn"));
    Frames(1);
    // The hidden tab is brought back through its button. The toggles are checked below as well as
    // the value, because the two could disagree.
    tab = ShowTab();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->CurrentEquipType(), 0);
    EXPECT_TRUE(tab->ChildComponent<eng::Toggle>("TypeList/0")->IsOn());
    EXPECT_FALSE(tab->ChildComponent<eng::Toggle>("TypeList/5")->IsOn());
    EXPECT_EQ(Items(*tab).size(), 2u);
}

TEST_F(RoleTabTest, TheControlsOpenTheirScreensAndTheTabFollowsRecordEventsWhileShown) {
    RoleTabPanel* tab = ShowTab();
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(Click(tab->Child("Equip1")));
    auto* weapon = Top<GM::WeaponDetModal>();
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon->Item(), Record().WeaponNow());
    CloseTop();
    ASSERT_TRUE(Click(tab->Child("Equip2")));
    auto* necklace = Top<GM::EquipDetModal>();
    ASSERT_NE(necklace, nullptr);
    EXPECT_EQ(necklace->Item(), Record().Equiped(EquipTypeEnum::XiangLian));
    CloseTop();
    ASSERT_TRUE(Click(tab->Child("JingHaiBtn")));
    EXPECT_NE(Top<GM::JingShiOverviewModal>(), nullptr);
    CloseTop();
    // The bag is still empty here, so combining has nothing to offer and answers with the toast;
    // earlier toasts are cleared for the exact comparison.
    Toasts.clear();
    ASSERT_TRUE(Click(tab->Child("CombineBtn")));
    EXPECT_EQ(Toasts, std::vector<std::string>{T(GM::JingShiComposeModal::NothingTip)});

    // A crystal socketed elsewhere redraws the slot and the bag.
    const JingShiInstPtr c = Bag(47, 2);
    GameRuntimeData::OnJingShiChange();
    EXPECT_EQ(Items(*tab).size(), 1u);
    // No event is raised by hand after this call: the bag list and the slot have to follow the
    // socketing on their own.
    ASSERT_TRUE(Record().EquipJingShi(c));
    EXPECT_TRUE(Items(*tab).empty());
    EXPECT_EQ(Pips(*tab, 3).front(), c->Id + " JingShi/s2");
    // Hidden: no longer subscribed.
    ASSERT_TRUE(Click("Match/MainPanel/Bottom/WeaponBtn"));
    Frames(1);
    // A crystal is added and the change event raised while the tab is hidden. Its list staying
    // empty shows that it no longer listens; a tab still subscribed would list one item.
    Bag(48, 2);
    GameRuntimeData::OnJingShiChange();
    EXPECT_TRUE(Items(*tab).empty());
}

TEST_F(RoleTabTest, ACrystalOfAKindTheTablesLackShowsItsQualityPictureOnlyAndIsLogged) {
    // As a record from a later version of the tables might hold one.
    auto stray = std::make_shared<JingShiInst>(9999, 3);
    stray->Id = "stray";
    Record().JingShiInsts.push_back(stray);
    Bag(47, 2);
    RoleTabPanel* tab = ShowTab();
    ASSERT_NE(tab, nullptr);
    ASSERT_EQ(Items(*tab), (std::vector<std::string>{"JingShi/3", "JingShi/2"}));
    eng::GameObject* item = Item(*tab, 0);
    for (const char* mark : {"Type", "New", "Lock", "Tip", "Mask", "Num"})
        EXPECT_FALSE(Shown(Under(item, mark))) << mark;
    EXPECT_TRUE(Logs.Contains("unknown kind 9999", eng::LogType::Error));
    ASSERT_TRUE(Click(item));
    EXPECT_TRUE(Canvas().Modals().empty()) << "no inlay for a kind that fits no item";
    ASSERT_TRUE(Click(tab->Child("TypeList/3")));
    EXPECT_EQ(Items(*tab), std::vector<std::string>{"JingShi/2"}) << "a filter never lists it";
    EXPECT_TRUE(GM::JingShiComposeModal::CalCanComposeJingShiInsts().empty());
}

TEST_F(RoleTabTest, TheActiveLoadoutsToggleIsOnFromTheFirstFrame) {
    // Chosen before the tab is first shown. The key is read again at the end because turning a
    // toggle on must not itself switch the loadout.
    Record().NowJingShiKey = "3";
    RoleTabPanel* tab = ShowTab();
    ASSERT_NE(tab, nullptr);
    Frames(1);
    EXPECT_TRUE(tab->ChildComponent<eng::Toggle>("SwitchJsBtn3")->IsOn());
    EXPECT_FALSE(tab->ChildComponent<eng::Toggle>("SwitchJsBtn1")->IsOn());
    EXPECT_EQ(Record().NowJingShiKey, "3");
}

#ifdef HOLDOUT_DEV_BUILD
TEST_F(RoleTabTest, KeyAPlaysTheHerosRunAndReloadInDevelopmentBuilds) {
    RoleTabPanel* tab = ShowTab();
    ASSERT_NE(tab, nullptr);
    eng::Input::PressKey(eng::Key::A);
    // The key is held for one whole frame, so that an update sees it pressed before it is
    // released. The run then loops on track 0 while the reload plays on track 1.
    Frames(1);
    eng::Input::ReleaseKey(eng::Key::A);
    Frames(1);
    auto* figure = tab->ChildComponent<eng::SkeletonAnimation>("Icon");
    ASSERT_NE(figure, nullptr);
    ASSERT_NE(figure->Current(0), nullptr);
    EXPECT_EQ(figure->Current(0)->Animation(), "yidong.tui");
    EXPECT_TRUE(figure->Current(0)->Loop);
    ASSERT_NE(figure->Current(1), nullptr);
    EXPECT_EQ(figure->Current(1)->Animation(), "yidong.huandan");
}
#endif

class OverviewTest : public RoleScreensTest {};

TEST_F(OverviewTest, ParametersShowAsNumbersOrPercentagesByTheFirstCrystal) {
    struct Case {
        int kind, quality;
        std::vector<float> params;
        std::vector<std::string> shown;
    };
    // 2.25, 2.75 and 0.125 are exact in binary, so they are real ties: 2.25 goes to 2.2 and 2.75
    // to 2.8, the even digit each time, and 0.125 is 12.5 points and gives 12. Rounding half up
    // would give 2.3 and 13.
    const Case cases[] = {
        {8, 2, {8.0f}, {"8"}},     // a plain number
        {8, 2, {2.25f}, {"2.2"}},  // one decimal, half to even
        {8, 2, {2.75f}, {"2.8"}},
        {1, 2, {0.12f}, {"12%"}},   // a share
        {1, 2, {0.125f}, {"12%"}},  // percent points half to even
        {163, 3, {0.27f, 4.5f}, {"27%", "4.5"}},
        {13, 2, {12.0f}, {"12%"}},  // crit kinds store percent points
    };
    for (const Case& c : cases) {
        Main::Fight::JingShiCombineInst group;
        group.DataId = c.kind;
        group.MergeInsts = {std::make_shared<JingShiInst>(c.kind, c.quality)};
        group.Params = c.params;
        EXPECT_EQ(GM::JingShiOverviewModal::ShowParams(group), c.shown) << c.kind << " " << c.params[0];
    }
}

TEST_F(OverviewTest, OneLinePerSocketedGroupOfTheActiveLoadout) {
    Socket(163, 3);
    // This crystal belongs to loadout 2, which is not the active one, so it must not add a third
    // line.
    Record().Equiped(EquipTypeEnum::XiangLian)->KeyToJingShiInsts["2"] = {std::make_shared<JingShiInst>(24, 2)};
    Socket(8, 2);
    eng::GameObject* go = Canvas().ShowModal(GM::JingShiOverviewModal::TemplatePath);
    ASSERT_NE(go, nullptr);
    Frames(1);
    auto* overview = go->GetComponent<GM::JingShiOverviewModal>();
    eng::GameObject* list = overview->Child(GM::JingShiOverviewModal::ListPath);
    ASSERT_EQ(Children(list), 2);
    // Kind 8 was socketed last but its line comes first, so the order of socketing does not decide
    // the order of the lines.
    EXPECT_EQ(TextOf(Under(ChildAt(list, 0), "Desc")), Base::Util::i18n::I18NTranslation::FormatText("12007", {"4"}));
    EXPECT_EQ(TextOf(Under(ChildAt(list, 1), "Desc")),
              Base::Util::i18n::I18NTranslation::FormatText("12162", {"9%", "1.5"}));
    EXPECT_FALSE(Shown(Under(ChildAt(list, 0), "Empty")));
}

}  // namespace
}  // namespace rolescreens
