/*
 * Turns ids and record counters into the material ids, costs, positions, texts and achievement
 * numbers that the record needs. The lookups by skill, piece type and building are fixed in code,
 * while unlock costs and achievement targets come from table rows. Achievement reports run in one
 * line: find the row, skip it if its reward was received, work out the progress from the record,
 * then pass it to RecordHooks.
 */
#include "Save/RecordLookups.h"

#include <climits>
#include <cstdio>
#include <map>
#include <set>

#include "Base/Util/FloatNumeric.h"
#include "Base/Util/TablesUtil.h"
#include "Save/GameRuntimeData.h"
#include "Save/HouseEquipInst.h"
#include "Save/RecordHooks.h"
#include "Save/YongBingInst.h"

namespace RecordLookups {

namespace {
const cfg::Tables& T() { return Base::Util::TablesUtil::Tables(); }
}  // namespace

int SkillTuZhiMaterialId(int skillId) {
    // The pairs follow no formula, so a new skill needs its own entry; 14000, for example, has
    // none and gives 0.
    static const std::map<int, int> ids = {{1000, 14},  {2000, 15},  {3000, 16},  {4000, 17}, {5000, 23},
                                           {6000, 44},  {7000, 18},  {8000, 25},  {9000, 22}, {10000, 26},
                                           {11000, 21}, {12000, 19}, {13000, 20}, {15000, 24}};
    auto it = ids.find(skillId);
    return it == ids.end() ? 0 : it->second;
}

int EquipTuZhiMaterialId(int type) { return type >= 1 && type <= 5 ? type + 5 : 11; }

int SpeedUpCostZuanShi(int64_t remainSecond) {
    if (remainSecond <= 0) return 0;
    const int64_t hours = remainSecond / 3600;
    // Leftover seconds are cut off, not rounded up: 5430 s is 1 hour and 30 minutes, so 12 + 6 =
    // 18. Below 3 minutes the cost is 0, as 2 minutes give 0.4, which rounds to 0, while 180 s
    // give 0.6 and cost 1.
    const int64_t minutes = (remainSecond % 3600) / 60;
    const int64_t cost =
        12 * hours + Base::Util::RoundHalfEven(static_cast<double>(static_cast<float>(minutes) * 0.2f));
    // The sum is held in 64 bits, where 12 * hours cannot overflow, and is capped before it is
    // narrowed to int.
    return cost > INT_MAX ? INT_MAX : static_cast<int>(cost);
}

std::string FormatDecimals(double value, int maxDecimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", maxDecimals, value);
    std::string text = buffer;
    // Zeros are stripped only behind a decimal point; without this test 100 with no decimals would
    // shrink to "1". With two decimals 1.5 goes from "1.50" to "1.5", and 3 from "3.00" through
    // "3." to "3".
    if (text.find('.') != std::string::npos) {
        while (!text.empty() && text.back() == '0') text.pop_back();
        if (!text.empty() && text.back() == '.') text.pop_back();
    }
    // A small negative value can round to nothing: -0.001 with two decimals prints as "-0.00" and
    // is stripped to "-0".
    if (text == "-0") text = "0";
    return text;
}

eng::Vector3 BuildDefaultPos(BuildTypeEnum typeEnum) {
    switch (typeEnum) {
        case BuildTypeEnum::YongBingCang: return {0, 4, 0};
        case BuildTypeEnum::FaDianJi: return {0, 1, 0};
        case BuildTypeEnum::ShiLianDaTing: return {-3, 5, 0};
        case BuildTypeEnum::SkillCenter: return {3, 5, 0};
        case BuildTypeEnum::DangAnGuan: return {-3.5f, 1, 0};
        case BuildTypeEnum::HeDan: return {3.5f, 1, 0};
        case BuildTypeEnum::Hua: return {-3.5f, -3, 0};
        case BuildTypeEnum::PaiHangBang: return {0, -3, 0};
        case BuildTypeEnum::GongHui: return {3.5f, -3, 0};
        default: return {0, 0, 0};
    }
}

bool CanUnlock(const cfg::CfgYongBing& yongbing) {
    // Shards are stored as an ordinary material whose id is derived from the mercenary's; holding
    // exactly the cost is enough.
    return GameRuntimeData::Instance().MaterialNum(YongBingInst::StageUpCostMaterialId(yongbing.Id)) >=
           yongbing.CostSuipian;
}

::AchieveNum AchieveNum(const cfg::CfgAchievement& achievement) {
    // The count is not capped at the target: 120 kills against a target of 100 are returned as 120
    // of 100.
    auto& record = GameRuntimeData::Instance();
    const int64_t total = achievement.MatchCount;
    auto deviceKinds = [&] {
        // The set counts kinds, not pieces: two devices with the same DataId count once, and null
        // entries are skipped.
        std::set<int> kinds;
        for (const auto& d : record.HouseEquipInsts)
            if (d) kinds.insert(d->DataId);
        return static_cast<int64_t>(kinds.size());
    };
    // The rule is chosen by the row's id, so a new achievement row stays at 0 until it gets a case
    // here.
    switch (achievement.Id) {
        case 1:
        case 2: return {record.BaoXiangOpenCount, total};
        case 3:
        case 4: return {record.KillMonsterCount, total};
        case 5:
        case 6: return {record.HouseInst.Level, total};
        case 7: return {static_cast<int64_t>(record.YongBingInsts.size()), total};
        // Here, as in cases 12 and 14, the target is the size of a full collection rather than
        // MatchCount, so it grows when kinds are added.
        case 8:
            return {static_cast<int64_t>(record.YongBingInsts.size()),
                    static_cast<int64_t>(T().TbYongBing().DataList().size())};
        case 9:
        // One less than the unlocked level id: with level 6 unlocked the progress is 5.
        case 10: return {record.UnlockLevelId - 1, total};
        case 11: return {deviceKinds(), total};
        case 12: return {deviceKinds(), static_cast<int64_t>(HouseEquipInst::ValidHouseEquip().size())};
        case 13: return {static_cast<int64_t>(record.WeaponInsts.size()), total};
        case 14:
            return {static_cast<int64_t>(record.WeaponInsts.size()),
                    static_cast<int64_t>(T().TbWeapon().DataList().size())};
        case 15: return {record.Achievement(15).FinishCount, 1};
        case 16:
        case 17: return {record.JingHeComposeCount, total};
        default: return {0, total};  // no rule counts it: 0 of the row's target
    }
}

void ReportAchievement(const cfg::CfgAchievement& achievement) {
    auto& record = GameRuntimeData::Instance();
    for (const auto& a : record.Achievements)
        if (a.Id == achievement.Id && a.IsReceived) return;
    // The leading :: is needed because the function AchieveNum of this namespace hides the type of
    // the same name.
    const ::AchieveNum progress = AchieveNum(achievement);
    // A target of 0 is reached: reported as complete instead of dividing by it.
    if (progress.Total <= 0) {
        RecordHooks::ReportAchieveProgress(achievement.GamecenterId, 1, 1);
        return;
    }
    RecordHooks::ReportAchieveProgress(achievement.GamecenterId, progress.Num, progress.Total);
}

void ReportAchievement(int achievementId) {
    if (const auto* row = T().TbAchievement().GetOrDefault(achievementId)) ReportAchievement(*row);
}

}  // namespace RecordLookups
