#pragma once
// The fighting-unit controller on a zombie's object. The battle controller creates zombies through
// FightManager::CreateZombie, which gives the controller its record and calls the operations below in order.
//
// Children it binds: those of HealtherController.
#include <memory>

#include "Main/Fight/HealtherController.h"
#include "Main/Fight/Zombie/ZombieInst.h"

namespace Main::Fight {

class ZombieController : public HealtherController {
public:
    static constexpr float DefaultMoveTargetY = -8;

    std::shared_ptr<ZombieInst> ZombieRecord() const { return std::dynamic_pointer_cast<ZombieInst>(healther); }
    void SetRecord(const std::shared_ptr<ZombieInst>& record) { healther = record; }
    // A ranged kind's attack part.
    virtual void LoadRemoteAttackPrefab() {}
    // The y the zombie walks down to.
    void SetMoveTargetY(float y) { _moveTargetY = y; }
    float MoveTargetY() const { return _moveTargetY; }
    // After the record is set and placed, before the mode's OnInitZombie.
    virtual void OnInit() {}

protected:
    float _moveTargetY = DefaultMoveTargetY;
};

}  // namespace Main::Fight
