// The crystal inlay modal and the wash modal it leads to.
#include <string>
#include <vector>

#include "Base/UI/UiSound.h"
#include "Main/UI/Common/MaterialCost.h"
#include "Main/UI/JingShiInLayModal.h"
#include "Main/UI/JingShiXiLianModal.h"
#include "Main/UI/WuPinDetModal.h"
#include "RoleScreensFixture.h"

namespace rolescreens {
namespace {

using GM::JingShiInLayModal;
using GM::JingShiXiLianModal;

class InLayTest : public RoleScreensTest {
protected:
    static constexpr int Glove = 47;
    // The crystal has to be handed over with Set before the modal can show it or act on it. Null
    // when the template did not open.
    JingShiInLayModal* Open(const JingShiInstPtr& c) {
        eng::GameObject* go = Canvas().ShowModal(JingShiInLayModal::TemplatePath, true, false);
        auto* modal = go ? go->GetComponent<JingShiInLayModal>() : nullptr;
        if (modal) modal->Set(c);
        Advance(0.5);
        return modal;
    }
    // The live socket list of the equipped gloves, not a copy: changes made through it alter the
    // record.
    static std::vector<JingShiInstPtr>& Gloves() { return Record().Equiped(EquipTypeEnum::ShouTao)->JingShiInsts(); }
    // A tap on the modal's own mask, below its content.
    static void TapOutside() { TapAt({540, 100}); }
    static bool Blinking(JingShiInLayModal& modal, int index) {
        return Shown(Under(modal.Sockets().at(static_cast<size_t>(index)), "Blink"));
    }
};

TEST_F(InLayTest, ASocketedCrystalOfTheKindAtLeastAsGoodRefusesAndBlinks) {
    // Equal quality is refused just like a better one, so the crystal of quality 4 is tried
    // against both 4 and 5.
    for (int socketed : {4, 5}) {
        Record().JingShiInsts.clear();
        Gloves().clear();
        // Another kind takes socket 0, which puts the matching one at index 1 and lets the test
        // see that the right socket blinks.
        Socket(48, 2);
        const JingShiInstPtr old = Socket(Glove, socketed);
        const JingShiInstPtr c = Bag(Glove, 4);
        JingShiInLayModal* modal = Open(c);
        ASSERT_NE(modal, nullptr);
        // Cleared after opening, so that only what the button press causes is compared.
        Toasts.clear();
        Sounds.clear();
        ASSERT_TRUE(Click("JingShiInLayModal/Content/Btns/OkBtn"));
        EXPECT_EQ(Toasts, std::vector<std::string>{T(JingShiInLayModal::BetterSocketedTip)}) << socketed;
        EXPECT_EQ(Sounds, std::vector<std::string>{Base::UI::UiSound::Click}) << "one click sound, its own";
        EXPECT_TRUE(Blinking(*modal, 1)) << "the socket of that kind blinks";
        EXPECT_FALSE(Blinking(*modal, 0));
        // The first entry is compared with itself; what counts is that there are still two
        // crystals and that the old one keeps its place.
        EXPECT_EQ(Gloves(), (std::vector<JingShiInstPtr>{Gloves()[0], old}));
        EXPECT_EQ(InBag(c), 1);
        EXPECT_EQ(Top<JingShiInLayModal>(), modal) << "the modal stays open";
        CloseTop();
    }
}

TEST_F(InLayTest, ABetterCrystalReplacesItsKindInTheSameSocketAndTheOldOneReturnsToTheBag) {
    // The declarations run from left to right, so the crystals land in sockets 0, 1 and 2 in that
    // order.
    const JingShiInstPtr a = Socket(48, 2), old = Socket(Glove, 3), b = Socket(49, 2);
    const JingShiInstPtr c = Bag(Glove, 5);
    ASSERT_NE(Open(c), nullptr);
    ASSERT_TRUE(Click("JingShiInLayModal/Content/Btns/OkBtn"));
    // Two of the five sockets are still free, but a crystal of the same kind is swapped in place:
    // an item never ends up with two of one kind.
    EXPECT_EQ(Gloves(), (std::vector<JingShiInstPtr>{a, c, b}));
    EXPECT_EQ(InBag(old), 1);
    EXPECT_EQ(InBag(c), 0);
    EXPECT_EQ(SoundCount(JingShiInLayModal::SocketSound), 1);
    EXPECT_EQ(Top<JingShiInLayModal>(), nullptr);
}

TEST_F(InLayTest, AFreeSocketTakesTheCrystalAndSavesAtOnce) {
    const JingShiInstPtr c = Bag(Glove, 2);
    JingShiInLayModal* modal = Open(c);
    ASSERT_NE(modal, nullptr);
    ASSERT_EQ(modal->Sockets().size(), 5u);
    for (eng::GameObject* socket : modal->Sockets()) EXPECT_TRUE(Shown(Under(socket, "Empty")));
    ASSERT_TRUE(Click("JingShiInLayModal/Content/Btns/OkBtn"));
    EXPECT_EQ(Gloves(), std::vector<JingShiInstPtr>{c});
    EXPECT_EQ(InBag(c), 0);
    GameRuntimeData& saved = Saved();
    // Socket and bag are both looked up in the saved record, so the crystal can be neither lost
    // nor doubled by a reload.
    ASSERT_EQ(saved.Equiped(EquipTypeEnum::ShouTao)->JingShiInsts().size(), 1u);
    EXPECT_TRUE(saved.JingShiInsts.empty());
}

TEST_F(InLayTest, AFullItemEntersReplaceModeWhereATapOutsideLeavesItAndASocketTapSwaps) {
    std::vector<JingShiInstPtr> five;
    // None is of the new crystal's kind, so neither the refusal nor the direct swap applies, and
    // no socket is free.
    for (int kind : {48, 49, 50, 51, 52}) five.push_back(Socket(kind, 2));
    const JingShiInstPtr c = Bag(Glove, 2);
    JingShiInLayModal* modal = Open(c);
    ASSERT_NE(modal, nullptr);
    // A filled socket is named after the kind in it, and the third one holds 50.
    EXPECT_EQ(modal->Sockets()[2]->Name(), "50");
    EXPECT_EQ(Sprite(Under(modal->Sockets()[2], "Icon")), "JingShi/2");
    EXPECT_FALSE(Shown(Under(modal->Sockets()[2], "Empty")));

    // With all sockets taken the button moves nothing; it only asks for the socket to replace.
    ASSERT_TRUE(Click("JingShiInLayModal/Content/Btns/OkBtn"));
    EXPECT_TRUE(modal->IsChooseReplace());
    TapOutside();
    // In this mode a tap outside is a step back; only outside of it does the same tap close the
    // modal, as the next test shows.
    EXPECT_FALSE(modal->IsChooseReplace());
    EXPECT_EQ(Top<JingShiInLayModal>(), modal) << "the first tap outside only leaves replace mode";
    EXPECT_EQ(Gloves(), five);
    ASSERT_TRUE(Click(modal->Sockets()[2]));
    EXPECT_EQ(Gloves(), five) << "a socket tap outside replace mode does nothing";

    ASSERT_TRUE(Click("JingShiInLayModal/Content/Btns/OkBtn"));
    ASSERT_TRUE(Click(modal->Sockets()[2]));
    // Only the tapped socket changes, and the order of the others stays.
    EXPECT_EQ(Gloves(), (std::vector<JingShiInstPtr>{five[0], five[1], c, five[3], five[4]}));
    EXPECT_EQ(InBag(five[2]), 1);
    EXPECT_EQ(Top<JingShiInLayModal>(), nullptr);
    // Compared by id, since the reloaded crystal is another object.
    EXPECT_EQ(Saved().Equiped(EquipTypeEnum::ShouTao)->JingShiInsts()[2]->Id, c->Id);
}

TEST_F(InLayTest, ATapOutsideClosesAndTheLockTogglesWithoutSaving) {
    const JingShiInstPtr c = Bag(Glove, 4);
    JingShiInLayModal* modal = Open(c);
    ASSERT_NE(modal, nullptr);
    EXPECT_EQ(Canvas().ModalMask(), nullptr) << "opened without the shared mask";
    EXPECT_FALSE(Shown(modal->Child("Content/Btns/XiLianBtn"))) << "no wash below quality 5";
    EXPECT_TRUE(Shown(modal->Child("Content/Unlock")));
    EXPECT_FALSE(Shown(modal->Child("Content/Lock")));
    int changes = 0;
    GameRuntimeData::OnJingShiChange.Add([&] { ++changes; });
    // Taken before the first toggle, to show that the lock changes the record in memory and raises
    // the event, but writes nothing.
    const std::string before = SavedText();
    ASSERT_TRUE(Click("JingShiInLayModal/Content/Unlock"));
    EXPECT_TRUE(c->IsLock);
    EXPECT_TRUE(Shown(modal->Child("Content/Lock")));
    ASSERT_TRUE(Click("JingShiInLayModal/Content/Lock"));
    EXPECT_FALSE(c->IsLock);
    // One event for each toggle.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(SavedText(), before);
    Sounds.clear();
    TapOutside();
    EXPECT_EQ(Sounds, std::vector<std::string>{Base::UI::UiSound::Close});
    EXPECT_EQ(Top<JingShiInLayModal>(), nullptr);
}

class WashTest : public InLayTest {
protected:
    // Goes the player's way through the inlay modal, whose wash button is hidden below quality 5,
    // so pass a crystal of 5 or more. Null when one of the two steps fails.
    JingShiXiLianModal* OpenWash(const JingShiInstPtr& c) {
        JingShiInLayModal* inlay = Open(c);
        if (!inlay || !Click("JingShiInLayModal/Content/Btns/XiLianBtn")) return nullptr;
        Advance(0.5);
        return Top<JingShiXiLianModal>();
    }
};

TEST_F(WashTest, AQualitySixWashCostsTwelveAndDrawsAKindOfTheSameType) {
    Record().AddMaterial(JingShiInst::XiLianMaterialId, 30);
    const JingShiInstPtr c = Bag(Glove, 6);
    const std::string id = c->Id;
    JingShiXiLianModal* wash = OpenWash(c);
    ASSERT_NE(wash, nullptr);
    EXPECT_EQ(Top<JingShiInLayModal>(), nullptr) << "the inlay modal closed";
    // What the player has, then what a wash costs.
    EXPECT_EQ(TextOf(wash->Child("Content/Cost/Num")), "30/12");
    EXPECT_EQ(Sprite(wash->Child("Content/Icon")), "JingShi/6");
    EXPECT_EQ(Sprite(wash->Child("Content/Icon/Type")), "JingShi/equip3");
    for (int n = 1; n <= 2; ++n) {
        ASSERT_TRUE(Click("JingShiXiLianModal/Content/OkBtn"));
        // From 30 to 18 after the first wash and to 6 after the second.
        EXPECT_EQ(Record().MaterialNum(JingShiInst::XiLianMaterialId), 30 - 12 * n);
        // A wash may change the kind, but type, quality and id stay: it is the same crystal with
        // another kind and not a new one.
        EXPECT_EQ(Type(c), 3);
        EXPECT_EQ(c->Quality, 6);
        EXPECT_EQ(c->Id, id);
    }
    EXPECT_EQ(SoundCount(JingShiXiLianModal::WashSound), 2);
    // The 6 left no longer pay for a wash, yet the modal stays open and the text shows the new
    // amount.
    EXPECT_EQ(TextOf(wash->Child("Content/Cost/Num")), GM::MaterialCost::CostText(12, 6));
    EXPECT_EQ(Top<JingShiXiLianModal>(), wash) << "stays open for further washes";
    GameRuntimeData& saved = Saved();
    EXPECT_EQ(saved.JingShiInsts.at(0)->DataId, c->DataId);
    EXPECT_EQ(saved.MaterialNum(JingShiInst::XiLianMaterialId), 6);
}

TEST_F(WashTest, ShortMaterialShowsItsTipAndChangesNothing) {
    // One less than the 12 a wash of quality 6 costs.
    Record().AddMaterial(JingShiInst::XiLianMaterialId, 11);
    const JingShiInstPtr c = Bag(Glove, 6);
    JingShiXiLianModal* wash = OpenWash(c);
    ASSERT_NE(wash, nullptr);
    Toasts.clear();
    EXPECT_FALSE(wash->Wash());
    EXPECT_EQ(Toasts, std::vector<std::string>{T(JingShiXiLianModal::ShortTip)});
    // The check comes before anything is drawn or paid, so kind and material are both as before.
    EXPECT_EQ(c->DataId, Glove);
    EXPECT_EQ(Record().MaterialNum(JingShiInst::XiLianMaterialId), 11);
    ASSERT_TRUE(Click("JingShiXiLianModal/Content/Cost"));
    EXPECT_NE(Top<GM::WuPinDetModal>(), nullptr) << "the cost opens the material's detail";
}

}  // namespace
}  // namespace rolescreens
