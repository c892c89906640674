// The compose modal: which owned devices make triples, what a compose keeps, removes and refunds, and
// that all of it is saved at once.
#include <string>
#include <vector>

#include "HouseScreensFixture.h"
#include "Main/UI/BuySuccessModal.h"
#include "Main/UI/HouseEquipComposeModal.h"
#include "Main/UI/HouseEquipDetModal.h"

namespace housescreens {
namespace {

using GM::HouseEquipComposeModal;

// Fills an empty bag with Own, runs the compose modal over it and compares the record, the saved
// data, the toasts and the success modal with the expected result. The candidates can be read from
// CalCanComposeHouseEquipInsts without a modal, and from the modal once it is open. Show answers
// false and opens nothing when there is no triple, so the tests check its answer before they press
// Content/OkBtn. That press does the compose, the refund and the save in one go.
class ComposeTest : public HouseScreensTest {
protected:
    void SetUp() override {
        HouseScreensTest::SetUp();
        // Runs after the base SetUp, so devices the base may have put in the bag cannot join a
        // triple or shift the expected order.
        Record().HouseEquipInsts.clear();
    }
};

struct Owned {
    int DataId, Quality, Level;
};

// The device kept from a triple is the one with the highest level, and it stays at its own place
// in the bag. In "equal levels keep the earliest" two of id 10 have level 2; the first is kept, so
// it comes out ahead of the 9. Keeping the later one would put the 9 first.
TEST_F(ComposeTest, TriplesOfOneIdAndQualityComposeIntoTheHighestLevelOneQualityUp) {
    struct Case {
        const char* Name;
        std::vector<Owned> Bag;
        int Listed;
        std::vector<Owned> After;  // the bag after the compose, in order
    };
    // Triples are filled in bag order, not by level: in "four leave one" the levels 1, 0, 0 are
    // used up and give level 1, while the fourth device, with level 2, is left over at its old
    // quality.
    const Case cases[] = {
        {"three", {{9, 2, 0}, {9, 2, 5}, {9, 2, 3}}, 3, {{9, 3, 5}}},
        {"four leave one", {{9, 2, 1}, {9, 2, 0}, {9, 2, 0}, {9, 2, 2}}, 3, {{9, 3, 1}, {9, 2, 2}}},
        {"six give two", {{9, 1, 0}, {9, 1, 0}, {9, 1, 0}, {9, 1, 4}, {9, 1, 0}, {9, 1, 0}}, 6, {{9, 2, 0}, {9, 2, 4}}},
        {"equal levels keep the earliest", {{10, 4, 2}, {9, 4, 0}, {10, 4, 2}, {10, 4, 1}}, 3, {{10, 5, 2}, {9, 4, 0}}},
        {"groups in the order of their first member",
         {{8, 1, 0}, {9, 1, 0}, {9, 1, 0}, {8, 1, 0}, {9, 1, 0}, {8, 1, 0}},
         6,
         {{8, 2, 0}, {9, 2, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Record().HouseEquipInsts.clear();
        std::vector<HouseEquipInstPtr> bag;
        for (const Owned& o : c.Bag) bag.push_back(Own(o.DataId, o.Quality, o.Level));
        EXPECT_EQ(static_cast<int>(HouseEquipComposeModal::CalCanComposeHouseEquipInsts().size()), c.Listed);
        ASSERT_TRUE(HouseEquipComposeModal::Show());
        auto* modal = Top<HouseEquipComposeModal>();
        ASSERT_NE(modal, nullptr);
        Frames(1);
        EXPECT_EQ(Children(modal->Child(HouseEquipComposeModal::ListPath)), c.Listed);
        ASSERT_TRUE(Click(modal->Child("Content/OkBtn")));
        const auto& now = Record().HouseEquipInsts;
        ASSERT_EQ(now.size(), c.After.size());
        for (size_t i = 0; i < now.size(); ++i) {
            EXPECT_EQ(now[i]->DataId, c.After[i].DataId) << i;
            EXPECT_EQ(now[i]->Quality, c.After[i].Quality) << i;
            EXPECT_EQ(now[i]->Level, c.After[i].Level) << i;
        }
        // Composed devices carry the new mark, one for every three listed, and a leftover must not
        // have it.
        int kept = 0;
        for (const auto& d : now) {
            if (!d->isNew) continue;
            ++kept;
            ASSERT_EQ(d->SkillIds.size(), 2u);
            EXPECT_NE(d->SkillIds[0], d->SkillIds[1]);
        }
        EXPECT_EQ(kept, c.Listed / 3);
        while (!Canvas().Modals().empty()) CloseTop();
    }
}

// Quality 7 has nothing above it to compose into. The three devices of id 10 split into two of
// quality 2 and one of quality 3, so they are no triple either.
TEST_F(ComposeTest, SeventhQualityAndMixedQualitiesNeverCompose) {
    for (int i = 0; i < 3; ++i) Own(9, 7);
    Own(10, 2);
    Own(10, 2);
    Own(10, 3);
    EXPECT_TRUE(HouseEquipComposeModal::CalCanComposeHouseEquipInsts().empty());
    Toasts.clear();
    EXPECT_FALSE(HouseEquipComposeModal::Show());
    EXPECT_EQ(Toasts, std::vector<std::string>{T("1089")});
    EXPECT_EQ(Top<HouseEquipComposeModal>(), nullptr);
}

// Level 6 is kept and levels 4 and 2 are consumed, so the refund is the sum of those two alone.
// Its drawings are paid in material 49, while material 29 stays as it was.
TEST_F(ComposeTest, TheConsumedLevelsComeBackAsGoldAndBuildingMaterialSavedAtOnce) {
    HouseEquipInstPtr a = Own(9, 2, 4), b = Own(9, 2, 2), c = Own(9, 2, 6);
    const int64_t gold = a->ResetReturnJinBi() + b->ResetReturnJinBi();
    const int64_t drawings = a->ResetReturnTuZhi() + b->ResetReturnTuZhi();
    const int goldBefore = Record().JinBi, buildBefore = Record().MaterialNum(49),
              partsBefore = Record().MaterialNum(29);
    ASSERT_TRUE(HouseEquipComposeModal::Show());
    ASSERT_TRUE(Click(Top<HouseEquipComposeModal>()->Child("Content/OkBtn")));
    auto* shown = Top<GM::BuySuccessModal>();
    ASSERT_NE(shown, nullptr);
    // The refund is in the record already; adding the shown items on close would grant it twice.
    EXPECT_FALSE(shown->IsCloseAddToSave());
    ASSERT_EQ(shown->Items().size(), 3u);
    EXPECT_EQ(std::get<HouseEquipInstPtr>(shown->Items()[0]), c);
    EXPECT_EQ(std::get<MaterialInst>(shown->Items()[1]).DataId, MaterialInst::ID_JinBi);
    EXPECT_EQ(std::get<MaterialInst>(shown->Items()[2]).DataId, 49);
    const std::string keptId = c->Id;
    GameRuntimeData& saved = Saved();
    EXPECT_EQ(saved.JinBi, goldBefore + gold);
    EXPECT_EQ(saved.MaterialNum(49), buildBefore + drawings);
    EXPECT_EQ(saved.MaterialNum(29), partsBefore);
    ASSERT_EQ(saved.HouseEquipInsts.size(), 1u);
    EXPECT_EQ(saved.HouseEquipInsts[0]->Id, keptId);
    EXPECT_EQ(saved.HouseEquipInsts[0]->Quality, 3);
    EXPECT_EQ(saved.HouseEquipInsts[0]->Level, 6);
    EXPECT_TRUE(saved.HouseEquipInsts[0]->isNew);
}

TEST_F(ComposeTest, ConsumedLevelZeroDevicesRefundNothing) {
    for (int i = 0; i < 3; ++i) Own(9, 1);
    const int goldBefore = Record().JinBi;
    ASSERT_TRUE(HouseEquipComposeModal::Show());
    ASSERT_TRUE(Click(Top<HouseEquipComposeModal>()->Child("Content/OkBtn")));
    auto* shown = Top<GM::BuySuccessModal>();
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(shown->Items().size(), 1u);
    EXPECT_TRUE(std::holds_alternative<HouseEquipInstPtr>(shown->Items()[0]));
    EXPECT_EQ(Record().JinBi, goldBefore);
}

TEST_F(ComposeTest, AListMadeBeforeTheBagChangedIsMadeAgainAtThePress) {
    for (int i = 0; i < 3; ++i) Own(9, 1);
    HouseEquipInstPtr last = Own(9, 1);
    ASSERT_TRUE(HouseEquipComposeModal::Show());
    auto* modal = Top<HouseEquipComposeModal>();
    // One of the listed devices leaves the bag; three are still there.
    HouseEquipInstPtr gone = modal->CanComposeInsts()[0];
    std::erase(Record().HouseEquipInsts, gone);
    // The list made at Show still holds the removed device. The press groups the bag anew: 4 - 1 =
    // 3 devices remain and make one of quality 2.
    ASSERT_TRUE(Click(modal->Child("Content/OkBtn")));
    ASSERT_EQ(Record().HouseEquipInsts.size(), 1u);
    EXPECT_EQ(Record().HouseEquipInsts[0]->Quality, 2);
    EXPECT_NE(Record().HouseEquipInsts[0], gone);
}

TEST_F(ComposeTest, ATileOpensTheDetailInComposeMode) {
    for (int i = 0; i < 3; ++i) Own(9, 1);
    ASSERT_TRUE(HouseEquipComposeModal::Show());
    auto* modal = Top<HouseEquipComposeModal>();
    Frames(1);
    ASSERT_TRUE(Click(ChildAt(modal->Child(HouseEquipComposeModal::ListPath), 0)));
    auto* detail = Top<GM::HouseEquipDetModal>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->Mode(), GM::ShowType::FromCompose);
}

}  // namespace
}  // namespace housescreens
