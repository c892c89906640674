#pragma once
// The war chariot's hooks: the family modifier of 4000, the gear discs' modifier of 4010, the global
// modifier that 4009 puts under the fighter plane's key, and the chariot's ram slow.
#include "Main/Fight/Effect/EffectModifer.h"
#include "Main/Fight/Skill/SkillModifier.h"

namespace Main::Fight {

class SkillZcModifier : public SkillModifier {
public:
    static constexpr int SkillId = 4000;
    // The plane's key, which 4009 registers under (replacing 10012's modifier, and replaced by it).
    static constexpr int PlaneSkillId = 10000;

    void OnLearnSkill(SkillChooseInfo& info, int subSkillId) override;
    void OnModifyDamage(SkillChooseInfo& info, FloatNumeric& value) override;
    void OnModifySize(SkillChooseInfo& info, FloatNumeric& value) override;
    void OnModifyDefeat(SkillChooseInfo& info, FloatNumeric& value) override;
    void OnModifyLaunchContinuousNum(SkillChooseInfo& info, FloatNumeric& value) override;
    void OnModifyReduceSpeedTime(SkillChooseInfo& info, FloatNumeric& value) override;
    void OnModifyCoolDown(SkillChooseInfo& info, FloatNumeric& value) override;
    void OnModifyIgnitionTime2(SkillChooseInfo& info, const cfg::CfgSkill& skill, FloatNumeric& value) override;
    bool CanChoose(SkillChooseInfo& info, const cfg::CfgSkill& subSkill) override;
};

// Hits of the gear discs (source 4010): +30 % per pick of 4011.
class SkillZc4010Modifier : public SkillModifier {
public:
    void OnModifyDamageEx(SkillChooseInfo& info, DamageContext& hit) override;
    // Never reached: skill object speeds are asked of the main skill's modifier.
    void OnModifySpeed(SkillChooseInfo& info, FloatNumeric& value) override;
};

// Under the plane's key: the plane's cooldown -20 %.
class SkillZcGlobalModify : public SkillModifier {
public:
    void OnModifyCoolDown(SkillChooseInfo& info, FloatNumeric& value) override;
};

// The ram's slow: move speed halved.
class SkillZcReduceSpeedEffect : public EffectModifer {
public:
    void OnStartEffect(EffectInfo&, HealtherController& unit) override;
    void OnEndEffect(EffectInfo&, HealtherController& unit) override;
    void OnModifyMoveSpeed(EffectInfo&, HealtherController&, FloatNumeric& value) override;
};

}  // namespace Main::Fight
