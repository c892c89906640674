/*
 * Moves a projectile with one linear tween and sorts its trigger contacts into two virtual hooks.
 * The creator must call SetDirection, which starts both the flight and the timed removal. A unit
 * hit does not end the flight here, so a subclass that wants this must do it in OnCauseDamage.
 */
#include "Main/Fight/SkillWeapon/WeaponSkillBulletBase.h"

#include <algorithm>
#include <cmath>

#include "Main/Fight/HealtherController.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Main::Fight {

void WeaponSkillBulletBase::SetDirection(const eng::Vector2& direction, float speed) {
    eng::Transform& t = GetTransform();
    t.SetLocalRotation(std::atan2(direction.Y, direction.X) * 57.29578f - 90.0f);
    const eng::Vector3 to = t.LocalPosition() + eng::Vector3{direction.X, direction.Y, 0} * MoveLength;
    eng::Handle<eng::GameObject> self(GetGameObject());
    // A speed of 10 gives 30 / 10 = 3 seconds; the floor keeps the divisor above zero.
    eng::Tweens::LocalMove(GetGameObject(), to, MoveLength / std::max(speed, MinSpeed))
        ->SetEase(eng::Ease::Linear)
        ->OnComplete([self] {
            // The handle gives null if the object is already gone, so a late callback does
            // nothing.
            if (eng::GameObject* o = self.Get()) eng::Object::Destroy(o);
        });
}

void WeaponSkillBulletBase::OnTriggerEnter2D(eng::Collider2D& other) {
    eng::GameObject* object = other.GetGameObject();
    if (!object || IsDestroying() || GetGameObject()->IsDestroying()) return;
    if (auto* unit = object->GetComponent<HealtherController>()) {
        OnCauseDamage(*unit);
        // Units return before the tag test, so a fighter never counts as an obstacle.
        return;
    }
    if (object->CompareTag(ObstacleTag)) OnFinish();
}

void WeaponSkillBulletBase::OnFinish() { eng::Object::Destroy(GetGameObject()); }

void WeaponSkillBulletBase::OnDestroy() { eng::Tweens::Kill(&GetTransform()); }

}  // namespace Main::Fight
