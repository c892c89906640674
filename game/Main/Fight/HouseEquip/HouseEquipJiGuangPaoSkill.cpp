/*
 * Runs the laser turret as two devices: the turret keeps the cooldown, picks a target and turns
 * the barrel, while the beam under the barrel deals damage to what it touches. Binding hides the
 * beam and starts the first period. Each trigger then shows the beam, aims once and schedules
 * OnFireFinish, which hides it again.
 */
#include "Main/Fight/HouseEquip/HouseEquipJiGuangPaoSkill.h"

#include "Gen/CfgHouseEquip.h"
#include "Main/Fight/Effect/EffectExplosion.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/HouseEquip/HouseEquipTurretParts.h"
#include "Main/Fight/Zombie/ZombieInst.h"
#include "Save/HouseEquipInst.h"
#include "engine/core/GameObject.h"

namespace GM {

void HouseEquipJiGuang::OnSetHouseEquipInst(HouseEquipInst& equip) {
    HouseEquipSkillColliderTrigger::OnSetHouseEquipInst(equip);
    // Set after the base call, so these values stand over whatever it sets.
    SetDamageFactor(equip.ParamPct(1));
    SetDamageInterval(1);
}

void HouseEquipJiGuang::OnCauseDamage(HealtherController& healtherController) {
    // Read before the hit, because the hit may kill the unit and its position is still needed for
    // the visual.
    const eng::Vector3 at = healtherController.GetTransform().Position();
    HouseEquipSkillColliderTrigger::OnCauseDamage(healtherController);
    if (auto* visual = Main::Fight::EffectExplosion::CreateEx(at, HitVisual, "")) visual->Show(1);
}

HouseEquipJiGuangPaoSkill::HouseEquipJiGuangPaoSkill() {
    Bind("OnFireFinish", [this] { OnFireFinish(); });
}

void HouseEquipJiGuangPaoSkill::OnSetHouseEquipInst(HouseEquipInst& equip) {
    // The beam time is part of the period, so ShootSpeed is the dark pause between beams:
    // ShootSpeed 5 and element 0 of 2 give a period of 7, 2 of it lit.
    SetCoolDown(equip.Data().ShootSpeed + equip.ParamPct(0));
    eng::Transform* qiang = TurretParts::Find(*this, TemplatePath, "Qiang");
    eng::Transform* guang = TurretParts::Find(*this, TemplatePath, "Qiang/Guang");
    // Leaving here, or below without a beam, means the cooldown is not started and the handles
    // stay empty, so the turret never fires.
    if (!qiang || !guang) return;
    auto* beam = guang->GetGameObject()->GetComponent<HouseEquipJiGuang>();
    if (!beam) return TurretParts::Broken(*this, TemplatePath, "\"Qiang/Guang\" has no beam");
    // The first beam comes one period after the start: not ready until then, so a release of a stop
    // key meanwhile fires nothing early.
    if (_isFromFight) _isReady = false;
    StartCoolDown();
    _qiang = eng::Handle<eng::GameObject>(qiang->GetGameObject());
    _guang = eng::Handle<eng::GameObject>(guang->GetGameObject());
    guang->GetGameObject()->SetActive(false);
    beam->Set(equip, true);
    // Only x changes on the left; the template's y is kept and z becomes 0.
    if (_isLeft) {
        const eng::Vector3 p = qiang->LocalPosition();
        qiang->SetLocalPosition({LeftBarrelX, p.Y, 0});
    }
}

eng::Transform* HouseEquipJiGuangPaoSkill::Barrel() const {
    eng::GameObject* qiang = _qiang.Get();
    return qiang ? &qiang->GetTransform() : nullptr;
}

bool HouseEquipJiGuangPaoSkill::IsBeamShown() const {
    eng::GameObject* beam = _guang.Get();
    return beam && beam->ActiveSelf();
}

void HouseEquipJiGuangPaoSkill::OnCoolDownTrigger() {
    eng::Transform* barrel = Barrel();
    Main::Fight::BattleState* battle = Main::Fight::BattleState::Current();
    if (!barrel || !battle) return;
    const eng::Vector3 from = barrel->Position();
    // Only zombies with a live object higher in the world than the barrel qualify.
    Main::Fight::ZombieInstPtr zombie = battle->RandomZombie([&from](const Main::Fight::ZombieInst& z) {
        eng::GameObject* object = z.Transform.Get();
        return object && object->GetTransform().Position().Y > from.Y;
    });
    eng::Vector3 at;
    eng::GameObject* beam = _guang.Get();
    // All checks come before the beam is shown, since a beam switched on without the Invoke below
    // would stay on.
    if (!beam || !zombie || !TurretParts::TargetPosition(zombie, at)) return;
    beam->SetActive(true);
    // The beam is a child of the barrel and turns with it.
    barrel->SetRotation(Rotation(FixTargetPos(at, from.Y), from));
    // The name must match the Bind in the constructor.
    Invoke("OnFireFinish", _houseEquipInst->ParamPct(0));
}

void HouseEquipJiGuangPaoSkill::OnFireFinish() {
    if (eng::GameObject* beam = _guang.Get()) beam->SetActive(false);
}

}  // namespace GM
