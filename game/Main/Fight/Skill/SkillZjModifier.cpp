/*
 * Turns the plane's picked upgrades and permanent level into changes of its numbers and hits. The
 * value hooks adjust a FloatNumeric by percentage or base, while OnModifyDamageEx works on a
 * single hit and may also put effects on its target. Learning 10012 adds a second, battle-wide
 * modifier, defined at the end. The level is read through info.SkillInst(), which must exist for
 * the hit hook and for the gated offers.
 */
#include "Main/Fight/Skill/SkillZjModifier.h"

#include <memory>
#include <string>

#include "Gen/CfgSkill.h"
#include "Main/Fight/BattleState.h"
#include "Main/Fight/DamageContext.h"
#include "Main/Fight/DamageFromContext.h"
#include "Main/Fight/Effect/EffectVertigoModifier.h"
#include "Main/Fight/Effect/EffectZhiMangModifier.h"
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/Skill/ModifierMath.h"
#include "Main/Fight/Skill/SkillChooseInfo.h"
#include "Save/SkillInst.h"

namespace Main::Fight {

namespace {

using ModifierMath::AddPct;
using ModifierMath::Picks;

// A whole number in 0 .. 99 from the battle's generator.
int Draw100() { return BattleState::CurrentRandom().Range(0, 100); }

}  // namespace

void SkillZjModifier::OnLearnSkill(SkillChooseInfo&, int subSkillId) {
    if (subSkillId != 10012) return;
    if (auto* battle = BattleState::Current())
        battle->AddGlobalSkillModify(SkillId, std::make_shared<SkillZjGlobalModifier>());
}

void SkillZjModifier::OnModifyDamage(SkillChooseInfo& info, FloatNumeric& value) {
    AddPct(value, 50.0f * Picks(info, 10001));
    AddPct(value, -20.0f * Picks(info, 10004));
    AddPct(value, 30.0f * Picks(info, 10005));
    AddPct(value, -30.0f * Picks(info, 10006));
}

// 10013, which raises a pass to 11 bombs, is paid for with a longer cooldown.
void SkillZjModifier::OnModifyCoolDown(SkillChooseInfo& info, FloatNumeric& value) {
    AddPct(value, 100.0f * Picks(info, 10013));
}

void SkillZjModifier::OnModifyDamageEx(SkillChooseInfo& info, DamageContext& hit) {
    HealtherController* target = hit.ToController.Get();
    const int level = info.SkillInst()->Level;
    // Further picks raise the bonus but not the kill chance: with two picks a draw of 45 gives +60
    // %. The effects below are applied after a kill draw as well.
    if (const int k = info.ChooseNum(10003); k > 0) {
        if (Draw100() <= 30)
            hit.SetDirectKill();
        else
            AddPct(hit.Damage, 30.0f * static_cast<float>(k));
    }
    if (target && info.isChoose(10011))
        target->AddEffect("10011", info.ZhiMangTime(10011, 5.0f), std::make_shared<EffectZhiMangModifier>());
    // Armour breaks only for hits whose source context exists and carries the flag "pjd".
    if (target && hit.FromContext && hit.FromContext->BoolValue("pjd")) target->PoJia();
    if (target && level > 5) {
        // The extra 1.5 s is added after VertigoTime has done its work: if that returns 1.5, level
        // 18 stuns for 3 s.
        float time = info.VertigoTime(SkillId, 1.5f);
        if (level >= 18) time += 1.5f;
        target->AddEffect(std::to_string(SkillId) + "xy", time, std::make_shared<EffectVertigoModifier>());
    }
    if (target && level > 21 && target->IsFroze()) AddPct(hit.Damage, 200.0f);
    // The level is tested first, so below 26 no number is taken from the battle's generator.
    if (level >= 26 && Draw100() <= 20) AddPct(hit.Damage, 100.0f);
}

void SkillZjModifier::OnModifyLaunchContinuousNum(SkillChooseInfo& info, FloatNumeric& value) {
    // If Picks yields 1 for both, the base grows by 1 + 2 = 3.
    const float add = Picks(info, 10004) + 2.0f * Picks(info, 10006);
    if (add != 0.0f) value.AddBase(add);
}

void SkillZjModifier::OnModifyExplosionRange(SkillChooseInfo& info, FloatNumeric& value) {
    // Replaces the base range instead of raising it by a percentage.
    if (info.isChoose(10002)) value.SetBase(info.SubSkill(10002).ExplosionRange);
}

bool SkillZjModifier::CanChoose(SkillChooseInfo& info, const cfg::CfgSkill& subSkill) {
    // Offered from level 2, and 10013 from level 14; other rows have no level condition.
    if (subSkill.Id == 10009) return info.SkillInst()->Level > 1;
    if (subSkill.Id == 10013) return info.SkillInst()->Level > 13;
    return true;
}

void SkillZjGlobalModifier::OnModifyDamageEx(SkillChooseInfo&, DamageContext& hit) {
    if (hit.SourceSkillId == SkillZjModifier::SkillId && hit.DamageType == DamageTypeEnum::WuLi)
        hit.Damage.AddModifier(ModifierType::PctAdd, 20.0f);
}

}  // namespace Main::Fight
