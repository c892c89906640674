#pragma once
// One 7-day top-up cycle.
#include <cstdint>
#include <map>
#include <utility>

#include <nlohmann/json.hpp>

#include "Save/HuoDongChongZhiInst.h"
#include "Save/SaveJson.h"

class HuoDongDayRoundChongZhiInst {
public:
    // Number of days whose count reached matchNum.
    int MatchDay(int matchNum) const;
    // Among the qualifying days in ascending order, the day start and record at dayIndex; (0, null) when
    // out of range.
    std::pair<int64_t, HuoDongChongZhiInst*> DayEntry(int dayIndex, int matchNum);
    // Adds num to the day's count (created at 0); Summation(num) uses today.
    void Summation(int num, int64_t dayTime);
    void Summation(int num);
    // Every qualifying day has its reward taken (key 0).
    bool IsMatchDayAllReceived(int matchNum) const;

    // Day start (local midnight, Unix seconds) -> diamonds counted that day.
    std::map<int64_t, HuoDongChongZhiInst> DayToChongZhiInsts;
    // Cumulative-day rewards (2, 4, 6) taken.
    std::map<int, bool> SummationDayToReceived;
};

SAVE_RECORD_JSON(HuoDongDayRoundChongZhiInst, DayToChongZhiInsts, SummationDayToReceived)
