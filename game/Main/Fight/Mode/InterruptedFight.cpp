#include "Main/Fight/Mode/InterruptedFight.h"

#include "Base/Util/TablesUtil.h"
#include "Gen/Tables.h"
#include "Main/Fight/Mode/RewardGenerator.h"
#include "Save/GameRuntimeData.h"

namespace Main::Fight {

std::string InterruptedSettlement::Line() const {
    switch (Result) {
        case FightData::Settled::None: return {};
        case FightData::Settled::NothingDue: return "An unfinished battle was found and removed; nothing was due";
        case FightData::Settled::SaveFailed:
            return "The unfinished battle could not be settled (the record cannot be saved); it is kept and no battle "
                   "starts";
        case FightData::Settled::Granted: break;
    }
    int materials = 0;
    for (const MaterialInst& m : Rewards.Materials) materials += m.Num;
    return "Unfinished battle on level " + std::to_string(LevelId) + " settled: exp " + std::to_string(Rewards.Exp) +
           ", gold " + std::to_string(Rewards.JinBi) + ", diamonds " + std::to_string(Rewards.ZuanShi) +
           " to the piggy bank, materials " + std::to_string(materials) + ", crystals " +
           std::to_string(Rewards.JingShis.size());
}

InterruptedSettlement SettleInterruptedFight() {
    InterruptedSettlement out;
    auto defeat = [&out](int levelId, int killWave) {
        FightSettlement s;
        const cfg::CfgLevel* level = Base::Util::TablesUtil::Tables().TbLevel().GetOrDefault(levelId);
        if (!level) return s;
        RewardGenerator rewards;
        rewards.IsZuanShiToQianGuan = true;
        rewards.GenerateReward(FinishTypeEnum::Fail, *level, killWave);
        const RewardGenerator& shown = rewards;
        for (const std::vector<MaterialInst>* list :
             {&shown.MaterialInsts(), &shown.SkillMaterialInsts(), &shown.EquipMaterialInsts()})
            s.Materials.insert(s.Materials.end(), list->begin(), list->end());
        s.JingShis = rewards.JingShiInsts();
        s.JinBi = rewards.JinBi();
        s.ZuanShi = rewards.ZuanShi();
        s.Exp = rewards.Exp();
        out.Rewards = s;
        out.LevelId = levelId;
        return s;
    };
    out.Result = FightData::SettleInterrupted(GameRuntimeData::Instance(), defeat);
    if (out.Result != FightData::Settled::Granted) {
        out.Rewards = {};
        out.LevelId = 0;
    }
    return out;
}

}  // namespace Main::Fight
