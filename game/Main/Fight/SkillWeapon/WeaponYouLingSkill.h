#pragma once
// Weapon 4: skill 1 paralyses 11 % of gun hits for 5 s; with skill 2 each bullet of the shot that empties
// the magazine releases a ghost bullet (WeaponYouLingMono) at its first hit; with skill 3 that bullet's later
// hits paralyse for 3 s.
#include "Main/Fight/BulletUserData.h"
#include "Main/Fight/SkillWeapon/WeaponSkill.h"

namespace Main::Fight {

// The marker of a last-shot bullet of weapon 4; each bullet has its own.
class WeaponYouLingUserData final : public BulletUserData {
public:
    bool IsFirst = true;  // cleared at the bullet's first hit
};

class WeaponYouLingSkill final : public WeaponSkill {
public:
    static constexpr const char* GhostTemplate = "Prefabs/Fight/Bullet4";
    static constexpr int GhostEjections = 4;
    static constexpr float LaterHitParalysisSeconds = 3;
    static constexpr float ParalysisSeconds = 5;
    static constexpr int ParalysisMaxDraw = 10;  // of 0..99

    void OnInterceptBullet(HealtherController& hero, WeaponBullet& bullet, int index) override;
    void OnModifyDamageEx(SkillChooseInfo&, DamageContext& hit) override;

private:
    static void ReleaseGhost(HealtherController& from);
};

}  // namespace Main::Fight
