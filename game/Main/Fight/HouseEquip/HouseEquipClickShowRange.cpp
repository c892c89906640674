#include "Main/Fight/HouseEquip/HouseEquipClickShowRange.h"

#include "Main/Fight/FightManager.h"
#include "Main/Fight/HouseEquip/IHouseEquipRange.h"
#include "engine/core/GameObject.h"

namespace GM {

void HouseEquipClickShowRange::OnPointerDown(eng::PointerEventData& /*e*/) {
    auto* range = GetGameObject()->GetComponentInParent<IHouseEquipRange>();
    Main::Fight::FightManager* battle = Main::Fight::FightManager::Instance();
    if (range && battle) battle->ShowRange(range->Range(), GetTransform().Position());
}

void HouseEquipClickShowRange::OnPointerUp(eng::PointerEventData& /*e*/) {
    if (Main::Fight::FightManager* battle = Main::Fight::FightManager::Instance()) battle->HideRange();
}

}  // namespace GM
