/*
 * Each shard hit runs the base bullet's damage first, and the freeze goes only to a unit that is
 * still alive after it.
 */
#include "Main/Fight/Skill/SkillBbBinDan.h"

#include <memory>

#include "Main/Fight/Effect/EffectFrozeModifier.h"
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/Skill/SkillChooseInfo.h"
#include "Save/SkillInst.h"

namespace Main::Fight {

void SkillBbBinDan::Awake() {
    SkillBulletBase::Awake();
    if (ChooseInfo().isChoose(7011)) _puncture += 4;
}

void SkillBbBinDan::OnCauseDamage(HealtherController& healtherController) {
    // The hit may remove the unit, so it is looked up again through the handle before anything is
    // added to it.
    eng::Handle<HealtherController> handle(&healtherController);
    SkillBulletBase::OnCauseDamage(healtherController);
    HealtherController* unit = handle.Get();
    if (!unit || !unit->healther || unit->healther->IsDead) return;
    if (ChooseInfo().SkillInst()->Level > 9) unit->AddEffect("7010bd", 1, std::make_shared<EffectFrozeModifier>());
}

}  // namespace Main::Fight
