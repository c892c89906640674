// The message, confirm and diamond-cost dialogs, and the popup in its own mask.
#include "Base/UI/UiSound.h"
#include "Main/UI/Common/Dialogs.h"
#include "Main/UI/Common/TipUI.h"
#include "Save/GameRuntimeData.h"
#include "engine/res/Template.h"
#include "engine/ui/Text.h"
#include "support/UiScreenFixture.h"

namespace {

// Opens each dialog through its static Show, presses its buttons with simulated clicks, and checks
// which action ran, what was spent, which modals remain and which sounds were played. Diamonds
// live in a singleton, so a test that depends on them sets ZuanShi first. The popup is different:
// each one brings its own mask and stays out of the modal list.
class DialogsTest : public support::UiScreenTest {
protected:
    // Takes the text from the object or from a label below it, so a button's path is enough. A
    // missing object or label gives a marker string, and the comparison then fails readably
    // instead of crashing.
    std::string TextAt(const std::string& path) {
        eng::GameObject* go = At(path);
        auto* t = go ? go->GetComponentInChildren<eng::Text>(true) : nullptr;
        return t ? t->GetText() : "<none>";
    }
};

TEST_F(DialogsTest, DialogTipShowsItsMessageAndCloses) {
    GM::DialogTip* tip = GM::DialogTip::Show();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->SetContent("请先同意用户协议和隐私保护协议！"), tip);
    EXPECT_EQ(TextAt("DialogTip/Content/Text"), "请先同意用户协议和隐私保护协议！");
    Frames(1);
    Click("DialogTip/Content/Close");
    EXPECT_FALSE(Canvas().HasModal());
    EXPECT_EQ(Sounds, (std::vector<std::string>{Base::UI::UiSound::Close}));
}

TEST_F(DialogsTest, DialogYesNoRunsTheChosenActionAfterClosing) {
    struct Case {
        const char* button;
        bool withActions;
        const char* expected;
    };
    // The last two cases set no actions, so both buttons must close the dialog with nothing to
    // call.
    for (const Case c : {Case{"OkBtn", true, "ok"}, Case{"CancelBtn", true, "cancel"}, Case{"OkBtn", false, ""},
                         Case{"CancelBtn", false, ""}}) {
        std::string ran;
        GM::DialogYesNo* d = GM::DialogYesNo::Show();
        ASSERT_NE(d, nullptr);
        if (c.withActions)
            d->Set("title", "text", [&] {
                 // The dialog has already left the modal list when its action runs, so an action
                 // may open another modal without that one being closed in its place.
                 EXPECT_FALSE(Canvas().HasModal());
                 ran = "ok";
             })->SetCancelAction([&] { ran = "cancel"; });
        d->SetOkText("Yes")->SetCancelText("No");
        EXPECT_EQ(TextAt("DialogYesNo/Content/OkBtn"), "Yes");
        Frames(1);
        Click(std::string("DialogYesNo/Content/") + c.button);
        EXPECT_EQ(ran, c.expected) << c.button;
        EXPECT_FALSE(Canvas().HasModal());
        EXPECT_EQ(SoundCount(Base::UI::UiSound::Click), 1);
        // Sounds pile up across the loop, so they are cleared to let the next case count exactly
        // one click again.
        Sounds.clear();
        Frames(1);
    }
}

TEST_F(DialogsTest, DialogSpendsDiamondsOrOpensThePurchaseScreen) {
    auto& data = GameRuntimeData::Instance();
    data.ZuanShi = 30;
    int ok = 0;
    GM::Dialog* d = GM::Dialog::Show();
    ASSERT_NE(d, nullptr);
    d->Set("speed up", "spend?", [&] { ++ok; })->SetCostZuanShi(50);
    EXPECT_EQ(TextAt("Dialog/Content/OkBtn/Cost/Value"), "50");
    Frames(1);
    // With 30 diamonds against a cost of 50, OK neither spends nor runs the action; the dialog
    // stays open under the store.
    Click("Dialog/Content/OkBtn");
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(data.ZuanShi, 30);
    EXPECT_TRUE(Canvas().HasModal());
    ASSERT_EQ(Canvas().Modals().size(), 2u);
    EXPECT_EQ(Canvas().Modals().back().ui->Name(), "BuyZuanShiModal") << "the diamond store opens above the dialog";
    // After buying in the store and closing it, OK spends.
    Canvas().CloseModal();
    data.ZuanShi = 80;
    // The balance is read again at this click: 80 - 50 leaves 30, and only now does the action
    // run.
    Click("Dialog/Content/OkBtn");
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(data.ZuanShi, 30);
    EXPECT_FALSE(Canvas().HasModal());
}

TEST_F(DialogsTest, DialogCancelSpendsNothing) {
    auto& data = GameRuntimeData::Instance();
    data.ZuanShi = 100;
    int ok = 0;
    GM::Dialog::Show()->Set("t", "c", [&] { ++ok; })->SetCostZuanShi(10);
    Frames(1);
    Click("Dialog/Content/CancelBtn");
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(data.ZuanShi, 100);
    EXPECT_FALSE(Canvas().HasModal());
}

TEST_F(DialogsTest, APopupClosesOnATouchOutsideItOnly) {
    auto prefab = eng::Templates::Parse(
        nlohmann::json::parse(R"({"Rect": {"SizeDelta": [300, 200]}, "Components": [{"Type": "Image"}]})"),
        "Prefabs/Test/Popup");
    GM::TipUI* a = GM::TipUI::ShowOnPosition(prefab, {540, 1000, 0}, 180);
    ASSERT_NE(a, nullptr);
    // The offset is added to the height: 1000 + 180 = 1180.
    EXPECT_NEAR(a->GetTransform().Position().Y, 1180, 1e-3f);
    GM::TipUI* b = GM::TipUI::ShowOnPosition(prefab, {540, 400, 0}, 0);
    // Handles turn null once their object is destroyed, so the checks below can ask about a mask
    // that is gone; a raw pointer would dangle.
    eng::Handle<eng::GameObject> maskA(a->Mask());
    eng::Handle<eng::GameObject> maskB(b->Mask());
    ASSERT_NE(maskA.Get(), maskB.Get());
    EXPECT_EQ(maskA->Name(), GM::TipUI::MaskName);
    EXPECT_LT(maskA->GetTransform().GetSiblingIndex(), maskB->GetTransform().GetSiblingIndex());
    Frames(1);
    // The popup keeps the touch; elsewhere the top mask takes it and closes only its own popup.
    TapAt({540, 400});
    Frames(1);
    EXPECT_TRUE(maskB);
    // This point lies outside both popups. The newer mask is in front and takes the touch, so the
    // older popup survives.
    TapAt({100, 2000});
    Frames(1);
    EXPECT_FALSE(maskB);
    EXPECT_TRUE(maskA);
    EXPECT_FALSE(Canvas().HasModal());
    // A timed close on scaled time.
    a->SetDelayHide(0.5f);
    // The checks fall at 0.4 s and 0.6 s, on either side of the 0.5 s delay.
    Advance(0.4);
    EXPECT_TRUE(maskA);
    Advance(0.2);
    EXPECT_FALSE(maskA);
}

}  // namespace
