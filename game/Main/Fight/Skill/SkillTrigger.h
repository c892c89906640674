#pragma once
// The component that fires one chosen main skill, on an object named "SkillTrigger-<id>". The firing loop
// itself belongs to the skill families; this base binds the state, keeps the cooldown clock and raises
// the battle's skill events.
#include <string>

#include "engine/core/Component.h"

namespace Main::Fight {

class SkillChooseInfo;

class SkillTrigger : public eng::Component {
public:
    static std::string ObjectName(int skillId) { return "SkillTrigger-" + std::to_string(skillId); }

    // Binds the state; elapsedCoolDownTime > 0 resumes a cooldown already that far along.
    virtual void StartTrigger(SkillChooseInfo& chooseInfo, float elapsedCoolDownTime);

    SkillChooseInfo* ChooseInfo() const { return _skillChooseInfo; }
    bool IsCoolingDown() const { return _isCoolingDown; }
    // Engine time (scaled seconds) when the running cooldown started; valid while IsCoolingDown.
    double CoolDownStartTime() const { return _coolDownStartTime; }

protected:
    // Starts a cooldown of full seconds, already elapsed seconds along; raises OnSkillCoolDown(id, full, rest).
    void BeginCoolDown(float full, float elapsed = 0.0f);
    void EndCoolDown() { _isCoolingDown = false; }
    // A running cooldown was shortened: raises OnSkillCoolDown(id, full, remaining).
    void RaiseCoolDownShortened(float full, float remaining);
    // An active duration started: raises OnSkillDuration(id, duration).
    void RaiseDuration(float duration);

    SkillChooseInfo* _skillChooseInfo = nullptr;  // owned by the battle, which outlives its triggers
    bool _isCoolingDown = false;
    double _coolDownStartTime = 0.0;
};

}  // namespace Main::Fight
