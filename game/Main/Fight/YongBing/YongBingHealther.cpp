#include "Main/Fight/YongBing/YongBingHealther.h"

#include "Gen/CfgYongBing.h"

namespace Main::Fight {

YongBingHealther::YongBingHealther(const YongBingInst& inst)
    : Inst(inst),
      IsSkill2Unlock(inst.IsSkillUnlock(2)),
      IsSkill3Unlock(inst.IsSkillUnlock(3)),
      IsSkill4Unlock(inst.IsSkillUnlock(4)),
      IsSkill5Unlock(inst.IsSkillUnlock(5)),
      IsSkill6Unlock(inst.IsSkillUnlock(6)) {}

float YongBingHealther::FinalAttackCdTime() const { return Inst.Data().Skill1Cooldown; }

}  // namespace Main::Fight
