#include "Save/FightData.h"

#include <cmath>

#include "Base/Util/TablesUtil.h"
#include "Save/GameRuntimeData.h"
#include "engine/io/SaveFile.h"
#include "engine/log/Log.h"

bool FightData::Save() const { return eng::SaveFile::Write(SaveId, *this); }

std::unique_ptr<FightData> FightData::Read() {
    auto json = eng::SaveFile::Read(SaveId);
    if (!json) return nullptr;
    auto data = std::make_unique<FightData>();
    try {
        json->get_to(*data);
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("Battle snapshot \"fightData\" is unusable: ") + e.what());
        return nullptr;
    }
    return data;
}

bool FightData::Exist() { return eng::SaveFile::Exists(SaveId); }

void FightData::Del() {
    if (Exist()) eng::SaveFile::Delete(SaveId);
}

std::string FightData::Validate() const {
    if (!Base::Util::TablesUtil::Tables().TbLevel().ContainsKey(LevelId))
        return "unknown level id " + std::to_string(LevelId);
    if (RoleLevel < 1) return "hero level " + std::to_string(RoleLevel) + " is below 1";
    if (RoleBulletNum < 0 || RoleBulletNumMax < 0 || HouseHealth < 0) return "negative bullet or wall numbers";
    if (!std::isfinite(GameTime) || GameTime < 0.0f) return "impossible battle time";
    return {};
}

bool FightData::SettleInterrupted(GameRuntimeData& record,
                                  const std::function<FightSettlement(int levelId, int killWave)>& rewardsOfDefeat) {
    if (!Exist()) return false;
    bool granted = false;
    auto data = Read();
    if (!data) {
        eng::Log::Error("Battle snapshot \"fightData\" discarded: it cannot be read");
    } else if (std::string why = data->Validate(); !why.empty()) {
        eng::Log::Error("Battle snapshot \"fightData\" discarded: " + why);
    } else if (data->LevelId <= record.UnlockLevelId && rewardsOfDefeat) {
        FightSettlement rewards = rewardsOfDefeat(data->LevelId, data->RoleLevel - 1);
        record.AddMaterials(rewards.Materials);
        record.AddJingShis(rewards.JingShis);
        record.AddJinBi(rewards.JinBi);
        record.AddExp(rewards.Exp);
        record.AddZuanShiToQianGuan(rewards.ZuanShi);
        record.OpSave();
        granted = true;
    }
    Del();
    return granted;
}
