#include "Save/FightData.h"

#include <cmath>

#include "Base/Util/TablesUtil.h"
#include "Save/GameRuntimeData.h"
#include "engine/io/SaveFile.h"
#include "engine/log/Log.h"

void to_json(nlohmann::json& j, const FightSkillChooseInfo& info) {
    j = nlohmann::json{{"Id", info.Id},
                       {"SubIdToNum", info.SubIdToNum},
                       {"StartTime", info.StartTime},
                       {"TotalDamage", info.TotalDamage},
                       {"ElapsedTime", info.ElapsedTime},
                       {"ElapsedCoolDownTime", info.ElapsedCoolDownTime}};
}

void from_json(const nlohmann::json& j, FightSkillChooseInfo& info) {
    info.Id = j.value("Id", 0);
    info.SubIdToNum = j.value("SubIdToNum", std::map<int, int>{});
    info.StartTime = j.value("StartTime", 0.0f);
    info.TotalDamage = j.value("TotalDamage", int64_t{0});
    info.ElapsedTime = j.value("ElapsedTime", 0.0f);
    info.ElapsedCoolDownTime = j.value("ElapsedCoolDownTime", 0.0f);
}

void to_json(nlohmann::json& j, const FightData& d) {
    j = nlohmann::json{{"LevelId", d.LevelId},
                       {"RoleLevel", d.RoleLevel},
                       {"RoleBulletNum", d.RoleBulletNum},
                       {"RoleBulletNumMax", d.RoleBulletNumMax},
                       {"HouseHealth", d.HouseHealth},
                       {"GameTime", d.GameTime},
                       {"ZombieInfos", d.ZombieInfos},
                       {"ZombieNextWaveRemainTime", d.ZombieNextWaveRemainTime},
                       {"SkillChooseInfos", d.SkillChooseInfos}};
}

void from_json(const nlohmann::json& j, FightData& d) {
    FightData def;
    d.LevelId = j.value("LevelId", def.LevelId);
    d.RoleLevel = j.value("RoleLevel", def.RoleLevel);
    d.RoleBulletNum = j.value("RoleBulletNum", def.RoleBulletNum);
    d.RoleBulletNumMax = j.value("RoleBulletNumMax", def.RoleBulletNumMax);
    d.HouseHealth = j.value("HouseHealth", def.HouseHealth);
    d.GameTime = j.value("GameTime", def.GameTime);
    d.ZombieInfos = j.value("ZombieInfos", def.ZombieInfos);
    d.ZombieNextWaveRemainTime = j.value("ZombieNextWaveRemainTime", def.ZombieNextWaveRemainTime);
    d.SkillChooseInfos = j.value("SkillChooseInfos", def.SkillChooseInfos);
}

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
