#pragma once
// Progress bars: the child "Value" scaled along x by value / total, and "Text" showing "value/total".
// A total of 0 shows a full bar.
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace GM {

// Animates to a new value in 0.2 s (real time), counting the text up.
class ProgressAnim : public eng::Component {
public:
    static constexpr float Duration = 0.2f;
    void Play(int to, int max);

protected:
    void OnDestroy() override;

private:
    eng::TweenPtr _textTween;
};

// Sets the bar at once; the text shows at most the total, the bar is at most full.
class ProgressUI : public eng::Component {
public:
    void Set(long long num, long long total);
};

// value / total, 1 when total is 0.
float ProgressFill(double value, double total);

}  // namespace GM
