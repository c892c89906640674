#pragma once
// One 7-day top-up cycle.
#include <cstdint>
#include <map>

#include <nlohmann/json.hpp>

#include "Save/HuoDongChongZhiInst.h"

class HuoDongDayRoundChongZhiInst {
public:
    // Day start (local midnight, Unix seconds) -> diamonds counted that day.
    std::map<int64_t, HuoDongChongZhiInst> DayToChongZhiInsts;
    // Cumulative-day rewards (2, 4, 6) taken.
    std::map<int, bool> SummationDayToReceived;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(HuoDongDayRoundChongZhiInst, DayToChongZhiInsts, SummationDayToReceived)
