/*
 * Saves the world position before jumping to startPos, since the jump overwrites it, then tweens
 * back to the saved x and y.
 */
#include "Base/Util/AnimHelper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Base::Util {

eng::TweenPtr AnimHelper::MyFlyTo(eng::Transform& transform, const eng::Vector2& startPos, float duration) {
    const eng::Vector3 home = transform.Position();
    transform.SetPosition({startPos.X, startPos.Y, 0});
    return eng::Tweens::Move(transform.GetGameObject(), {home.X, home.Y, 0}, duration);
}

}  // namespace Base::Util
