#pragma once
// Top-up progress: diamonds counted and the rewards taken.
#include <map>

#include <nlohmann/json.hpp>

class HuoDongChongZhiInst {
public:
    int Num = 0;
    // CfgHuoDong id -> taken; in a day entry key 0 marks the day's reward.
    std::map<int, bool> DataIdToReceived;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(HuoDongChongZhiInst, Num, DataIdToReceived)
