/*
 * Attaches a repeating skill component to the unit; each trigger above the height limit starts a
 * coroutine that plays a wind-up, waits and then launches a paralysing shot. The unit is checked
 * before and after the wait, because it can die or be destroyed in between.
 */
#include "Main/Fight/ZombieSkill/Zombie62SkillHandler.h"

#include <memory>

#include "Main/Common/AudioManager.h"
#include "Main/Fight/Effect/EffectMaBiModifier.h"
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/Zombie/ZombieAttackRoleBullet.h"
#include "Main/Fight/ZombieSkill/ZombieSkillUtil.h"

namespace Main::Fight {

void Zombie62SkillHandler::OnInit(HealtherController& healtherController) {
    if (auto* mono = healtherController.AddEffectComponent<Zombie62SkillMono>(Key))
        mono->Set(healtherController, Interval);
}

void Zombie62SkillMono::OnTriggerSkill() {
    HealtherController* unit = Unit();
    if (!unit || !unit->healther || unit->healther->IsDead) return;
    // The limit is strict, so at exactly y -6 nothing starts. Height is tested here alone: a
    // wind-up begun just above the line still ends in a shot after the unit has walked below it.
    if (!(unit->GetTransform().LocalPosition().Y > MinY)) return;
    StartCoroutine(TriggerJiGuang());
}

eng::Routine Zombie62SkillMono::TriggerJiGuang() {
    if (HealtherController* unit = Unit()) unit->PlayTempAnim(WindUpAnim);
    co_await eng::WaitForSeconds{WindUpSeconds};
    HealtherController* unit = Unit();
    if (!unit || !unit->healther || unit->healther->IsDead || unit->GetGameObject()->IsDestroying()) co_return;
    Base::Util::AudioManager::PlayAudioEffect(Sound);
    const eng::Vector3 at = unit->GetTransform().Position() + eng::Vector3{0, OffsetY, 0};
    if (eng::GameObject* shot = ZombieSkillUtil::CreateSkillObject(ShotName, at))
        shot->AddComponent<ZombieAttackRoleBullet>()
            ->SetEffect(ParalysisSeconds, std::make_shared<EffectMaBiModifier>())
            ->Set(unit->healther, true);
}

}  // namespace Main::Fight
