/*
 * Turns the picks of each 2000 upgrade into base or percentage changes on the number being
 * computed, and gates two upgrades by level. An upgrade with a trade-off appears in several hooks,
 * so 2002, 2003, 2004 and 2010 must be changed in all of them together.
 */
#include "Main/Fight/Skill/SkillDjfdModifier.h"

#include "Gen/CfgSkill.h"
#include "Main/Fight/Skill/ModifierMath.h"

namespace Main::Fight {

namespace {

using ModifierMath::AddPct;
using ModifierMath::Picks;

}  // namespace

void SkillDjfdModifier::OnModifyLaunchNum(SkillChooseInfo& info, FloatNumeric& value) {
    // One pick adds 2 missiles, two picks add 4; OnModifyDamage takes the price for them.
    value.AddBase(2 * Picks(info, 2002));
}

void SkillDjfdModifier::OnModifyLaunchContinuousNum(SkillChooseInfo& info, FloatNumeric& value) {
    value.AddBase(Picks(info, 2003));
}

void SkillDjfdModifier::OnModifyCoolDown(SkillChooseInfo& info, FloatNumeric& value) {
    AddPct(value, -20 * Picks(info, 2009));
    AddPct(value, -20 * Picks(info, 2010));
}

void SkillDjfdModifier::OnModifyExplosionDamage(SkillChooseInfo& info, FloatNumeric& value) {
    AddPct(value, 60 * Picks(info, 2007));
}

void SkillDjfdModifier::OnModifyExplosionRange(SkillChooseInfo& info, FloatNumeric& value) {
    AddPct(value, 40 * Picks(info, 2010));
}

void SkillDjfdModifier::OnModifyReduceSpeedTime(SkillChooseInfo& info, FloatNumeric& value) {
    value.AddBase(2 * Picks(info, 2004));
}

void SkillDjfdModifier::OnModifyDamage(SkillChooseInfo& info, FloatNumeric& value) {
    AddPct(value, 60 * Picks(info, 2001));
    AddPct(value, -20 * Picks(info, 2002));
    // The damage price of 2003 applies up to level 5; from level 6 the extra volley costs nothing.
    if (ModifierMath::PerkLevel(info) <= 5) AddPct(value, -30 * Picks(info, 2003));
    AddPct(value, 30 * Picks(info, 2004));
    AddPct(value, 30 * Picks(info, 2010));
}

bool SkillDjfdModifier::CanChoose(SkillChooseInfo& info, const cfg::CfgSkill& subSkill) {
    switch (subSkill.Id) {
        // 2004 is offered from level 10 and 2011 from level 14.
        case 2004: return ModifierMath::PerkLevel(info) > 9;
        case 2011: return ModifierMath::PerkLevel(info) > 13;
        default: return true;
    }
}

}  // namespace Main::Fight
