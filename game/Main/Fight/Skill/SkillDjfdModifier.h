#pragma once
// The freezing missile's family hooks (2000): missiles, volleys, cooldown, explosions, slow time, damage and
// the offers of its upgrades by the skill's permanent level. Stateless; one shared instance.
#include "Main/Fight/Skill/SkillModifier.h"

namespace Main::Fight {

class SkillDjfdModifier final : public SkillModifier {
public:
    static constexpr int Id = 2000;

    void OnModifyLaunchNum(SkillChooseInfo& info, FloatNumeric& value) override;
    void OnModifyLaunchContinuousNum(SkillChooseInfo& info, FloatNumeric& value) override;
    void OnModifyCoolDown(SkillChooseInfo& info, FloatNumeric& value) override;
    void OnModifyExplosionDamage(SkillChooseInfo& info, FloatNumeric& value) override;
    using SkillModifier::OnModifyExplosionDamage;
    void OnModifyExplosionRange(SkillChooseInfo& info, FloatNumeric& value) override;
    void OnModifyReduceSpeedTime(SkillChooseInfo& info, FloatNumeric& value) override;
    void OnModifyDamage(SkillChooseInfo& info, FloatNumeric& value) override;
    bool CanChoose(SkillChooseInfo& info, const cfg::CfgSkill& subSkill) override;
};

}  // namespace Main::Fight
