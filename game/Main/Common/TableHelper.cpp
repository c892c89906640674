#include "Main/Common/TableHelper.h"

#include <set>
#include <vector>

#include "Base/Util/MyUtil.h"
#include "Base/Util/TablesUtil.h"
#include "Main/Common/GameUtils.h"
#include "SDK/RankManager.h"
#include "Save/GameRuntimeData.h"
#include "engine/log/Log.h"

namespace GM {

namespace {
const cfg::Tables& T() { return Base::Util::TablesUtil::Tables(); }
}  // namespace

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
    if (quality == 0) {
        eng::Log::Error("chest " + std::to_string(baoXiang.Id) + " has no positive quality weight");
        return 1;
    }
    return quality;
}

JingShiInstPtr TableHelper::RandomJingShi(const cfg::CfgBaoXiang& baoXiang) {
    if (TakePityDraw(baoXiang.Id)) return JingShiInst::RandomByQuality(baoXiang.Id == 1 ? 3 : 4);
    return JingShiInst::RandomByQuality(RandomQuality(baoXiang));
}

HouseEquipInstPtr TableHelper::RandomHouseEquip(const cfg::CfgBaoXiang& baoXiang) {
    if (TakePityDraw(baoXiang.Id)) return HouseEquipInst::RandomByQuality(3);
    const int quality = RandomQuality(baoXiang);
    const size_t owned = GameRuntimeData::Instance().HouseEquipInsts.size();
    if (owned == 0) return std::make_shared<HouseEquipInst>(9, quality);
    if (owned == 1) return std::make_shared<HouseEquipInst>(8, quality);
    return HouseEquipInst::RandomByQuality(quality);
}

float TableHelper::QualityProb(const cfg::CfgBaoXiang& baoXiang, int quality) {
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

eng::Vector3 TableHelper::BuildDefaultPos(BuildTypeEnum typeEnum) {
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

int TableHelper::StageUpCostMaterialId(const cfg::CfgYongBing& yongBing) {
    return YongBingInst::StageUpCostMaterialId(yongBing.Id);
}

bool TableHelper::CanUnlock(const cfg::CfgYongBing& yongbing) {
    return GameRuntimeData::Instance().MaterialNum(StageUpCostMaterialId(yongbing)) >= yongbing.CostSuipian;
}

::AchieveNum TableHelper::AchieveNum(const cfg::CfgAchievement& achievement) {
    auto& record = GameRuntimeData::Instance();
    const int64_t total = achievement.MatchCount;
    auto deviceKinds = [&] {
        std::set<int> kinds;
        for (const auto& d : record.HouseEquipInsts)
            if (d) kinds.insert(d->DataId);
        return static_cast<int64_t>(kinds.size());
    };
    switch (achievement.Id) {
        case 1:
        case 2: return {record.BaoXiangOpenCount, total};
        case 3:
        case 4: return {record.KillMonsterCount, total};
        case 5:
        case 6: return {record.HouseInst.Level, total};
        case 7: return {static_cast<int64_t>(record.YongBingInsts.size()), total};
        case 8:
            return {static_cast<int64_t>(record.YongBingInsts.size()),
                    static_cast<int64_t>(T().TbYongBing().DataList().size())};
        case 9:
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

void TableHelper::Report(const cfg::CfgAchievement& achievement) {
    auto& record = GameRuntimeData::Instance();
    for (const auto& a : record.Achievements)
        if (a.Id == achievement.Id && a.IsReceived) return;
    const ::AchieveNum progress = AchieveNum(achievement);
    // A target of 0 is reached: reported as complete instead of dividing by it.
    if (progress.Total <= 0) {
        Base::Util::RankManager::ReportAchieveProgress(achievement.GamecenterId, 1, 1);
        return;
    }
    Base::Util::RankManager::ReportAchieveProgress(achievement.GamecenterId, progress.Num, progress.Total);
}

void TableHelper::Report(int achievementId) {
    if (const auto* row = T().TbAchievement().GetOrDefault(achievementId)) Report(*row);
}

}  // namespace GM
