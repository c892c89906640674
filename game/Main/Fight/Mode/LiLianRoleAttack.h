#pragma once
// Trial 1's tap-to-shoot on the hero: the gun swings between 30 and 150 degrees at 30 degrees per second
// with an aiming indicator at the muzzle; Shoot fires one volley at the aim; once the last bullet is out
// and none is in flight the trial is lost.
#include "Main/Fight/HealtherAttackAI.h"
#include "engine/sched/Routine.h"

namespace eng {
class GameObject;
class SkeletonAnimation;
class Transform;
}  // namespace eng

namespace Main::Fight {

class RoleController;

class LiLianRoleAttack : public HealtherAttackAI {
public:
    static constexpr float MinAngle = 30, MaxAngle = 150, SwingSpeed = 30;

    // Fires a volley when the hero has a bullet; otherwise nothing.
    void Shoot();

    float Angle() const { return _angle; }
    bool IsLeft() const { return _isLeft; }
    bool IsCheckBulletFinish() const { return _isCheckBulletFinish; }
    eng::GameObject* Indicator() const { return _indicator.Get(); }

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    static eng::Routine ShootImpl(eng::Handle<LiLianRoleAttack> self);

    eng::Handle<eng::SkeletonAnimation> _skeletonAnimation;
    float _weaponStartRotation = 0;
    float _angle = MinAngle;
    bool _isLeft = true;
    bool _isRoleRotateLeft = false;
    eng::Handle<eng::GameObject> _indicator;
    eng::Handle<RoleController> _roleController;
    bool _isCheckBulletFinish = false;
};

}  // namespace Main::Fight
