#pragma once
// The best result of one played level and its three reward marks.
#include <nlohmann/json.hpp>

#include "Save/FinishTypeEnum.h"
#include "Save/SaveJson.h"

class LevelInfo {
public:
    LevelInfo() = default;
    explicit LevelInfo(int id) : Id(id) {}

    bool CanReceiveReward1() const { return IsPlayed && !IsReceiveReward1 && FinishType != FinishTypeEnum::Fail; }
    bool CanReceiveReward2() const {
        return IsPlayed && !IsReceiveReward2 && FinishType != FinishTypeEnum::Fail && HouseRemainBloodPct >= 50;
    }
    bool CanReceiveReward3() const { return IsPlayed && !IsReceiveReward3 && FinishType == FinishTypeEnum::Perfect; }

    int Id = 0;
    bool IsPlayed = false;
    FinishTypeEnum FinishType = FinishTypeEnum::Success;
    int FinishSecond = 0;         // battle seconds of the recorded result
    int HouseRemainBloodPct = 0;  // wall health left, percent
    bool IsReceiveReward1 = false;
    bool IsReceiveReward2 = false;
    bool IsReceiveReward3 = false;
};

SAVE_RECORD_JSON(LevelInfo, Id, IsPlayed, FinishType, FinishSecond, HouseRemainBloodPct, IsReceiveReward1,
                 IsReceiveReward2, IsReceiveReward3)
