/*
 * Turns the pulse laser's chosen sub-skills and permanent level into changes of damage, launch
 * count, duration and splitting, and decides which sub-skills may be offered. Learning 5009
 * registers a second modifier with the battle, which raises energy hits apart from the family's
 * own hooks.
 */
#include "Main/Fight/Skill/SkillJiguangModifier.h"

#include <memory>

#include "Gen/CfgSkill.h"
#include "Main/Fight/BattleState.h"
#include "Main/Fight/DamageContext.h"
#include "Main/Fight/Skill/SkillChooseInfo.h"
#include "Save/SkillInst.h"

namespace Main::Fight {

void SkillJiguangModifier::OnLearnSkill(SkillChooseInfo&, int subSkillId) {
    if (subSkillId != 5009) return;
    // Without a running battle there is nothing to register with, and the pick adds no bonus.
    if (auto* battle = BattleState::Current())
        battle->AddGlobalSkillModify(SkillId, std::make_shared<SkillJiguangGlobalModifier>());
}

void SkillJiguangModifier::OnModifyDamage(SkillChooseInfo& info, FloatNumeric& value) {
    // The percentages are summed and added as one modifier: two picks of 5001 with 5008 and 5014
    // give 100 + 100 - 30 = 170. A sum of 0 adds none.
    float pct = 50.0f * static_cast<float>(info.ChooseNum(5001));
    if (info.isChoose(5008)) pct += 100;
    if (info.isChoose(5014)) pct -= 30;
    if (info.isChoose(5015)) pct -= 30;
    if (pct != 0) value.AddModifier(ModifierType::PctAdd, pct);
}

void SkillJiguangModifier::OnModifyDamageEx(SkillChooseInfo& info, DamageContext& damageContext) {
    if (damageContext.SourceSkillId == SkillId && info.SkillInst()->Level > 5) damageContext.CanSplit = false;
}

void SkillJiguangModifier::OnModifyLaunchContinuousNum(SkillChooseInfo& info, FloatNumeric& value) {
    // The extra launch that goes with the 30 % damage loss in OnModifyDamage(); both picks
    // together add 2.
    if (info.isChoose(5014)) value.AddBase(1);
    if (info.isChoose(5015)) value.AddBase(1);
}

void SkillJiguangModifier::OnModifyDuration(SkillChooseInfo& info, FloatNumeric& value) {
    if (info.isChoose(5003)) value.AddModifier(ModifierType::PctAdd, 50);
}

bool SkillJiguangModifier::CanChoose(SkillChooseInfo& info, const cfg::CfgSkill& subSkill) {
    const int level = info.SkillInst()->Level;
    // Strict comparisons: 5008 opens at level 10, 5007 at level 18. Ids not named here are open
    // from the start.
    switch (subSkill.Id) {
        case 5002: return level > 1;
        case 5008: return level > 9;
        case 5007: return level > 17;
        default: return true;
    }
}

void SkillJiguangGlobalModifier::OnModifyDamageEx(SkillChooseInfo&, DamageContext& damageContext) {
    if (damageContext.SourceSkillId == SkillJiguangModifier::SkillId &&
        damageContext.DamageType == DamageTypeEnum::NengLiang)
        damageContext.Damage.AddModifier(ModifierType::PctAdd, 60);
}

}  // namespace Main::Fight
