/*
 * Checks the buildings' time-based rules by handing each call an explicit clock value, so no test
 * waits on real time. Single BuildInst objects cover gold output, nuke production and construction
 * timers, while the tests on reminder dots and on what can be built go through the shared record
 * R, whose stocks and lists they replace before asking. Calls within a test build on each other: a
 * refresh moves LastGenTime, and the next one counts from there.
 */
#include <climits>
#include <cstdint>

#include "ItemsFixture.h"
#include "Main/Common/GameUtils.h"

namespace {
constexpr int64_t T0 = 1709604000;  // a completion time
}

TEST_F(ItemsTest, GoldBuildingProducesWholeHoursUpToTwelve) {
    BuildInst hua(BuildTypeEnum::Hua);
    hua.IsBuild = true;
    hua.BuildStartTime = T0 - 3600;
    hua.BuildTime = 3600;
    hua.Level = 5;
    ASSERT_EQ(hua.HuaJinBiPerHour(), 30);
    hua.HuaRefreshJinBi(T0 + 9000);  // 2.5 hours after completion
    EXPECT_EQ(hua.Num, 60);
    EXPECT_EQ(hua.GenHour, 2);
    EXPECT_EQ(hua.LastGenTime, T0 + 7200);  // the half hour still counts towards the next
    // Twelve more hours have passed since LastGenTime, but GenHour already holds 2, so only 10 are
    // added: 60 + 10 * 30 = 360.
    hua.HuaRefreshJinBi(T0 + 14 * 3600);
    EXPECT_EQ(hua.Num, 360);
    EXPECT_EQ(hua.GenHour, 12);
    hua.HuaRefreshJinBi(T0 + 30 * 3600);
    EXPECT_EQ(hua.Num, 360);
}

TEST_F(ItemsTest, GoldBuildingIgnoresAClockMovedBack) {
    BuildInst hua(BuildTypeEnum::Hua);
    hua.IsBuild = true;
    hua.LastGenTime = T0;
    // A clock behind LastGenTime must neither subtract gold nor pull LastGenTime back; otherwise
    // the same hours could be earned again once the clock is right.
    hua.HuaRefreshJinBi(T0 - 5 * 3600);
    EXPECT_EQ(hua.Num, 0);
    EXPECT_EQ(hua.GenHour, 0);
    EXPECT_EQ(hua.LastGenTime, T0);
    BuildInst unbuilt(BuildTypeEnum::Hua);
    unbuilt.HuaRefreshJinBi(T0);
    EXPECT_EQ(unbuilt.Num, 0);
}

TEST_F(ItemsTest, NukeProductionAndSpeedUp) {
    BuildInst heDan(BuildTypeEnum::HeDan);
    struct Rate {
        int level;
        float rate;
    } rates[] = {{0, 2.0f}, {3, 2.6f}, {10, 4.0f}};
    // The rate grows by 0.2 a level from 2.0: level 3 gives 2.0 + 0.6.
    for (const auto& r : rates) {
        heDan.Level = r.level;
        EXPECT_FLOAT_EQ(heDan.HeDanDamageRate(), r.rate);
    }
    int changes = 0;
    GameRuntimeData::OnHeDanNumChange.Add([&] { ++changes; });
    heDan.HeDanBuildSpeedUp();  // nothing in production
    EXPECT_EQ(heDan.Num, 0);
    heDan.HeDanBuy(T0);
    // The second purchase must not restart the timer, so LastGenTime stays at the first one. The
    // full 28800 seconds are 8 hours at 12 each, hence 96.
    heDan.HeDanBuy(T0 + 100);  // already producing
    EXPECT_EQ(heDan.LastGenTime, T0);
    EXPECT_EQ(GM::GameUtils::SpeedUpCostZuanShi(heDan.HeDanBuildRemainSecond(T0)), 96);
    heDan.HeDanRefreshNum(T0 + 28799);
    EXPECT_TRUE(heDan.IsBuildingHeDan);
    heDan.HeDanRefreshNum(T0 + 28800);
    EXPECT_FALSE(heDan.IsBuildingHeDan);
    EXPECT_EQ(heDan.Num, 1);
    EXPECT_EQ(changes, 1);
    // An overdue timer costs nothing to skip.
    EXPECT_EQ(GM::GameUtils::SpeedUpCostZuanShi(heDan.HeDanBuildRemainSecond(T0 + 40000)), 0);
}

TEST_F(ItemsTest, ConstructionTimerAndFinish) {
    auto build = R->BuildInst(static_cast<int>(BuildTypeEnum::SkillCenter));
    build->BuildStartTime = T0;
    build->BuildTime = 2 * 3600;
    EXPECT_TRUE(build->IsBuilding(T0 + 60));
    EXPECT_EQ(build->SpeedUpCostZuanShi(T0 + 60), 12 + 12);  // 1 h 59 min: 12 + 11.8
    EXPECT_FALSE(build->IsBuilding(T0 + 7200));
    EXPECT_EQ(build->SpeedUpCostZuanShi(T0 + 9000), 0);
    int finished = 0;
    GameRuntimeData::OnBuildFinish.Add([&](BuildInst&) { ++finished; });
    build->SetBuildFinish();
    // Finishing twice raises the event once. LastGenTime becomes the scheduled end, T0 + 7200,
    // since the call takes no clock value.
    build->SetBuildFinish();
    EXPECT_TRUE(build->IsBuild);
    EXPECT_EQ(build->LastGenTime, T0 + 7200);
    EXPECT_EQ(finished, 1);
}

TEST_F(ItemsTest, ReminderDotsByBuildingType) {
    auto tip = [&](BuildTypeEnum type) { return R->BuildInst(static_cast<int>(type))->HasTip(); };
    R->ZombieUnlockIds = {1, 2};
    R->ZombieRewardReceivedIds = {1};
    EXPECT_TRUE(tip(BuildTypeEnum::DangAnGuan));
    R->ZombieRewardReceivedIds = {1, 2};
    EXPECT_FALSE(tip(BuildTypeEnum::DangAnGuan));

    R->FaDianJiInsts = {{T0, true}};
    EXPECT_FALSE(tip(BuildTypeEnum::FaDianJi));
    // One entry whose flag is false is enough to light the dot, whatever the others hold.
    R->FaDianJiInsts.push_back({T0 + 1, false});
    EXPECT_TRUE(tip(BuildTypeEnum::FaDianJi));

    R->ZuanShi = 1000;
    EXPECT_TRUE(tip(BuildTypeEnum::HeDan));
    R->BuildInst(static_cast<int>(BuildTypeEnum::HeDan))->Level = BuildInst::HeDanMaxLevel;
    EXPECT_FALSE(tip(BuildTypeEnum::HeDan));

    R->MaterialInsts.clear();
    EXPECT_FALSE(tip(BuildTypeEnum::YongBingCang));
    const auto& kind = T().TbYongBing().Get(4);
    R->AddMaterial(YongBingInst::StageUpCostMaterialId(4), kind.CostSuipian);
    EXPECT_TRUE(tip(BuildTypeEnum::YongBingCang));

    EXPECT_FALSE(tip(BuildTypeEnum::GongHui));
    EXPECT_FALSE(tip(BuildTypeEnum::House));
}

TEST_F(ItemsTest, BuildableIgnoresTheHouseAndRunningOrFinishedBuildings) {
    R->MaterialInsts.clear();
    R->AddMaterial(49, 100000);
    // The house stays unbuilt on purpose: with plenty of material 49 in stock, the false result
    // below shows that it is not counted.
    for (int type = 1; type <= 10; ++type)
        if (type != static_cast<int>(BuildTypeEnum::House)) R->BuildInst(type)->IsBuild = true;
    EXPECT_FALSE(R->BuildHasBuildable(T0));
    auto trial = R->BuildInst(static_cast<int>(BuildTypeEnum::ShiLianDaTing));
    trial->IsBuild = false;
    trial->BuildStartTime = T0;
    trial->BuildTime = 3600;
    EXPECT_FALSE(R->BuildHasBuildable(T0 + 10));
    // Once the timer has run out the building no longer counts as running, and as IsBuild is still
    // false it is offered again.
    EXPECT_TRUE(R->BuildHasBuildable(T0 + 3600));
    R->MaterialInsts.clear();
    EXPECT_FALSE(R->BuildHasBuildable(T0 + 3600));
}

TEST_F(ItemsTest, AGoldBuildingOfAnAbsurdLevelOrTimeNeverOverflows) {
    auto hua = R->BuildInst(static_cast<int>(BuildTypeEnum::Hua));
    hua->IsBuild = true;
    hua->BuildStartTime = INT64_MAX - 10;
    hua->BuildTime = 100;  // the end of construction is past the last second
    hua->Level = INT_MAX;
    EXPECT_EQ(hua->HuaJinBiPerHour(), INT_MAX);
    hua->HuaRefreshJinBi(T0);
    EXPECT_EQ(hua->Num, 0);
    // The span from here to INT64_MAX does not fit in 64 bits, so a plain subtraction would
    // overflow.
    hua->LastGenTime = INT64_MIN + 5;  // twelve hours at once, capped
    hua->HuaRefreshJinBi(INT64_MAX);
    EXPECT_EQ(hua->GenHour, 12);
    EXPECT_EQ(hua->Num, INT_MAX);
    hua->Level = INT_MIN;  // never a negative rate
    EXPECT_EQ(hua->HuaJinBiPerHour(), 0);
}
