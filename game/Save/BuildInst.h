#pragma once
// One fortress building.
#include <cstdint>
#include <memory>

#include <nlohmann/json.hpp>

enum class BuildTypeEnum : int {
    YongBingCang = 1,
    FaDianJi = 2,
    ShiLianDaTing = 3,
    House = 4,
    SkillCenter = 5,
    DangAnGuan = 6,
    HeDan = 7,
    Hua = 8,
    PaiHangBang = 9,
    GongHui = 10,
};

class BuildInst {
public:
    static constexpr int HeDanMaxLevel = 10;

    BuildInst() = default;
    explicit BuildInst(BuildTypeEnum type) : Type(type) {}

    BuildTypeEnum Type = BuildTypeEnum::YongBingCang;
    bool IsBuild = false;          // finished
    int64_t BuildStartTime = 0;    // Unix seconds; 0 = never started
    int64_t BuildTime = 0;         // seconds
    float PosX = 0.0f;
    float PosY = 0.0f;
    int Level = 0;
    int Num = 0;                   // nukes in stock (kind 7), stored gold (kind 8)
    int GenHour = 0;               // hours banked in the gold building's cycle
    int64_t LastGenTime = 0;       // Unix seconds
    bool IsBuildingHeDan = false;  // a nuke is in production
};

using BuildInstPtr = std::shared_ptr<BuildInst>;

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BuildInst, Type, IsBuild, BuildStartTime, BuildTime, PosX, PosY, Level,
                                                Num, GenHour, LastGenTime, IsBuildingHeDan)
