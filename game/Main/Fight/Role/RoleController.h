#pragma once
// The fighting-unit controller on the hero's object: fits the weapon, walks while the player drags, aims
// and animates the gun, fires the bullets of one attack and reloads.
//
// Children it binds: those of HealtherController, "Canvas/ReloadBullet" with "Value", "Bullet" and
// "BulletFinish", "Range" (a sprite), "qiang" under "Skin" for weapon 9; a circle collider on its object.
#include <memory>
#include <string>

#include "Base/UI/IMoveTouch.h"
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/Role/RoleInst.h"
#include "engine/sched/Routine.h"

namespace Main::Fight {

class RoleController : public HealtherController {
public:
    static constexpr float FullSpeedDrag = 30, FullSpeed = 3, EdgeMargin = 0.4f;
    static constexpr float MinX = -6, MaxX = 6, MinY = -11.5f, MaxY = -10;
    static constexpr float VolleySpacing = 0.1f, MaxRecoilLeg = 0.2f, ReadyPulse = 0.6f;
    static constexpr float FailDelay = 1.7f, FailFinishDelay = 0.5f;
    static constexpr const char* ReloadChild = "Canvas/ReloadBullet";
    static constexpr BoundChild RoleChildren[] = {{"Canvas/ReloadBullet", true},
                                                  {"Canvas/ReloadBullet/Value", true},
                                                  {"Canvas/ReloadBullet/Bullet", true},
                                                  {"Canvas/ReloadBullet/BulletFinish", true},
                                                  {"Range", true}};

    std::shared_ptr<RoleInst> RoleRecord() const { return std::dynamic_pointer_cast<RoleInst>(healther); }

    void InitWeapon(int weaponId);
    // The drag source stays the caller's until StopMove.
    void StartMove(Base::UI::IMoveTouch* moveTouch);
    void StopMove();
    bool IsMoving() const { return _moveTouch != nullptr; }
    // Turns and animates the hero and the gun towards targetPos (local) and returns the muzzle (world).
    eng::Vector3 PlayAttackAnim(const eng::Vector3& targetPos, float cdTime);
    using HealtherController::PlayAttackAnim;  // the unit's own, by animation name
    // The muzzle for the gun's current rotation, without animating.
    eng::Vector3 CalQiangKouPos(bool bRotateLeft);
    // Fires the bullets of one attack.
    eng::Routine Shoot(eng::Vector2 direction, eng::Vector3 bulletStartPos);
    void ReloadBullet();
    void ReloadBulletFinish();
    void SetQiangToIdle();
    void SetToIdle();
    void CheckTarget();
    void AddRange(float add);
    void ShowRange();
    void HideRange();
    int WeaponAudioId() const;
    void HideFireEffect();
    void DelayFail();
    float RangeRadius() const;
    float WeaponStartRotation() const { return _weaponStartRotation; }
    eng::GameObject* FireEffect() const { return _fireEffect.Get(); }
    // Angle of the fan or scatter rotation (degrees) about the view axis.
    static eng::Vector2 Rotate(eng::Vector2 v, float degrees);
    // Unsigned angle between v and the x axis, 0 to 180 degrees.
    static float AngleToX(const eng::Vector3& v);

protected:
    void Update() override;
    void OnDestroy() override;
    void OnResumeAttack() override;
    void OnDead(DamageContext& damageContext) override;

private:
    eng::Bone* GunBone() const;
    eng::Vector3 MuzzleAt(float angle, bool left);
    void CreateBullet(const eng::Vector2& direction, const eng::Vector3& start, float scale, int index, bool hooks);
    eng::Transform* Find(const char* path) const { return GetTransform().TryFind(path); }

    float _weaponStartRotation = 0;
    Base::UI::IMoveTouch* _moveTouch = nullptr;
    eng::Handle<eng::SkeletonAnimation> _qiang;
    eng::Handle<eng::GameObject> _fireEffect;
    float _fireEffectDuration = 0;
    eng::Vector3 _fireEffectPivotOffset{0, 0, 0};
    eng::TweenPtr _spin;
};

}  // namespace Main::Fight
