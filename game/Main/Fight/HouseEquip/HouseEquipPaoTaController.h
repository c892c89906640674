#pragma once
// The fighting unit of a mounted turret (its "Controller" child): a status effect that stops its attack
// stops the turret's device under the key "sk", and resuming clears the key.
#include "Main/Fight/HealtherController.h"

namespace GM {

class HouseEquipPaoTaController : public Main::Fight::HealtherController {
public:
    static constexpr const char* StopKey = "sk";

protected:
    void OnStopAttack() override;
    void OnResumeAttack() override;
};

}  // namespace GM
