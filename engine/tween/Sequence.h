#pragma once
// A sequence: tweens and callbacks placed on one timeline, played as one tween.
// A child tween's own delay shifts its place; its loops count in its length (endless loops become
// one, logged); an incremental sequence loops as Restart. The sequence's clock, pause, loops and kill apply to every child; a child whose target
// is destroyed stops the whole sequence. Callbacks fire when the timeline passes their time forwards.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace eng {

using SequencePtr = std::shared_ptr<Sequence>;

class Sequence : public Tween {
public:
    Sequence() : Tween(0) {}

    // Adds tween at the end of the timeline.
    SequencePtr Append(const TweenPtr& tween);
    // Adds tween at the start time of the tween or callback added last.
    SequencePtr Join(const TweenPtr& tween);
    // Adds tween at time seconds.
    SequencePtr Insert(float time, const TweenPtr& tween);
    // Adds an empty wait at the end.
    SequencePtr AppendInterval(float seconds);
    // Adds a callback at the end / at time seconds.
    SequencePtr AppendCallback(Callback fn);
    SequencePtr InsertCallback(float time, Callback fn);

protected:
    void Render(float t) override;
    void Release() override;

private:
    struct Item {
        float Start = 0;
        TweenPtr Child;  // null for a callback
        Callback Fn;
        int Order = 0;
        bool Fired = false;  // callback already run in the current forward pass
    };
    SequencePtr Self();
    bool Adopt(const TweenPtr& tween);
    void Place(float start, const TweenPtr& tween);
    void RenderRange(float from, float to, bool forward);

    std::vector<Item> _items;
    float _lastStart = 0;
    float _lastLocal = -1;  // timeline position of the last render; -1 before the first
    int _lastLoop = 0;
};

}  // namespace eng
