/*
 * Switches the unit's range display on at press and off at release, looking it up from the parent
 * and doing nothing when either is absent.
 */
#include "Main/Fight/YongBing/YongBingClick.h"

#include "engine/core/GameObject.h"

namespace Main::Fight {

void YongBingClick::OnPointerDown(eng::PointerEventData&) { ShowRange(true); }

void YongBingClick::OnPointerUp(eng::PointerEventData&) { ShowRange(false); }

void YongBingClick::ShowRange(bool show) {
    eng::Transform* unit = GetTransform().Parent();
    if (!unit) return;
    if (eng::Transform* range = unit->TryFind(RangeChild)) range->GetGameObject()->SetActive(show);
}

}  // namespace Main::Fight
