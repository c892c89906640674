#pragma once
// Timed routines as C++20 coroutines. A function returning eng::Routine may co_await:
//   WaitForSeconds{s}          s seconds of scaled time (stands still at time scale 0)
//   WaitForSecondsRealtime{s}  s seconds of unscaled time
//   WaitFrame{}                the next frame's routine pass
//   WaitForEndOfFrame{}        the end-of-frame pass of this frame (the next one when already there)
//   WaitUntil{pred}            the first routine pass (from the next frame on) at which pred() holds
//   another Routine            runs it at once until its first wait and resumes when it ends
// Every wait lasts at least until the next frame, except WaitForEndOfFrame. A routine runs only when
// started on a component (Component::StartCoroutine), which owns it: it is stopped when that component's
// object is deactivated or destroyed. Write routines as member functions or free functions taking
// parameters by value; never as capturing lambdas (the lambda dies before the routine).
//
// GCC 12 destroys a temporary with a destructor twice when it is brace-built inside a co_await
// expression (a lambda capturing a std::string or a std::shared_ptr, an awaiter holding one): a heap
// use-after-free. So a predicate written inside the co_await may capture only pointers and plain values
// (`co_await WaitUntil{[this] { return _ready; }};`); anything else does not compile there and is
// written as a named awaiter instead:
//   WaitUntil replied{[state] { return state->Done; }};
//   co_await replied;
// A routine belongs to the component it was started on even when it is another object's member
// function; that object must then outlive it.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace eng {

namespace detail {
struct RoutineRun;
}

class Routine {
public:
    struct promise_type {
        Routine get_return_object() noexcept;
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { Error = std::current_exception(); }

        std::coroutine_handle<> Parent;     // routine awaiting this one, if nested
        detail::RoutineRun* Run = nullptr;  // the started run this frame belongs to
        std::exception_ptr Error;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : _h(h) {}
    Routine(Routine&& o) noexcept : _h(o._h) { o._h = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Valid() const { return static_cast<bool>(_h); }

    // Awaiting a nested routine.
    bool await_ready() const noexcept { return !_h || _h.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume();

    // Gives up ownership of the coroutine frame (the scheduler takes it).
    Handle Release() {
        Handle h = _h;
        _h = {};
        return h;
    }

private:
    Handle _h;
};

struct WaitForSeconds {
    float Seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
    float Seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

namespace detail {
// Records a WaitUntil wait of the run h belongs to (the scheduler keeps its own copy of pred).
void SetUntilWait(Routine::Handle h, std::function<bool()> pred);
}  // namespace detail

// Waits until Predicate() holds (see the GCC 12 note above for how to write it).
template <class Pred>
struct WaitUntil {
    Pred Predicate;

    WaitUntil(Pred predicate) : Predicate(std::move(predicate)) {}

    struct Awaiter {
        const Pred& P;
        bool await_ready() const noexcept { return false; }
        void await_suspend(Routine::Handle h) const { detail::SetUntilWait(h, std::function<bool()>(P)); }
        void await_resume() const noexcept {}
    };
    // A named awaiter: any predicate.
    Awaiter operator co_await() const& { return {Predicate}; }
    // Written inside the co_await: only a predicate that is safe to destroy twice.
    Awaiter operator co_await() && {
        static_assert(std::is_trivially_destructible_v<Pred>,
                      "co_await WaitUntil{...}: GCC 12 destroys this predicate twice; capture only pointers and "
                      "plain values, or name the awaiter first (WaitUntil w{...}; co_await w;)");
        return {Predicate};
    }
};
template <class Pred>
WaitUntil(Pred) -> WaitUntil<Pred>;

// Refers to a started routine; tests false once it has ended or been stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineRun> run) : _run(std::move(run)) {}
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    // Stops the routine (same as StopCoroutine on its owner); nothing when it has ended.
    void Stop() const;
    bool operator==(const RoutineHandle& o) const { return !_run.owner_before(o._run) && !o._run.owner_before(_run); }

private:
    std::weak_ptr<detail::RoutineRun> _run;
};

}  // namespace eng
