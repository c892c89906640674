/*
 * Hooks a callback into the battle's heal event that lowers the value when the healed unit is a
 * house. Kind 48 counts its living zombies in the battle's KeyToInt and shares one hook, while
 * each zombie 55 keeps its own hook id. OnInit and OnDeadDestory must pair up for the hooks to go.
 */
#include "Main/Fight/ZombieSkill/Zombie48SkillHandler.h"

#include "Base/Util/FloatNumeric.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/House/HouseController.h"
#include "Main/Fight/ZombieSkill/ZombieSkillKeys.h"

namespace Main::Fight {

namespace {
// The event also reports heals of other units, which the cast filters out. The common key keeps
// -50 and -60 from adding up to -110.
void WeakenHouseHeal(HealtherController& healed, FloatNumeric& value, float pct) {
    if (dynamic_cast<HouseController*>(&healed))
        value.AddModifierChooseMax(ModifierType::PctAdd, Zombie48SkillHandler::ModifierKey, pct);
}
}  // namespace

void Zombie48SkillHandler::OnHealtherAddHealth(HealtherController& healtherController, FloatNumeric& value) {
    WeakenHouseHeal(healtherController, value, Pct);
}

void Zombie48SkillHandler::OnInit(HealtherController&) {
    BattleState* fm = BattleState::Current();
    // The flag makes a repeated OnInit count this zombie just once.
    if (!fm || _counted) return;
    _counted = true;
    // The first zombie raises the count to 1 and subscribes; a second raises it to 2 and adds
    // nothing.
    if (++fm->KeyToInt[ZombieSkillKeys::AntiHealZombiesAlive] == 1)
        fm->KeyToInt[ZombieSkillKeys::AntiHealSubscription] = fm->AddHealthModifierEvent.Add(&OnHealtherAddHealth);
}

void Zombie48SkillHandler::OnDeadDestory(HealtherController&) {
    BattleState* fm = BattleState::Current();
    if (!fm || !_counted) return;
    _counted = false;
    // With two counted, the first removal leaves 1 and keeps the hook; the next reaches 0 and
    // drops it.
    if (--fm->KeyToInt[ZombieSkillKeys::AntiHealZombiesAlive] == 0) {
        fm->AddHealthModifierEvent.Remove(fm->KeyToInt[ZombieSkillKeys::AntiHealSubscription]);
        fm->KeyToInt.erase(ZombieSkillKeys::AntiHealSubscription);
    }
}

void Zombie55SkillHandler::OnHealtherAddHealth(HealtherController& healtherController, FloatNumeric& value) {
    WeakenHouseHeal(healtherController, value, Pct);
}

void Zombie55SkillHandler::OnInit(HealtherController&) {
    BattleState* fm = BattleState::Current();
    // An id of 0 means not subscribed.
    if (!fm || _subscription) return;
    _subscription = fm->AddHealthModifierEvent.Add(&OnHealtherAddHealth);
}

void Zombie55SkillHandler::OnDeadDestory(HealtherController&) {
    BattleState* fm = BattleState::Current();
    if (fm && _subscription) fm->AddHealthModifierEvent.Remove(_subscription);
    _subscription = 0;
}

}  // namespace Main::Fight
