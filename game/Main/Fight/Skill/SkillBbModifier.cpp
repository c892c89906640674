/*
 * Turns the level and the chosen sub skills of 7000 into changes on the numbers handed in. Choices
 * read with ChooseNum count once per pick, those read with isChoose count once in total.
 */
#include "Main/Fight/Skill/SkillBbModifier.h"

#include <memory>

#include "Gen/CfgSkill.h"
#include "Main/Fight/BattleState.h"
#include "Main/Fight/Skill/SkillChooseInfo.h"
#include "Save/SkillInst.h"

namespace Main::Fight {

namespace {
int Level(const SkillChooseInfo& info) { return info.SkillInst()->Level; }
}  // namespace

// Without a running battle nothing is registered.
void SkillBbModifier::OnLearnSkill(SkillChooseInfo&, int subSkillId) {
    if (subSkillId != 7009) return;
    if (auto* battle = BattleState::Current())
        battle->AddGlobalSkillModify(Id, std::make_shared<SkillBbGlobalModifier>());
}

void SkillBbModifier::OnModifyLaunchContinuousNum(SkillChooseInfo& info, FloatNumeric& value) {
    if (int n = info.ChooseNum(7003)) value.AddBase(static_cast<float>(n));
}

void SkillBbModifier::OnModifyReduceSpeedTime(SkillChooseInfo& info, FloatNumeric& value) {
    if (Level(info) > 17) value.AddModifier(ModifierType::PctAdd, 50.0f);
}

// Each choice adds its own percentage entry: 7001 picked twice and 7003 once give +100 and -20.
void SkillBbModifier::OnModifyDamage(SkillChooseInfo& info, FloatNumeric& value) {
    if (int n = info.ChooseNum(7001)) value.AddModifier(ModifierType::PctAdd, 50.0f * n);
    if (int n = info.ChooseNum(7003)) value.AddModifier(ModifierType::PctAdd, -20.0f * n);
    // The cost of 7004 applies up to level 25 and is gone from level 26.
    if (int n = info.ChooseNum(7004); n && Level(info) <= 25) value.AddModifier(ModifierType::PctAdd, -50.0f * n);
    if (info.isChoose(7006)) value.AddModifier(ModifierType::PctAdd, 100.0f);
}

// Replaces the base, so the size passed in no longer counts once 7002 is chosen.
void SkillBbModifier::OnModifySize(SkillChooseInfo& info, FloatNumeric& value) {
    if (info.isChoose(7002)) value.SetBase(info.SubSkill(7002).ExplosionRange);
}

void SkillBbModifier::OnModifyFrozeTime(SkillChooseInfo& info, FloatNumeric& value) {
    if (int n = info.ChooseNum(7005)) value.AddBase(2.0f * n);
}

// The first levels that pass are 14 for 7007, 2 for 7008 and 22 for 7009.
bool SkillBbModifier::CanChoose(SkillChooseInfo& info, const cfg::CfgSkill& subSkill) {
    switch (subSkill.Id) {
        case 7007: return Level(info) > 13;
        case 7008: return Level(info) > 1;
        case 7009: return Level(info) > 21;
        default: return true;
    }
}

// Registered for the whole battle, so it has to check the id to leave the cooldown of other skills
// alone.
void SkillBbGlobalModifier::OnModifyCoolDown(SkillChooseInfo& info, FloatNumeric& value) {
    if (info.Id == SkillBbModifier::Id) value.AddModifier(ModifierType::PctAdd, -25.0f);
}

}  // namespace Main::Fight
