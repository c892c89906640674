#pragma once
// The battle record of a mercenary, built from the player's mercenary record.
#include "Main/Fight/Healther.h"
#include "Save/YongBingInst.h"

namespace Main::Fight {

class YongBingHealther : public Healther {
public:
    explicit YongBingHealther(const YongBingInst& inst);

    int ConfigDataId() const override { return Inst.Id; }
    // The kind's basic-attack cooldown (seconds).
    float FinalAttackCdTime() const override;

    YongBingInst Inst;
    bool IsSkill2Unlock = false, IsSkill3Unlock = false, IsSkill4Unlock = false, IsSkill5Unlock = false,
         IsSkill6Unlock = false;
};

}  // namespace Main::Fight
