#pragma once
// The turtle (63): when a hit takes it to 80, 60, 40 or 20 % of its maximum (the highest new threshold
// only) it withdraws into its shell for 5 s: it stands still, heals 3 % a second, takes half as much again
// from electric hits and a tenth from any other. A threshold crossed while the shell is closed is used up.
#include "Main/Fight/Effect/EffectModifer.h"
#include "Main/Fight/ZombieSkill/ISkillHandler.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Main::Fight {

class Zombie63SkillHandler : public ISkillHandler {
public:
    static constexpr const char* Key = "zs63";
    static constexpr const char* EffectKey = "zs63_e";

    void OnReduceHealth(HealtherController& healtherController, DamageContext& damageContext) override;
    // Uses the threshold of pct: true when it was still unused (a shell starts unless one is closed).
    bool CheckTriggerSkill(HealtherController& healtherController, int pct);
};

// The closed shell: the stop flag "zs63", the damage effect, the heal repeats; gone after 5 s.
class Zombie63SkillMono : public eng::Component {
public:
    static constexpr float ShellSeconds = 5.0f;

    void Set(HealtherController& healtherController);
    void AddHealth();
    void Finish();

private:
    eng::Handle<HealtherController> _healtherController;
};

// In the shell: electric hits +50 %, any other hit -90 % (final).
class Zombie63SkillEffectModifier : public EffectModifer {
public:
    bool IsNegative() override { return false; }
    void OnModifyDamageEx(EffectInfo&, DamageContext& damageContext) override;
};

}  // namespace Main::Fight
