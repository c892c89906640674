// The advert progress button over the goods table, and the item detail's lines.
#include <string>

#include "Base/Util/TablesUtil.h"
#include "Gen/CfgLevel.h"
#include "Gen/CfgMaterial.h"
#include "Main/UI/Common/AdProgressBtn.h"
#include "Main/UI/WuPinDetModal.h"
#include "SDK/IAPManager.h"
#include "ScreensFixture.h"

namespace screens {
namespace {

using GM::AdProgressBtn;

class AdProgressTest : public ScreensTest {
protected:
    AdProgressBtn* MakeButton(const std::string& goods) {
        // Uses the button's own template under the canvas; a missing template gives null, which
        // callers assert on.
        eng::GameObject* go = eng::Templates::Instantiate(AdProgressBtn::TestTemplatePath, &Canvas().GetTransform());
        if (!go) return nullptr;
        auto* button = go->GetComponent<AdProgressBtn>();
        button->SetGoodsId(goods);
        Frames(1);
        return button;
    }
    static std::string Progress(AdProgressBtn* b) { return TextOf(b->Child("Text")); }
    // Looks the entry up with find, because operator[] would insert a zero into the record being
    // checked.
    static int Count(const std::string& goods) {
        auto it = Record().GoodsIdToAdNum.find(goods);
        return it == Record().GoodsIdToAdNum.end() ? 0 : it->second;
    }
};

TEST_F(AdProgressTest, DiamondPackDoublesItsFirstGrantOnceAndCountsTheDay) {
    StartVideos();
    AdProgressBtn* b = MakeButton("Diamond1");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->AdLevel(), Base::Util::AdType::ZuanShi);
    EXPECT_EQ(Progress(b), "0/2");
    int finished = 0;
    b->Set([&] { ++finished; });
    const int diamonds = Record().ZuanShi;
    // The first of two videos only moves the counter, which must already be on disk at that point;
    // diamonds come with the second.
    Watch([&] { Click(b->GetGameObject()); });
    EXPECT_EQ(Progress(b), "1/2");
    EXPECT_EQ(Record().ZuanShi, diamonds);
    EXPECT_EQ(Saved().GoodsIdToAdNum["Diamond1"], 1);
    Toasts.clear();
    Watch([&] { b->Click(); });
    // 120 is the doubled first grant of a 60 diamond pack. The flag set here ends the doubling, so
    // the next two videos add 60 and the total gain becomes 180.
    EXPECT_EQ(Record().ZuanShi, diamonds + 120);
    EXPECT_TRUE(Record().StoreZuanShiStoreIdBuyed[1]);
    EXPECT_EQ(Progress(b), "0/2");
    ASSERT_FALSE(Toasts.empty());
    // The toast gives the grants left today: 2 after the first, 1 after the second.
    EXPECT_EQ(Toasts.back(), T("1116") + ":2");
    // The callback given to Set runs on the grant and not for the video that merely counted.
    EXPECT_EQ(finished, 1);
    EXPECT_GT(Record().HuoDongTotalChongZhi, 0) << "counted as top-up";
    Watch([&] { b->Click(); });
    Watch([&] { b->Click(); });
    EXPECT_EQ(Record().ZuanShi, diamonds + 180);
    EXPECT_EQ(Toasts.back(), T("1116") + ":1");
    // No grants left today: the tip before any video.
    Record().StoreZuanShiStoreIdBuyRemainNum[1] = 0;
    const int shown = Video->ShowCount();
    b->Click();
    EXPECT_EQ(Toasts.back(), T("1116") + ":0");
    EXPECT_EQ(Video->ShowCount(), shown);
}

TEST_F(AdProgressTest, ProgressSurvivesARestart) {
    StartVideos();
    // Starting at 18 of 20 leaves two videos: one that must survive a reload as 19, and one that
    // grants and returns the counter to 0.
    Record().GoodsIdToAdNum["Diamond3"] = 18;
    AdProgressBtn* b = MakeButton("Diamond3");
    Watch([&] { b->Click(); });
    EXPECT_EQ(Saved().GoodsIdToAdNum["Diamond3"], 19) << "reloaded from disk";
    b->Refresh();
    EXPECT_EQ(Progress(b), "19/20");
    const int diamonds = Record().ZuanShi;
    Watch([&] { b->Click(); });
    EXPECT_EQ(Record().ZuanShi, diamonds + 1500);
    EXPECT_EQ(Count("Diamond3"), 0);
}

struct UnlockCase {
    const char* Goods;
    int Videos;
    // Tells from the record whether the goods were handed over; it is asked one click before the
    // end and again after the last.
    std::function<bool()> Granted;
};

TEST_F(AdProgressTest, UnlockGoodsAfterTheirVideoCount) {
    // Level1 videos are skipped by the privilege card and grant at once.
    const std::vector<UnlockCase> cases = {
        {"weapon5", 15,
         [] {
             auto w = Record().Weapon(5);
             return w && w->IsNew;
         }},                                                              // quality 3
        {"weapon12", 30, [] { return Record().Weapon(12) != nullptr; }},  // quality 5
        {"cfz", 10, [] { return Record().Weapon(6) != nullptr; }},
        {"yb1", 30, [] { return Record().YongBingInst(1) != nullptr; }},
        {"yb2", 30, [] { return Record().YongBingInst(2) != nullptr; }},
        {"JuniorFund", 10, [] { return Record().JiJin2IsUnlock; }},
        {"PiggyBank", 10, [] { return Record().QianGuanZuanShi == 0 && Record().ZuanShi == 600; }},  // offered full
    };
    for (const UnlockCase& c : cases) {
        SCOPED_TRACE(c.Goods);
        // Rebuilds the fixture by hand so that every case starts from a new record. The order
        // keeps the calls paired: this undoes the previous SetUp, and the framework's own TearDown
        // ends the last one.
        TearDown();
        SetUp();
        SetCard(1);
        // Fills the diamond store and empties the balance for the PiggyBank case, whose grant must
        // move exactly 600 from one to the other.
        Record().QianGuanZuanShi = GameRuntimeData::QianGuanZuanShiMax();
        Record().ZuanShi = 0;
        AdProgressBtn* b = MakeButton(c.Goods);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->AdLevel(), Base::Util::AdType::Level1);
        EXPECT_EQ(Progress(b), "0/" + std::to_string(c.Videos));
        int finished = 0;
        b->Set([&] { ++finished; });
        // Stops one click short: weapon5 needs 15, so 14 clicks must leave a count of 14 and no
        // weapon. No Watch is needed because the card skips the video.
        for (int i = 1; i < c.Videos; ++i) b->Click();
        EXPECT_FALSE(c.Granted());
        EXPECT_EQ(Count(c.Goods), c.Videos - 1);
        b->Click();
        EXPECT_TRUE(c.Granted());
        EXPECT_EQ(Count(c.Goods), 0);
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(Saved().GoodsIdToAdNum[c.Goods], 0);
    }
}

TEST_F(AdProgressTest, PrivilegeCardOnlyShowsProgressMadeByOtherVideos) {
    StartVideos();
    AdProgressBtn* card = MakeButton("PrivilegeCard1");
    AdProgressBtn* pack = MakeButton("Diamond2");
    int refreshed = 0;
    card->Set([&] { ++refreshed; });
    EXPECT_EQ(Progress(card), "0/100");
    // Clicking the card's own button starts no video and only shows a toast saying that progress
    // comes from other adverts.
    card->Click();
    ASSERT_FALSE(Toasts.empty());
    EXPECT_EQ(Toasts.back(), "通过其他广告累积");
    EXPECT_EQ(Video->ShowCount(), 0);
    // A video watched for the diamond pack also counts for the card, whose button updates its text
    // and runs its callback without being touched.
    Watch([&] { pack->Click(); });
    EXPECT_EQ(Progress(card), "1/100");
    EXPECT_EQ(refreshed, 1);
    // Destroyed, it no longer listens.
    eng::Object::Destroy(card->GetGameObject());
    // Lets the destruction take effect before the next video. A listener left behind would raise
    // refreshed to 2 or run on a destroyed button.
    Frames(1);
    Watch([&] { pack->Click(); });
    EXPECT_EQ(refreshed, 1);
}

TEST_F(AdProgressTest, WeaponGoodsThatNameNoWeaponAreRefused) {
    StartVideos();
    // The four ways a weapon id can fail: no number, not a number, no such weapon, and a negative
    // number.
    for (const char* goods : {"weapon", "weaponX", "weapon99", "weapon-1"}) {
        SCOPED_TRACE(goods);
        AdProgressBtn* b = MakeButton(goods);
        // Refused goods leave the button with an empty id, which is what makes the later click do
        // nothing.
        EXPECT_EQ(b->GoodsId(), "");
        EXPECT_TRUE(Logs.Contains(std::string("\"") + goods + "\"", eng::LogType::Error));
        b->Click();
        Frames(1);
        EXPECT_EQ(Video->ShowCount(), 0);
    }
}

class DetailTest : public ScreensTest {};

TEST_F(DetailTest, RandomCrystalListsTheLevelsChancesInQualityColours) {
    // Copies the row, so the chances set below do not change the shared table for other tests.
    cfg::CfgLevel level = Base::Util::TablesUtil::Tables().TbLevel().Get(1);
    level.JingheQuality1Prob = 0.5f;
    level.JingheQuality2Prob = 0.3f;
    level.JingheQuality3Prob = 0.15f;
    level.JingheQuality4Prob = 0.04f;
    level.JingheQuality5Prob = 0.01f;
    ASSERT_NE(GM::WuPinDetModal::ShowRandomJingHe(level), nullptr);
    const std::string c = T("1079") + ": ";
    // Chances are stored as fractions and shown as whole percents, 0.15 as 15%. The first quality
    // has no colour tag; the four higher ones each have their own.
    EXPECT_EQ(I18n(At("WuPinDetModal/Content/DescLayout/Viewport/Content/Desc"))->Suffix(),
              "<br>" + T("448") + c + "50%" +                             //
                  "<br><color=#06D211>" + T("449") + c + "30%</color>" +  //
                  "<br><color=#047EFB>" + T("450") + c + "15%</color>" +  //
                  "<br><color=#EC42E5>" + T("451") + c + "4%</color>" +   //
                  "<br><color=#FF7E0C>" + T("452") + c + "1%</color>");
    const auto& row = Base::Util::TablesUtil::Tables().TbMaterial().Get(4);
    // Quality names are consecutive text ids starting at 448 for quality 1, hence 447 + Quality.
    EXPECT_EQ(I18n(At("WuPinDetModal/Content/Quality"))->ID(), std::to_string(447 + row.Quality));
    EXPECT_EQ(I18n(At("WuPinDetModal/Content/Name"))->ID(), row.Name);
    Click("WuPinDetModal");
    EXPECT_FALSE(Canvas().HasModal());
}

TEST_F(DetailTest, AShardShowsItsOwnQualityTextAndAPlainMaterialNoChances) {
    ASSERT_NE(GM::WuPinDetModal::Show(32), nullptr);
    EXPECT_EQ(I18n(At("WuPinDetModal/Content/Quality"))->ID(), "1628");
    Canvas().CloseModal();
    // Both dialogs live under the same path, so the closed one has to be gone before At() looks up
    // the second.
    Frames(1);
    ASSERT_NE(GM::WuPinDetModal::Show(12), nullptr);
    // 450 is 447 + 3, the ordinary quality text, whereas shard 32 above uses a text id of its own.
    EXPECT_EQ(I18n(At("WuPinDetModal/Content/Quality"))->ID(), "450");
    EXPECT_EQ(I18n(At("WuPinDetModal/Content/DescLayout/Viewport/Content/Desc"))->Suffix(), "");
    // An id without a table row opens no dialog: the result is null and the id appears in the
    // error log.
    EXPECT_EQ(GM::WuPinDetModal::Show(9999), nullptr);
    EXPECT_TRUE(Logs.Contains("9999", eng::LogType::Error));
}

}  // namespace
}  // namespace screens
