#pragma once
// The black hole family (main skill 6000): its numbers, the closing explosion's blind and the offers.
#include "Main/Fight/Skill/SkillModifier.h"

namespace Main::Fight {

class SkillHeiDongModifier : public SkillModifier {
public:
    static constexpr int Id = 6000;

    void OnLearnSkill(SkillChooseInfo& info, int subSkillId) override;
    void OnModifyDamage(SkillChooseInfo& info, FloatNumeric& value) override;
    void OnModifyLaunchContinuousNum(SkillChooseInfo& info, FloatNumeric& value) override;
    void OnModifyDuration(SkillChooseInfo& info, FloatNumeric& value) override;
    void OnModifySize(SkillChooseInfo& info, FloatNumeric& value) override;
    using SkillModifier::OnModifyExplosionDamage;
    void OnModifyExplosionDamage(SkillChooseInfo& info, FloatNumeric& value) override;
    void OnModifyDamageEx2(SkillChooseInfo& info, const cfg::CfgSkill& skill, DamageContext& ctx) override;
    bool CanChoose(SkillChooseInfo& info, const cfg::CfgSkill& subSkill) override;
};

// Registered under 6000 by sub-skill 6012: energy hits of the hole itself +80 %.
class SkillHeiDongGlobalModifier : public SkillModifier {
public:
    void OnModifyDamageEx(SkillChooseInfo& info, DamageContext& ctx) override;
};

}  // namespace Main::Fight
