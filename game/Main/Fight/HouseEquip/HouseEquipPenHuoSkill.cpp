/*
 * Runs a burn cycle in which the fire object's active state doubles as the "burning" flag.
 * OnCoolDownTrigger shows the fire and schedules OnFireFinish, FixedUpdate keeps the barrel on the
 * target while the fire is shown, and OnFireFinish hides it and starts the cooldown. The jet is a
 * device of its own on the fire object, with its own damage factor and interval, and adds ignition
 * to what it hits.
 */
#include "Main/Fight/HouseEquip/HouseEquipPenHuoSkill.h"

#include "Gen/CfgHouseEquip.h"
#include "Main/Common/AudioManager.h"
#include "Main/Fight/Effect/EffectYinRanModifier.h"
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/HouseEquip/HouseEquipTurretParts.h"
#include "Save/HouseEquipInst.h"
#include "engine/core/GameObject.h"

namespace GM {

using Base::Util::AudioManager;

void HouseEquipPenHuo::OnSetHouseEquipInst(HouseEquipInst& equip) {
    HouseEquipSkillColliderTrigger::OnSetHouseEquipInst(equip);
    SetDamageFactor(equip.ParamPct(1));
    SetDamageInterval(1);
}

void HouseEquipPenHuo::OnCauseDamage(HealtherController& healtherController) {
    // The hit may destroy the unit, so it is held by a handle and looked up again before the
    // effect is added.
    eng::Handle<HealtherController> unit(&healtherController);
    HouseEquipSkillColliderTrigger::OnCauseDamage(healtherController);
    HealtherController* hit = unit.Get();
    if (!hit || !hit->healther || hit->healther->IsDead) return;
    hit->AddEffect(IgniteKey, IgniteSeconds, std::make_shared<Main::Fight::EffectYinRanModifier>(IgnitePct));
}

HouseEquipPenHuoSkill::HouseEquipPenHuoSkill() {
    // The name must stay equal to the string given to Invoke in OnCoolDownTrigger, or the burn
    // would not end.
    Bind("OnFireFinish", [this] { OnFireFinish(); });
}

void HouseEquipPenHuoSkill::OnSetHouseEquipInst(HouseEquipInst& equip) {
    HouseEquipSkillColliderTrigger::OnSetHouseEquipInst(equip);
    SetCoolDown(equip.Data().ShootSpeed);
    _isDuration = true;
    eng::Transform* qiang = TurretParts::Find(*this, TemplatePath, "Qiang");
    eng::Transform* fire = TurretParts::Find(*this, TemplatePath, "Qiang/Fire");
    // Leaving here keeps _effect empty, and OnCoolDownTrigger then returns before any sound or
    // timer starts.
    if (!qiang || !fire) return;
    auto* jet = fire->GetGameObject()->GetComponentInChildren<HouseEquipPenHuo>(true);
    if (!jet) return TurretParts::Broken(*this, TemplatePath, "\"Qiang/Fire\" has no fire jet");
    _qiang = eng::Handle<eng::GameObject>(qiang->GetGameObject());
    _effect = eng::Handle<eng::GameObject>(fire->GetGameObject());
    jet->Set(equip, true);
    fire->GetGameObject()->SetActive(false);
}

eng::Transform* HouseEquipPenHuoSkill::Barrel() const {
    eng::GameObject* qiang = _qiang.Get();
    return qiang ? &qiang->GetTransform() : nullptr;
}

bool HouseEquipPenHuoSkill::IsFireShown() const {
    eng::GameObject* fire = _effect.Get();
    return fire && fire->ActiveSelf();
}

void HouseEquipPenHuoSkill::Aim(const HealtherPtr& target) {
    eng::Transform* barrel = Barrel();
    eng::Vector3 at;
    // A target without a position leaves the barrel at its last angle.
    if (!barrel || !TurretParts::TargetPosition(target, at)) return;
    const eng::Vector3 from = barrel->Position();
    barrel->SetRotation(Rotation(FixTargetPos(at, from.Y), from));
}

void HouseEquipPenHuoSkill::OnCoolDownTrigger() {
    eng::GameObject* fire = _effect.Get();
    if (!fire) return;
    // The fire is shown only here, so a unit that arrives during a burn begun without a target is
    // not picked up until the next trigger.
    if (HealtherPtr target = RandomTarget()) {
        _target = target;
        fire->SetActive(true);
        Aim(target);
    }
    AudioManager::PlayAudioEffectLoop(LoopSound, LoopKey);
    Invoke("OnFireFinish", _houseEquipInst->ParamPct(0));
}

void HouseEquipPenHuoSkill::FixedUpdate() {
    HouseEquipSkillColliderTrigger::FixedUpdate();
    if (!IsFireShown()) return;
    HealtherPtr target = _target.lock();
    // The target is held weakly, so a record that is gone counts like a dead one. If no
    // replacement is found, the fire keeps its last direction and the search repeats at the next
    // physics step.
    if (!TurretParts::Alive(target)) {
        if (HealtherPtr next = RandomTarget()) _target = target = next;
    }
    if (TurretParts::Alive(target)) Aim(target);
}

void HouseEquipPenHuoSkill::OnFireFinish() {
    AudioManager::StopAudioEffectLoop(LoopKey, FadeOutSeconds);
    if (eng::GameObject* fire = _effect.Get()) fire->SetActive(false);
    // The cooldown starts only after the burn, so a 3 s burn with a ShootSpeed of 5 can begin at
    // most once every 8 s.
    StartCoolDown();
}

}  // namespace GM
