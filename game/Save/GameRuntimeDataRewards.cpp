// Sign-in, funds, tasks, codex, store counters, the stamina research and the generator packs.
#include <algorithm>

#include "Base/Util/TablesUtil.h"
#include "Save/GameRuntimeData.h"
#include "Save/RecordHooks.h"
#include "Save/RecordLookups.h"

namespace {

const cfg::Tables& T() { return Base::Util::TablesUtil::Tables(); }

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Reads through find, so asking for a missing key gives 0 and does not add an entry to the saved
// map.
int ValueOrZero(const std::map<int, int>& map, int key) {
    auto it = map.find(key);
    return it == map.end() ? 0 : it->second;
}

constexpr int SignDays = 7;
constexpr int FundOpenLevel = 50;  // above it tracks 2 and 3 count as open
// AddFaDianJiInst trims while the size is at or above this number, so at most nine entries remain
// after a call.
constexpr size_t FaDianJiKeep = 10;

}  // namespace

// ---- funds, tasks, achievements, codex ----

bool GameRuntimeData::HasJiJin() const {
    // The comparison is strict: at level 50 the track still depends on its unlock flag, at 51 it
    // counts as open without it.
    const bool track2 = JiJin2IsUnlock || Level > FundOpenLevel;
    const bool track3 = JiJin3IsUnlock || Level > FundOpenLevel;
    for (const auto& row : T().TbLevelUp().DataList()) {
        // Rows above the player's level cannot be claimed yet, so they must not light the hint.
        if (row.Level == 0 || row.Level > Level) continue;
        if (!Contains(JiJin1ReceivedLevels, row.Level)) return true;
        if (track2 && !Contains(JiJin2ReceivedLevels, row.Level)) return true;
        if (track3 && !Contains(JiJin3ReceivedLevels, row.Level)) return true;
    }
    return false;
}

bool GameRuntimeData::HasReceiveTask() const {
    return std::any_of(TaskInsts.begin(), TaskInsts.end(),
                       [](const TaskInst& t) { return t.IsFinish() && !t.IsReceived; });
}

bool GameRuntimeData::HasAchievement() {
    for (const auto& row : T().TbAchievement().DataList()) {
        const ::AchieveNum progress = RecordLookups::AchieveNum(row);
        // Achievement() adds a record for an id it has not stored yet, which is why this query is
        // not const. Testing progress first keeps unfinished achievements from gaining records.
        if (progress.Num >= progress.Total && !Achievement(row.Id).IsReceived) return true;
    }
    return false;
}

bool GameRuntimeData::ZombieHasUnReceiveReward() const {
    return std::any_of(ZombieUnlockIds.begin(), ZombieUnlockIds.end(),
                       [this](int id) { return !Contains(ZombieRewardReceivedIds, id); });
}

// ---- sign-in ----

bool GameRuntimeData::SignFinish(int dayIndex) const {
    // Each day owns two reward indexes, the plain one at 2 * day and the senior one right after
    // it. Day 3 is finished when 6 and 7 are both taken.
    return Contains(SignReceivedIndexs, 2 * dayIndex) && Contains(SignReceivedIndexs, 2 * dayIndex + 1);
}

bool GameRuntimeData::SignCanReceive(int rewardIndex) const {
    if (rewardIndex < 0 || Contains(SignReceivedIndexs, rewardIndex)) return false;
    // Halving the index gives its day: reward 5 belongs to day 2, so it needs SignDayIndex of at
    // least 2 and, being odd, the senior unlock.
    if (rewardIndex / 2 > SignDayIndex) return false;
    return rewardIndex % 2 == 0 || SignSeniorIsUnlock;
}

// Turns down only a repeated index; the day and senior rules are in SignCanReceive and are not
// tested again here.
bool GameRuntimeData::SignReceive(int rewardIndex) {
    if (Contains(SignReceivedIndexs, rewardIndex)) return false;
    SignReceivedIndexs.push_back(rewardIndex);
    if (SignDayIndex < SignDays - 1) {
        // Before the last day, only today's plain reward starts the wait. On day 2 that is index
        // 4; taking 5, or catching up on 2, leaves the day where it is.
        if (rewardIndex == 2 * SignDayIndex) {
            SignLastTime = RecordHooks::Now();
            SignIsWaitNext = true;
        }
    } else if (!HasSign()) {
        // The last day moves on once nothing of the week is left, whichever reward was taken last.
        SignLastTime = RecordHooks::Now();
        SignIsWaitNext = true;
    }
    return true;
}

bool GameRuntimeData::HasSign() const {
    for (int day = 0; day <= SignDayIndex; ++day) {
        if (!Contains(SignReceivedIndexs, 2 * day)) return true;
        if (SignSeniorIsUnlock && !Contains(SignReceivedIndexs, 2 * day + 1)) return true;
    }
    return false;
}

// Does not compare SignLastTime with the clock, so the moment of the call decides when the day
// turns. Clearing the flag makes a second call harmless.
void GameRuntimeData::SignCheckNext() {
    if (!SignIsWaitNext) return;
    SignDayIndex = (SignDayIndex + 1) % SignDays;
    // After day 6 the index wraps to 0, and the old indexes must go or the new week would look
    // already claimed.
    if (SignDayIndex == 0) SignReceivedIndexs.clear();
    SignIsWaitNext = false;
}

// ---- store and material counters ----

int GameRuntimeData::MaterialBuyAdRemainNum(int materialId) const {
    return ValueOrZero(MaterialIdToBuyAdRemainNum, materialId);
}

int GameRuntimeData::MaterialBuyZuanshiRemainNum(int materialId) const {
    return ValueOrZero(MaterialIdToBuyZuanshiRemainNum, materialId);
}

int GameRuntimeData::StoreZuanShiBuyRemainNum(int storeId) {
    if (StoreZuanShiStoreIdBuyRemainNum.empty()) StoreZuanShiStoreIdBuyRemainNum[storeId] = 3;
    return ValueOrZero(StoreZuanShiStoreIdBuyRemainNum, storeId);
}

int GameRuntimeData::StoreZuanShiAdRemainNum(int storeId) {
    if (StoreZuanShiStoreIdAdRemainNum.empty()) StoreZuanShiStoreIdAdRemainNum[1] = ZuanShiAdNum;
    return ValueOrZero(StoreZuanShiStoreIdAdRemainNum, storeId);
}

// ---- stamina research and generator ----

int64_t GameRuntimeData::TiLiYanFaRemainSecond() const {
    // Not clamped: the result reaches zero when the time is up and is negative after that.
    return TiLiYanFaStartTime + TiLiYanFaSeconds - RecordHooks::Now();
}

void GameRuntimeData::TiLiYanFaFinish() {
    TiLiYanFaStartTime = 0;
    // The maximum is raised before the notification, so a handler that reads it sees the new
    // value.
    TiLiMax += 5;
    OnTiLiChange();
}

void GameRuntimeData::AddFaDianJiInst(int64_t finishTime) {
    FaDianJiInsts.push_back(FaDianJiInst{finishTime, false});
    TiLiLastFinishTime = finishTime;
    while (FaDianJiInsts.size() >= FaDianJiKeep) {
        auto received = std::find_if(FaDianJiInsts.begin(), FaDianJiInsts.end(),
                                     [](const FaDianJiInst& p) { return p.IsReceived; });
        // The earliest collected entry goes first; only when none is collected does the front one
        // go, uncollected. The new entry sits at the back of at least ten, so it is not the one
        // removed.
        FaDianJiInsts.erase(received != FaDianJiInsts.end() ? received : FaDianJiInsts.begin());
    }
}
