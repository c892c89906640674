// The pointer listener: click rules, long press, double click and the press shrink.
#include "Base/UI/BaseUi.h"
#include "Base/UI/UIEventListener.h"
#include "Base/UI/UiSound.h"
#include "Probe.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "support/UiScreenFixture.h"

using namespace uifwtest;
using Base::UI::UIEventListener;

namespace {

// Presses, holds and releases one button and counts what its UIEventListener raises. The button
// sits in a holder under a Probe screen, so that a shrink of the button can be told from one of
// its parent. Handlers added in SetUp count clicks, double clicks, long presses and the
// canvas-wide click announcement, while the base fixture records sounds and steps the clock. Click
// and press durations follow the game clock, but the shrink follows real time, which is why
// several tests set the time scale to 0.
class ListenerTest : public support::UiScreenTest {
protected:
    void SetUp() override {
        UiScreenTest::SetUp();
        // The probe keeps the address of Log and writes to it when destroyed, so Log has to
        // outlive the screen.
        Screen = MakeScreen(*Canvas().GetTransform().Find("Match"), "Screen", &Log);
        Holder = eng::GameObject::Create("Holder", &Screen->GetTransform());
        auto& hr = eng::RectTransform::Ensure(*Holder);
        hr.SetSizeDelta({400, 400});
        Btn = eng::GameObject::Create("Btn", &Holder->GetTransform());
        eng::RectTransform::Ensure(*Btn).SetSizeDelta({300, 120});
        Btn->AddComponent<eng::Image>();
        Button = Btn->AddComponent<eng::Button>();
        Listener = Screen->AddEventListener("Holder/Btn");
        Listener->OnClick.AddListener([this](eng::GameObject*, eng::PointerEventData&) { ++Clicks; });
        Listener->OnDoubleClick.AddListener([this](eng::GameObject*, eng::PointerEventData&) { ++Doubles; });
        Listener->OnLongPress.AddListener([this](eng::GameObject*, eng::PointerEventData&) { ++Longs; });
        Canvas().OnClickAny.AddListener([this](eng::GameObject*, eng::PointerEventData&) { ++Any; });
    }
    void Tap() { Click(Btn); }
    float Scale() const { return Btn->GetTransform().LocalScale().X; }

    std::string Log;
    Probe* Screen = nullptr;
    eng::GameObject* Holder = nullptr;
    eng::GameObject* Btn = nullptr;
    eng::Button* Button = nullptr;
    UIEventListener* Listener = nullptr;
    int Clicks = 0, Doubles = 0, Longs = 0, Any = 0;
};

// The canvas announcement comes before the listener's own OnClick. Switching the sound off
// silences the second tap without stopping its click.
TEST_F(ListenerTest, AClickAnnouncesPlaysTheSoundAndRaisesOnClick) {
    std::string order;
    Canvas().OnClickAny.AddListener([&](eng::GameObject* go, eng::PointerEventData&) {
        EXPECT_EQ(go, Btn);
        order += "any ";
    });
    Listener->OnClick.AddListener([&](eng::GameObject*, eng::PointerEventData&) { order += "click "; });
    Tap();
    EXPECT_EQ(order, "any click ");
    EXPECT_EQ(SoundCount(Base::UI::UiSound::Click), 1);
    Advance(1);
    Listener->SetPlayAudioEffect(false);
    Tap();
    EXPECT_EQ(Clicks, 2);
    EXPECT_EQ(SoundCount(Base::UI::UiSound::Click), 1);
}

// A disabled button still announces the click on the canvas and still shrinks, but it plays no
// sound and raises no OnClick. SetIgnoreButtonStatus lets the click through while the button stays
// disabled.
TEST_F(ListenerTest, ANonInteractableButtonSwallowsTheClickUnlessIgnored) {
    Button->SetInteractable(false);
    Tap();
    EXPECT_EQ(Any, 1);
    EXPECT_EQ(Clicks, 0);
    EXPECT_TRUE(Sounds.empty());
    // The press still shrinks it.
    Advance(0.1);
    EXPECT_LT(Scale(), 1.0f);
    Advance(1);
    Listener->SetIgnoreButtonStatus();
    Tap();
    EXPECT_EQ(Clicks, 1);
    EXPECT_EQ(SoundCount(Base::UI::UiSound::Click), 1);
}

TEST_F(ListenerTest, ALongPressGivesNoClickEvenUnheard) {
    struct Case {
        double held;
        bool clicks;
    };
    // Frames of 1/60 s: a press released 0.75 s later is short, 0.9 s later long.
    for (const Case c : {Case{0.75, true}, Case{0.9, false}}) {
        Clicks = Longs = 0;
        Sounds.clear();
        Press(Btn);
        Advance(c.held);
        Release(Btn);
        EXPECT_EQ(Clicks, c.clicks ? 1 : 0) << c.held;
        EXPECT_EQ(Longs, c.clicks ? 0 : 1) << c.held;
        EXPECT_EQ(Sounds.empty(), !c.clicks) << c.held;
        Advance(1);
    }
}

// The hold must be strictly longer than the threshold: 30 / 60 = 0.5 s does not count, 31 / 60 s
// does.
TEST_F(ListenerTest, ExactlyTheThresholdIsNotYetLong) {
    Listener->durationThreshold = 0.5f;
    Press(Btn);                                            // pressed at t0
    // Half a frame less asks for 29.5 frames, which rounds up to 30 and leaves no room for a
    // rounding error to add a 31st.
    Advance(0.5 - eng::Engine::HeadlessFrameSeconds / 2);  // 30 frames: exactly 0.5 s by the game clock
    EXPECT_EQ(Longs, 0);
    Frames(1);
    EXPECT_EQ(Longs, 1);
    Release(Btn);
}

TEST_F(ListenerTest, DoubleClicksWithinThreeTenths) {
    Listener->doubleClickThreshold = 0.3f;
    Advance(1);
    Tap();
    // 18 frames of 1/60 s = 0.3 s between the clicks.
    Frames(17);
    Tap();
    EXPECT_EQ(Clicks, 2);
    EXPECT_EQ(Doubles, 1);
    Frames(19);
    Tap();
    EXPECT_EQ(Clicks, 3);
    EXPECT_EQ(Doubles, 1);
}

// The game clock stands still, so the gap between taps is 0 and within the threshold; the second
// and third taps are therefore double. A hold likewise measures 0 and ends as an ordinary click.
TEST_F(ListenerTest, AtTimeScaleZeroEveryLaterClickIsDoubleAndNoPressIsLong) {
    // Puts a second of game time before the first tap, which must not count as double.
    Advance(1);
    SetTimeScale(0);
    Tap();
    Advance(1);
    Tap();
    Advance(1);
    Tap();
    EXPECT_EQ(Clicks, 3);
    EXPECT_EQ(Doubles, 2);
    Press(Btn);
    Advance(2);
    Release(Btn);
    EXPECT_EQ(Longs, 0);
    EXPECT_EQ(Clicks, 4);
}

// A release during the shrink does not cut it short: the scale keeps falling from 0.1 s to 0.15 s
// and only then returns to 1.
TEST_F(ListenerTest, ThePressShrinkNeverGrowsBackEarlyAndRunsOnRealTime) {
    SetTimeScale(0);
    Press(Btn);
    Release(Btn);  // released while shrinking
    Advance(0.1);
    const float mid = Scale();
    EXPECT_LT(mid, 1.0f);
    Advance(0.05);
    EXPECT_LT(Scale(), mid);  // still shrinking after the release
    Advance(0.5);
    EXPECT_NEAR(Scale(), 1.0f, 1e-4f);
}

TEST_F(ListenerTest, HeldShrunkUntilReleased) {
    Press(Btn);
    Advance(0.5);
    EXPECT_NEAR(Scale(), 0.9f, 1e-4f);
    Release(Btn);
    Advance(0.3);
    EXPECT_NEAR(Scale(), 1.0f, 1e-4f);
}

TEST_F(ListenerTest, WhichObjectAnimates) {
    // No button and no click animation: nothing moves.
    eng::Object::Destroy(Button);
    // Lets the destruction of the button component take effect before the press.
    Frames(1);
    Press(Btn);
    Advance(0.3);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    Release(Btn);
    // With SetHasClickAnim it shrinks; with SetParentClickAnim its parent does.
    Listener->SetHasClickAnim()->SetParentClickAnim();
    Press(Btn);
    Advance(0.3);
    // The button keeps its own local scale; it only looks smaller because its holder shrinks.
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_NEAR(Holder->GetTransform().LocalScale().X, 0.9f, 1e-4f);
    Release(Btn);
    Advance(0.3);
    EXPECT_NEAR(Holder->GetTransform().LocalScale().X, 1.0f, 1e-4f);
}

// AddEventListener adds a second component to the object instead of returning the first, so both
// play the sound. GetOrAddEventListener finds the first one.
TEST_F(ListenerTest, TwoListenersOnOneObjectBothHandleAndBothSound) {
    auto* second = Screen->AddEventListener("Holder/Btn");
    int seconds = 0;
    second->OnClick.AddListener([&](eng::GameObject*, eng::PointerEventData&) { ++seconds; });
    Tap();
    EXPECT_EQ(Clicks, 1);
    EXPECT_EQ(seconds, 1);
    EXPECT_EQ(SoundCount(Base::UI::UiSound::Click), 2);
    EXPECT_EQ(Base::UI::BaseUi::GetOrAddEventListener(Btn), Listener);
}

TEST_F(ListenerTest, DownAndUpEventsForHoldButtons) {
    std::string seen;
    Listener->OnDown.AddListener([&](eng::GameObject*, eng::PointerEventData&) { seen += "down "; });
    Listener->OnUp.AddListener([&](eng::GameObject*, eng::PointerEventData&) { seen += "up "; });
    Press(Btn);
    EXPECT_TRUE(Listener->IsPointerDown());
    Release(Btn);
    EXPECT_EQ(seen, "down up ");
    EXPECT_FALSE(Listener->IsPointerDown());
}

TEST_F(ListenerTest, DestroyedWhileShrinkingIsHarmless) {
    Press(Btn);
    eng::Object::Destroy(Screen->GetGameObject());
    // Runs past the end of the shrink, whose target is gone. There is no value to compare; a crash
    // is what would fail the test.
    Advance(0.5);
    SUCCEED();
}

}  // namespace
