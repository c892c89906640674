// The crystal compose modal and the crystal detail it opens.
#include <string>
#include <vector>

#include "Main/UI/BuySuccessModal.h"
#include "Main/UI/Common/JingShiKinds.h"
#include "Main/UI/JingShiComposeModal.h"
#include "Main/UI/JingShiDetModal.h"
#include "RoleScreensFixture.h"
#include "engine/ui/Text.h"

namespace rolescreens {
namespace {

using GM::JingShiComposeModal;

class ComposeTest : public RoleScreensTest {
protected:
    // Kind ids: both gloves are of item type 3, the belt of type 5. Kinds of one type compose
    // together.
    static constexpr int Glove = 47, Glove2 = 48, Belt = 92, Weapon = 1;
    int Task2() { return Record().Task(JingShiComposeModal::DailyTaskId).FinishNum; }
    // Fill the bag first: Show refuses when nothing can be composed, and the result is then null.
    // The one frame lets the modal come up before it is looked for on top.
    JingShiComposeModal* Open() {
        if (!JingShiComposeModal::Show()) return nullptr;
        Frames(1);
        return Top<JingShiComposeModal>();
    }
};

TEST_F(ComposeTest, NineGloveAndThreeBeltCrystalsMakeOneGloveCrystalOfTheNextQuality) {
    const auto gloves = BagMany(Glove, 2, 9);
    const auto belts = BagMany(Belt, 2, 3);
    // Only whole groups of five count: nine gloves give one group, made of the first five in bag
    // order, and three belts give none.
    EXPECT_EQ(JingShiComposeModal::CalCanComposeJingShiInsts(),
              (std::vector<JingShiInstPtr>(gloves.begin(), gloves.begin() + 5)));
    JingShiComposeModal* modal = Open();
    ASSERT_NE(modal, nullptr);
    EXPECT_EQ(Children(modal->Child(JingShiComposeModal::ListPath)), 5);
    eng::GameObject* first = ChildAt(modal->Child(JingShiComposeModal::ListPath), 0);
    // The picture follows the quality, the small type icon the item type.
    EXPECT_EQ(Sprite(first), "JingShi/2");
    EXPECT_EQ(Sprite(Under(first, "Type")), "JingShi/equip3");
    EXPECT_FALSE(Shown(Under(first, "New")));

    ASSERT_TRUE(Click("JingShiComposeModal/Content/OkBtn"));
    // Twelve crystals, less the five used, plus the one made.
    ASSERT_EQ(Record().JingShiInsts.size(), 8u);
    for (int i = 5; i < 9; ++i) EXPECT_EQ(InBag(gloves[i]), 1) << "leftover glove " << i;
    for (const auto& b : belts) EXPECT_EQ(InBag(b), 1);
    // The new crystal is appended, so it is the last in the bag.
    const JingShiInstPtr made = Record().JingShiInsts.back();
    // One quality higher and of the same item type; the kind itself may be any of that type, so it
    // is not checked.
    EXPECT_EQ(made->Quality, 3);
    EXPECT_EQ(Type(made), 3);
    EXPECT_TRUE(made->isNew);
    EXPECT_FALSE(made->Id.empty());
    auto* shown = Top<GM::BuySuccessModal>();
    ASSERT_NE(shown, nullptr) << "the grant dialog shows the result";
    // The crystal is in the bag already when the dialog opens; adding it on closing would double
    // it.
    EXPECT_FALSE(shown->IsCloseAddToSave()) << "the dialog adds nothing again";
    ASSERT_EQ(shown->Items().size(), 1u);
    EXPECT_EQ(std::get<JingShiInstPtr>(shown->Items()[0]), made);
    EXPECT_EQ(Top<JingShiComposeModal>(), nullptr);
}

TEST_F(ComposeTest, CandidatesAreRunsOfFiveUnlockedCrystalsOfOneTypeAndQualityUpToSix) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> crystals;  // kind, quality
        bool locked;
        size_t candidates;
    };
    // Type and quality must both match, while the kind may differ. Quality 6 is the highest that
    // still composes, and locked crystals do not count. In the mixed case the types have 2, 2 and
    // 1 crystals, so none reaches five although there are five in all.
    const Case cases[] = {
        {"five kinds of one type", {{47, 4}, {48, 4}, {49, 4}, {50, 4}, {51, 4}}, false, 5},
        {"five of one kind, locked", {{47, 4}, {47, 4}, {47, 4}, {47, 4}, {47, 4}}, true, 0},
        {"five of quality 7", {{47, 7}, {47, 7}, {47, 7}, {47, 7}, {47, 7}}, false, 0},
        {"five of quality 6", {{47, 6}, {47, 6}, {47, 6}, {47, 6}, {47, 6}}, false, 5},
        {"two types of one quality", {{47, 4}, {48, 4}, {92, 4}, {93, 4}, {1, 4}}, false, 0},
        {"one type, two qualities", {{47, 4}, {48, 4}, {49, 3}, {50, 3}, {51, 3}}, false, 0},
    };
    for (const Case& c : cases) {
        // The record is kept from case to case, so leftovers would add to the next group.
        Record().JingShiInsts.clear();
        for (auto [kind, quality] : c.crystals) Bag(kind, quality, c.locked);
        EXPECT_EQ(JingShiComposeModal::CalCanComposeJingShiInsts().size(), c.candidates) << c.what;
    }
}

TEST_F(ComposeTest, TenCandidatesMakeTwoCrystalsInOnePressWithTheTaskAdvancedOnce) {
    // Six and four of two kinds make ten of one type, which is two groups; neither kind could make
    // two alone.
    BagMany(Glove, 3, 6);
    BagMany(Glove2, 3, 4);
    const int task = Task2();
    const int64_t count = Record().JingHeComposeCount;
    JingShiComposeModal* modal = Open();
    ASSERT_NE(modal, nullptr);
    EXPECT_EQ(modal->Candidates().size(), 10u);
    const auto made = modal->Compose();
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(Record().JingShiInsts, made) << "all ten consumed";
    for (const auto& c : made) {
        EXPECT_EQ(c->Quality, 4);
        EXPECT_EQ(Type(c), 3);
    }
    // The daily task counts presses, the compose counter counts crystals made: one press adds 1 to
    // the first and 2 to the second.
    EXPECT_EQ(Task2(), task + 1);
    EXPECT_EQ(Record().JingHeComposeCount, count + 2);
    // Saved at once: the reload has the two new crystals and the counter.
    GameRuntimeData& saved = Saved();
    // Compared by id and quality, as the reload creates new objects that are not the pointers in
    // made.
    ASSERT_EQ(saved.JingShiInsts.size(), 2u);
    EXPECT_EQ(saved.JingShiInsts[0]->Id, made[0]->Id);
    EXPECT_EQ(saved.JingShiInsts[1]->Quality, 4);
    EXPECT_EQ(saved.JingHeComposeCount, count + 2);
}

TEST_F(ComposeTest, NothingComposableShowsItsTipAndOpensNothing) {
    // One short of a group.
    BagMany(Glove, 2, 4);
    EXPECT_FALSE(JingShiComposeModal::Show());
    EXPECT_EQ(Toasts, std::vector<std::string>{T(JingShiComposeModal::NothingTip)});
    EXPECT_TRUE(Canvas().Modals().empty());
}

TEST_F(ComposeTest, AMissingKindOfTheNextQualityLosesNoCrystal) {
    RowsChange rows;
    // Changes every kind that could be drawn for the gloves at quality 3; the belts have another
    // type and keep theirs.
    for (const auto* row : GM::JingShiKinds::OfQualityAndType(3, 3)) rows[row->Id].Quality3 = "";
    const auto gloves = BagMany(Glove, 2, 5);
    const auto belts = BagMany(Belt, 2, 5);
    JingShiComposeModal* modal = Open();
    ASSERT_NE(modal, nullptr);
    const auto made = modal->Compose();
    // A group without a possible result is skipped alone and does not stop the groups after it.
    ASSERT_EQ(made.size(), 1u) << "the belts still compose";
    EXPECT_EQ(Type(made[0]), 5);
    // The result has to be found before the five crystals are taken; in the other order a failed
    // draw would cost the player all of them.
    for (const auto& g : gloves) EXPECT_EQ(InBag(g), 1) << "no glove crystal lost";
    EXPECT_TRUE(Logs.Contains("no crystal kind of quality 3 for item type 3"));
}

TEST_F(ComposeTest, ABagChangedSinceTheListWasMadeIsRecomputedAtThePress) {
    const auto gloves = BagMany(Glove, 2, 5);
    JingShiComposeModal* modal = Open();
    ASSERT_NE(modal, nullptr);
    // The bag holds the same object, so the lock is seen there at once, while the modal still
    // shows its old list of five.
    gloves[2]->IsLock = true;  // locked on another screen meanwhile
    Toasts.clear();
    // Four unlocked gloves are left, too few for a group, so the press gives only the tip.
    EXPECT_TRUE(modal->Compose().empty());
    EXPECT_EQ(Record().JingShiInsts, gloves) << "nothing consumed";
    EXPECT_EQ(Toasts, std::vector<std::string>{T(JingShiComposeModal::NothingTip)});
    EXPECT_EQ(Record().JingHeComposeCount, 0);
}

TEST_F(ComposeTest, AListItemOpensTheCrystalDetailAndATapClosesIt) {
    BagMany(163, 3, 5);
    JingShiComposeModal* modal = Open();
    ASSERT_NE(modal, nullptr);
    ASSERT_TRUE(Click(ChildAt(modal->Child(JingShiComposeModal::ListPath), 0)));
    auto* detail = Top<GM::JingShiDetModal>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(Sprite(detail->Child("Content/JingShiDet/JingShi")), "JingShi/3");
    // The text of this kind takes two values, here 9% and 1.5, filled in for the crystal shown.
    EXPECT_EQ(TextOf(detail->Child("Content/JingShiDet/Desc")),
              Base::Util::i18n::I18NTranslation::FormatText("12162", {"9%", "1.5"}));
    Advance(0.5);
    ASSERT_TRUE(Click(detail->GetGameObject()));
    EXPECT_EQ(Top<GM::JingShiDetModal>(), nullptr);
    // The tap closes only the detail; the compose modal below it stays open.
    EXPECT_NE(Top<JingShiComposeModal>(), nullptr);
}

}  // namespace
}  // namespace rolescreens
