#pragma once
// The pulse laser's family hooks (main skill 5000) and the energy bonus its sub-skill 5009 registers.
#include "Main/Fight/Skill/SkillModifier.h"

namespace Main::Fight {

class SkillJiguangModifier : public SkillModifier {
public:
    static constexpr int SkillId = 5000;

    void OnLearnSkill(SkillChooseInfo& info, int subSkillId) override;
    void OnModifyDamage(SkillChooseInfo& info, FloatNumeric& value) override;
    // Above permanent level 5 a zombie the main beam kills does not split.
    void OnModifyDamageEx(SkillChooseInfo& info, DamageContext& damageContext) override;
    void OnModifyLaunchContinuousNum(SkillChooseInfo& info, FloatNumeric& value) override;
    void OnModifyDuration(SkillChooseInfo& info, FloatNumeric& value) override;
    bool CanChoose(SkillChooseInfo& info, const cfg::CfgSkill& subSkill) override;
};

// Held by the battle under 5000 once 5009 is taken: energy hits of row 5000 deal 60 % more.
class SkillJiguangGlobalModifier : public SkillModifier {
public:
    void OnModifyDamageEx(SkillChooseInfo& info, DamageContext& damageContext) override;
};

}  // namespace Main::Fight
