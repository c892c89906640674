/*
 * Adjusts the burning shell's numbers by picked upgrades and permanent level, and adds burning and
 * resistance piercing to single hits. It keeps no state: each hook reads the picks and the level
 * from the info it is given. Hooks using isChoose give a fixed bonus, those using Picks scale with
 * its result.
 */
#include "Main/Fight/Skill/SkillZsdModifier.h"

#include <memory>

#include "Gen/CfgSkill.h"
#include "Main/Fight/DamageContext.h"
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/Skill/ModifierMath.h"
#include "Main/Fight/Skill/SkillZsdYinRan.h"

namespace Main::Fight {

namespace {

using ModifierMath::AddPct;
using ModifierMath::Picks;

}  // namespace

void SkillZsdModifier::OnModifyLaunchContinuousNum(SkillChooseInfo& info, FloatNumeric& value) {
    // The two upgrades add up: with both picked the base rises by 3.
    if (info.isChoose(1003)) value.AddBase(1);
    if (info.isChoose(1010)) value.AddBase(2);
}

void SkillZsdModifier::OnModifyCoolDown(SkillChooseInfo& info, FloatNumeric& value) {
    AddPct(value, -10 * Picks(info, 1007));
}

void SkillZsdModifier::OnModifyExplosionDamage(SkillChooseInfo& info, FloatNumeric& value) {
    AddPct(value, 80 * Picks(info, 1002));
}

void SkillZsdModifier::OnModifyExplosionRange(SkillChooseInfo& info, FloatNumeric& value) {
    AddPct(value, 80 * Picks(info, 1007));
}

void SkillZsdModifier::OnModifyDamage(SkillChooseInfo& info, FloatNumeric& value) {
    // From level 10 the damage penalties of 1003 and 1010 are dropped while the bonuses stay. With
    // Picks at 1 for 1001 and 1003, level 9 gets +80 and -20, level 10 just +80.
    const bool penalty = ModifierMath::PerkLevel(info) <= 9;
    AddPct(value, 80 * Picks(info, 1001));
    if (penalty) AddPct(value, -20 * Picks(info, 1003));
    AddPct(value, 20 * Picks(info, 1007));
    if (penalty) AddPct(value, -30 * Picks(info, 1010));
}

void SkillZsdModifier::OnModifyDamageEx2(SkillChooseInfo& info, const cfg::CfgSkill&, DamageContext& hit) {
    // The shell's direct hit does not ignite. The burn's duration comes from IgnitionTime2, the
    // value that OnModifyIgnitionTime2 lengthens by 2 above level 21.
    if (hit.IsExplosion && info.isChoose(1005))
        if (HealtherController* zombie = hit.ToController.Get())
            zombie->AddEffect("1005", info.IgnitionTime2(1005), std::make_shared<SkillZsdYinRan>());
    // Stands outside the explosion test, so direct hits profit too.
    if (ModifierMath::PerkLevel(info) > 30) hit.AddIgnoreDamageTypeProof(DamageTypeEnum::Huo);
}

void SkillZsdModifier::OnModifyPuncture(SkillChooseInfo& info, FloatNumeric& value) {
    value.AddBase(2 * Picks(info, 1011) + 2 * Picks(info, 1012));
}

void SkillZsdModifier::OnModifyIgnitionTime2(SkillChooseInfo& info, const cfg::CfgSkill& skill, FloatNumeric& value) {
    // The row is checked so that other burns keep their duration.
    if (skill.Id == 1005 && ModifierMath::PerkLevel(info) > 21) value.AddBase(2);
}

void SkillZsdModifier::OnModifyIgnitionDamageFactor(SkillChooseInfo& info, FloatNumeric& value) {
    // Added to the base as a fraction, not a percentage: 0.05 becomes 0.08.
    if (info.isChoose(1008)) value.AddBase(0.03f);
}

bool SkillZsdModifier::CanChoose(SkillChooseInfo& info, const cfg::CfgSkill& subSkill) {
    // The first levels that pass are 2, 6 and 14.
    switch (subSkill.Id) {
        case 1004: return ModifierMath::PerkLevel(info) > 1;
        case 1009: return ModifierMath::PerkLevel(info) > 5;
        case 1011: return ModifierMath::PerkLevel(info) > 13;
        default: return true;
    }
}

bool SkillZsdModifier::CheckPrevSkill(SkillChooseInfo& info, const cfg::CfgSkill& subSkill) {
    // True for 1011 from level 26 and false for every other row; that level also meets the
    // condition for 1011 in CanChoose.
    return subSkill.Id == 1011 && ModifierMath::PerkLevel(info) > 25;
}

}  // namespace Main::Fight
