/*
 * Drives tweens and sequences on the headless engine, where a frame is 1/60 s, and checks which
 * callbacks fire on which frame and what values the targets hold. Tests build tweens through
 * Tweens, attach Note callbacks that append to the fixture's Events, run a number of frames and
 * compare. The frame count keeps rising within a test unless Engine::Reset is called, so later
 * expectations include the frames already run. The ease curves are checked on their own, without
 * frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../res/ResTestFixture.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

using namespace eng;

namespace {

// The defaulted comparison lets whole lists be compared, so events sharing a frame must also come
// in the expected order.
struct Event {
    int64_t Frame;
    std::string What;
    bool operator==(const Event&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Event& e) { return os << "{" << e.Frame << ", " << e.What << "}"; }

class TweenTest : public ResTest {
protected:
    // Returns a callback that reads the frame when it fires, not when Note is called. It keeps its
    // own copy of the label but points at the fixture, whose Events it appends to.
    std::function<void()> Note(const std::string& what) {
        return [this, what] { Events.push_back({Time::FrameCount(), what}); };
    }
    float X(GameObject* go) const { return go->GetTransform().LocalPosition().X; }
    std::vector<Event> Events;
};

// Calls fn from its first Update.
class OnFirstUpdate : public Component {
public:
    std::function<void(OnFirstUpdate&)> Fn;

protected:
    void Update() override {
        // Fn is emptied before it is called, so it runs once, and a new Fn stored during the call
        // is kept for a later Update.
        if (Fn) std::exchange(Fn, nullptr)(*this);
    }
};

// Component is not the first base: pointers to it and to the class differ.
struct Listener {
    virtual ~Listener() = default;
    int Heard = 0;
};
class Glow : public Listener, public Component {
public:
    float Value = 0;
};

TEST_F(TweenTest, KillingByComponentObjectOrTransformKillsExactlyThose) {
    GameObject* go = GameObject::Create("Unit");
    auto* a = go->AddComponent<Glow>();
    auto* b = go->AddComponent<Glow>();
    auto tweenOf = [](Glow* g) { return Tweens::Value(0, 1, 1, [g](float v) { g->Value = v; })->SetTarget(g, g); };
    auto ta = tweenOf(a);
    auto tb = tweenOf(b);
    auto move = Tweens::LocalMoveX(go, 5, 1);
    float plain = 0;
    auto value = Tweens::Value(0, 1, 1, [&](float v) { plain = v; })->SetTarget(TweenTarget::Key(&plain));

    // Through the component base, the class or the other base, a component is one target.
    Component* asComponent = a;
    EXPECT_TRUE(Tweens::IsTweening(asComponent));
    EXPECT_EQ(Tweens::TweensOf(a).size(), 1u);
    // The Component pointer holds a different address from the Glow pointer, yet the kill finds
    // the one tween of a and leaves the one of b, which sits on the same object.
    EXPECT_EQ(Tweens::Kill(asComponent), 1);
    EXPECT_FALSE(ta->IsActive());
    EXPECT_TRUE(tb->IsActive());
    EXPECT_TRUE(move->IsActive());

    // The object's tweens are its placement ones only; its transform names the same.
    EXPECT_EQ(Tweens::TweensOf(&go->GetTransform()).size(), 1u);
    EXPECT_EQ(Tweens::Kill(go), 1);
    EXPECT_FALSE(move->IsActive());
    EXPECT_TRUE(tb->IsActive());

    // A raw key matches neither, and an object at the key's address is another target.
    EXPECT_EQ(Tweens::Kill(TweenTarget::Key(b)), 0);
    EXPECT_TRUE(tb->IsActive());
    EXPECT_EQ(Tweens::Kill(TweenTarget::Key(&plain)), 1);
    EXPECT_FALSE(value->IsActive());
    // A null target matches nothing rather than everything, which leaves the tween of b as the one
    // still active.
    EXPECT_EQ(Tweens::Kill(nullptr), 0);
    EXPECT_EQ(Tweens::ActiveCount(), 1);
}

}  // namespace

// Timeline: move [0, 0.5] joined by scale [0, 0.25]; value inserted at 0.25 for 0.25; a callback at 0.5;
// a 0.25 s wait; a callback at 0.75; a move appended with its own 0.25 s delay, so [1.0, 1.25].
TEST_F(TweenTest, SequenceTimelineOnTheHeadlessRunner) {
    struct Case {
        float TimeScale;
        std::vector<Event> Expected;
    };
    // At scale 2 a frame covers 1/30 s, and an event comes on the first frame at or past its time:
    // 0.25 s is 7.5 frames, so frame 8, and 0.75 s is 22.5, so frame 23.
    const Case cases[] = {
        {1.0f,
         {{1, "move start"},
          {15, "scale complete"},
          {15, "value start"},
          {30, "move complete"},
          {30, "value complete"},
          {30, "callback 0.5"},
          {45, "callback 0.75"},
          {60, "moveY start"},
          {75, "moveY complete"},
          {75, "sequence complete"}}},
        {2.0f,
         {{1, "move start"},
          {8, "scale complete"},
          {8, "value start"},
          {15, "move complete"},
          {15, "value complete"},
          {15, "callback 0.5"},
          {23, "callback 0.75"},
          {30, "moveY start"},
          {38, "moveY complete"},
          {38, "sequence complete"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.TimeScale);
        // Expected frames count from 0 and Events belongs to the fixture, so both start afresh for
        // each scale.
        Engine::Reset();
        Events.clear();
        Time::SetTimeScale(c.TimeScale);
        GameObject* go = GameObject::Create("Toast");
        float value = 0;
        auto seq = Tweens::NewSequence();
        // The inserted value ends at 0.25 + 0.25 = 0.5 s, no later than the move, so it does not
        // lengthen the sequence and the next appended callback falls at 0.5.
        seq->Append(Tweens::LocalMove(go, {1, 0, 0}, 0.5f)
                        ->SetEase(Ease::Linear)
                        ->OnStart(Note("move start"))
                        ->OnComplete(Note("move complete")))
            ->Join(Tweens::Scale(go, 2.0f, 0.25f)->OnComplete(Note("scale complete")))
            ->Insert(0.25f, Tweens::Value(0, 10, 0.25f, [&](float v) { value = v; })
                                ->SetEase(Ease::Linear)
                                ->OnStart(Note("value start"))
                                ->OnComplete(Note("value complete")))
            ->AppendCallback(Note("callback 0.5"))
            ->AppendInterval(0.25f)
            ->AppendCallback(Note("callback 0.75"))
            ->Append(Tweens::LocalMoveY(go, 2, 0.25f)
                         ->SetDelay(0.25f)
                         ->OnStart(Note("moveY start"))
                         ->OnComplete(Note("moveY complete")));
        seq->OnComplete(Note("sequence complete"));
        EXPECT_FLOAT_EQ(seq->Duration(), 1.25f);
        EXPECT_EQ(Tweens::ActiveCount(), 1);

        Engine::RunUntil([&] { return !seq->IsActive(); }, 200);
        EXPECT_EQ(Events, c.Expected);
        EXPECT_EQ(go->GetTransform().LocalPosition(), Vector3(1, 2, 0));
        EXPECT_EQ(go->GetTransform().LocalScale(), Vector3(2, 2, 2));
        EXPECT_FLOAT_EQ(value, 10);
    }
}

TEST_F(TweenTest, MidwayValuesAndATweenMadeInAFrameCountsFromTheNext) {
    GameObject* go = GameObject::Create("Unit");
    TweenPtr move;
    auto* hook = go->AddComponent<OnFirstUpdate>();
    Engine::RunFrames(9);
    hook->Fn = [&](OnFirstUpdate& self) {
        // Made inside Update of frame 10, the tween and the call both last 30 frames and end at
        // frame 40. The call comes first in that frame although the tween was made first.
        move = Tweens::LocalMoveX(go, 1, 0.5f)->SetEase(Ease::Linear)->OnComplete(Note("tween"));
        self.Invoke("call", 0.5f, Note("invoke"));
    };
    Engine::RunFrames(1);  // frame 10 makes them
    // No step is taken in the frame that makes the tween; 15 frames later it is halfway.
    EXPECT_FLOAT_EQ(X(go), 0);
    Engine::RunFrames(15);
    EXPECT_NEAR(X(go), 0.5f, 1e-4);
    Engine::RunFrames(15);
    EXPECT_EQ(Events, (std::vector<Event>{{40, "invoke"}, {40, "tween"}}));
}

TEST_F(TweenTest, KillWithAndWithoutCompleting) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    Tweens::LocalMoveX(a, 10, 1)->SetEase(Ease::Linear)->OnComplete(Note("a complete"))->OnKill(Note("a kill"));
    Tweens::LocalMoveX(b, 10, 1)->SetEase(Ease::Linear)->OnComplete(Note("b complete"))->OnKill(Note("b kill"));
    auto seq = Tweens::NewSequence();
    // Gives the sequence b as its target, so a kill by b reaches it as well as the move.
    seq->AppendInterval(1)->AppendCallback(Note("b sequence callback"))->SetTarget(b);
    Engine::RunFrames(30);

    // Without completing, the value stays where it was, 30/60 of the way to 10, and the kill
    // callback runs but not the completion.
    EXPECT_EQ(Tweens::Kill(a), 1);
    EXPECT_NEAR(X(a), 5, 1e-3);
    // Completing jumps the move to its end and runs the callback the sequence had not reached; the
    // count is the move plus the sequence.
    EXPECT_EQ(Tweens::Kill(&b->GetTransform(), true), 2);
    EXPECT_FLOAT_EQ(X(b), 10);
    EXPECT_FALSE(Tweens::IsTweening(a));
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    Engine::RunFrames(60);
    EXPECT_EQ(Events,
              (std::vector<Event>{{30, "a kill"}, {30, "b complete"}, {30, "b kill"}, {30, "b sequence callback"}}));

    // A natural end runs the completion, then the kill callbacks (so managed lists can drop it).
    Events.clear();
    auto t = Tweens::Value(0, 1, 0.1f, nullptr)->OnComplete(Note("end"))->OnKill(Note("killed"));
    Engine::RunFrames(6);
    EXPECT_EQ(Events, (std::vector<Event>{{96, "end"}, {96, "killed"}}));
    EXPECT_TRUE(t->IsComplete());
    t->Kill();  // harmless afterwards
}

TEST_F(TweenTest, UnscaledTweensKeepRunningAtTimeScaleZero) {
    GameObject* modal = GameObject::Create("Modal");
    GameObject* unit = GameObject::Create("Unit");
    modal->GetTransform().SetLocalScale({0.6f, 0.6f, 0});
    Tweens::Scale(modal, 1.0f, 0.3f)->SetEase(Ease::OutBack)->SetUnscaledTime()->OnComplete(Note("pop-in"));
    Tweens::LocalMoveX(unit, 1, 0.3f)->OnComplete(Note("move"));
    Time::SetTimeScale(0);
    // The modal needs 18 frames of real time. The unit has made no progress, so after the scale
    // returns to 1 it needs its full 18 frames: 60 + 18 = 78.
    Engine::RunFrames(60);
    EXPECT_EQ(Events, (std::vector<Event>{{18, "pop-in"}}));
    EXPECT_EQ(modal->GetTransform().LocalScale(), Vector3(1, 1, 1));
    EXPECT_FLOAT_EQ(X(unit), 0);
    Time::SetTimeScale(1);
    Engine::RunFrames(18);
    EXPECT_EQ(Events.back(), (Event{78, "move"}));
}

TEST_F(TweenTest, DestroyedTargetStopsTheTweenWithoutTouchingIt) {
    GameObject* bullet = GameObject::Create("Bullet");
    GameObject* wall = GameObject::Create("Wall");
    auto flight = Tweens::LocalMoveX(bullet, 10, 1)->OnKill(Note("flight killed"))->OnComplete(Note("flight complete"));
    auto seq = Tweens::NewSequence();
    // The sequence is given no target of its own; losing the target of its child is enough to kill
    // it.
    seq->Append(Tweens::LocalMoveX(wall, 1, 0.5f))->AppendCallback(Note("after wall"));
    seq->OnKill(Note("sequence killed"));
    Engine::RunFrames(10);
    Object::Destroy(bullet);
    Object::Destroy(wall);
    Handle<GameObject> gone(bullet);
    Engine::RunFrames(1);
    EXPECT_FALSE(gone);
    Engine::RunFrames(60);
    EXPECT_FALSE(flight->IsActive());
    EXPECT_FALSE(seq->IsActive());
    // Both kills are noted in frame 12, after the handle read empty at the end of frame 11. No
    // completion or later callback runs.
    EXPECT_EQ(Events, (std::vector<Event>{{12, "flight killed"}, {12, "sequence killed"}}));
}

TEST_F(TweenTest, LoopsYoyoRotationDelayAndPause) {
    GameObject* go = GameObject::Create("Ji");
    // Two legs there and back.
    auto hover = Tweens::LocalMoveX(go, 1, 0.5f)->SetEase(Ease::Linear)->SetLoops(2, LoopType::Yoyo);
    struct Step {
        int Frames;
        float X;
    };
    // SetLoops counts legs, not round trips: out in frames 1 to 30, back by frame 60, then the
    // tween ends.
    for (Step s : {Step{15, 0.5f}, Step{15, 1}, Step{15, 0.5f}, Step{15, 0}}) {
        Engine::RunFrames(s.Frames);
        EXPECT_NEAR(X(go), s.X, 1e-4) << Time::FrameCount();
    }
    EXPECT_FALSE(hover->IsActive());

    // Beyond 360 degrees, endless, and the short way round.
    GameObject* spin = GameObject::Create("Spin");
    GameObject* turn = GameObject::Create("Turn");
    GameObject* wheel = GameObject::Create("Wheel");
    auto endless =
        Tweens::LocalRotate(spin, -360, 0.5f, RotateMode::FastBeyond360)->SetEase(Ease::Linear)->SetLoops(-1);
    // The default mode takes the short way, so a target of 270 is reached as -90, a quarter turn
    // backwards.
    Tweens::LocalRotate(turn, 270, 0.5f);
    Tweens::LocalRotate(wheel, 2880, 8, RotateMode::FastBeyond360)->SetEase(Ease::Linear);
    Engine::RunFrames(15);
    EXPECT_NEAR(spin->GetTransform().LocalRotation(), -180, 1e-2);
    Engine::RunFrames(30);
    EXPECT_NEAR(turn->GetTransform().LocalRotation(), -90, 1e-3);
    // 45 frames have already run; the wheel needs 8 s, or 480 frames, for its 8 full turns, and
    // its angle is not wrapped.
    Engine::RunFrames(480 - 45);
    EXPECT_NEAR(wheel->GetTransform().LocalRotation(), 2880, 1e-2);
    endless->Complete();  // endless loops cannot complete
    EXPECT_TRUE(endless->IsActive());
    endless->Kill();
    EXPECT_FALSE(endless->IsActive());

    // A delay, then a pause of 20 frames.
    Events.clear();
    int64_t f0 = Time::FrameCount();
    // The delay ends at f0 + 30. Ten of the 30 running frames pass before the pause at 40, and the
    // other 20 follow its end at 60, giving f0 + 80.
    auto delayed = Tweens::Value(0, 1, 0.5f, nullptr)->SetDelay(0.5f)->OnStart(Note("start"))->OnComplete(Note("end"));
    Engine::RunFrames(40);
    delayed->Pause();
    Engine::RunFrames(20);
    delayed->Play();
    Engine::RunFrames(30);
    EXPECT_EQ(Events, (std::vector<Event>{{f0 + 30, "start"}, {f0 + 80, "end"}}));

    // A negative duration ends on the first step.
    auto instant = Tweens::LocalMoveX(go, 3, -1);
    Engine::RunFrames(1);
    EXPECT_FLOAT_EQ(X(go), 3);
    EXPECT_TRUE(instant->IsComplete());
}

TEST_F(TweenTest, ShakeStaysWithinStrengthAndEndsWhereItStarted) {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->GetTransform().SetLocalPosition({0, 0, -10});
    Tweens::ShakePosition(camera, 0.3f, 0.7f, 10, 90, false, true);
    bool moved = false;
    // 0.3 s is 18 frames, so the shake is still running after 17. The moved flag keeps a shake
    // that does nothing from passing the strength check.
    for (int i = 0; i < 17; ++i) {
        Engine::RunFrames(1);
        Vector3 p = camera->GetTransform().LocalPosition();
        EXPECT_LE(std::hypot(p.X, p.Y), 0.7f + 1e-4);
        EXPECT_FLOAT_EQ(p.Z, -10);
        moved = moved || p.X != 0 || p.Y != 0;
    }
    EXPECT_TRUE(moved);
    Engine::RunFrames(2);
    EXPECT_EQ(camera->GetTransform().LocalPosition(), Vector3(0, 0, -10));
}

TEST_F(TweenTest, SkeletonColourAndAlpha) {
    GameObject* go = GameObject::Create("Skin");
    auto* skeleton = go->AddComponent<SkeletonAnimation>();
    Tweens::ColorTo(*skeleton, Color{1, 0, 0, 1}, 0.5f)->SetEase(Ease::Linear);
    Engine::RunFrames(15);
    EXPECT_NEAR(skeleton->Tint.G, 0.5f, 1e-4);
    // The component given to ColorTo is also the tween's target, so killing by it with completion
    // sets the final colour.
    EXPECT_EQ(Tweens::Kill(skeleton, true), 1);
    EXPECT_EQ(skeleton->Tint, (Color{1, 0, 0, 1}));
    Tweens::FadeTo(*skeleton, 0, 0.1f);
    Engine::RunFrames(6);
    EXPECT_EQ(skeleton->Tint, (Color{1, 0, 0, 0}));
}

TEST(EaseTest, CurvesStartAtZeroEndAtOneAndBendAsNamed) {
    struct Case {
        Ease E;
        // Expected value at the middle. OutQuint gives 1 - 0.5^5 = 0.96875; OutBack is already
        // past 1 there.
        float Half;
    };
    const Case cases[] = {
        {Ease::Linear, 0.5f},
        {Ease::InQuad, 0.25f},
        {Ease::OutQuad, 0.75f},
        {Ease::InOutQuad, 0.5f},
        {Ease::InCubic, 0.125f},
        {Ease::OutCubic, 0.875f},
        {Ease::InOutCubic, 0.5f},
        {Ease::InOutSine, 0.5f},
        {Ease::OutQuint, 0.96875f},
        {Ease::OutBack, 1.0876975f},
        {Ease::InSine, 1 - std::cos(0.25f * 3.14159265f)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.E));
        EXPECT_FLOAT_EQ(Evaluate(c.E, 0), 0);
        EXPECT_FLOAT_EQ(Evaluate(c.E, 1), 1);
        EXPECT_NEAR(Evaluate(c.E, 0.5f), c.Half, 1e-5);
    }
    EXPECT_GT(Evaluate(Ease::OutBack, 0.8f), 1.0f);  // overshoots before settling
    EXPECT_EQ(DefaultEase, Ease::OutQuad);
}

TEST_F(TweenTest, SequenceLoopsRestartOrPlayBack) {
    struct Case {
        LoopType Type;
        std::vector<std::pair<int, float>> XAtFrame;
        std::vector<Event> Expected;
    };
    // Restart jumps back to the start: frame 31 is one frame into the second pass, 1/30 of the
    // way. Yoyo plays the second pass backwards and does not run the callback on that way back, so
    // it has no entry at 45.
    const Case cases[] = {
        {LoopType::Restart,
         {{15, 0.5f}, {30, 1}, {31, 1.0f / 30}, {45, 0.5f}, {60, 1}},
         {{15, "callback"}, {45, "callback"}, {60, "complete"}}},
        {LoopType::Yoyo, {{15, 0.5f}, {30, 1}, {45, 0.5f}, {60, 0}}, {{15, "callback"}, {60, "complete"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Type));
        Engine::Reset();
        Events.clear();
        GameObject* go = GameObject::Create("Bar");
        auto seq = Tweens::NewSequence();
        seq->Append(Tweens::LocalMoveX(go, 1, 0.5f)->SetEase(Ease::Linear))->InsertCallback(0.25f, Note("callback"));
        seq->SetLoops(2, c.Type)->OnComplete(Note("complete"));
        int64_t frame = 0;
        for (auto [at, x] : c.XAtFrame) {
            Engine::RunFrames(at - frame);
            frame = at;
            EXPECT_NEAR(X(go), x, 1e-4) << at;
        }
        EXPECT_EQ(Events, c.Expected);
    }
}

// Callbacks that kill or complete the tween or sequence that runs them, and callbacks that start tweens.
TEST_F(TweenTest, CallbacksMayKillCompleteOrStartTweens) {
    GameObject* go = GameObject::Create("Bullet");
    // A completion that stops every tween of its object, completing them, runs once.
    int ends = 0;
    TweenPtr flight = Tweens::LocalMoveX(go, 1, 0.1f);
    // The kill names the object whose tween is completing right now; ends staying 1 shows that the
    // completion is not entered again.
    flight->OnComplete([&] {
        ++ends;
        Tweens::Kill(go, true);
    });
    // A step that completes its own tween jumps to the end once.
    int steps = 0;
    auto grow = Tweens::Scale(go, 2.0f, 1);
    grow->OnUpdate([&] {
        ++steps;
        grow->Kill(true);
    });
    // A plain value whose step kills it.
    std::vector<float> seen;
    // Declared before it is assigned because the setter captures it and kills through it. With 10
    // units over 60 frames the value passes 1 around frame 7 at about 1.17, below the 1.4 limit.
    TweenPtr count;
    count = Tweens::Value(0, 10, 1, [&](float v) {
                seen.push_back(v);
                if (v > 1) count->Kill();
                // Runs after the kill and still uses the captured list, so the setter must survive
                // a kill made from inside it.
                seen.push_back(v);
            })->SetEase(Ease::Linear);
    Engine::RunFrames(12);
    EXPECT_EQ(ends, 1);
    EXPECT_FLOAT_EQ(X(go), 1);
    EXPECT_EQ(go->GetTransform().LocalScale(), Vector3(2, 2, 2));
    EXPECT_LE(steps, 2);
    EXPECT_FALSE(count->IsActive());
    ASSERT_FALSE(seen.empty());
    EXPECT_GT(seen.back(), 1);
    EXPECT_LT(seen.back(), 1.4f);

    // A sequence whose child's step kills the sequence; one whose callback completes it.
    Events.clear();
    SequencePtr seq = Tweens::NewSequence();
    // With the default OutQuad curve, 1 - (1 - t)^2 passes 0.5 at t = 0.293, or 8.8 of 30 frames,
    // so the kill comes on the ninth frame and the appended move never starts.
    seq->Append(Tweens::Value(0, 1, 0.5f, [&](float v) {
        if (v > 0.5f) seq->Kill();
    }));
    seq->Append(Tweens::LocalMoveY(go, 5, 0.5f))->OnKill(Note("killed"));
    // The interval ends at 6 frames. Completing from inside a callback then runs the remaining b
    // and c, ends the move at 3 and finishes the sequence, once each and in the same frame.
    SequencePtr done = Tweens::NewSequence();
    done->AppendCallback(Note("a"))
        ->AppendInterval(0.1f)
        ->AppendCallback([&] { done->Kill(true); })
        ->AppendCallback(Note("b"))
        ->Append(Tweens::LocalMoveX(go, 3, 1))
        ->AppendCallback(Note("c"))
        ->OnComplete(Note("done"));
    Engine::RunFrames(60);
    EXPECT_FALSE(seq->IsActive());
    EXPECT_FLOAT_EQ(go->GetTransform().LocalPosition().Y, 0);
    EXPECT_FLOAT_EQ(X(go), 3);
    int64_t f = 12;
    EXPECT_EQ(Events,
              (std::vector<Event>{{f + 1, "a"}, {f + 6, "b"}, {f + 6, "c"}, {f + 6, "done"}, {f + 9, "killed"}}))
        << "the sequence killed by its child's step ends a few frames after the other";

    // A completion that starts the next tween: it runs from the next frame.
    Events.clear();
    Tweens::LocalMoveX(go, 0, 0.1f)->SetEase(Ease::Linear)->OnComplete([&] {
        Tweens::LocalMoveX(go, 1, 0.1f)->SetEase(Ease::Linear)->OnComplete(Note("second"));
    });
    // 6 frames for each move: the second takes its first step on the frame after the first
    // completes.
    Engine::RunFrames(12);
    EXPECT_EQ(Events, (std::vector<Event>{{f + 60 + 12, "second"}}));
    EXPECT_FLOAT_EQ(X(go), 1);
}

TEST_F(TweenTest, IncrementalLoopsKeepAddingAndColourOfAnyObject) {
    GameObject* blade = GameObject::Create("SkillXzdj");
    // +360 every 0.2 s, endless, each turn added to the last.
    auto spin = Tweens::LocalRotate(blade, 360, 0.2f, RotateMode::FastBeyond360)
                    ->SetEase(Ease::Linear)
                    ->SetLoops(-1, LoopType::Incremental);
    // 0.5 s is 2.5 turns of 360, and the angle keeps growing to 900 instead of wrapping.
    Engine::RunFrames(30);
    EXPECT_NEAR(blade->GetTransform().LocalRotation(), 900, 0.05f);
    spin->Kill();
    GameObject* bar = GameObject::Create("Bar");
    Tweens::LocalMoveX(bar, 1, 0.25f)->SetEase(Ease::Linear)->SetLoops(3, LoopType::Incremental);
    Engine::RunFrames(45);
    EXPECT_NEAR(X(bar), 3, 1e-4);

    // Colour and alpha of anything through its getter and setter; the object is the target.
    auto* sprite = bar->AddComponent<SkeletonAnimation>();
    // The tween works on this local through the two functions; the sprite merely identifies it for
    // IsTweening and Kill.
    Color colour = Color::White();
    Tweens::ColorTo(
        sprite, [&] { return colour; }, [&](const Color& c) { colour = c; }, Color{0, 0, 0, 1}, 0.5f)
        ->SetEase(Ease::Linear);
    Engine::RunFrames(15);
    EXPECT_NEAR(colour.R, 0.5f, 1e-4);
    EXPECT_TRUE(Tweens::IsTweening(sprite));
    // Killing without completing leaves red at 0.5, the value the fade must then leave untouched.
    Tweens::Kill(sprite);
    Tweens::FadeTo(
        sprite, [&] { return colour; }, [&](const Color& c) { colour = c; }, 0.25f, 0.1f);
    Engine::RunFrames(6);
    EXPECT_FLOAT_EQ(colour.A, 0.25f);
    EXPECT_NEAR(colour.R, 0.5f, 1e-4);
}
