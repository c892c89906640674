/*
 * Switches the unit once from buried to surfaced. _isOut drives it all: while false, hits are
 * marked invalid and negative effects refused. Both the attack preparation and the mine hook lead
 * to Out, which sets the flag for good.
 */
#include "Main/Fight/ZombieSkill/Zombie22SkillHandler.h"

#include <memory>

#include "Main/Fight/DamageContext.h"
#include "Main/Fight/Effect/EffectVertigoModifier.h"
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/ZombieSkill/ZombieSkillUtil.h"
#include "engine/anim/TrackEntry.h"

namespace Main::Fight {

void Zombie22SkillHandler::OnInit(HealtherController& healtherController) {
    if (healtherController.healther && !_isOut) healtherController.healther->IsFight1 = false;
}

void Zombie22SkillHandler::OnModifyDamage(HealtherController&, DamageContext& damageContext) {
    if (!_isOut) damageContext.IsInvalid = true;
}

bool Zombie22SkillHandler::OnPrevDiLeiExplosion(HealtherController& healtherController) {
    Out(healtherController, true);
    // False lets the explosion go ahead, and since Out has already set _isOut, its damage is no
    // longer marked invalid here.
    return false;
}

void Zombie22SkillHandler::Out(HealtherController& healtherController, bool bFromDiLei) {
    if (_isOut) return;
    healtherController.SetMoveAnim("yidong2");
    eng::TrackEntryPtr emerge = healtherController.PlayTempAnim("chuxian");
    if (!emerge) {
        // No emerge animation: it walks on surfaced at once, without the stun.
        healtherController.SetMoveAnim("");
        healtherController.PlayMoveAnim("yidong2");
    } else if (bFromDiLei) {
        // The animation ends later, when the unit may be gone or dead, so the callback holds a
        // handle and checks both.
        eng::Handle<HealtherController> unit(&healtherController);
        emerge->OnComplete([unit](eng::TrackEntry&) {
            if (HealtherController* c = unit.Get(); c && c->healther && !c->healther->IsDead)
                c->AddEffect(OutKey, StunSeconds, std::make_shared<EffectVertigoModifier>());
        });
    }
    if (healtherController.healther) healtherController.healther->IsFight1 = true;
    // Runs after IsFight1 is back to true, so the heroes' new check can take this unit into
    // account.
    ZombieSkillUtil::HeroCheckTarget();
    _isOut = true;
}

}  // namespace Main::Fight
