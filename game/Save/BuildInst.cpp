/*
 * Runs a building's timers and production, and decides whether its reminder dot shows. Overloads
 * without a time read the game clock once and pass it on, so the rules live in the versions taking
 * `now`. LastGenTime is shared: it marks the start of a nuke for the silo and the last counted
 * hour for the gold building. Production advances only when a refresh method is called, and
 * finished work is announced through GameRuntimeData events.
 */
#include "Save/BuildInst.h"

#include <algorithm>
#include <climits>

#include "Base/Util/TablesUtil.h"
#include "Save/GameRuntimeData.h"
#include "Save/RecordHooks.h"
#include "Save/RecordLookups.h"

namespace {

int64_t Now() { return RecordHooks::Now(); }

bool YongBingCangTip(const GameRuntimeData& record) {
    for (const auto& y : record.YongBingInsts)
        if (y && (y->CanLevelUp() || y->CanStageUp())) return true;
    for (const auto& row : Base::Util::TablesUtil::Tables().TbYongBing().DataList())
        if (!record.YongBingInst(row.Id) && RecordLookups::CanUnlock(row)) return true;
    return false;
}

bool ShiLianDaTingTip(const GameRuntimeData& record) {
    auto remain = [](const std::map<int, int>& map, int id) {
        auto it = map.find(id);
        return it == map.end() ? 0 : it->second;
    };
    // Rows above the player's level are skipped, and an id missing from either map counts as no
    // attempts left.
    for (const auto& row : Base::Util::TablesUtil::Tables().TbLiLian().DataList()) {
        if (row.UnlockLevel > record.Level) continue;
        if (remain(record.LiLianIdToRemainNum, row.Id) > 0 || remain(record.LiLianIdToAdRemainNUm, row.Id) > 0)
            return true;
    }
    return false;
}

}  // namespace

bool BuildInst::IsBuilding() const { return IsBuilding(Now()); }

int64_t BuildInst::BuildRemainTime() const { return BuildRemainTime(Now()); }

int BuildInst::SpeedUpCostZuanShi() const { return SpeedUpCostZuanShi(Now()); }

int BuildInst::SpeedUpCostZuanShi(int64_t now) const { return RecordLookups::SpeedUpCostZuanShi(BuildRemainTime(now)); }

void BuildInst::SetBuildFinish() {
    if (IsBuild) return;
    IsBuild = true;
    // Production counts from the moment construction was due, not from this call, so hours that
    // passed before the call still yield gold.
    LastGenTime = BuildStartTime + BuildTime;
    GameRuntimeData::OnBuildFinish(*this);
}

bool BuildInst::HeDanCanLevelUp() {
    auto& record = GameRuntimeData::Instance();
    return record.BuildInst(static_cast<int>(BuildTypeEnum::HeDan))->Level < HeDanMaxLevel &&
           record.ZuanShi >= HeDanLevelUpCostZuanShi();
}

// Level 3 gives 2 + 0.6 = 2.6.
float BuildInst::HeDanDamageRate() const { return 2.0f + 0.2f * static_cast<float>(Level); }

void BuildInst::HeDanBuy() { HeDanBuy(Now()); }

void BuildInst::HeDanBuy(int64_t now) {
    if (IsBuildingHeDan) return;
    LastGenTime = now;
    IsBuildingHeDan = true;
}

int64_t BuildInst::HeDanBuildRemainSecond() const { return HeDanBuildRemainSecond(Now()); }

void BuildInst::HeDanRefreshNum() { HeDanRefreshNum(Now()); }

// One production yields one nuke however late the refresh comes: 28799 seconds after the start
// nothing happens, from 28800 on it completes.
void BuildInst::HeDanRefreshNum(int64_t now) {
    if (!IsBuildingHeDan || now - LastGenTime < HeDanBuildSeconds) return;
    HeDanBuildSpeedUp();
}

// Shared end of both the timed and the paid completion. The flag is cleared before the event, so a
// repeated call adds nothing.
void BuildInst::HeDanBuildSpeedUp() {
    if (!IsBuildingHeDan) return;
    IsBuildingHeDan = false;
    if (Num < INT_MAX) Num += 1;
    GameRuntimeData::OnHeDanNumChange();
}

int BuildInst::HuaJinBiPerHour() const {
    // Widened to 64 bits before doubling, so a damaged saved level cannot overflow: level 5 gives
    // 30, level -20 is clamped to 0.
    return static_cast<int>(std::clamp<int64_t>(20 + 2 * int64_t{Level}, 0, INT_MAX));
}

void BuildInst::HuaRefreshJinBi() { HuaRefreshJinBi(Now()); }

void BuildInst::HuaRefreshJinBi(int64_t now) {
    if (!IsBuild || GenHour >= HuaMaxGenHour) return;
    // A zero LastGenTime means the production clock was never set, so it is derived from the
    // construction's due time; a sum that overflows becomes the far future and yields nothing.
    if (LastGenTime == 0 && __builtin_add_overflow(BuildStartTime, BuildTime, &LastGenTime)) LastGenTime = INT64_MAX;
    int64_t elapsed = 0;
    if (__builtin_sub_overflow(now, LastGenTime, &elapsed)) elapsed = now > LastGenTime ? INT64_MAX : 0;
    const int64_t hours = std::max<int64_t>(0, elapsed / 3600);
    const int n = static_cast<int>(std::min<int64_t>(HuaMaxGenHour - GenHour, hours));
    if (n <= 0) return;
    Num = static_cast<int>(std::min<int64_t>(INT_MAX, int64_t{Num} + int64_t{HuaJinBiPerHour()} * n));
    GenHour += n;
    // Advances by whole counted hours only, so the started hour is kept. At level 5 with nothing
    // banked, 9000 seconds give n = 2 and 60 gold; the clock moves 7200 seconds and the other 1800
    // count next time.
    LastGenTime += int64_t{n} * 3600;
}

bool BuildInst::HasTip() const {
    auto& record = GameRuntimeData::Instance();
    switch (Type) {
        case BuildTypeEnum::YongBingCang: return YongBingCangTip(record);
        case BuildTypeEnum::FaDianJi:
            return std::any_of(record.FaDianJiInsts.begin(), record.FaDianJiInsts.end(),
                               [](const FaDianJiInst& p) { return !p.IsReceived; });
        case BuildTypeEnum::ShiLianDaTing: return ShiLianDaTingTip(record);
        case BuildTypeEnum::SkillCenter:
            return std::any_of(record.SkillInsts.begin(), record.SkillInsts.end(),
                               [](const SkillInstPtr& s) { return s && s->IsTuZhiEnough(); });
        case BuildTypeEnum::DangAnGuan: return record.ZombieHasUnReceiveReward();
        case BuildTypeEnum::HeDan: return HeDanCanLevelUp();
        default: return false;
    }
}
