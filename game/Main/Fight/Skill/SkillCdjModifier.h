#pragma once
// The lightning strike's family hooks (8000) and the global modifier its 8014 registers. Stateless.
#include "Main/Fight/Skill/SkillModifier.h"

namespace Main::Fight {

class SkillCdjModifier final : public SkillModifier {
public:
    static constexpr int Id = 8000;

    // 8014 registers a new SkillCdjGlobalModifier under 8000 (replacing an earlier one).
    void OnLearnSkill(SkillChooseInfo& info, int subSkillId) override;
    void OnModifyLaunchContinuousNum(SkillChooseInfo& info, FloatNumeric& value) override;
    void OnModifyExplosionDamage(SkillChooseInfo& info, FloatNumeric& value) override;
    using SkillModifier::OnModifyExplosionDamage;
    void OnModifyExplosionRange(SkillChooseInfo& info, FloatNumeric& value) override;
    void OnModifyDamage(SkillChooseInfo& info, FloatNumeric& value) override;
    void OnModifyMaBiTime(SkillChooseInfo& info, FloatNumeric& value) override;
    bool CanChoose(SkillChooseInfo& info, const cfg::CfgSkill& subSkill) override;
};

// The strike's cooldown -20 %; only ever asked about 8000.
class SkillCdjGlobalModifier final : public SkillModifier {
public:
    void OnModifyCoolDown(SkillChooseInfo& info, FloatNumeric& value) override;
};

}  // namespace Main::Fight
