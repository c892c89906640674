/*
 * Declares hooks that adjust the hurricane's volleys, duration, speed, damage and size from the
 * SkillChooseInfo passed in, keeping no state of its own.
 */
#pragma once
// The hurricane's family modifier (11000).
#include "Main/Fight/Skill/SkillModifier.h"

namespace Main::Fight {

class SkillJuFengModifier : public SkillModifier {
public:
    static constexpr int Id = 11000;

    void OnModifyLaunchContinuousNum(SkillChooseInfo& info, FloatNumeric& value) override;
    void OnModifyDuration(SkillChooseInfo& info, FloatNumeric& value) override;
    void OnModifySpeed(SkillChooseInfo& info, FloatNumeric& value) override;
    void OnModifyDamage(SkillChooseInfo& info, FloatNumeric& value) override;
    void OnModifySize(SkillChooseInfo& info, FloatNumeric& value) override;
    // A false answer only withholds the offer; it does not undo a sub-skill already taken.
    bool CanChoose(SkillChooseInfo& info, const cfg::CfgSkill& subSkill) override;
};

}  // namespace Main::Fight
