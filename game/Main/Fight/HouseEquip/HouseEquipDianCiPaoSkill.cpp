/*
 * Fires a growing ball from a turret with a barrel and a muzzle flash. Set-up finds the two child
 * objects and checks the projectile template before it stores anything, so a turret with a missing
 * piece reaches the cooldown trigger with empty handles and does not fire. The trigger picks a
 * target, turns the barrel, shows the flash and launches; the ball then sets its own damage factor
 * and growth in its set-up.
 */
#include "Main/Fight/HouseEquip/HouseEquipDianCiPaoSkill.h"

#include <algorithm>
#include <cmath>

#include "Gen/CfgHouseEquip.h"
#include "Main/Common/AudioManager.h"
#include "Main/Fight/Effect/EffectShouJi.h"
#include "Main/Fight/HouseEquip/HouseEquipTurretParts.h"
#include "Save/HouseEquipInst.h"
#include "engine/core/GameObject.h"
#include "engine/res/Template.h"
#include "engine/tween/Tweens.h"

namespace GM {

void HouseEquipDianCiPaoQiu::OnSetHouseEquipInst(HouseEquipInst& equip) {
    SetDamageFactor(equip.ParamPct(0));
    // Range is divided by 100 before the speed divides it: Range 500 at Speed 10 gives 5 / 10 =
    // 0.5 s. MinMoveSpeed puts a floor under the divisor.
    const float seconds = equip.Data().Range / 100.0f / std::max(equip.Data().Speed, MinMoveSpeed);
    GetTransform().SetLocalScale({StartScale, StartScale, 0});
    ManageTween(
        eng::Tweens::Scale(GetGameObject(), eng::Vector3{EndScale, EndScale, 0}, seconds)->SetEase(eng::Ease::Linear));
}

void HouseEquipDianCiPaoQiu::OnCauseDamage(HealtherController& healtherController) {
    HouseEquipSkillBulletBase::OnCauseDamage(healtherController);
    Main::Fight::EffectShouJi2::Create(Spark, GetTransform().Position());
}

HouseEquipDianCiPaoSkill::HouseEquipDianCiPaoSkill() {
    // Invoke and CancelInvoke in OnCoolDownTrigger reach this action by its name, so the strings
    // must match.
    Bind("HideEffect", [this] {
        if (eng::GameObject* flash = _fireEffect.Get()) flash->SetActive(false);
    });
}

void HouseEquipDianCiPaoSkill::OnSetHouseEquipInst(HouseEquipInst& equip) {
    HouseEquipSkillColliderTrigger::OnSetHouseEquipInst(equip);
    SetCoolDown(equip.Data().ShootSpeed);
    eng::Transform* qiang = TurretParts::Find(*this, TemplatePath, "Qiang");
    eng::Transform* flash = TurretParts::Find(*this, TemplatePath, "Qiang/Effect");
    if (!qiang || !flash) return;
    if (!eng::Templates::Load(BulletPath))
        return TurretParts::Broken(*this, TemplatePath, std::string("no projectile \"") + BulletPath + "\"");
    // Set together with the handles once the checks have passed; OnCoolDownTrigger tests all
    // three.
    _bulletTemplate = true;
    _qiang = eng::Handle<eng::GameObject>(qiang->GetGameObject());
    _fireEffect = eng::Handle<eng::GameObject>(flash->GetGameObject());
    flash->GetGameObject()->SetActive(false);
}

eng::Transform* HouseEquipDianCiPaoSkill::Barrel() const {
    eng::GameObject* qiang = _qiang.Get();
    return qiang ? &qiang->GetTransform() : nullptr;
}

bool HouseEquipDianCiPaoSkill::IsFlashShown() const {
    eng::GameObject* flash = _fireEffect.Get();
    return flash && flash->ActiveSelf();
}

void HouseEquipDianCiPaoSkill::OnCoolDownTrigger() {
    eng::Transform* barrel = Barrel();
    eng::GameObject* flash = _fireEffect.Get();
    if (!barrel || !flash || !_bulletTemplate) return;
    HealtherPtr target = RandomTarget();
    eng::Vector3 at;
    if (!target || !TurretParts::TargetPosition(target, at)) return;
    const eng::Vector3 from = barrel->Position();
    const eng::Vector3 aim = FixTargetPos(at, from.Y);
    barrel->SetRotation(Rotation(aim, from));
    flash->SetActive(true);
    // A hide still pending from the previous shot would cut this flash short, so it is dropped
    // before the new one is timed.
    CancelInvoke("HideEffect");
    Invoke("HideEffect", FlashSeconds);
    Base::Util::AudioManager::PlayAudioEffect("装置电磁炮");
    // (0, 0.9) above the barrel, turned with it.
    const float radians = barrel->Rotation() / 57.29578f;
    // Rotates the offset (0, Muzzle) by the barrel's angle: 0 degrees gives (0, 0.9), 90 degrees
    // gives (-0.9, 0).
    const eng::Vector3 m = from + eng::Vector3{-std::sin(radians) * Muzzle, std::cos(radians) * Muzzle, 0};
    // The direction is taken from the muzzle point, not the barrel's pivot, so that the flight
    // line passes through the aim point.
    TurretParts::Launch(*this, BulletPath, m, TurretParts::Direction(m, aim), _colliderRadius, nullptr);
}

}  // namespace GM
