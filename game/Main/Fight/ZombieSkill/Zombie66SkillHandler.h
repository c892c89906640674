#pragma once
// The controller boss (66): from its line at y 2, every 6.5 to 8.5 s while the player has a turret or a
// mercenary, it winds up for 1.5 s and either sends a mercenary away for good (crystal 235 may protect)
// or throws a paralysis bolt at a turret or mercenary.
#include "Main/Fight/ZombieSkill/ISkillHandler.h"
#include "Main/Fight/ZombieSkill/IntervalTriggerSkillMono.h"

namespace Main::Fight {

class Zombie66SkillHandler : public ISkillHandler {
public:
    static constexpr const char* Key = "zs";
    static constexpr float StopLineY = 2, MinInterval = 6.5f, MaxInterval = 8.5f;
    void OnInit(HealtherController& healtherController) override;
};

class Zombie66SkillMono : public IntervalTriggerSkillMono {
public:
    static constexpr const char* AttackAnim = "gongji";
    static constexpr float KeyFrameSeconds = 1.5f;
    static constexpr const char* Sound = "操控者BOSS放技能瞬间50%概率";
    static constexpr int SoundChance = 50;
    static constexpr int ProtectCrystal = 235;
    static constexpr const char* SendAwayName = "66_chuansong";
    static constexpr float SendAwaySeconds = 2, SendAwayScale = 0.2f;
    static constexpr const char* BoltName = "66_2";
    static constexpr float BoltUp = 4, BoltLength = 20, BoltSpeed = 5, ParalysisSeconds = 10;

    void AttackKeyFrame();
    // The crystals' protection against the send-away, in percent points (0 without crystal 235).
    static float Protection();
    // The send-away with a protection draw (0 to 99): nothing when protected, else a random mercenary goes.
    void SendAway(int protectionDraw);
    // A paralysis bolt at a random turret or mercenary (turrets first in the draw's list).
    void Paralyse();

protected:
    void OnTriggerSkill() override;
};

}  // namespace Main::Fight
