/*
 * Passes control between nested coroutines and turns each wait into a record on the run that the
 * scheduler polls. Awaiting a nested routine jumps into its frame at once, and its end jumps back
 * to the parent. One resume can therefore cross several frames.
 */
#include "engine/sched/Routine.h"

#include "engine/sched/Scheduler.h"

namespace eng {

using detail::WaitKind;

Routine Routine::promise_type::get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    if (auto parent = h.promise().Parent) return parent;
    // A top-level routine has no parent; the no-op handle returns control to whoever called
    // resume().
    return std::noop_coroutine();
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (_h) _h.destroy();
        _h = o._h;
        o._h = {};
    }
    return *this;
}

Routine::~Routine() {
    if (_h) _h.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    _h.promise().Parent = parent;
    // The nested frame shares the run, so a wait inside it makes SetWait store that frame as the
    // Leaf.
    _h.promise().Run = parent.promise().Run;
    return _h;
}

void Routine::await_resume() {
    // Executes in the parent, so an error climbs until a frame catches it or Top ends.
    if (_h && _h.promise().Error) std::rethrow_exception(_h.promise().Error);
}

void WaitForSeconds::await_suspend(Routine::Handle h) const { Scheduler::SetWait(h, WaitKind::Seconds, Seconds); }
void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    Scheduler::SetWait(h, WaitKind::Realtime, Seconds);
}
void WaitFrame::await_suspend(Routine::Handle h) const { Scheduler::SetWait(h, WaitKind::Frame, 0); }
void WaitForEndOfFrame::await_suspend(Routine::Handle h) const { Scheduler::SetWait(h, WaitKind::EndOfFrame, 0); }
void detail::SetUntilWait(Routine::Handle h, std::function<bool()> pred) {
    Scheduler::SetWait(h, WaitKind::Until, 0, std::move(pred));
}

bool RoutineHandle::IsRunning() const {
    auto run = _run.lock();
    return run && !run->Done && !run->StopRequested;
}

void RoutineHandle::Stop() const {
    if (auto run = _run.lock()) Scheduler::Stop(run.get());
}

}  // namespace eng
