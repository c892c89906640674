/*
 * Adjusts the numbers of the flame family through the skill modifier hooks, from two sources: the
 * sub-skills picked in this battle and the permanent level of the skill. Picks read with ChooseNum
 * stack, while those read with isChoose count once. CanChoose decides by level which sub-skills
 * may be offered.
 */
#include "Main/Fight/Skill/SkillPenHuoModifier.h"

#include "Base/Util/TablesUtil.h"
#include "Gen/CfgSkill.h"
#include "Gen/Tables.h"
#include "Main/Fight/DamageContext.h"
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/Skill/SkillChooseInfo.h"
#include "Save/SkillInst.h"
#include "engine/core/Vector.h"

namespace Main::Fight {

namespace {
int PermanentLevel(const SkillChooseInfo& info) { return info.SkillInst()->Level; }
}  // namespace

void SkillPenHuoModifier::OnModifyDamage(SkillChooseInfo& info, FloatNumeric& value) {
    // Picks add up into one percentage: two of 12001 and one of 12003 give 100 - 20 = 80. Opposite
    // picks can cancel to 0, and then no modifier is added.
    const float pct = 50.0f * info.ChooseNum(12001) - 20.0f * info.ChooseNum(12003) + 30.0f * info.ChooseNum(12005) +
                      30.0f * info.ChooseNum(12009);
    if (pct != 0) value.AddModifier(ModifierType::PctAdd, pct);
}

void SkillPenHuoModifier::OnModifySize(SkillChooseInfo& info, FloatNumeric& value) {
    // Replaces the base instead of adding a percentage, so the size comes from row 12009.
    if (info.isChoose(12009)) value.SetBase(Base::Util::TablesUtil::Tables().TbSkill().Get(12009).ExplosionRange);
}

void SkillPenHuoModifier::OnModifyExplosionDamage(SkillChooseInfo& info, const cfg::CfgSkill&, FloatNumeric& value) {
    if (info.isChoose(12010)) value.AddModifier(ModifierType::PctAdd, 60.0f);
}

void SkillPenHuoModifier::OnModifyExplosionRange(SkillChooseInfo& info, FloatNumeric& value) {
    if (PermanentLevel(info) > 9) value.AddModifier(ModifierType::PctAdd, 50.0f);
}

// Works per row on a single hit. The target can be null, so the lines that use it test it first.
// Row 12007 also calls Defeat on its target at any level, a side effect beyond the damage value.
void SkillPenHuoModifier::OnModifyDamageEx2(SkillChooseInfo& info, const cfg::CfgSkill& skill, DamageContext& ctx) {
    HealtherController* target = ctx.ToController.Get();
    const int level = PermanentLevel(info);
    if (skill.Id == 12007 && target) target->Defeat(eng::Vector3{0, 1, 0}, 0.2f, 0.5f);
    if (skill.Id == 12004 && level >= 31) ctx.Damage.AddModifier(ModifierType::FinalPctAdd, 100.0f);
    if (skill.Id == 12007 && level >= 26 && target && target->IsYinRan())
        ctx.Damage.AddModifier(ModifierType::PctAdd, 100.0f);
}

void SkillPenHuoModifier::OnModifyDamageInterval(SkillChooseInfo& info, FloatNumeric& value) {
    // One pick each of 12002 and 12005 gives -50. SkillPenHuo::WaveInterval floors the result.
    const float pct = -20.0f * info.ChooseNum(12002) - 30.0f * info.ChooseNum(12005);
    if (pct != 0) value.AddModifier(ModifierType::PctAdd, pct);
}

void SkillPenHuoModifier::OnModifyLaunchContinuousNum(SkillChooseInfo& info, FloatNumeric& value) {
    // One more patch per wave however often it was taken.
    if (info.isChoose(12003)) value.AddBase(1.0f);
}

bool SkillPenHuoModifier::CanChoose(SkillChooseInfo& info, const cfg::CfgSkill& subSkill) {
    const int level = PermanentLevel(info);
    // The tests are strict, so 12004 opens at level 2, 12007 at 6, 12011 at 14 and 12009 at 22.
    switch (subSkill.Id) {
        case 12004: return level > 1;
        case 12007: return level > 5;
        case 12011: return level > 13;
        case 12009: return level > 21;
        default: return true;
    }
}

}  // namespace Main::Fight
