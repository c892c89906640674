/*
 * Settles each bullet with one draw from the battle's generator, and answers true only after the
 * bullet has been turned back.
 */
#include "Main/Fight/ZombieSkill/Zombie19SkillHandler.h"

#include "Main/Fight/BattleState.h"
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/Role/WeaponBullet.h"

namespace Main::Fight {

bool Zombie19SkillHandler::OnPrevDamageFromBullet(HealtherController& healtherController, WeaponBullet& weaponBullet) {
    const int roll = BattleState::CurrentRandom().Range(0, 100);
    if (_reboundProb < roll) return false;
    weaponBullet.ReboundToHouse(healtherController.healther);
    return true;
}

}  // namespace Main::Fight
