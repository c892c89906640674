// The house build screen: part slots against their previews, level and stage steps, the first visit's
// gift and help, the type filter, and the house object shown only while the screen is.
#include <string>
#include <vector>

#include "Base/UI/UiSound.h"
#include "HouseScreensFixture.h"
#include "Main/UI/HouseBuild.h"
#include "Main/UI/HouseBuildPanel.h"
#include "Main/UI/HouseEquipDetModal.h"
#include "Main/UI/HouseParts.h"
#include "Main/UI/MainPanel.h"
#include "engine/core/Scene.h"
#include "engine/io/Settings.h"
#include "engine/ui/Controls.h"

namespace housescreens {
namespace {

using GM::HouseBuildPanel;
using P = HousePartEnum;

// Opens the house build screen through the main panel and checks its part slots, device list,
// level row, help and the house object that goes with it. Open and Leave are a pair: opening shows
// the house and builds its previews, and leaving removes them and hides it. Since the panel reads
// the record, a test that changes the record directly has to reopen or refresh the panel to see
// the change. Pressing a device opens the detail modal, and unmounting there must show up in the
// panel behind it.
class HouseBuildPanelTest : public HouseScreensTest {
protected:
    void SetUp() override {
        HouseScreensTest::SetUp();
        // Tile lists are compared exactly, so the bag has to start empty. The two keys below
        // matter for the same reason: a first visit would add a device 9.
        Record().HouseEquipInsts.clear();
        // Not the first visit unless a test says so.
        eng::Settings::SetInt(HouseBuildPanel::YaoSaiHelpKey, 1);
        eng::Settings::SetInt(HouseBuildPanel::HelpKey, 1);
    }
    HouseBuildPanel* Open() {
        eng::GameObject* go = GM::MainPanel::ShowSecondPanel(HouseBuildPanel::TemplatePath);
        Frames(1);
        return go ? go->GetComponent<HouseBuildPanel>() : nullptr;
    }
    // An ASSERT in here ends only this helper, not the test that called it.
    void Leave(HouseBuildPanel* panel) {
        ASSERT_TRUE(Click(panel->Child("Bottom/Back")));
        Frames(1);
    }
    // The search has to include inactive objects, because the tests still ask for the house after
    // Leave has hidden it.
    static GM::HouseBuild* House() { return eng::FindObjectOfType<GM::HouseBuild>(true); }
    // Previews under the house object: every live child but its fixed picture.
    static int Previews() {
        eng::GameObject* house = House()->GetGameObject();
        int n = 0;
        for (int i = 0; i < house->GetTransform().ChildCount(); ++i) {
            eng::GameObject* c = ChildAt(house, i);
            // A removed preview may still be a child until its destruction is done, so it is left
            // out, as is the fixed picture that belongs to the house.
            if (!c->IsDestroying() && !GM::HouseBuild::IsFixedPart(c->Name())) ++n;
        }
        return n;
    }
    // A tile is named after its device's DataId, so the names give both content and order of the
    // list.
    static std::vector<std::string> Tiles(HouseBuildPanel& panel) {
        std::vector<std::string> out;
        eng::GameObject* list = panel.Child(HouseBuildPanel::ListPath);
        for (int i = 0; i < Children(list); ++i)
            if (!ChildAt(list, i)->IsDestroying()) out.push_back(ChildAt(list, i)->Name());
        return out;
    }
};

// The four slots cover the states: left and core hold a device and show its preview instead of the
// slot picture, the right one is unlocked but empty and shows the picture, and JiGuan is locked
// and shows picture and lock.
TEST_F(HouseBuildPanelTest, APartShowsItsPreviewOrItsSlotAndALockedPartItsLock) {
    Unlock({P::LeftPaoTa, P::RightPaoTa, P::HeXin});
    Mount(P::LeftPaoTa, 9);
    Mount(P::HeXin, 19);
    HouseBuildPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(House(), nullptr);
    EXPECT_TRUE(House()->GetGameObject()->ActiveSelf());
    struct Slot {
        const char* Name;
        bool Picture, Lock;
    };
    for (const Slot& s : {Slot{"LeftPaoTa", false, false}, Slot{"RightPaoTa", true, false}, Slot{"HeXin", false, false},
                          Slot{"JiGuan", true, true}}) {
        SCOPED_TRACE(s.Name);
        EXPECT_EQ(Shown(panel->Child(std::string("House/") + s.Name)), s.Picture);
        EXPECT_EQ(Shown(panel->Child(std::string("House/") + s.Name + "/Lock")), s.Lock);
    }
    // Kept for the comparison after reopening: fewer would mean a lost preview, more would mean
    // that old ones stayed.
    const int previews = Previews();
    EXPECT_GE(previews, 2) << "a turret and a core icon";
    EXPECT_FALSE(Shown(At("Match/MainPanel/FightTab"))) << "the current tab is hidden";

    // Leaving removes every preview and hides the house; showing again rebuilds them.
    Leave(panel);
    EXPECT_FALSE(House()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Previews(), 0);
    EXPECT_TRUE(Shown(At("Match/MainPanel/FightTab")));
    panel = Open();
    EXPECT_TRUE(House()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Previews(), previews);
    EXPECT_EQ(Logs.Count(eng::LogType::Error), 0);
}

// An empty unlocked part reacts to nothing, a locked one shows its unlock tip, and a mounted one
// opens its device. The saved text is compared after the first two presses, which must not write a
// save.
TEST_F(HouseBuildPanelTest, PressingPartsOpensTheDeviceShowsTheUnlockTipOrDoesNothing) {
    Unlock({P::LeftPaoTa, P::RightPaoTa});
    HouseEquipInstPtr left = Mount(P::LeftPaoTa, 9);
    HouseBuildPanel* panel = Open();
    const std::string saved = SavedText();
    Toasts.clear();
    ASSERT_TRUE(Click(panel->Child("House/RightPaoTa")));
    EXPECT_TRUE(Canvas().Modals().empty());
    EXPECT_TRUE(Toasts.empty());
    ASSERT_TRUE(Click(panel->Child("House/JiGuanClick")));
    EXPECT_EQ(Toasts, std::vector<std::string>{GM::HouseParts::WithValue("1768", 45)});
    EXPECT_TRUE(Canvas().Modals().empty());
    EXPECT_EQ(SavedText(), saved);
    ASSERT_TRUE(Click(panel->Child("House/LeftPaoTaClick")));
    auto* detail = Top<GM::HouseEquipDetModal>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->EquipInst(), left);
    EXPECT_EQ(detail->Mode(), GM::ShowType::Normal);

    // Unmounting there refreshes the slot and the list.
    ASSERT_TRUE(Click(detail->Child("Content/DownBtn")));
    Frames(1);
    EXPECT_TRUE(Shown(panel->Child("House/LeftPaoTa")));
    EXPECT_EQ(Previews(), 0);
    EXPECT_EQ(Tiles(*panel), std::vector<std::string>{"9"});
    panel->ShowHousePartEquip(static_cast<P>(7));
    EXPECT_EQ(Logs.Count(eng::LogType::Error), 1) << "a part outside the four is refused";
}

// A step raises either the level or the stage, never both: level 1 offers health and the level
// button, level 10 offers defense and the stage button. The hidden button's action is called
// directly as well, because hiding it alone would not stop a call from elsewhere.
TEST_F(HouseBuildPanelTest, LevelAndStageRowsShowOnlyTheirButton) {
    HouseInst& house = Record().HouseInst;
    SetStock(MaterialInst::ID_HouseLevelUp, 1000);
    SetStock(MaterialInst::ID_HouseStageUp, 1000);
    house.Level = 1;
    HouseBuildPanel* panel = Open();
    EXPECT_TRUE(Shown(panel->Child("LevelUpBtn")));
    EXPECT_FALSE(Shown(panel->Child("StageUpBtn")));
    EXPECT_EQ(TextOf(panel->Child("Top/Health/Add")), "+255");
    EXPECT_EQ(TextOf(panel->Child("Top/Defense/Add")), "");
    EXPECT_EQ(IdOf(panel->Child("LevelUpBtn/Text")), "1239");
    panel->StageUp();
    EXPECT_EQ(house.Level, 1) << "the stage action does nothing on a level step";

    Sounds.clear();
    ASSERT_TRUE(Click(panel->Child("LevelUpBtn")));
    EXPECT_EQ(house.Level, 2);
    EXPECT_EQ(SoundCount(HouseBuildPanel::LevelUpSound), 1);
    EXPECT_EQ(SoundCount(Base::UI::UiSound::Click), 0);
    EXPECT_EQ(Record().MaterialNum(MaterialInst::ID_HouseLevelUp), 1000 - 7);
    EXPECT_EQ(TextOf(panel->Child("Top/Level")), "Lv.2");
    EXPECT_EQ(Saved().HouseInst.Level, 1) << "the step waits for the next save";
    GameRuntimeData::Instance().HouseInst.Level = 10;  // a stage step
    // Sets the stage stock again after Saved(), so that the amount left, 1000 - 60 = 940, is
    // counted from a known start.
    SetStock(MaterialInst::ID_HouseStageUp, 1000);
    while (!Canvas().Modals().empty()) CloseTop();
    Leave(panel);
    panel = Open();
    HouseInst& staged = Record().HouseInst;
    EXPECT_FALSE(Shown(panel->Child("LevelUpBtn")));
    EXPECT_TRUE(Shown(panel->Child("StageUpBtn")));
    EXPECT_EQ(TextOf(panel->Child("Top/Health/Add")), "");
    // rfind with position 0 can match only at the very start, so this checks that the text begins
    // with a plus, whatever the number is.
    EXPECT_EQ(TextOf(panel->Child("Top/Defense/Add")).rfind("+", 0), 0u);
    panel->LevelUp();
    EXPECT_EQ(staged.Level, 10) << "the level action does nothing on a stage step";
    const int defense = staged.Defense;
    ASSERT_TRUE(Click(panel->Child("StageUpBtn")));
    EXPECT_EQ(staged.Level, 11);
    EXPECT_GT(staged.Defense, defense);
    EXPECT_EQ(Record().MaterialNum(MaterialInst::ID_HouseStageUp), 1000 - 60);
    EXPECT_TRUE(Shown(panel->Child("LevelUpBtn")));
}

// Level 1 asks for 7 of the material, so a stock of 3 is refused with a tip and nothing is spent.
TEST_F(HouseBuildPanelTest, ShortMaterialAndTheTopLevelChangeNothing) {
    HouseInst& house = Record().HouseInst;
    SetStock(MaterialInst::ID_HouseLevelUp, 3);
    HouseBuildPanel* panel = Open();
    Sounds.clear();
    Toasts.clear();
    ASSERT_TRUE(Click(panel->Child("LevelUpBtn")));
    EXPECT_EQ(house.Level, 1);
    EXPECT_EQ(Toasts, std::vector<std::string>{T("777")});
    EXPECT_EQ(SoundCount(Base::UI::UiSound::Click), 1);
    EXPECT_EQ(Record().MaterialNum(MaterialInst::ID_HouseLevelUp), 3);

    house.Level = HouseInst::MaxLevel();
    SetStock(MaterialInst::ID_HouseLevelUp, 1000);
    // The level was changed behind the panel's back, so it has to be told to redraw before its
    // button shows the top-level state.
    panel->RefreshInfo();
    EXPECT_EQ(IdOf(panel->Child("LevelUpBtn/Text")), "1023");
    EXPECT_TRUE(Shown(panel->Child("LevelUpBtn/Disable")));
    Sounds.clear();
    Toasts.clear();
    ASSERT_TRUE(Click(panel->Child("LevelUpBtn")));
    EXPECT_EQ(house.Level, HouseInst::MaxLevel());
    // The button can still be pressed at the top. The answer is one click sound and no tip, which
    // tells this apart from short material.
    EXPECT_EQ(Sounds, std::vector<std::string>{Base::UI::UiSound::Click});
    EXPECT_TRUE(Toasts.empty());
    EXPECT_EQ(Record().MaterialNum(MaterialInst::ID_HouseLevelUp), 1000);
}

// Two keys are at work. YaoSaiHelpKey is set as soon as the screen opens, so the gift comes once;
// HelpKey stays 0 until a tile is pressed, so the help returns on the second visit.
TEST_F(HouseBuildPanelTest, TheFirstVisitGrantsDeviceNineOnceSavedAndTheHelpStaysUntilATileIsPressed) {
    eng::Settings::SetInt(HouseBuildPanel::YaoSaiHelpKey, 0);
    eng::Settings::SetInt(HouseBuildPanel::HelpKey, 0);
    HouseBuildPanel* panel = Open();
    EXPECT_EQ(eng::Settings::GetInt(HouseBuildPanel::YaoSaiHelpKey), 1);
    ASSERT_EQ(Record().HouseEquipInsts.size(), 1u);
    EXPECT_EQ(Record().HouseEquipInsts[0]->DataId, 9);
    EXPECT_EQ(Record().HouseEquipInsts[0]->Quality, 1);
    EXPECT_EQ(Tiles(*panel), std::vector<std::string>{"9"});
    EXPECT_TRUE(Shown(panel->Child("Help")));
    const eng::Vector3 tile = ChildAt(panel->Child(HouseBuildPanel::ListPath), 0)->GetTransform().Position();
    const eng::Vector3 pointer = panel->Child("Help/Image")->GetTransform().Position();
    // The pointer is placed relative to the first tile, so its distance is checked and not its
    // absolute position.
    EXPECT_NEAR(pointer.X - tile.X, HouseBuildPanel::HelpOffsetX, 0.01);
    EXPECT_NEAR(pointer.Y - tile.Y, HouseBuildPanel::HelpOffsetY, 0.01);
    ASSERT_EQ(Saved().HouseEquipInsts.size(), 1u) << "the gift is saved at once";
    Leave(panel);
    panel = Open();
    EXPECT_EQ(Record().HouseEquipInsts.size(), 1u) << "granted once";
    EXPECT_TRUE(Shown(panel->Child("Help"))) << "until a tile is pressed";

    ASSERT_TRUE(Record().HouseEquipInsts[0]->isNew);
    ASSERT_TRUE(Click(ChildAt(panel->Child(HouseBuildPanel::ListPath), 0)));
    EXPECT_FALSE(Shown(panel->Child("Help")));
    EXPECT_EQ(eng::Settings::GetInt(HouseBuildPanel::HelpKey), 1);
    EXPECT_FALSE(Saved().HouseEquipInsts[0]->isNew) << "the new mark cleared and saved";
    auto* detail = Top<GM::HouseEquipDetModal>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->Mode(), GM::ShowType::Normal);
    while (!Canvas().Modals().empty()) CloseTop();

    // A tile whose device is not new saves nothing.
    panel = GameRuntimeData::Instance().HouseEquipInsts.empty() ? nullptr : panel;
    ASSERT_NE(panel, nullptr);
    const std::string before = SavedText();
    // An unsaved change is planted on purpose. If the press saved, the extra gold would alter the
    // saved text; without it, a needless save could go unnoticed.
    GameRuntimeData::Instance().JinBi += 1;
    ASSERT_TRUE(Click(ChildAt(panel->Child(HouseBuildPanel::ListPath), 0)));
    EXPECT_EQ(SavedText(), before);
    while (!Canvas().Modals().empty()) CloseTop();
    Leave(panel);
    panel = Open();
    EXPECT_FALSE(Shown(panel->Child("Help")));
}

// Device 10 is mounted and must not appear under any toggle. The cases go through two types, then
// back to toggle 0, which has to bring back the full list in record order, and then to the last
// type.
TEST_F(HouseBuildPanelTest, TheTypeFilterListsUnmountedDevicesOfTheToggledType) {
    Unlock({P::LeftPaoTa});
    Mount(P::LeftPaoTa, 10);
    Own(1, 1);
    Own(9, 1);
    Own(19, 1);
    Own(8, 2);
    HouseBuildPanel* panel = Open();
    const std::vector<std::string> all = {"1", "9", "19", "8"};
    EXPECT_EQ(panel->SelectedType(), 0);
    EXPECT_EQ(Tiles(*panel), all) << "no toggle on: every unmounted device, in the record's order";
    struct Case {
        const char* Toggle;
        std::vector<std::string> Tiles;
    };
    for (const Case& c : {Case{"2", {"9", "8"}}, Case{"3", {"19"}}, Case{"0", all}, Case{"1", {"1"}}}) {
        SCOPED_TRACE(c.Toggle);
        Sounds.clear();
        ASSERT_TRUE(Click(panel->Child(std::string(HouseBuildPanel::TypeListPath) + "/" + c.Toggle)));
        EXPECT_EQ(Tiles(*panel), c.Tiles);
        EXPECT_EQ(SoundCount(HouseBuildPanel::ToggleSound), 1);
        EXPECT_EQ(SoundCount(Base::UI::UiSound::Click), 0);
    }
}

TEST_F(HouseBuildPanelTest, ADeviceWithoutATableRowShowsItsFrameOnlyAndIsLogged) {
    HouseEquipInstPtr stray = Own(9, 2);
    // The id is changed only after Own has built the device with a valid one, so the missing row
    // first matters when the screens draw it.
    stray->DataId = 999;
    HouseBuildPanel* panel = Open();
    ASSERT_EQ(Tiles(*panel), std::vector<std::string>{"999"});
    eng::GameObject* tile = ChildAt(panel->Child(HouseBuildPanel::ListPath), 0);
    EXPECT_TRUE(Shown(tile));
    EXPECT_FALSE(Shown(Under(tile, "Icon")));
    EXPECT_FALSE(Shown(Under(tile, "Type")));
    auto* detail = GM::HouseEquipDetModal::Show(stray, GM::ShowType::Normal);
    ASSERT_NE(detail, nullptr);
    Frames(1);
    EXPECT_TRUE(Shown(detail->Child("Content/EquipItem")));
    EXPECT_FALSE(Shown(detail->Child("Content/EquipItem/Icon")));
    EXPECT_FALSE(Shown(detail->Child("Content/UpBtn")));
    int named = 0;
    // Each matching message adds 1, so logging the same device twice in one place would fail as
    // well.
    for (const auto& e : Logs.Entries()) named += e.Message.find("999 has no table row") != std::string::npos;
    EXPECT_EQ(named, 2) << "the list and the detail each log it";
}

}  // namespace
}  // namespace housescreens
