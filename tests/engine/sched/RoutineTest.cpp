/*
 * Checks how routines owned by a component start, wait, stop and fail. StartCoroutine runs a
 * routine to its first wait, and later frames resume it when the wait is over. It can be ended
 * through its handle, by its component, or by the object being deactivated or destroyed. The
 * routines report through counters and strings that live outside them, so a test can still read
 * these after the routine and its locals are gone.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/sched/Routine.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

using namespace eng;

namespace {
class Ticker : public Component {
public:
    int RoutineTicks = 0;
    int CallTicks = 0;
    int Destroyed = 0;
    // Never finishes by itself. The wait comes before the count, so starting it adds nothing and n
    // frames give n ticks.
    Routine Tick() {
        while (true) {
            co_await WaitFrame{};
            ++RoutineTicks;
        }
    }

protected:
    void OnDestroy() override { ++Destroyed; }
};

// Adds one when destroyed, which shows from outside whether a routine's locals were released, and
// how often. The counter must outlive the routine.
struct Guard {
    int* Count;
    ~Guard() { ++*Count; }
};

Routine HoldsGuard(int* destroyedLocals) {
    Guard g{destroyedLocals};
    // Far longer than the test runs, so the guard can only go because the routine was ended, not
    // because it finished.
    co_await WaitForSeconds{100};
}

// Waits first, so the exception comes up in a later frame and not inside StartCoroutine.
Routine Throws() {
    co_await WaitFrame{};
    throw std::runtime_error("routine failed");
}

Routine CatchesNested(int* caught) {
    try {
        // An exception from the awaited routine is thrown again here, in the routine that waits
        // for it.
        co_await Throws();
    } catch (const std::runtime_error&) {
        ++*caught;
    }
}

Routine StopsItself(Component* owner, int* after) {
    owner->StopAllCoroutines();
    ++*after;  // runs on to the next wait, then ends there
    co_await WaitFrame{};
    ++*after;
}
// Captures that need destroying go in a named awaiter (GCC 12 destroys them twice inside co_await).
Routine WaitsOnSharedState(std::shared_ptr<int> state, std::string label, std::string* seen) {
    WaitUntil ready{[state, label] { return *state >= 3 && !label.empty(); }};
    co_await ready;
    *seen = label;
}

// A predicate that hides its own object, which stops the routine being asked.
Routine HidesItselfWhileAsked(Component* owner, int* after) {
    std::array<Component*, 8> owners{};  // large enough to be kept on the heap by the wait
    owners.fill(owner);
    // The owners are read again after the object is hidden, so the captures must survive the stop
    // until the predicate returns. It returns true, yet the stopped routine must not go on.
    co_await WaitUntil{[owners] {
        owners[0]->GetGameObject()->SetActive(false);
        return owners[7] != nullptr;
    }};
    ++*after;
}
}  // namespace

using RoutineTest = EngineTest;

TEST_F(RoutineTest, WaitUntilKeepsItsCapturedStateUntilTheRoutineEnds) {
    auto* t = GameObject::Create("Unit")->AddComponent<Ticker>();
    auto state = std::make_shared<int>(0);
    std::string seen, stoppedSeen;
    // 64 characters are too many for the usual small-string buffers, so the label lives on the
    // heap and a wrong number of releases would matter.
    t->StartCoroutine(WaitsOnSharedState(state, std::string(64, 'w'), &seen));
    RoutineHandle stopped = t->StartCoroutine(WaitsOnSharedState(state, "stopped", &stoppedSeen));
    for (int i = 0; i < 5; ++i) {
        ++*state;
        // The state is 2 at this point, one short of the 3 the predicate needs, so the second
        // routine ends while still waiting. The first goes on in the next round.
        if (i == 1) stopped.Stop();
        Engine::RunFrames(1);
    }
    EXPECT_EQ(seen, std::string(64, 'w'));
    EXPECT_EQ(stoppedSeen, "");
    EXPECT_EQ(state.use_count(), 1);  // each copy released exactly once
}

TEST_F(RoutineTest, APredicateThatStopsItsOwnRoutineEndsItSafely) {
    GameObject* go = GameObject::Create("Unit");
    auto* t = go->AddComponent<Ticker>();
    int after = 0;
    RoutineHandle h = t->StartCoroutine(HidesItselfWhileAsked(t, &after));
    Engine::RunFrames(3);
    EXPECT_FALSE(go->ActiveSelf());
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(after, 0);
}

TEST_F(RoutineTest, DeactivatingStopsRoutinesButNotDelayedCalls) {
    GameObject* go = GameObject::Create("Unit");
    auto* t = go->AddComponent<Ticker>();
    RoutineHandle h = t->StartCoroutine(t->Tick());
    // The interval is one frame long, so ten frames give ten calls, in step with the routine.
    t->InvokeRepeating("tick", 1.0f / 60.0f, 1.0f / 60.0f, [t] { ++t->CallTicks; });
    Engine::RunFrames(10);
    EXPECT_EQ(t->RoutineTicks, 10);
    EXPECT_EQ(t->CallTicks, 10);

    go->SetActive(false);
    EXPECT_FALSE(h.IsRunning());
    Engine::RunFrames(10);
    EXPECT_EQ(t->RoutineTicks, 10);
    // Delayed calls go on while the object is inactive: 10 before and 10 after make 20.
    EXPECT_EQ(t->CallTicks, 20);

    go->SetActive(true);  // a stopped routine stays stopped
    Engine::RunFrames(5);
    EXPECT_EQ(t->RoutineTicks, 10);
    EXPECT_EQ(t->CallTicks, 25);

    GameObject* parent = GameObject::Create("Parent");
    go->GetTransform().SetParent(&parent->GetTransform());
    t->StartCoroutine(t->Tick());
    parent->SetActive(false);  // an ancestor's deactivation counts too
    Engine::RunFrames(1);
    // The new routine was stopped before a frame could resume it, so the count has not moved.
    EXPECT_EQ(t->RoutineTicks, 10);
    EXPECT_EQ(t->StartCoroutine(t->Tick()), RoutineHandle{});  // refused on an inactive object
    EXPECT_EQ(CountLogged(LogType::Error), 1);
}

TEST_F(RoutineTest, DestroyingTheOwnerEndsItsCallsAndRoutinesAndFreesTheirLocals) {
    GameObject* go = GameObject::Create("Unit");
    auto* t = go->AddComponent<Ticker>();
    int locals = 0, calls = 0;
    RoutineHandle h = t->StartCoroutine(HoldsGuard(&locals));
    // Due after half a second, inside the 60 frames run below, so only the destruction can keep it
    // from firing.
    t->Invoke("late", 0.5f, [&] { ++calls; });
    Object::Destroy(go);
    EXPECT_TRUE(h.IsRunning());  // until the end of the frame
    Engine::RunFrames(60);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(locals, 1);
    EXPECT_EQ(calls, 0);
}

TEST_F(RoutineTest, ExceptionsAreLoggedOrCaughtByTheAwaitingRoutine) {
    auto* t = GameObject::Create("Unit")->AddComponent<Ticker>();
    RoutineHandle failing = t->StartCoroutine(Throws());
    int caught = 0;
    t->StartCoroutine(CatchesNested(&caught));
    t->StartCoroutine(t->Tick());
    Engine::RunFrames(3);
    EXPECT_FALSE(failing.IsRunning());
    EXPECT_EQ(caught, 1);
    // Just the uncaught exception is logged; the one handled in CatchesNested is not.
    EXPECT_EQ(CountLogged(LogType::Exception), 1);
    // A failing routine does not disturb others on the same component.
    EXPECT_EQ(t->RoutineTicks, 3);
}

TEST_F(RoutineTest, StoppingFromInsideEndsAtTheNextWait) {
    auto* t = GameObject::Create("Unit")->AddComponent<Ticker>();
    int after = 0;
    RoutineHandle h = t->StartCoroutine(StopsItself(t, &after));
    // The routine ran to its first wait inside StartCoroutine and stopped itself on the way, so
    // the handle is already finished.
    EXPECT_FALSE(h.IsRunning());
    Engine::RunFrames(3);
    EXPECT_EQ(after, 1);
}

TEST_F(RoutineTest, RoutineStartsAtOnceUntilItsFirstWait) {
    auto* t = GameObject::Create("Unit")->AddComponent<Ticker>();
    int before = 0;
    // Captures of a coroutine lambda live in the lambda object, not in the coroutine frame, while
    // parameters are kept in the frame; the counter is therefore passed in.
    auto body = [](int* b) -> Routine {
        ++*b;
        co_await WaitFrame{};
        ++*b;
    };
    t->StartCoroutine(body(&before));
    EXPECT_EQ(before, 1);
    Engine::RunFrames(1);
    EXPECT_EQ(before, 2);
}
