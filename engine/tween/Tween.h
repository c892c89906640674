#pragma once
// A tween: drives a value over time with delay, easing and loops, on scaled or real time.
// Made by the factories in Tweens.h; advanced by the frame loop (LateUpdate stage). Hold it as TweenPtr:
// every handle stays safe after the tween ends (IsActive turns false).
//
// Timing: a tween made during frame N first advances in frame N + 1 (like a delayed call), so a 0.5 s
// tween made in frame N ends in frame N + 30 at 60 frames per second. Start values are taken when the
// delay is over. A tween whose target (or linked object) has been destroyed stops without touching it;
// its kill callbacks run.
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTarget.h"

namespace eng {

class Tween;
class Sequence;
using TweenPtr = std::shared_ptr<Tween>;

// Incremental: each loop carries on from where the last one ended (a spin by 360 keeps adding turns);
// inside a sequence's own loops it counts as Restart.
enum class LoopType { Restart, Yoyo, Incremental };

// Splits t seconds into a loop index and the progress (0..1) within it; a time within a hair of a loop's
// end counts as that end.
void SplitLoops(float t, float duration, int& loop, float& progress);

class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Callback = std::function<void()>;

    explicit Tween(float duration);
    virtual ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Settings; each returns this tween for chaining.
    TweenPtr SetDelay(float seconds);
    TweenPtr SetEase(Ease ease);
    // loops: number of plays (1 = once); -1 plays without end. Yoyo plays every second loop backwards;
    // Incremental adds each loop's change to the last.
    TweenPtr SetLoops(int loops, LoopType type = LoopType::Restart);
    // Count real (unscaled) time: keeps running at time scale 0.
    TweenPtr SetUnscaledTime(bool unscaled = true);
    // The key Kill(target) finds it by, and the object whose destruction stops it.
    TweenPtr SetTarget(TweenTarget target, Object* lifetime = nullptr);
    // Stops the tween (kill callbacks run) once object is destroyed, without making it the target.
    TweenPtr SetLink(Object* object);

    // Callbacks, run in the order added: start (after the delay), every step, end, kill (also after
    // the end and when the target died).
    TweenPtr OnStart(Callback fn);
    TweenPtr OnUpdate(Callback fn);
    TweenPtr OnComplete(Callback fn);
    TweenPtr OnKill(Callback fn);

    // Stops it; with complete, first jumps to the end (end values, completion callbacks). Infinite
    // loops cannot complete: they are only killed.
    void Kill(bool complete = false);
    // Jumps to the end and kills it (nothing for infinite loops).
    void Complete();
    void Pause() { _paused = true; }
    void Play() { _paused = false; }

    // Not yet killed (running, paused or waiting for its delay).
    bool IsActive() const { return !_killed; }
    bool IsPlaying() const { return !_killed && !_paused; }
    bool IsPaused() const { return _paused; }
    bool IsComplete() const { return _completed; }
    bool IsUnscaled() const { return _unscaled; }
    // Seconds since it was made, counting the delay.
    float Elapsed() const { return _elapsed; }
    float Delay() const { return _delay; }
    // One loop's seconds, or all loops' (infinity for endless loops), without the delay.
    float Duration(bool includeLoops = true) const;
    int Loops() const { return _loops; }
    const TweenTarget& Target() const { return _target; }
    // False once the target or the linked object has been destroyed.
    bool TargetAlive() const;
    // True when it plays inside a sequence.
    bool IsNested() const { return _nested; }

    // Frame loop: advances by seconds of its clock.
    void Advance(float seconds);

protected:
    // Takes the start values (called once, when the delay is over).
    virtual void Begin() {}
    // Applies eased progress (0 = start values, 1 = end values; may overshoot; loop k of incremental
    // loops applies k + progress).
    virtual void Apply(float /*easedProgress*/) {}
    // Moves to t seconds after the delay (clamped to the full duration); fires callbacks on the way.
    virtual void Goto(float t);
    // Applies the state at t (already clamped); overridden by sequences.
    virtual void Render(float t);
    // Drops callbacks and children (breaks reference cycles); called once when killed.
    virtual void Release();
    void FireAll(const std::vector<Callback>& callbacks);
    void MarkKilled();
    void StartIfNeeded();

    float _duration;
    float _delay = 0;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    Ease _ease = DefaultEase;

private:
    friend class Sequence;
    friend class Tweens;

    bool _unscaled = false;
    bool _paused = false;
    bool _killed = false;
    bool _completed = false;
    bool _begun = false;
    bool _nested = false;
    bool _completing = false;  // jumping to the end (guards a completion callback that completes it again)
    int64_t _frameMade = 0;
    float _elapsed = 0;
    TweenTarget _target;
    Handle<Object> _lifetime;
    bool _hasLifetime = false;
    std::vector<Callback> _onStart, _onUpdate, _onComplete, _onKill;
};

// A tween that applies a function of the eased progress; Begin runs once before the first step.
// The functions stay alive while they run, so one may kill its own tween.
class FunctionTween : public Tween {
public:
    FunctionTween(float duration, std::function<void()> begin, std::function<void(float)> apply);

protected:
    void Begin() override;
    void Apply(float eased) override;
    void Release() override;

private:
    std::shared_ptr<std::function<void()>> _begin;
    std::shared_ptr<std::function<void(float)>> _apply;
};

}  // namespace eng
