#pragma once
// A mercenary that turns a gun bone of its skeleton towards the target and shows a muzzle flash
// ("Prefabs/Fight/YongBingSkill/fire" + id, a child of the unit) at the muzzle point it computes.
#include <string>

#include "Main/Fight/YongBing/YongBingAttack.h"
#include "engine/core/Handle.h"

namespace eng {
class SkeletonAnimation;
}

namespace Main::Fight {

class YongBingRotateBoneAttack : public YongBingAttack {
public:
    // The muzzle in world coordinates of a gun on slot's bone turned by a2 degrees: the bone's pivot
    // (mirrored when facing left, moved by the pivot offset turned about it), the attachment's width / 100
    // (100 without a region attachment) further along the barrel, from the skeleton object's position.
    static eng::Vector3 MuzzlePoint(const eng::SkeletonAnimation& skeleton, const std::string& slot, bool left,
                                    float a2, const eng::Vector3& pivotOffset);
    // The turning point of that gun (the pivot, offset and turned), in world coordinates.
    static eng::Vector3 PivotPoint(const eng::SkeletonAnimation& skeleton, const std::string& slot, bool left, float a2,
                                   const eng::Vector3& pivotOffset);
    // The unsigned angle between v and the x axis (degrees; 0 for a vector too short to tell).
    static float AngleToX(const eng::Vector3& v);

    // Turns the bone towards targetPos (mirrored about the unit when facing left), shows the flash and
    // returns the muzzle point.
    eng::Vector3 RotateShou(const eng::Vector3& targetPos);
    virtual std::string RotateSlot() const { return "diancishou"; }

    float BoneStartRotation() const { return _boneStartRotation; }
    float FireEffectDuration() const { return _fireEffectDuration; }
    const eng::Vector3& FireEffectPivotOffset() const { return _fireEffectPivotOffset; }
    eng::GameObject* FireEffect() const { return _fireEffect.Get(); }

    float _fireEffectOffsetAngle = 0;  // degrees; set by a template only

protected:
    // The base's creation step, then the bone's rotation as loaded, the flash and the pivot offset.
    void Awake() override;
    void OnAttackImpl(const AttackTarget&) override {}

    float _boneStartRotation = 0;
    eng::Handle<eng::GameObject> _fireEffect;
    float _fireEffectDuration = 0;
    eng::Vector3 _fireEffectPivotOffset{};

private:
    void HideFireEffect();
};

}  // namespace Main::Fight
