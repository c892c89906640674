/*
 * Flies a projectile along a straight tween and turns its first valid contact into a hit.
 * SetDirection orients the object and starts the flight, while the trigger callback filters
 * contacts by the locked target. Flight end and hit both lead to OnMoveFinish, which a subclass
 * can override to end differently. Set has to come before SetDirection, because the speed is read
 * from the bound equipment when the flight starts.
 */
#include "Main/Fight/HouseEquip/HouseEquipSkillBulletBase.h"

#include <algorithm>
#include <cmath>

#include "Gen/CfgHouseEquip.h"
#include "Main/Fight/BattleState.h"
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/Role/RoleInst.h"
#include "Save/HouseEquipInst.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace GM {

using Base::Util::ModifierType;

namespace {
constexpr float Rad2Deg = 57.29578f;
constexpr float WeaponFourteenSpeedPct = 30;
}  // namespace

float HouseEquipSkillBulletBase::MoveSpeed() const {
    // Without equipment the speed is 0, which SetDirection raises to its minimum.
    FloatNumeric speed(_houseEquipInst ? _houseEquipInst->Data().Speed : 0.0f);
    if (auto* battle = _isFromFight ? Main::Fight::BattleState::Current() : nullptr) {
        auto role = std::dynamic_pointer_cast<Main::Fight::RoleInst>(battle->RoleHealther());
        if (role && role->WeaponId == 14 && role->IsWeaponSkill3Unlock)
            speed.AddModifier(ModifierType::PctAdd, WeaponFourteenSpeedPct);
    }
    return speed.Update();
}

HouseEquipSkillBulletBase* HouseEquipSkillBulletBase::SetLockTarget(const HealtherPtr& lockTarget) {
    _lockTarget = lockTarget;
    return this;
}

void HouseEquipSkillBulletBase::SetDirection(const eng::Vector3& direction, float range, eng::Ease ease,
                                             bool bOnlyLeftRight) {
    eng::Transform& t = GetTransform();
    if (!bOnlyLeftRight) {
        t.SetLocalRotation(std::atan2(direction.Y, direction.X) * Rad2Deg - 90.0f);
    } else if (direction.X < 0) {
        // Mirrored about the vertical axis.
        const eng::Vector3 s = t.LocalScale();
        // fabs makes this repeatable: an x scale already at -1 stays -1 instead of flipping back.
        t.SetLocalScale({-std::fabs(s.X), s.Y, s.Z});
    }
    const float speed = std::max(MoveSpeed(), MinMoveSpeed);
    const eng::Vector3 to = t.LocalPosition() + direction * range;
    eng::Handle<HouseEquipSkillBulletBase> self(this);
    // Range 6 at speed 3 takes 2 s. The end point is direction x range, so the real speed matches
    // only when direction has length 1. A negative range gives a duration of 0.
    eng::TweenPtr move = eng::Tweens::LocalMove(GetGameObject(), to, std::max(range, 0.0f) / speed);
    move->SetEase(ease)->OnComplete([self] {
        if (HouseEquipSkillBulletBase* bullet = self.Get(); bullet && !bullet->IsDestroying()) bullet->OnMoveFinish();
    });
    ManageTween(move);
}

void HouseEquipSkillBulletBase::OnTriggerEnter2D(eng::Collider2D& other) {
    if (IsDestroying() || GetGameObject()->IsDestroying()) return;
    eng::GameObject* object = other.GetGameObject();
    HealtherController* unit = object ? object->GetComponent<HealtherController>() : nullptr;
    // A dead unit (its object not yet gone) is passed: it takes no hit and does not end the flight.
    if (!unit || !unit->healther || unit->IsDestroying() || unit->healther->IsDead) return;
    HealtherPtr locked = _lockTarget.lock();
    // Units in front of a living locked target are flown through. Once it is dead or its record is
    // gone, the next living unit touched is hit.
    if (locked && !locked->IsDead && locked != unit->healther) return;
    OnCauseDamage(*unit);
    // OnCauseDamage is virtual and may already have destroyed the bullet; finishing again would
    // run the ending twice.
    if (IsDestroying() || GetGameObject()->IsDestroying()) return;
    OnMoveFinish();
}

void HouseEquipSkillBulletBase::OnMoveFinish() { eng::GameObject::Destroy(GetGameObject()); }

}  // namespace GM
