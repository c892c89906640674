// The grant dialog and the purchase dialogs on the real templates and tables.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Base/Util/MyUtil.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/Skill/SkillFactory.h"
#include "Main/UI/Buy2Modal.h"
#include "Main/UI/BuyHeDanModal.h"
#include "Main/UI/BuyModal.h"
#include "Main/UI/BuySuccessModal.h"
#include "Main/UI/BuyZuanShiModal.h"
#include "Main/UI/Common/RewardMaterialItem.h"
#include "Save/BuildInst.h"
#include "ScreensFixture.h"
#include "engine/ui/Controls.h"
#include "engine/ui/RectTransform.h"
#include "support/FightFixture.h"

namespace screens {
namespace {

using GM::BuySuccessModal;
using GM::GoodsItem;

class PurchaseTest : public ScreensTest {
protected:
    // Lists the tiles in child order, hidden ones included, so the full count is known before they
    // have popped in.
    static std::vector<eng::GameObject*> Tiles(BuySuccessModal& modal) {
        std::vector<eng::GameObject*> out;
        eng::GameObject* list = modal.Child(BuySuccessModal::ListPath);
        for (int i = 0; i < list->GetTransform().ChildCount(); ++i)
            out.push_back(list->GetTransform().GetChild(i)->GetGameObject());
        return out;
    }
    static int ActiveTiles(BuySuccessModal& modal) {
        const auto tiles = Tiles(modal);
        return static_cast<int>(
            std::count_if(tiles.begin(), tiles.end(), [](eng::GameObject* t) { return t->ActiveSelf(); }));
    }
    // Writes today's remaining purchases directly, diamonds first and adverts second. An open
    // dialog does not follow by itself and needs Refresh().
    static void SetLimits(int materialId, int zuanshi, int ad) {
        Record().MaterialIdToBuyZuanshiRemainNum[materialId] = zuanshi;
        Record().MaterialIdToBuyAdRemainNum[materialId] = ad;
    }
    std::string Suffix(const std::string& path) {
        auto* i18n = I18n(At(path));
        // A missing component becomes a text that matches no expectation, so the test fails with a
        // readable message and does not crash.
        return i18n ? i18n->Suffix() : "<no translated text>";
    }
};

TEST_F(PurchaseTest, StaminaForDiamondsWithinTheDailyLimit) {
    auto& r = Record();
    // Exactly the price of one purchase, so the first click leaves 0 and the second is short of
    // diamonds.
    r.ZuanShi = 100;
    SetLimits(MaterialInst::ID_TILI, 3, 3);
    const int stamina = r.MaterialNum(MaterialInst::ID_TILI);
    ASSERT_NE(GM::Buy2Modal::ShowBuyTiLi(), nullptr);
    Frames(1);
    EXPECT_EQ(I18n(At("Buy2Modal/Content/Title"))->ID(), "1246");
    EXPECT_EQ(TextOf(At("Buy2Modal/Content/Left/Num")), "x15");
    EXPECT_EQ(TextOf(At("Buy2Modal/Content/Right/Num")), "x5");
    EXPECT_EQ(Suffix("Buy2Modal/Content/Left/RemainTip"), ":3");

    ASSERT_TRUE(Click("Buy2Modal/Content/Left/PriceBtn"));
    EXPECT_EQ(r.ZuanShi, 0);
    EXPECT_EQ(r.MaterialNum(MaterialInst::ID_TILI), stamina + 15);
    EXPECT_EQ(Suffix("Buy2Modal/Content/Left/RemainTip"), ":2");
    // The purchase must be on disk while the grant dialog is still open, not after it closes.
    EXPECT_EQ(Saved().MaterialNum(MaterialInst::ID_TILI), stamina + 15);
    auto* grant = Top<BuySuccessModal>();
    ASSERT_NE(grant, nullptr);
    ASSERT_EQ(grant->Items().size(), 1u);
    EXPECT_EQ(std::get<MaterialInst>(grant->Items()[0]), MaterialInst(MaterialInst::ID_TILI, 15));
    // The purchase has already added the stamina, so the dialog is display only; adding on top of
    // that would give 30 for one payment.
    EXPECT_FALSE(grant->IsCloseAddToSave());
    grant->Close();
    Frames(1);
    EXPECT_EQ(Record().MaterialNum(MaterialInst::ID_TILI), stamina + 15) << "closing adds nothing";
    EXPECT_NE(Top<GM::Buy2Modal>(), nullptr) << "the purchase dialog stays";

    // Short of diamonds: the store opens, nothing is bought.
    ASSERT_TRUE(Click("Buy2Modal/Content/Left/PriceBtn"));
    EXPECT_NE(Top<GM::BuyZuanShiModal>(), nullptr);
    // A purchase that could not be paid must not use up one of the day's remaining 2.
    EXPECT_EQ(Record().MaterialBuyZuanshiRemainNum(MaterialInst::ID_TILI), 2);
    Canvas().CloseModal();

    // The day's last purchases used: the tip, nothing spent.
    Record().ZuanShi = 500;
    SetLimits(MaterialInst::ID_TILI, 0, 3);
    Top<GM::Buy2Modal>()->Refresh();
    EXPECT_TRUE(At("Buy2Modal/Content/Left/PriceBtn/Disable")->ActiveSelf());
    // Earlier toasts are dropped so that the check below sees the one from this click.
    Toasts.clear();
    ASSERT_TRUE(Click("Buy2Modal/Content/Left/PriceBtn"));
    ASSERT_FALSE(Toasts.empty());
    EXPECT_EQ(Toasts.back(), T("1116") + ":0");
    EXPECT_EQ(Record().ZuanShi, 500);
    EXPECT_EQ(Record().MaterialNum(MaterialInst::ID_TILI), stamina + 15);
}

TEST_F(PurchaseTest, VideoPurchasesGrantOnlyWhenTheVideoRewards) {
    // The video is shown but closed before its reward, so it counts as shown while stock and daily
    // limit stay the same.
    StartVideos(Mode::CloseBeforeReward);
    SetLimits(MaterialInst::ID_TILI, 3, 3);
    const int stamina = Record().MaterialNum(MaterialInst::ID_TILI);
    ASSERT_NE(GM::Buy2Modal::ShowBuyTiLi(), nullptr);
    Frames(1);
    Watch([&] { Click("Buy2Modal/Content/Right/AdFreeBtn"); });
    EXPECT_EQ(Video->ShowCount(), 1);
    EXPECT_EQ(Record().MaterialNum(MaterialInst::ID_TILI), stamina) << "a refused video changes nothing";
    EXPECT_EQ(Record().MaterialBuyAdRemainNum(MaterialInst::ID_TILI), 3);
    EXPECT_EQ(Top<BuySuccessModal>(), nullptr);
    Canvas().CloseModal();

    // Building material: each completed video adds 100, three times a day.
    Video->SetMode(Mode::Success);
    SetLimits(MaterialInst::ID_Build, 3, 3);
    const int build = Record().MaterialNum(MaterialInst::ID_Build);
    ASSERT_NE(GM::Buy2Modal::ShowBuyBuild(), nullptr);
    Frames(1);
    for (int i = 1; i <= 3; ++i) {
        // Buys through the purchase dialog when it is on top; a grant dialog still covering it
        // would be closed instead.
        Watch([&] { Top<GM::Buy2Modal>() ? Top<GM::Buy2Modal>()->BuyWithAd() : Top<BuySuccessModal>()->Close(); });
        if (auto* grant = Top<BuySuccessModal>()) {
            // The grant dialog covers the purchase dialog, so it is closed to let the next round
            // buy again.
            grant->Close();
            Frames(1);
        }
        // Stock and limit move together: after the second video the stock is up by 200 and the tip
        // reads ":1".
        EXPECT_EQ(Record().MaterialNum(MaterialInst::ID_Build), build + 100 * i);
        EXPECT_EQ(Suffix("Buy2Modal/Content/Right/RemainTip"), ":" + std::to_string(3 - i));
    }
    EXPECT_FALSE(At("Buy2Modal/Content/Right/AdFreeBtn")->GetComponent<eng::Button>()->Interactable());
    Toasts.clear();
    // The exhausted button looks disabled but still accepts the click, because the click is what
    // brings up the tip.
    ASSERT_TRUE(Click("Buy2Modal/Content/Right/AdFreeBtn")) << "takes clicks while not interactable";
    ASSERT_FALSE(Toasts.empty());
    EXPECT_EQ(Toasts.back(), T("1116") + ":0");
    // One refused video plus three rewarded ones; the click on the exhausted button added none.
    EXPECT_EQ(Video->ShowCount(), 4);
    EXPECT_EQ(Saved().MaterialNum(MaterialInst::ID_Build), build + 300);
}

struct GrantCase {
    const char* Name;
    // True lets the dialog add the goods to the record itself; false means they were added
    // beforehand and are only shown.
    bool AddToSave;
};

TEST_F(PurchaseTest, GrantDialogGrantsOnOpeningAndOnlyFliesOnClose) {
    for (const GrantCase c : {GrantCase{"true", true}, GrantCase{"false", false}}) {
        SCOPED_TRACE(c.Name);
        // Both modes start from a new record and canvas, so the balances and flying icons of one
        // do not reach the other.
        TearDown();
        SetUp();
        Sounds.clear();
        ASSERT_NE(MakeBar(), nullptr);
        int goldArrived = 0, diamondsArrived = 0;
        // Sums the announced amounts over the dialog's whole life. A total of 1000 would mean that
        // opening and landing had both announced the 500 gold.
        GameRuntimeData::OnJinBiAdd.Add([&](int n) { goldArrived += n; });
        GameRuntimeData::OnZuanShiAdd.Add([&](int n) { diamondsArrived += n; });
        const int gold = Record().JinBi, diamonds = Record().ZuanShi, drawings = Record().MaterialNum(6);
        const size_t crystals = Record().JingShiInsts.size();
        const std::vector<GoodsItem> items{MaterialInst(MaterialInst::ID_JinBi, 500),
                                           MaterialInst(MaterialInst::ID_ZuanShi, 30), MaterialInst(6, 2),
                                           std::make_shared<JingShiInst>(1, 2)};
        BuySuccessModal* modal = BuySuccessModal::Show(items, c.AddToSave);
        ASSERT_NE(modal, nullptr);
        // Used as a factor: the expected gain is 500 * 1 when the dialog grants and 500 * 0 when
        // it only shows.
        const int granted = c.AddToSave ? 1 : 0;
        {
            GameRuntimeData& saved = Saved();  // a kill now loses nothing
            EXPECT_EQ(saved.JinBi, gold + 500 * granted);
            EXPECT_EQ(saved.ZuanShi, diamonds + 30 * granted);
            EXPECT_EQ(saved.MaterialNum(6), drawings + 2 * granted);
            EXPECT_EQ(saved.JingShiInsts.size(), crystals + granted);
        }
        // Tiles pop in 0.2 s apart; the sequence belongs to the dialog.
        EXPECT_EQ(Tiles(*modal).size(), 4u);
        EXPECT_EQ(ActiveTiles(*modal), 0);
        // The first tile is visible by 0.15 s and the second by 0.35 s, so each check falls
        // between two pop-ins.
        Advance(0.15);
        EXPECT_EQ(ActiveTiles(*modal), 1);
        Advance(0.2);
        EXPECT_EQ(ActiveTiles(*modal), 2);
        // This shared handle outlives the dialog and makes it possible to ask afterwards whether
        // the sequence was stopped.
        const eng::SequencePtr popIn = modal->PopIn();
        ASSERT_TRUE(popIn && popIn->IsActive());
        // The sound belongs to the dialog as a whole and is not repeated for the second tile.
        EXPECT_EQ(SoundCount("升级和进阶音效"), 1);

        ASSERT_TRUE(Click(modal->GetGameObject()));
        EXPECT_FALSE(Canvas().HasModal());
        EXPECT_FALSE(popIn->IsActive()) << "the pop-in dies with the dialog";
        // The flights leave from left and right of the centre.
        const auto rect = eng::RectTransform::Of(*Canvas().GetGameObject())->Rect();
        std::vector<float> goldX, diamondX;
        // The flying icons are direct children of the canvas and are found by name. Their
        // positions are read before any time passes, while they are still at the start.
        for (int i = 0; i < Canvas().GetTransform().ChildCount(); ++i) {
            eng::Transform* t = Canvas().GetTransform().GetChild(i);
            if (t->GetGameObject()->Name() == "JinBi") goldX.push_back(t->Position().X);
            if (t->GetGameObject()->Name() == "ZuanShi") diamondX.push_back(t->Position().X);
        }
        if (c.AddToSave) {
            ASSERT_EQ(goldX.size(), 10u);
            ASSERT_EQ(diamondX.size(), 10u);
            // Gold starts 200 left of the centre and diamonds 200 right of it: on a canvas 1000
            // wide that is 300 and 700.
            EXPECT_FLOAT_EQ(goldX[0], rect.Width / 2 - 200);
            EXPECT_FLOAT_EQ(diamondX[0], rect.Width / 2 + 200);
        } else {
            EXPECT_TRUE(goldX.empty() && diamondX.empty()) << "with false closing only closes";
        }
        // The closed dialog is destroyed as time advances, so the pointer is dropped before that.
        modal = nullptr;
        // Long enough for the flights to land; the balances must then equal those saved on
        // opening.
        Advance(3);
        EXPECT_EQ(goldArrived, 500 * granted);
        EXPECT_EQ(diamondsArrived, 30 * granted);
        EXPECT_EQ(Record().JinBi, gold + 500 * granted) << "the flight adds nothing again";
        EXPECT_EQ(Record().ZuanShi, diamonds + 30 * granted);
        EXPECT_EQ(Record().MaterialNum(6), drawings + 2 * granted);
    }
}

TEST_F(PurchaseTest, GrantDialogDrawsRandomMaterialsAndRefusesBadEntries) {
    // Mixes one random placeholder with three entries that cannot be granted: an unknown id, a
    // negative amount and an empty variant. The bad ones must not keep the good one from being
    // granted.
    const std::vector<GoodsItem> items{MaterialInst(MaterialInst::ID_RandomSkill, 3), MaterialInst(9999, 5),
                                       MaterialInst(6, -4), std::monostate{}};
    BuySuccessModal* modal = BuySuccessModal::Show(items, true);
    ASSERT_NE(modal, nullptr);
    EXPECT_EQ(Record().MaterialNum(MaterialInst::ID_RandomSkill), 0) << "no stack of a random id";
    const auto skills = MaterialInst::MaterialSkillIds();
    // The dialog's own list holds the drawn material in place of the placeholder, so the tile
    // shows what was really added. The pointer is valid while the dialog keeps that list.
    const auto* drawn = std::get_if<MaterialInst>(&modal->Items()[0]);
    ASSERT_NE(drawn, nullptr);
    EXPECT_NE(std::find(skills.begin(), skills.end(), drawn->DataId), skills.end());
    EXPECT_EQ(Record().MaterialNum(drawn->DataId), 3);
    EXPECT_EQ(Record().MaterialNum(9999), 0);
    EXPECT_EQ(Record().MaterialNum(6), 0);
    EXPECT_TRUE(Logs.Contains("9999", eng::LogType::Error));
    EXPECT_TRUE(Logs.Contains("negative", eng::LogType::Error));
    // At 0.2 s per tile, 1.5 s is more than four tiles need, so all of them are visible.
    Advance(1.5);
    EXPECT_EQ(ActiveTiles(*modal), static_cast<int>(Tiles(*modal).size()));
    modal->Close();
    Frames(1);

    // An id the table lacks, shown as granted already: an empty tile, logged.
    modal = BuySuccessModal::Show(9999, 1);
    ASSERT_NE(modal, nullptr);
    ASSERT_EQ(Tiles(*modal).size(), 1u);
    modal->Close();
    Frames(1);
    // An empty list: the dialog with no tiles.
    modal = BuySuccessModal::Show(std::vector<MaterialInst>{}, true);
    ASSERT_NE(modal, nullptr);
    EXPECT_TRUE(Tiles(*modal).empty());
    modal->Close();
    // Comes before the frame that removes the dialog, so the object still exists and must notice
    // that it is already closed.
    modal->Close();  // a second close does nothing
    Frames(1);
    EXPECT_FALSE(Canvas().HasModal());
}

TEST_F(PurchaseTest, BuyModalPriceTurnsWhiteOnceTheStoreBoughtEnough) {
    Record().ZuanShi = 10;
    // Offers 2 stones for 60 diamonds. With 10 in the record the price is red, and the click leads
    // to the store instead of buying.
    auto* modal = GM::BuyModal::Show(MaterialInst::ID_DuanZhaoShi, 2, 60);
    ASSERT_NE(modal, nullptr);
    auto* price = At("BuyModal/Content/OkBtn/Text")->GetComponent<eng::Text>();
    EXPECT_EQ(price->GetText(), "60");
    EXPECT_EQ(price->GetColor(), GM::MyUtil::ParseColor("#FF0000"));
    ASSERT_TRUE(Click("BuyModal/Content/OkBtn"));
    ASSERT_NE(Top<GM::BuyZuanShiModal>(), nullptr);
    Record().ZuanShi = 100;  // bought in the store
    // Closing the store must be enough to recolour the price; the test does not call Refresh(),
    // and the balance was changed without an event.
    Click(Top<GM::BuyZuanShiModal>()->GetGameObject());
    Frames(1);
    EXPECT_EQ(price->GetColor(), GM::MyUtil::ParseColor("#FFFFFF"));
    const int stones = Record().MaterialNum(MaterialInst::ID_DuanZhaoShi);
    ASSERT_TRUE(Click("BuyModal/Content/OkBtn"));
    EXPECT_EQ(Record().ZuanShi, 40);
    EXPECT_EQ(Record().MaterialNum(MaterialInst::ID_DuanZhaoShi), stones + 2);
    EXPECT_NE(Top<BuySuccessModal>(), nullptr);
    // The one dialog left is the grant.
    EXPECT_EQ(Canvas().Modals().size(), 1u) << "the purchase dialog closed";
}

class BombTest : public PurchaseTest {
protected:
    // The skill factory is initialised and the seed set before StartFight, so the battle starts
    // with its skills ready and runs the same way each time.
    Main::Fight::FightManager& StartBattle() {
        Main::Fight::SkillFactory::Init();
        Main::Fight::FightManager::SetNextSeed(20261229);
        auto mode = std::make_shared<fight::RecordingMode>(std::make_shared<fight::Log>());
        Main::Fight::FightManager* m = Main::Fight::FightManager::StartFight(mode, nullptr, 0);
        Frames(1);
        return *m;
    }
    void TearDown() override {
        // The seed is static, so it is reset here to keep later tests from inheriting it.
        Main::Fight::FightManager::SetNextSeed(0);
        PurchaseTest::TearDown();
    }
};

TEST_F(BombTest, ShortDiamondsHoldTheBattleUntilTheBombDialogCloses) {
    auto& fight = StartBattle();
    EXPECT_EQ(GM::BuyHeDanModal::BuyCost(), 296);
    // One diamond short of the price of 296, the closest balance that must still be refused.
    Record().ZuanShi = 295;
    ASSERT_NE(GM::BuyHeDanModal::Show(), nullptr);
    Frames(1);
    EXPECT_TRUE(fight.IsPaused());
    EXPECT_EQ(TextOf(At("BuyHeDanModal/Content/OkBtn/Text")), "296");
    ASSERT_TRUE(Click("BuyHeDanModal/Content/OkBtn"));
    ASSERT_NE(Top<GM::BuyZuanShiModal>(), nullptr);
    EXPECT_EQ(Record().ZuanShi, 295);
    // Holds are kept by name. Closing the bomb dialog releases its own hold and must leave this
    // one, so the battle runs again only after the matching Resume.
    fight.Pause("ChooseSkill");  // an offer holds the battle too
    Canvas().CloseModal();       // the store
    Frames(1);
    // The store has closed but the bomb dialog beneath it is still open, so its hold remains.
    EXPECT_TRUE(fight.IsPaused());
    Canvas().CloseModal();  // the bomb dialog
    Frames(2);
    EXPECT_TRUE(fight.IsPaused()) << "the offer still holds it";
    fight.Resume("ChooseSkill");
    EXPECT_FALSE(fight.IsPaused());
}

TEST_F(BombTest, BuyingABombSpendsSavesAndTellsTheCounter) {
    auto& fight = StartBattle();
    // Exactly the price, which must be accepted and leave 0.
    Record().ZuanShi = 296;
    const int bombs = Record().BuildInst(static_cast<int>(BuildTypeEnum::HeDan))->Num;
    int told = 0;
    GameRuntimeData::OnHeDanNumChange.Add([&] { ++told; });
    ASSERT_NE(GM::BuyHeDanModal::Show(), nullptr);
    Frames(1);
    ASSERT_TRUE(Click("BuyHeDanModal/Content/OkBtn"));
    Frames(1);
    // The bomb counter is told once per purchase; a second event would mean the purchase was
    // announced twice.
    EXPECT_EQ(told, 1);
    // A bomb purchase closes its dialog and opens no grant dialog, so the battle resumes at once.
    EXPECT_FALSE(Canvas().HasModal());
    EXPECT_FALSE(fight.IsPaused());
    EXPECT_EQ(Record().ZuanShi, 0);
    EXPECT_EQ(Saved().BuildInst(static_cast<int>(BuildTypeEnum::HeDan))->Num, bombs + 1);
}

TEST_F(BombTest, OutsideABattleNothingIsHeldAndAFinishedBombIsCollected) {
    auto workshop = Record().BuildInst(static_cast<int>(BuildTypeEnum::HeDan));
    workshop->IsBuildingHeDan = true;
    // Puts the start exactly one build time in the past, the earliest moment at which the bomb
    // counts as finished.
    workshop->LastGenTime = GM::GameApp::NowTime() - BuildInst::HeDanBuildSeconds;
    const int bombs = workshop->Num;
    auto* modal = GM::BuyHeDanModal::Show();
    ASSERT_NE(modal, nullptr);
    Frames(1);
    // Without a running battle there is nothing to pause, so the dialog takes no hold that it
    // would later have to release.
    EXPECT_FALSE(modal->HoldsBattle());
    // Opening the dialog is what collects the finished bomb: the count rises by 1 and the building
    // flag is cleared, so the same bomb is not collected again.
    EXPECT_EQ(workshop->Num, bombs + 1);
    EXPECT_FALSE(workshop->IsBuildingHeDan);
    Canvas().CloseModal();
    Frames(1);
}

}  // namespace
}  // namespace screens
