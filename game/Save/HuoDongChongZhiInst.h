#pragma once
// Top-up progress: diamonds counted and the rewards taken.
#include <map>

#include <nlohmann/json.hpp>
#include "Save/SaveJson.h"

class HuoDongChongZhiInst {
public:
    int Num = 0;
    // CfgHuoDong id -> taken; in a day entry key 0 marks the day's reward.
    std::map<int, bool> DataIdToReceived;
};

SAVE_RECORD_JSON(HuoDongChongZhiInst, Num, DataIdToReceived)
