/*
 * Copies the saved mercenary record and its skill flags at construction, then answers cooldown,
 * skill and damage queries from that copy; the hero's attack is read afresh for each hit.
 */
#include "Main/Fight/YongBing/YongBingHealther.h"

#include "Gen/CfgYongBing.h"
#include "Main/Fight/BattleState.h"

namespace Main::Fight {

YongBingHealther::YongBingHealther(const YongBingInst& inst)
    : Inst(inst),
      IsSkill2Unlock(inst.IsSkillUnlock(2)),
      IsSkill3Unlock(inst.IsSkillUnlock(3)),
      IsSkill4Unlock(inst.IsSkillUnlock(4)),
      IsSkill5Unlock(inst.IsSkillUnlock(5)),
      IsSkill6Unlock(inst.IsSkillUnlock(6)) {}

float YongBingHealther::FinalAttackCdTime() const { return Inst.Data().Skill1Cooldown; }

bool YongBingHealther::Skill(int n) const {
    switch (n) {
        case 2: return IsSkill2Unlock;
        case 3: return IsSkill3Unlock;
        case 4: return IsSkill4Unlock;
        case 5: return IsSkill5Unlock;
        case 6: return IsSkill6Unlock;
        default: return false;
    }
}

DamageContext YongBingHealther::Damage(float damageFactor) {
    BattleState* battle = BattleState::Current();
    HealtherPtr hero = battle ? battle->RoleHealther() : nullptr;
    // Without a battle or a hero the attack counts as 0, so a hit is still built, with amount 0.
    // Inherit fraction 0.5, hero attack 200 and factor 1.5 give 150.
    const float heroAttack = hero ? hero->FinalAttack() : 0.0f;
    const float amount = Inst.InheritAttackPct() * heroAttack * damageFactor;
    // weak_from_this().lock() gives null instead of throwing when no shared_ptr owns this record.
    DamageContext hit(0, weak_from_this().lock(), amount);
    hit.DamageType = static_cast<DamageTypeEnum>(Inst.Data().PropertyType);
    return hit;
}

}  // namespace Main::Fight
