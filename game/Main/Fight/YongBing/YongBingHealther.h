#pragma once
// The battle record of a mercenary, built from the player's mercenary record.
#include <memory>

#include "Main/Fight/DamageContext.h"
#include "Main/Fight/Healther.h"
#include "Save/YongBingInst.h"

namespace Main::Fight {

class YongBingHealther : public Healther, public std::enable_shared_from_this<YongBingHealther> {
public:
    explicit YongBingHealther(const YongBingInst& inst);

    int ConfigDataId() const override { return Inst.Id; }
    // The kind's basic-attack cooldown (seconds).
    float FinalAttackCdTime() const override;

    // One hit of this mercenary: the inherit fraction of its quality and star x the hero's final attack x
    // damageFactor, typed by the kind's property, from this record (no skill row).
    DamageContext Damage(float damageFactor);
    // The flag of skill n (2 to 6); false for any other n.
    bool Skill(int n) const;

    YongBingInst Inst;
    bool IsSkill2Unlock = false, IsSkill3Unlock = false, IsSkill4Unlock = false, IsSkill5Unlock = false,
         IsSkill6Unlock = false;
};

using YongBingHealtherPtr = std::shared_ptr<YongBingHealther>;

}  // namespace Main::Fight
