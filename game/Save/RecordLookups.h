#pragma once
// Table lookups the record needs itself; the screens' helpers (GM::GameUtils, GameHelper, TableHelper)
// answer with the same functions: material ids, costs, default building positions, number text, and
// achievement progress with its report to the platform (through RecordHooks).
#include <cstdint>
#include <string>

#include "SDK/AchieveNum.h"
#include "Save/BuildInst.h"
#include "engine/core/Vector.h"

namespace cfg {
class CfgAchievement;
class CfgYongBing;
}  // namespace cfg

namespace RecordLookups {

// Blueprint material of a main skill (0 for one without).
int SkillTuZhiMaterialId(int skillId);
// Blueprint material of an equipment piece type: type + 5 for 1..5, else 11.
int EquipTuZhiMaterialId(int type);
// Diamonds to finish a wait of remainSecond now: 12 an hour and 0.2 a minute (rounded half to even).
int SpeedUpCostZuanShi(int64_t remainSecond);
// value with at most maxDecimals decimals, trailing zeros and a trailing point dropped ("-0" is "0").
std::string FormatDecimals(double value, int maxDecimals);
// A building's default map position (z 0).
eng::Vector3 BuildDefaultPos(BuildTypeEnum typeEnum);
// The player holds the mercenary kind's CostSuipian shards.
bool CanUnlock(const cfg::CfgYongBing& yongbing);
// Progress of an achievement from the record's counters.
::AchieveNum AchieveNum(const cfg::CfgAchievement& achievement);
// Reports the progress to the platform achievements unless the reward is already received.
void ReportAchievement(const cfg::CfgAchievement& achievement);
// Report of the achievement row of that id; nothing when the table has none.
void ReportAchievement(int achievementId);

}  // namespace RecordLookups
