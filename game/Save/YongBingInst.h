#pragma once
// An owned mercenary.
#include <memory>

#include <nlohmann/json.hpp>

// Place in the battle line.
enum class YongBingUpPosEnum : int { NO = 0, Left = 1, Right = 2 };

class YongBingInst {
public:
    YongBingInst() = default;

    bool IsUp() const { return UpPos != YongBingUpPosEnum::NO; }

    int Id = 0;  // kind 1..12 (CfgYongBing id)
    int Level = 0;
    int Attack = 0;
    int Quality = 0;      // 2..6
    int QualityStar = 0;  // 0..3
    YongBingUpPosEnum UpPos = YongBingUpPosEnum::NO;
};

using YongBingInstPtr = std::shared_ptr<YongBingInst>;

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(YongBingInst, Id, Level, Attack, Quality, QualityStar, UpPos)
