/*
 * Turns the arm to a random target and plays one punch as a tween sequence that stretches the
 * spring and moves the glove together. The _isLaunching flag admits one punch at a time, and the
 * glove's collider is on only during the outward part. Contacts arrive at the glove component,
 * which passes living units up to the turret's CauseDamage, so the turret's damage factor applies.
 */
#include "Main/Fight/HouseEquip/HouseEquipQuanTaoSkill.h"

#include <algorithm>

#include "Base/Util/MyUtil.h"
#include "Gen/CfgHouseEquip.h"
#include "Main/Common/AudioManager.h"
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/HouseEquip/HouseEquipSkillBulletBase.h"
#include "Main/Fight/HouseEquip/HouseEquipTurretParts.h"
#include "Save/HouseEquipInst.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"

namespace GM {

void HouseEquipQuanTaoSkill::OnSetHouseEquipInst(HouseEquipInst& equip) {
    HouseEquipSkillColliderTrigger::OnSetHouseEquipInst(equip);
    SetCoolDown(equip.Data().ShootSpeed);
    const std::vector<std::string> params = equip.ParamsShow();
    // A row without parameters gives a factor of 0 instead of reading past the end of the list.
    SetDamageFactor(params.empty() ? 0.0f : MyUtil::PercentShowToFloat(params[0]));
    eng::Transform* arm = TurretParts::Find(*this, TemplatePath, "JiQi");
    eng::Transform* tan = TurretParts::Find(*this, TemplatePath, "JiQi/Tan");
    eng::Transform* quan = TurretParts::Find(*this, TemplatePath, "JiQi/Quan");
    if (!arm || !tan || !quan) return;
    auto* spring = tan->GetGameObject()->GetComponent<eng::SpriteRenderer>();
    // All parts are checked before any handle is stored, so a broken template leaves every handle
    // empty and Launch returns at once.
    if (!spring || !quan->GetGameObject()->GetComponent<eng::Collider2D>() ||
        !quan->GetGameObject()->GetComponent<HouseEquipQuan>())
        return TurretParts::Broken(*this, TemplatePath,
                                   "\"JiQi/Tan\" needs a sprite, \"JiQi/Quan\" a collider and the glove");
    _jiQi = eng::Handle<eng::GameObject>(arm->GetGameObject());
    _tanHuang = eng::Handle<eng::SpriteRenderer>(spring);
    _quanTao = eng::Handle<eng::GameObject>(quan->GetGameObject());
    // SetPunch adds the stretch to this rest height, which is how the glove comes back to where
    // the template put it.
    _quanTaoStartY = quan->LocalPosition().Y;
    SetGloveCollider(false);
}

eng::Transform* HouseEquipQuanTaoSkill::Arm() const {
    eng::GameObject* arm = _jiQi.Get();
    return arm ? &arm->GetTransform() : nullptr;
}

void HouseEquipQuanTaoSkill::SetGloveCollider(bool on) {
    if (eng::GameObject* glove = _quanTao.Get())
        if (auto* collider = glove->GetComponent<eng::Collider2D>()) collider->SetEnabled(on);
}

void HouseEquipQuanTaoSkill::OnCoolDownTrigger() {
    HealtherPtr target = RandomTarget();
    eng::Vector3 at;
    if (!target || !TurretParts::TargetPosition(target, at)) return;
    const eng::Vector3 from = GetTransform().Position();
    // The arm turns before Launch checks for a running punch, so a punch already out swings round
    // with it.
    Rotate(Rotation(FixTargetPos(at, from.Y), from));
    // With a radius of 3.1 and a row speed of 4, the punch reaches 3 at speed 6.
    Launch(_colliderRadius - ReachMargin, _houseEquipInst->Data().Speed * SpeedFactor);
}

void HouseEquipQuanTaoSkill::Rotate(float rotation) {
    if (eng::Transform* arm = Arm()) arm->SetRotation(rotation);
}

void HouseEquipQuanTaoSkill::SetPunch(float maxLength, float value) {
    if (eng::SpriteRenderer* spring = _tanHuang.Get())
        spring->SetSize({spring->Size().X, maxLength * value + SpringBase});
    if (eng::GameObject* glove = _quanTao.Get())
        glove->GetTransform().SetLocalPosition({0, _quanTaoStartY + maxLength * value, 0});
}

void HouseEquipQuanTaoSkill::Launch(float maxLength, float speed) {
    // A second sequence would move the same spring and glove and clear the flag while the first
    // was still running.
    if (_isLaunching || !_quanTao.Get()) return;
    _isLaunching = true;
    SetGloveCollider(true);
    // A radius below the margin would give a negative length, which becomes 0 here. The speed gets
    // a lower bound too, as it is the divisor.
    maxLength = std::max(maxLength, 0.0f);
    const float out = maxLength / std::max(speed, HouseEquipSkillBulletBase::MinMoveSpeed);
    // The tween callbacks hold a handle instead of the raw pointer, so a step that runs after the
    // turret is gone does nothing.
    eng::Handle<HouseEquipQuanTaoSkill> self(this);
    auto step = [self, maxLength](float value) {
        if (HouseEquipQuanTaoSkill* glove = self.Get()) glove->SetPunch(maxLength, value);
    };
    eng::SequencePtr punch = eng::Tweens::NewSequence();
    punch->Append(eng::Tweens::Value(0, 1, out, step));
    // The collider goes off at full stretch, before the hold, so neither the held nor the
    // returning glove can hit.
    punch->AppendCallback([self] {
        if (HouseEquipQuanTaoSkill* glove = self.Get()) glove->SetGloveCollider(false);
    });
    punch->AppendInterval(HoldSeconds);
    // Length 3 at speed 6 takes 0.5 s out, 0.2 s held and 0.25 s back, so the next punch can start
    // after 0.95 s.
    punch->Append(eng::Tweens::Value(1, 0, out * 0.5f, step));
    punch->SetLink(this);
    punch->OnComplete([self] {
        if (HouseEquipQuanTaoSkill* glove = self.Get()) glove->_isLaunching = false;
    });
    ManageTween(punch);
}

void HouseEquipQuanTaoSkill::CauseDamage(HealtherController& healtherController) {
    if (IsDestroying() || !_houseEquipInst) return;
    Base::Util::AudioManager::PlayAudioEffect("拳击音效");
    // The hit may destroy the unit, so the handle is asked again before the knock-back.
    eng::Handle<HealtherController> unit(&healtherController);
    OnCauseDamage(healtherController);
    HealtherController* survivor = unit.Get();
    if (!survivor || !survivor->healther || survivor->healther->IsDead) return;
    // The push is straight up, whatever the arm's angle.
    survivor->Defeat({0, 1, 0}, DefeatDistance, DefeatSeconds);
}

void HouseEquipQuan::OnTriggerEnter2D(eng::Collider2D& other) {
    if (IsDestroying()) return;
    HealtherController* unit = TurretParts::LivingUnit(other);
    auto* turret = GetComponentInParent<HouseEquipQuanTaoSkill>();
    if (unit && turret) turret->CauseDamage(*unit);
}

}  // namespace GM
