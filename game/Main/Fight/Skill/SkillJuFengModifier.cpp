/*
 * Turns the number of times each hurricane sub-skill was taken into changes of the launch values,
 * and gates two sub-skills by level. A count of 0 adds nothing.
 */
#include "Main/Fight/Skill/SkillJuFengModifier.h"

#include "Gen/CfgSkill.h"
#include "Main/Fight/Skill/ModifierMath.h"
#include "Main/Fight/Skill/SkillChooseInfo.h"
#include "Save/SkillInst.h"

namespace Main::Fight {

void SkillJuFengModifier::OnModifyLaunchContinuousNum(SkillChooseInfo& info, FloatNumeric& value) {
    if (int n = info.ChooseNum(11006)) value.AddBase(static_cast<float>(n));
}

void SkillJuFengModifier::OnModifyDuration(SkillChooseInfo& info, FloatNumeric& value) {
    if (int n = info.ChooseNum(11002)) value.AddModifier(ModifierType::PctAdd, 30.0f * n);
    // Each extra volley costs 50 percent duration up to level 17; from level 18 that cost is gone.
    // One 11002 and one 11006 at level 10 add entries of +30 and -50.
    if (int n = info.ChooseNum(11006); n && ModifierMath::PerkLevel(info) <= 17)
        value.AddModifier(ModifierType::PctAdd, -50.0f * n);
}

void SkillJuFengModifier::OnModifySpeed(SkillChooseInfo& info, FloatNumeric& value) {
    if (int n = info.ChooseNum(11002)) value.AddModifier(ModifierType::PctAdd, 20.0f * n);
}

void SkillJuFengModifier::OnModifyDamage(SkillChooseInfo& info, FloatNumeric& value) {
    if (int n = info.ChooseNum(11001)) value.AddModifier(ModifierType::PctAdd, 60.0f * n);
}

void SkillJuFengModifier::OnModifySize(SkillChooseInfo& info, FloatNumeric& value) {
    if (int n = info.ChooseNum(11004)) value.AddModifier(ModifierType::PctAdd, 50.0f * n);
}

// 11006 is offered from level 10 and 11010 from level 6; other ids are not restricted here.
bool SkillJuFengModifier::CanChoose(SkillChooseInfo& info, const cfg::CfgSkill& subSkill) {
    switch (subSkill.Id) {
        case 11006: return ModifierMath::PerkLevel(info) > 9;
        case 11010: return ModifierMath::PerkLevel(info) > 5;
        default: return true;
    }
}

}  // namespace Main::Fight
