/*
 * Turns a press into a range display: the press searches the parent chain for an IHouseEquipRange
 * and centres its range on this object, and the release hides it without that lookup.
 */
#include "Main/Fight/HouseEquip/HouseEquipClickShowRange.h"

#include "Main/Fight/FightManager.h"
#include "Main/Fight/HouseEquip/IHouseEquipRange.h"
#include "engine/core/GameObject.h"

namespace GM {

void HouseEquipClickShowRange::OnPointerDown(eng::PointerEventData& /*e*/) {
    auto* range = GetGameObject()->GetComponentInParent<IHouseEquipRange>();
    Main::Fight::BattleState* battle = Main::Fight::BattleState::Current();
    if (range && battle) battle->ShowRange(range->Range(), GetTransform().Position());
}

void HouseEquipClickShowRange::OnPointerUp(eng::PointerEventData& /*e*/) {
    if (Main::Fight::BattleState* battle = Main::Fight::BattleState::Current()) battle->HideRange();
}

}  // namespace GM
