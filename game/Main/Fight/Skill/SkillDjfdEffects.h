#pragma once
// The freezing missile's status effects. Both are negative effects. Without a learned 2000 they skip every
// level and sub-skill test.
#include "Main/Fight/Effect/EffectModifer.h"

namespace Main::Fight {

// Slow: the move speed's base x 0.3 while it lasts. At its end, with 2005 picked, a 51 % chance of a 3 s
// SkillDjfdFrozeEffect under this key + "-froze".
class SkillDjfdJianSuEffect final : public EffectModifer {
public:
    static constexpr float SpeedFactor = 0.3f;
    void OnStartEffect(EffectInfo& info, HealtherController& unit) override;
    void OnEndEffect(EffectInfo& info, HealtherController& unit) override;
    void OnModifyMoveSpeed(EffectInfo& info, HealtherController& unit, FloatNumeric& value) override;
};

// Freeze, held under its key. Above level 30 it lasts 2 s longer. Above level 21 a 2000 hit on the frozen
// zombie drops an ice storm; when the zombie dies, 2008 explodes it and 2011 fires missiles from the body.
class SkillDjfdFrozeEffect final : public EffectModifer {
public:
    void OnStartEffect(EffectInfo& info, HealtherController& unit) override;
    void OnEndEffect(EffectInfo& info, HealtherController& unit) override;
    void OnModifyDamage(EffectInfo& info, HealtherController& unit, FloatNumeric& value) override;
    void OnModifyDamageEx(EffectInfo& info, DamageContext& hit) override;
    void OnDead(EffectInfo& info, HealtherController& unit) override;
    // Missiles fired from the body of a zombie that dies frozen: 3, or 5 above level 17.
    static int DeathMissileCount(int level) { return level > 17 ? 5 : 3; }
};

}  // namespace Main::Fight
