#pragma once
// The conduction chain's family hooks (3000) and the global modifier its 3008 registers. Stateless.
#include "Main/Fight/Skill/SkillModifier.h"

namespace Main::Fight {

class SkillDccdModifier final : public SkillModifier {
public:
    static constexpr int Id = 3000;

    // 3008 registers a new SkillDccdGlobalModifier under 3000 (replacing an earlier one).
    void OnLearnSkill(SkillChooseInfo& info, int subSkillId) override;
    void OnModifyLaunchContinuousNum(SkillChooseInfo& info, FloatNumeric& value) override;
    void OnModifyExplosionDamage(SkillChooseInfo& info, FloatNumeric& value) override;
    using SkillModifier::OnModifyExplosionDamage;
    void OnModifyExplosionRange(SkillChooseInfo& info, FloatNumeric& value) override;
    void OnModifyDamage(SkillChooseInfo& info, FloatNumeric& value) override;
    void OnModifyMaBiTime(SkillChooseInfo& info, FloatNumeric& value) override;
    bool CanChoose(SkillChooseInfo& info, const cfg::CfgSkill& subSkill) override;
};

// Hits whose source row is 3000 (nodes and damaging links) +80 %.
class SkillDccdGlobalModifier final : public SkillModifier {
public:
    void OnModifyDamageEx(SkillChooseInfo& info, DamageContext& hit) override;
};

}  // namespace Main::Fight
