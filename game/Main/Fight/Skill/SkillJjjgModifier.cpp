/*
 * Applies the continuous laser's sub-skills to its damage and duration, gates some of them by
 * permanent level, and reads the damage interval that the beams use as well. Learning 15009
 * registers a separate modifier with the battle.
 */
#include "Main/Fight/Skill/SkillJjjgModifier.h"

#include <memory>

#include "Base/Util/TablesUtil.h"
#include "Gen/CfgSkill.h"
#include "Gen/NumberText.h"
#include "Gen/Tables.h"
#include "Main/Fight/BattleState.h"
#include "Main/Fight/DamageContext.h"
#include "Main/Fight/Skill/SkillChooseInfo.h"
#include "Save/SkillInst.h"

namespace Main::Fight {

float SkillJjjgModifier::DamageInterval(const cfg::CfgSkill& skill) {
    return static_cast<float>(cfg::NumberText::ParseNumber(skill.DamageInterval).value_or(0.0));
}

void SkillJjjgModifier::OnLearnSkill(SkillChooseInfo&, int subSkillId) {
    if (subSkillId != 15009) return;
    if (auto* battle = BattleState::Current())
        battle->AddGlobalSkillModify(SkillId, std::make_shared<SkillJjjgGlobalModifier>());
}

void SkillJjjgModifier::OnModifyDamage(SkillChooseInfo& info, FloatNumeric& value) {
    // Picks stack linearly: three of them add 150 %.
    if (const int picks = info.ChooseNum(15001); picks > 0)
        value.AddModifier(ModifierType::PctAdd, 50.0f * static_cast<float>(picks));
}

void SkillJjjgModifier::OnModifyDuration(SkillChooseInfo& info, FloatNumeric& value) {
    if (!info.isChoose(15004)) return;
    // The extension is counted in damage intervals, so it buys a number of hits, not fixed
    // seconds. At an interval of 0.2 s, 15 intervals add 3 s and, from level 26, 25 add 5 s. An
    // interval that does not parse adds nothing.
    const float intervals = info.SkillInst()->Level >= 26 ? 25.0f : 15.0f;
    value.AddBase(intervals * DamageInterval(Base::Util::TablesUtil::Tables().TbSkill().Get(SkillId)));
}

bool SkillJjjgModifier::CanChoose(SkillChooseInfo& info, const cfg::CfgSkill& subSkill) {
    const int level = info.SkillInst()->Level;
    // Strict comparisons: 15002 opens at level 2, 15003 at 6 and 15007 at 14.
    switch (subSkill.Id) {
        case 15002: return level > 1;
        case 15003: return level > 5;
        case 15007: return level > 13;
        default: return true;
    }
}

void SkillJjjgGlobalModifier::OnModifyDamageEx(SkillChooseInfo&, DamageContext& damageContext) {
    if (damageContext.SourceSkillId == SkillJjjgModifier::SkillId || damageContext.SourceSkillId == 8000)
        damageContext.Damage.AddModifier(ModifierType::PctAdd, 60);
}

}  // namespace Main::Fight
