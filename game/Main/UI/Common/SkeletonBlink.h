#pragma once
// Blinks a skeleton in the world while shown: opaque white, its alpha going to 0 and back every 0.5 s;
// when hidden the blink stops and the skeleton is opaque white again.
// Template kind "SkeletonBlink".
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace GM {

class SkeletonBlink : public eng::Component {
public:
    static constexpr float BlinkSeconds = 0.5f;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    eng::TweenPtr _tween;
};

}  // namespace GM
