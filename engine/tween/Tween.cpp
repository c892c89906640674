/*
 * Runs the life of one tween. Advance adds time to _elapsed; Goto waits out the delay, starts the
 * tween and clamps the time; Render turns that into a loop and eased progress for Apply. At the
 * end Goto fires completion and then calls MarkKilled, which runs the kill callbacks and releases
 * what the tween holds. Callbacks may kill the tween midway, so the code holds a reference to
 * itself and tests _killed before going on.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/time/Time.h"

namespace eng {
namespace {
// Slack for float time accumulated frame by frame.
constexpr float Epsilon = 1e-4f;
}  // namespace

// duration must be above 0. With duration 1, t = 2.5 gives loop 2 and progress 0.5, while t = 2
// gives loop 1 and progress 1.
void SplitLoops(float t, float duration, int& loop, float& progress) {
    loop = static_cast<int>(std::floor(t / duration));
    float local = t - static_cast<float>(loop) * duration;
    // A step landing within Epsilon of a loop's end shows that end, not the next loop's start.
    if (loop > 0 && local < Epsilon) {
        --loop;
        local = duration;
    } else if (duration - local < Epsilon) {
        local = duration;
    }
    progress = local / duration;
}

Tween::Tween(float duration) : _duration(std::max(duration, 0.0f)), _frameMade(Time::FrameCount()) {}

Tween::~Tween() = default;

TweenPtr Tween::SetDelay(float seconds) {
    _delay = std::max(seconds, 0.0f);
    return shared_from_this();
}

TweenPtr Tween::SetEase(Ease ease) {
    _ease = ease;
    return shared_from_this();
}

TweenPtr Tween::SetLoops(int loops, LoopType type) {
    // 0 becomes one play, and any negative count becomes -1 for endless.
    _loops = loops < 0 ? -1 : std::max(loops, 1);
    _loopType = type;
    return shared_from_this();
}

TweenPtr Tween::SetUnscaledTime(bool unscaled) {
    _unscaled = unscaled;
    return shared_from_this();
}

TweenPtr Tween::SetTarget(TweenTarget target, Object* lifetime) {
    _target = target;
    if (lifetime) SetLink(lifetime);
    return shared_from_this();
}

TweenPtr Tween::SetLink(Object* object) {
    _lifetime = Handle<Object>(object);
    _hasLifetime = object != nullptr;
    return shared_from_this();
}

TweenPtr Tween::OnStart(Callback fn) {
    _onStart.push_back(std::move(fn));
    return shared_from_this();
}
TweenPtr Tween::OnUpdate(Callback fn) {
    _onUpdate.push_back(std::move(fn));
    return shared_from_this();
}
TweenPtr Tween::OnComplete(Callback fn) {
    _onComplete.push_back(std::move(fn));
    return shared_from_this();
}
TweenPtr Tween::OnKill(Callback fn) {
    _onKill.push_back(std::move(fn));
    return shared_from_this();
}

float Tween::Duration(bool includeLoops) const {
    if (!includeLoops) return _duration;
    if (_loops < 0) return std::numeric_limits<float>::infinity();
    return _duration * static_cast<float>(_loops);
}

// _hasLifetime tells a tween that was never linked from one whose object is gone.
bool Tween::TargetAlive() const { return !_hasLifetime || static_cast<bool>(_lifetime); }

void Tween::FireAll(const std::vector<Callback>& callbacks) {
    if (callbacks.empty()) return;
    auto keep = shared_from_this();  // a callback may drop the last outside reference
    // A callback may add others or kill the tween, which clears these lists, so the loop runs on a
    // copy.
    auto copy = callbacks;
    for (auto& fn : copy)
        if (fn) Engine::SafeCall(fn, "tween callback");
}

void Tween::MarkKilled() {
    if (_killed) return;
    auto keep = shared_from_this();
    // Set before the callbacks, so a kill callback that calls Kill returns at once. Release comes
    // last because it clears _onKill.
    _killed = true;
    FireAll(_onKill);
    Release();
}

void Tween::Release() {
    _onStart.clear();
    _onUpdate.clear();
    _onComplete.clear();
    _onKill.clear();
}

void Tween::StartIfNeeded() {
    if (_begun) return;
    _begun = true;
    Begin();
    FireAll(_onStart);
}

void Tween::Kill(bool complete) {
    if (_killed) return;
    if (complete) Complete();
    MarkKilled();
}

void Tween::Complete() {
    if (_killed || _loops < 0 || _completed || _completing) return;
    auto keep = shared_from_this();
    _completing = true;
    float full = Duration(true);
    // _elapsed counts the delay and Goto does not: delay 0.5 and length 2 give 2.5 and 2.
    _elapsed = _delay + full;
    Goto(full);
    _completing = false;
}

void Tween::Advance(float seconds) {
    if (_killed || _paused || _nested) return;
    _elapsed += std::max(seconds, 0.0f);
    Goto(_elapsed - _delay);
}

void Tween::Goto(float t) {
    if (_killed) return;
    // Still in the delay. Complete passes 0 or more, so it starts a waiting tween too.
    if (t + Epsilon < 0 && !_begun) return;
    auto keep = shared_from_this();
    if (!TargetAlive()) {
        MarkKilled();
        return;
    }
    StartIfNeeded();
    if (_killed) return;
    float full = Duration(true);
    float clamped = std::clamp(t, 0.0f, full);
    // Summed frame times may fall just short of the end; without the snap the tween would need one
    // more frame.
    if (full - clamped < Epsilon) clamped = full;
    Render(clamped);
    if (_killed) return;
    FireAll(_onUpdate);
    if (_killed || _loops < 0 || clamped < full) return;
    _completed = true;
    FireAll(_onComplete);
    MarkKilled();
}

void Tween::Render(float t) {
    float progress = 1;
    int loop = 0;
    if (_duration > 0) {
        if (_loops > 0 && t >= _duration * static_cast<float>(_loops)) {
            loop = _loops - 1;
            progress = 1;
        } else {
            SplitLoops(t, _duration, loop, progress);
        }
    } else {
        loop = std::max(_loops, 1) - 1;
    }
    // Flipped before easing, so the way back retraces the same curve. Two Yoyo loops end at
    // progress 0, the start values.
    if (_loopType == LoopType::Yoyo && loop % 2 == 1) progress = 1 - progress;
    float eased = Evaluate(_ease, progress);
    // Loop 1 at eased 0.5 applies 1.5, so a spin from 0 to 360 stands at 540.
    if (_loopType == LoopType::Incremental) eased += static_cast<float>(loop);
    Apply(eased);
}

FunctionTween::FunctionTween(float duration, std::function<void()> begin, std::function<void(float)> apply)
    : Tween(duration) {
    if (begin) _begin = std::make_shared<std::function<void()>>(std::move(begin));
    if (apply) _apply = std::make_shared<std::function<void(float)>>(std::move(apply));
}

void FunctionTween::Begin() {
    // The local copy keeps the function alive if it kills the tween and Release resets _begin.
    if (auto fn = _begin) (*fn)();
}

void FunctionTween::Apply(float eased) {
    if (auto fn = _apply) (*fn)(eased);
}

void FunctionTween::Release() {
    Tween::Release();
    _begin.reset();
    _apply.reset();
}

}  // namespace eng
