#pragma once
// The barrage boss (69): never attacks the ordinary way; walking or standing at its line (y 2), every 5 s
// a fan of nine stun bolts at the hero's side and every 7 s a salvo of ten shots at the wall's top edge.
#include "Main/Fight/ZombieSkill/ISkillHandler.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/sched/Routine.h"

namespace Main::Fight {

class Zombie69SkillHandler : public ISkillHandler {
public:
    static constexpr const char* Key = "zs";
    static constexpr const char* StopFlag = "zs69";
    static constexpr float StopLineY = 2;
    void OnInit(HealtherController& healtherController) override;
};

class Zombie69SkillMono : public eng::Component {
public:
    static constexpr float Trigger1Period = 5, Trigger2Period = 7;
    static constexpr const char* AttackAnim = "gongji";
    static constexpr const char* ShotName = "69";
    static constexpr float ShotUp = 5, ShotLength = 30, ShotSpeed = 5;
    static constexpr int FanCount = 9;
    static constexpr float FanDegrees = 8, StunSeconds = 2;
    static constexpr int SalvoCount = 10;
    static constexpr float SalvoGap = 0.1f;

    void Set(HealtherController& healtherController);
    void Trigger1();
    void Trigger2();
    eng::Routine Trigger2Impl();

private:
    HealtherController* Boss() const;
    // The top edge of the house's box (world y); -8 without a house.
    static float HouseTop();

    eng::Handle<HealtherController> _healtherController;
};

}  // namespace Main::Fight
