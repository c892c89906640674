/*
 * Scrolls a list endlessly, one entry per linear step: when a step ends, a coroutine waits a frame
 * and then starts the next step. StopTo runs its own timer beside this chain, jumps to the chosen
 * entry, runs the callback and only then sets the stopped flag. From then on the chain ends with a
 * jump instead of a step, and Update corrects any drift from the entry.
 */
#include "Main/UI/AutoLoopScroll.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Scroller.h"

namespace GM {

void AutoLoopScroll::Awake() {
    _scroller = eng::Handle<eng::Scroller>(GetGameObject()->GetComponent<eng::Scroller>());
    if (!_scroller) eng::Log::Error("AutoLoopScroll \"" + GetGameObject()->Name() + "\": no scroller on its object");
}

void AutoLoopScroll::StartScroll(int totalCount, eng::Random& random) {
    const int index = random.Range(0, totalCount);
    if (eng::Scroller* s = _scroller.Get()) s->JumpTo(index);
    ScrollTo(index + 1);
    _stopSelect = 0;
    _totalCount = totalCount;
}

void AutoLoopScroll::ScrollTo(int select) {
    eng::Scroller* s = _scroller.Get();
    if (!s) return;
    // The step's end can come after the component is gone, so the callback and the coroutines
    // reach it through a handle.
    eng::Handle<AutoLoopScroll> self(this);
    s->ScrollTo(static_cast<float>(select), StepSeconds, eng::Ease::Linear, [self, select] {
        if (AutoLoopScroll* reel = self.Get()) reel->StartCoroutine(DelayScrollTo(self, select + 1));
    });
}

eng::Routine AutoLoopScroll::DelayScrollTo(eng::Handle<AutoLoopScroll> self, int select) {
    co_await eng::WaitFrame{};
    AutoLoopScroll* reel = self.Get();
    if (!reel) co_return;
    if (reel->_isStoped) {
        if (eng::Scroller* s = reel->_scroller.Get()) s->JumpTo(reel->_stopSelect);
    } else {
        reel->ScrollTo(select);
    }
}

void AutoLoopScroll::StopTo(int select, std::function<void()> stopAction, float delay) {
    _stopSelect = select;
    StartCoroutine(StopImpl(eng::Handle<AutoLoopScroll>(this), select, std::move(stopAction), delay));
}

eng::Routine AutoLoopScroll::StopImpl(eng::Handle<AutoLoopScroll> self, int select, std::function<void()> stopAction,
                                      float delay) {
    const double start = eng::Time::UnscaledTime();
    // With a delay of 0 the loop is never entered, so no frame is waited here.
    while (eng::Time::UnscaledTime() - start < delay) {
        co_await eng::WaitFrame{};
        if (!self.Get()) co_return;
    }
    AutoLoopScroll* reel = self.Get();
    if (!reel) co_return;
    if (eng::Scroller* s = reel->_scroller.Get()) s->JumpTo(select);
    if (stopAction) stopAction();
    // Looked up again because stopAction may have destroyed the object.
    if ((reel = self.Get())) reel->_isStoped = true;
}

void AutoLoopScroll::Update() {
    eng::Scroller* s = _scroller.Get();
    if (!_isStoped || !s) return;
    // The stop position may equal the entry count: with 8 entries, a stop at 8 is held at 0. A
    // count of 0 skips the modulo.
    const int target = _totalCount != 0 ? _stopSelect % _totalCount : _stopSelect;
    if (static_cast<int>(std::nearbyint(s->Position())) == target) return;
    s->JumpTo(target);
    eng::Log::Info("Fix Stop " + std::to_string(target));
}

}  // namespace GM
