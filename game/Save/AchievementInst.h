#pragma once
// The claim record of one achievement.
#include <nlohmann/json.hpp>

class AchievementInst {
public:
    AchievementInst() = default;
    explicit AchievementInst(int id) : Id(id) {}

    int Id = 0;           // CfgAchievement id
    int FinishCount = 0;  // progress of achievement 15 only
    bool IsReceived = false;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AchievementInst, Id, FinishCount, IsReceived)
