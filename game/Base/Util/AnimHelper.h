#pragma once
// Tween presets (default tween settings; durations in seconds). The presets on UI rectangles and fade
// groups (MyAnchorPosX/Y, MyWipeUp/Left, MyFadeIn) join these with the UI widgets.
#include "engine/core/Vector.h"
#include "engine/tween/Tween.h"

namespace eng {
class Transform;
}

namespace Base::Util {

class AnimHelper {
public:
    // Remembers the world (x, y), jumps to (startPos, 0) and returns the move back to (x, y, 0).
    static eng::TweenPtr MyFlyTo(eng::Transform& transform, const eng::Vector2& startPos, float duration);
};

}  // namespace Base::Util
