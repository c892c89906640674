#pragma once
// The summoner with armour piercing (8: ignores 50 % of defence, 31: all of it): every 3 to 5 s it calls
// 2 to 4 zombies of kind 7 at the hero's battle level around itself.
#include "Main/Fight/ZombieSkill/ISkillHandler.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Main::Fight {

class Zombie8SkillHandler : public ISkillHandler {
public:
    static constexpr const char* Key = "zs8";
    explicit Zombie8SkillHandler(float ignoreTargetDefensePct) : _ignoreTargetDefensePct(ignoreTargetDefensePct) {}

    void OnInit(HealtherController& healtherController) override;
    void OnModifyTargetDefense(HealtherController& attacker, Healther& target, FloatNumeric& defense) override;

    float _ignoreTargetDefensePct;
};

class Zombie8SkillMono : public eng::Component {
public:
    static constexpr int SummonKind = 7;
    static constexpr const char* SummonTemplate = "Prefabs/Fight/Zombie/7";
    static constexpr float MinSeconds = 3, MaxSeconds = 5;
    static constexpr int MinCount = 2, MaxCount = 4;

    void Set(HealtherController& healtherController);
    void OnTriggerSkill();

private:
    void Schedule();
    eng::Handle<HealtherController> _healtherController;
};

}  // namespace Main::Fight
