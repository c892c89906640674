/*
 * Drives the firing cycle of one main skill with named timers. CheckTrigger calls the launch
 * registered for the skill; success leads to a duration or straight to a cooldown, failure to a
 * short retry. Cooldown and retry share the CoolDownFinish timer, which leads back to
 * CheckTrigger. A pending timer is cancelled before it is set again, so the cycle keeps a single
 * wait of each name.
 */
#include "Main/Fight/Skill/SkillTrigger.h"

#include <algorithm>
#include <cstdio>

#include "Gen/Tables.h"
#include "Main/Common/GameUtils.h"
#include "Main/Fight/BattleState.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/House/HouseHealther.h"
#include "Main/Fight/Skill/SkillChooseInfo.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace Main::Fight {

namespace {
constexpr int LightningSkillId = 8000;

BattleState* Fight() { return BattleState::Current(); }
}  // namespace

std::map<int, SkillTrigger::Launch>& SkillTrigger::Launches() {
    // Built on the first call, so the table exists whichever file registers first.
    static std::map<int, Launch> launches;
    return launches;
}

// A second registration for the same id replaces the first.
void SkillTrigger::RegisterLaunch(int mainId, Launch launch) { Launches()[mainId] = std::move(launch); }

void SkillTrigger::ClearLaunches() { Launches().clear(); }

bool SkillTrigger::HasLaunch(int mainId) { return Launches().count(mainId) > 0; }

float SkillTrigger::ContinuousWait(int mainId) {
    switch (mainId) {
        case 1000:
        case 2000:
        case 3000:
        case 8000: return 0.5f;
        case 4000: return 2.8f;
        case 9000: return 0.3f;
        case 10000: return 3.0f;
        default: return 1.0f;
    }
}

void SkillTrigger::Awake() {
    // These names must match the strings given to Invoke, CancelInvoke and IsInvoking.
    Bind("CoolDownFinish", [this] { CoolDownFinish(); });
    Bind("DurationFinish", [this] { DurationFinish(); });
}

int SkillTrigger::SkillId() const { return _skillChooseInfo ? _skillChooseInfo->Skill().Id : 0; }

void SkillTrigger::StartTrigger(SkillChooseInfo& chooseInfo, float elapsedCoolDownTime) {
    _skillChooseInfo = &chooseInfo;
    const cfg::CfgSkill& row = chooseInfo.Skill();
    _attackRange = GM::GameUtils::ConvertPxToUnit(row.AttackRange);
    float rangeY = 0;
    if (BattleState* fm = Fight(); fm && fm->HouseHealtherInst) rangeY = fm->HouseHealtherInst->RangeY();
    // With a house range of 2 and a reach of 8 the limit is 10, or 9 for skill 8000. Without a
    // house the range part is 0.
    _rangeMaxY = rangeY + _attackRange - (row.Id == LightningSkillId ? 1.0f : 0.0f);
    if (elapsedCoolDownTime > 0.0f) {
        BeginCoolDown(chooseInfo.CoolDownTime(), elapsedCoolDownTime, false);
        return;
    }
    CheckTrigger();
}

void SkillTrigger::CheckTrigger() {
    if (!_skillChooseInfo) return;
    // Read once, so the first launch and its followers agree on the count even if a pick changes
    // it meanwhile.
    const int n = _skillChooseInfo->LaunchContinuousNum(1);
    if (!Trigger(0, n)) {
        _isRetrying = true;
        CancelInvoke("CoolDownFinish");
        Invoke("CoolDownFinish", RetryWait);
        return;
    }
    _isRetrying = false;
    // The configured row value picks the path, while StartDuration waits for the value from
    // Duration().
    if (_skillChooseInfo->Skill().Duration > 0)
        StartDuration();
    else
        StartCoolDown();
    if (n > 1) StartCoroutine(ContinuousTrigger(n));
}

void SkillTrigger::ExternalTrigger() {
    if (!_skillChooseInfo) return;
    const int n = _skillChooseInfo->LaunchContinuousNum(1);
    if (Trigger(0, n) && n > 1) StartCoroutine(ContinuousTrigger(n));
}

// An unregistered id or an empty function counts as a failed launch, which sends CheckTrigger into
// its retry.
bool SkillTrigger::Trigger(int continuousIndex, int continuousNum) {
    if (!_skillChooseInfo) return false;
    auto it = Launches().find(SkillId());
    if (it == Launches().end() || !it->second) return false;
    return it->second(*this, continuousIndex, continuousNum);
}

void SkillTrigger::StartDuration() {
    const float d = _skillChooseInfo->Duration();
    // Listeners get the unfloored duration: for 0.04 they are told 0.04, while the timer waits
    // 0.1.
    if (BattleState* battle = BattleState::Current()) battle->OnSkillDuration(_skillChooseInfo->Id, d);
    CancelInvoke("DurationFinish");
    Invoke("DurationFinish", std::max(d, MinWait));
}

void SkillTrigger::DurationFinish() { StartCoolDown(); }

void SkillTrigger::StartCoolDown() {
    const float c = _skillChooseInfo->CoolDownTime();
    char line[96];
    std::snprintf(line, sizeof line, "%d cooldownTime:%g", _skillChooseInfo->Id, static_cast<double>(c));
    eng::Log::Info(line);
    BeginCoolDown(c, 0.0f, true);
}

// A fresh cooldown waits at least MinWait. A resumed one waits just what remains: full 10 with 4
// elapsed sets the start to now - 4 and the end to now + 6, and an elapsed time past the full
// length waits 0.
void SkillTrigger::BeginCoolDown(float full, float elapsed, bool raiseEvent) {
    const double now = eng::Time::ScaledTime();
    const float remaining = std::max(full - elapsed, 0.0f);
    _isCoolingDown = true;
    _coolDownStartTime = now - elapsed;
    // The wait is floored; the end time shown and saved is the one waited for.
    const float wait = elapsed > 0.0f ? remaining : std::max(full, MinWait);
    _coolDownEndTime = now + wait;
    if (raiseEvent)
        if (BattleState* battle = BattleState::Current()) battle->OnSkillCoolDown(_skillChooseInfo->Id, full, full);
    CancelInvoke("CoolDownFinish");
    Invoke("CoolDownFinish", wait);
}

// The cut is a share of the full length, not of the remainder. With a full length of 10, 6 left
// and pct 0.2, 4 remain. The start moves to now - 6 to match, so elapsed and remaining still add
// up to 10.
void SkillTrigger::ReduceCoolDowningTime(float pct) {
    if (!_isCoolingDown || !_skillChooseInfo) return;
    const double now = eng::Time::ScaledTime();
    const float c = _skillChooseInfo->CoolDownTime();
    // From what really remains, so a second cut shortens the first one's end.
    const float remaining = std::max(static_cast<float>(_coolDownEndTime - now) - c * pct, 0.0f);
    _coolDownEndTime = now + remaining;
    _coolDownStartTime = _coolDownEndTime - c;
    if (BattleState* battle = BattleState::Current()) battle->OnSkillCoolDown(_skillChooseInfo->Id, c, remaining);
    CancelInvoke("CoolDownFinish");
    // Even at 0 remaining the firing goes through the timer, not through a direct call from here.
    Invoke("CoolDownFinish", remaining);
}

void SkillTrigger::CoolDownFinish() {
    // Both flags are cleared first, because CheckTrigger may set either of them again.
    _isCoolingDown = false;
    _isRetrying = false;
    CheckTrigger();
}

eng::Routine SkillTrigger::ContinuousTrigger(int continuousNum) {
    const float wait = ContinuousWait(SkillId());
    // Starts at 1 because the caller has already made launch 0. For skill 1000 with a count of 3,
    // the others come 0.5 and 1 s later. A launch that fails is skipped, and the rest still
    // follow.
    for (int i = 1; i < continuousNum; ++i) {
        co_await eng::WaitForSeconds{wait};
        Trigger(i, continuousNum);
    }
}

ZombieInstPtr SkillTrigger::JingYingBossInRange() const {
    BattleState* fm = Fight();
    return fm ? fm->RandomJingYingBossMaxY(_rangeMaxY) : nullptr;
}

ZombieInstPtr SkillTrigger::NearlyestInRange() const {
    BattleState* fm = Fight();
    return fm ? fm->NearlyestZombieMaxY(_rangeMaxY) : nullptr;
}

ZombieInstPtr SkillTrigger::RandomInRange() const {
    BattleState* fm = Fight();
    return fm ? fm->RandomZombieMaxY(_rangeMaxY) : nullptr;
}

ZombieInstPtr SkillTrigger::RandomAnywhere() const {
    BattleState* fm = Fight();
    return fm ? fm->RandomZombie() : nullptr;
}

ZombieInstPtr SkillTrigger::JingYingBossOrNearlyestInRange() const {
    if (ZombieInstPtr z = JingYingBossInRange()) return z;
    return NearlyestInRange();
}

ZombieInstPtr SkillTrigger::JingYingBossOrRandomInRange() const {
    if (ZombieInstPtr z = JingYingBossInRange()) return z;
    return RandomInRange();
}

}  // namespace Main::Fight
