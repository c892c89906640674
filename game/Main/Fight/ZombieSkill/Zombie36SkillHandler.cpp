/*
 * Fires a fan of line-moving shots each time the interval base calls OnTriggerSkill. The fan is
 * centred on the direction from the unit to the hero, worked out anew for each volley.
 */
#include "Main/Fight/ZombieSkill/Zombie36SkillHandler.h"

#include <memory>

#include "Base/Util/MyUtil.h"
#include "Main/Fight/Effect/EffectMaBiModifier.h"
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/Zombie/ZombieAttackRoleBullet.h"
#include "Main/Fight/ZombieSkill/ZombieSkillUtil.h"

namespace Main::Fight {

void Zombie36SkillHandler::OnInit(HealtherController& healtherController) {
    if (auto* mono = healtherController.AddEffectComponent<Zombie36SkillMono>(Key)) mono->Set(healtherController, 5, 7);
}

void Zombie36SkillMono::OnTriggerSkill() {
    HealtherController* unit = Unit();
    if (!unit || !unit->healther || unit->healther->IsDead) return;
    const eng::Vector3 from = unit->GetTransform().Position();
    eng::Vector3 hero;
    // Straight down is used when there is no hero position or the hero is practically on the unit,
    // where a near-zero vector has no usable direction.
    eng::Vector2 direction{0, -1};
    if (ZombieSkillUtil::HeroPosition(hero)) {
        const eng::Vector2 d{hero.X - from.X, hero.Y - from.Y};
        if (d.Magnitude() > 1e-5f) direction = d.Normalized();
    }
    HealtherPtr record = unit->healther;
    GM::MyUtil::Shoot(direction, ShotCount, FanDegrees, [&](const eng::Vector2& d) {
        // This runs once per direction, so each shot gets its own modifier object; a shot that
        // could not be created is skipped.
        if (eng::GameObject* shot = ZombieSkillUtil::CreateSkillObject(ShotName, from))
            shot->AddComponent<ZombieAttackRoleBullet>()
                ->SetEffect(ParalysisSeconds, std::make_shared<EffectMaBiModifier>())
                ->SetLineMove(record, {d.X, d.Y, 0}, Length, Speed);
    });
}

}  // namespace Main::Fight
