#pragma once
#include "engine/core/Vector.h"

namespace Base::UI {

// A drag source: the battle screen while the player drags.
class IMoveTouch {
public:
    virtual ~IMoveTouch() = default;
    // Screen pixels from where the drag began; zero after it ends.
    virtual eng::Vector2 MoveVector() = 0;
};

}  // namespace Base::UI
