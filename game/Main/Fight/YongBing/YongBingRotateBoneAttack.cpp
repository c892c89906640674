/*
 * Aims a gun bone at a target and places a muzzle flash at the end of the barrel. Awake gathers
 * what a shot needs: the bone's loaded rotation, the flash object, its duration and the pivot
 * offset. RotateShou then uses these for each shot and schedules the flash to be hidden again. The
 * pivot and muzzle functions share one helper, so both start from the same turning point.
 */
#include "Main/Fight/YongBing/YongBingRotateBoneAttack.h"

#include <algorithm>
#include <cmath>

#include "Base/Util/MyUtil.h"
#include "Main/Fight/HealtherController.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SpriteAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/res/Template.h"

namespace Main::Fight {

namespace {
constexpr float Rad2Deg = 57.29578f;
}

float YongBingRotateBoneAttack::AngleToX(const eng::Vector3& v) {
    const float length = v.Magnitude();
    if (length < 1e-15f) return 0;
    // Rounding could push the ratio just past 1, where acos returns NaN. The result runs from 0 to
    // 180: (1, 1, 0) gives 45 and (-1, 1, 0) gives 135.
    const float c = std::clamp(v.X / length, -1.0f, 1.0f);
    return std::acos(c) * Rad2Deg;
}

namespace {

// The pivot in skeleton space; null slot: none.
bool LocalPivot(const eng::SkeletonAnimation& skeleton, const std::string& slotName, bool left, float a2,
                const eng::Vector3& pivotOffset, eng::Vector3& pivot, float& width) {
    auto& sk = const_cast<eng::SkeletonAnimation&>(skeleton);
    eng::Slot* slot = sk.FindSlot(slotName);
    if (!slot) return false;
    const eng::Vector2 w = slot->GetBone().WorldPosition();
    pivot = {left ? -w.X : w.X, w.Y, 0};
    if (pivotOffset.SqrMagnitude() >= 1e-10f) {
        // Facing left, a2 usually lies beyond 90 and would turn the offset upside down, so Y is
        // negated first: offset (0, 0.5) at a2 = 180 becomes (0, -0.5) and turns back to 0.5 above
        // the pivot.
        const eng::Vector3 moved{pivot.X + pivotOffset.X, pivot.Y + (left ? -pivotOffset.Y : pivotOffset.Y),
                                 left ? 0.0f : pivotOffset.Z};
        pivot = GM::MyUtil::RotatePointAroundPivot(moved, pivot, a2);
    }
    width = 100;
    if (const eng::AttachmentData* a = slot->Attachment()) width = a->Width;
    return true;
}

}  // namespace

eng::Vector3 YongBingRotateBoneAttack::PivotPoint(const eng::SkeletonAnimation& skeleton, const std::string& slotName,
                                                  bool left, float a2, const eng::Vector3& pivotOffset) {
    const eng::Vector3 origin = skeleton.GetTransform().Position();
    eng::Vector3 pivot;
    float width = 0;
    if (!LocalPivot(skeleton, slotName, left, a2, pivotOffset, pivot, width)) return origin;
    return origin + pivot;
}

eng::Vector3 YongBingRotateBoneAttack::MuzzlePoint(const eng::SkeletonAnimation& skeleton, const std::string& slotName,
                                                   bool left, float a2, const eng::Vector3& pivotOffset) {
    const eng::Vector3 origin = skeleton.GetTransform().Position();
    eng::Vector3 pivot;
    float width = 0;
    if (!LocalPivot(skeleton, slotName, left, a2, pivotOffset, pivot, width)) return origin;
    // The muzzle starts level with the pivot on its right and is then swung by a2: a width of 150
    // puts it 1.5 units from the pivot at any angle.
    return origin + GM::MyUtil::RotatePointAroundPivot({pivot.X + width / 100, pivot.Y, 0}, pivot, a2);
}

void YongBingRotateBoneAttack::Awake() {
    YongBingAttack::Awake();
    Bind("HideFireEffect", [this] { HideFireEffect(); });
    HealtherController* controller = Controller();
    // Read from the bone's data, not its current pose, because RotateShou overwrites the pose.
    // Without a controller, skin or slot it stays 0.
    if (eng::SkeletonAnimation* skin = controller ? controller->Skin() : nullptr)
        if (eng::Slot* slot = skin->FindSlot(RotateSlot())) _boneStartRotation = slot->GetBone().Data().Rotation;
    const int id = _yongBingHealther ? _yongBingHealther->ConfigDataId() : 0;
    const std::string path = std::string(SkillTemplateFolder) + "fire" + std::to_string(id);
    bool hasFlash = false;
    if (eng::Templates::Exists(path))
        if (auto tpl = eng::Templates::Load(path))
            if (eng::GameObject* flash = tpl->Instantiate(&GetTransform())) {
                hasFlash = true;
                flash->SetActive(false);
                _fireEffect = eng::Handle<eng::GameObject>(flash);
                if (auto* animator = flash->GetComponent<eng::SpriteAnimator>()) {
                    // The last clip's length wins: clips of 0.2 and 0.5 seconds leave 0.5.
                    for (const auto& clip : animator->Clips) _fireEffectDuration = clip.Length;
                } else if (auto* sk = flash->GetComponentInChildren<eng::SkeletonAnimation>(true)) {
                    _fireEffectDuration = sk->AnimationDuration(sk->AnimationName);
                }
            }
    switch (id) {
        case 3:
            if (hasFlash) _fireEffectPivotOffset = {0, -0.2f, 0};
            break;
        case 8: _fireEffectPivotOffset = {-0.3f, -0.2f, 0}; break;
        case 11: _fireEffectPivotOffset = {0, 0.5f, 0}; break;
        default: break;
    }
}

eng::Vector3 YongBingRotateBoneAttack::RotateShou(const eng::Vector3& targetPos) {
    HealtherController* controller = Controller();
    const bool left = controller && controller->IsRotateLeft();
    const eng::Vector3 p = GetTransform().LocalPosition();
    // Mirrors the target about the unit, since the bone angle is set in the unmirrored skeleton:
    // unit at x = 2 and target at x = -1 give aimX = 5, an offset of +3.
    const float aimX = left ? 2 * p.X - targetPos.X : targetPos.X;
    const float a1 = AngleToX({aimX - p.X, targetPos.Y - p.Y, -p.Z});
    eng::SkeletonAnimation* skin = controller ? controller->Skin() : nullptr;
    if (skin)
        if (eng::Slot* slot = skin->FindSlot(RotateSlot())) slot->GetBone().Rotation = a1 + _boneStartRotation;
    // The world angle uses the real target, unlike a1: for an offset of (-3, 3) facing left, a1 is
    // 45 and a2 is 135.
    const float a2 = AngleToX(targetPos - p);
    const eng::Vector3 muzzle =
        skin ? MuzzlePoint(*skin, RotateSlot(), left, a2, _fireEffectPivotOffset) : GetTransform().Position();
    if (eng::GameObject* flash = _fireEffect.Get()) {
        flash->SetActive(true);
        eng::Transform& t = flash->GetTransform();
        t.SetPosition(muzzle);
        t.SetLocalScale({1, left ? -1.0f : 1.0f, 1});
        t.SetRotation(a2 + _fireEffectOffsetAngle);
        // A new shot restarts the countdown; otherwise the hide call left from the previous shot
        // would cut this flash short.
        CancelInvoke("HideFireEffect");
        Invoke("HideFireEffect", _fireEffectDuration);
    }
    return muzzle;
}

void YongBingRotateBoneAttack::HideFireEffect() {
    if (eng::GameObject* flash = _fireEffect.Get()) flash->SetActive(false);
}

}  // namespace Main::Fight
