#pragma once
// Fits the 2D polygon collider on its object to its rectangle before the first frame: the four world
// corners, in the object's local space, become the collider's only path.
// Template kind "UIPolygonColliderSetter".
#include "engine/core/Component.h"

namespace GM {

class UIPolygonColliderSetter : public eng::Component {
protected:
    void Start() override;
};

}  // namespace GM
