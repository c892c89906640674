// A reward collected from a button: granted and saved at once, then ten icons fly to the top bar.
#include <string>
#include <vector>

#include "Base/UI/BaseUi.h"
#include "Base/Util/TablesUtil.h"
#include "Gen/CfgLevelUp.h"
#include "Main/UI/BuySuccessModal.h"
#include "Main/UI/Common/MainTopUI.h"
#include "Save/GameRuntimeData.h"
#include "Save/MaterialInst.h"
#include "engine/core/Scene.h"
#include "engine/res/Template.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "support/UiScreenFixture.h"

namespace {

using Base::UI::BaseUi;
using GM::MainTopUI;

// Drives BaseUi::ClickReceive and checks the three things it touches: the record in
// GameRuntimeData, the copy on disk and the top bar. The grant reaches the record and the disk
// within the call, while OnJinBiAdd and OnZuanShiAdd later report the landing icons, which move
// only the number on the bar. The fixture collects those reports in two lists, and Saved() reloads
// the record so that a test can tell saved state from memory. Reloading replaces the record in
// memory, so checks on unsaved state must come before it.
class GrantFlyTest : public support::UiScreenTest {
protected:
    void SetUp() override {
        UiScreenTest::SetUp();
        // Puts a record on disk first, so that Saved() has one to load even before a test has
        // granted anything.
        GameRuntimeData::Instance().OpSave();
        _gold = GameRuntimeData::OnJinBiAdd.Add([this](int n) { GoldArrivals.push_back(n); });
        _diamonds = GameRuntimeData::OnZuanShiAdd.Add([this](int n) { DiamondArrivals.push_back(n); });
    }
    MainTopUI* MakeBar() {
        // The bar goes under "Match" when the canvas has it and otherwise gets no parent.
        eng::GameObject* go =
            eng::Templates::Instantiate(MainTopUI::TemplatePath, At("Match") ? &At("Match")->GetTransform() : nullptr);
        Frames(1);
        return go ? go->GetComponent<MainTopUI>() : nullptr;
    }
    static std::string Shown(MainTopUI* bar, const char* path) {
        return bar->ChildComponent<eng::Text>(path)->GetText();
    }
    // The record as saved on disk.
    static GameRuntimeData& Saved() {
        // Dropping the record in memory makes the next Instance() call load it afresh, so a grant
        // that was never saved would be missing from the result.
        GameRuntimeData::Clear();
        return GameRuntimeData::Instance();
    }
    std::vector<int> GoldArrivals, DiamondArrivals;

private:
    int _gold = 0, _diamonds = 0;
};

// With 25 gold the share is 25 / 10 = 2, so ten icons bring 2 each and an eleventh report brings
// the remaining 25 - 20 = 5. Landings are 0.1 s apart, from 1.7 s to 1.7 + 9 * 0.1 = 2.6 s.
TEST_F(GrantFlyTest, GoldIsSavedAtOnceAndArrivesInTenthsWithTheRemainderLast) {
    MainTopUI* bar = MakeBar();
    ASSERT_NE(bar, nullptr);
    const int before = GameRuntimeData::Instance().JinBi;
    EXPECT_EQ(Shown(bar, "JinBi/Value"), std::to_string(before));

    BaseUi::ClickReceive({0, 0, 0}, MaterialInst::ID_JinBi, 25);
    EXPECT_EQ(GameRuntimeData::Instance().JinBi, before + 25);
    EXPECT_EQ(Saved().JinBi, before + 25) << "saved before the first icon moves";
    EXPECT_EQ(SoundCount("升级和进阶音效"), 1);
    EXPECT_TRUE(GoldArrivals.empty());

    Advance(1.65);  // the first icon lands at 1.7 s
    EXPECT_TRUE(GoldArrivals.empty());
    // Now at 1.75 s, between the first landing at 1.7 s and the second at 1.8 s, so exactly one
    // share has been reported.
    Advance(0.1);
    EXPECT_EQ(GoldArrivals, std::vector<int>{2});
    Advance(1.0);  // the last lands at 2.6 s
    EXPECT_EQ(GoldArrivals, (std::vector<int>{2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 5}));
    EXPECT_EQ(Shown(bar, "JinBi/Value"), std::to_string(before + 25));
    EXPECT_EQ(GameRuntimeData::Instance().JinBi, before + 25) << "arrivals only count up the bar";
}

// Integer division gives 7 / 10 = 0, so the ten icons carry nothing and the remainder holds the
// whole amount. The 3 s wait covers the last landing at 2.6 s although the time scale is 0, so the
// flight runs on real time.
TEST_F(GrantFlyTest, SevenDiamondsArriveAsTenZerosThenSeven) {
    MakeBar();
    BaseUi::ClickReceive({0, 0, 0}, MaterialInst::ID_ZuanShi, 7);
    SetTimeScale(0);  // a paused battle does not hold the flight
    Advance(3);
    EXPECT_EQ(DiamondArrivals, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7}));
}

TEST_F(GrantFlyTest, OtherMaterialsAreGrantedAndSavedBeforeTheDialogShowsThem) {
    const int before = GameRuntimeData::Instance().MaterialNum(MaterialInst::ID_TILI);
    BaseUi::ClickReceive({0, 0, 0}, MaterialInst::ID_TILI, 3);
    EXPECT_EQ(Saved().MaterialNum(MaterialInst::ID_TILI), before + 3);
    ASSERT_TRUE(Canvas().HasModal());
    auto* shown = Canvas().Modals().back().ui->GetComponent<GM::BuySuccessModal>();
    ASSERT_NE(shown, nullptr);
    // The 3 units are in the saved record by now; a dialog that also added its items on closing
    // would grant them a second time.
    EXPECT_FALSE(shown->IsCloseAddToSave()) << "only shown: granted already";
    ASSERT_EQ(shown->Items().size(), 1u);
    EXPECT_EQ(std::get<MaterialInst>(shown->Items()[0]), MaterialInst(MaterialInst::ID_TILI, 3));
    EXPECT_EQ(SoundCount("升级和进阶音效"), 0);
}

// The count of 2 must raise the sum over the 14 manuals by 2, whichever ids are drawn. The
// placeholder id itself must not be stocked.
TEST_F(GrantFlyTest, ARandomManualGrantsOneDrawnManual) {
    const std::vector<int> manuals = MaterialInst::MaterialSkillIds();
    ASSERT_EQ(manuals.size(), 14u);
    // Summing over the ids keeps the check independent of the draw.
    auto total = [&](GameRuntimeData& r) {
        int n = 0;
        for (int id : manuals) n += r.MaterialNum(id);
        return n;
    };
    const int before = total(GameRuntimeData::Instance());
    BaseUi::ClickReceive({0, 0, 0}, MaterialInst::ID_RandomSkill, 2);
    EXPECT_EQ(total(Saved()), before + 2);
    EXPECT_EQ(Saved().MaterialNum(MaterialInst::ID_RandomSkill), 0);
}

TEST_F(GrantFlyTest, ARandomCrystalOrANegativeCountGrantsNothing) {
    // Comparing the whole record as JSON catches a change in any field it writes out, not just in
    // the three materials tried below.
    const auto before = GameRuntimeData::Instance().ToJson();
    BaseUi::ClickReceive({0, 0, 0}, MaterialInst::ID_RandomJingHe, 1);
    BaseUi::ClickReceive({0, 0, 0}, MaterialInst::ID_JinBi, -5);
    BaseUi::ClickReceive({0, 0, 0}, MaterialInst::ID_TILI, -5);
    EXPECT_EQ(GameRuntimeData::Instance().ToJson(), before);
    EXPECT_TRUE(Sounds.empty());
    EXPECT_FALSE(Logs.Contains("BuySuccessModal"));
}

// The flight needs MainTopUI::Instance as its target. Without it the grant and the save still
// happen, but no arrival is reported even after the 3 s a flight would need.
TEST_F(GrantFlyTest, WithoutATopBarTheGoldIsGrantedAndNothingFlies) {
    RemoveMainScreen();
    ASSERT_FALSE(MainTopUI::Instance);
    const int before = GameRuntimeData::Instance().JinBi;
    BaseUi::ClickReceive({0, 0, 0}, MaterialInst::ID_JinBi, 30);
    EXPECT_EQ(Saved().JinBi, before + 30);
    Advance(3);
    EXPECT_TRUE(GoldArrivals.empty());
}

TEST_F(GrantFlyTest, LeavingTheSceneDuringTheFlightLosesNothingAndGrantsNothingTwice) {
    MakeBar();
    const int before = GameRuntimeData::Instance().JinBi;
    BaseUi::ClickReceive({0, 0, 0}, MaterialInst::ID_JinBi, 40);
    // At 1.8 s the first icon has landed and most are still in the air, so the scene change cuts
    // the flight in the middle.
    Advance(1.8);
    eng::SceneManager::LoadScene("Start");
    Advance(3);
    EXPECT_FALSE(MainTopUI::Instance);
    // Memory is checked before Saved() replaces it with the copy from disk; the other order would
    // test the disk twice.
    EXPECT_EQ(GameRuntimeData::Instance().JinBi, before + 40);
    EXPECT_EQ(Saved().JinBi, before + 40);
}

// From StockMax - 5, adding 20 stops the record at StockMax, while the bar counts ten shares of 2
// and shows StockMax - 5 + 20 = StockMax + 15. Showing the bar again makes it read the record and
// drop the surplus.
TEST_F(GrantFlyTest, NearTheCapTheRecordStopsWhileTheBarAddsTheFullAmount) {
    // Set before the bar is made, because the bar takes its starting number from the record.
    GameRuntimeData::Instance().JinBi = GameRuntimeData::StockMax - 5;
    MainTopUI* bar = MakeBar();
    BaseUi::ClickReceive({0, 0, 0}, MaterialInst::ID_JinBi, 20);
    Advance(3);
    EXPECT_EQ(GameRuntimeData::Instance().JinBi, GameRuntimeData::StockMax);
    EXPECT_EQ(Shown(bar, "JinBi/Value"), std::to_string(GameRuntimeData::StockMax + 15));
    bar->GetGameObject()->SetActive(false);
    bar->GetGameObject()->SetActive(true);
    EXPECT_EQ(Shown(bar, "JinBi/Value"), std::to_string(GameRuntimeData::StockMax));
}

TEST_F(GrantFlyTest, TheTopBarShowsTheRecordAndFollowsItsEvents) {
    GameRuntimeData& r = GameRuntimeData::Instance();
    MainTopUI* bar = MakeBar();
    EXPECT_EQ(Shown(bar, "TiLi/Value"),
              std::to_string(r.MaterialNum(MaterialInst::ID_TILI)) + "/" + std::to_string(r.TiLiFinalMax()));
    EXPECT_EQ(Shown(bar, "Level"), std::to_string(r.Level));
    r.AddJinBi(11);
    EXPECT_EQ(Shown(bar, "JinBi/Value"), std::to_string(r.JinBi));
    // The 11 gold added above guarantee that a cost of 4 can be paid, whatever the record started
    // with.
    ASSERT_TRUE(r.CostJinBi(4));
    EXPECT_EQ(Shown(bar, "JinBi/Value"), std::to_string(r.JinBi));
    // Hidden: no longer follows.
    bar->GetGameObject()->SetActive(false);
    r.AddJinBi(1);
    EXPECT_EQ(Shown(bar, "JinBi/Value"), std::to_string(r.JinBi - 1));
}

TEST_F(GrantFlyTest, TheExperienceBarFillsAcrossALevelAndIsFullAtTheLast) {
    GameRuntimeData& r = GameRuntimeData::Instance();
    const auto& levels = Base::Util::TablesUtil::Tables().TbLevelUp();
    int last = 0;
    // Takes the highest Id instead of the last row, so the order of the table does not matter.
    for (const auto& row : levels.DataList()) last = std::max(last, row.Id);
    const auto* next = levels.GetOrDefault(r.Level + 1);
    ASSERT_NE(next, nullptr);
    // Halving rounds down, so the expected scale below is computed from r.Exp and not written as
    // 0.5: a cost of 101 would give 50 / 101.
    r.Exp = next->LevelUpExp / 2;
    MainTopUI* bar = MakeBar();
    EXPECT_NEAR(bar->Child("Exp/Value")->GetTransform().LocalScale().X,
                static_cast<float>(r.Exp) / static_cast<float>(next->LevelUpExp), 1e-6);
    r.Level = last;
    r.Exp = 5;
    // Level and Exp were assigned directly, so the bar is refreshed by hand. No row follows the
    // last level, and the fill is then 1 whatever Exp holds.
    bar->UpdateExp();
    EXPECT_FLOAT_EQ(bar->Child("Exp/Value")->GetTransform().LocalScale().X, 1.0f);
}

TEST_F(GrantFlyTest, TypingANameSavesAfterEveryCharacter) {
    MainTopUI* bar = MakeBar();
    auto* field = bar->ChildComponent<eng::InputField>("NameBg/Name");
    ASSERT_NE(field, nullptr);
    const std::string start = GameRuntimeData::Instance().UserName;
    std::string typed;
    for (const char* ch : {"Z", "o", "e"}) {
        typed += ch;
        field->SetText(start + typed);  // one character more, as the field reports each keystroke
        // Saved() swaps in a newly loaded record after each character, so the next keystroke must
        // reach the current record and not one remembered earlier.
        EXPECT_EQ(Saved().UserName, start + typed);
    }
}

}  // namespace
