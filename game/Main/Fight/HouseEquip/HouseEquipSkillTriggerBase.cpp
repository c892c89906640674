/*
 * Acts on units inside a trigger area, with the action itself deciding how long to wait before the
 * next one. Entry and the end of a wait both go through CheckTrigger, which needs the device ready
 * and at least one unit recorded.
 */
#include "Main/Fight/HouseEquip/HouseEquipSkillTriggerBase.h"

#include <algorithm>
#include <cmath>

#include "Main/Fight/HealtherController.h"
#include "Save/HouseEquipInst.h"
#include "engine/core/GameObject.h"

namespace GM {

namespace {
HealtherController* ControllerOf(eng::Collider2D& collider) {
    eng::GameObject* object = collider.GetGameObject();
    return object ? object->GetComponent<HealtherController>() : nullptr;
}
}  // namespace

HouseEquipSkillTriggerBase::HouseEquipSkillTriggerBase() {
    Bind("CoolDownFinish", [this] { CoolDownFinish(); });
}

HouseEquipSkillTriggerBase::~HouseEquipSkillTriggerBase() = default;

void HouseEquipSkillTriggerBase::Set(HouseEquipInst& equip) {
    _houseEquipInst = std::make_shared<HouseEquipInst>(equip);
}

void HouseEquipSkillTriggerBase::OnTriggerEnter2D(eng::Collider2D& other) {
    HealtherController* unit = ControllerOf(other);
    if (!unit || !unit->healther || IsDestroying()) return;
    // emplace fails for an id already inside, so a repeated contact neither replaces the handle
    // nor triggers a check.
    if (!_triggerHealtherControllers.emplace(unit->healther->Id, eng::Handle<HealtherController>(unit)).second) return;
    CheckTrigger();
}

void HouseEquipSkillTriggerBase::OnTriggerExit2D(eng::Collider2D& other) {
    HealtherController* unit = ControllerOf(other);
    if (!unit || !unit->healther) return;
    _triggerHealtherControllers.erase(unit->healther->Id);
}

void HouseEquipSkillTriggerBase::CheckTrigger() {
    if (!_isReady || _triggerHealtherControllers.empty() || IsDestroying()) return;
    const float wait = OnTrigger();
    if (IsDestroying()) return;
    // NaN or infinity from OnTrigger is replaced by the minimum, as is a shorter wait, so the
    // device always re-arms later.
    Invoke("CoolDownFinish", std::isfinite(wait) ? std::max(wait, MinReArmTime) : MinReArmTime);
    _isReady = false;
}

void HouseEquipSkillTriggerBase::CoolDownFinish() {
    _isReady = true;
    // Units that stayed inside are acted on again without having to re-enter.
    CheckTrigger();
}

}  // namespace GM
