// The screen manager: panel stack, modal list and mask, toasts, the info tip and the back key.
#include "Base/UI/CanvasUi.h"
#include "Base/Util/TipHook.h"
#include "Main/Fight/House/Map.h"
#include "Main/Fight/Utils/GameScene.h"
#include "Main/UI/Common/UiSetup.h"
#include "Probe.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Controls.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/UiScreenFixture.h"

using namespace uifwtest;
using Base::UI::CanvasUi;

namespace {

// Drives the canvas manager through its own calls and through simulated clicks and keys, then
// checks its panel and modal lists, the sibling order, the active flags and the logged errors.
// Probes put on screens count the messages that reach them and write to a shared log string.
// Frames lets deferred work such as destruction finish, and Advance moves the clocks that tweens
// and delays run on. Tests that need a real modal use the prefab path below, which can be opened
// twice to get two separate objects.
constexpr const char* ModalPath = "Prefabs/Common/DialogTip";

class CanvasUiTest : public support::UiScreenTest {
protected:
    // Needs a Match child under the canvas, since the result of the lookup is dereferenced at
    // once.
    eng::Transform& Match() { return *Canvas().GetTransform().Find("Match"); }
    // Probes get the address of this string, so a test clears it just before the action whose
    // messages it wants to read.
    std::string Log;
};

TEST_F(CanvasUiTest, TheGameSceneHasACanvasWithMatchAndTalk) {
    // The assertions stop the test before the parent check dereferences a null Talk.
    ASSERT_NE(At("Match"), nullptr);
    ASSERT_NE(At("Talk"), nullptr);
    EXPECT_EQ(CanvasUi::TalkParent(), &At("Talk")->GetTransform());
    EXPECT_EQ(eng::FindObjectsOfType<CanvasUi>().size(), 1u);
}

// Both the battle and the screens register "Game"; the scene holds the map, the tagged camera and
// the canvas.
TEST_F(CanvasUiTest, TheGameSceneHoldsTheMapTheCameraAndTheCanvas) {
    // The battle's registration replaced by the screens', and the screens' kept by the battle's.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Main::Fight::GameScene::Register();
        GM::UiSetup::RegisterScenes();
        Main::Fight::GameScene::Register();
        eng::SceneManager::LoadScene(GM::UiSetup::GameScene);
        Frames(1);
        EXPECT_EQ(eng::FindObjectsOfType<Main::Fight::Map>(true).size(), 1u);
        // A warning fails the round as well, so a registration or a load that merely complains is
        // noticed.
        for (const auto& e : Logs.Entries())
            if (e.Type >= eng::LogType::Warning) ADD_FAILURE() << e.Message;
        // Counting instead of taking the first match exposes a second tagged camera, which a plain
        // lookup would hide.
        int tagged = 0;
        for (eng::GameObject* root : eng::SceneManager::GetActiveScene().GetRootGameObjects())
            if (root->CompareTag(eng::Camera::MainCameraTag) && root->GetComponent<eng::Camera>()) ++tagged;
        EXPECT_EQ(tagged, 1);
        ASSERT_NE(CanvasUi::Instance(), nullptr);
        EXPECT_NE(At("Match"), nullptr);
        EXPECT_NE(At("Talk"), nullptr);
    }
}

TEST_F(CanvasUiTest, InitSceneOpensTheFirstScreenUnderMatch) {
    // Clears the screen that is already there, so that InitScene has just the children made below
    // to choose from.
    RemoveMainScreen();
    eng::Transform& match = Match();
    eng::GameObject::Create("Decor", &match);  // no screen: skipped
    // Child order decides the result: Decor comes first but has no screen, so MainPanel is picked,
    // and Other behind it stays off the stack.
    Probe* first = MakeScreen(match, "MainPanel", &Log);
    MakeScreen(match, "Other", &Log);
    CanvasUi::InitScene();
    ASSERT_EQ(Canvas().Panels().size(), 1u);
    EXPECT_EQ(Canvas().Panels()[0].ui.Get(), first->GetGameObject());
    // A false isCreate marks a panel that was found in the scene, so closing it hides it instead
    // of destroying it.
    EXPECT_FALSE(Canvas().Panels()[0].isCreate);
    EXPECT_EQ(first->ActivePanel, 1);
}

TEST_F(CanvasUiTest, PanelStackHidesTheOldPanelAndReactivatesItOnClose) {
    Probe* a = MakeScreen(Match(), "A", &Log);
    Probe* b = MakeScreen(Match(), "B", &Log);
    // Both screens already stand under Match, so they are found by name and no prefab is loaded.
    Canvas().ShowPanel("A");
    Canvas().ShowPanel("B");
    EXPECT_FALSE(a->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(b->GetGameObject()->ActiveSelf());
    Log.clear();
    Canvas().ClosePanel();
    // A hidden panel is activated but does not get the message (it was inactive when sent).
    EXPECT_TRUE(a->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(b->GetGameObject()->ActiveSelf());
    // The single message dates from A's own opening; closing B adds none, so the count stays at 1.
    EXPECT_EQ(a->ActivePanel, 1);
    EXPECT_EQ(Canvas().Panels().size(), 1u);
    // A found panel is hidden, not destroyed.
    Frames(1);
    // The frame before this gives a deferred destroy time to act, which makes finding B here real
    // proof that it was kept.
    EXPECT_NE(At("Match/B"), nullptr);
}

TEST_F(CanvasUiTest, ClosingAPanelNotOnTheStackEmptiesIt) {
    MakeScreen(Match(), "A", &Log);
    MakeScreen(Match(), "B", &Log);
    Canvas().ShowPanel("A");
    Canvas().ShowPanel("B");
    eng::GameObject* stranger = eng::GameObject::Create("Stranger", &Match());
    // The stranger is a live child of Match that was never pushed. No entry matches it, so nothing
    // stops the unwinding and both B and A come off.
    Canvas().ClosePanel(stranger);
    EXPECT_TRUE(Canvas().Panels().empty());
}

TEST_F(CanvasUiTest, AMissingPanelOrModalLogsAndChangesNoList) {
    Canvas().ShowPanel("Nope");
    EXPECT_TRUE(Logs.Contains("not Panel Nope", eng::LogType::Error));
    EXPECT_TRUE(Canvas().Panels().empty());
    // The false asks for an object already in the scene, and the true asks for the mask, which
    // exists afterwards even though the lookup failed.
    Canvas().ShowModal("Missing", false, true);
    EXPECT_TRUE(Logs.Contains("not Panel Missing", eng::LogType::Error));
    EXPECT_FALSE(Canvas().HasModal());
    // The mask asked for stays, and closing with no modal leaves it.
    EXPECT_NE(Canvas().ModalMask(), nullptr);
    Canvas().CloseModal();
    EXPECT_NE(Canvas().ModalMask(), nullptr);
}

TEST_F(CanvasUiTest, DelayedHideKeepsTheOldPanelOnScaledTimeAndClosePanelCancelsIt) {
    Probe* a = MakeScreen(Match(), "A", &Log);
    Probe* b = MakeScreen(Match(), "B", &Log);
    Canvas().ShowPanel("A");
    // B opens at once, while A is left visible and its hide is scheduled 1.5 s ahead.
    Canvas().ShowPanel("B", false, 1.5f);
    Advance(1.0);
    EXPECT_TRUE(a->GetGameObject()->ActiveSelf());
    // Paused: the scaled clock stands still, so the hide waits.
    SetTimeScale(0);
    Advance(2.0);
    EXPECT_TRUE(a->GetGameObject()->ActiveSelf());
    SetTimeScale(1);
    // The 1.0 s before the pause and these 0.6 s make 1.6 s of scaled time, just past the 1.5 s
    // delay. The 2.0 s spent paused do not count.
    Advance(0.6);
    EXPECT_FALSE(a->GetGameObject()->ActiveSelf());

    // Closed within the delay: the pending hide is killed and the old panel gets the message.
    Canvas().ClosePanel();
    Canvas().ShowPanel("B", false, 1.5f);
    // A was reactivated when B closed, and the second opening of B has again merely scheduled its
    // hide.
    EXPECT_TRUE(a->GetGameObject()->ActiveSelf());
    Advance(0.5);
    const int before = a->ActivePanel;
    Canvas().ClosePanel();
    // A was still active when B closed, so the message reaches it, unlike the case where the hide
    // had already run.
    EXPECT_EQ(a->ActivePanel, before + 1);
    // Runs well past the 1.5 s delay, so a hide that was still pending would show up as A going
    // inactive.
    Advance(2.0);
    EXPECT_TRUE(a->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(b->GetGameObject()->ActiveSelf());
}

TEST_F(CanvasUiTest, ModalsStackAboveOneMaskInOpeningOrder) {
    eng::GameObject* first = Canvas().ShowModal(ModalPath);
    eng::GameObject* mask = Canvas().ModalMask();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(mask, nullptr);
    eng::GameObject* second = Canvas().ShowModal(ModalPath);
    EXPECT_EQ(Canvas().ModalMask(), mask);
    // The mask moved between the two modals.
    const auto& tr = Canvas().GetTransform();
    // The children end in the order first, mask, second: the mask covers the older modal and
    // leaves the newest one in front of it.
    EXPECT_LT(first->GetTransform().GetSiblingIndex(), mask->GetTransform().GetSiblingIndex());
    EXPECT_LT(mask->GetTransform().GetSiblingIndex(), second->GetTransform().GetSiblingIndex());
    EXPECT_EQ(second->GetTransform().GetSiblingIndex(), tr.ChildCount() - 1);

    // The probes are attached after both modals have opened, so their counts start at 0 and the 1
    // expected below can come from the close alone.
    Probe* p1 = Attach(first, "M1", &Log);
    Probe* p2 = Attach(second, "M2", &Log);
    (void)p2;
    std::vector<eng::GameObject*> closed;
    Canvas().OnModalClose.AddListener([&](eng::GameObject* go) {
        closed.push_back(go);
        // Listeners run when the modal is already marked for destruction but its object can still
        // be read, so they must not keep the pointer.
        EXPECT_TRUE(go->IsDestroying());
    });
    Canvas().CloseModal();
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_EQ(closed[0], second);
    EXPECT_EQ(p1->ActiveModal, 1);  // the new top hears it
    // One modal is still open, so the mask has to stay.
    EXPECT_NE(Canvas().ModalMask(), nullptr);
}

TEST_F(CanvasUiTest, ClosingAModalNotInTheListClosesAllTopFirst) {
    Probe* panel = MakeScreen(Match(), "Panel", &Log);
    Canvas().ShowPanel("Panel");
    eng::GameObject* a = Canvas().ShowModal(ModalPath);
    eng::GameObject* b = Canvas().ShowModal(ModalPath);
    std::vector<eng::GameObject*> closed;
    Canvas().OnModalClose.AddListener([&](eng::GameObject* go) { closed.push_back(go); });
    // Opening the panel has already sent it a message, so the later check compares against this
    // count and not against zero.
    const int before = panel->ActivePanel;
    // The panel object is valid but is not in the modal list, so the search runs through the list
    // from the top, closing b and then a.
    Canvas().CloseModal(panel->GetGameObject());
    EXPECT_EQ(closed, (std::vector<eng::GameObject*>{b, a}));
    EXPECT_FALSE(Canvas().HasModal());
    EXPECT_EQ(Canvas().ModalMask(), nullptr);
    // The top panel hears once that the modals are gone, not once for each of the two closed.
    EXPECT_EQ(panel->ActivePanel, before + 1);
}

TEST_F(CanvasUiTest, OpeningAPanelDestroysCreatedModalsHidesFoundOnesAndKeepsTheMask) {
    MakeScreen(Match(), "Panel", &Log);
    eng::GameObject* created = Canvas().ShowModal(ModalPath);
    Attach(created, "Created", &Log);
    // This screen is placed directly under the canvas, not under Match, because that is where the
    // modal lookup has to find it.
    Probe* found = MakeScreen(Canvas().GetTransform(), "Found", &Log);
    Canvas().ShowModal("Found", false, true);
    eng::GameObject* mask = Canvas().ModalMask();
    Log.clear();
    Canvas().ShowPanel("Panel");
    // Destruction is deferred, so the created modal writes its destroyed line during this frame
    // and not inside ShowPanel.
    Frames(1);
    EXPECT_NE(Log.find("Created:destroyed"), std::string::npos) << Log;
    EXPECT_NE(At("Found"), nullptr);
    EXPECT_FALSE(found->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Canvas().HasModal());
    // The list is empty but the mask is still the same object, so an empty modal list does not
    // imply that there is no mask.
    EXPECT_EQ(Canvas().ModalMask(), mask);
    // The next modal reuses the mask; its close removes it.
    Canvas().ShowModal(ModalPath);
    EXPECT_EQ(Canvas().ModalMask(), mask);
    Canvas().CloseModal();
    EXPECT_EQ(Canvas().ModalMask(), nullptr);
}

TEST_F(CanvasUiTest, TheModalPopsInOnRealTimeWhileTheBattleIsPaused) {
    // With the scaled clock stopped, the scale can move only if the pop-in tween runs on real
    // time.
    SetTimeScale(0);
    eng::GameObject* modal = Canvas().ShowModal(ModalPath);
    EXPECT_FLOAT_EQ(modal->GetTransform().LocalScale().X, 0.6f);
    Advance(0.15);
    const float mid = modal->GetTransform().LocalScale().X;
    EXPECT_GT(mid, 0.6f);
    // 0.15 s and 0.25 s make 0.4 s, by which time the pop-in from 0.6 to 1 has to be finished on X
    // and Z.
    Advance(0.25);
    EXPECT_NEAR(modal->GetTransform().LocalScale().X, 1.0f, 1e-4f);
    EXPECT_NEAR(modal->GetTransform().LocalScale().Z, 1.0f, 1e-4f);
}

TEST_F(CanvasUiTest, CloseDispatchesToTheTopModalTheTopPanelOrDestroys) {
    MakeScreen(Match(), "A", &Log);
    MakeScreen(Match(), "B", &Log);
    Canvas().ShowPanel("A");
    Canvas().ShowPanel("B");
    eng::GameObject* modal = Canvas().ShowModal(ModalPath);
    // Close chooses by what it is given: the top modal goes through the modal list, the top panel
    // through the panel stack, and an object in neither is destroyed.
    Canvas().Close(modal);
    EXPECT_FALSE(Canvas().HasModal());
    Canvas().Close(At("Match/B"));
    EXPECT_EQ(Canvas().Panels().size(), 1u);
    eng::GameObject* other = eng::GameObject::Create("Other", &Canvas().GetTransform());
    Canvas().Close(other);
    EXPECT_TRUE(other->IsDestroying());
    // The stack still holds A, so destroying an unrelated object did not pop a panel.
    EXPECT_EQ(Canvas().Panels().size(), 1u);
}

TEST_F(CanvasUiTest, ASecondToastWithinHalfASecondStartsFromTheEnd) {
    Canvas().ShowTip("one");
    eng::GameObject* tip = Canvas().TipObject();
    ASSERT_NE(tip, nullptr);
    auto* group = tip->GetComponent<eng::CanvasGroup>();
    auto* rect = eng::RectTransform::Of(*tip);
    // Midway through the first toast it is partly faded in and still below its resting height of
    // 0.
    Advance(0.25);
    EXPECT_GT(group->Alpha, 0.0f);
    EXPECT_LT(rect->AnchoredPosition().Y, 0.0f);
    Canvas().ShowTip("two");
    EXPECT_EQ(Canvas().TipObject(), tip);
    EXPECT_EQ(tip->GetTransform().Find("Text")->GetGameObject()->GetComponent<eng::Text>()->GetText(), "two");
    // The first toast's tweens were completed: the slide is over; the new one fades in without sliding.
    EXPECT_FLOAT_EQ(group->Alpha, 0.0f);
    // Alpha has restarted from 0 while the height is already at rest, so a rising alpha with an
    // unchanged Y shows that this toast fades without sliding.
    Advance(0.3);
    EXPECT_GT(group->Alpha, 0.0f);
    EXPECT_NEAR(rect->AnchoredPosition().Y, 0.0f, 1e-3f);
    Advance(0.3);
    EXPECT_NEAR(group->Alpha, 1.0f, 1e-4f);
    // 0.3, 0.3 and 1.6 s make 2.2 s since the second toast, enough for it to fade in, hold and
    // fade out again.
    Advance(1.6);
    EXPECT_NEAR(group->Alpha, 0.0f, 1e-4f);
}

TEST_F(CanvasUiTest, ToastsStandStillWhilePaused) {
    // Toast tweens follow the scaled clock, unlike the modal pop-in, so alpha must not leave its
    // starting value of 0.
    SetTimeScale(0);
    Canvas().ShowTip("paused");
    Advance(1.0);
    EXPECT_FLOAT_EQ(Canvas().TipObject()->GetComponent<eng::CanvasGroup>()->Alpha, 0.0f);
}

TEST_F(CanvasUiTest, TheTipHookShowsAToast) {
    Base::Util::TipHook::ShowTip("hello");
    ASSERT_NE(Canvas().TipObject(), nullptr);
    // The text is recorded exactly once, so the hook does not raise the same toast twice.
    EXPECT_EQ(Toasts, (std::vector<std::string>{"hello"}));
}

TEST_F(CanvasUiTest, MiddleToastIsHiddenByPanelsAndModals) {
    MakeScreen(Match(), "A", &Log);
    Canvas().ShowTipMid("mid");
    eng::GameObject* mid = Canvas().TipMidObject();
    ASSERT_NE(mid, nullptr);
    // The middle toast has an object of its own, so hiding it leaves the ordinary toast alone.
    EXPECT_NE(mid, Canvas().TipObject());
    EXPECT_TRUE(mid->ActiveSelf());
    Canvas().ShowPanel("A");
    EXPECT_FALSE(mid->ActiveSelf());
    // Shown again because the panel has just hidden it; otherwise the modal would have nothing to
    // hide.
    Canvas().ShowTipMid("again");
    Canvas().ShowModal(ModalPath);
    EXPECT_FALSE(mid->ActiveSelf());
}

TEST_F(CanvasUiTest, InfoTipIsClampedToTheLayoutAndHidesAfterItsDelay) {
    Canvas().ShowInfoTip("info", {5000, 1000, 0}, 0, 0, 1.0f);
    eng::GameObject* tip = Canvas().InfoTipObject();
    ASSERT_NE(tip, nullptr);
    auto* content = eng::RectTransform::Of(*tip->GetTransform().Find("Content")->GetGameObject());
    // The centre may lie between w / 2 + 20 and 1080 - w / 2 - 20, which leaves a margin of 20 at
    // either edge of the 1080 layout.
    const float w = content->Size().X;
    // The placement is set, the last move completed, then a 0.2 s move to the placement runs.
    Advance(0.25);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().X, 1080 - w / 2 - 20);
    Canvas().ShowInfoTip("info", {-5000, 1000, 0}, 0, 0, 1.0f);
    Advance(0.25);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().X, w / 2 + 20);
    // A background wider than 1040: the upper bound wins.
    content->SetSizeDelta({1200, 120});
    // At 1200 wide the two bounds cross: the left one is 620 and the right one 460, and the centre
    // ends up at 460.
    Canvas().ShowInfoTip("wide", {540, 1000, 0}, 0, 0, 1.0f);
    Advance(0.25);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().X, 1080 - 1200 / 2.0f - 20);
    // The move ends at 0.2 s, so the hide is due at 1.2 s. The two checks fall at 1.05 s and 1.35
    // s, one on each side of it.
    Advance(0.8);  // the hide is 1 s after the move ended
    EXPECT_TRUE(tip->ActiveSelf());
    Advance(0.3);
    EXPECT_FALSE(tip->ActiveSelf());
}

TEST_F(CanvasUiTest, AnyListenerClickHidesTheInfoTip) {
    Canvas().ShowInfoTip("info", {540, 1000, 0}, 0, 0, 0);
    eng::GameObject* modal = Canvas().ShowModal(ModalPath);
    (void)modal;
    EXPECT_FALSE(Canvas().InfoTipObject()->ActiveSelf());  // ShowModal hides it
    // Opened after the modal, because opening the modal hides it. A delay of 0 sets no timed hide,
    // so the tip is still up after 0.4 s and the click is what removes it.
    Canvas().ShowInfoTip("info", {540, 1000, 0}, 0, 0, 0);
    Advance(0.4);
    ASSERT_TRUE(Canvas().InfoTipObject()->ActiveSelf());
    Click("DialogTip/Content/Close");
    EXPECT_FALSE(Canvas().InfoTipObject()->ActiveSelf());
    // A click on the bare canvas background hides it too.
    Advance(0.1);
    Canvas().ShowInfoTip("info", {540, 1000, 0}, 0, 0, 0);
    Advance(0.4);
    TapAt({540, 2200});
    EXPECT_FALSE(Canvas().InfoTipObject()->ActiveSelf());
}

TEST_F(CanvasUiTest, TheBackKeyOpensOneExitScreenAboveEverything) {
    // An open modal is already in front, so the exit screen has to rise above it to be the last
    // child.
    Canvas().ShowModal(ModalPath);
    // Press, frame, release, frame makes one complete key stroke, and the same four steps are
    // repeated below for the second one.
    eng::Input::PressKey(eng::Key::Back);
    Frames(1);
    eng::Input::ReleaseKey(eng::Key::Back);
    Frames(1);
    eng::GameObject* exit = Canvas().EndGameObject();
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->GetTransform().GetSiblingIndex(), Canvas().GetTransform().ChildCount() - 1);
    EXPECT_EQ(Canvas().Modals().size(), 1u);                     // not a modal
    EXPECT_FLOAT_EQ(exit->GetTransform().LocalScale().X, 1.0f);  // no pop-in
    eng::Input::PressKey(eng::Key::Back);
    Frames(1);
    eng::Input::ReleaseKey(eng::Key::Back);
    Frames(1);
    EXPECT_EQ(Canvas().EndGameObject(), exit);
    // EndGameObject returns a single pointer and could not reveal a duplicate, so the children are
    // counted by name.
    int exits = 0;
    for (int i = 0; i < Canvas().GetTransform().ChildCount(); ++i)
        if (Canvas().GetTransform().GetChild(i)->GetGameObject()->Name() == "EndGameModal") ++exits;
    EXPECT_EQ(exits, 1);

    // Cancel removes the screen without asking to quit, and the manager's pointer is cleared so
    // that the screen can be opened again.
    Click("EndGameModal/Content/CancelBtn");
    Frames(1);
    EXPECT_EQ(Canvas().EndGameObject(), nullptr);
    EXPECT_FALSE(eng::Application::QuitRequested());
    Canvas().ShowEndGame();
    Frames(1);
    Click("EndGameModal/Content/OkBtn");
    EXPECT_TRUE(eng::Application::QuitRequested());
}

TEST_F(CanvasUiTest, ShowDialogIsAPlainConfirmOutsideTheModalList) {
    int ok = 0;
    // The false hides the cancel button, leaving OK as the one choice.
    eng::GameObject* dialog = Canvas().ShowDialog("sure?", "yes", "no", false, [&] { ++ok; });
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(Canvas().HasModal());
    EXPECT_FALSE(At("Dialog/Content/CancelBtn")->ActiveSelf());
    Frames(1);
    Click("Dialog/Content/OkBtn");
    EXPECT_EQ(ok, 1);
    // The pointer is already null right after the click, with no frame in between, so another
    // dialog can be opened at once.
    EXPECT_EQ(Canvas().DialogObject(), nullptr);
    Frames(1);
    // This overload has no flag and keeps the cancel button. Cancelling closes the dialog without
    // running the callback, so ok stays at 1.
    Canvas().ShowDialog("again?", "yes", "no", [&] { ++ok; });
    Frames(1);
    Click("Dialog/Content/CancelBtn");
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(Canvas().DialogObject(), nullptr);
}

TEST_F(CanvasUiTest, ManagedTweensDieWithTheScreenWithoutCompleting) {
    Probe* screen = MakeScreen(Match(), "A", &Log);
    bool completed = false;
    // At 5 s this tween is still running when its screen dies, while the 0.1 s one below finishes
    // on its own within the 0.3 s advance.
    auto t = eng::Tweens::Value(0, 1, 5, [](float) {});
    t->OnComplete([&] { completed = true; });
    screen->ManageTween(t);
    auto done = eng::Tweens::Value(0, 1, 0.1f, [](float) {});
    screen->ManageTween(done);
    EXPECT_EQ(screen->ManagedTweenCount(), 2);
    Advance(0.3);
    EXPECT_EQ(screen->ManagedTweenCount(), 1);  // a completed tween leaves the list
    eng::Object::Destroy(screen->GetGameObject());
    Frames(1);
    // The tween is killed and not completed: jumping it to its end would have run the callback on
    // a screen that is gone.
    EXPECT_FALSE(t->IsActive());
    EXPECT_FALSE(completed);
}

TEST_F(CanvasUiTest, ClearChildDestroysEveryChildAndAMissingListenerChildIsHarmless) {
    Probe* screen = MakeScreen(Match(), "A", &Log);
    for (int i = 0; i < 3; ++i) eng::GameObject::Create("C" + std::to_string(i), &screen->GetTransform());
    Base::UI::BaseUi::ClearChild(screen->GetGameObject());
    // ClearChild marks the children for destruction, and they leave the hierarchy during this
    // frame.
    Frames(1);
    EXPECT_EQ(screen->GetTransform().ChildCount(), 0);

    // A missing path logs an error but still yields a usable listener, so chained calls do not
    // meet a null pointer; no click arrives on it.
    auto* listener = screen->AddEventListener("No/Such");
    ASSERT_NE(listener, nullptr);
    EXPECT_TRUE(Logs.Contains("GetEventListener nullNo/Such", eng::LogType::Error));
    int clicks = 0;
    listener->SetPlayAudioEffect(false)->OnClick.AddListener(
        [&](eng::GameObject*, eng::PointerEventData&) { ++clicks; });
    TapAt({540, 1170});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(Base::UI::BaseUi::LoadPrefab("Prefabs/Common/Nope"), nullptr);
    EXPECT_NE(Base::UI::BaseUi::LoadPrefab(ModalPath), nullptr);
}

}  // namespace
