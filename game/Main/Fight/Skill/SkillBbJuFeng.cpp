/*
 * Movement and damage run side by side here. Movement is a chain of tweens in which each finished
 * leg starts the next. Damage comes from the trigger callbacks, which only keep the base's list of
 * units inside; the base's physics step then decides when each is due and calls OnCauseDamage.
 */
#include "Main/Fight/Skill/SkillBbJuFeng.h"

#include <memory>

#include "Gen/CfgSkill.h"
#include "Gen/NumberText.h"
#include "Main/Fight/BattleState.h"
#include "Main/Fight/Effect/EffectFrozeModifier.h"
#include "Main/Fight/Effect/EffectReduceSpeedModifier.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/Skill/SkillChooseInfo.h"
#include "Save/SkillInst.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Main::Fight {

void SkillBbJuFeng::Awake() {
    SkillBehaviour::Awake();
    // This call also creates the list the trigger callbacks fill; without it they would store
    // nothing. An interval text that does not parse gives 0, which the base raises to 0.02 s when
    // it waits.
    SetDamageInterval(static_cast<float>(cfg::NumberText::ParseNumber(Skill().DamageInterval).value_or(0.0)));
}

void SkillBbJuFeng::Start() { NewMove(); }

void SkillBbJuFeng::NewMove() {
    BattleState* fm = BattleState::Current();
    ZombieInstPtr zombie = fm ? fm->RandomZombie() : nullptr;
    eng::GameObject* target = zombie ? zombie->Transform.Get() : nullptr;
    if (!target) return;
    // The position is read once per leg, so the wind heads for where the zombie stood, not where
    // it walks. Using the distance as the duration keeps the speed constant: 5 units take 5 s.
    const eng::Vector3 to = target->GetTransform().Position();
    const float duration = eng::Vector3::Distance(GetTransform().Position(), to);
    if (_move) _move->Kill();
    eng::Handle<SkillBbJuFeng> self(this);
    _move = eng::Tweens::Move(GetGameObject(), to, duration)->SetEase(eng::Ease::Linear)->OnComplete([self] {
        if (SkillBbJuFeng* wind = self.Get(); wind && !wind->IsDestroying()) wind->NewMove();
    });
}

void SkillBbJuFeng::OnCauseDamage(HealtherController& healtherController) {
    eng::Handle<HealtherController> handle(&healtherController);
    SkillBehaviour::OnCauseDamage(healtherController);
    HealtherController* unit = handle.Get();
    if (!unit || !unit->healther || unit->healther->IsDead) return;
    const int chance = ChooseInfo().SkillInst()->Level > 30 ? 30 : 10;
    if (chance >= BattleState::CurrentRandom().Range(0, 100))
        unit->AddEffect("7007", Skill().FrozeTime, std::make_shared<EffectFrozeModifier>());
    unit->AddEffect("7007-js", Skill().ReduceSpeedTime, std::make_shared<EffectReduceSpeedModifier>(70));
}

void SkillBbJuFeng::OnTriggerEnter2D(eng::Collider2D& other) {
    auto* unit = other.GetGameObject()->GetComponent<HealtherController>();
    if (unit && unit->healther && !unit->IsDestroying() && !IsDestroying()) AddContinueDamageHealther(*unit);
}

// Only the list entry goes. The last-hit time stays on the unit, so stepping out and back in
// cannot bring a hit before the interval is over.
void SkillBbJuFeng::OnTriggerExit2D(eng::Collider2D& other) {
    if (auto* unit = other.GetGameObject()->GetComponent<HealtherController>(); unit && unit->healther)
        RemoveContinueDamageHealther(*unit);
}

}  // namespace Main::Fight
