/*
 * Runs a shot in two stages tied together by the draw animation. The cooldown trigger picks the
 * target, fixes the start point and direction, poses bow and arrow and starts the animation; its
 * completion callback hides the posed arrow and launches the real projectile with those stored
 * values. Set-up must first measure the animation and the bow bone's resting angle, and a failed
 * check there leaves the turret unable to fire.
 */
#include "Main/Fight/HouseEquip/HouseEquipFengNuPaoSkill.h"

#include <cmath>

#include "Base/Util/MyUtil.h"
#include "Gen/CfgHouseEquip.h"
#include "Main/Common/AudioManager.h"
#include "Main/Fight/Effect/EffectShouJi.h"
#include "Main/Fight/HouseEquip/HouseEquipTurretParts.h"
#include "Save/HouseEquipInst.h"
#include "engine/core/GameObject.h"
#include "engine/res/Template.h"
#include "engine/tween/Tweens.h"

namespace GM {

void HouseEquipFengNuJian::OnSetHouseEquipInst(HouseEquipInst& equip) { SetDamageFactor(equip.ParamPct(0)); }

void HouseEquipFengNuJian::OnCauseDamage(HealtherController& healtherController) {
    HouseEquipSkillBulletBase::OnCauseDamage(healtherController);
    Main::Fight::EffectShouJi2::Create(Spark, GetTransform().Position());
}

void HouseEquipFengNuPaoSkill::OnSetHouseEquipInst(HouseEquipInst& equip) {
    HouseEquipSkillColliderTrigger::OnSetHouseEquipInst(equip);
    auto* skeleton = GetGameObject()->GetComponent<eng::SkeletonAnimation>();
    if (!skeleton || !skeleton->Valid())
        return TurretParts::Broken(*this, TemplatePath, "no skeletal animation on the turret");
    if (!skeleton->HasAnimation(DrawAnimation))
        return TurretParts::Broken(*this, TemplatePath, std::string("no animation \"") + DrawAnimation + "\"");
    _animationLength = skeleton->AnimationDuration(DrawAnimation);
    // The draw time is added so that the pause follows the shot instead of overlapping it:
    // ShootSpeed 1 with a 0.5 s animation gives 1.5 s.
    SetCoolDown(equip.Data().ShootSpeed + _animationLength);
    eng::Bone* bone = skeleton->FindBone(BowBone);
    if (!bone) return TurretParts::Broken(*this, TemplatePath, std::string("no bone \"") + BowBone + "\"");
    // Read here before a shot turns the bone; BowAngle treats it as the angle for aiming straight
    // up.
    _qiangStartAngle = bone->Rotation;
    eng::Transform* jian = TurretParts::Find(*this, TemplatePath, "Jian");
    if (!jian) return;
    if (!eng::Templates::Load(ArrowPath))
        return TurretParts::Broken(*this, TemplatePath, std::string("no projectile \"") + ArrowPath + "\"");
    _skeletonAnimation = eng::Handle<eng::SkeletonAnimation>(skeleton);
    _jian = eng::Handle<eng::GameObject>(jian->GetGameObject());
    // Set last, after animation, bone, arrow and projectile have been found, so OnCoolDownTrigger
    // can take it as proof of a complete set-up.
    _jianTemplate = true;
}

eng::Transform* HouseEquipFengNuPaoSkill::Arrow() const {
    eng::GameObject* jian = _jian.Get();
    return jian ? &jian->GetTransform() : nullptr;
}

float HouseEquipFengNuPaoSkill::BowAngle(const eng::Vector3& direction) const {
    const bool zero = direction.X == 0 && direction.Y == 0;
    const float alpha = zero ? 0.0f : std::atan2(direction.Y, direction.X) * 57.29578f;
    // Straight up is 90 degrees and gives the start angle unchanged; straight right is 0 and gives
    // start - 90, as does a zero direction.
    return alpha + _qiangStartAngle - 90;
}

void HouseEquipFengNuPaoSkill::OnCoolDownTrigger() {
    eng::SkeletonAnimation* skeleton = _skeletonAnimation.Get();
    eng::Transform* jian = Arrow();
    if (!skeleton || !jian || !_jianTemplate) return;
    HealtherPtr target = RandomTarget();
    eng::Vector3 at;
    if (!target || !TurretParts::TargetPosition(target, at)) return;
    Base::Util::AudioManager::PlayAudioEffect("weapon6");
    // Taken before the draw-back tween moves the arrow; Loose launches from this point.
    const eng::Vector3 m = jian->Position();
    const eng::Vector3 aim = FixTargetPos(at, m.Y);
    const eng::Vector3 d = TurretParts::Direction(m, aim);
    if (eng::Bone* bone = skeleton->FindBone(BowBone)) bone->Rotation = BowAngle(d);
    jian->GetGameObject()->SetActive(true);
    jian->SetLocalRotation(MyUtil::RotationUpPic(aim, m));
    const float half = _animationLength * 0.5f;
    // Two yoyo loops of half the length go out and back, so the arrow is due at its starting place
    // again when the animation ends.
    ManageTween(eng::Tweens::LocalMove(jian->GetGameObject(), jian->LocalPosition() - d * DrawBack, half)
                    ->SetLoops(2, eng::LoopType::Yoyo));
    eng::TrackEntryPtr draw = skeleton->SetAnimation(0, DrawAnimation, false);
    if (!draw) return;
    // The callback holds a handle and a weak pointer, so a pending shot keeps neither turret nor
    // target alive, and a turret destroyed meanwhile looses nothing.
    eng::Handle<HouseEquipFengNuPaoSkill> self(this);
    std::weak_ptr<Healther> chosen = target;
    draw->OnComplete([self, chosen, m, d](eng::TrackEntry&) {
        if (HouseEquipFengNuPaoSkill* bow = self.Get(); bow && !bow->IsDestroying()) bow->Loose(chosen.lock(), m, d);
    });
}

void HouseEquipFengNuPaoSkill::Loose(const HealtherPtr& target, const eng::Vector3& m, const eng::Vector3& d) {
    // The posed arrow is hidden as the projectile takes its place; the next trigger shows it
    // again.
    if (eng::Transform* jian = Arrow()) jian->GetGameObject()->SetActive(false);
    // The sound depends on the launch result, so a failed launch stays silent.
    if (TurretParts::Launch(*this, ArrowPath, m, d, _colliderRadius, target))
        Base::Util::AudioManager::PlayAudioEffect("装置驽");
}

void HouseEquipFengNuPaoSkill::OnDestroy() {
    HouseEquipSkillColliderTrigger::OnDestroy();
    if (eng::Transform* jian = Arrow()) eng::Tweens::Kill(eng::TweenTarget(jian));
}

}  // namespace GM
