#pragma once
// The hero gun's in-battle upgrade line 14000: the gun's numbers (bullets per shot, spread, interval,
// magazine, damage, speed, size, pierce, bounce, knock-back) by sub-skill picks, and the effects its hits
// and kills add (outright kills, corpse bullets, split bullets, explosions). Stateless: the picks live in the
// 14000 state. The gun itself carries out 14004, 14006, 14011's longer flight and 14016 (RoleController,
// WeaponBullet).
#include "Main/Fight/Skill/SkillModifier.h"

namespace Main::Fight {

class HealtherController;

class SkillWeaponModifier : public SkillModifier {
public:
    static constexpr int CorpseBullets = 3;          // 14002
    static constexpr int SplitTargets = 2;           // 14017
    static constexpr int SplitTargetsWide = 4;       // with 14018
    static constexpr float SubBulletDivisor = 3;     // hits of 14002 and 14017 bullets
    static constexpr float DirectKillHealth = 0.2f;  // 14012: below this share of the maximum
    static constexpr float FanAngle = 6;             // degrees, 14005, 14007, 14008 and 14009's step
    static constexpr float RangeAdd = 2;             // 14011, per pick

    void OnLearnSkill(SkillChooseInfo& info, int subSkillId) override;
    void OnZombieDead(SkillChooseInfo& info, DamageContext& damageContext) override;
    void OnModifyLaunchContinuousNum(SkillChooseInfo& info, FloatNumeric& value) override;
    void OnModifySpeed(SkillChooseInfo& info, FloatNumeric& value) override;
    void OnModifyExplosionDamage(SkillChooseInfo& info, FloatNumeric& value) override;
    using SkillModifier::OnModifyExplosionDamage;
    void OnModifyExplosionRange(SkillChooseInfo& info, FloatNumeric& value) override;
    void OnModifyDamage(SkillChooseInfo& info, FloatNumeric& value) override;
    void OnModifyDamageEx(SkillChooseInfo& info, DamageContext& damageContext) override;
    void OnModifySize(SkillChooseInfo& info, FloatNumeric& value) override;
    void OnModifyPuncture(SkillChooseInfo& info, FloatNumeric& value) override;
    void OnModifyBounce(SkillChooseInfo& info, FloatNumeric& value) override;
    void OnModifyCapacity(SkillChooseInfo& info, FloatNumeric& value) override;
    void OnModifyDefeat(SkillChooseInfo& info, FloatNumeric& value) override;
    void OnModifyShootNum(SkillChooseInfo& info, FloatNumeric& value) override;
    void OnModifyShootAngle(SkillChooseInfo& info, FloatNumeric& value) override;
    void OnModifyShootRate(SkillChooseInfo& info, FloatNumeric& value) override;

private:
    // 14017: split bullets from the hit zombie, each locked on another zombie.
    static void Split(DamageContext& damageContext, HealtherController& hitZombie, bool wide);
};

}  // namespace Main::Fight
