#pragma once
// The zigzag flyer (1, 24): walks down in arcs of 2 units that bulge to alternate sides (never past the
// field's edges), and ground skills miss it. At move speed 0 (a full slow) it waits in place; once it can
// move again the next arc starts where it stands.
#include "Main/Fight/ZombieSkill/ISkillHandler.h"
#include "engine/core/Vector.h"

namespace Main::Fight {

class Zombie1SkillHandler : public ISkillHandler {
public:
    static constexpr float ArcHeight = 2.0f;
    static constexpr float SideOffset = 2.0f;
    static constexpr float EdgeRoom = 1.5f;
    static constexpr float ExpScale = 1.3f;

    void OnInit(HealtherController& healtherController) override;
    void OnModifyDamage(HealtherController& healtherController, DamageContext& damageContext) override;
    void OnRecoveryMove(HealtherController& healtherController) override { NewTargetPos(healtherController); }
    void OnMoveControlFinish(HealtherController& healtherController) override { NewTargetPos(healtherController); }
    bool OnFixedUpdateMove(HealtherController& healtherController) override;

    // The next arc from where the unit stands.
    void NewTargetPos(HealtherController& healtherController);

    eng::Vector2 _startPos, _targetPos, _controlPoint;
    bool _isControlPointLeft = false;
    float _duration = 0;
    float _timer = 0;

private:
    bool _waiting = false;  // held at speed 0: a new arc when the unit can move
};

}  // namespace Main::Fight
