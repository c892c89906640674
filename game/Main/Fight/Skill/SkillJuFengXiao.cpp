/*
 * Sets up the small hurricane's flight and adds a knock-back to the base bullet's hit.
 */
#include "Main/Fight/Skill/SkillJuFengXiao.h"

#include "Main/Fight/HealtherController.h"
#include "Main/Fight/Skill/SkillChooseInfo.h"
#include "Save/SkillInst.h"

namespace Main::Fight {

void SkillJuFengXiao::Awake() {
    SkillBulletBase::Awake();
    // Set after the base Awake, so the base cannot overwrite these values.
    _lineMoveLength = LineLength;
    _puncture = -1;
}

void SkillJuFengXiao::OnCauseDamage(HealtherController& healtherController) {
    eng::Handle<HealtherController> handle(&healtherController);
    SkillBulletBase::OnCauseDamage(healtherController);
    // The base hit may remove the unit, so only a survivor is knocked back.
    HealtherController* unit = handle.Get();
    if (!unit || !unit->healther || unit->healther->IsDead) return;
    if (ChooseInfo().SkillInst()->Level > 21) unit->Defeat({0, 1, 0}, 1, 0.5f);
}

}  // namespace Main::Fight
