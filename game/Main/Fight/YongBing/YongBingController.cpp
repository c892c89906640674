/*
 * Adds to the shared unit controller at two moments: when a stop ends, a ready attack component
 * checks at once, and at death the record leaves the battle before its object is destroyed.
 */
#include "Main/Fight/YongBing/YongBingController.h"

#include <algorithm>

#include "Main/Fight/Effect/EffectDead.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/YongBing/YongBingAttack.h"
#include "engine/core/GameObject.h"

namespace Main::Fight {

void YongBingController::OnResumeAttack() {
    HealtherController::OnResumeAttack();
    if (auto* attack = GetComponent<YongBingAttack>(); attack && attack->IsAttackReady()) attack->CheckAttack();
}

void YongBingController::OnDead(DamageContext& damageContext) {
    HealtherController::OnDead(damageContext);
    if (BattleState* fm = BattleState::Current()) {
        auto& list = fm->YongBingHealthers;
        // Erase-remove drops the entries equal to this record; a list that doesn't hold it stays
        // unchanged.
        list.erase(std::remove(list.begin(), list.end(), healther), list.end());
    }
    EffectDead::Create(GetTransform().Position(), 10);
    eng::GameObject::Destroy(GetGameObject());
}

}  // namespace Main::Fight
