/*
 * Schedules named calls and routines on the headless engine and checks the exact frame on which
 * their callbacks run. A case's Setup starts its work on a Recorder at frame 0, the runner
 * advances 120 frames, and the Recorder's list of label and frame pairs must equal the expected
 * one, order included. Two further tests cover calls bound by name and calls counted in real time.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/sched/Routine.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

using namespace eng;

namespace {
using Fired = std::vector<std::pair<std::string, int64_t>>;

// Deriving from Component lets a test schedule calls and start routines on the object that records
// them. Events keeps firing order, so comparing lists also checks the order within one frame.
class Recorder : public Component {
public:
    Fired Events;
    void Mark(const std::string& label) { Events.emplace_back(label, Time::FrameCount()); }
};

// The coroutine keeps a copy of the pointer, not of the Recorder, so the Recorder has to live
// until the routine ends or is stopped.
Routine WaitScaled(Recorder* r, float seconds) {
    co_await WaitForSeconds{seconds};
    r->Mark("scaled");
}
Routine WaitReal(Recorder* r, float seconds) {
    co_await WaitForSecondsRealtime{seconds};
    r->Mark("real");
}
Routine TwoFrames(Recorder* r) {
    co_await WaitFrame{};
    r->Mark("frame");
    co_await WaitFrame{};
    r->Mark("frame");
}
// The body runs up to its first co_await inside StartCoroutine, which puts "begin" at frame 0; the
// two waits then end in frames 1 and 2.
Routine EndOfFrame(Recorder* r) {
    r->Mark("begin");
    co_await WaitForEndOfFrame{};
    r->Mark("end");
    co_await WaitForEndOfFrame{};
    r->Mark("end");
}
Routine Until(Recorder* r, int64_t frame) {
    co_await WaitUntil{[frame] { return Time::FrameCount() >= frame; }};
    r->Mark("until");
}
Routine Inner(Recorder* r) {
    r->Mark("inner start");
    co_await WaitForSeconds{0.5f};
    r->Mark("inner end");
}
// Awaiting Inner resumes Outer in the frame Inner finishes: at scale 1 the first Inner ends at
// frame 30, and "outer after" and the second "inner start" are marked in that same frame.
Routine Outer(Recorder* r) {
    co_await Inner(r);
    r->Mark("outer after");
    co_await Inner(r);
    r->Mark("outer end");
}

struct Case {
    const char* Name;
    float Scale;
    std::function<void(Recorder&)> Setup;
    Fired Expected;
};
}  // namespace

using TimelineTest = EngineTest;

// Headless frames are 1/60 s: at scale 1 a 1 s delay fires at frame 60, at scale 2 at frame 30.
TEST_F(TimelineTest, EveryKindOfCallAndWaitFiresAtItsExactFrame) {
    // The label is copied into the returned callback because the parameter is gone when it fires;
    // the Recorder is held by reference.
    auto mark = [](Recorder& r, std::string label) { return [&r, label] { r.Mark(label); }; };
    // At scale 1.5 a frame adds 1.5/60 s, so a 1 s call is due at frame 40. Repeats count from
    // their planned times: at speed 2, a 0.5 s repeat started with delay 0 runs at 1 and then at
    // 15, not 16.
    const std::vector<Case> cases = {
        {"named call", 1, [&](Recorder& r) { r.Invoke("A", 1.0f, mark(r, "A")); }, {{"A", 60}}},
        {"named call at speed 2", 2, [&](Recorder& r) { r.Invoke("A", 1.0f, mark(r, "A")); }, {{"A", 30}}},
        {"named call at speed 1.5", 1.5f, [&](Recorder& r) { r.Invoke("A", 1.0f, mark(r, "A")); }, {{"A", 40}}},
        {"named call paused", 0, [&](Recorder& r) { r.Invoke("A", 1.0f, mark(r, "A")); }, {}},
        {"delay 0 and below run on the next pass",
         0,
         [&](Recorder& r) {
             // Scaled time stands still at scale 0, yet neither call waits for it; they run at
             // frame 1 in the order scheduled.
             r.Invoke("Z", 0, mark(r, "Z"));
             r.Invoke("N", -1, mark(r, "N"));
         },
         {{"Z", 1}, {"N", 1}}},
        {"delay 0 from a call waits for the next frame",
         1,
         [&](Recorder& r) {
             r.Invoke("A", 0.5f, [&r] {
                 r.Mark("A");
                 r.Invoke("B", 0, [&r] { r.Mark("B"); });
             });
         },
         {{"A", 30}, {"B", 31}}},
        {"ties run in scheduling order",
         1,
         [&](Recorder& r) {
             r.Invoke("second", 0.5f, mark(r, "2"));
             r.Invoke("first", 0.25f, mark(r, "1"));
             r.Invoke("third", 0.5f, mark(r, "3"));
         },
         {{"1", 15}, {"2", 30}, {"3", 30}}},
        {"repeat then cancel",
         1,
         [&](Recorder& r) {
             // Both calls are due at frame 60. The stop call was scheduled first and runs first,
             // so R is cancelled before its third mark.
             r.Invoke("stop", 1.0f, [&r] {
                 r.CancelInvoke("R");
                 r.Mark(r.IsInvoking("R") ? "still" : "stopped");
             });
             r.InvokeRepeating("R", 0.5f, 0.25f, mark(r, "R"));
         },
         {{"R", 30}, {"R", 45}, {"stopped", 60}}},
        {"repeat at speed 2",
         2,
         [&](Recorder& r) { r.InvokeRepeating("R", 0, 0.5f, mark(r, "R")); },
         {{"R", 1}, {"R", 15}, {"R", 30}, {"R", 45}, {"R", 60}, {"R", 75}, {"R", 90}, {"R", 105}, {"R", 120}}},
        {"pending test",
         1,
         [&](Recorder& r) {
             r.Invoke("A", 1.0f, [] {});
             r.Invoke("probe", 0.5f, [&r] { r.Mark(r.IsInvoking("A") ? "A pending" : "A gone"); });
             r.Invoke("probe2", 1.5f, [&r] { r.Mark(r.IsInvoking("A") ? "A pending" : "A gone"); });
         },
         {{"A pending", 30}, {"A gone", 90}}},
        {"cancel all",
         1,
         [&](Recorder& r) {
             r.Invoke("A", 0.5f, mark(r, "A"));
             r.InvokeRepeating("B", 0.5f, 0.5f, mark(r, "B"));
             r.CancelInvoke();
         },
         {}},
        {"scaled wait", 1, [](Recorder& r) { r.StartCoroutine(WaitScaled(&r, 1.0f)); }, {{"scaled", 60}}},
        {"scaled wait at speed 2", 2, [](Recorder& r) { r.StartCoroutine(WaitScaled(&r, 1.0f)); }, {{"scaled", 30}}},
        {"scaled wait paused", 0, [](Recorder& r) { r.StartCoroutine(WaitScaled(&r, 1.0f)); }, {}},
        {"scaled wait of 0 lasts a frame",
         0,
         [](Recorder& r) { r.StartCoroutine(WaitScaled(&r, 0)); },
         {{"scaled", 1}}},
        {"real wait paused", 0, [](Recorder& r) { r.StartCoroutine(WaitReal(&r, 1.0f)); }, {{"real", 60}}},
        {"real wait at speed 2", 2, [](Recorder& r) { r.StartCoroutine(WaitReal(&r, 1.0f)); }, {{"real", 60}}},
        {"frame waits", 0, [](Recorder& r) { r.StartCoroutine(TwoFrames(&r)); }, {{"frame", 1}, {"frame", 2}}},
        {"end of frame",
         1,
         [](Recorder& r) { r.StartCoroutine(EndOfFrame(&r)); },
         {{"begin", 0}, {"end", 1}, {"end", 2}}},
        {"until", 0, [](Recorder& r) { r.StartCoroutine(Until(&r, 10)); }, {{"until", 10}}},
        {"nested routine",
         1,
         [](Recorder& r) { r.StartCoroutine(Outer(&r)); },
         {{"inner start", 0},
          {"inner end", 30},
          {"outer after", 30},
          {"inner start", 30},
          {"inner end", 60},
          {"outer end", 60}}},
        {"nested routine at speed 2",
         2,
         [](Recorder& r) { r.StartCoroutine(Outer(&r)); },
         {{"inner start", 0},
          {"inner end", 15},
          {"outer after", 15},
          {"inner start", 15},
          {"inner end", 30},
          {"outer end", 30}}},
        {"stop by handle",
         1,
         [](Recorder& r) {
             RoutineHandle h = r.StartCoroutine(WaitScaled(&r, 1.0f));
             // Stopping at frame 30 ends a wait due at 60; the handle reports this at once, within
             // the same callback.
             r.Invoke("stop", 0.5f, [&r, h] {
                 r.StopCoroutine(h);
                 r.Mark(h.IsRunning() ? "running" : "stopped");
             });
         },
         {{"stopped", 30}}},
        {"stop all",
         1,
         [](Recorder& r) {
             r.StartCoroutine(WaitScaled(&r, 1.0f));
             r.StartCoroutine(TwoFrames(&r));
             r.StopAllCoroutines();
         },
         {}},
    };
    for (const Case& c : cases) {
        Engine::Reset();
        Time::SetTimeScale(c.Scale);
        auto* r = GameObject::Create("Timeline")->AddComponent<Recorder>();
        c.Setup(*r);
        Engine::RunFrames(120);
        EXPECT_EQ(r->Events, c.Expected) << c.Name;
    }
}

TEST_F(TimelineTest, BoundOperationsAreCalledByName) {
    auto* r = GameObject::Create("Bound")->AddComponent<Recorder>();
    r->Bind("AttackCdFinish", [r] { r->Mark("cd"); });
    r->Invoke("AttackCdFinish", 0.1f);
    // A name with nothing bound logs an error and leaves no pending call.
    r->Invoke("Missing", 0.1f);
    EXPECT_TRUE(r->IsInvoking("AttackCdFinish"));
    EXPECT_FALSE(r->IsInvoking("Missing"));
    EXPECT_EQ(CountLogged(LogType::Error), 1);
    // A repeat interval of 0 logs a second error even though a callback is given.
    r->InvokeRepeating("Bad", 0, 0, [] {});
    EXPECT_EQ(CountLogged(LogType::Error), 2);
    Engine::RunFrames(6);
    EXPECT_EQ(r->Events, (Fired{{"cd", 6}}));
}

TEST_F(TimelineTest, RealtimeCallsIgnoreTheTimeScale) {
    auto* r = GameObject::Create("App")->AddComponent<Recorder>();
    // The base is set before the call is scheduled. The scale then drops to 0, and the 1 s call
    // still comes at frame 60.
    r->SetInvokeTimeBase(TimeBase::Realtime);
    r->Invoke("TiLiRecover", 1.0f, [r] { r->Mark("recover"); });
    Time::SetTimeScale(0);
    Engine::RunFrames(60);
    EXPECT_EQ(r->Events, (Fired{{"recover", 60}}));
}
