#pragma once
// The teleporter (53, 60): every 5 to 8 s it vanishes, reappears at a random place in the upper field and
// fires three shots down (straight and +-10 degrees). Without its vanishing animation it stays where it is.
#include "Main/Fight/ZombieSkill/ISkillHandler.h"
#include "Main/Fight/ZombieSkill/IntervalTriggerSkillMono.h"

namespace Main::Fight {

class Zombie53SkillHandler : public ISkillHandler {
public:
    static constexpr const char* Key = "zs";
    void OnInit(HealtherController& healtherController) override;
};

class Zombie53SkillMono : public IntervalTriggerSkillMono {
public:
    static constexpr const char* StopFlag = "sk";
    static constexpr const char* VanishAnim = "xiaoshi";
    static constexpr const char* AppearAnim = "xiaoshi2";
    static constexpr const char* ShotName = "53";
    static constexpr int MinY = -2, MaxY = 3;
    static constexpr int ShotCount = 3;
    static constexpr float FanDegrees = 10, ShotLength = 20;

protected:
    void OnTriggerSkill() override;

private:
    void Appear();
    void Fire();
};

}  // namespace Main::Fight
