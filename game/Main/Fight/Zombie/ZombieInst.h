#pragma once
// The stat record of one zombie, built from its configuration row and the battle mode's difficulty.
#include <string>

#include "Main/Fight/Healther.h"

namespace cfg {
class CfgZombie;
}

namespace Main::Fight {

class IFightMode;

class ZombieInst : public Healther {
public:
    // Health and attack are (1 + the mode's bonus for the wave) x the row's, rounded half to even; Id is a
    // fresh unique text.
    ZombieInst(const cfg::CfgZombie& data, int wave, IFightMode* mode = nullptr);

    const cfg::CfgZombie& Data() const { return *_data; }
    // Another kind's row (its id, type and look); the stats already set stay.
    void SetData(const cfg::CfgZombie& data) { _data = &data; }
    int ConfigDataId() const override;
    bool IsZombieRecord() const override { return true; }
    bool IsRemoteAttack() const override;
    float FinalAttackCdTime() const override;
    float FinalMoveSpeed() const override { return FinalSpeed; }

    int Wave = 0;
    bool IsRemote = false;
    bool IsAddExp = true;

private:
    const cfg::CfgZombie* _data;
};

using ZombieInstPtr = std::shared_ptr<ZombieInst>;

}  // namespace Main::Fight
