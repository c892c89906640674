#pragma once
// The sprinter (6, 29): every 3 to 5 whole seconds it runs at triple speed for 2 s.
#include "Main/Fight/ZombieSkill/ISkillHandler.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Main::Fight {

class Zombie6SkillHandler : public ISkillHandler {
public:
    static constexpr const char* Key = "skill";
    void OnInit(HealtherController& healtherController) override;
};

class Zombie6SkillMono : public eng::Component {
public:
    static constexpr const char* EffectKey = "zskill6";
    static constexpr float EffectSeconds = 2;
    static constexpr int SpeedPct = -200;  // move speed +200 %
    static constexpr int MinSeconds = 3, MaxSeconds = 5;

    void Set(HealtherController& healtherController);
    void OnTriggerSkill();

private:
    void Schedule();
    eng::Handle<HealtherController> _healtherController;
};

}  // namespace Main::Fight
