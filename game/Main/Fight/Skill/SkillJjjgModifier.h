#pragma once
// The continuous laser's family hooks (main skill 15000) and the bonus its sub-skill 15009 registers.
#include "Main/Fight/Skill/SkillModifier.h"

namespace Main::Fight {

class SkillJjjgModifier : public SkillModifier {
public:
    static constexpr int SkillId = 15000;

    void OnLearnSkill(SkillChooseInfo& info, int subSkillId) override;
    void OnModifyDamage(SkillChooseInfo& info, FloatNumeric& value) override;
    void OnModifyDuration(SkillChooseInfo& info, FloatNumeric& value) override;
    bool CanChoose(SkillChooseInfo& info, const cfg::CfgSkill& subSkill) override;

    // The main row's damage interval in seconds (its text column; 0 when it does not parse).
    static float DamageInterval(const cfg::CfgSkill& skill);
};

// Held by the battle under 15000 once 15009 is taken: hits of row 15000 deal 60 % more. It also names the
// lightning strike's 8000, but the battle asks it only about hits of 15000.
class SkillJjjgGlobalModifier : public SkillModifier {
public:
    void OnModifyDamageEx(SkillChooseInfo& info, DamageContext& damageContext) override;
};

}  // namespace Main::Fight
