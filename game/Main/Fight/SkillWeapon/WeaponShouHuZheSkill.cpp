/*
 * Keeps its running counts as skill values on the hero's and the wall's controllers, so the skill
 * object itself holds no state. Reaching a threshold spends that amount and carries the rest over.
 */
#include "Main/Fight/SkillWeapon/WeaponShouHuZheSkill.h"

#include <memory>

#include "Main/Fight/BattleState.h"
#include "Main/Fight/Effect/EffectInvincibleModifier.h"
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/Role/RoleInst.h"

namespace Main::Fight {

namespace {
HealtherController* ControllerOf(const HealtherPtr& unit) {
    eng::GameObject* object = unit ? unit->Transform.Get() : nullptr;
    return object ? object->GetComponent<HealtherController>() : nullptr;
}
}  // namespace

void WeaponShouHuZheSkill::OnZombieDead(SkillChooseInfo&, DamageContext&) {
    if (!IsSkillUnlock(1)) return;
    HealtherController* hero = ControllerOf(Hero());
    if (!hero) return;
    const int deaths = hero->AddSkillIntValue(DeathCounterKey, 1);
    if (deaths < DeathsPerHeal) return;
    // The deaths are spent before the wall is looked up, so they are used up even when there is no
    // wall to heal.
    hero->SetSkillIntValue(DeathCounterKey, deaths - DeathsPerHeal);
    auto* battle = BattleState::Current();
    if (HealtherController* house = ControllerOf(battle ? battle->HouseRecord() : nullptr)) house->AddHealth(Heal);
}

void WeaponShouHuZheSkill::OnHouseReducePctHealth(HealtherController& house, int pct) {
    if (!IsSkillUnlock(2)) return;
    int lost = house.AddSkillIntValue(PercentCounterKey, pct);
    // A total of 45 runs this twice, adding the effect twice under the same key and leaving 5
    // stored. Below 20 the total simply stays on the wall.
    while (lost >= PercentsPerShield) {
        lost -= PercentsPerShield;
        house.SetSkillIntValue(PercentCounterKey, lost);
        house.AddEffect(EffectKey(), IsSkillUnlock(3) ? LongShieldSeconds : ShieldSeconds,
                        std::make_shared<EffectInvincibleModifier>(false));
    }
}

}  // namespace Main::Fight
