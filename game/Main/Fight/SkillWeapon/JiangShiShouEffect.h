#pragma once
// Weapon 3's mark and its poison. With skill 2 the mark's start adds the "zhongdu" visual at the head and a
// poison under the mark's key, which hits 10 % of the zombie's maximum health at once and every second; the
// mark's end removes both. A renewed mark keeps the running poison.
#include "Main/Fight/Effect/EffectModifer.h"
#include "Main/Fight/Skill/SkillIntervalDamageMono.h"

namespace Main::Fight {

class JiangShiShouEffectModifier final : public EffectModifer {
public:
    static constexpr const char* VisualName = "zhongdu";
    static constexpr const char* VisualTemplate = "Prefabs/Fight/EffectZhongDu";
    static constexpr float VisualRaise = 0.3f;
    static constexpr float PoisonInterval = 1;

    void OnStartEffect(EffectInfo& info, HealtherController& zombie) override;
    void OnEndEffect(EffectInfo& info, HealtherController& zombie) override;
};

class JiangShiShouEffectMono final : public SkillIntervalDamageMono {
public:
    static constexpr float HealthMaxFactor = 0.1f;
    static constexpr int SourceSkillId = 1;

protected:
    void OnCauseDamage() override;
};

}  // namespace Main::Fight
