/*
 * Holds the unit still for the length of one animation when a mine is about to go off, and returns
 * true whether or not that animation exists.
 */
#include "Main/Fight/ZombieSkill/Zombie47SkillHandler.h"

#include "Main/Fight/HealtherController.h"
#include "Main/Fight/ZombieSkill/ZombieSkillUtil.h"

namespace Main::Fight {

bool Zombie47SkillHandler::OnPrevDiLeiExplosion(HealtherController& healtherController) {
    if (eng::TrackEntryPtr defuse = healtherController.PlayTempAnim("gongji")) {
        healtherController.SetStopMove(DefuseFlag, true);
        // The unit may be destroyed before the animation ends, so the callback looks it up again.
        eng::Handle<HealtherController> unit(&healtherController);
        ZombieSkillUtil::OnceWhenDone(defuse, [unit] {
            if (HealtherController* c = unit.Get()) c->SetStopMove(DefuseFlag, false);
        });
    }
    return true;
}

}  // namespace Main::Fight
