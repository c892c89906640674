/*
 * Turns a leftover battle snapshot into a defeat's rewards. SettleInterrupted gets a callback that
 * maps a level and a kill wave to a settlement; the callback also copies its result into the
 * returned value, so the caller can show what was granted.
 */
#include "Main/Fight/Mode/InterruptedFight.h"

#include "Base/Util/TablesUtil.h"
#include "Gen/Tables.h"
#include "Main/Fight/Mode/RewardGenerator.h"
#include "Save/GameRuntimeData.h"

namespace Main::Fight {

InterruptedSettlement SettleInterruptedFight() {
    InterruptedSettlement out;
    auto defeat = [&out](int levelId, int killWave) {
        FightSettlement s;
        const cfg::CfgLevel* level = Base::Util::TablesUtil::Tables().TbLevel().GetOrDefault(levelId);
        // An unknown level gives an empty settlement and leaves the returned rewards and level
        // unset.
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
    // The callback may already have filled these before the outcome was known, so they are cleared
    // unless the grant went through.
    if (out.Result != FightData::Settled::Granted) {
        out.Rewards = {};
        out.LevelId = 0;
    }
    return out;
}

}  // namespace Main::Fight
