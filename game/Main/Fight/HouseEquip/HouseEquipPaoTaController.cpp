/*
 * Passes a turret unit's attack stop and resume on to the device found through its parents, so the
 * controller object must sit under the turret; without a device, both do nothing.
 */
#include "Main/Fight/HouseEquip/HouseEquipPaoTaController.h"

#include "Main/Fight/HouseEquip/HouseEquipSkillBase.h"
#include "engine/core/GameObject.h"

namespace GM {

namespace {
HouseEquipSkillBase* TurretDevice(const eng::Component& controller) {
    return controller.GetGameObject()->GetComponentInParent<HouseEquipSkillBase>();
}
}  // namespace

void HouseEquipPaoTaController::OnStopAttack() {
    if (HouseEquipSkillBase* device = TurretDevice(*this)) device->SetStopAttack(StopKey, true);
}

void HouseEquipPaoTaController::OnResumeAttack() {
    if (HouseEquipSkillBase* device = TurretDevice(*this)) device->SetStopAttack(StopKey, false);
}

}  // namespace GM
