#include "Main/Fight/JingShi/JingShiCombineInst.h"

void Main::Fight::JingShiCombineInst::CalParams() {
    Params.clear();
    if (MergeInsts.empty() || !MergeInsts.front()) return;
    const size_t count = MergeInsts.front()->Params().size();
    for (size_t i = 0; i < count; ++i) {
        float sum = 0.0f;
        for (const auto& member : MergeInsts)
            if (member && i < member->Params().size()) sum += member->QualityParamEx(static_cast<int>(i));
        Params.push_back(sum);
    }
}
