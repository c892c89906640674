#pragma once
// Mercenary kind 12: a spinning hammer; skill 2 leaps to the wall and becomes a whirlwind that hunts
// zombies for P2 s (3 s more with skill 4) while the unit is parked out of reach; skill 3 the whirlwind may
// freeze (longer with skill 6), skill 5 it hits harder.
#include "Main/Fight/YongBing/YongBingAttack.h"
#include "Main/Fight/YongBing/YongBingSkill.h"

namespace Main::Fight {

class YongBing12Attack : public YongBingAttack {
public:
    static constexpr const char* LeapAnim = "tiao";
    static constexpr const char* WhirlwindTemplate = "12_2";
    static constexpr const char* StopKey = "sk";
    static constexpr float LeapTime = 0.5f;
    static constexpr float ParkX = 10000, ParkY = 10000;

    // The leap, unless stopped from attacking (then tried again P0 later).
    void TriggerSkill2() override;
    // Back from the leap: idle, at _leavePos, attacking again; the next leap P0 later.
    void Skill2Finish();
    // Seconds the whirlwind lives and the unit is away.
    float AwayTime() const;
    const eng::Vector3& LeavePos() const { return _leavePos; }

protected:
    void Awake() override;
    void Start() override;
    void OnAttackImpl(const AttackTarget& target) override;

private:
    void Arrive();
    eng::Vector3 _leavePos;
};

// The hammer: 12 units a second, spinning; F1 and a knock-back.
class YongBing12Skill1 : public YongBingSkill {
public:
    float MoveSpeed() override { return 12; }

protected:
    void OnSetTarget(const AttackTarget& target, float range) override;
    void OnCauseDamage(HealtherController& unit, DamageContext& damageContext) override;
    using YongBingSkill::OnCauseDamage;
};

// The whirlwind: hits each unit inside once a second (P1 on the ground, +30 % with skill 5) and moves to
// a random zombie every second; gone after the unit's away time.
class YongBing12Skill2 : public YongBingSkill {
public:
    static constexpr float MoveSpeedPerSecond = 6;
    // A move towards a random zombie in the map over distance / 6 s; a move already running goes on.
    void MoveToZombie();

protected:
    // Repeated damage from the start (every 1 s).
    void Awake() override;
    void Start() override;
    void OnCauseDamage(HealtherController& unit) override;
};

}  // namespace Main::Fight
