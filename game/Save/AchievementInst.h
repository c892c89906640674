#pragma once
// The claim record of one achievement.
#include <nlohmann/json.hpp>
#include "Save/SaveJson.h"

class AchievementInst {
public:
    AchievementInst() = default;
    explicit AchievementInst(int id) : Id(id) {}

    int Id = 0;           // CfgAchievement id
    int FinishCount = 0;  // progress of achievement 15 only
    bool IsReceived = false;
};

SAVE_RECORD_JSON(AchievementInst, Id, FinishCount, IsReceived)
