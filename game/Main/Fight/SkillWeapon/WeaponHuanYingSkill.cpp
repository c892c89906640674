/*
 * Turns a kill into one more bullet, fired from the victim's position towards another zombie.
 * OnKill does all of it: the marker it puts on the bullet is the one it tests on the next kill,
 * which keeps the chain one link long.
 */
#include "Main/Fight/SkillWeapon/WeaponHuanYingSkill.h"

#include "Main/Fight/DamageContext.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/Role/WeaponBullet.h"

namespace Main::Fight {

void WeaponHuanYingSkill::OnKill(SkillChooseInfo*, DamageContext& hit) {
    if (!IsSkillUnlock(1) || IsBulletMarker(hit.userData, Marker)) return;
    BattleState* fm = BattleState::Current();
    HealtherController* victim = hit.ToController.Get();
    if (!fm || !victim) return;
    const Healther* dead = victim->healther.get();
    // The victim is excluded by identity as well as by IsDead, so the choice does not depend on
    // whether its flag is already set at this point.
    ZombieInstPtr next = fm->RandomZombie([dead](const ZombieInst& z) { return &z != dead && !z.IsDead; });
    if (!next || !next->Transform.Get()) return;
    WeaponBullet* bullet = WeaponBullet::CreateFromSource(hit.From.lock(), hit.WeaponInst, DamageContext::GunSkillId);
    if (!bullet) return;
    const eng::Vector3 from = victim->GetTransform().Position();
    eng::Vector3 d = next->Transform.Get()->GetTransform().Position() - from;
    const float length = eng::Vector2{d.X, d.Y}.Magnitude();
    // Two zombies on the same spot give no direction, so the bullet then goes straight up instead
    // of standing still.
    const eng::Vector2 direction = length > 1e-5f ? eng::Vector2{d.X / length, d.Y / length} : eng::Vector2{0, 1};
    bullet->SetUserData(BulletMarker::Make(Marker));
    bullet->SetMove(from, direction);
    bullet->SetPuncture(IsSkillUnlock(2) ? UnlimitedPuncture : 0);
    if (IsSkillUnlock(3)) bullet->SetBounce(1);
}

}  // namespace Main::Fight
