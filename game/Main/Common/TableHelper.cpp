/*
 * Draws chest rewards against the player record and answers small lookups from config rows. Both
 * draw methods first count down the chest's counter in GameRuntimeData; only when the guarantee is
 * not due do they roll a quality from the chest's weight columns. Drawn items are returned to the
 * caller and are not added to the record here. The unlock and achievement calls forward to
 * RecordLookups.
 */
#include "Main/Common/TableHelper.h"

#include <vector>

#include "Base/Util/MyUtil.h"
#include "Base/Util/TablesUtil.h"
#include "Main/Common/GameUtils.h"
#include "Save/GameRuntimeData.h"
#include "Save/RecordLookups.h"
#include "engine/log/Log.h"

namespace GM {

// Ten is stored on a guaranteed draw, the next nine draws take it from 10 to 1, and the tenth
// finds 1 and is guaranteed again. A chest without an entry is therefore guaranteed on its first
// draw.
bool TableHelper::TakePityDraw(int chestId) {
    auto& counters = GameRuntimeData::Instance().StoreBaoXiangMustRemainNum;
    auto it = counters.find(chestId);
    const int c = it == counters.end() ? 0 : it->second;
    // A counter at or below 1 (also a missing or broken one) is due: guaranteed draw and reset.
    if (c <= 1) {
        counters[chestId] = MustRemainStart;
        return true;
    }
    counters[chestId] = c - 1;
    return false;
}

int TableHelper::RandomQuality(const cfg::CfgBaoXiang& baoXiang) {
    static const std::vector<int> qualities = {1, 2, 3, 4, 5, 6};
    const int quality = MyUtil::RandomByWeight(qualities, [&](int q) { return QualityProb(baoXiang, q); });
    // Zero is not among the candidates, so it can only mean that nothing was drawn.
    if (quality == 0) {
        eng::Log::Error("chest " + std::to_string(baoXiang.Id) + " has no positive quality weight");
        return 1;
    }
    return quality;
}

JingShiInstPtr TableHelper::RandomJingShi(const cfg::CfgBaoXiang& baoXiang) {
    // The counter moves on every call, so call this once per item handed out. The guaranteed
    // quality is 3 for chest 1 and 4 for any other.
    if (TakePityDraw(baoXiang.Id)) return JingShiInst::RandomByQuality(baoXiang.Id == 1 ? 3 : 4);
    return JingShiInst::RandomByQuality(RandomQuality(baoXiang));
}

HouseEquipInstPtr TableHelper::RandomHouseEquip(const cfg::CfgBaoXiang& baoXiang) {
    if (TakePityDraw(baoXiang.Id)) return HouseEquipInst::RandomByQuality(3);
    const int quality = RandomQuality(baoXiang);
    // The guarantee above comes first, so these fixed first devices, 9 and then 8, appear only on
    // a draw that is not due. The rolled quality still applies to them.
    const size_t owned = GameRuntimeData::Instance().HouseEquipInsts.size();
    if (owned == 0) return std::make_shared<HouseEquipInst>(9, quality);
    if (owned == 1) return std::make_shared<HouseEquipInst>(8, quality);
    return HouseEquipInst::RandomByQuality(quality);
}

float TableHelper::QualityProb(const cfg::CfgBaoXiang& baoXiang, int quality) {
    // The column name is built at run time: quality 3 reads "Quality3Prob". Renaming a column
    // compiles but silently turns its weight into 0.
    const float* value = baoXiang.FloatField("Quality" + std::to_string(quality) + "Prob");
    return value ? *value : 0.0f;
}

int TableHelper::YaoShiMaterialId(const cfg::CfgBaoXiang& baoXiang) {
    switch (baoXiang.Id) {
        case 1: return 47;
        case 2: return 48;
        default: return 0;
    }
}

bool TableHelper::IsRemoteAttack(const cfg::CfgZombie& zombie) { return GameUtils::ZombieIsRemoteAttack(zombie.Id); }

std::string TableHelper::BuildNameId(BuildTypeEnum typeEnum) {
    switch (typeEnum) {
        case BuildTypeEnum::YongBingCang: return "1024";
        case BuildTypeEnum::FaDianJi: return "1025";
        case BuildTypeEnum::ShiLianDaTing: return "1026";
        case BuildTypeEnum::SkillCenter: return "1028";
        case BuildTypeEnum::DangAnGuan: return "1029";
        default: return "";
    }
}

eng::Vector3 TableHelper::BuildDefaultPos(BuildTypeEnum typeEnum) { return RecordLookups::BuildDefaultPos(typeEnum); }

int TableHelper::StageUpCostMaterialId(const cfg::CfgYongBing& yongBing) {
    return YongBingInst::StageUpCostMaterialId(yongBing.Id);
}

bool TableHelper::CanUnlock(const cfg::CfgYongBing& yongbing) { return RecordLookups::CanUnlock(yongbing); }

::AchieveNum TableHelper::AchieveNum(const cfg::CfgAchievement& achievement) {
    return RecordLookups::AchieveNum(achievement);
}

void TableHelper::Report(const cfg::CfgAchievement& achievement) { RecordLookups::ReportAchievement(achievement); }

void TableHelper::Report(int achievementId) { RecordLookups::ReportAchievement(achievementId); }

}  // namespace GM
