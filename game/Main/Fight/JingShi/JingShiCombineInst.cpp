/*
 * Sorts the crystals socketed in a set of equipment pieces into groups of one kind and adds up
 * their parameters. Group fills the member lists first and calls CalParams once per group at the
 * end, since the sums need the full lists.
 */
#include "Main/Fight/JingShi/JingShiCombineInst.h"

#include "Gen/CfgJingShi.h"
#include "Save/EquipInst.h"
#include "engine/log/Log.h"

std::vector<std::shared_ptr<Main::Fight::JingShiCombineInst>> Main::Fight::JingShiCombineInst::Group(
    const std::vector<EquipInst*>& pieces) {
    std::vector<std::shared_ptr<JingShiCombineInst>> result;
    // Two maps keep the id ranges apart: a crystal with group id 5 and an ungrouped one with data
    // id 5 land in different groups.
    std::map<int, std::shared_ptr<JingShiCombineInst>> byDataId, bySameId;
    for (EquipInst* piece : pieces) {
        for (const auto& crystal : piece->JingShiInsts()) {
            if (!crystal) continue;
            const int sameId = crystal->Data().SameId;
            auto& map = sameId > 0 ? bySameId : byDataId;
            // The lookup inserts a null pointer for a new key, and writing through the reference
            // below fills that same map entry.
            auto& combine = map[sameId > 0 ? sameId : crystal->DataId];
            if (!combine) {
                combine = std::make_shared<JingShiCombineInst>();
                combine->DataId = crystal->DataId;
                result.push_back(combine);
            }
            combine->MergeInsts.push_back(crystal);
        }
    }
    for (const auto& combine : result) combine->CalParams();
    return result;
}

void Main::Fight::JingShiCombineInst::CalParams() {
    Params.clear();
    if (MergeInsts.empty() || !MergeInsts.front()) return;
    const size_t count = MergeInsts.front()->Params().size();
    Params.assign(count, 0.0f);
    for (const auto& member : MergeInsts) {
        if (!member) continue;
        const size_t parts = member->Params().size();
        if (parts < count)
            eng::Log::Warning("crystal " + std::to_string(member->DataId) + " quality " +
                              std::to_string(member->Quality) + " has " + std::to_string(parts) +
                              " parameter(s), its group's first crystal " + std::to_string(MergeInsts.front()->DataId) +
                              " has " + std::to_string(count) + "; the missing ones add 0");
        // With a first member of {0.1, 0.2} and a second of {0.05} the result is {0.15, 0.2}; a
        // third value on the second member would be skipped.
        for (size_t i = 0; i < count && i < parts; ++i) Params[i] += member->QualityParamEx(static_cast<int>(i));
    }
}
