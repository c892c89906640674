/*
 * Plays children and callbacks on one timeline as if they were a single tween. Adding a child runs
 * Adopt, which checks and claims it, then Place, which fixes its start and stretches _duration;
 * this has to happen before the first step. Render then turns time into a loop and a position, and
 * RenderRange moves the children there. Callbacks run inside that walk and may kill the sequence,
 * so IsActive is tested after them.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"

namespace eng {
namespace {
constexpr float Epsilon = 1e-4f;
}  // namespace

SequencePtr Sequence::Self() { return std::static_pointer_cast<Sequence>(shared_from_this()); }

// The tests come before the writes, so a refused tween is left as it was. _nested makes the
// child's own Advance do nothing, which leaves its time to the sequence.
bool Sequence::Adopt(const TweenPtr& tween) {
    if (_begun || !IsActive()) {
        Log::Error("a sequence cannot take tweens once it has started or ended");
        return false;
    }
    if (!tween || !tween->IsActive() || tween->_nested || tween->_begun || tween.get() == this) {
        Log::Error("a sequence can only take a tween that has not started and is in no other sequence");
        return false;
    }
    if (tween->_loops < 0) {
        Log::Warning("a tween with endless loops in a sequence plays once");
        tween->_loops = 1;
    }
    tween->_nested = true;
    return true;
}

// The child's delay is folded into its start and zeroed, because children are rendered by local
// time without it. On a 1 s timeline, appending a 0.5 s tween with delay 0.2 gives start 1.2 and
// length 1.7.
void Sequence::Place(float start, const TweenPtr& tween) {
    start = std::max(start + tween->_delay, 0.0f);
    tween->_delay = 0;
    Item item;
    item.Start = start;
    item.Child = tween;
    item.Order = static_cast<int>(_items.size());
    _items.push_back(std::move(item));
    _lastStart = start;
    _duration = std::max(_duration, start + tween->Duration(true));
}

SequencePtr Sequence::Append(const TweenPtr& tween) {
    if (Adopt(tween)) Place(_duration, tween);
    return Self();
}

SequencePtr Sequence::Join(const TweenPtr& tween) {
    if (Adopt(tween)) Place(_lastStart, tween);
    return Self();
}

SequencePtr Sequence::Insert(float time, const TweenPtr& tween) {
    if (Adopt(tween)) Place(time, tween);
    return Self();
}

// _lastStart stays put, so a Join after the wait still lines up with the item before it.
SequencePtr Sequence::AppendInterval(float seconds) {
    if (!_begun) _duration += std::max(seconds, 0.0f);
    return Self();
}

SequencePtr Sequence::AppendCallback(Callback fn) { return InsertCallback(_duration, std::move(fn)); }

SequencePtr Sequence::InsertCallback(float time, Callback fn) {
    if (_begun) {
        Log::Error("a sequence cannot take callbacks once it has started");
        return Self();
    }
    Item item;
    item.Start = std::max(time, 0.0f);
    item.Fn = std::move(fn);
    item.Order = static_cast<int>(_items.size());
    _items.push_back(std::move(item));
    _lastStart = item.Start;
    _duration = std::max(_duration, item.Start);
    return Self();
}

void Sequence::RenderRange(float from, float to, bool forward) {
    auto keep = shared_from_this();
    std::vector<Item*> order;
    for (auto& item : _items) order.push_back(&item);
    // Equal starts keep the order they were added in. The pointers lead into _items, which Release
    // empties, so after a call out IsActive must be tested before item is used again.
    std::stable_sort(order.begin(), order.end(), [](const Item* a, const Item* b) { return a->Start < b->Start; });
    if (!forward) std::reverse(order.begin(), order.end());
    for (Item* item : order) {
        if (IsComplete() || !IsActive()) return;
        if (!item->Child) {
            // Due once the timeline is within Epsilon of it, on both ends of the step.
            // Fired marks it done for this pass, so a callback that completes the sequence does not
            // run the ones before it again.
            float due = item->Start - Epsilon;
            // from is excluded and to included, so adjoining steps do not fire twice: a callback
            // at 0 is due at -0.0001, inside the first pass from -1 but outside the next one from
            // 0.
            if (forward && due > from && due <= to && item->Fn && !item->Fired) {
                item->Fired = true;
                FireAll({item->Fn});
            }
            if (!IsActive()) return;
            continue;
        }
        TweenPtr hold = item->Child;  // a step of the child may kill the sequence and drop its items
        Tween& child = *hold;
        if (!child.IsActive()) continue;
        float full = child.Duration(true);
        float local = to - item->Start;
        // A child that is not due stays unstarted, so its start values are read when its turn
        // comes. One already begun goes on and is clamped back to 0.
        if (local + Epsilon < 0 && !child._begun) continue;
        float clamped = std::clamp(local, 0.0f, full);
        if (full - clamped < Epsilon) clamped = full;
        // The skip also keeps a finished child from overwriting a later one that drives the same
        // value.
        if (child._begun && clamped == child._elapsed) continue;  // nothing changes for it
        if (!child.TargetAlive()) {
            MarkKilled();
            return;
        }
        child.StartIfNeeded();
        if (!IsActive()) return;
        child._elapsed = clamped;
        child.Render(clamped);
        if (!IsActive()) return;
        child.FireAll(child._onUpdate);
        if (!IsActive()) return;
        // The flag lets completion fire once per arrival at the end; moving back clears it for the
        // next loop.
        if (clamped >= full && !child._completed) {
            child._completed = true;
            child.FireAll(child._onComplete);
        } else if (clamped < full) {
            child._completed = false;
        }
    }
}

// A 2 s Yoyo sequence at t = 2.5 is in loop 1 at 0.5, mirrored to 1.5, and is walked backwards
// from 2.
void Sequence::Render(float t) {
    float d = _duration;
    int loop = 0;
    float local = d;
    if (d > 0) {
        if (_loops > 0 && t >= d * static_cast<float>(_loops)) {
            loop = _loops - 1;
        } else {
            float progress = 0;
            SplitLoops(t, d, loop, progress);
            local = progress * d;
        }
    } else {
        loop = std::max(_loops, 1) - 1;
    }
    auto backwards = [this](int l) { return _loopType == LoopType::Yoyo && l % 2 == 1; };
    if (backwards(loop)) local = d - local;
    auto keep = shared_from_this();
    if (_lastLocal < 0) {
        _lastLoop = loop;
        RenderRange(-1, local, true);
    } else if (loop == _lastLoop) {
        RenderRange(_lastLocal, local, !backwards(loop));
    } else {
        // Finish the loop left behind, then run the new one from its start.
        bool wasBackwards = backwards(_lastLoop);
        RenderRange(_lastLocal, wasBackwards ? 0 : d, !wasBackwards);
        if (!IsActive()) return;
        // From here a nested render (a callback completing the sequence) continues the new loop.
        _lastLoop = loop;
        if (backwards(loop)) {
            _lastLocal = d;
            RenderRange(d, local, false);
        } else {
            for (auto& item : _items) item.Fired = false;
            // Begun children go back to 0, last added first, so where two drive one value the
            // earlier one's start stands. A Yoyo loop has already brought them back. They are
            // collected first because a child's render may kill the sequence and empty _items.
            if (_loopType != LoopType::Yoyo) {
                std::vector<TweenPtr> children;
                for (auto it = _items.rbegin(); it != _items.rend(); ++it)
                    if (it->Child && it->Child->_begun && it->Child->IsActive()) children.push_back(it->Child);
                for (auto& child : children) {
                    if (!IsActive()) return;
                    child->_elapsed = 0;
                    child->Render(0);
                    child->_completed = false;
                }
                if (!IsActive()) return;
            }
            _lastLocal = -1;
            RenderRange(-1, local, true);
        }
    }
    if (!IsActive()) return;
    _lastLoop = loop;
    _lastLocal = local;
}

// Items are moved out first, so a child's kill callback that comes back here finds an empty
// sequence.
void Sequence::Release() {
    auto items = std::move(_items);
    _items.clear();
    Tween::Release();
    for (auto& item : items)
        if (item.Child) {
            item.Child->_nested = false;
            item.Child->MarkKilled();
        }
}

}  // namespace eng
