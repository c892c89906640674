#pragma once
// The hero's stat record: the fitted weapon, the magazine, the attack value and per-skill bonuses.
#include <map>
#include <memory>

#include "Main/Fight/DamageTypeEnum.h"
#include "Main/Fight/Healther.h"
#include "engine/core/Vector.h"

namespace cfg {
class CfgSkill;
}
namespace eng {
class Template;
}
class WeaponInst;

namespace Main::Fight {

class DamageContext;

class RoleInst : public Healther, public std::enable_shared_from_this<RoleInst> {
public:
    bool IsRoleRecord() const override { return true; }
    float FinalAttack() const override { return Attack; }
    // The weapon row's Rate through the gun line's OnModifyShootRate hooks (seconds).
    float FinalAttackCdTime() const override;

    // The player's record of the fitted weapon (looked up on every call; null when not owned).
    std::shared_ptr<::WeaponInst> WeaponInst() const;
    void ReloadBulletNum(int bulletNum) { BulletNum = BulletNumMax = bulletNum; }
    // The row's DamageFactor plus the bonus stored under its main skill.
    float SkillDamageFactor(const cfg::CfgSkill& skill) const;
    DamageContext SkillDamage(const cfg::CfgSkill& skill);
    // A main skill's amount passes its choice record's OnModifyDamage hooks first.
    DamageContext SkillDamage(const cfg::CfgSkill& skill, float factor);
    DamageContext WeaponSkillDamage(DamageTypeEnum damageType, float damageFactor);

    int WeaponId = 0;
    int BulletNum = 0;
    int BulletNumMax = 0;
    eng::Vector3 QiangKouPos{0, -9, 0};
    std::map<int, float> SkillIdToAddDamageFactor;
    std::map<int, float> SkillIdToAddExplosionDamageFactor;
    std::map<int, float> SkillIdToJianSheDamageFactor;
    std::shared_ptr<const eng::Template> WeaponShouJiEffectPrefab;
    bool IsWeaponSkill1Unlock = false, IsWeaponSkill2Unlock = false, IsWeaponSkill3Unlock = false;
};

using RoleInstPtr = std::shared_ptr<RoleInst>;

}  // namespace Main::Fight
