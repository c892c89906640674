#pragma once
// The digger boss (71): walks 7 s, then stands and sweeps three killing beams at the hero (each after a
// 2 s warning, swinging 5 degrees over 2 s), stands 5 s, then goes underground for 8 s, wandering, healing
// 2 % a second and bringing up four burrowers every 2 s; it surfaces and walks 7 s again. It never attacks
// the ordinary way.
#include "Main/Fight/ZombieSkill/ISkillHandler.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider2D.h"
#include "engine/sched/Routine.h"
#include "engine/tween/Tween.h"

namespace Main::Fight {

class Zombie71SkillHandler : public ISkillHandler {
public:
    static constexpr const char* Key = "zs71";
    static constexpr float StopLineY = 2;
    void OnInit(HealtherController& healtherController) override;
    // A dead boss sweeps, digs and summons no more.
    void OnDead(HealtherController& healtherController, DamageContext& damageContext) override;
};

class Zombie71SkillMono : public eng::Component {
public:
    static constexpr const char* Flag = "zs";
    static constexpr float WalkSeconds = 7, StandSeconds = 5, UndergroundSeconds = 8;
    static constexpr const char* WarningPath = "Prefabs/Fight/ZombieSkill/67_jg";
    static constexpr const char* BeamPath = "Prefabs/Fight/ZombieSkill/71";
    static constexpr int Sweeps = 3;
    static constexpr float BeamUp = 4.3f, WarningSeconds = 2, SweepSeconds = 2, SweepDegrees = 5;
    static constexpr const char* UndergroundMoveAnim = "dixia yidong";
    static constexpr const char* DigInAnim = "jin tu";
    static constexpr const char* SurfaceMoveAnim = "yidong";
    static constexpr const char* DigOutAnim = "chu tu";
    static constexpr float MinX = -2.4f, MaxX = 2.4f;
    static constexpr int MinY = 2, MaxY = 3;
    static constexpr float HealPct = 0.02f;
    static constexpr int Burrower = 22, BurrowersPerCall = 4;
    static constexpr float HealPeriod = 1, SummonPeriod = 2;

    void Set(HealtherController& healtherController);
    void Trigger1();
    eng::Routine Trigger1Jg();
    void Trigger2();
    void RandomMove();
    void AddHealth();
    void GenZombie();
    void Skill2Finish();

    bool IsSweeping() const { return _sweep.IsRunning(); }
    // Stops every timer, the sweep with its warning and beam, and the wandering.
    void StopAll();

protected:
    void OnDestroy() override;

private:
    HealtherController* Boss() const;
    // Ends a running sweep and its warning and beam.
    void StopSweep();

    eng::Handle<HealtherController> _healtherController;
    eng::RoutineHandle _sweep;
    eng::Handle<eng::GameObject> _warning, _beam;
    eng::TweenPtr _move;
};

// On each beam of boss 71: whatever it touches while it lives dies.
class Zombie71JiGuang : public eng::Component, public eng::IContactHandler2D {
public:
    void Set(HealtherController& boss);
    void OnTriggerEnter2D(eng::Collider2D& other) override;

private:
    eng::Handle<HealtherController> _healtherController;
};

}  // namespace Main::Fight
