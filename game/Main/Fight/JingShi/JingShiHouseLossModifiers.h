#pragma once
// Crystals that answer the wall losing health: a fighter plane per step (73, 96, 119), a run of war chariots
// per twenty percents (97), and a war chariot per four percents (74).
#include "Main/Fight/JingShi/JingShiHouseReduceBloodTriggerSkillModifierBase.h"
#include "engine/core/Component.h"
#include "engine/sched/Routine.h"

namespace Main::Fight {

// 73, 96, 119: every step of 100 x the member's own value (at least 1) the learned plane fires once, or,
// unlearned, a plane flies at a zombie no higher than y 3.3.
class JingShi73Modifier : public JingShiHouseReduceBloodTriggerSkillModifierBase {
public:
    static constexpr float TargetMaxY = 3.3f;
    int TriggerPct(JingShiInst& member, HealtherController& house) override;
    void OnTrigger(JingShiInst& member, HealtherController& house) override;
};

// 97: every twenty percents, a routine of its own sends the member's value (rounded) in chariots.
class JingShi97Modifier : public JingShiHouseReduceBloodTriggerSkillModifierBase {
public:
    static constexpr int Step = 20;
    int TriggerPct(JingShiInst& member, HealtherController& house) override;
    void OnTrigger(JingShiInst& member, HealtherController& house) override;
};

// The crystal-97 routine, on its own object "jingshi97skill" under the fight manager.
class JingShi97SkillMono : public eng::Component {
public:
    static constexpr const char* ObjectName = "jingshi97skill";
    static constexpr const char* Audio = "战车技能瞬间";
    static constexpr float Interval = 3;  // battle seconds between chariots
    static constexpr float EdgeInset = 1.5f;

    // Starts TriggerImpl(num) on this component.
    void Trigger(int num);
    // The sound, num chariots Interval apart at y -10, then the routine's object is destroyed.
    eng::Routine TriggerImpl(int num);
};

// 74: the wall's percents lost add up under the house's float value 200074; each 4 of them (the rounded
// total above 3) send a chariot. Its parameter is not read.
class JingShi74Modifier : public JingShiModifier {
public:
    static constexpr int CounterKey = 200074;
    static constexpr float EdgeInset = 3;
    void OnHouseReducePctHealth(JingShiCombineInst& group, HealtherController& house, int pct) override;
};

}  // namespace Main::Fight
