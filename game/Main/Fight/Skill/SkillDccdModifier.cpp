/*
 * Turns the chain's sub-skill picks into additions to the numbers passing through the skill hooks,
 * and gates some sub-skills by perk level. Most bonuses scale with the number of picks, so an
 * untaken sub-skill adds nothing. Learning 3008 also registers a separate global modifier with the
 * running battle, which then acts on individual hits.
 */
#include "Main/Fight/Skill/SkillDccdModifier.h"

#include <memory>

#include "Gen/CfgSkill.h"
#include "Main/Fight/BattleState.h"
#include "Main/Fight/DamageContext.h"
#include "Main/Fight/Skill/ModifierMath.h"

namespace Main::Fight {

namespace {

using ModifierMath::AddPct;
using ModifierMath::Picks;

}  // namespace

void SkillDccdModifier::OnLearnSkill(SkillChooseInfo&, int subSkillId) {
    if (subSkillId != 3008) return;
    if (BattleState* battle = BattleState::Current())
        battle->AddGlobalSkillModify(Id, std::make_shared<SkillDccdGlobalModifier>());
}

void SkillDccdModifier::OnModifyLaunchContinuousNum(SkillChooseInfo& info, FloatNumeric& value) {
    value.AddBase(Picks(info, 3004));
}

void SkillDccdModifier::OnModifyExplosionDamage(SkillChooseInfo& info, FloatNumeric& value) {
    AddPct(value, 40 * Picks(info, 3006));
}

void SkillDccdModifier::OnModifyExplosionRange(SkillChooseInfo& info, FloatNumeric& value) {
    value.AddBase(Picks(info, 3006));
}

// Two picks of 3001 and one of 3004 give +100 and -20 at perk level 9; from level 10 the penalty
// is gone. The -60 of 3009 applies once, however often it was taken, and ends at level 26.
void SkillDccdModifier::OnModifyDamage(SkillChooseInfo& info, FloatNumeric& value) {
    const int level = ModifierMath::PerkLevel(info);
    AddPct(value, 50 * Picks(info, 3001));
    AddPct(value, 30 * Picks(info, 3002));
    if (level <= 9) AddPct(value, -20 * Picks(info, 3004));
    AddPct(value, 50 * Picks(info, 3005));
    if (level <= 25 && info.isChoose(3009)) AddPct(value, -60);
}

void SkillDccdModifier::OnModifyMaBiTime(SkillChooseInfo& info, FloatNumeric& value) {
    value.AddBase(Picks(info, 3002));
}

// The comparisons are strict: 3003 opens at perk level 2, 3010 at 6 and 3008 at 18.
bool SkillDccdModifier::CanChoose(SkillChooseInfo& info, const cfg::CfgSkill& subSkill) {
    switch (subSkill.Id) {
        case 3003: return ModifierMath::PerkLevel(info) > 1;
        case 3008: return ModifierMath::PerkLevel(info) > 17;
        case 3010: return ModifierMath::PerkLevel(info) > 5;
        default: return true;
    }
}

void SkillDccdGlobalModifier::OnModifyDamageEx(SkillChooseInfo&, DamageContext& hit) {
    // The source check leaves hits of other skills unchanged.
    if (hit.SourceSkillId == SkillDccdModifier::Id) hit.Damage.AddModifier(ModifierType::PctAdd, 80);
}

}  // namespace Main::Fight
