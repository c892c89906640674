// The zombie archive and the zombie detail: first taps pay by type, claim all, what is listed, the boss
// placeholders and the silhouettes.
#include <string>

#include "Base/Util/TablesUtil.h"
#include "BuildingScreensFixture.h"
#include "Gen/CfgZombie.h"
#include "Gen/Tables.h"
#include "Main/UI/ZombieDetModal.h"
#include "Main/UI/ZombiePanel.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/res/Catalogues.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace buildingscreens {
namespace {

using GM::ZombiePanel;

// Drives the archive panel with real clicks and checks each result in two places, the record and
// the visible parts of the entries. SetUp empties the met and rewarded ids, so a test writes
// ZombieUnlockIds itself, and does so before Open when the panel has to show those kinds. A tap or
// claim-all starts a payout, Land lets it arrive, and only then are the diamonds compared. Filter
// changes the list, so Entries is read again after it.
class ArchiveTest : public BuildingScreensTest {
protected:
    void SetUp() override {
        BuildingScreensTest::SetUp();
        Record().ZombieUnlockIds.clear();
        Record().ZombieRewardReceivedIds.clear();
        // Starting from zero lets the tests compare whole totals, such as 10 + 50 + 50, instead of
        // differences.
        Record().ZuanShi = 0;
    }
    ZombiePanel* Open() { return OpenSecond<ZombiePanel>(ZombiePanel::TemplatePath); }
    std::vector<eng::GameObject*> Entries(ZombiePanel& panel) { return Live(panel.Child(ZombiePanel::ListPath)); }
    // A failed ASSERT_TRUE in here leaves only this helper; the calling test records the failure
    // and runs on.
    void Filter(ZombiePanel& panel, const char* type) {
        ASSERT_TRUE(Click(panel.Child(std::string("TypeList/") + type)));
        Frames(1);
    }
    // The diamonds' fly lands after 1.7 s and more.
    void Land() { Advance(3); }
    static const cfg::CfgZombie& Z(int id) { return Base::Util::TablesUtil::Tables().TbZombie().Get(id); }
};

TEST_F(ArchiveTest, FirstTapsPayByTypeAndLaterTapsOpenTheDetail) {
    // Takes the first listed kind of type 2 from the panel's own order, because the loop below
    // taps the first entry of each filter and expects it to be this id.
    const int elite = ZombiePanel::Kinds("2").front()->Id;
    Record().ZombieUnlockIds = {1, elite, 64};
    ZombiePanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(ZombiePanel::ZombieRewardZuanshi(1), 10);
    EXPECT_EQ(ZombiePanel::ZombieRewardZuanshi(elite), 30);
    EXPECT_EQ(ZombiePanel::ZombieRewardZuanshi(64), 50);
    struct Case {
        const char* Type;
        int Id, Diamonds;
    };
    // Running sum over the three claims: 10, then 40, then 90. The later check after the second
    // tap proves that opening the detail adds nothing.
    int total = 0;
    for (const Case& c : {Case{"1", 1, 10}, Case{"2", elite, 30}, Case{"3", 64, 50}}) {
        SCOPED_TRACE(c.Id);
        Filter(*panel, c.Type);
        eng::GameObject* entry = Entries(*panel).front();
        EXPECT_EQ(TextOf(Under(entry, "Name")), T(Z(c.Id).Name));
        EXPECT_TRUE(Shown(Under(entry, "Reward")));
        ASSERT_TRUE(Click(entry));
        Land();
        total += c.Diamonds;
        EXPECT_EQ(Record().ZuanShi, total);
        EXPECT_FALSE(Shown(Under(entry, "Reward")));
        // Taps the same entry object again, so a claim has to update the entry in place;
        // rebuilding the list here would leave this pointer stale.
        ASSERT_TRUE(Click(entry));
        Frames(1);
        auto* detail = Top<GM::ZombieDetModal>();
        ASSERT_NE(detail, nullptr);
        EXPECT_EQ(IdOf(detail->Child("Content/Name")), Z(c.Id).Name);
        EXPECT_EQ(Record().ZuanShi, total);
        CloseTop();
    }
    // The three met kinds have each been claimed by a single tap, which leaves claim-all nothing
    // to pay.
    EXPECT_FALSE(panel->Child("OkBtn")->GetComponent<eng::Button>()->Interactable());
}

TEST_F(ArchiveTest, ClaimAllPaysEveryMetKindInOneFlyAlsoKindsNotListed) {
    // Kind 70 is met but lies outside the listed ids, which stay below 69, so its reward can only
    // be reached through claim-all.
    Record().ZombieUnlockIds = {1, 64, 70};
    ZombiePanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    for (const auto* z : ZombiePanel::Kinds("")) EXPECT_LT(z->Id, 69);
    Filter(*panel, "3");
    for (eng::GameObject* e : Entries(*panel)) EXPECT_NE(TextOf(Under(e, "Name")), T(Z(70).Name));
    // Claims while the type 1 filter is active: the payout must cover the record's met kinds, not
    // just the entries on screen.
    Filter(*panel, "1");
    EXPECT_TRUE(panel->Child("OkBtn")->GetComponent<eng::Button>()->Interactable());
    ASSERT_TRUE(Click(panel->Child("OkBtn")));
    Land();
    EXPECT_EQ(Record().ZuanShi, 10 + 50 + 50);
    EXPECT_EQ(Record().ZombieRewardReceivedIds, (std::vector<int>{1, 64, 70}));
    EXPECT_FALSE(Record().ZombieHasUnReceiveReward());
    for (eng::GameObject* e : Entries(*panel)) EXPECT_FALSE(Shown(Under(e, "Reward")));
    EXPECT_FALSE(panel->Child("OkBtn")->GetComponent<eng::Button>()->Interactable());
    // A non-interactable claim-all swallows taps.
    ASSERT_TRUE(Click(panel->Child("OkBtn")));
    Land();
    EXPECT_EQ(Record().ZuanShi, 110);
}

TEST_F(ArchiveTest, ClaimAllOfANormalAndABossKindPaysSixty) {
    Record().ZombieUnlockIds = {2, 65};
    ZombiePanel* panel = Open();
    ASSERT_TRUE(Click(panel->Child("OkBtn")));
    Land();
    EXPECT_EQ(Record().ZuanShi, 60);
    // The live record alone is not enough: the payout of 10 + 50 must also be in the saved state.
    EXPECT_EQ(Saved().ZuanShi, 60);
}

TEST_F(ArchiveTest, KindsNotMetShowSilhouettesAndTheBossFilterEndsWithNumberedPlaceholders) {
    ZombiePanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    std::vector<eng::GameObject*> entries = Entries(*panel);
    ASSERT_EQ(entries.size(), 9u);
    EXPECT_EQ(TextOf(Under(entries[0], "Name")), "????");
    EXPECT_TRUE(Shown(Under(entries[0], "Lock")));
    EXPECT_FALSE(Shown(Under(entries[0], "Icon")));
    EXPECT_TRUE(Shown(Under(entries[0], "Lock/Icon")));
    // A tap on a kind not met pays nothing.
    ASSERT_TRUE(Click(entries[0]));
    Land();
    EXPECT_EQ(Record().ZuanShi, 0);
    EXPECT_TRUE(Record().ZombieRewardReceivedIds.empty());

    Filter(*panel, "3");
    EXPECT_FALSE(Shown(panel->Child("PageList/Page3")));
    EXPECT_FALSE(Shown(panel->Child("PageList/Page4")));
    const size_t bosses = ZombiePanel::Kinds("3").size();
    entries = Entries(*panel);
    ASSERT_EQ(entries.size(), 9u);
    // Real bosses fill indices 0 to bosses - 1, so this index is the first placeholder. It needs
    // fewer than nine bosses, otherwise the first page has no such entry.
    eng::GameObject* first = entries[bosses];
    EXPECT_TRUE(Shown(Under(first, "Lock/Boss")));
    EXPECT_FALSE(Shown(Under(first, "Lock/Icon")));
    EXPECT_EQ(Under(first, "Lock/Boss")->GetComponent<eng::Image>()->GetSprite()->Path(), "ZombieBoss/1");
    // Page 2 holds the placeholders that exist; page 3 is beyond them and empty.
    panel->SetCurrentPage(1);
    Frames(1);
    int placeholders = 0;
    // Counts up to the first missing sprite, so the numbering must run from 1 without gaps.
    for (int k = 1; eng::Sprites::Exists("ZombieBoss/" + std::to_string(k)); ++k) ++placeholders;
    // The first page takes nine of the combined list and the second shows the rest, at most nine.
    // With 6 bosses and 8 placeholders that is 14 - 9 = 5. The subtraction is unsigned and relies
    // on the full first page checked above.
    EXPECT_EQ(Entries(*panel).size(), std::min<size_t>(9, bosses + placeholders - 9));
    panel->SetCurrentPage(3);
    Frames(1);
    EXPECT_TRUE(Entries(*panel).empty());
    // Another filter shows the four page buttons again and starts on page 1.
    Filter(*panel, "2");
    EXPECT_TRUE(Shown(panel->Child("PageList/Page4")));
    EXPECT_EQ(panel->CurrentPage(), 0);
    EXPECT_TRUE(Shown(panel->Child("PageList/Page1/Select")));
}

TEST_F(ArchiveTest, TheDetailShowsASilhouetteForAKindNotMetUnlessTheLockIsIgnored) {
    auto black = [&](bool ignore) {
        GM::ZombieDetModal::Show(Z(3), ignore);
        Frames(1);
        auto* modal = Top<GM::ZombieDetModal>();
        if (!modal) {
            // The lambda returns a value, so a fatal ASSERT cannot be used. The recorded failure
            // matters because the returned false would satisfy the two EXPECT_FALSE calls.
            ADD_FAILURE() << "no detail";
            return false;
        }
        const eng::Color c = modal->ChildComponent<eng::SkeletonAnimation>("Content/Icon")->Tint;
        CloseTop();
        return c.R == 0 && c.G == 0 && c.B == 0;
    };
    EXPECT_TRUE(black(false));
    EXPECT_FALSE(black(true));
    Record().ZombieUnlockIds = {3};
    EXPECT_FALSE(black(false));
}

}  // namespace
}  // namespace buildingscreens
