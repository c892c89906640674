/*
 * Marks the bullets of a magazine's last shot and reads the mark back when they hit. The mark
 * travels as the bullet's user data, which lets the damage hook tell a first hit, which releases a
 * ghost, from later ones, which may paralyse. A separate random paralysis applies to marked and
 * unmarked bullets alike.
 */
#include "Main/Fight/SkillWeapon/WeaponYouLingSkill.h"

#include <memory>

#include "Main/Fight/DamageContext.h"
#include "Main/Fight/Effect/EffectMaBiModifier.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/Role/WeaponBullet.h"
#include "Main/Fight/Skill/SkillBehaviour.h"
#include "Main/Fight/SkillWeapon/WeaponYouLingMono.h"
#include "engine/log/Log.h"
#include "engine/tween/Ease.h"

namespace Main::Fight {

void WeaponYouLingSkill::OnInterceptBullet(HealtherController&, WeaponBullet& bullet, int) {
    if (IsSkillUnlock(2) && IsMagazineEmpty()) bullet.SetUserData(std::make_shared<WeaponYouLingUserData>());
}

void WeaponYouLingSkill::OnModifyDamageEx(SkillChooseInfo&, DamageContext& hit) {
    HealtherController* target = hit.ToController.Get();
    if (!target) return;
    if (auto mark = BulletUserDataAs<WeaponYouLingUserData>(hit.userData)) {
        if (mark->IsFirst) {
            // Cleared before the release, so a bullet that finds no second zombie has still spent
            // its one chance.
            mark->IsFirst = false;
            ReleaseGhost(*target);
        } else if (IsSkillUnlock(3)) {
            target->AddEffect(EffectKey("-ej"), LaterHitParalysisSeconds, std::make_shared<EffectMaBiModifier>());
        }
    }
    // With draws of 0 to 99, 0 through 10 succeed: 11 cases in 100. Without skill 1 no number is
    // drawn.
    if (IsSkillUnlock(1) && Random().Range(0, 100) <= ParalysisMaxDraw)
        target->AddEffect(EffectKey(), ParalysisSeconds, std::make_shared<EffectMaBiModifier>());
}

void WeaponYouLingSkill::ReleaseGhost(HealtherController& from) {
    BattleState* fm = BattleState::Current();
    if (!fm) return;
    const Healther* hit = from.healther.get();
    const eng::Vector3 at = from.GetTransform().Position();
    // The zombie just hit is excluded, otherwise it would be the nearest and the ghost would have
    // nowhere to fly.
    ZombieInstPtr next = fm->NearlyestZombieWhere(at, [hit](const ZombieInst& z) { return &z != hit && !z.IsDead; });
    if (!next || !next->Transform.Get()) return;
    eng::GameObject* object = SkillBehaviour::Instantiate(GhostTemplate, from.GetTransform().LocalPosition());
    if (!object) {
        eng::Log::Error(std::string("WeaponYouLingSkill: no ghost bullet, missing template \"") + GhostTemplate + "\"");
        return;
    }
    auto* ghost = object->AddComponent<WeaponYouLingMono>();
    ghost->SetEjection(GhostEjections);
    eng::Vector3 d = next->Transform.Get()->GetTransform().Position() - at;
    d.Z = 0;
    const float length = d.Magnitude();
    // Two zombies on the same spot give no direction to normalise, so the ghost flies straight up
    // instead of dividing by zero.
    ghost->SetLineMove(length > 1e-5f ? d * (1.0f / length) : eng::Vector3{0, 1, 0}, eng::Ease::Linear, false);
}

}  // namespace Main::Fight
