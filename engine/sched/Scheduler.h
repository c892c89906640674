#pragma once
// Engine internals: the delayed calls and routines of every component (used by Component and Engine).
#include <coroutine>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/sched/Routine.h"

namespace eng {

namespace detail {

struct Invocation {
    Component* Owner = nullptr;
    std::string Name;
    std::function<void()> Fn;
    double Due = 0;
    double Interval = 0;
    bool Repeat = false;
    TimeBase Base = TimeBase::Scaled;
    uint64_t Seq = 0;
    int64_t ReadyFrame = 0;
    bool Cancelled = false;
    bool Running = false;                        // its function is being called
    size_t HeapIndex = static_cast<size_t>(-1);  // slot in its clock's queue, or none
};

enum class WaitKind { None, Seconds, Realtime, Frame, EndOfFrame, Until };

struct RoutineRun {
    Component* Owner = nullptr;
    Routine::Handle Top;
    std::coroutine_handle<> Leaf;
    WaitKind Kind = WaitKind::None;
    double Due = 0;
    std::function<bool()> Predicate;
    int64_t ReadyFrame = 0;
    bool Done = false;
    bool Running = false;
    bool StopRequested = false;
};

}  // namespace detail

class Scheduler {
public:
    static void Schedule(Component* owner, std::string name, std::function<void()> fn, double delay, double interval,
                         bool repeat);
    static void Cancel(Component* owner, std::string_view name);
    static void CancelAll(Component* owner);
    static bool IsPending(const Component* owner, std::string_view name);

    static RoutineHandle Start(Component* owner, Routine routine);
    static void Stop(detail::RoutineRun* run);
    static void StopAll(Component* owner);
    // Drops every call and routine of owner (it is being freed).
    static void Forget(Component* owner);

    // Frame loop passes.
    static void BeginFrame();
    static void RunInvocations(TimeBase base);
    static void RunRoutines();
    static void RunEndOfFrame();
    static void Reset();

    // Awaiters: record the wait of the run the suspended coroutine belongs to.
    static void SetWait(Routine::Handle h, detail::WaitKind kind, double seconds, std::function<bool()> pred = {});

    // Counts for tests and benchmarks.
    static size_t PendingInvocationCount();
    // Calls held by the queues (cancelled ones are dropped at once, so this equals the pending count).
    static size_t QueuedInvocationCount();
    static size_t RunningRoutineCount();

private:
    static void Resume(detail::RoutineRun* run);
    static void Finish(detail::RoutineRun* run);
};

}  // namespace eng
