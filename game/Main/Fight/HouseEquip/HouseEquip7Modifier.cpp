/*
 * Raises one battlement object per set-up and keeps no pointer to it. Set-up gives the object a
 * name built from the equipment's DataId, and a later house state change looks for that name under
 * the current battle and moves it. Wall damage is answered on its own path, which needs the
 * attacker and not the battlement.
 */
#include "Main/Fight/HouseEquip/HouseEquip7Modifier.h"

#include <memory>

#include "Main/Fight/DamageContext.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/Utils/FightUtils.h"
#include "Main/Fight/Zombie/ZombieInst.h"
#include "Save/HouseEquipInst.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/res/Template.h"

namespace GM {

namespace {
// Set-up and state change must build the same string, or the battlement is not found again; DataId
// 7 gives "HouseEquip7".
std::string ObjectName(const HouseEquipInst& equip) { return "HouseEquip" + std::to_string(equip.DataId); }
}  // namespace

void HouseEquip7Modifier::OnInitFight(HousePartInst& /*partInst*/, HouseEquipInst& equipInst, eng::Transform* parent,
                                      float disY, bool bFromFight) {
    eng::GameObject* battlement = eng::Templates::Instantiate(TemplatePath, parent, true);  // logs a missing one
    if (!battlement) return;
    eng::Transform& t = battlement->GetTransform();
    // disY is added to the height stored in the template, so the template's own offset stays in
    // effect.
    t.SetLocalPosition(t.LocalPosition() + eng::Vector3{0, disY, 0});
    battlement->SetName(ObjectName(equipInst));
    if (!bFromFight)
        if (auto* sprite = battlement->GetComponentInChildren<eng::SpriteRenderer>(true))
            sprite->SetSortingOrder(PreviewSortingOrder);
}

void HouseEquip7Modifier::OnHouseDamage(HouseEquipInst& equipInst, Main::Fight::DamageContext& damageContext) {
    // From is a weak reference, so an attacker that is already gone locks to null; one that is no
    // ZombieInst fails the cast and takes nothing back.
    auto zombie = std::dynamic_pointer_cast<Main::Fight::ZombieInst>(damageContext.From.lock());
    if (!zombie || zombie->IsDead) return;
    eng::GameObject* object = zombie->Transform.Get();
    auto* unit = object && !object->IsDestroying() ? object->GetComponent<Main::Fight::HealtherController>() : nullptr;
    if (!unit) return;
    // The answer is a new context built from the equipment, so the incoming damageContext stays
    // unchanged.
    Main::Fight::DamageContext hit = Main::Fight::FightUtils::Damage(equipInst, equipInst.ParamPct(0));
    unit->Damage(hit);
}

void HouseEquip7Modifier::OnHouseStateChange(HouseEquipInst& equipInst, Main::Fight::HouseStateEnum state) {
    Main::Fight::BattleState* battle = Main::Fight::BattleState::Current();
    eng::Transform* battlement = battle ? battle->GetTransform().TryFind(ObjectName(equipInst)) : nullptr;
    if (!battlement) return;
    // The height is set outright rather than shifted, so repeated reports of one state do not add
    // up; the two heights lie 0.8 apart.
    battlement->SetLocalPosition({0, state == Main::Fight::HouseStateEnum::H_20 ? LowY : Y, 0});
}

}  // namespace GM
