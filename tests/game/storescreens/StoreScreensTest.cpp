// The store tab on the real main screen: chest rows and the opening screen with its pity counter and
// reveal, the odds, the gold and diamond packs, the gift pack's browsing and purchase, the resource offers
// and the month cards.
#include <algorithm>
#include <string>
#include <vector>

#include "Base/Util/TablesUtil.h"
#include "Gen/CfgBaoXiang.h"
#include "Gen/CfgLiBao.h"
#include "Gen/Tables.h"
#include "Main/UI/BaoXiangModal.h"
#include "Main/UI/BaoXiangOpenModal.h"
#include "Main/UI/BuyZuanShiModal.h"
#include "Main/UI/Common/BaoXiangItem.h"
#include "Main/UI/Common/JinBiLayout.h"
#include "Main/UI/Common/LevelLiBaoItem.h"
#include "Main/UI/Common/YueKaItem.h"
#include "Main/UI/Common/ZuanShiLayout.h"
#include "Main/UI/StoreTabPanel.h"
#include "Save/HouseEquipInst.h"
#include "Save/RecordHooks.h"
#include "engine/core/Random.h"
#include "game/itemscreens/ItemScreensFixture.h"

namespace storescreens {
namespace {

using GM::BaoXiangItem;
using GM::BaoXiangOpenModal;
using GM::StoreTabPanel;

// Returns the one set of tables the screens under test read as well, so a row changed through it
// changes what they see.
const cfg::Tables& Tab() { return Base::Util::TablesUtil::Tables(); }
const cfg::CfgBaoXiang& Chest(int id) { return Tab().TbBaoXiang().Get(id); }

// A table row changed for one scope (the loaded tables stay for the whole program).
template <class R>
class TableRowChange {
public:
    // Casts the const away and writes into the loaded row itself. The copy is taken here, before
    // the test can touch the row, so it holds the values to put back.
    explicit TableRowChange(const R& row) : _row(const_cast<R&>(row)), _was(row) {}
    // Runs on each way out of the test body, including the early return of a failed ASSERT, so
    // later tests meet the row as it was loaded.
    ~TableRowChange() { _row = _was; }
    // Not copyable, since two owners of one row would each write their own copy back and the later
    // one would win.
    TableRowChange(const TableRowChange&) = delete;
    TableRowChange& operator=(const TableRowChange&) = delete;
    // Gives write access to the live row. A change shows at once to code that reads the row
    // afterwards, but not to anything already built from it.
    R* operator->() { return &_row; }

private:
    R& _row;
    R _was;
};

// Fixture for the store tests. ShowStore brings up the tab, In and Row find objects below it, and
// OpenScreen and Results reach the chest opening screen. Record() is the live state the tests
// prepare and check, while Saved() is used for what must have reached the save.
class StoreTest : public itemscreens::ItemScreensTest {
protected:
    void SetUp() override {
        ItemScreensTest::SetUp();
        // Seeded after the base set-up, so whatever that draws cannot shift the sequence a test
        // starts from. Draws then repeat from run to run.
        eng::Random::Shared().Seed(72);
    }
    // Goes through the real bottom button and gives one frame for the tab to appear. Returns null
    // when the click fails or the content stays inactive, so callers that use the panel assert on
    // it first.
    StoreTabPanel* ShowStore() {
        if (!Click("Match/MainPanel/Bottom/StoreBtn")) return nullptr;
        Frames(1);
        eng::GameObject* content = At("Match/MainPanel/StoreTab/Content");
        return content && content->ActiveInHierarchy() ? content->GetComponent<StoreTabPanel>() : nullptr;
    }
    // Paths are relative to the panel's content object, which keeps the prefix in one place.
    static eng::GameObject* In(StoreTabPanel& tab, const std::string& path) {
        return tab.Child(std::string(StoreTabPanel::ContentPath) + "/" + path);
    }
    // Chest 3 has an object of its own outside the shared list; the other chests are children of
    // that list named by their id. Returns null when the object is missing.
    static BaoXiangItem* Row(StoreTabPanel& tab, int chest) {
        eng::GameObject* go =
            In(tab, chest == 3 ? "BaoXiangHouseEquip" : "BaoXiangLayoutItem/" + std::to_string(chest));
        return go ? go->GetComponent<BaoXiangItem>() : nullptr;
    }
    // The pity count the row's tip shows (its first parameter without the colour).
    static std::string TipCount(BaoXiangItem& row) {
        // Hands back the parameter exactly as stored, markup included, so expected values are
        // built with Counted(n). A missing text or an empty parameter list gives a marker that can
        // equal no count.
        auto* i18n = I18n(row.Child("Tip"));
        if (!i18n || i18n->ParamArr().empty()) return "<no tip>";
        return i18n->ParamArr()[0];
    }
    static std::string Counted(int n) { return "<color=#FFDA0D>" + std::to_string(n) + "</color>"; }
    static std::string ButtonText(eng::GameObject* go) {
        auto* text = go ? go->GetComponentInChildren<eng::Text>(true) : nullptr;
        return text ? text->GetText() : "<no text>";
    }
    // Searches from the last child back, so the newest screen wins, and skips objects being
    // destroyed because a closed screen can still be in the list. Returns null when no screen is
    // open or the panel is missing.
    BaoXiangOpenModal* OpenScreen() {
        eng::GameObject* second = At("Match/MainPanel/SecondPanel");
        for (int i = second ? Children(second) - 1 : -1; i >= 0; --i)
            if (auto* s = ChildAt(second, i)->GetComponent<BaoXiangOpenModal>();
                s && !ChildAt(second, i)->IsDestroying())
                return s;
        return nullptr;
    }
    // The opening screen's results in order, shown or not.
    static std::vector<eng::GameObject*> Results(BaoXiangOpenModal& screen) {
        // Hidden results are kept on purpose: the list can be taken once before the reveal and
        // counted again as it goes on.
        std::vector<eng::GameObject*> out;
        eng::GameObject* list = screen.Child(BaoXiangOpenModal::ListPath);
        for (int i = 0; i < Children(list); ++i)
            if (!ChildAt(list, i)->IsDestroying()) out.push_back(ChildAt(list, i));
        return out;
    }
    static int ShownCount(const std::vector<eng::GameObject*>& items) {
        return static_cast<int>(std::count_if(items.begin(), items.end(), [](eng::GameObject* g) { return Shown(g); }));
    }
    // Moves the stock by the difference through the record's own add and cost calls instead of
    // writing the number. With 3 in stock and a target of 10 it adds 7; with equal numbers it does
    // nothing.
    static void SetStock(int materialId, int num) {
        const int have = Record().MaterialNum(materialId);
        if (have < num) Record().AddMaterial(materialId, num - have);
        if (have > num) Record().CostMaterial(materialId, have - num);
    }
};

// ---- chests ----

TEST_F(StoreTest, ARowsPityCountGoesDownPerChestAndIsTenAgainAfterTheGuaranteedDraw) {
    // Two draws before the reset: the first lowers 2 to 1, the second finds 1, is the guaranteed
    // one and sets the counter to 10.
    Record().StoreBaoXiangMustRemainNum[1] = 2;
    Record().ZuanShi = 1000;
    StoreTabPanel* tab = ShowStore();
    ASSERT_NE(tab, nullptr);
    BaoXiangItem* row = Row(*tab, 1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(TipCount(*row), Counted(2));
    EXPECT_EQ(I18n(row->Child("Tip"))->ParamArr()[1], "<color=#047EFB>" + T("450") + "</color>");
    // The paid route: one opening costs 100 diamonds, hence 900 left of 1000.
    Click(row->Child("Btns/PriceBtn"));
    EXPECT_EQ(Record().ZuanShi, 900);
    BaoXiangOpenModal* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    // Three seconds outlast the reveal of a single result, which appears after 1.2 s.
    Advance(3);
    screen->ClickOutside();
    Frames(1);
    EXPECT_EQ(TipCount(*row), Counted(1)) << "set again when the opening screen closes";
    // The second draw skips the button and calls the screen directly; the row must still follow
    // when that screen closes.
    BaoXiangOpenModal::Show(Chest(1), 1);
    Advance(3);
    OpenScreen()->ClickOutside();
    Frames(1);
    EXPECT_EQ(TipCount(*row), Counted(10));
    // A chest row added after the save: due at the next draw, and no advert.
    Record().StoreBaoXiangMustRemainNum.erase(2);
    Record().BaoXiangIdToAdRemainNum.erase(2);
    row = Row(*tab, 2);
    // The row was filled when the store opened, so it is set again to read the record without the
    // two entries.
    row->Set(Chest(2));
    EXPECT_EQ(TipCount(*row), Counted(1));
    EXPECT_FALSE(Shown(row->Child("Btns/AdFreeBtn")));
    EXPECT_EQ(Record().StoreBaoXiangMustRemainNum.count(2), 0u) << "read without inserting";
}

TEST_F(StoreTest, ATenOpeningAcrossTheGuaranteeGivesOneGuaranteedResultAndLeavesTenMinusTheDrawsAfter) {
    // Every ordinary draw is forced to quality 1, so a result of quality 3 can only come from the
    // guarantee. The random sequence then has no influence on the count.
    TableRowChange<cfg::CfgBaoXiang> chest(Chest(1));
    // FloatField looks the column up by name and returns a const pointer, so the cast is needed to
    // write through it.
    for (int q = 2; q <= 6; ++q) *const_cast<float*>(chest->FloatField("Quality" + std::to_string(q) + "Prob")) = 0;
    chest->Quality1Prob = 1;
    // With the counter at 4, draws one to three lower it to 1 and the fourth is guaranteed and
    // resets it to 10. The remaining six draws lower it to 4.
    Record().StoreBaoXiangMustRemainNum[1] = 4;
    const size_t bag = Record().JingShiInsts.size();
    const int64_t opened = Record().BaoXiangOpenCount;
    ShowStore();
    BaoXiangOpenModal* screen = BaoXiangOpenModal::Show(Chest(1), 10);
    ASSERT_NE(screen, nullptr);
    // Asserted, not expected, because the loop below indexes these ten new entries. They are
    // appended in draw order, so bag + 3 is the fourth draw.
    ASSERT_EQ(Record().JingShiInsts.size(), bag + 10);
    int guaranteed = 0;
    for (size_t i = bag; i < bag + 10; ++i) guaranteed += Record().JingShiInsts[i]->Quality == 3 ? 1 : 0;
    EXPECT_EQ(guaranteed, 1);
    EXPECT_EQ(Record().JingShiInsts[bag + 3]->Quality, 3) << "the fourth draw found the counter at 1";
    EXPECT_EQ(Record().StoreBaoXiangMustRemainNum[1], 10 - 6);
    EXPECT_EQ(Record().BaoXiangOpenCount, opened + 10);
    // The saved counter has to match the saved items; one without the other would let a reload
    // change when the next guarantee falls due.
    EXPECT_EQ(Saved().StoreBaoXiangMustRemainNum[1], 4) << "saved with the draws";
    EXPECT_EQ(Saved().JingShiInsts.size(), bag + 10);
}

TEST_F(StoreTest, KeyButtonsFollowTheKeyCountAndNeverShowForTheDeviceChest) {
    // A key stock and whether the one-key and ten-key buttons should show for it. The stocks sit
    // on both sides of each limit: 0 and 1 for one opening, 9 and 10 for ten.
    struct Case {
        int keys;
        bool one, ten;
    };
    StoreTabPanel* tab = ShowStore();
    ASSERT_NE(tab, nullptr);
    for (const Case& c : {Case{0, false, false}, Case{1, true, false}, Case{9, true, false}, Case{10, true, true}}) {
        // The row is not set again here, so it has to follow the stock change by itself.
        SetStock(47, c.keys);
        BaoXiangItem* row = Row(*tab, 1);
        EXPECT_EQ(Shown(row->Child("Btns/YaoShiBtn")), c.one) << c.keys;
        EXPECT_EQ(Shown(row->Child("Btns/PriceBtn")), !c.one) << "keys replace the price: " << c.keys;
        if (c.one) {
            EXPECT_EQ(ButtonText(row->Child("Btns/YaoShiBtn")), std::to_string(c.keys) + "/1");
        }
        // The screen reads the keys after the opening was paid.
        BaoXiangOpenModal* screen = BaoXiangOpenModal::Show(Chest(1), 1);
        // Show draws without taking a key: with a stock of 1 the one-key button is still expected
        // on the screen.
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(Shown(screen->Child("OneYaoShiBtn")), c.one) << c.keys;
        EXPECT_EQ(Shown(screen->Child("OneBtn")), !c.one) << c.keys;
        EXPECT_EQ(Shown(screen->Child("TenYaoShiBtn")), c.ten) << c.keys;
        EXPECT_EQ(Shown(screen->Child("TenBtn")), !c.ten) << c.keys;
        // Ten openings cost 900, not ten times the single price of 100.
        EXPECT_EQ(TextOf(screen->Child("TenBtn/Cost/Value")), "900");
        // Lets the reveal finish, then closes the screen, so the next case starts with no screen
        // left open.
        Advance(2.5);
        screen->ClickOutside();
        Frames(1);
    }
    // Both stocks are filled to ten, so a lack of keys cannot be the reason the buttons stay
    // hidden for chest 3.
    SetStock(47, 10);
    SetStock(48, 10);
    Row(*tab, 3)->Set(Chest(3));
    EXPECT_FALSE(Shown(Row(*tab, 3)->Child("Btns/YaoShiBtn")));
    EXPECT_TRUE(Shown(Row(*tab, 3)->Child("Btns/PriceBtn")));
    BaoXiangOpenModal* screen = BaoXiangOpenModal::Show(Chest(3), 1);
    EXPECT_FALSE(Shown(screen->Child("OneYaoShiBtn")));
    EXPECT_FALSE(Shown(screen->Child("TenYaoShiBtn")));
}

TEST_F(StoreTest, TheDailyChestAdvertOpensOneChestAndARefusedAdvertChangesNothing) {
    StartVideos(screens::Mode::PlayFailure);
    // Exactly one advert is left for the day, so a single success must take the button away.
    Record().BaoXiangIdToAdRemainNum[1] = 1;
    StoreTabPanel* tab = ShowStore();
    ASSERT_NE(tab, nullptr);
    BaoXiangItem* row = Row(*tab, 1);
    ASSERT_TRUE(Shown(row->Child("Btns/AdFreeBtn")));
    int tips = 0;
    // The handler refers to a local variable and must be removed before the test ends. Only EXPECT
    // checks stand between Add and Remove, so no failure can return early and leave it registered.
    const int subscription = GameRuntimeData::OnUpdateMainTabTip.Add([&] { ++tips; });
    const int64_t opened = Record().BaoXiangOpenCount;
    Watch([&] { Click(row->Child("Btns/AdFreeBtn")); });
    // A failed advert uses up nothing: the daily allowance, the opening count and the screen stay
    // as they were, and the player can try again.
    EXPECT_EQ(Record().BaoXiangIdToAdRemainNum[1], 1);
    EXPECT_EQ(Record().BaoXiangOpenCount, opened);
    EXPECT_EQ(OpenScreen(), nullptr);
    // The same button is pressed again with only the advert's outcome changed, so the differences
    // below come from that outcome alone.
    Video->SetMode(screens::Mode::Success);
    Watch([&] { Click(row->Child("Btns/AdFreeBtn")); });
    EXPECT_EQ(Record().BaoXiangIdToAdRemainNum[1], 0);
    EXPECT_EQ(Record().BaoXiangOpenCount, opened + 1);
    EXPECT_NE(OpenScreen(), nullptr);
    EXPECT_FALSE(Shown(row->Child("Btns/AdFreeBtn")));
    EXPECT_GE(tips, 1);
    GameRuntimeData::OnUpdateMainTabTip.Remove(subscription);
    EXPECT_EQ(Saved().BaoXiangIdToAdRemainNum[1], 0);
}

TEST_F(StoreTest, DeviceDrawsGiveDevice9WithNoneOwnedAndDevice8WithOne) {
    Record().HouseEquipInsts.clear();
    // Starting at 10 keeps all five draws of this test clear of the guarantee: three leave the
    // counter at 7, two more at 5.
    Record().StoreBaoXiangMustRemainNum[3] = 10;
    ShowStore();
    BaoXiangOpenModal::Show(Chest(3), 3);
    ASSERT_EQ(Record().HouseEquipInsts.size(), 3u);
    // The owned devices are looked at once for the whole opening. Were they counted again after
    // each draw, the second and third would already see one owned.
    for (const auto& d : Record().HouseEquipInsts) EXPECT_EQ(d->DataId, 9) << "all see none owned";
    Advance(2);
    OpenScreen()->ClickOutside();
    Frames(1);
    // Leaves one device, so the next two draws land at indexes 1 and 2.
    Record().HouseEquipInsts.resize(1);
    BaoXiangOpenModal::Show(Chest(3), 2);
    ASSERT_EQ(Record().HouseEquipInsts.size(), 3u);
    EXPECT_EQ(Record().HouseEquipInsts[1]->DataId, 8);
    EXPECT_EQ(Record().HouseEquipInsts[2]->DataId, 8);
}

TEST_F(StoreTest, TheRevealShowsResultKAfterOnePointTwoPlusAFifthOfKAndAPressCompletesIt) {
    Record().ZuanShi = 5000;
    ShowStore();
    BaoXiangOpenModal* screen = BaoXiangOpenModal::Show(Chest(1), 10);
    ASSERT_NE(screen, nullptr);
    Frames(1);
    // All ten results exist from the start and are merely hidden, so this list stays valid while
    // the shown count grows.
    std::vector<eng::GameObject*> items = Results(*screen);
    ASSERT_EQ(items.size(), 10u);
    // Result k, counted from 0, appears at 1.2 + 0.2 k seconds: the first at 1.2, the second at
    // 1.4, the last at 3.0. The checks at 1.15, 1.25 and 1.45 s fall between these moments.
    Advance(1.15);
    EXPECT_EQ(ShownCount(items), 0);
    Advance(0.1);  // 1.25 s
    EXPECT_EQ(ShownCount(items), 1);
    Advance(0.2);  // 1.45 s
    EXPECT_EQ(ShownCount(items), 2);
    EXPECT_TRUE(screen->Revealing());
    // Read after the opening, so a charge made by the press below would show as a difference.
    const int diamonds = Record().ZuanShi;
    screen->ClickTen();
    EXPECT_EQ(ShownCount(items), 10) << "the press completes the reveal";
    EXPECT_FALSE(screen->Revealing());
    EXPECT_EQ(Record().ZuanShi, diamonds) << "and does nothing else";
    // A completed reveal must also have moved the last result away from the animation's position,
    // not just made it visible.
    EXPECT_NE(items[9]->GetTransform().Position(), screen->Child("Anim")->GetTransform().Position());
    // Within 1 s of the opening: nothing opens (and nothing is spent).
    const int64_t opened = Record().BaoXiangOpenCount;
    Advance(2);
    screen->ClickOne();
    EXPECT_EQ(Record().BaoXiangOpenCount, opened + 1) << "ready again after 1 s";
    EXPECT_EQ(Record().ZuanShi, diamonds - 100);
    screen->ClickCheck();
    // No time is advanced since the previous opening, so this press falls inside the one-second
    // limit.
    screen->ClickOne();
    EXPECT_EQ(Record().BaoXiangOpenCount, opened + 1) << "a second press within 1 s opens nothing";
    EXPECT_EQ(Record().ZuanShi, diamonds - 100);
    // Short diamonds: the diamond modal, nothing spent.
    Advance(2);
    // Half the price of one opening. The wait before it rules out the one-second limit as the
    // reason nothing opens.
    Record().ZuanShi = 50;
    screen->ClickOne();
    EXPECT_NE(Top<GM::BuyZuanShiModal>(), nullptr);
    EXPECT_EQ(Record().ZuanShi, 50);
    EXPECT_EQ(Record().BaoXiangOpenCount, opened + 1);
}

TEST_F(StoreTest, TheOddsListNoLineForWeightZeroAndWeightsAsPercentages) {
    // The weights are floats, yet the text must carry neither rounding noise nor needless
    // decimals: 0.125 keeps its half, 0.6 and 0.01 come out whole.
    EXPECT_EQ(GM::BaoXiangModal::Percent(0.125f), "12.5%");
    EXPECT_EQ(GM::BaoXiangModal::Percent(0.6f), "60%");
    EXPECT_EQ(GM::BaoXiangModal::Percent(0.01f), "1%");
    GM::BaoXiangModal* modal = GM::BaoXiangModal::Show(1);
    ASSERT_NE(modal, nullptr);
    Frames(1);
    eng::GameObject* list = modal->Child("Content/DescList");
    std::vector<std::string> lines;
    for (int i = 0; i < Children(list); ++i)
        if (!ChildAt(list, i)->IsDestroying()) lines.push_back(TextOf(ChildAt(list, i)));
    // Six qualities less the two weighted 0 leave four lines. The assert also guards the index
    // below.
    ASSERT_EQ(lines.size(), 4u) << "chest 1 weighs qualities 5 and 6 at 0";
    EXPECT_EQ(lines[0], "<color=#9196B8>" + T("448") + "</color> x1 60%");
    EXPECT_TRUE(Shown(modal->Child("Content/Image1")));
    EXPECT_FALSE(Shown(modal->Child("Content/Image2")));
    EXPECT_EQ(IdOf(modal->Child("Content/Title")), Chest(1).Name);
}

// ---- gold and diamond packs ----

TEST_F(StoreTest, TheFreeGoldPackOffersOneAdvertADayThenSellsForFiftyDiamondsAsOftenAsPaid) {
    StartVideos();
    // Marks today's advert as not yet watched, which is what makes the pack show the advert button
    // in place of the price.
    Record().StoreJinBiStoreIdLookedAd[1] = false;
    Record().ZuanShi = 1000;
    StoreTabPanel* tab = ShowStore();
    ASSERT_NE(tab, nullptr);
    eng::GameObject* free = In(*tab, "JinBiGroup/1");
    ASSERT_NE(free, nullptr);
    EXPECT_TRUE(Shown(Under(free, "AdFreeBtn")));
    EXPECT_FALSE(Shown(Under(free, "PriceBtn")));
    const int gold = Record().JinBi;
    Watch([&] { Click(Under(free, "AdFreeBtn")); });
    EXPECT_EQ(Record().JinBi, gold + 2000);
    EXPECT_EQ(Record().ZuanShi, 1000);
    EXPECT_TRUE(Record().StoreJinBiStoreIdLookedAd[1]);
    EXPECT_FALSE(Shown(Under(free, "AdFreeBtn")));
    EXPECT_TRUE(Shown(Under(free, "PriceBtn")));
    EXPECT_EQ(ButtonText(Under(free, "PriceBtn")), "50");
    // Three purchases take 3 x 50 = 150 diamonds, leaving 850. Each gives 2000 gold, so with the
    // advert's 2000 the total gain is 8000.
    for (int i = 0; i < 3; ++i) Click(Under(free, "PriceBtn"));
    EXPECT_EQ(Record().ZuanShi, 850);
    EXPECT_EQ(Record().JinBi, gold + 8000);
    // A priced pack: unlimited for its price.
    eng::GameObject* priced = In(*tab, "JinBiGroup/2");
    EXPECT_FALSE(Shown(Under(priced, "AdFreeBtn")));
    EXPECT_EQ(ButtonText(Under(priced, "PriceBtn")), "100");
    // Four purchases at 100 bring 850 down to 450, and each adds 12000 gold.
    for (int i = 0; i < 4; ++i) Click(Under(priced, "PriceBtn"));
    EXPECT_EQ(Record().ZuanShi, 450);
    EXPECT_EQ(Record().JinBi, gold + 8000 + 4 * 12000);
    Record().ZuanShi = 10;
    Click(Under(priced, "PriceBtn"));
    EXPECT_NE(Top<GM::BuyZuanShiModal>(), nullptr);
    EXPECT_EQ(Record().ZuanShi, 10);
}

TEST_F(StoreTest, ADiamondPackShowsFirstUntilItsFirstCompletionWhateverTheDaysAndOnlyThreeShow) {
    StartVideos();
    StoreTabPanel* tab = ShowStore();
    ASSERT_NE(tab, nullptr);
    eng::GameObject* group = In(*tab, "ZuanShiGroup");
    // A fourth pack must exist for the check that it is hidden to mean anything.
    ASSERT_EQ(Children(group), 4);
    EXPECT_FALSE(Shown(ChildAt(group, 3))) << "only the first three children";
    eng::GameObject* pack = In(*tab, "ZuanShiGroup/1");
    ASSERT_NE(pack, nullptr);
    EXPECT_TRUE(Shown(Under(pack, "First")));
    EXPECT_EQ(TextOf(Under(pack, "First/Value")), "+60");
    EXPECT_EQ(SuffixOf(Under(pack, "Name")), "");
    Record().RefreshReward();  // a new day
    tab->Refresh();
    EXPECT_TRUE(Shown(Under(pack, "First")));
    // Taken after the day change, so anything that change grants is not counted as the pack's
    // reward.
    const int diamonds = Record().ZuanShi;
    Watch([&] { Click(Under(pack, "AdProgressBtn")); });
    Watch([&] { Click(Under(pack, "AdProgressBtn")); });
    EXPECT_EQ(Record().ZuanShi, diamonds + 120);
    EXPECT_FALSE(Shown(Under(pack, "First"))) << "hidden at once by the finish action";
    // A second day change, now after the completion: the first-time bonus belongs to the pack's
    // whole life, so it must not come back with the daily counts.
    Record().RefreshReward();
    In(*tab, "ZuanShiGroup")->GetComponent<GM::ZuanShiLayout>()->Refresh();
    EXPECT_FALSE(Shown(Under(pack, "First")));
    // Three completions a day.
    Record().StoreZuanShiStoreIdBuyRemainNum[1] = 0;
    Click(Under(pack, "AdProgressBtn"));
    ASSERT_FALSE(Toasts.empty());
    EXPECT_EQ(Toasts.back(), T("1116") + ":0");
}

// ---- the store ----

TEST_F(StoreTest, TheTopBarsGoldAndDiamondButtonsOpenTheStoreAtItsPackSections) {
    for (const char* button : {"Match/MainPanel/Top/JinBi", "Match/MainPanel/Top/Zuan"}) {
        // Leaves the store first; otherwise the second button would find it already open and the
        // check would prove nothing.
        Click("Match/MainPanel/Bottom/RoleBtn");
        Frames(1);
        ASSERT_TRUE(Click(button)) << button;
        Frames(1);
        eng::GameObject* content = At("Match/MainPanel/StoreTab/Content");
        ASSERT_NE(content, nullptr);
        EXPECT_TRUE(content->ActiveInHierarchy()) << button;
    }
    EXPECT_EQ(Logs.Count(eng::LogType::Error), 0) << "the scroll targets are found";
}

TEST_F(StoreTest, TheLastResourceBuyHidesItsButtonAndTheLoweredCountSurvivesAReload) {
    // Entry 1 has one purchase left and entry 3 has two, so a single purchase uses up the first
    // row while the second stays on sale.
    Record().StoreMaterialStoreIdRemainBuyNum = {{1, 1}, {3, 2}};
    Record().ZuanShi = 1000;
    StoreTabPanel* tab = ShowStore();
    ASSERT_NE(tab, nullptr);
    eng::GameObject* list = In(*tab, "ZiYuanLayoutItem");
    ASSERT_EQ(Children(list), 2);
    eng::GameObject* stamina = ChildAt(list, 0);
    EXPECT_EQ(TextOf(Under(stamina, "IconBg/Num")), "x10");
    EXPECT_EQ(ButtonText(Under(stamina, "PriceBtn")), "50");
    const int have = Record().MaterialNum(46);
    Click(Under(stamina, "PriceBtn"));
    EXPECT_EQ(Record().ZuanShi, 950);
    EXPECT_EQ(Record().MaterialNum(46), have + 10) << "granted at the purchase";
    EXPECT_FALSE(Shown(Under(stamina, "PriceBtn")));
    EXPECT_TRUE(Shown(Under(ChildAt(list, 1), "PriceBtn")));
    Canvas().CloseModal();
    Frames(1);
    GameRuntimeData& saved = Saved();
    EXPECT_EQ(saved.StoreMaterialStoreIdRemainBuyNum[1], 0);
    EXPECT_EQ(saved.MaterialNum(46), have + 10);
    EXPECT_EQ(saved.ZuanShi, 950);
}

TEST_F(StoreTest, TheGiftPackBrowsesRightUpToTheFirstLockedAndLeftDownToPackTwo) {
    // Levels up to 10 count as passed. Packs 2 and 3 can therefore be bought, and pack 4, which
    // needs level 15, is the first locked one.
    Record().UnlockLevelId = 11;  // packs of levels 5 and 10 passed
    StoreTabPanel* tab = ShowStore();
    ASSERT_NE(tab, nullptr);
    // Looked up again at each use because browsing may replace the item. Going backwards past
    // objects being destroyed finds the current one, not the one on its way out.
    auto shown = [&]() -> GM::LevelLiBaoItem* {
        eng::GameObject* holder = In(*tab, "LevelLiBaoLayout");
        for (int i = Children(holder) - 1; i >= 0; --i)
            if (!ChildAt(holder, i)->IsDestroying()) return ChildAt(holder, i)->GetComponent<GM::LevelLiBaoItem>();
        return nullptr;
    };
    ASSERT_NE(shown(), nullptr);
    EXPECT_EQ(shown()->LiBao()->Id, 2);
    // The click handlers take the id of the pack now shown. Pack 2 is the lower end, so nothing
    // changes.
    tab->ClickLeft(2);
    EXPECT_EQ(shown()->LiBao()->Id, 2);
    tab->ClickRight(2);
    tab->ClickRight(3);
    EXPECT_EQ(shown()->LiBao()->Id, 4);
    // The locked pack itself can be seen, as a preview with its level text in place of the price,
    // but nothing beyond it.
    tab->ClickRight(4);
    EXPECT_EQ(shown()->LiBao()->Id, 4) << "stops at the first locked pack";
    EXPECT_FALSE(Shown(shown()->Child("PriceBtn")));
    EXPECT_TRUE(Shown(shown()->Child("UnlockTip")));
    EXPECT_EQ(TextOf(shown()->Child("UnlockTip")), "通关第15关后可购买");
    // Uses the item's own button this time, which shows that it passes on the id of the shown
    // pack.
    Click(shown()->Child("LeftBtn"));
    EXPECT_EQ(shown()->LiBao()->Id, 3);
    EXPECT_TRUE(Shown(shown()->Child("PriceBtn")));
    // Every pack bought: the last in table order.
    Record().StoreLevelLiBaoBuyedIds = {8, 2, 3, 4, 5, 6, 7};
    // The bought list starts with 8 and ends with 7, so the answer 8 must come from the table's
    // order and not from the order of buying.
    EXPECT_EQ(StoreTabPanel::FirstLiBao()->Id, 8);
}

TEST_F(StoreTest, AGiftPackGrantsItsGoodsAndDeviceOnceAndAShortListIsNeitherShownNorGranted) {
    // The second material list is cut to an id without an amount. Such a list must be skipped by
    // both the display and the grant, and the row is put back at the end of the test.
    TableRowChange<cfg::CfgLiBao> pack(Tab().TbLiBao().Get(2));
    pack->Material2 = {28};
    // Level 5 has been passed, so pack 2 is on sale.
    Record().UnlockLevelId = 6;
    Record().ZuanShi = 1000;
    const int gold = Record().JinBi, stone27 = Record().MaterialNum(27), stone28 = Record().MaterialNum(28);
    const size_t devices = Record().HouseEquipInsts.size();
    StoreTabPanel* tab = ShowStore();
    ASSERT_NE(tab, nullptr);
    eng::GameObject* item = ChildAt(In(*tab, "LevelLiBaoLayout"), 0);
    eng::GameObject* rewards = Under(item, "RewardList");
    // Counted before the purchase; the short list would have made a fourth entry.
    EXPECT_EQ(Children(rewards), 3) << "the device and two material lists";
    Click(Under(item, "PriceBtn"));
    EXPECT_EQ(Record().ZuanShi, 700);
    EXPECT_EQ(Record().MaterialNum(27), stone27 + 50);
    EXPECT_EQ(Record().MaterialNum(28), stone28);
    EXPECT_EQ(Record().JinBi, gold + 10000);
    // Asserted first, since the lines below read the last device and must be looking at the one
    // just granted.
    ASSERT_EQ(Record().HouseEquipInsts.size(), devices + 1);
    EXPECT_EQ(Record().HouseEquipInsts.back()->DataId, 19);
    EXPECT_EQ(Record().HouseEquipInsts.back()->Quality, 4);
    EXPECT_TRUE(Shown(Under(item, "Buyed")));
    EXPECT_FALSE(Shown(Under(item, "PriceBtn")));
    // The price button is hidden by now, so the handler is called directly: the purchase itself
    // has to refuse a pack already bought.
    item->GetComponent<GM::LevelLiBaoItem>()->ClickPrice();
    EXPECT_EQ(Record().ZuanShi, 700) << "bought once";
    EXPECT_EQ(Saved().StoreLevelLiBaoBuyedIds, std::vector<int>{2});
}

TEST_F(StoreTest, AnExpiredMonthCardIsRemovedAndSavedAndThePrivilegeCardAtLevelTwoHasNoProgressButton) {
    const int64_t now = RecordHooks::Now();
    // Five seconds past the end of the card's time. Opening the store is all it takes to remove
    // it.
    Record().MapKeyToBuyTime[GameRuntimeData::BuyTimeYueKa1] = now - GM::YueKaItem::CardSeconds - 5;
    // Bought an hour ago, so a 30-day card has 29 days and 23 hours left, the text expected below.
    Record().MapKeyToBuyTime[GameRuntimeData::BuyTimeYueKa2] = now - 3600;
    Record().YueKa2Level = 2;
    StoreTabPanel* tab = ShowStore();
    ASSERT_NE(tab, nullptr);
    eng::GameObject* month = In(*tab, "YueKaLayoutItem/YueKaItem1");
    EXPECT_TRUE(Shown(Under(month, "NoBuy")));
    EXPECT_TRUE(Shown(Under(month, "AdProgressBtn")));
    EXPECT_FALSE(Shown(Under(month, "TimeBg")));
    EXPECT_EQ(Children(Under(month, "RewardList")), 4);
    eng::GameObject* privilege = In(*tab, "YueKaLayoutItem/YueKaItem2");
    EXPECT_FALSE(Shown(Under(privilege, "AdProgressBtn")));
    EXPECT_TRUE(Shown(Under(privilege, "BuyedImage")));
    EXPECT_EQ(SuffixOf(Under(privilege, "Tip")), " Lv2");
    EXPECT_EQ(TextOf(Under(privilege, "TimeBg/Text")), "29d 23h");
    EXPECT_EQ(TextOf(Under(privilege, "Android/TipFree2")), "完全免广告(已激活)");
    // The entry must be gone from the save, not set to zero. count looks for the key without
    // inserting it, as the index operator would.
    EXPECT_EQ(Saved().MapKeyToBuyTime.count(GameRuntimeData::BuyTimeYueKa1), 0u);
    Click(In(*tab, "YueKaLayoutItem/YueKaItem2/Android/TipFree1/Help"));
    ASSERT_FALSE(Toasts.empty());
    EXPECT_EQ(Toasts.back(), StoreTabPanel::PrivilegeHelpTip);
}

}  // namespace
}  // namespace storescreens
