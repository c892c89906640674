#pragma once
// One animation playing (or queued) on a skeleton track.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class TrackEntry;
using TrackEntryPtr = std::shared_ptr<TrackEntry>;

class TrackEntry {
public:
    using Callback = std::function<void(TrackEntry&)>;

    const std::string& Animation() const { return _animation; }
    int TrackIndex() const { return _track; }

    bool Loop = false;
    // Multiplies the skeleton's time for this entry; 0 holds it.
    float TimeScale = 1;
    // Part of the animation played, seconds; set both to one value to hold that moment.
    float AnimationStart = 0;
    float AnimationEnd = 0;

    // Seconds of this entry's own time since it started (after TimeScale).
    float TrackTime() const { return _trackTime; }
    void SetTrackTime(float seconds) { _trackTime = seconds; }
    // Seconds still to wait before it starts: for a queued entry, measured on the previous entry's track
    // time; for the first entry of an empty track, in skeleton seconds.
    float Delay() const { return _delay; }
    // AnimationEnd - AnimationStart.
    float Duration() const { return AnimationEnd - AnimationStart; }
    // Position in the animation: wraps when looping, stops at AnimationEnd otherwise.
    float AnimationTime() const;
    // True once the animation has played to its end at least once.
    bool IsComplete() const { return _completions > 0; }
    // True while it is the track's current entry.
    bool IsCurrent() const { return _current; }
    // The entry queued after this one, or null.
    TrackEntryPtr Next() const { return _next; }

    // Callbacks (run in the order added): when it becomes current; each time it reaches its end (every
    // loop); when it stops being current (replaced, cleared, or followed by the next entry). A start
    // callback added to an entry that has already started (SetAnimation starts it at once) runs at once.
    void OnStart(Callback fn);
    void OnComplete(Callback fn) { _onComplete.push_back(std::move(fn)); }
    void OnEnd(Callback fn) { _onEnd.push_back(std::move(fn)); }

private:
    friend class SkeletonAnimation;
    std::string _animation;
    int _track = 0;
    float _trackTime = 0;
    float _delay = 0;
    int _completions = 0;
    bool _current = false;
    bool _started = false;
    TrackEntryPtr _next;
    std::vector<Callback> _onStart, _onComplete, _onEnd;
};

}  // namespace eng
