#pragma once
// The snapshot of a running normal battle, saved as "fightData". Never resumed: an interrupted battle is
// settled as a defeat at the next start and the file deleted.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Save/JingShiInst.h"
#include "Save/MaterialInst.h"
#include "Save/SaveJson.h"

class GameRuntimeData;

// One living zombie.
class FightZombieInfo {
public:
    std::string Id;
    int DataId = 0;
    int Wave = 0;
    int Health = 0;
    std::array<float, 3> Position{};  // x, y, z
};

SAVE_RECORD_JSON(FightZombieInfo, Id, DataId, Wave, Health, Position)

// One chosen skill of the battle, as saved.
class FightSkillChooseInfo {
public:
    FightSkillChooseInfo() = default;
    // StartTime = now (scaled seconds), as a new choice of the battle.
    explicit FightSkillChooseInfo(int id);

    int Id = 0;                     // main skill id
    std::map<int, int> SubIdToNum;  // sub-skill id -> times taken
    float StartTime = 0.0f;         // scaled seconds when the skill was chosen
    int64_t TotalDamage = 0;
    float ElapsedTime = 0.0f;          // seconds since the skill was chosen
    float ElapsedCoolDownTime = 0.0f;  // seconds since its cooldown started; 0 when none runs
};

SAVE_RECORD_JSON(FightSkillChooseInfo, Id, SubIdToNum, StartTime, TotalDamage, ElapsedTime, ElapsedCoolDownTime)

// What a defeat in the interrupted battle grants.
struct FightSettlement {
    std::vector<MaterialInst> Materials;  // materials, skill manuals and drawings
    std::vector<JingShiInstPtr> JingShis;
    int JinBi = 0;
    int ZuanShi = 0;  // goes into the piggy bank
    int Exp = 0;
};

class FightData {
public:
    static constexpr const char* SaveId = "fightData";

    // Writes this record under "fightData", replacing the previous file. The first save of a battle gives the
    // record its Id.
    bool Save();
    // The record read from "fightData"; null when there is none or it is unusable (logged). A snapshot
    // without an Id (an older file) is keyed by its text instead.
    static std::unique_ptr<FightData> Read();
    static bool Exist();
    // Deletes "fightData"; nothing when it does not exist.
    static void Del();

    enum class Settled {
        None,        // no snapshot
        Granted,     // the defeat's rewards were granted and saved with the snapshot's key; the file deleted
        NothingDue,  // unusable, not unlocked, or already settled: the file deleted without rewards
        SaveFailed,  // the record could not be saved: the grant is undone and the snapshot kept
    };
    // Settles an interrupted battle exactly once: when the snapshot's level is unlocked, grants the rewards of a
    // defeat at hero level RoleLevel - 1 (made by `rewardsOfDefeat(levelId, killWave)`) and saves the record
    // together with the snapshot's key (FightDataSettledId) in one write; only then is the file deleted. A
    // snapshot whose key the record already holds is only deleted, so a process killed at any moment settles
    // it once. A snapshot with an unknown level or impossible numbers grants nothing (logged).
    static Settled SettleInterrupted(GameRuntimeData& record,
                                     const std::function<FightSettlement(int levelId, int killWave)>& rewardsOfDefeat);

    // The first impossible value of the snapshot, or empty.
    std::string Validate() const;

    std::string Id;  // one battle's key, given by its first Save
    int LevelId = 0;
    int RoleLevel = 0;
    int RoleBulletNum = 0;
    int RoleBulletNumMax = 0;
    int HouseHealth = 0;
    float GameTime = 0.0f;
    std::vector<FightZombieInfo> ZombieInfos;
    float ZombieWaitWaveStartTime = 0.0f;  // not saved
    float ZombieNextWaveRemainTime = 0.0f;
    std::vector<FightSkillChooseInfo> SkillChooseInfos;
};

// ZombieWaitWaveStartTime is not saved.
SAVE_RECORD_JSON(FightData, Id, LevelId, RoleLevel, RoleBulletNum, RoleBulletNumMax, HouseHealth, GameTime, ZombieInfos,
                 ZombieNextWaveRemainTime, SkillChooseInfos)
