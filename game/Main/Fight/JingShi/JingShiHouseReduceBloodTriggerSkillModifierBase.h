#pragma once
// Crystals that act each time the wall has lost a further number of whole percents of its maximum health,
// each member crystal counting on its own.
#include "Main/Fight/JingShi/JingShiModifier.h"

class JingShiInst;

namespace Main::Fight {

class JingShiHouseReduceBloodTriggerSkillModifierBase : public JingShiModifier {
public:
    // For each member in order: adds pct to the member's counter on the house, then triggers once per
    // whole step the counter holds, keeping the rest. A step below 1 never triggers.
    void OnHouseReducePctHealth(JingShiCombineInst& group, HealtherController& house, int pct) override;
    // The member's step in whole percents.
    virtual int TriggerPct(JingShiInst& member, HealtherController& house) = 0;
    virtual void OnTrigger(JingShiInst& member, HealtherController& house) = 0;

    // The house's int skill value that counts a member's percents (one per data id and quality).
    static int CounterKey(const JingShiInst& member);
};

}  // namespace Main::Fight
