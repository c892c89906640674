#pragma once
// Table lookups that read and write the player record: chest draws with their pity counter, chest keys,
// building names and default positions, mercenary unlock, achievement progress and its report.
// Main thread only.
#include <cstdint>
#include <string>

#include "SDK/AchieveNum.h"
#include "Save/BuildInst.h"
#include "Save/HouseEquipInst.h"
#include "Save/JingShiInst.h"
#include "engine/core/Vector.h"

namespace cfg {
class CfgAchievement;
class CfgBaoXiang;
class CfgYongBing;
class CfgZombie;
}  // namespace cfg

namespace GM {

class TableHelper {
public:
    static constexpr int MustRemainStart = 10;  // every tenth draw of a chest is the guaranteed one
    static constexpr int HouseEquipChestId = 3;

    // One chest draw of a crystal; counts the chest's pity counter down (a missing counter counts as 0,
    // so it gives the guaranteed draw) and resets it to 10 on the guaranteed draw. Null when the tables
    // hold no crystal of the drawn quality. Does not save.
    static JingShiInstPtr RandomJingShi(const cfg::CfgBaoXiang& baoXiang);
    // One chest draw of a device (chest 3), by the same counter. Does not save.
    static HouseEquipInstPtr RandomHouseEquip(const cfg::CfgBaoXiang& baoXiang);
    // The chest's "Quality<q>Prob" weight (0 for a quality without one).
    static float QualityProb(const cfg::CfgBaoXiang& baoXiang, int quality);
    // Key material of a chest: 47 for chest 1, 48 for chest 2, else 0.
    static int YaoShiMaterialId(const cfg::CfgBaoXiang& baoXiang);
    static bool IsRemoteAttack(const cfg::CfgZombie& zombie);

    // Text id of a building's name ("" for kinds without one) and its default map position (z 0).
    static std::string BuildNameId(BuildTypeEnum typeEnum);
    static eng::Vector3 BuildDefaultPos(BuildTypeEnum typeEnum);

    // Shard material of a mercenary kind: id + 31 for ids 2..12, else 32.
    static int StageUpCostMaterialId(const cfg::CfgYongBing& yongBing);
    // The player holds the kind's CostSuipian shards.
    static bool CanUnlock(const cfg::CfgYongBing& yongbing);

    // Progress of an achievement from the record's counters.
    static ::AchieveNum AchieveNum(const cfg::CfgAchievement& achievement);
    // Reports the progress to the platform achievements unless the reward is already received.
    static void Report(const cfg::CfgAchievement& achievement);
    // Report of the achievement row of that id; nothing when the table has none.
    static void Report(int achievementId);

private:
    // Counts the chest's counter down; true when this draw is the guaranteed one (the counter is reset).
    static bool TakePityDraw(int chestId);
    // A quality 1..6 drawn by the chest's weights (1 when every weight is 0).
    static int RandomQuality(const cfg::CfgBaoXiang& baoXiang);
};

}  // namespace GM
