/*
 * Passes trigger contacts on to the repeated damage of SkillBehaviour: entering units are added
 * and leaving ones removed. The interval is set in Awake, and the removal is scheduled in Start.
 */
#include "Main/Fight/SkillWeapon/WeaponSkillGroundBase.h"

#include "Main/Fight/HealtherController.h"
#include "engine/core/GameObject.h"

namespace Main::Fight {

namespace {
HealtherController* UnitOf(eng::Collider2D& other) {
    eng::GameObject* object = other.GetGameObject();
    auto* unit = object ? object->GetComponent<HealtherController>() : nullptr;
    // A controller that has no record yet is treated as no unit.
    return unit && unit->healther ? unit : nullptr;
}
}  // namespace

void WeaponSkillGroundBase::Awake() {
    SkillBehaviour::Awake();
    SetDamageInterval(Interval);
}

void WeaponSkillGroundBase::Start() { eng::Object::Destroy(GetGameObject(), Lifetime); }

void WeaponSkillGroundBase::OnTriggerEnter2D(eng::Collider2D& other) {
    if (IsDestroying()) return;
    if (HealtherController* unit = UnitOf(other)) AddContinueDamageHealther(*unit);
}

void WeaponSkillGroundBase::OnTriggerExit2D(eng::Collider2D& other) {
    // Unlike entry, exit is still handled while the ground is being destroyed.
    if (HealtherController* unit = UnitOf(other)) RemoveContinueDamageHealther(*unit);
}

}  // namespace Main::Fight
