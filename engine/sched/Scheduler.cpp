/*
 * Keeps delayed calls in two heaps, one per clock, and coroutine runs in one list, all in the
 * shared state g. Calls and runs are also listed on their owner component, so cancelling an
 * owner's work goes through that list while the frame passes go through g. BeginFrame must come
 * first in a frame so that end-of-frame waits know whether their pass is still ahead. Code called
 * from a pass may schedule, cancel, start or stop work, so entries are marked while they run and
 * freed afterwards.
 */
#include "engine/sched/Scheduler.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace eng {

namespace {
using detail::Invocation;
using detail::RoutineRun;
using detail::WaitKind;

// Absorbs rounding in accumulated clock sums, so work due exactly at a frame's time is not put off
// by a frame.
constexpr double Epsilon = 1e-6;

// True when a fires after b, which puts the earliest call at slot 0. With Due equal at 2.0, Seq 4
// goes before Seq 7.
struct Later {
    bool operator()(const std::shared_ptr<Invocation>& a, const std::shared_ptr<Invocation>& b) const {
        return a->Due != b->Due ? a->Due > b->Due : a->Seq > b->Seq;
    }
};

struct SchedulerState {
    std::vector<std::shared_ptr<Invocation>> Heaps[2];
    std::vector<std::shared_ptr<RoutineRun>> Runs;
    uint64_t NextSeq = 0;
    bool EndOfFrameReached = false;
};
SchedulerState g;

double Now(TimeBase base) { return base == TimeBase::Scaled ? Time::ScaledTime() : Time::UnscaledTime(); }

std::string Where(const Component* c, std::string_view what) {
    std::string name = c && c->GetGameObject() ? c->GetGameObject()->Name() : std::string("?");
    return name + "." + std::string(what);
}

constexpr size_t NoSlot = static_cast<size_t>(-1);

// The queues are binary heaps (earliest due first, ties in scheduling order) that know each call's slot,
// so a cancelled call leaves at once. (Due, Seq) orders calls totally, so the firing order does not
// depend on the heap's layout.
using Heap = std::vector<std::shared_ptr<Invocation>>;

// Writes the slot and HeapIndex together, because Unqueue finds a call by that index alone.
void Set(Heap& heap, size_t i, std::shared_ptr<Invocation> inv) {
    inv->HeapIndex = i;
    heap[i] = std::move(inv);
}

// Holds the item out and shifts later parents down until its place is found. From slot 5 it
// compares with slot 2, then slot 0.
void SiftUp(Heap& heap, size_t i) {
    std::shared_ptr<Invocation> item = std::move(heap[i]);
    while (i > 0) {
        size_t parent = (i - 1) / 2;
        if (!Later{}(heap[parent], item)) break;
        Set(heap, i, std::move(heap[parent]));
        i = parent;
    }
    Set(heap, i, std::move(item));
}

void SiftDown(Heap& heap, size_t i) {
    std::shared_ptr<Invocation> item = std::move(heap[i]);
    const size_t n = heap.size();
    while (true) {
        size_t child = 2 * i + 1;
        if (child >= n) break;
        if (child + 1 < n && Later{}(heap[child], heap[child + 1])) ++child;
        if (!Later{}(item, heap[child])) break;
        Set(heap, i, std::move(heap[child]));
        i = child;
    }
    Set(heap, i, std::move(item));
}

void Push(const std::shared_ptr<Invocation>& inv) {
    auto& heap = g.Heaps[static_cast<int>(inv->Base)];
    heap.push_back(inv);
    SiftUp(heap, heap.size() - 1);
}

// Takes the call out of its queue; returns it (null when it was not queued).
std::shared_ptr<Invocation> Unqueue(Invocation& inv) {
    if (inv.HeapIndex == NoSlot) return nullptr;
    auto& heap = g.Heaps[static_cast<int>(inv.Base)];
    size_t i = inv.HeapIndex;
    std::shared_ptr<Invocation> out = std::move(heap[i]);
    out->HeapIndex = NoSlot;
    std::shared_ptr<Invocation> last = std::move(heap.back());
    heap.pop_back();
    // The last call fills the hole. It may come from another branch and be earlier than its new
    // parent, so it can need to move either way. When the removed slot was the last one, there is
    // no hole.
    if (i < heap.size()) {
        Set(heap, i, std::move(last));
        if (i > 0 && Later{}(heap[(i - 1) / 2], heap[i]))
            SiftUp(heap, i);
        else
            SiftDown(heap, i);
    }
    return out;
}

std::shared_ptr<Invocation> PopFront(Heap& heap) { return Unqueue(*heap.front()); }

// Cancels inv and frees its function now (after the call, when it is the one running).
void Drop(Invocation& inv) {
    inv.Cancelled = true;
    std::shared_ptr<Invocation> keep = Unqueue(inv);
    // A running function must not be destroyed under itself; RunInvocations clears it once the
    // call returns.
    if (!inv.Running) inv.Fn = nullptr;
}

}  // namespace

void Scheduler::Schedule(Component* owner, std::string name, std::function<void()> fn, double delay, double interval,
                         bool repeat) {
    // Written as a negation so that NaN is refused along with zero and negatives.
    if (repeat && !(interval > 0)) {
        Log::Error("InvokeRepeating: interval must be positive (" + Where(owner, name) + ")");
        return;
    }
    auto inv = std::make_shared<Invocation>();
    inv->Owner = owner;
    inv->Name = std::move(name);
    inv->Fn = std::move(fn);
    inv->Base = owner->InvokeTimeBase();
    inv->Due = Now(inv->Base) + std::max(0.0, delay);
    inv->Interval = interval;
    inv->Repeat = repeat;
    inv->Seq = g.NextSeq++;
    // Even a zero delay waits for the next frame, so a call that reschedules itself cannot loop
    // within one pass.
    inv->ReadyFrame = Time::FrameCount() + 1;
    owner->_invocations.push_back(inv);
    Push(inv);
}

void Scheduler::Cancel(Component* owner, std::string_view name) {
    auto& list = owner->_invocations;
    std::vector<std::shared_ptr<Invocation>> dropped;
    std::erase_if(list, [&](std::shared_ptr<Invocation>& inv) {
        if (inv->Name != name) return false;
        dropped.push_back(std::move(inv));
        return true;
    });
    // Closures are freed after the owner's list is settled (a closure's destructor may reach it).
    for (auto& inv : dropped) Drop(*inv);
}

void Scheduler::CancelAll(Component* owner) {
    // The list is emptied before any closure dies, so a destructor that reaches the owner finds
    // none of these calls.
    auto dropped = std::move(owner->_invocations);
    owner->_invocations.clear();
    for (auto& inv : dropped) Drop(*inv);
}

bool Scheduler::IsPending(const Component* owner, std::string_view name) {
    for (auto& inv : owner->_invocations)
        if (!inv->Cancelled && inv->Name == name) return true;
    return false;
}

// Fires the calls due on one clock in (Due, Seq) order. A repeating call can fire several times in
// one pass to catch up: due at 1.0 with interval 0.1 and now at 1.25, it fires for 1.0, 1.1 and
// 1.2, then waits for 1.3.
void Scheduler::RunInvocations(TimeBase base) {
    auto& heap = g.Heaps[static_cast<int>(base)];
    const double now = Now(base) + Epsilon;
    const int64_t frame = Time::FrameCount();
    std::vector<std::shared_ptr<Invocation>> deferred;
    while (!heap.empty() && heap.front()->Due <= now) {
        std::shared_ptr<Invocation> inv = PopFront(heap);
        if (inv->Cancelled) continue;
        if (inv->ReadyFrame > frame) {
            // Set aside rather than pushed back at once, as it would return to the front and the
            // loop would never end.
            deferred.push_back(std::move(inv));
            continue;
        }
        Component* owner = inv->Owner;
        if (inv->Repeat) {
            double next = inv->Due + inv->Interval;
            // A tiny interval can vanish in rounding: 1.0 + 1e-17 is still 1.0, and the call would
            // stay due forever.
            if (!(next > inv->Due)) {
                Log::Error("InvokeRepeating: interval too small for the clock (" + Where(owner, inv->Name) + ")");
                inv->Cancelled = true;
                std::erase(owner->_invocations, inv);
            } else {
                inv->Due = next;
                inv->Seq = g.NextSeq++;
                // Queued again before the call, so that the function can cancel its own
                // repetition.
                Push(inv);
            }
        } else {
            // Retired before the call, so it no longer counts as pending inside its own function.
            inv->Cancelled = true;
            std::erase(owner->_invocations, inv);
        }
        inv->Running = true;
        World::Guarded(inv->Fn, [&] { return Where(owner, inv->Name); });
        inv->Running = false;
        if (inv->Cancelled) inv->Fn = nullptr;
    }
    // A call cancelled while set aside was in no heap, so only its flag tells.
    for (auto& inv : deferred)
        if (!inv->Cancelled) Push(inv);
}

// Runs the routine up to its first wait before returning, so the handle may already test false. An
// invalid routine or an inactive object gives an empty handle, and a routine that was not released
// frees its own frame.
RoutineHandle Scheduler::Start(Component* owner, Routine routine) {
    if (!routine.Valid()) return {};
    GameObject* go = owner->GetGameObject();
    if (!go || !go->ActiveInHierarchy()) {
        Log::Error("StartCoroutine: the object " + (go ? go->Name() : std::string("?")) +
                   " is inactive; the routine was not started");
        return {};
    }
    auto run = std::make_shared<RoutineRun>();
    run->Owner = owner;
    run->Top = routine.Release();
    run->Top.promise().Run = run.get();
    run->Leaf = run->Top;
    g.Runs.push_back(run);
    owner->_routines.push_back(run);
    RoutineHandle handle{run};
    Resume(run.get());
    return handle;
}

// Continues the innermost waiting frame, then settles the run. A stop requested during the step
// takes effect when the coroutine next suspends. The caller must keep run alive, since it is read
// after the coroutine returns.
void Scheduler::Resume(RoutineRun* run) {
    run->Running = true;
    run->Kind = WaitKind::None;
    run->Leaf.resume();
    run->Running = false;
    // Top is tested rather than Leaf, because the end of a nested routine only hands control back
    // to its parent.
    if (run->Top.done()) {
        if (auto error = run->Top.promise().Error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                Log::Exception(e.what(), Where(run->Owner, "routine"));
            } catch (...) {
                Log::Exception("unknown exception", Where(run->Owner, "routine"));
            }
        }
        Finish(run);
    } else if (run->StopRequested) {
        Finish(run);
    }
}

// Ends a run once. Done is set and the handles are cleared before the frame is destroyed, so a
// destructor in that frame that calls Stop returns at once instead of destroying it again.
void Scheduler::Finish(RoutineRun* run) {
    if (run->Done) return;
    run->Done = true;
    Routine::Handle top = run->Top;
    run->Top = {};
    run->Leaf = {};
    run->Predicate = nullptr;
    if (Component* owner = run->Owner) {
        run->Owner = nullptr;
        std::erase_if(owner->_routines, [run](const std::shared_ptr<RoutineRun>& r) { return r.get() == run; });
    }
    if (top) top.destroy();
}

void Scheduler::Stop(RoutineRun* run) {
    if (!run || run->Done) return;
    if (run->Running) {
        run->StopRequested = true;
        return;
    }
    Finish(run);
}

void Scheduler::StopAll(Component* owner) {
    auto copy = owner->_routines;
    for (auto& run : copy) Stop(run.get());
}

void Scheduler::Forget(Component* owner) {
    CancelAll(owner);
    auto copy = owner->_routines;
    for (auto& run : copy) {
        // A run still on the stack cannot be freed; detach it from its owner and let it end there.
        run->StopRequested = true;
        if (!run->Running) Finish(run.get());
        run->Owner = nullptr;
    }
    owner->_routines.clear();
}

void Scheduler::BeginFrame() { g.EndOfFrameReached = false; }

void Scheduler::RunRoutines() {
    const int64_t frame = Time::FrameCount();
    const double scaled = Time::ScaledTime() + Epsilon;
    const double unscaled = Time::UnscaledTime() + Epsilon;
    // Runs stay in the list (held) until the sweep below; ones started meanwhile wait for the next pass.
    const size_t count = g.Runs.size();
    for (size_t i = 0; i < count; ++i) {
        // A raw pointer rather than a reference into the list, which may reallocate when a resumed
        // routine starts another.
        RoutineRun* run = g.Runs[i].get();
        if (run->Done || run->Running || run->ReadyFrame > frame) continue;
        bool ready = false;
        switch (run->Kind) {
            case WaitKind::Seconds: ready = run->Due <= scaled; break;
            case WaitKind::Realtime: ready = run->Due <= unscaled; break;
            case WaitKind::Frame: ready = true; break;
            case WaitKind::Until: {
                // Marked running so that a predicate stopping its own routine cannot free itself mid-call.
                run->Running = true;
                bool threw =
                    !World::Guarded([&] { ready = run->Predicate(); }, [&] { return Where(run->Owner, "WaitUntil"); });
                run->Running = false;
                // A stop asked for inside the predicate was only flagged, because Running was set,
                // so it is carried out here.
                if (threw || run->StopRequested) {
                    Finish(run);
                    continue;
                }
                break;
            }
            case WaitKind::EndOfFrame:
            case WaitKind::None: break;
        }
        if (ready && !run->Done) Resume(run);
    }
    std::erase_if(g.Runs, [](const std::shared_ptr<RoutineRun>& r) { return r->Done; });
}

void Scheduler::RunEndOfFrame() {
    // Set before the loop, so a routine that waits for the end of frame again gets the next
    // frame's pass.
    g.EndOfFrameReached = true;
    const int64_t frame = Time::FrameCount();
    const size_t count = g.Runs.size();
    bool anyDone = false;
    for (size_t i = 0; i < count; ++i) {
        RoutineRun* run = g.Runs[i].get();
        if (run->Done) anyDone = true;
        if (run->Done || run->Running || run->Kind != WaitKind::EndOfFrame || run->ReadyFrame > frame) continue;
        Resume(run);
        anyDone = anyDone || run->Done;
    }
    if (anyDone || g.Runs.size() != count)
        std::erase_if(g.Runs, [](const std::shared_ptr<RoutineRun>& r) { return r->Done; });
}

void Scheduler::SetWait(Routine::Handle h, WaitKind kind, double seconds, std::function<bool()> pred) {
    RoutineRun* run = h.promise().Run;
    if (!run) return;
    // The waiting frame becomes the one to resume, whether it is Top or nested.
    run->Leaf = h;
    run->Kind = kind;
    run->Predicate = std::move(pred);
    const int64_t frame = Time::FrameCount();
    switch (kind) {
        case WaitKind::Seconds: run->Due = Time::ScaledTime() + seconds; break;
        case WaitKind::Realtime: run->Due = Time::UnscaledTime() + seconds; break;
        default: break;
    }
    // In frame 10 before the end pass, ReadyFrame is 10; once that pass has begun, or outside a
    // frame, it is 11.
    if (kind == WaitKind::EndOfFrame)
        run->ReadyFrame = (Engine::InFrame() && !g.EndOfFrameReached) ? frame : frame + 1;
    else
        run->ReadyFrame = frame + 1;
}

void Scheduler::Reset() {
    // RoutineRun holds a bare coroutine handle, so clearing the list alone would not destroy the
    // frames; Finish does.
    auto runs = g.Runs;
    for (auto& run : runs) {
        run->StopRequested = true;
        if (!run->Running) Finish(run.get());
    }
    g = SchedulerState{};
}

size_t Scheduler::PendingInvocationCount() {
    size_t n = 0;
    for (auto& heap : g.Heaps)
        for (auto& inv : heap)
            if (!inv->Cancelled) ++n;
    return n;
}

size_t Scheduler::QueuedInvocationCount() { return g.Heaps[0].size() + g.Heaps[1].size(); }

size_t Scheduler::RunningRoutineCount() {
    size_t n = 0;
    for (auto& run : g.Runs)
        if (!run->Done) ++n;
    return n;
}

}  // namespace eng
