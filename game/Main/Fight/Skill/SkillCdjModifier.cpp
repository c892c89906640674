/*
 * Turns the picks of the lightning's upgrades into changes of its numbers and decides from the
 * level which upgrades may be offered. The hooks only add to the value they are handed, so the
 * result depends on the picks and level at the time of the call. The cooldown cut takes another
 * route: learning 8014 registers a global modifier with the battle.
 */
#include "Main/Fight/Skill/SkillCdjModifier.h"

#include <memory>

#include "Gen/CfgSkill.h"
#include "Main/Fight/BattleState.h"
#include "Main/Fight/Skill/ModifierMath.h"

namespace Main::Fight {

namespace {

using ModifierMath::AddPct;
using ModifierMath::Picks;

}  // namespace

void SkillCdjModifier::OnLearnSkill(SkillChooseInfo&, int subSkillId) {
    if (subSkillId != 8014) return;
    if (BattleState* battle = BattleState::Current())
        battle->AddGlobalSkillModify(Id, std::make_shared<SkillCdjGlobalModifier>());
}

void SkillCdjModifier::OnModifyLaunchContinuousNum(SkillChooseInfo& info, FloatNumeric& value) {
    // One pick of 8002 and two of 8007 add 1 + 4 = 5.
    value.AddBase(Picks(info, 8002) + 2 * Picks(info, 8007));
}

void SkillCdjModifier::OnModifyExplosionDamage(SkillChooseInfo& info, FloatNumeric& value) {
    AddPct(value, 80 * Picks(info, 8006));
}

void SkillCdjModifier::OnModifyExplosionRange(SkillChooseInfo& info, FloatNumeric& value) {
    AddPct(value, 80 * Picks(info, 8006));
}

void SkillCdjModifier::OnModifyDamage(SkillChooseInfo& info, FloatNumeric& value) {
    // The drawbacks of 8002 and 8007 apply up to level 9 and vanish above it. One pick each of
    // 8001 and 8002 gives +80 and -20 at level 9, but only +80 at level 10.
    const bool penalty = ModifierMath::PerkLevel(info) <= 9;
    AddPct(value, 80 * Picks(info, 8001));
    if (penalty) AddPct(value, -20 * Picks(info, 8002));
    AddPct(value, 30 * Picks(info, 8003));
    if (penalty) AddPct(value, -30 * Picks(info, 8007));
    AddPct(value, 150 * Picks(info, 8011));
    AddPct(value, 200 * Picks(info, 8012));
}

void SkillCdjModifier::OnModifyMaBiTime(SkillChooseInfo& info, FloatNumeric& value) {
    value.AddBase(1.5f * Picks(info, 8003));
}

bool SkillCdjModifier::CanChoose(SkillChooseInfo& info, const cfg::CfgSkill& subSkill) {
    // The comparisons are strict: 8004 is held back at level 1 and opens at 2. Upgrades not named
    // here have no level condition.
    switch (subSkill.Id) {
        case 8004: return ModifierMath::PerkLevel(info) > 1;
        case 8008: return ModifierMath::PerkLevel(info) > 13;
        case 8011: return ModifierMath::PerkLevel(info) > 5;
        case 8012: return ModifierMath::PerkLevel(info) > 21;
        case 8013: return ModifierMath::PerkLevel(info) > 30;
        default: return true;
    }
}

void SkillCdjGlobalModifier::OnModifyCoolDown(SkillChooseInfo& info, FloatNumeric& value) {
    if (info.Id == SkillCdjModifier::Id) value.AddModifier(ModifierType::PctAdd, -20);
}

}  // namespace Main::Fight
