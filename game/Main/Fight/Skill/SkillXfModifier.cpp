/*
 * Applies the picks and level of the 9000 line to the whirlwind's numbers and decides by level
 * which sub-skills may be offered. Hooks that ask isChoose give their bonus once, while those that
 * ask ChooseNum grow with each pick.
 */
#include "Main/Fight/Skill/SkillXfModifier.h"

#include "Gen/CfgSkill.h"
#include "Main/Fight/Skill/ModifierMath.h"
#include "Main/Fight/Skill/SkillChooseInfo.h"
#include "Save/SkillInst.h"

namespace Main::Fight {

void SkillXfModifier::OnModifyLaunchNum(SkillChooseInfo& info, FloatNumeric& value) {
    if (int n = info.ChooseNum(9013)) value.AddBase(static_cast<float>(n));
}

void SkillXfModifier::OnModifyLaunchContinuousNum(SkillChooseInfo& info, FloatNumeric& value) {
    if (int n = info.ChooseNum(9003)) value.AddBase(static_cast<float>(n));
    // Each pick counts double: one pick of 9003 and two of 9006 add 1 + 2 * 2 = 5.
    if (int n = info.ChooseNum(9006)) value.AddBase(2.0f * n);
}

void SkillXfModifier::OnModifyCoolDown(SkillChooseInfo& info, FloatNumeric& value) {
    if (info.isChoose(9009)) value.AddModifier(ModifierType::PctAdd, -25.0f);
}

void SkillXfModifier::OnModifySpeed(SkillChooseInfo& info, FloatNumeric& value) {
    if (info.isChoose(9009)) value.AddModifier(ModifierType::PctAdd, 30.0f);
}

void SkillXfModifier::OnModifyDamage(SkillChooseInfo& info, FloatNumeric& value) {
    ModifierMath::AddPctPerPick(value, 50.0f, info.ChooseNum(9001));
    // 9003 and 9006 pay here for the launches they add above.
    ModifierMath::AddPctPerPick(value, -20.0f, info.ChooseNum(9003));
    ModifierMath::AddPctPerPick(value, -30.0f, info.ChooseNum(9006));
    ModifierMath::AddPctPerPick(value, 100.0f, info.ChooseNum(9007));
}

void SkillXfModifier::OnModifySize(SkillChooseInfo& info, FloatNumeric& value) {
    ModifierMath::AddPctPerPick(value, 50.0f, info.ChooseNum(9007));
}

void SkillXfModifier::OnModifyPuncture(SkillChooseInfo& info, FloatNumeric& value) {
    // A flat bonus from level 6 on, independent of picks.
    if (ModifierMath::PerkLevel(info) > 5) value.AddBase(2.0f);
}

void SkillXfModifier::OnModifyAttackRange(SkillChooseInfo& info, FloatNumeric& value) {
    ModifierMath::AddPctPerPick(value, 35.0f, info.ChooseNum(9005));
}

void SkillXfModifier::OnModifyDefeat(SkillChooseInfo& info, FloatNumeric& value) {
    if (info.isChoose(9004)) value.AddModifier(ModifierType::PctAdd, 30.0f);
}

// The bounds are strict, so 9002 opens at level 2, 9010 at 10, 9008 at 14, 9011 at 22 and 9012 at
// 26. Other ids have no level condition here.
bool SkillXfModifier::CanChoose(SkillChooseInfo& info, const cfg::CfgSkill& subSkill) {
    switch (subSkill.Id) {
        case 9002: return ModifierMath::PerkLevel(info) > 1;
        case 9010: return ModifierMath::PerkLevel(info) > 9;
        case 9008: return ModifierMath::PerkLevel(info) > 13;
        case 9011: return ModifierMath::PerkLevel(info) > 21;
        case 9012: return ModifierMath::PerkLevel(info) > 25;
        default: return true;
    }
}

}  // namespace Main::Fight
