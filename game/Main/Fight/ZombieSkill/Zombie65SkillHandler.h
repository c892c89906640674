#pragma once
// The splitting boss (65): each death below the fifth generation makes two pieces at half health, faster
// and smaller, 2 to each side; pieces shoot from y 2 (the fifth generation walks to the wall at speed 4).
// No piece gives experience; the boss reward comes once the whole tree of up to 31 is gone.
#include <memory>

#include "Main/Fight/ZombieSkill/ISkillHandler.h"
#include "engine/core/Handle.h"
#include "engine/sched/Routine.h"

namespace Main::Fight {

class BattleState;
class ZombieController;
class ZombieInst;

class Zombie65SkillHandler : public ISkillHandler {
public:
    static constexpr int SplitMaxNo = 5;
    static constexpr int Kind = 65;
    static constexpr float StopLineY = 2, Spread = 2, MoveSeconds = 0.5f, AttackDelay = 0.5f;
    static constexpr float SpeedFactor = 1.2f, LastSpeed = 4, ScaleStep = 0.1f;

    explicit Zombie65SkillHandler(int splitNo) : _splitNo(splitNo) {}

    void OnInit(HealtherController& healtherController) override;
    void OnDeadDestory(HealtherController& healtherController) override;

    int SplitNo() const { return _splitNo; }
    // Waits, then one attack at once, if the piece still lives.
    static eng::Routine MoveFinishAttack(eng::Handle<ZombieController> controller);

private:
    // Pieces made (0 to 2).
    int Split(BattleState& fm, HealtherController& dying, const ZombieInst& record);

    int _splitNo;
};

}  // namespace Main::Fight
