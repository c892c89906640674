#pragma once
// The haste aura (12: radius 1.5, 35: radius 2.5): every 5 s the other zombies within its radius run at
// double speed for 3 s.
#include "Main/Fight/ZombieSkill/ISkillHandler.h"
#include "Main/Fight/ZombieSkill/IntervalTriggerSkillMono.h"

namespace Main::Fight {

class Zombie12SkillHandler : public ISkillHandler {
public:
    static constexpr const char* Key = "skill";
    static constexpr float Interval = 5;
    explicit Zombie12SkillHandler(float radius) : _radius(radius) {}
    void OnInit(HealtherController& healtherController) override;

    float _radius;
};

class Zombie12SkillMono : public IntervalTriggerSkillMono {
public:
    static constexpr const char* EffectKey = "zskill12";
    static constexpr float EffectSeconds = 3;
    static constexpr int SpeedPct = 100;
    static constexpr int MaxUnits = 50;

    Zombie12SkillMono* Set(float radius) {
        _radius = radius;
        return this;
    }
    using IntervalTriggerSkillMono::Set;

protected:
    void OnTriggerSkill() override;

private:
    float _radius = 0;
};

}  // namespace Main::Fight
