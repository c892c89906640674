/*
 * Swings the hero's gun back and forth at every physics step and fires at the angle it has when
 * Shoot is called. Start binds the gun's parts, which the swing and the shot both rely on. Once a
 * volley has used up the last bullet, _isCheckBulletFinish makes FixedUpdate fail the fight as
 * soon as no bullet is in flight.
 */
#include "Main/Fight/Mode/LiLianRoleAttack.h"

#include "Main/Fight/FightManager.h"
#include "Main/Fight/Mode/LiLianTrial.h"
#include "Main/Fight/Role/RoleController.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace Main::Fight {

void LiLianRoleAttack::Start() {
    LiLianTrial::GunRig rig = LiLianTrial::BindGun(*GetGameObject());
    _skeletonAnimation = rig.Skin;
    _roleController = rig.Controller;
    _weaponStartRotation = rig.StartRotation;
    _indicator = rig.Indicator;
}

void LiLianRoleAttack::FixedUpdate() {
    // Facing left mirrors the angle: 120 degrees becomes 60 before the start rotation is added.
    if (eng::Bone* bone = LiLianTrial::GunBone(_skeletonAnimation.Get()))
        bone->Rotation = (_isRoleRotateLeft ? 180 - _angle : _angle) + _weaponStartRotation;
    const float step = eng::Time::FixedDeltaTime() * SwingSpeed;
    if (_isLeft) {
        _angle += step;
        // The limit is tested after the step, so the angle can pass it by less than one step
        // before the swing turns round.
        if (_angle >= MaxAngle) _isLeft = false;
    } else {
        _angle -= step;
        if (_angle <= MinAngle) _isLeft = true;
    }
    // The gun keeps the angle it had before this step; the indicator shows the new one.
    LiLianTrial::AimGun(nullptr, 0, _angle, _isRoleRotateLeft, _indicator.Get(), _roleController.Get());
    if (_isCheckBulletFinish && LiLianTrial::NoBulletInFlight())
        if (BattleState* fm = BattleState::Current()) fm->Finish(FinishTypeEnum::Fail, 0);
}

void LiLianRoleAttack::Shoot() {
    BattleState* fm = BattleState::Current();
    if (!fm || !fm->RoleHealtherInst || fm->RoleHealtherInst->BulletNum <= 0) return;
    StartCoroutine(ShootImpl(eng::Handle<LiLianRoleAttack>(this)));
}

eng::Routine LiLianRoleAttack::ShootImpl(eng::Handle<LiLianRoleAttack> self) {
    LiLianRoleAttack* attack = self.Get();
    RoleController* controller = attack ? attack->_roleController.Get() : nullptr;
    if (!controller) co_return;
    // The side follows the angle at the shot and then holds until the next one, even as the swing
    // crosses 90 degrees.
    attack->_isRoleRotateLeft = attack->_angle > 90;
    co_await LiLianTrial::ShootAtAngle(*controller, attack->_angle);
    // The component may be gone after the wait, so it is looked up again before the flag is set.
    attack = self.Get();
    BattleState* fm = BattleState::Current();
    if (attack && fm && fm->RoleHealtherInst && fm->RoleHealtherInst->BulletNum <= 0)
        attack->_isCheckBulletFinish = true;
}

}  // namespace Main::Fight
