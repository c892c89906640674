/*
 * Counts the wall's lost percents for the members of a group and turns full steps into calls of
 * the subclass's OnTrigger. The counters live on the house under CounterKey, so the rest of a step
 * carries over to the next loss.
 */
#include "Main/Fight/JingShi/JingShiHouseReduceBloodTriggerSkillModifierBase.h"

#include "Main/Fight/HealtherController.h"
#include "Main/Fight/JingShi/JingShiCombineInst.h"
#include "Save/JingShiInst.h"
#include "engine/log/Log.h"

namespace Main::Fight {

// Data id 73 at quality 5 gives 930005. Members alike in both numbers share one counter, and each
// adds pct to it.
int JingShiHouseReduceBloodTriggerSkillModifierBase::CounterKey(const JingShiInst& member) {
    return member.DataId * 10000 + member.Quality + 200000;
}

void JingShiHouseReduceBloodTriggerSkillModifierBase::OnHouseReducePctHealth(JingShiCombineInst& group,
                                                                             HealtherController& house, int pct) {
    // A copy: a trigger may start further battle work before the loop ends.
    const auto members = group.MergeInsts;
    for (const auto& member : members) {
        if (!member) continue;
        const int key = CounterKey(*member);
        int count = house.AddSkillIntValue(key, pct);
        const int step = TriggerPct(*member, house);
        if (step < 1) {
            eng::Log::Warning("crystal " + std::to_string(member->DataId) + " quality " +
                              std::to_string(member->Quality) + ": a step of " + std::to_string(step) +
                              " % never triggers");
            continue;
        }
        // The rest is stored before each trigger runs: a count of 45 with step 20 triggers at 25
        // and at 5, then keeps 5.
        while (count >= step) {
            count -= step;
            house.SetSkillIntValue(key, count);
            OnTrigger(*member, house);
        }
    }
}

}  // namespace Main::Fight
