/*
 * Turns the picked sub-skills and the skill's level into modifiers on launch count, duration,
 * cooldown, speed, damage and size. The hooks keep no state and read the choose info afresh on
 * each call, so a new pick counts from the next query.
 */
#include "Main/Fight/Skill/SkillXzdjModifier.h"

#include "Gen/CfgSkill.h"
#include "Main/Fight/Skill/SkillChooseInfo.h"
#include "Save/SkillInst.h"

namespace Main::Fight {

namespace {
int Level(const SkillChooseInfo& info) { return info.SkillInst()->Level; }
// All picks go into one modifier: two picks of 13001 add a single +120, and zero picks add
// nothing.
void Pct(FloatNumeric& value, float perPick, int picks) {
    if (picks) value.AddModifier(ModifierType::PctAdd, perPick * picks);
}
}  // namespace

void SkillXzdjModifier::OnModifyLaunchContinuousNum(SkillChooseInfo& info, FloatNumeric& value) {
    if (int n = info.ChooseNum(13004)) value.AddBase(static_cast<float>(n));
    if (Level(info) > 30) value.AddBase(1.0f);
}

void SkillXzdjModifier::OnModifyDuration(SkillChooseInfo& info, FloatNumeric& value) {
    Pct(value, 50.0f, info.ChooseNum(13006));
}

void SkillXzdjModifier::OnModifyCoolDown(SkillChooseInfo& info, FloatNumeric& value) {
    Pct(value, -30.0f, info.ChooseNum(13002));
    Pct(value, -20.0f, info.ChooseNum(13011));
}

void SkillXzdjModifier::OnModifySpeed(SkillChooseInfo& info, FloatNumeric& value) {
    Pct(value, 20.0f, info.ChooseNum(13002));
}

void SkillXzdjModifier::OnModifyDamage(SkillChooseInfo& info, FloatNumeric& value) {
    Pct(value, 60.0f, info.ChooseNum(13001));
    Pct(value, -30.0f, info.ChooseNum(13004));
    Pct(value, 30.0f, info.ChooseNum(13005));
    // This goes with the extra launch that OnModifyLaunchContinuousNum adds past the same level,
    // so change both thresholds together.
    if (Level(info) > 30) value.AddModifier(ModifierType::PctAdd, -50.0f);
}

void SkillXzdjModifier::OnModifySize(SkillChooseInfo& info, FloatNumeric& value) {
    Pct(value, 50.0f, info.ChooseNum(13005));
}

bool SkillXzdjModifier::CanChoose(SkillChooseInfo& info, const cfg::CfgSkill& subSkill) {
    if (subSkill.Id == 13003) return Level(info) > 1;
    return true;
}

}  // namespace Main::Fight
