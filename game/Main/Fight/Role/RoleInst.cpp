/*
 * Works out the hero's shot interval and damage from the weapon row, skill rows and attack value.
 * Damage is a chain: a factor, then attack times that factor, then for main skills the modifier
 * hooks, and the result leaves as a DamageContext naming this record as its source. That source
 * comes from shared_from_this, so a shared_ptr must own the record before damage is asked for.
 */
#include "Main/Fight/Role/RoleInst.h"

#include "Base/Util/FloatNumeric.h"
#include "Base/Util/TablesUtil.h"
#include "Gen/CfgSkill.h"
#include "Gen/CfgWeapon.h"
#include "Gen/Tables.h"
#include "Main/Fight/BattleState.h"
#include "Main/Fight/DamageContext.h"
#include "Main/Fight/Skill/SkillChooseInfo.h"
#include "Main/Fight/Skill/SkillFactory.h"
#include "Main/Fight/Skill/SkillModifier.h"
#include "Save/GameRuntimeData.h"
#include "Save/WeaponInst.h"

namespace Main::Fight {

std::shared_ptr<::WeaponInst> RoleInst::WeaponInst() const { return GameRuntimeData::Instance().Weapon(WeaponId); }

float RoleInst::FinalAttackCdTime() const {
    const cfg::CfgWeapon* row = Base::Util::TablesUtil::Tables().TbWeapon().GetOrDefault(WeaponId);
    if (!row) return 1.0f;
    return SkillFactory::CallModifierValue(
        row->Rate, SkillChooseInfo::GunSkillId,
        [](SkillModifier& m, Main::Fight::SkillChooseInfo& c, FloatNumeric& v) { m.OnModifyShootRate(c, v); });
}

float RoleInst::SkillDamageFactor(const cfg::CfgSkill& skill) const {
    float factor = skill.DamageFactor;
    // Bonuses add to the row's factor and are keyed by main skill, so its sub-skills share them:
    // 1.5 with 0.5 stored gives 2.0.
    if (auto it = SkillIdToAddDamageFactor.find(skill.MainId); it != SkillIdToAddDamageFactor.end())
        factor += it->second;
    return factor;
}

DamageContext RoleInst::SkillDamage(const cfg::CfgSkill& skill) { return SkillDamage(skill, SkillDamageFactor(skill)); }

DamageContext RoleInst::SkillDamage(const cfg::CfgSkill& skill, float factor) {
    float amount = FinalAttack() * factor;
    // Sub-skill rows skip the hooks.
    if (skill.Id == skill.MainId)
        amount = SkillFactory::CallModifierValue(
            amount, skill.Id,
            [](SkillModifier& m, Main::Fight::SkillChooseInfo& c, FloatNumeric& v) { m.OnModifyDamage(c, v); });
    return DamageContext(skill, shared_from_this(), amount);
}

DamageContext RoleInst::WeaponSkillDamage(DamageTypeEnum damageType, float damageFactor) {
    DamageContext hit(0, shared_from_this(), FinalAttack() * damageFactor);
    hit.DamageType = damageType;
    return hit;
}

}  // namespace Main::Fight
