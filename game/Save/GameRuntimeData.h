#pragma once
// The player's whole progress: one record, loaded on first use and saved as "Game-Save".
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Save/AchievementInst.h"
#include "Save/BuildInst.h"
#include "Save/EquipInst.h"
#include "Save/FaDianJiInst.h"
#include "Save/HouseEquipInst.h"
#include "Save/HouseInst.h"
#include "Save/HousePartInst.h"
#include "Save/HuoDongChongZhiInst.h"
#include "Save/HuoDongDayRoundChongZhiInst.h"
#include "Save/JingShiInst.h"
#include "Save/LevelInfo.h"
#include "Save/MaterialInst.h"
#include "Save/SaveEvent.h"
#include "Save/SkillInst.h"
#include "Save/TaskInst.h"
#include "Save/WeaponInst.h"
#include "Save/YongBingInst.h"

class GameRuntimeData {
public:
    static constexpr int RUNTIME_VERSION_LATEST = 3;
    static constexpr const char* SaveId = "Game-Save";
    static constexpr const char* BuyTimeYueKa1 = "yk1";
    static constexpr const char* BuyTimeYueKa2 = "yk2";
    static constexpr int ZuanShiAdNum = 10;
    static constexpr int StockMax = 999999;  // cap of gold and diamonds
    static int QianGuanZuanShiMax() { return 600; }

    // ---- record access and persistence ----
    // The record: loaded from "Game-Save" on first use, or a new game when there is none. A save that does
    // not parse or holds ids the tables don't know is moved aside as "Game-Save.corrupt" and a new game starts.
    static GameRuntimeData& Instance();
    // Forgets the cached record; the next Instance loads again.
    static void Clear();
    // Makes a new record, caches it as the instance, runs Init and returns it.
    static GameRuntimeData& CreateNew();
    // Parses a saved record; nothing (and `error` set) when it does not parse or fails the checks.
    static std::unique_ptr<GameRuntimeData> FromJson(const nlohmann::json& json, std::string* error = nullptr);
    static std::unique_ptr<GameRuntimeData> LoadFromJson(const std::string& text, std::string* error = nullptr);
    // Reads the record saved under id; null when missing or unusable.
    static std::unique_ptr<GameRuntimeData> Load(const std::string& id);
    nlohmann::json ToJson() const;

    // Saves under "Game-Save". False (logged) when the write failed; the previous file is then intact.
    bool OpSave();
    // Sets Id and SaveTime and writes the record under id.
    bool SaveToFile(const std::string& id);
    bool SaveTo(const std::string& id) { return SaveToFile(id); }
    bool Save() { return !Id.empty() && SaveToFile(Id); }
    bool AutoSave();
    // Deletes the file of Id and forgets the cached record.
    void Del();
    // The new-game stock.
    void Init();

    // ---- stock ----
    int MaterialNum(int dataId) const;
    // The stack of that id, or null.
    ::MaterialInst* MaterialInst(int dataId);
    // The stack, or a new unstored record with Num 0.
    ::MaterialInst MaterialInstDefault(int dataId) const;
    void AddMaterial(int dataId, int num);
    // Grants every entry (negative counts are refused and logged).
    void AddMaterials(const std::vector<::MaterialInst>& list);
    // False when short or num < 0; else subtracts and raises the events.
    bool CostMaterial(int dataId, int num);
    bool CostTiLi(int cost);
    void AddZuanShi(int add);
    void AddZuanShiNoNotify(int add);
    bool CostZuanShi(int cost);
    void AddJinBi(int num);
    void AddJinBiNoNotify(int num);
    bool CostJinBi(int num);
    void AddExp(int exp);
    // Marks each crystal new, gives it a fresh GUID, appends them to the bag and raises OnJingShiChange.
    void AddJingShis(const std::vector<JingShiInstPtr>& list);
    // QianGuanZuanShi = min(QianGuanZuanShi + add, 600).
    void AddZuanShiToQianGuan(int add);

    // ---- levels ----
    // The stored result, or a new unstored one with that id.
    ::LevelInfo LevelInfo(int id) const;
    // Records a battle result; true when the level had no stored result before.
    bool SetLevelInfo(int id, FinishTypeEnum finishType, int finishSecond, int houseRemainBloodPct);
    bool IsLevelPass(int id) const { return id < UnlockLevelId; }
    bool IsLevelUnlock(int id) const { return UnlockLevelId >= id; }
    void SetLevelPass(int) {}
    // Unlocks every house part whose level id UnlockLevelId has reached.
    void UnlockHouseParts();

    // ---- lookups used by the record itself ----
    // The owned weapon of that data id, or null.
    WeaponInstPtr Weapon(int dataId) const;
    // Nothing when owned; else appends a new weapon marked new and raises OnUpdateMainTabTip.
    void WeaponUnlock(int dataId);
    // The owned skill of that id, or null.
    SkillInstPtr Skill(int dataId) const;
    // The building of that type, appended when missing.
    BuildInstPtr BuildInst(int type);
    // The owned mercenary of that id, or null.
    YongBingInstPtr YongBingInst(int dataId) const;
    // The task record, appended when missing.
    TaskInst& Task(int taskId);
    // The task of that id, when present and not finished, gains num (capped at its total).
    void FinishTask(int taskId, int num);
    // The claim record, appended when missing.
    AchievementInst& Achievement(int id);

    // ---- daily state used by the grants ----
    // Resets the per-day counters.
    void RefreshReward();
    int64_t BuyTime(const std::string& key) const;
    // The grant time while the card lasts (30 days); an expired key is removed and the record saved.
    int64_t CheckBuyTime(const std::string& key);
    // Privilege card level 0..2, brought in line with the card's time first.
    int CheckYueKa2Level();
    int TiLiFinalMax();
    static std::vector<::MaterialInst> YueKaRewards();
    static std::vector<::MaterialInst> YuekaRewardsFormat();

    // ---- saved fields ----
    int RuntimeVersion = RUNTIME_VERSION_LATEST;
    std::string Id;
    int64_t SaveTime = 0;
    bool IsAuto = false;
    std::string UserName;
    std::string UserId;
    int HeroId = 0;

    int Level = 0;
    int Exp = 0;
    int ZuanShi = 0;
    int JinBi = 0;
    int QianGuanZuanShi = 0;

    int TiLiMax = 0;
    int64_t TiLiStartRecoverTime = 0;
    int64_t TiLiYanFaStartTime = 0;
    int64_t TiLiLastFinishTime = 0;
    std::vector<FaDianJiInst> FaDianJiInsts;

    std::vector<::MaterialInst> MaterialInsts;
    int WeaponId = 0;
    int ShouTaoId = 0;
    int XiangLianId = 0;
    int XieZiId = 0;
    int YiFuId = 0;
    int YaoDaiId = 0;
    std::string NowJingShiKey = "1";
    std::vector<WeaponInstPtr> WeaponInsts;
    std::vector<EquipInstPtr> EquipInsts;
    std::vector<SkillInstPtr> SkillInsts;
    std::vector<JingShiInstPtr> JingShiInsts;
    std::vector<HouseEquipInstPtr> HouseEquipInsts;
    std::vector<HousePartInstPtr> HousePartInsts;
    std::vector<BuildInstPtr> BuildInsts;
    std::vector<YongBingInstPtr> YongBingInsts;
    ::HouseInst HouseInst;
    std::vector<int> HouseEquipUnlockIds;

    int UnlockLevelId = 0;
    std::map<int, ::LevelInfo> IdToLevelInfos;
    int LastFightLevelId = 0;
    bool LastFightHasUnlock = false;
    int FightFailTipCounter = 0;
    int FightRewardDoubleRemainNum = 0;
    int SaoDangRemainNum = 0;
    int SaoDangAdRemainNum = 0;
    std::map<int, int> LiLianIdToRemainNum;
    std::map<int, int> LiLianIdToAdRemainNUm;
    std::vector<int> ZombieUnlockIds;
    std::vector<int> ZombieRewardReceivedIds;
    int64_t KillMonsterCount = 0;

    int64_t RewardLastRefreshTime = 0;
    int DayAdCount = 0;
    std::map<std::string, int64_t> MapKeyToBuyTime;
    int64_t YueKaLastReceiveTime = 0;
    int YueKa2Level = 0;
    std::map<int, int> MaterialIdToBuyAdRemainNum;
    std::map<int, int> MaterialIdToBuyZuanshiRemainNum;
    bool IsShouConged = false;
    bool ShouCongTip = false;
    std::vector<int> JiJin1ReceivedLevels;
    std::vector<int> JiJin2ReceivedLevels;
    std::vector<int> JiJin3ReceivedLevels;
    bool JiJin2IsUnlock = false;
    bool JiJin3IsUnlock = false;
    std::map<int, int> BaoXiangIdToAdRemainNum;
    bool SignSeniorIsUnlock = false;
    int SignDayIndex = 0;
    int64_t SignLastTime = 0;
    bool SignIsWaitNext = false;
    std::vector<int> SignReceivedIndexs;
    std::vector<int> StoreLevelLiBaoBuyedIds;
    std::map<int, int> StoreMaterialStoreIdRemainBuyNum;
    std::map<int, bool> StoreJinBiStoreIdLookedAd;
    std::map<int, int> StoreBaoXiangMustRemainNum;
    std::map<int, bool> StoreZuanShiStoreIdBuyed;
    std::map<int, int> StoreZuanShiStoreIdAdRemainNum;
    std::map<int, int> StoreZuanShiStoreIdBuyRemainNum;
    std::vector<TaskInst> TaskInsts;
    std::vector<HuoDongDayRoundChongZhiInst> HuoDongDayRound60ChongZhiInsts;
    std::vector<HuoDongDayRoundChongZhiInst> HuoDongDayRound300ChongZhiInsts;
    int HuoDongTotalChongZhi = 0;
    std::vector<HuoDongChongZhiInst> HuoDongTotalChongZhiInsts;
    std::vector<AchievementInst> Achievements;
    std::map<std::string, int> GoodsIdToAdNum;
    int64_t JingHeComposeCount = 0;
    int64_t BaoXiangOpenCount = 0;
    int64_t GameDuration = 0;
    int64_t ShareTime = 0;
    int64_t LunTanTime = 0;
    int64_t UploadSaveTime = 0;

    // ---- change events (not saved) ----
    static inline SaveEvent<> OnLevelChange;
    static inline SaveEvent<> OnExpChange;
    static inline SaveEvent<> OnTiLiChange;
    static inline SaveEvent<int> OnZuanShiAdd;  // change, negative when spent
    static inline SaveEvent<int> OnJinBiAdd;    // change, negative when spent
    static inline SaveEvent<> OnTuZhiChange;
    static inline SaveEvent<> OnChongZhiChange;
    static inline SaveEvent<int> OnMaterialChange;  // data id
    static inline SaveEvent<JingShiInst&> OnJingShiEquip;
    static inline SaveEvent<JingShiInst&> OnJingShiUnEquip;
    static inline SaveEvent<> OnJingShiChange;
    static inline SaveEvent<EquipInst&> OnEquipLevelUp;
    static inline SaveEvent<EquipInst&> OnEquipLevelUpQuality;
    static inline SaveEvent<EquipInst&> OnEquipReset;
    static inline SaveEvent<SkillInst&> OnSkillLevelUp;
    static inline SaveEvent<HouseEquipInst&> OnHouseEquipLevelUp;
    static inline SaveEvent<HouseEquipInst&> OnHouseEquip;
    static inline SaveEvent<HouseEquipInst&> OnHouseUnEquip;
    static inline SaveEvent<> OnHouseEquipChange;
    static inline SaveEvent<::BuildInst&> OnBuildStart;
    static inline SaveEvent<::BuildInst&> OnBuildFinish;
    static inline SaveEvent<::YongBingInst&> OnYongBingLevelUp;
    static inline SaveEvent<::YongBingInst&> OnYongBingStageUp;
    static inline SaveEvent<> OnHeDanNumChange;
    static inline SaveEvent<> OnUpdateMainTabTip;
    static inline SaveEvent<> OnLiLianRemainNumChange;
    static inline SaveEvent<> OnYueKa2AdNumChange;
    // Removes every subscriber of every event (tests).
    static void ClearEvents();

private:
    // Checks a loaded record against the tables; the first fault, or empty.
    std::string Validate() const;
    void ReportDiamond() const;

    static std::unique_ptr<GameRuntimeData> _instance;
};
