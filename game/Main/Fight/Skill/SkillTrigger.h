#pragma once
// The component that fires one chosen main skill, on an object named "SkillTrigger-<id>" under the fight
// manager: a firing at once, then again each time the cooldown ends. A firing is a first launch and, with
// a continuous count above 1, further launches spaced by the skill's wait. With nothing to target it
// retries every 0.5 s. A row with a configured duration starts its cooldown when the duration ends.
//
// What one launch does is a table by main id that each skill family fills (RegisterLaunch) from its own
// file; an id without a launch never fires (and so retries). Every wait counts scaled battle time.
#include <functional>
#include <map>
#include <set>
#include <string>

#include "Main/Fight/Zombie/ZombieInst.h"
#include "engine/core/Component.h"
#include "engine/sched/Routine.h"

namespace Main::Fight {

class SkillChooseInfo;

class SkillTrigger : public eng::Component {
public:
    // One launch of a main skill: false when nothing could be targeted. continuousIndex 0 is the first
    // launch of a firing.
    using Launch = std::function<bool(SkillTrigger& trigger, int continuousIndex, int continuousNum)>;

    static constexpr float RetryWait = 0.5f;
    // Cooldowns and durations waited on never go below this (seconds): a skill never fires every frame.
    static constexpr float MinWait = 0.1f;

    static std::string ObjectName(int skillId) { return "SkillTrigger-" + std::to_string(skillId); }

    // The launch table, by main skill id (filled through SkillFamilies at SkillFactory::Init).
    static void RegisterLaunch(int mainId, Launch launch);
    static void ClearLaunches();
    static bool HasLaunch(int mainId);
    // The wait before each further launch of a firing (seconds).
    static float ContinuousWait(int mainId);

    // Binds the state and the reach. elapsedCoolDownTime > 0 resumes a cooldown already that far along
    // (no event, no firing now); otherwise it fires at once.
    virtual void StartTrigger(SkillChooseInfo& chooseInfo, float elapsedCoolDownTime);
    // One firing with the cooldown cycle.
    void CheckTrigger();
    // One extra firing outside the cycle: no cooldown or duration change, no retry; its continuous
    // launches still follow.
    void ExternalTrigger();
    // One launch through the table; false when nothing could be targeted.
    bool Trigger(int continuousIndex, int continuousNum);
    // Cuts a running cooldown by pct (a fraction) of its full length; nothing outside a cooldown.
    void ReduceCoolDowningTime(float pct);
    // The end of a cooldown or retry wait: fires again.
    void CoolDownFinish();
    void StartDuration();
    void DurationFinish();
    void StartCoolDown();
    // The further launches 1 .. continuousNum - 1 of a firing, each after the skill's wait.
    eng::Routine ContinuousTrigger(int continuousNum);

    SkillChooseInfo* ChooseInfo() const { return _skillChooseInfo; }
    // The main row's id (0 before StartTrigger).
    int SkillId() const;
    bool IsCoolingDown() const { return _isCoolingDown; }
    // Engine time (scaled seconds) from which the running cooldown counts, moved earlier by cuts so that
    // now - CoolDownStartTime() is the part of CoolDownTime() already gone; valid while IsCoolingDown.
    double CoolDownStartTime() const { return _coolDownStartTime; }
    // Engine time at which the running cooldown ends; valid while IsCoolingDown.
    double CoolDownEndTime() const { return _coolDownEndTime; }
    bool IsInDuration() const { return IsInvoking("DurationFinish"); }
    bool IsRetrying() const { return _isRetrying; }

    // Reach: zombies with local y at most RangeMaxY count as within range.
    float RangeMaxY() const { return _rangeMaxY; }
    float AttackRange() const { return _attackRange; }
    // Zombie ids already aimed at (skills 1000 and 7000).
    std::set<std::string>& ShootIds() { return _shootIds; }
    // Launches counted by a family (the lightning strike's columns).
    int& TriggerCounter() { return _triggerCounter; }

    // Target helpers over the fight manager's queries (null when none).
    ZombieInstPtr JingYingBossInRange() const;
    ZombieInstPtr NearlyestInRange() const;
    ZombieInstPtr RandomInRange() const;
    ZombieInstPtr RandomAnywhere() const;
    // An elite or boss within range, else the nearest within range.
    ZombieInstPtr JingYingBossOrNearlyestInRange() const;
    // An elite or boss within range, else a random zombie within range.
    ZombieInstPtr JingYingBossOrRandomInRange() const;

protected:
    void Awake() override;

    // Starts the cooldown wait of full seconds, elapsed already gone.
    void BeginCoolDown(float full, float elapsed, bool raiseEvent);

    SkillChooseInfo* _skillChooseInfo = nullptr;  // owned by the battle, which outlives its triggers
    std::set<std::string> _shootIds;
    float _rangeMaxY = 0;
    float _attackRange = 0;
    bool _isCoolingDown = false;  // engine time 0 is a time like any other
    double _coolDownStartTime = 0.0;
    double _coolDownEndTime = 0.0;
    bool _isRetrying = false;
    int _triggerCounter = 0;

private:
    static std::map<int, Launch>& Launches();
};

}  // namespace Main::Fight
