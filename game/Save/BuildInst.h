#pragma once
// One fortress building: its construction timer and, for the nuke silo and the gold building, production.
// Times are Unix seconds of the game clock. The operations neither spend nor save.
#include <cstdint>
#include <memory>

#include <nlohmann/json.hpp>
#include "Save/SaveJson.h"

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
    static constexpr int64_t HeDanBuildSeconds = 8 * 3600;
    static constexpr int HuaMaxGenHour = 12;
    static constexpr int HuaMaxLevel = 10;  // the gold building's dialog stops here

    BuildInst() = default;
    explicit BuildInst(BuildTypeEnum type) : Type(type) {}

    // ---- Construction ----
    // The time-dependent operations read the game clock; the overloads take `now` (Unix seconds) instead.
    bool IsBuilding() const;
    bool IsBuilding(int64_t now) const { return BuildStartTime > 0 && now < BuildStartTime + BuildTime; }
    // Seconds left (negative once due).
    int64_t BuildRemainTime() const;
    int64_t BuildRemainTime(int64_t now) const { return BuildStartTime + BuildTime - now; }
    int64_t BuildFinishTime() const { return BuildStartTime + BuildTime; }
    // Diamonds to finish the construction now (0 once due).
    int SpeedUpCostZuanShi() const;
    int SpeedUpCostZuanShi(int64_t now) const;
    // Marks it built, starts the production clock and raises OnBuildFinish; nothing when already built.
    void SetBuildFinish();

    // ---- Nuke silo ----
    static int HeDanBuyCostZuanShi() { return 200; }
    static int HeDanLevelUpCostZuanShi() { return 1000; }
    // The record's nuke silo is below level 10 and the player holds 1000 diamonds.
    static bool HeDanCanLevelUp();
    // 2 + 0.2 x Level.
    float HeDanDamageRate() const;
    // Starts a nuke; nothing while one is in production.
    void HeDanBuy();
    void HeDanBuy(int64_t now);
    // Seconds left of the running production (negative once due).
    int64_t HeDanBuildRemainSecond() const;
    int64_t HeDanBuildRemainSecond(int64_t now) const { return LastGenTime + HeDanBuildSeconds - now; }
    // A production 8 hours old ends with one nuke more.
    void HeDanRefreshNum();
    void HeDanRefreshNum(int64_t now);
    // Ends the running production at once with one nuke more.
    void HeDanBuildSpeedUp();

    // ---- Gold building ----
    // 20 + 2 x Level, within 0 .. INT_MAX whatever the saved level.
    int HuaJinBiPerHour() const;
    // Counts the whole hours since LastGenTime (at most 12 banked); a clock moved back produces nothing.
    void HuaRefreshJinBi();
    void HuaRefreshJinBi(int64_t now);

    // Reminder dot of the building.
    bool HasTip() const;

    BuildTypeEnum Type = BuildTypeEnum::YongBingCang;
    bool IsBuild = false;        // finished
    int64_t BuildStartTime = 0;  // Unix seconds; 0 = never started
    int64_t BuildTime = 0;       // seconds
    float PosX = 0.0f;
    float PosY = 0.0f;
    int Level = 0;
    int Num = 0;                   // nukes in stock (kind 7), stored gold (kind 8)
    int GenHour = 0;               // hours banked in the gold building's cycle
    int64_t LastGenTime = 0;       // Unix seconds
    bool IsBuildingHeDan = false;  // a nuke is in production
};

using BuildInstPtr = std::shared_ptr<BuildInst>;

SAVE_RECORD_JSON(BuildInst, Type, IsBuild, BuildStartTime, BuildTime, PosX, PosY, Level, Num, GenHour, LastGenTime,
                 IsBuildingHeDan)
