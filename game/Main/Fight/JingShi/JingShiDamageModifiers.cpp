/*
 * Each hook here looks at one hit, heal or skill number and, when its condition holds, adds a
 * modifier to it; otherwise it leaves the value as it was. The strength comes mostly from the
 * group's summed parameters, read through P1 and P2. Percentages go in through AddPct, while
 * shares of maximum health are added as amounts under Final2Add. The classes hold no fields, so
 * nothing carries over from one hit to the next.
 */
#include "Main/Fight/JingShi/JingShiDamageModifiers.h"

#include "Gen/CfgSkill.h"
#include "Main/Fight/BattleState.h"
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/JingShi/JingShiHookMath.h"
#include "Main/Fight/Skill/SkillChooseInfo.h"
#include "Main/Fight/YongBing/YongBingHealther.h"
#include "Save/SkillInst.h"

namespace Main::Fight {

using JingShiHookMath::AddPct;
using JingShiHookMath::FromPlayerSide;
using JingShiHookMath::P1;
using JingShiHookMath::P2;

namespace {

// The hit holds its target weakly. The returned pointer keeps the record alive while a hook reads
// it, and is null when the record is gone, so callers test it first.
HealtherPtr Struck(const DamageContext& hit) { return hit.To.lock(); }

// The player side's hit on a unit with a negative effect running: PctAdd +100·P1.
void NegativeEffectDamage(JingShiCombineInst& group, DamageContext& hit) {
    if (!FromPlayerSide(hit)) return;
    // Running effects are asked of the controller, not the record, so a hit whose unit object is
    // gone gets no bonus.
    if (auto* unit = hit.ToController.Get(); unit && unit->HasNegativeEffect()) AddPct(hit, P1(group));
}

// PctAdd +100·fraction on a hit of that source skill id.
void SourceDamage(DamageContext& hit, int skillId, float fraction) {
    // A fraction of 0.15 adds 15 to PctAdd. The id must match exactly.
    if (hit.SourceSkillId == skillId) AddPct(hit, fraction);
}

// A value hook of that skill row: PctAdd +100·fraction.
void RowPct(const cfg::CfgSkill& skill, int rowId, FloatNumeric& value, float fraction) {
    if (skill.Id == rowId) AddPct(value, fraction);
}

}  // namespace

void JingShi1Modifier::OnModifyDamage(JingShiCombineInst& group, DamageContext& hit) {
    NegativeEffectDamage(group, hit);
}

void JingShi200Modifier::OnModifyDamage(JingShiCombineInst& group, DamageContext& hit) {
    NegativeEffectDamage(group, hit);
}

void JingShi2Modifier::OnModifyDamage(JingShiCombineInst& group, DamageContext& hit) {
    if (auto unit = Struck(hit); unit && (unit->IsBoss || unit->IsJingYing)) AddPct(hit, P1(group));
}

void JingShi3Modifier::OnModifyDamage(JingShiCombineInst& group, DamageContext& hit) {
    // The lower bound is fixed, so more crystals in the group raise only the upper one: two with
    // 0.2 each draw from -0.2 to 0.4.
    if (hit.IsFromSkill()) hit.RandomFloat(-0.2f, P1(group));
}

void JingShi4Modifier::OnModifyDamage(JingShiCombineInst& group, DamageContext& hit) {
    if (!FromPlayerSide(hit) || !hit.IsBaoji) return;
    if (auto unit = Struck(hit))
        hit.Damage.AddModifier(ModifierType::Final2Add, P1(group) * static_cast<float>(unit->HealthMax));
}

void JingShi6Modifier::OnModifyDamage(JingShiCombineInst& group, DamageContext& hit) {
    if (!FromPlayerSide(hit)) return;
    auto* battle = BattleState::Current();
    auto house = battle ? battle->HouseRecord() : nullptr;
    // Strictly below: with a maximum of 1000 the bonus starts at 299, not at 300. Without a battle
    // or a wall record there is no bonus.
    if (house && static_cast<float>(house->Health) < 0.3f * static_cast<float>(house->HealthMax))
        AddPct(hit, P1(group));
}

void JingShi7Modifier::OnModifyDamage(JingShiCombineInst& group, DamageContext& hit) {
    if (!FromPlayerSide(hit)) return;
    if (auto unit = Struck(hit); unit && unit->IsRemoteAttack()) AddPct(hit, P1(group));
}

template <DamageTypeEnum Type>
void JingShiDamageTypeModifier<Type>::OnModifyDamage(JingShiCombineInst& group, DamageContext& hit) {
    if (hit.DamageType == Type) AddPct(hit, P1(group));
}
// The member template is defined in this source file, so each damage type used by a class in the
// header must be instantiated here. A new type without its line fails at link time.
template class JingShiDamageTypeModifier<DamageTypeEnum::Bing>;
template class JingShiDamageTypeModifier<DamageTypeEnum::Huo>;
template class JingShiDamageTypeModifier<DamageTypeEnum::Dian>;
template class JingShiDamageTypeModifier<DamageTypeEnum::Feng>;
template class JingShiDamageTypeModifier<DamageTypeEnum::WuLi>;
template class JingShiDamageTypeModifier<DamageTypeEnum::NengLiang>;
template class JingShiDamageTypeModifier<DamageTypeEnum::Weapon>;

void JingShi21Modifier::OnModifyDamage(JingShiCombineInst& group, DamageContext& hit) {
    if (FromPlayerSide(hit) && hit.IsExplosion) AddPct(hit, P1(group));
}

void JingShi22Modifier::OnModifyDamage(JingShiCombineInst& group, DamageContext& hit) {
    if (!FromPlayerSide(hit)) return;
    auto unit = Struck(hit);
    // Uses the health at the moment the hook runs, and the limit itself counts: with a maximum of
    // 1000, 700 gets the bonus and 699 does not.
    if (unit && static_cast<float>(unit->Health) >= 0.7f * static_cast<float>(unit->HealthMax)) AddPct(hit, P1(group));
}

void JingShiYongBingModifier::OnModifyDamage(JingShiCombineInst& group, DamageContext& hit) {
    auto from = hit.From.lock();
    // Mercenaries are told apart by the class of the attacker's record. If that record is gone,
    // the cast gets null and yields null, so no bonus applies.
    if (dynamic_cast<const YongBingHealther*>(from.get())) AddPct(hit, P1(group));
}

void JingShi94Modifier::OnModifyDamage(JingShiCombineInst&, DamageContext& hit) {
    if (!FromPlayerSide(hit)) return;
    // The group's parameters play no part: a maximum of 2000 adds 80 however many of these
    // crystals are merged.
    if (auto unit = Struck(hit))
        hit.Damage.AddModifier(ModifierType::Final2Add, 0.04f * static_cast<float>(unit->HealthMax));
}

void JingShi139Modifier::OnModifyDamage(JingShiCombineInst& group, DamageContext& hit) {
    // The id is read through the skill row here, so the pointer has to be tested first. The same
    // P1 also feeds the explosion range below.
    if (hit.IsExplosion && hit.SourceSkill && hit.SourceSkill->Id == 1000) AddPct(hit, P1(group));
}
void JingShi139Modifier::OnModifyExplosionRange(JingShiCombineInst& group, const cfg::CfgSkill& skill,
                                                FloatNumeric& value) {
    RowPct(skill, 1000, value, P1(group));
}

void JingShi152Modifier::OnModifyDamage(JingShiCombineInst& group, DamageContext& hit) {
    // The cheap id test comes first, so other hits skip the battle lookup.
    if (hit.SourceSkillId != 3000) return;
    auto* battle = BattleState::Current();
    auto* learned = battle ? battle->SkillChooseInfo(3000) : nullptr;
    if (!learned) return;
    auto inst = learned->SkillInst();
    // A learned skill without an instance counts as level 1 and so qualifies. P1 = 0.2 adds 40,
    // and the bonus falls as P1 grows, reaching 0 at 0.6.
    if ((inst ? inst->Level : 1) <= 25) AddPct(hit, 0.6f - P1(group));
}

void JingShi170Modifier::OnModifyDamage(JingShiCombineInst& group, DamageContext& hit) {
    // Depends on where the struck unit stands, not on which skill hit it.
    if (auto unit = Struck(hit); unit && unit->IsEnterSkillId(6000)) AddPct(hit, P1(group));
}

void JingShi175Modifier::OnModifyDamage(JingShiCombineInst& group, DamageContext& hit) {
    SourceDamage(hit, 7000, P1(group));
}
void JingShi175Modifier::OnModifySize(JingShiCombineInst& group, const cfg::CfgSkill& skill, FloatNumeric& value) {
    RowPct(skill, 7000, value, P2(group));
}

void JingShi182Modifier::OnModifyDamage(JingShiCombineInst& group, DamageContext& hit) {
    // The parameters are the other way round from crystals 175, 186 and 192: damage takes P2 and
    // the range below takes P1. Hits of the same skill that are not splash get nothing.
    if (hit.IsJianShe) SourceDamage(hit, 8000, P2(group));
}
void JingShi182Modifier::OnModifyJianSheRange(JingShiCombineInst& group, const cfg::CfgSkill& skill,
                                              FloatNumeric& value) {
    RowPct(skill, 8000, value, P1(group));
}

void JingShi186Modifier::OnModifyDamage(JingShiCombineInst& group, DamageContext& hit) {
    SourceDamage(hit, 9000, P1(group));
}
void JingShi186Modifier::OnModifyDefeatDistance(JingShiCombineInst& group, const cfg::CfgSkill& skill,
                                                FloatNumeric& value) {
    RowPct(skill, 9000, value, P2(group));
}

void JingShi192Modifier::OnModifyDamage(JingShiCombineInst& group, DamageContext& hit) {
    SourceDamage(hit, 10000, P1(group));
}
void JingShi192Modifier::OnModifyExplosionRange(JingShiCombineInst& group, const cfg::CfgSkill& skill,
                                                FloatNumeric& value) {
    RowPct(skill, 10000, value, P2(group));
}

void JingShi198Modifier::OnModifyDamage(JingShiCombineInst& group, DamageContext& hit) {
    SourceDamage(hit, 11000, P1(group));
}
void JingShi198Modifier::OnModifyEffectValue(JingShiCombineInst& group, const cfg::CfgSkill& skill,
                                             FloatNumeric& value) {
    // Bypasses RowPct on purpose of scale: P2 goes in as it is, so 20 adds 20, where RowPct would
    // multiply it by 100.
    if (skill.Id == 11000) value.AddModifier(ModifierType::PctAdd, P2(group));
}

void JingShi206Modifier::OnModifyDamage(JingShiCombineInst& group, DamageContext& hit) {
    SourceDamage(hit, 12007, P1(group));
}

void JingShi219Modifier::OnModifyDamage(JingShiCombineInst& group, DamageContext& hit) {
    SourceDamage(hit, 15003, P1(group));
}

void JingShi224Modifier::OnModifyZombieDamage(JingShiCombineInst& group, DamageContext& hit) {
    // Entered under a key, so entries sharing it compete instead of adding up, unlike the plain
    // AddPct of crystal 236. P1 = 0.3 enters as -30.
    if (hit.IsRebound) hit.Damage.AddModifierChooseMax(ModifierType::PctAdd, "224", -100.0f * P1(group));
}

void JingShi236Modifier::OnModifyZombieDamage(JingShiCombineInst& group, DamageContext& hit) {
    // No condition on the hit, as this hook is for zombies' damage; the minus sign turns P1 = 0.1
    // into -10.
    AddPct(hit, -P1(group));
}

void JingShi222Modifier::OnModifyAddHealth(JingShiCombineInst& group, HealtherController& unit, FloatNumeric& value) {
    // The heal hook receives the healed unit whatever its side, so the record is checked here and
    // heals of other units pass unchanged.
    if (unit.healther && unit.healther->IsZombieRecord()) AddPct(value, -P1(group));
}

}  // namespace Main::Fight
