/*
 * Turns the sub-skill picks counted in SkillChooseInfo into the numbers of skill 6000, reading the
 * counts afresh at each hook. Learning 6012 works differently: it registers a second modifier on
 * the running battle, which then raises matching damage as it is dealt. Two sub-skills are held
 * back from the offers until the perk level is high enough.
 */
#include "Main/Fight/Skill/SkillHeiDongModifier.h"

#include <memory>

#include "Base/Util/TablesUtil.h"
#include "Gen/CfgSkill.h"
#include "Gen/Tables.h"
#include "Main/Fight/BattleState.h"
#include "Main/Fight/DamageContext.h"
#include "Main/Fight/Effect/EffectZhiMangModifier.h"
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/Skill/ModifierMath.h"
#include "Main/Fight/Skill/SkillChooseInfo.h"
#include "Save/SkillInst.h"

namespace Main::Fight {

namespace {
float RowSize(int id) { return Base::Util::TablesUtil::Tables().TbSkill().Get(id).ExplosionRange; }
}  // namespace

void SkillHeiDongModifier::OnLearnSkill(SkillChooseInfo&, int subSkillId) {
    // The bonus is registered on the battle, so learning 6012 with no battle running has no
    // effect.
    if (subSkillId != 6012) return;
    if (auto* battle = BattleState::Current())
        battle->AddGlobalSkillModify(Id, std::make_shared<SkillHeiDongGlobalModifier>());
}

void SkillHeiDongModifier::OnModifyDamage(SkillChooseInfo& info, FloatNumeric& value) {
    // Picks add up in one percentage: two of 6001 and one of 6002 give 100 - 20 = +80. One 6002
    // and one 6009 cancel to 0, and no modifier is added.
    const float pct = 50.0f * info.ChooseNum(6001) - 20.0f * info.ChooseNum(6002) - 30.0f * info.ChooseNum(6007) +
                      20.0f * info.ChooseNum(6009);
    if (pct != 0) value.AddModifier(ModifierType::PctAdd, pct);
}

void SkillHeiDongModifier::OnModifyLaunchContinuousNum(SkillChooseInfo& info, FloatNumeric& value) {
    // These are the same picks that lower the damage: one of each gives 2 more launches for 50
    // points less.
    const int more = info.ChooseNum(6002) + info.ChooseNum(6007);
    if (more) value.AddBase(static_cast<float>(more));
}

void SkillHeiDongModifier::OnModifyDuration(SkillChooseInfo& info, FloatNumeric& value) {
    if (const int picks = info.ChooseNum(6003)) value.AddBase(5.0f * picks);
}

void SkillHeiDongModifier::OnModifySize(SkillChooseInfo& info, FloatNumeric& value) {
    // 6009 comes after 6004, so its size wins.
    if (info.isChoose(6004)) value.SetBase(RowSize(6004));
    if (info.isChoose(6009)) value.SetBase(RowSize(6009));
}

void SkillHeiDongModifier::OnModifyExplosionDamage(SkillChooseInfo& info, FloatNumeric& value) {
    if (info.isChoose(6008)) value.AddModifier(ModifierType::PctAdd, 80.0f);
}

void SkillHeiDongModifier::OnModifyDamageEx2(SkillChooseInfo& info, const cfg::CfgSkill&, DamageContext& ctx) {
    // Applies from perk level 22, and just to hits whose source is 6005, not the hole's own.
    if (ctx.SourceSkillId != 6005 || ModifierMath::PerkLevel(info) <= 21) return;
    if (HealtherController* target = ctx.ToController.Get())
        target->AddEffect("6005-lv", 5.0f, std::make_shared<EffectZhiMangModifier>());
}

bool SkillHeiDongModifier::CanChoose(SkillChooseInfo& info, const cfg::CfgSkill& subSkill) {
    if (subSkill.Id == 6004) return ModifierMath::PerkLevel(info) > 1;
    if (subSkill.Id == 6008) return ModifierMath::PerkLevel(info) > 17;
    return true;
}

void SkillHeiDongGlobalModifier::OnModifyDamageEx(SkillChooseInfo&, DamageContext& ctx) {
    // Hits carrying another source id, such as 6005 or 6006, keep their damage.
    if (ctx.SourceSkillId == SkillHeiDongModifier::Id && ctx.DamageType == DamageTypeEnum::NengLiang)
        ctx.Damage.AddModifier(ModifierType::PctAdd, 80.0f);
}

}  // namespace Main::Fight
