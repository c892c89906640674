// The level tab on the real main screen, templates and tables: the first launch, the carousel, the start,
// the sweep, the share and community rewards, the cards' chests and the level detail, the map's preview.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "Base/Util/TablesUtil.h"
#include "Gen/CfgLevel.h"
#include "Gen/Tables.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/House/Map.h"
#include "Main/UI/Buy2Modal.h"
#include "Main/UI/BuySuccessModal.h"
#include "Main/UI/Common/LevelScrollView.h"
#include "Main/UI/Common/UiSetup.h"
#include "Main/UI/Common/WebPages.h"
#include "Main/UI/FightRewardPreviewPop.h"
#include "Main/UI/FightTabPanel.h"
#include "Main/UI/LevelDetModal.h"
#include "SDK/AndroidJava.h"
#include "Save/RecordHooks.h"
#include "engine/core/Scene.h"
#include "engine/io/DeploymentSettings.h"
#include "engine/io/Paths.h"
#include "engine/io/Settings.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Controls.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture2D.h"
#include "game/housescreens/HouseScreensFixture.h"

namespace leveltab {
namespace {

using GM::FightTabPanel;
using GM::LevelCell;
using P = HousePartEnum;

constexpr int64_t Day = 86400;
constexpr int64_t Noon = 1767268800;  // 2026-01-01 12:00 UTC
// Shared by all tests of this file, so SetUp puts it back to noon. Tests move it forward to reach
// a later hour or the next day without waiting.
int64_t now = Noon;
int64_t TestClock() { return now; }

// Most tests here write the wanted state into the record first and then call Reshow(), because the
// tab reads the record when it is shown. Results are checked on the tab, in the live record
// through Record(), or through Saved() where it matters that the change was stored.
class LevelTabTest : public housescreens::HouseScreensTest {
protected:
    void SetUp() override {
        now = Noon;
        // The clock is replaced before the base fixture builds the screens, so whatever reads the
        // time during start-up already gets noon. TearDown restores it only after the base has
        // shut down.
        previousClock = RecordHooks::SetClock(&TestClock);
        HouseScreensTest::SetUp();
    }
    void TearDown() override {
        // The share test installs a lambda that refers to its own local counter. That counter is
        // gone once the test body returns, so the hook must be removed before anything else runs.
        GM::AndroidJavaObject::OnCall = nullptr;
        HouseScreensTest::TearDown();
        RecordHooks::SetClock(previousClock);
        // Drops the path set by the community test, so its settings file does not reach later
        // tests.
        eng::DeploymentSettings::SetPath({});
    }
    void CloseModals() {
        while (!Canvas().Modals().empty()) Canvas().CloseModal();
    }
    // Looks the tab up by its path on each call and gives null if the object is missing. A test
    // that expects a tab can therefore call it directly after the set-up.
    FightTabPanel* Tab() {
        eng::GameObject* go = At("Match/MainPanel/FightTab");
        return go ? go->GetComponent<FightTabPanel>() : nullptr;
    }
    // Shows the tab again as the main screen does after a battle, so it refreshes from the record.
    FightTabPanel* Reshow() {
        eng::GameObject* go = At("Match/MainPanel/FightTab");
        // Switching off and on again is what triggers the refresh; setting an active object active
        // would change nothing. The single frame afterwards lets the list and its cards settle
        // before they are read.
        go->SetActive(false);
        go->SetActive(true);
        Frames(1);
        return Tab();
    }
    // The card bound to index, if shown.
    LevelCell* Card(int index) {
        // Only visible cells count, and a level scrolled out of view gives null. The cast relies
        // on this list being filled with LevelCell objects only.
        for (auto* c : Tab()->List()->Cells())
            if (c->IsVisible() && c->Index == index) return static_cast<LevelCell*>(c);
        return nullptr;
    }
    static void SetStamina(int n) { SetStock(::MaterialInst::ID_TILI, n); }
    // Creates the level's entry if the record has none and marks it as played. The finish type is
    // left to the caller, and since a reference into the record is returned, writing to it changes
    // the record itself.
    static ::LevelInfo& Info(int id) {
        ::LevelInfo& info = Record().IdToLevelInfos[id];
        info.Id = id;
        info.IsPlayed = true;
        return info;
    }
    static double Y(eng::GameObject* go) { return eng::RectTransform::Of(*go)->AnchoredPosition().Y; }
    static int Fights() { return Main::Fight::FightManager::Instance() ? 1 : 0; }
    // Inactive maps are searched too. Null means there is either no map or no child called Preview
    // on it.
    eng::GameObject* Preview() {
        auto* map = eng::FindObjectOfType<Main::Fight::Map>(true);
        eng::Transform* t = map ? map->GetTransform().TryFind("Preview") : nullptr;
        return t ? t->GetGameObject() : nullptr;
    }

    RecordHooks::Clock previousClock = nullptr;
};

// ---- the first launch ----

class FirstLaunchTest : public LevelTabTest {
protected:
    // Only this class starts as a new player. It is separate from LevelTabTest because the choice
    // has to be in place before SetUp runs, which is too early for a test body to make it.
    bool FirstLaunch() const override { return true; }
};

TEST_F(FirstLaunchTest, ANewRecordPlaysLevelOneBeforeTheTabsFirstFrameOnceAndFree) {
    // No frame is run here first: the battle must already exist when the set-up returns.
    ASSERT_NE(Main::Fight::FightManager::Instance(), nullptr) << "level 1 started at the tab's start";
    EXPECT_EQ(eng::Settings::GetInt(FightTabPanel::FirstLevelKey), 1);
    const ::MaterialInst* stamina = Record().MaterialInst(::MaterialInst::ID_TILI);
    const int before = Saved().MaterialNum(::MaterialInst::ID_TILI);
    // A new record may have no stamina entry at all, which counts as 0. Comparing with the saved
    // number shows that this battle took nothing, unlike a normal start, which costs 5.
    EXPECT_EQ(stamina ? Record().MaterialNum(::MaterialInst::ID_TILI) : 0, before) << "no stamina taken";
    // Task 1 counts spent stamina: a normal start moves it by 5, as the start test checks, so 0
    // here confirms that the battle was free.
    EXPECT_EQ(Record().Task(1).FinishNum, 0);
    EXPECT_TRUE(Shown(Tab()->Child("LunTan")));
    EXPECT_TRUE(Shown(Tab()->Child("Buttons/Share")));

    // The game started again with level 1 still the newest: no second first launch.
    eng::Object::Destroy(Main::Fight::FightManager::Instance()->GetGameObject());
    // Lets the destruction finish before the scene loads. Otherwise the null check at the end
    // could find the old battle instead of proving that no new one began.
    Frames(1);
    eng::SceneManager::LoadScene(GM::UiSetup::GameScene);
    Frames(2);
    // The unlocked level alone cannot tell the second start from the first, as it is still 1. What
    // differs is the FirstLevelKey setting, which the first launch has set.
    EXPECT_EQ(Record().UnlockLevelId, 1);
    EXPECT_EQ(Main::Fight::FightManager::Instance(), nullptr);
}

// ---- the carousel and the start ----

TEST_F(LevelTabTest, UnlockedLevelsAndTheNextOneAreListedAndTheJumpStaysInTheList) {
    const int rows = static_cast<int>(Base::Util::TablesUtil::Tables().TbLevel().DataList().size());
    struct Case {
        int Unlock;
        bool HasUnlock;
        int Last;
        int Count, Selected;
    };
    // The list holds the unlocked levels plus one, so 7 gives 8, and it never exceeds the table.
    // After a battle that unlocked a level the newest unlocked one is selected, index 6 for level
    // 7. Otherwise it is the last fought one, so level 3 gives index 2. Values outside the list
    // are pulled back in: 40 ends at index 7 and 0 at index 0.
    for (const Case& c : {Case{7, false, 3, 8, 2}, Case{7, true, 3, 8, 6}, Case{rows + 5, true, 1, rows, rows - 1},
                          Case{7, false, 40, 8, 7}, Case{7, false, 0, 8, 0}}) {
        SCOPED_TRACE(testing::Message() << "unlock " << c.Unlock << " hasUnlock " << c.HasUnlock << " last " << c.Last);
        Record().UnlockLevelId = c.Unlock;
        Record().LastFightHasUnlock = c.HasUnlock;
        Record().LastFightLevelId = c.Last;
        FightTabPanel* tab = Reshow();
        EXPECT_EQ(tab->List()->DataCount(), c.Count);
        EXPECT_EQ(tab->SelectLevelIndex(), c.Selected);
        ASSERT_NE(tab->Level(), nullptr);
        // Indices start at 0 and level ids at 1, hence the offset.
        EXPECT_EQ(tab->Level()->Id, c.Selected + 1);
    }
}

TEST_F(LevelTabTest, TheFirstSelectionIsSilentAndALaterOneClicks) {
    EXPECT_EQ(Tab()->SelectLevelIndex(), 0);
    EXPECT_EQ(SoundCount(FightTabPanel::ClickSound), 0) << "the tab's first selection";
    Record().UnlockLevelId = 5;
    // The refresh grows the list but selects index 0 again, and an unchanged selection must stay
    // silent.
    FightTabPanel* tab = Reshow();
    EXPECT_EQ(SoundCount(FightTabPanel::ClickSound), 0) << "the same level again";
    tab->List()->JumpTo(3);
    EXPECT_EQ(tab->SelectLevelIndex(), 3);
    EXPECT_EQ(tab->Level()->Id, 4);
    EXPECT_EQ(SoundCount(FightTabPanel::ClickSound), 1);
}

TEST_F(LevelTabTest, TheNextLevelIsLockedAndItsStartDoesNothing) {
    Record().UnlockLevelId = 7;
    // Level 8 is the one entry past the seven unlocked levels, so the tab opens on the locked card
    // at index 7.
    Record().LastFightLevelId = 8;
    // Far more than the 5 a start costs, so a refused start can only come from the lock. The
    // missing dialog at the end confirms it.
    SetStamina(30);
    FightTabPanel* tab = Reshow();
    ASSERT_EQ(tab->Level()->Id, 8);
    LevelCell* card = Card(7);
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(Shown(Under(card->GetGameObject(), "Lock")));
    ASSERT_TRUE(Click(tab->Child("Content/StartBtn")));
    EXPECT_EQ(Fights(), 0);
    EXPECT_EQ(Record().MaterialNum(::MaterialInst::ID_TILI), 30);
    EXPECT_TRUE(Canvas().Modals().empty());
}

TEST_F(LevelTabTest, FourStaminaOpensTheStaminaDialogAndTakesNothing) {
    // One short of the price of 5, the closest value that must still be refused.
    SetStamina(4);
    FightTabPanel* tab = Reshow();
    ASSERT_TRUE(Click(tab->Child("Content/StartBtn")));
    EXPECT_EQ(Fights(), 0);
    EXPECT_EQ(Record().MaterialNum(::MaterialInst::ID_TILI), 4);
    EXPECT_NE(Top<GM::Buy2Modal>(), nullptr);
    EXPECT_TRUE(Shown(At("Match/MainPanel/FightTab")));
}

TEST_F(LevelTabTest, TheStartHidesTheTabSlidesTheBarsAwayAndOpensTheBattleSpendingAndSavingFive) {
    // Level 2 is neither the newest unlocked level nor the first, so the check on LastFightLevelId
    // below shows that the selected level was the one started.
    Record().UnlockLevelId = 3;
    Record().LastFightLevelId = 2;
    SetStamina(20);
    FightTabPanel* tab = Reshow();
    ASSERT_TRUE(Click(tab->Child("Content/StartBtn")));
    EXPECT_FALSE(Shown(At("Match/MainPanel/FightTab")));
    ASSERT_EQ(Fights(), 1);
    bool battleScreen = false;
    // A panel entry may have lost its object, so each one is tested before its name is read.
    for (const auto& panel : Canvas().Panels())
        if (eng::GameObject* go = panel.ui.Get()) battleScreen = battleScreen || go->Name() == "FightPanel";
    EXPECT_TRUE(battleScreen);
    // Long enough for both bars to finish sliding; their positions are compared with the end
    // points, not with a value on the way.
    Advance(1.6);
    EXPECT_NEAR(Y(At("Match/MainPanel/Bottom")), FightTabPanel::BottomAwayY, 1e-3);
    EXPECT_NEAR(Y(At("Match/MainPanel/Top")), FightTabPanel::TopAwayY, 1e-3);
    EXPECT_EQ(Record().LastFightLevelId, 2);
    EXPECT_FALSE(Record().LastFightHasUnlock);
    EXPECT_EQ(Record().Task(1).FinishNum, 5);
    // 20 - 5 = 15, read from the save and not from memory: the price must be stored when the
    // battle opens, not when it ends.
    EXPECT_EQ(Saved().MaterialNum(::MaterialInst::ID_TILI), 15);
}

// ---- the sweep ----

TEST_F(LevelTabTest, TheSweepButtonFollowsThePerfectClearAndTheDaysCounts) {
    struct Case {
        bool Perfect;
        int Stamina, Ad;
        bool Interactable, CostTiLi, CostAd, Text;
    };
    // Stamina sweeps are used up first, and adverts are offered only once those are at 0. With
    // both at 0, or without a perfect clear, the button is disabled but still shows the stamina
    // price. The Text child is hidden only while an advert is the price.
    for (const Case& c : {Case{true, 3, 3, true, true, false, true}, Case{true, 0, 2, true, false, true, false},
                          Case{true, 0, 0, false, false, false, true}, Case{false, 3, 3, false, true, false, true}}) {
        SCOPED_TRACE(testing::Message() << "perfect " << c.Perfect << " counts " << c.Stamina << "/" << c.Ad);
        Record().UnlockLevelId = 2;
        Record().LastFightLevelId = 1;
        Info(1).FinishType = c.Perfect ? FinishTypeEnum::Perfect : FinishTypeEnum::Success;
        Record().SaoDangRemainNum = c.Stamina;
        Record().SaoDangAdRemainNum = c.Ad;
        FightTabPanel* tab = Reshow();
        EXPECT_EQ(tab->ChildComponent<eng::Button>("Content/SaoDangBtn")->Interactable(), c.Interactable);
        EXPECT_EQ(Shown(tab->Child("Content/SaoDangBtn/Tip")), c.Interactable);
        EXPECT_EQ(Shown(tab->Child("Content/SaoDangBtn/CostTiLi")), c.CostTiLi);
        EXPECT_EQ(Shown(tab->Child("Content/SaoDangBtn/CostAd")), c.CostAd);
        EXPECT_EQ(Shown(tab->Child("Content/SaoDangBtn/Text")), c.Text);
    }
}

TEST_F(LevelTabTest, ASweepWithoutAPerfectClearOnlySaysSo) {
    Record().UnlockLevelId = 2;
    Record().LastFightLevelId = 1;
    Info(1).FinishType = FinishTypeEnum::Success;
    // Counts and stamina would both allow a sweep, so the missing perfect clear is the only reason
    // left to refuse it.
    Record().SaoDangRemainNum = 3;
    SetStamina(40);
    FightTabPanel* tab = Reshow();
    // The button is not interactable, yet its listener hears the click.
    ASSERT_TRUE(Click(tab->Child("Content/SaoDangBtn")));
    ASSERT_EQ(Toasts.size(), 1u);
    EXPECT_EQ(Toasts[0], T(FightTabPanel::NoPerfectTextId));
    EXPECT_EQ(Record().SaoDangRemainNum, 3);
    EXPECT_EQ(Record().MaterialNum(::MaterialInst::ID_TILI), 40);
}

TEST_F(LevelTabTest, AStaminaSweepFillsThePiggyBankToItsCapAndSavesBeforeTheDialog) {
    Record().UnlockLevelId = 2;
    Record().LastFightLevelId = 1;
    Info(1).FinishType = FinishTypeEnum::Perfect;
    Record().SaoDangRemainNum = 2;
    // Starts close to the cap so that one sweep's diamonds reach it. The bank must then hold
    // exactly the maximum, with the surplus dropped and not paid out as normal diamonds.
    Record().QianGuanZuanShi = 590;
    SetStamina(40);
    const int diamonds = Record().ZuanShi;
    FightTabPanel* tab = Reshow();
    ASSERT_TRUE(Click(tab->Child("Content/SaoDangBtn")));
    EXPECT_EQ(Record().QianGuanZuanShi, GameRuntimeData::QianGuanZuanShiMax());
    EXPECT_EQ(Record().ZuanShi, diamonds) << "a sweep's diamonds go to the piggy bank only";
    auto* dialog = Top<GM::BuySuccessModal>();
    ASSERT_NE(dialog, nullptr);
    // The rewards are already in the record when the dialog opens, so closing it must not add them
    // a second time.
    EXPECT_FALSE(dialog->IsCloseAddToSave());
    // The first three items have a fixed order: experience, diamonds, gold. More may follow, which
    // is why only a minimum size is asked for.
    ASSERT_GE(dialog->Items().size(), 3u);
    EXPECT_EQ(std::get<::MaterialInst>(dialog->Items()[0]).DataId, ::MaterialInst::ID_Exp);
    EXPECT_EQ(std::get<::MaterialInst>(dialog->Items()[1]).DataId, ::MaterialInst::ID_ZuanShi);
    EXPECT_EQ(std::get<::MaterialInst>(dialog->Items()[2]).DataId, ::MaterialInst::ID_JinBi);
    // Read while the dialog is still open, so quitting at this point loses nothing. The sweep took
    // one count, 2 to 1, and 15 stamina, 40 to 25.
    GameRuntimeData& saved = Saved();
    EXPECT_EQ(saved.SaoDangRemainNum, 1);
    EXPECT_EQ(saved.MaterialNum(::MaterialInst::ID_TILI), 25);
    EXPECT_EQ(saved.QianGuanZuanShi, GameRuntimeData::QianGuanZuanShiMax());
}

TEST_F(LevelTabTest, AnAdvertSweepUsesACountOnlyWhenTheVideoCompletes) {
    Record().UnlockLevelId = 2;
    Record().LastFightLevelId = 1;
    Info(1).FinishType = FinishTypeEnum::Perfect;
    // No stamina sweeps are left, which sends the click down the advert path.
    Record().SaoDangRemainNum = 0;
    Record().SaoDangAdRemainNum = 2;
    FightTabPanel* tab = Reshow();
    // The first video is closed before its reward, so the count must stay at 2 and no dialog may
    // appear. The same click with a completed video then takes one count and pays out.
    StartVideos(screens::Mode::CloseBeforeReward);
    Watch([&] { Click(tab->Child("Content/SaoDangBtn")); });
    EXPECT_EQ(Record().SaoDangAdRemainNum, 2);
    EXPECT_EQ(Top<GM::BuySuccessModal>(), nullptr);
    Video->SetMode(screens::Mode::Success);
    Watch([&] { Click(tab->Child("Content/SaoDangBtn")); });
    EXPECT_EQ(Record().SaoDangAdRemainNum, 1);
    EXPECT_NE(Top<GM::BuySuccessModal>(), nullptr);
}

// ---- share and community page ----

TEST_F(LevelTabTest, ShareGivesAHundredFirstNothingAgainThatDayAndThirtyTheNextDay) {
    int calls = 0;
    GM::AndroidJavaObject::OnCall = [&](const std::string&) { ++calls; };
    FightTabPanel* tab = Tab();
    EXPECT_TRUE(Shown(tab->Child("Buttons/Share/Tip")));
    // Returns the diamonds gained by one share. It holds the tab variable by reference, so
    // assigning a new tab below also changes the one it shares from.
    auto share = [&] {
        const int before = Record().ZuanShi;
        const int callsBefore = calls;
        tab->Share(tab->Child("Buttons/Share"));
        Advance(2.5);  // the picture, the frame's end and the diamonds' flight
        EXPECT_GT(calls, callsBefore) << "the plug-in is tried each time";
        return Record().ZuanShi - before;
    };
    EXPECT_EQ(share(), FightTabPanel::FirstShareZuanShi);
    EXPECT_FALSE(Shown(tab->Child("Buttons/Share/Tip")));
    EXPECT_EQ(Saved().ShareTime, now);
    tab = Tab();
    // An hour later it is 13:00 on the same date, so nothing is paid. Adding a day then reaches
    // the next date, where the smaller daily amount applies because the first share is over.
    now += 3600;
    EXPECT_EQ(share(), 0);
    now += Day;
    EXPECT_EQ(share(), FightTabPanel::ShareZuanShi);
}

TEST_F(LevelTabTest, TheSharePictureIsTheSpritesPixelsAsPng) {
    ASSERT_TRUE(FightTabPanel::WriteSharePicture());
    std::ifstream f(eng::Paths::DataDir() / FightTabPanel::ShareFile, std::ios::binary);
    // Opened in binary mode and read byte by byte: text mode could change line-end bytes on some
    // platforms and spoil the PNG.
    const std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    const auto picture = eng::Texture2D::DecodePNG(bytes);
    ASSERT_TRUE(picture.has_value());
    const eng::Sprite* sprite = eng::Sprite::Load(FightTabPanel::ShareSprite);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(picture->Width(), static_cast<int>(sprite->Size().X));
    EXPECT_EQ(picture->Height(), static_cast<int>(sprite->Size().Y));
    // Two opposite corners stand for the whole picture. They show a shifted or flipped copy
    // wherever those pixels differ, without comparing every pixel.
    EXPECT_EQ(picture->GetPixel(0, 0), sprite->Texture().GetPixel(0, 0));
    EXPECT_EQ(picture->GetPixel(picture->Width() - 1, picture->Height() - 1),
              sprite->Texture().GetPixel(picture->Width() - 1, picture->Height() - 1));
}

TEST_F(LevelTabTest, AnUnwritableDataFolderStillGrantsTheShare) {
    // Neither folder exists, so the picture has nowhere to go. The reward must not depend on the
    // file being written.
    eng::Paths::SetDataDir(eng::Paths::DataDir() / "missing" / "folder");
    FightTabPanel* tab = Tab();
    const int before = Record().ZuanShi;
    tab->Share(tab->Child("Buttons/Share"));
    Advance(2.5);
    EXPECT_EQ(Record().ZuanShi - before, FightTabPanel::FirstShareZuanShi);
}

TEST_F(LevelTabTest, TheCommunityPageGivesFiftyOnceADayAndOpensEveryTime) {
    const auto file = Dirs.Root() / "holdout.json";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the settings are pointed at it.
    std::ofstream(file) << R"json({"communityUrl": "https://example.org/community"})json";
    eng::DeploymentSettings::SetPath(file);
    FightTabPanel* tab = Tab();
    // Returns the diamonds gained by one visit. The wait covers the flight of the diamonds, since
    // the balance is read straight afterwards.
    auto visit = [&] {
        const int before = Record().ZuanShi;
        Click(tab->Child("LunTan"));
        Advance(2.5);
        return Record().ZuanShi - before;
    };
    EXPECT_EQ(visit(), FightTabPanel::LunTanZuanShi);
    EXPECT_EQ(Saved().LunTanTime, now);
    tab = Tab();
    EXPECT_EQ(visit(), 0);
    now += Day;
    EXPECT_EQ(visit(), FightTabPanel::LunTanZuanShi);
    // Three visits, two of them paid, and still three opened pages: the daily limit applies to the
    // reward only.
    EXPECT_EQ(OpenedUrls().size(), 3u);
}

// ---- the cards ----

TEST_F(LevelTabTest, ChestTwoNeedsHalfTheWallAndAPerfectOpensEveryChestLeft) {
    struct Case {
        FinishTypeEnum Type;
        int Blood;
        bool Claimed1;
        bool Can1, Can2, Can3;
    };
    // 49 and 50 bracket the limit for chest 2. The perfect case has chest 1 already claimed, so it
    // is no longer claimable while 2 and 3 are. The failed case keeps 80 % of the wall and still
    // opens nothing, so the wall alone is not enough.
    for (const Case& c : {Case{FinishTypeEnum::Success, 49, false, true, false, false},
                          Case{FinishTypeEnum::Success, 50, false, true, true, false},
                          Case{FinishTypeEnum::Perfect, 100, true, false, true, true},
                          Case{FinishTypeEnum::Fail, 80, false, false, false, false}}) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.Type) << " " << c.Blood);
        Record().UnlockLevelId = 2;
        Record().LastFightLevelId = 1;
        ::LevelInfo& info = Info(1);
        // Replaces the whole entry, because the previous case may have claimed chest 2 and its
        // flag would block the claim here. As info refers into the record, the flags have to be
        // set again after this.
        info = ::LevelInfo(1);
        info.IsPlayed = true;
        info.FinishType = c.Type;
        info.HouseRemainBloodPct = c.Blood;
        info.IsReceiveReward1 = c.Claimed1;
        Reshow();
        LevelCell* card = Card(0);
        ASSERT_NE(card, nullptr);
        const bool can[] = {c.Can1, c.Can2, c.Can3};
        for (int chest = 1; chest <= 3; ++chest) {
            // The animator of a chest's picture runs only while the chest can be claimed, so its
            // enabled state shows what the card decided.
            auto* animator = Under(card->GetGameObject(), "RewardList/" + std::to_string(chest) + "/Image")
                                 ->GetComponent<eng::Animator>();
            EXPECT_EQ(animator->Enabled(), can[chest - 1]) << chest;
        }
        if (c.Type == FinishTypeEnum::Perfect) {
            EXPECT_TRUE(Shown(Under(card->GetGameObject(), "RewardList/1/Get")));
        }
        // Chest 2: a claim, or only its preview.
        const int gold = Record().JinBi;
        card->OnChestClick(2);
        Frames(1);
        // Chest 2 pays 400 gold. A chest that cannot be claimed must leave the gold alone and show
        // its preview instead.
        EXPECT_EQ(Record().JinBi - gold, c.Can2 ? 400 : 0);
        EXPECT_EQ(Record().LevelInfo(1).IsReceiveReward2, c.Can2);
        EXPECT_EQ(Shown(Under(card->GetGameObject(), "RewardList/2/Get")), c.Can2);
        if (!c.Can2) {
            EXPECT_NE(eng::FindObjectOfType<GM::FightRewardPreviewPop>(), nullptr);
            EXPECT_EQ(SoundCount(LevelCell::ClickSound), 1);
        }
        CloseModals();
        // Previews are not modals, so CloseModals() does not remove them. The parent is destroyed
        // as well, or a preview left over could satisfy the next case's check.
        for (auto* pop : eng::FindObjectsOfType<GM::FightRewardPreviewPop>(true))
            eng::Object::Destroy(pop->GetGameObject()->GetTransform().Parent()->GetGameObject());
        // The sound check above expects exactly one click per case, so the list must not carry
        // over.
        Sounds.clear();
        Frames(1);
    }
}

TEST_F(LevelTabTest, ChestTwoDrawsThirtyDrawingsEachAtLeastTwo) {
    // The split is random, so it is drawn repeatedly; a single draw could meet the limits by
    // chance.
    for (int draw = 0; draw < 20; ++draw) {
        const std::vector<::MaterialInst> list = LevelCell::ChestRewards(2);
        ASSERT_EQ(list.size(), 8u);
        int sum = 0;
        // Entries 1 to 6 are the drawings, with ids 6 to 11 in that order. Six times the minimum
        // of 2 uses 12 of the 30, which leaves 18 to be spread.
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(list[1 + i].DataId, 6 + i);
            EXPECT_GE(list[1 + i].Num, 2);
            sum += list[1 + i].Num;
        }
        EXPECT_EQ(sum, 30);
        const int skill = list[7].DataId;
        EXPECT_TRUE((skill >= 14 && skill <= 26) || skill == 44) << skill;
    }
}

TEST_F(LevelTabTest, ACardScalesByItsDistanceFromTheCentreAndTheLargestIsOnTop) {
    Record().UnlockLevelId = 5;
    Reshow();
    LevelCell* card = Card(0);
    ASSERT_NE(card, nullptr);
    const float w = eng::RectTransform::Of(*card->GetGameObject())->SizeDelta().X;
    struct Case {
        float Widths, Scale;
        bool Last;
    };
    // The scale falls by 0.2 for each card width of distance: 1 - 0.2 * 0.45 = 0.91 and 1 - 0.2 *
    // 0.6 = 0.88. Somewhere between these two distances the card also moves from the last sibling,
    // drawn on top, to the first, drawn beneath the others.
    for (const Case& c : {Case{0, 1, true}, Case{0.45f, 0.91f, true}, Case{0.6f, 0.88f, false}}) {
        // The offset is given in card widths, so the cases hold whatever size the template has.
        // The card lands at the negative of the offset.
        card->UpdatePosition(0.5f, c.Widths * w);
        EXPECT_NEAR(card->GetTransform().LocalScale().X, c.Scale, 1e-4f);
        EXPECT_NEAR(eng::RectTransform::Of(*card->GetGameObject())->AnchoredPosition().X, -c.Widths * w, 1e-3f);
        eng::Transform* parent = card->GetTransform().Parent();
        const int index = card->GetTransform().GetSiblingIndex();
        EXPECT_EQ(index == parent->ChildCount() - 1, c.Last);
        EXPECT_EQ(index == 0, !c.Last);
    }
    EXPECT_EQ(LevelCell::MinutesSeconds(75), "01:15");
    // 3675 s is 61 min 15 s, but only the minutes within the hour are shown, so it reads the same
    // as 75 s.
    EXPECT_EQ(LevelCell::MinutesSeconds(3675), "01:15");
}

TEST_F(LevelTabTest, TheDetailListsTheZombiesAndSixOrSevenRewards) {
    const auto& rows = Base::Util::TablesUtil::Tables().TbLevel().DataList();
    const cfg::CfgLevel* without = nullptr;
    const cfg::CfgLevel* with = nullptr;
    // Takes the first row of each kind. The pointers stay valid because rows is a reference to the
    // table's own list, not a copy.
    for (const auto& row : rows) {
        if (!without && row.YongbingSuipian == 0) without = &row;
        if (!with && row.YongbingSuipian > 0) with = &row;
    }
    for (const auto& [level, rewards] : {std::pair{without, 6}, std::pair{with, 7}}) {
        // The table may lack one of the two kinds, and that half is then skipped. The assertion
        // after the loop makes sure at least one was tested.
        if (!level) continue;
        SCOPED_TRACE(level->Id);
        GM::LevelDetModal* modal = GM::LevelDetModal::Show(*level);
        ASSERT_NE(modal, nullptr);
        EXPECT_EQ(LiveChildren(modal->Child(GM::LevelDetModal::RewardListPath)), rewards);
        EXPECT_EQ(LiveChildren(modal->Child(GM::LevelDetModal::ZombieListPath)),
                  static_cast<int>(level->PreviewMonster.size()));
        CloseModals();
        Frames(1);
    }
    ASSERT_NE(without ? without : with, nullptr);
}

// ---- the map's preview ----

TEST_F(LevelTabTest, AMountedDeviceDrawsUnderThePreviewAndShowingAgainRebuildsIt) {
    // Both towers are unlocked but only the left one gets a device, so the preview has something
    // to draw.
    Unlock({P::LeftPaoTa, P::RightPaoTa});
    Mount(P::LeftPaoTa, 9);
    Reshow();
    const int once = LiveChildren(Preview());
    EXPECT_GE(once, 1);
    // Showing the tab again builds the preview anew. The count must stay the same, as children
    // kept from the first time would raise it.
    Reshow();
    EXPECT_EQ(LiveChildren(Preview()), once) << "no duplicates";
}

}  // namespace
}  // namespace leveltab
