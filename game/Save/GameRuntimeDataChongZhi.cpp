// Top-up events: the two 7-day cycles (60 and 300 diamonds a day) and the cumulative rounds.
#include <algorithm>
#include <climits>

#include "Base/Util/TablesUtil.h"
#include "Base/Util/TimeUtil.h"
#include "Save/GameRuntimeData.h"
#include "Save/RecordHooks.h"
#include "engine/log/Log.h"

namespace {

// Books each top-up into two daily cycles and the cumulative rounds, and later removes those whose
// rewards were taken. ChongZhiSummation is the way in: it hands the amount to ChongZhiDaySummation
// for the 60 and the 300 list, then fills the rounds. In each list the last element is the one
// being filled. ChongZhiClearReceived may leave a list empty, and the next top-up starts it again.
const cfg::Tables& T() { return Base::Util::TablesUtil::Tables(); }

// The sum is taken in 64 bits and then clamped, so INT_MAX plus 60 stays INT_MAX instead of
// overflowing.
int AddClamped(int a, int b) { return static_cast<int>(std::clamp<int64_t>(int64_t{a} + b, INT_MIN, INT_MAX)); }

// Taken marks 2, 4 and 6 of the cumulative-day rewards.
bool SummationDaysReceived(const HuoDongDayRoundChongZhiInst& cycle) {
    for (int day : {2, 4, 6}) {
        auto it = cycle.SummationDayToReceived.find(day);
        if (it == cycle.SummationDayToReceived.end() || !it->second) return false;
    }
    return true;
}

}  // namespace

// ---- HuoDongDayRoundChongZhiInst ----

int HuoDongDayRoundChongZhiInst::MatchDay(int matchNum) const {
    // The days need not be adjacent: with 60, 30 and 100 recorded and matchNum 60 the result is 2.
    return static_cast<int>(std::count_if(DayToChongZhiInsts.begin(), DayToChongZhiInsts.end(),
                                          [matchNum](const auto& day) { return day.second.Num >= matchNum; }));
}

// dayIndex counts from 0 over qualifying days alone. With days of 30, 60 and 90 and matchNum 60,
// index 1 yields the day with 90; an index past the last match yields 0 and null.
std::pair<int64_t, HuoDongChongZhiInst*> HuoDongDayRoundChongZhiInst::DayEntry(int dayIndex, int matchNum) {
    if (dayIndex < 0) return {0, nullptr};
    // The map is ordered by day start.
    for (auto& [day, record] : DayToChongZhiInsts) {
        if (record.Num < matchNum) continue;
        if (dayIndex-- == 0) return {day, &record};
    }
    return {0, nullptr};
}

void HuoDongDayRoundChongZhiInst::Summation(int num, int64_t dayTime) {
    HuoDongChongZhiInst& day = DayToChongZhiInsts[dayTime];
    day.Num = AddClamped(day.Num, num);
}

void HuoDongDayRoundChongZhiInst::Summation(int num) { Summation(num, GM::TimeUtil::BeginOfDay(RecordHooks::Now())); }

// A missing entry under key 0 counts as not taken, and a cycle without a qualifying day gives
// true.
bool HuoDongDayRoundChongZhiInst::IsMatchDayAllReceived(int matchNum) const {
    for (const auto& [day, record] : DayToChongZhiInsts) {
        if (record.Num < matchNum) continue;
        auto it = record.DataIdToReceived.find(0);
        if (it == record.DataIdToReceived.end() || !it->second) return false;
    }
    return true;
}

// ---- GameRuntimeData ----

int GameRuntimeData::ChongZhiTotalCap() {
    int cap = 0;
    for (const auto& row : T().TbHuoDong().DataList())
        if (row.Name == ChongZhiTotalName) cap = std::max(cap, row.Condition);
    return cap;
}

void GameRuntimeData::ChongZhiDaySummation(std::vector<HuoDongDayRoundChongZhiInst>& cycles, int matchNum, int add,
                                           int64_t dayTime) {
    if (cycles.empty()) cycles.emplace_back();
    HuoDongDayRoundChongZhiInst* cycle = &cycles.back();
    const int matched = cycle->MatchDay(matchNum);
    // The date test comes before the one for a full cycle, so another top-up on the seventh
    // qualifying day is ignored rather than opening a new cycle. With matchNum 60, top-ups of 40,
    // 30 and 10 on one day leave Num at 70.
    if (matched > 0) {
        // A day counts only until it qualifies.
        if (cycle->DayEntry(matched - 1, matchNum).first >= dayTime) return;
        // emplace_back may move the elements, so cycle is pointed at the new one it returns.
        if (matched >= 7) cycle = &cycles.emplace_back();
    }
    cycle->Summation(add, dayTime);
}

void GameRuntimeData::ChongZhiSummation(int zuanshi, int64_t dayTime) {
    if (zuanshi < 0) {
        eng::Log::Error("ChongZhiSummation: negative amount " + std::to_string(zuanshi) + " refused");
        return;
    }
    ChongZhiDaySummation(HuoDongDayRound60ChongZhiInsts, 60, zuanshi, dayTime);
    ChongZhiDaySummation(HuoDongDayRound300ChongZhiInsts, 300, zuanshi, dayTime);
    HuoDongTotalChongZhi = AddClamped(HuoDongTotalChongZhi, zuanshi);

    const int cap = ChongZhiTotalCap();
    if (HuoDongTotalChongZhiInsts.empty()) HuoDongTotalChongZhiInsts.emplace_back();
    HuoDongTotalChongZhiInsts.back().Num = AddClamped(HuoDongTotalChongZhiInsts.back().Num, zuanshi);
    // Without a positive round size the one record just keeps counting.
    while (cap > 0 && HuoDongTotalChongZhiInsts.back().Num > cap) {
        // With a cap of 1000, 900 held and 2300 added, the rounds end as 1000, 1000, 1000 and 200.
        // A round at exactly the cap stays last until the next top-up.
        const int overflow = HuoDongTotalChongZhiInsts.back().Num - cap;
        HuoDongTotalChongZhiInsts.back().Num = cap;
        HuoDongTotalChongZhiInsts.emplace_back().Num = overflow;
    }
    OnChongZhiChange();
}

void GameRuntimeData::ChongZhiClearReceived() {
    auto clearCycles = [](std::vector<HuoDongDayRoundChongZhiInst>& cycles, int matchNum) {
        // The MatchDay test holds back unfinished cycles, for which the received test alone can
        // already be true.
        std::erase_if(cycles, [matchNum](const HuoDongDayRoundChongZhiInst& cycle) {
            return cycle.MatchDay(matchNum) > 6 && cycle.IsMatchDayAllReceived(matchNum) &&
                   SummationDaysReceived(cycle);
        });
    };
    clearCycles(HuoDongDayRound60ChongZhiInsts, 60);
    clearCycles(HuoDongDayRound300ChongZhiInsts, 300);

    std::vector<int> totalIds;
    for (const auto& row : T().TbHuoDong().DataList())
        if (row.Name == ChongZhiTotalName) totalIds.push_back(row.Id);
    // With no cumulative rows there is nothing to have taken: keep the counts.
    if (!totalIds.empty()) {
        // all_of is true for an empty list, so without the check above each round would be erased.
        std::erase_if(HuoDongTotalChongZhiInsts, [&totalIds](const HuoDongChongZhiInst& round) {
            return std::all_of(totalIds.begin(), totalIds.end(), [&round](int id) {
                auto it = round.DataIdToReceived.find(id);
                return it != round.DataIdToReceived.end() && it->second;
            });
        });
    }
    OnChongZhiChange();
}
