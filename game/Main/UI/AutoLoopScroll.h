#pragma once
// The spin of one boss-reward reel over the list-view scroller on its object: it steps one entry every
// 0.05 s plus a frame (real time), its position growing without end, until StopTo lands it on an entry
// after a delay; a stopped reel stays pinned on that entry.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/sched/Routine.h"

namespace eng {
class Random;
class Scroller;
}  // namespace eng

namespace GM {

class AutoLoopScroll : public eng::Component {
public:
    static constexpr float StepSeconds = 0.05f;

    // Starts at a random entry of totalCount (from random) and spins.
    void StartScroll(int totalCount, eng::Random& random);
    // One step to position select; the next starts a frame after it ends.
    void ScrollTo(int select);
    // Lands on position select delay seconds (real time) from now, then runs stopAction.
    void StopTo(int select, std::function<void()> stopAction, float delay);

    bool IsStoped() const { return _isStoped; }
    int StopSelect() const { return _stopSelect; }
    int TotalCount() const { return _totalCount; }
    eng::Scroller* Scroller() const { return _scroller.Get(); }

protected:
    void Awake() override;
    void Update() override;

private:
    static eng::Routine DelayScrollTo(eng::Handle<AutoLoopScroll> self, int select);
    static eng::Routine StopImpl(eng::Handle<AutoLoopScroll> self, int select, std::function<void()> stopAction,
                                 float delay);

    eng::Handle<eng::Scroller> _scroller;
    int _stopSelect = 0;
    int _totalCount = 0;
    bool _isStoped = false;
};

}  // namespace GM
