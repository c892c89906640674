/*
 * Declares the hooks that let the 9000 line's picks alter a value in place, and the test for
 * offering a sub-skill; the class adds no fields, so the answers rest on the SkillChooseInfo
 * passed in.
 */
#pragma once
// The whirlwind's family modifier (9000).
#include "Main/Fight/Skill/SkillModifier.h"

namespace Main::Fight {

class SkillXfModifier : public SkillModifier {
public:
    // The hooks name their sub-skills by literal ids, not as offsets from this one.
    static constexpr int Id = 9000;

    void OnModifyLaunchNum(SkillChooseInfo& info, FloatNumeric& value) override;
    void OnModifyLaunchContinuousNum(SkillChooseInfo& info, FloatNumeric& value) override;
    void OnModifyCoolDown(SkillChooseInfo& info, FloatNumeric& value) override;
    void OnModifySpeed(SkillChooseInfo& info, FloatNumeric& value) override;
    void OnModifyDamage(SkillChooseInfo& info, FloatNumeric& value) override;
    void OnModifySize(SkillChooseInfo& info, FloatNumeric& value) override;
    void OnModifyPuncture(SkillChooseInfo& info, FloatNumeric& value) override;
    void OnModifyAttackRange(SkillChooseInfo& info, FloatNumeric& value) override;
    void OnModifyDefeat(SkillChooseInfo& info, FloatNumeric& value) override;
    bool CanChoose(SkillChooseInfo& info, const cfg::CfgSkill& subSkill) override;
};

}  // namespace Main::Fight
