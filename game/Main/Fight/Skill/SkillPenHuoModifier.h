#pragma once
// The flame family (main skill 12000): patch damage and size, wave interval and count, the mines'
// explosions, the hits of its sub-skill rows and the offers.
#include "Main/Fight/Skill/SkillModifier.h"

namespace Main::Fight {

class SkillPenHuoModifier : public SkillModifier {
public:
    static constexpr int Id = 12000;

    void OnModifyDamage(SkillChooseInfo& info, FloatNumeric& value) override;
    void OnModifySize(SkillChooseInfo& info, FloatNumeric& value) override;
    using SkillModifier::OnModifyExplosionDamage;
    void OnModifyExplosionDamage(SkillChooseInfo& info, const cfg::CfgSkill& skill, FloatNumeric& value) override;
    void OnModifyExplosionRange(SkillChooseInfo& info, FloatNumeric& value) override;
    void OnModifyDamageEx2(SkillChooseInfo& info, const cfg::CfgSkill& skill, DamageContext& ctx) override;
    void OnModifyDamageInterval(SkillChooseInfo& info, FloatNumeric& value) override;
    void OnModifyLaunchContinuousNum(SkillChooseInfo& info, FloatNumeric& value) override;
    bool CanChoose(SkillChooseInfo& info, const cfg::CfgSkill& subSkill) override;
};

}  // namespace Main::Fight
