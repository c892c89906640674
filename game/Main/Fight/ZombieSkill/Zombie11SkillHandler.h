#pragma once
// The healer (11): every 2 s up to treatNum wounded zombies in the field (itself included) heal treatPct
// of their maximum at once and every second for 4 s.
#include "Main/Fight/ZombieSkill/ISkillHandler.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Main::Fight {

class Zombie11SkillHandler : public ISkillHandler {
public:
    static constexpr const char* Key = "skill";
    Zombie11SkillHandler(int treatNum, float treatPct) : _treatNum(treatNum), _treatPct(treatPct) {}
    void OnInit(HealtherController& healtherController) override;

    int _treatNum;
    float _treatPct;
};

class Zombie11SkillMono : public eng::Component {
public:
    static constexpr float Interval = 2;
    static constexpr float HealSeconds = 4;

    void Set(HealtherController& healtherController, int treatNum, float treatPct);
    void Trigger();

private:
    eng::Handle<HealtherController> _healtherController;
    int _treatNum = 0;
    float _treatPct = 0;
};

}  // namespace Main::Fight
