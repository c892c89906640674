#pragma once
// The paralysis fan (36): every 5 to 7 s three shots fan out towards the hero (0 and +-25 degrees),
// 25 units at 3 units a second; each paralyses what it hits for 5 s.
#include "Main/Fight/ZombieSkill/ISkillHandler.h"
#include "Main/Fight/ZombieSkill/IntervalTriggerSkillMono.h"

namespace Main::Fight {

class Zombie36SkillHandler : public ISkillHandler {
public:
    static constexpr const char* Key = "skill";
    void OnInit(HealtherController& healtherController) override;
};

class Zombie36SkillMono : public IntervalTriggerSkillMono {
public:
    static constexpr const char* ShotName = "36_2";
    static constexpr int ShotCount = 3;
    static constexpr float FanDegrees = 25;
    static constexpr float Length = 25, Speed = 3;
    static constexpr float ParalysisSeconds = 5;

protected:
    void OnTriggerSkill() override;
};

}  // namespace Main::Fight
