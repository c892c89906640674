#pragma once
// The paralysis thrower (62): every 4 s, while it is above y -6, it winds up for 1 s and throws a shot at
// the hero that paralyses what it hits for 2 s.
#include "Main/Fight/ZombieSkill/ISkillHandler.h"
#include "Main/Fight/ZombieSkill/IntervalTriggerSkillMono.h"
#include "engine/sched/Routine.h"

namespace Main::Fight {

class Zombie62SkillHandler : public ISkillHandler {
public:
    static constexpr const char* Key = "zs";
    static constexpr float Interval = 4;
    void OnInit(HealtherController& healtherController) override;
};

class Zombie62SkillMono : public IntervalTriggerSkillMono {
public:
    static constexpr float MinY = -6;  // the stop line + 2
    static constexpr const char* WindUpAnim = "yuancheng";
    static constexpr const char* Sound = "weapon4";
    static constexpr const char* ShotName = "62";
    static constexpr float WindUpSeconds = 1, OffsetY = 3, ParalysisSeconds = 2;

    eng::Routine TriggerJiGuang();

protected:
    void OnTriggerSkill() override;
};

}  // namespace Main::Fight
