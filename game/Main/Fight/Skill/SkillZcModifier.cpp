/*
 * Maps the chariot's picks and level to its stats, gates two sub-skills by level, and applies the
 * slow put on rammed zombies. Most bonuses grow with the number of picks, while those behind
 * isChoose count once however often the row is picked. The hooks store nothing; the one lasting
 * change is the modifier that OnLearnSkill registers with the battle.
 */
#include "Main/Fight/Skill/SkillZcModifier.h"

#include <memory>

#include "Gen/CfgSkill.h"
#include "Main/Fight/BattleState.h"
#include "Main/Fight/DamageContext.h"
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/Skill/ModifierMath.h"
#include "Main/Fight/Skill/SkillChooseInfo.h"
#include "Save/SkillInst.h"

namespace Main::Fight {

namespace {

using ModifierMath::AddPct;
using ModifierMath::Picks;

}  // namespace

void SkillZcModifier::OnLearnSkill(SkillChooseInfo&, int subSkillId) {
    // Other picks need no action when learned, because the hooks below read them on demand.
    if (subSkillId != 4009) return;
    if (auto* battle = BattleState::Current())
        battle->AddGlobalSkillModify(PlaneSkillId, std::make_shared<SkillZcGlobalModify>());
}

void SkillZcModifier::OnModifyDamage(SkillChooseInfo& info, FloatNumeric& value) {
    AddPct(value, 50.0f * Picks(info, 4001));
    // Above level 5 the damage cost of 4003 disappears, while its extra launch stays.
    if (info.SkillInst()->Level <= 5) AddPct(value, -20.0f * Picks(info, 4003));
    AddPct(value, 10.0f * Picks(info, 4006));
    AddPct(value, -30.0f * Picks(info, 4007));
    AddPct(value, 60.0f * Picks(info, 4008));
    if (info.isChoose(4013)) AddPct(value, 50.0f);
}

void SkillZcModifier::OnModifySize(SkillChooseInfo& info, FloatNumeric& value) {
    AddPct(value, 20.0f * Picks(info, 4006));
}

void SkillZcModifier::OnModifyDefeat(SkillChooseInfo& info, FloatNumeric& value) {
    AddPct(value, 75.0f * Picks(info, 4002));
}

void SkillZcModifier::OnModifyLaunchContinuousNum(SkillChooseInfo& info, FloatNumeric& value) {
    // One pick of 4003 and one of 4007 give 1 + 2 = 3 more launches.
    const float add = Picks(info, 4003) + 2.0f * Picks(info, 4007);
    if (add != 0.0f) value.AddBase(add);
}

void SkillZcModifier::OnModifyReduceSpeedTime(SkillChooseInfo& info, FloatNumeric& value) {
    // The base has to be replaced before 4006 adds to it: with a row time of 3 the result is 5,
    // while the reverse order would lose the 2.
    if (info.isChoose(4005)) value.SetBase(info.SubSkill(4005).ReduceSpeedTime);
    if (info.isChoose(4006)) value.AddBase(2.0f);
}

void SkillZcModifier::OnModifyCoolDown(SkillChooseInfo& info, FloatNumeric& value) {
    AddPct(value, -20.0f * Picks(info, 4009));
}

void SkillZcModifier::OnModifyIgnitionTime2(SkillChooseInfo& info, const cfg::CfgSkill& skill, FloatNumeric& value) {
    if (skill.Id == 4012 && info.SkillInst()->Level > 13) value.AddBase(5.0f);
}

bool SkillZcModifier::CanChoose(SkillChooseInfo& info, const cfg::CfgSkill& subSkill) {
    if (subSkill.Id == 4006) return info.SkillInst()->Level > 1;
    if (subSkill.Id == 4005) return info.SkillInst()->Level > 9;
    return true;
}

void SkillZc4010Modifier::OnModifyDamageEx(SkillChooseInfo& info, DamageContext& hit) {
    AddPct(hit.Damage, 30.0f * Picks(info, 4011));
}

void SkillZc4010Modifier::OnModifySpeed(SkillChooseInfo& info, FloatNumeric& value) {
    AddPct(value, 20.0f * Picks(info, 4011));
}

void SkillZcGlobalModify::OnModifyCoolDown(SkillChooseInfo&, FloatNumeric& value) {
    value.AddModifier(ModifierType::PctAdd, -20.0f);
}

// The unit's speed is recomputed at both ends of the effect, so the slow shows at once and does
// not outlast it.
void SkillZcReduceSpeedEffect::OnStartEffect(EffectInfo&, HealtherController& unit) { unit.UpdateSpeed(); }

void SkillZcReduceSpeedEffect::OnEndEffect(EffectInfo&, HealtherController& unit) { unit.UpdateSpeed(); }

void SkillZcReduceSpeedEffect::OnModifyMoveSpeed(EffectInfo&, HealtherController&, FloatNumeric& value) {
    // Halves the base itself, so a base of 2 becomes 1 before the percentage modifiers apply.
    value.SetBase(value.baseValue * 0.5f);
}

}  // namespace Main::Fight
