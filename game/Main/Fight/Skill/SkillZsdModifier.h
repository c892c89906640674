#pragma once
// The burning shell's family hooks (1000): damage, volleys, pierce, explosion, burn and the offers of its
// upgrades by the skill's permanent level. Stateless; one shared instance.
#include "Main/Fight/Skill/SkillModifier.h"

namespace Main::Fight {

class SkillZsdModifier final : public SkillModifier {
public:
    static constexpr int Id = 1000;

    void OnModifyLaunchContinuousNum(SkillChooseInfo& info, FloatNumeric& value) override;
    void OnModifyCoolDown(SkillChooseInfo& info, FloatNumeric& value) override;
    void OnModifyExplosionDamage(SkillChooseInfo& info, FloatNumeric& value) override;
    using SkillModifier::OnModifyExplosionDamage;
    void OnModifyExplosionRange(SkillChooseInfo& info, FloatNumeric& value) override;
    void OnModifyDamage(SkillChooseInfo& info, FloatNumeric& value) override;
    // Explosion hits set the zombie burning (1005); above level 30 every hit ignores fire resistance.
    void OnModifyDamageEx2(SkillChooseInfo& info, const cfg::CfgSkill& skill, DamageContext& hit) override;
    void OnModifyPuncture(SkillChooseInfo& info, FloatNumeric& value) override;
    void OnModifyIgnitionTime2(SkillChooseInfo& info, const cfg::CfgSkill& skill, FloatNumeric& value) override;
    void OnModifyIgnitionDamageFactor(SkillChooseInfo& info, FloatNumeric& value) override;
    bool CanChoose(SkillChooseInfo& info, const cfg::CfgSkill& subSkill) override;
    bool CheckPrevSkill(SkillChooseInfo& info, const cfg::CfgSkill& subSkill) override;
};

}  // namespace Main::Fight
