#pragma once
// The fighter plane's hooks: the family modifier of 10000 and the global modifier that 10012 registers
// under its own key (replacing the war chariot's 4009 modifier there, and replaced by it).
#include "Main/Fight/Skill/SkillModifier.h"

namespace Main::Fight {

class SkillZjModifier : public SkillModifier {
public:
    static constexpr int SkillId = 10000;

    void OnLearnSkill(SkillChooseInfo& info, int subSkillId) override;
    void OnModifyDamage(SkillChooseInfo& info, FloatNumeric& value) override;
    void OnModifyCoolDown(SkillChooseInfo& info, FloatNumeric& value) override;
    // Hits of the plane's explosions (source 10000): kill chance, blinding, armour break, stun, bonuses.
    void OnModifyDamageEx(SkillChooseInfo& info, DamageContext& hit) override;
    void OnModifyLaunchContinuousNum(SkillChooseInfo& info, FloatNumeric& value) override;
    void OnModifyExplosionRange(SkillChooseInfo& info, FloatNumeric& value) override;
    bool CanChoose(SkillChooseInfo& info, const cfg::CfgSkill& subSkill) override;
};

// Physical hits of source 10000: +20 %.
class SkillZjGlobalModifier : public SkillModifier {
public:
    void OnModifyDamageEx(SkillChooseInfo& info, DamageContext& hit) override;
};

}  // namespace Main::Fight
