/*
 * Turns an engine pointer into an address plus a kind; a Transform goes through its game object,
 * and null leaves the target empty.
 */
#include "engine/tween/TweenTarget.h"

#include "engine/core/GameObject.h"

namespace eng {

TweenTarget::TweenTarget(const Object* object) {
    if (!object) return;
    // The cast to void gives the address of the most derived object.
    _address = dynamic_cast<const void*>(object);
    _kind = dynamic_cast<const GameObject*>(object)  ? Kind::GameObject
            : dynamic_cast<const Component*>(object) ? Kind::Component
                                                     : Kind::Key;
}

TweenTarget::TweenTarget(const Transform* transform) : TweenTarget(transform ? transform->GetGameObject() : nullptr) {}

}  // namespace eng
