#pragma once
// A started battle with test launchers and fixed skill numbers, for the firing cycle and the object bases.
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "Base/Util/FloatNumeric.h"
#include "Main/Fight/Skill/SkillChooseInfo.h"
#include "Main/Fight/Skill/SkillModifier.h"
#include "Main/Fight/Skill/SkillTrigger.h"
#include "support/FightFixture.h"

namespace skill {

using namespace Main::Fight;

// Sets a skill's cooldown, duration and continuous count (each only when given).
class FixedNumbers : public SkillModifier {
public:
    float CoolDown = -1, Duration = -1;
    int Continuous = 0;
    void OnModifyCoolDown(SkillChooseInfo&, FloatNumeric& v) override {
        if (CoolDown >= 0) v.SetBase(CoolDown);
    }
    void OnModifyDuration(SkillChooseInfo&, FloatNumeric& v) override {
        if (Duration >= 0) v.SetBase(Duration);
    }
    void OnModifyLaunchContinuousNum(SkillChooseInfo&, FloatNumeric& v) override {
        if (Continuous > 0) v.SetBase(static_cast<float>(Continuous));
    }
};

// Every launch: (seconds since the fixture's clock start, index, count); answers Succeed.
struct LaunchLog {
    std::vector<std::tuple<double, int, int>> Calls;
    bool Succeed = true;
    std::function<bool(SkillTrigger&, int, int)> Then;  // runs after logging when set; its answer wins
};

class SkillTest : public fight::FightTest {
protected:
    void SetUp() override {
        FightTest::SetUp();
        M = &Start();
        M->OnSkillCoolDownEvent.Add(
            [this](int id, float full, float rest) { CoolDowns.emplace_back(Now(), id, full, rest); });
        M->OnSkillDurationEvent.Add([this](int id, float d) { Durations.emplace_back(Now(), id, d); });
    }

    // Seconds of battle time since the fixture started the clock (T0()).
    double Now() const { return eng::Time::ScaledTime() - _t0; }
    void T0() { _t0 = eng::Time::ScaledTime(); }

    std::shared_ptr<LaunchLog> LogLaunches(int mainId) {
        auto log = std::make_shared<LaunchLog>();
        SkillTrigger::RegisterLaunch(mainId, [this, log](SkillTrigger& t, int i, int n) {
            log->Calls.emplace_back(Now(), i, n);
            if (log->Then) return log->Then(t, i, n);
            return log->Succeed;
        });
        return log;
    }
    std::shared_ptr<FixedNumbers> Fix(int mainId, float coolDown, float duration = -1, int continuous = 0) {
        auto fixed = std::make_shared<FixedNumbers>();
        fixed->CoolDown = coolDown;
        fixed->Duration = duration;
        fixed->Continuous = continuous;
        SkillFactory::RegisterSkillModifier(mainId, fixed);
        return fixed;
    }
    // Learns the skill as a level-up pick does; the clock starts there.
    SkillTrigger& Learn(int mainId, float elapsedCoolDownTime = 0) {
        T0();
        M->ChooseSkill(mainId, elapsedCoolDownTime);
        SkillTrigger* trigger = M->SkillTrigger(mainId);
        EXPECT_NE(trigger, nullptr);
        return *trigger;
    }

    FightManager* M = nullptr;
    std::vector<std::tuple<double, int, float, float>> CoolDowns;  // time, id, full, remaining
    std::vector<std::tuple<double, int, float>> Durations;         // time, id, duration

private:
    double _t0 = 0;
};

}  // namespace skill
