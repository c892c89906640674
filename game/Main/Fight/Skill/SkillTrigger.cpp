#include "Main/Fight/Skill/SkillTrigger.h"

#include "Main/Fight/BattleState.h"
#include "Main/Fight/Skill/SkillChooseInfo.h"
#include "engine/time/Time.h"

namespace Main::Fight {

void SkillTrigger::StartTrigger(SkillChooseInfo& chooseInfo, float elapsedCoolDownTime) {
    _skillChooseInfo = &chooseInfo;
    if (elapsedCoolDownTime > 0.0f) BeginCoolDown(chooseInfo.CoolDownTime(), elapsedCoolDownTime);
}

void SkillTrigger::BeginCoolDown(float full, float elapsed) {
    _isCoolingDown = true;
    _coolDownStartTime = eng::Time::ScaledTime() - elapsed;
    if (auto* battle = BattleState::Current(); battle && _skillChooseInfo)
        battle->OnSkillCoolDown(_skillChooseInfo->Id, full, full - elapsed);
}

void SkillTrigger::RaiseCoolDownShortened(float full, float remaining) {
    if (auto* battle = BattleState::Current(); battle && _skillChooseInfo)
        battle->OnSkillCoolDown(_skillChooseInfo->Id, full, remaining);
}

void SkillTrigger::RaiseDuration(float duration) {
    if (auto* battle = BattleState::Current(); battle && _skillChooseInfo)
        battle->OnSkillDuration(_skillChooseInfo->Id, duration);
}

}  // namespace Main::Fight
