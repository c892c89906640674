/*
 * Throws a spinning, stunning shot at random intervals. OnInit adds the component, Set stores the
 * unit and starts the first wait, and Trigger throws and then calls Schedule again, so the timer
 * is a chain of single waits.
 */
#include "Main/Fight/ZombieSkill/Zombie26SkillHandler.h"

#include <memory>

#include "Main/Fight/BattleState.h"
#include "Main/Fight/Effect/EffectVertigoModifier.h"
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/Zombie/ZombieAttackRoleBullet.h"
#include "Main/Fight/ZombieSkill/ZombieSkillUtil.h"
#include "engine/tween/Tweens.h"

namespace Main::Fight {

void Zombie26SkillHandler::OnInit(HealtherController& healtherController) {
    if (auto* mono = healtherController.AddEffectComponent<Zombie26SkillMono>(Key)) mono->Set(healtherController);
}

void Zombie26SkillMono::Set(HealtherController& healtherController) {
    _healtherController = eng::Handle<HealtherController>(&healtherController);
    // Drops a pending wait, so a repeated Set leaves one chain running.
    CancelInvoke("Trigger");
    Schedule();
}

void Zombie26SkillMono::Schedule() {
    // Each wait is drawn anew from the battle's generator, between MinSeconds and MaxSeconds.
    Invoke("Trigger", BattleState::CurrentRandom().Range(MinSeconds, MaxSeconds), [this] { Trigger(); });
}

void Zombie26SkillMono::Trigger() {
    // Returning here also ends the chain, as nothing is scheduled on an object being destroyed.
    if (IsDestroying() || GetGameObject()->IsDestroying()) return;
    HealtherController* unit = _healtherController.Get();
    if (unit && unit->healther && !unit->healther->IsDead) {
        // The horizontal offset is mirrored so the shot starts on the side the unit faces.
        const float dx = unit->IsRotateLeft() ? -OffsetX : OffsetX;
        const eng::Vector3 at = unit->GetTransform().Position() + eng::Vector3{dx, OffsetY, 0};
        if (eng::GameObject* shot = ZombieSkillUtil::CreateSkillObject(ShotName, at)) {
            eng::Tweens::LocalRotate(shot, -360.0f, SpinSeconds, eng::RotateMode::FastBeyond360)
                ->SetEase(eng::Ease::Linear)
                ->SetLoops(-1, eng::LoopType::Restart);
            shot->AddComponent<ZombieAttackRoleBullet>()
                ->SetEffect(StunSeconds, std::make_shared<EffectVertigoModifier>())
                ->Set(unit->healther, false);
        }
    }
    // Reached even when no shot was made, so a failed creation costs one throw and not the ones
    // after it.
    Schedule();
}

}  // namespace Main::Fight
