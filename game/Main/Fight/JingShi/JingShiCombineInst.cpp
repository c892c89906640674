#include "Main/Fight/JingShi/JingShiCombineInst.h"

#include "engine/log/Log.h"

void Main::Fight::JingShiCombineInst::CalParams() {
    Params.clear();
    if (MergeInsts.empty() || !MergeInsts.front()) return;
    const size_t count = MergeInsts.front()->Params().size();
    Params.assign(count, 0.0f);
    for (const auto& member : MergeInsts) {
        if (!member) continue;
        const size_t parts = member->Params().size();
        if (parts < count)
            eng::Log::Warning("crystal " + std::to_string(member->DataId) + " quality " + std::to_string(member->Quality) +
                              " has " + std::to_string(parts) + " parameter(s), its group's first crystal " +
                              std::to_string(MergeInsts.front()->DataId) + " has " + std::to_string(count) +
                              "; the missing ones add 0");
        for (size_t i = 0; i < count && i < parts; ++i) Params[i] += member->QualityParamEx(static_cast<int>(i));
    }
}
