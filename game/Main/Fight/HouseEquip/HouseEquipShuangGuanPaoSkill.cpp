/*
 * Binds a turret to its barrel and muzzle flash once, then on each trigger aims the barrel at a
 * target and fires one projectile. The base class tracks units in range, picks the target and runs
 * the cooldown; this code supplies the action and the setup values. Setup must succeed in full
 * before a trigger does anything. The bullet is bound to equipment separately and takes its damage
 * factor from there.
 */
#include "Main/Fight/HouseEquip/HouseEquipShuangGuanPaoSkill.h"

#include "Gen/CfgHouseEquip.h"
#include "Main/Common/AudioManager.h"
#include "Main/Fight/HouseEquip/HouseEquipTurretParts.h"
#include "Save/HouseEquipInst.h"
#include "engine/core/GameObject.h"
#include "engine/res/Template.h"

namespace GM {

void HouseEquipShuangGuanPaoBullet::OnSetHouseEquipInst(HouseEquipInst& equip) { SetDamageFactor(equip.ParamPct(0)); }

HouseEquipShuangGuanPaoSkill::HouseEquipShuangGuanPaoSkill() {
    Bind("HideFireEffect", [this] {
        if (eng::GameObject* flash = _fireEffect.Get()) flash->SetActive(false);
    });
}

// The base call comes first because it sets _colliderRadius, which each launch later passes on.
void HouseEquipShuangGuanPaoSkill::OnSetHouseEquipInst(HouseEquipInst& equip) {
    HouseEquipSkillColliderTrigger::OnSetHouseEquipInst(equip);
    SetCoolDown(equip.Data().ShootSpeed);
    if (!eng::Templates::Load(BulletPath))
        return TurretParts::Broken(*this, TemplatePath, std::string("no projectile \"") + BulletPath + "\"");
    eng::Transform* qiang = TurretParts::Find(*this, TemplatePath, "Qiang");
    eng::Transform* flash = TurretParts::Find(*this, TemplatePath, "Qiang/Effect");
    if (!qiang || !flash) return;
    // Set only after the projectile and both children were found; until then OnCoolDownTrigger
    // returns without acting.
    _bulletTemplate = true;
    _qiang = eng::Handle<eng::GameObject>(qiang->GetGameObject());
    _fireEffect = eng::Handle<eng::GameObject>(flash->GetGameObject());
    // The flash is hidden; on the left it is mirrored with the turret's other sprites by the mounting.
    flash->GetGameObject()->SetActive(false);
}

eng::Vector3 HouseEquipShuangGuanPaoSkill::LaunchPoint() const {
    eng::GameObject* qiang = _qiang.Get();
    eng::Vector3 m = qiang ? qiang->GetTransform().Position() : GetTransform().Position();
    if (_isLeft) m.X -= LeftShift;
    return m;
}

bool HouseEquipShuangGuanPaoSkill::IsFlashShown() const {
    eng::GameObject* flash = _fireEffect.Get();
    return flash && flash->ActiveSelf();
}

void HouseEquipShuangGuanPaoSkill::OnCoolDownTrigger() {
    eng::GameObject* qiang = _qiang.Get();
    eng::GameObject* flash = _fireEffect.Get();
    if (!qiang || !flash || !_bulletTemplate) return;
    HealtherPtr target = RandomTarget();
    eng::Vector3 at;
    if (!target || !TurretParts::TargetPosition(target, at)) return;
    flash->SetActive(true);
    const eng::Vector3 m = LaunchPoint();
    // Aim is never below the muzzle: with the muzzle at y 2, a target at y 1 is aimed at as y 2, a
    // level shot.
    const eng::Vector3 aim = FixTargetPos(at, m.Y);
    qiang->GetTransform().SetRotation(Rotation(aim, m));
    // The cooldown can be as short as 0.05 s while the flash lasts 0.1 s, so an earlier pending
    // hide would cut this flash short.
    CancelInvoke("HideFireEffect");
    Invoke("HideFireEffect", FlashSeconds);
    if (TurretParts::Launch(*this, BulletPath, m, TurretParts::Direction(m, aim), _colliderRadius, target))
        Base::Util::AudioManager::PlayAudioEffect("重机枪");
}

}  // namespace GM
