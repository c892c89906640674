#pragma once
// The ice storm's family modifier (7000) and the cooldown modifier its 7009 registers for the battle.
#include "Main/Fight/Skill/SkillModifier.h"

namespace Main::Fight {

class SkillBbModifier : public SkillModifier {
public:
    static constexpr int Id = 7000;

    // 7009 registers a new SkillBbGlobalModifier under 7000.
    void OnLearnSkill(SkillChooseInfo& info, int subSkillId) override;
    void OnModifyLaunchContinuousNum(SkillChooseInfo& info, FloatNumeric& value) override;
    void OnModifyReduceSpeedTime(SkillChooseInfo& info, FloatNumeric& value) override;
    void OnModifyDamage(SkillChooseInfo& info, FloatNumeric& value) override;
    void OnModifySize(SkillChooseInfo& info, FloatNumeric& value) override;
    void OnModifyFrozeTime(SkillChooseInfo& info, FloatNumeric& value) override;
    bool CanChoose(SkillChooseInfo& info, const cfg::CfgSkill& subSkill) override;
};

// Cooldown of 7000 -25 %.
class SkillBbGlobalModifier : public SkillModifier {
public:
    void OnModifyCoolDown(SkillChooseInfo& info, FloatNumeric& value) override;
};

}  // namespace Main::Fight
