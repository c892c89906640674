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
#include "Save/SaveJson.h"
#include "Save/SkillInst.h"
#include "Save/TaskInst.h"
#include "Save/WeaponInst.h"
#include "Save/YongBingInst.h"
#include "engine/sched/Routine.h"

namespace Main::Fight {
class JingShiCombineInst;
}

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
    // The record: loaded from "Game-Save" on first use, or a new game when there is none. Entries that do not
    // fit are repaired or dropped (each logged) after the file as read is copied aside as "Game-Save.corrupt";
    // a file that is not a player record at all is moved aside and a new game starts. Until the file is kept
    // aside, "Game-Save" is never overwritten.
    static GameRuntimeData& Instance();
    // Forgets the cached record; the next Instance loads again.
    static void Clear();
    // Makes a new record, caches it as the instance, runs Init and returns it.
    static GameRuntimeData& CreateNew();
    // Parses a saved record; nothing (and `error` set) when it is not a player record. Entries that do not fit
    // are repaired or dropped, noted in `repairs` (a bounded summary: see save_json::NoteLog).
    static std::unique_ptr<GameRuntimeData> FromJson(const nlohmann::json& json, std::string* error = nullptr,
                                                     std::vector<std::string>* repairs = nullptr);
    // The same from the saved text. A number beyond the range of a double drops or defaults its entry only; a
    // key given twice keeps its last value, noted with its path.
    static std::unique_ptr<GameRuntimeData> LoadFromJson(const std::string& text, std::string* error = nullptr,
                                                         std::vector<std::string>* repairs = nullptr);
    // Mends or drops every entry that does not fit the tables or the record's rules (unknown ids, levels,
    // qualities and stars outside the tables, items owned twice, equipped items not owned); one note per
    // change, summarised. A repaired record repairs to itself: a second Repair notes nothing.
    std::vector<std::string> Repair();
    void Repair(save_json::NoteLog& notes);
    // Reads the record saved under id; null when missing or unusable.
    static std::unique_ptr<GameRuntimeData> Load(const std::string& id);
    nlohmann::json ToJson() const;
    // The saved text: ToJson's dump, written without building the document.
    std::string ToText() const;

    // Saves under "Game-Save". False (logged) when the write failed, or when an unusable save that could not
    // be kept aside at load still cannot be; the previous file is then intact.
    bool OpSave();
    // Sets Id and SaveTime and writes the record under id.
    bool SaveToFile(const std::string& id);
    bool SaveTo(const std::string& id) { return SaveToFile(id); }
    bool Save() { return !Id.empty() && SaveToFile(Id); }
    // Save sync with a server is not offered: both routines end at once.
    eng::Routine LoadFromNet() { co_return; }
    eng::Routine Upload() { co_return; }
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
    // The task (appended when missing) gains num, capped at its total; a finished or unknown task is kept.
    void FinishTask(int taskId, int num);
    // The claim record, appended when missing.
    AchievementInst& Achievement(int id);

    // ---- equipment, weapons and crystals (none of these spends or saves) ----
    // The owned piece of that data id, or null.
    EquipInstPtr Equip(int dataId) const;
    WeaponInstPtr WeaponNow() const { return Weapon(WeaponId); }
    // Equipped data id of a slot (YiFuId for any value that is not a slot).
    int EquipedId(EquipTypeEnum type) const;
    // The equipped weapon or piece of a slot, or null.
    EquipInstPtr Equiped(EquipTypeEnum type) const;
    // Stock of the slot's drawings; CostTuZhi spends them (false when short) and raises OnTuZhiChange.
    int TuZhi(EquipTypeEnum type) const;
    bool CostTuZhi(EquipTypeEnum type, int num);
    // The current weapon or a piece can level up (as the reminder dots count it) or rise in quality.
    bool EquipHasUp();
    // Current socket list of the weapon (type Weapon) or of the piece of that data id; null when not owned.
    std::vector<JingShiInstPtr>* EquipJingShis(EquipTypeEnum equipType, int equipId);
    // Sockets a bag crystal into the piece equipped in its slot; false when that list holds 5 or has it.
    bool EquipJingShi(const JingShiInstPtr& jingShiInst);
    // The new crystal takes the old one's place (or the place index); the old one goes to the bag.
    // False, nothing changed, when the old crystal or the index is not in the list, or the new one is.
    bool ReplaceEquipJingShi(const JingShiInstPtr& jingShiInst, const JingShiInstPtr& oldJingShiInst);
    bool ReplaceEquipJingShi(const JingShiInstPtr& jingShiInst, int index);
    // Unsockets one crystal from the piece's current list into the bag; false when it was not there.
    bool UnEquipJingShi(EquipInst& equipInst, const JingShiInstPtr& jingShiInst);
    // Unsockets the piece's whole current list (other loadouts keep theirs).
    void UnEquipJingShiAll(EquipInst& equipInst);
    // Crystal groups of the current loadout (weapon, then the pieces), params summed; a new list each call.
    std::vector<std::shared_ptr<Main::Fight::JingShiCombineInst>> JingShiCombineInsts();
    // Hero attack: weapon, pieces, mounted devices and placed mercenaries, then affixes and crystals.
    int TotalAttack();

    // ---- house devices ----
    // Marks each device new with a GUID and up to two distinct affixes, appends them to the bag, raises
    // OnHouseEquipChange and reports achievements 11 and 12.
    void AddHouseEquipInst(const std::vector<HouseEquipInstPtr>& houseEquipInsts);
    bool HouseEquipInstHasNew() const;

    // ---- mercenaries ----
    // The owned mercenary, or a new one appended (OnYongBingStageUp, OnUpdateMainTabTip, achievements 7, 8).
    YongBingInstPtr YongBingUnlock(int dataId);
    // Places it Right when some owned mercenary is at Left, else Left.
    void YongBingUp(::YongBingInst& yongBingInst);
    void YongBingDown(::YongBingInst& yongBingInst) { yongBingInst.UpPos = YongBingUpPosEnum::NO; }

    // ---- buildings ----
    // Some building (not the house) that is neither built nor under construction is affordable.
    bool BuildHasBuildable();
    bool BuildHasBuildable(int64_t now);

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

    // ---- funds, tasks, achievements, codex ----
    // Some fund level up to the player's level has an untaken reward (tracks 2 and 3 count above level 50).
    bool HasJiJin() const;
    // Some task is finished and not taken.
    bool HasReceiveTask() const;
    // Some achievement is complete and not taken (may append claim records).
    bool HasAchievement();
    // Some zombie kind met has its codex reward untaken.
    bool ZombieHasUnReceiveReward() const;

    // ---- sign-in (day d: free reward 2d, senior reward 2d + 1) ----
    // Both rewards of the day were taken.
    bool SignFinish(int dayIndex) const;
    // Not taken, its day not after SignDayIndex, and free or the senior track is open.
    bool SignCanReceive(int rewardIndex) const;
    // Marks the reward taken and arms the move to the next day; false when it was taken already.
    bool SignReceive(int rewardIndex);
    // Some reward of days 0..SignDayIndex is untaken (senior ones only while the track is open).
    bool HasSign() const;
    // Moves to the next day when armed; after day 6 back to day 0 with nothing taken.
    void SignCheckNext();

    // ---- store and material counters ----
    // Today's buys of a material left by advert / with diamonds; 0 when absent.
    int MaterialBuyAdRemainNum(int materialId) const;
    int MaterialBuyZuanshiRemainNum(int materialId) const;
    // Today's buys of a diamond offer left; an empty map first gets 3 for storeId.
    int StoreZuanShiBuyRemainNum(int storeId);
    // Today's adverts of a diamond offer left; an empty map first gets 10 for offer 1.
    int StoreZuanShiAdRemainNum(int storeId);

    // ---- top-up events ----
    static constexpr const char* ChongZhiTotalName = "1502";  // the cumulative event's rows
    // Counts diamonds obtained from the diamond offers (dayTime: TimeUtil::BeginOfDay of now).
    void ChongZhiSummation(int zuanshi, int64_t dayTime);
    // The day-cycle step of one list: a day counts only until it qualifies; 7 qualifying days end a cycle.
    static void ChongZhiDaySummation(std::vector<HuoDongDayRoundChongZhiInst>& cycles, int matchNum, int add,
                                     int64_t dayTime);
    // Removes finished, fully taken cycles and cumulative rounds; raises OnChongZhiChange.
    void ChongZhiClearReceived();
    // The size of one cumulative round: the largest condition of the "1502" rows (0 when none).
    static int ChongZhiTotalCap();

    // ---- stamina research and generator ----
    static constexpr int64_t TiLiYanFaSeconds = 432000;  // 5 days
    // Seconds until the research ends (negative once overdue).
    int64_t TiLiYanFaRemainSecond() const;
    // Ends the research: TiLiMax + 5, start time 0, raises OnTiLiChange.
    void TiLiYanFaFinish();
    // Appends a generator pack of that slot; the 10th drops a collected pack, else the oldest (9 remain).
    void AddFaDianJiInst(int64_t finishTime);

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
    // Battle snapshot already settled into this record ("fightData" whose key this is is only deleted).
    std::string FightDataSettledId;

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
    // The stages of Repair, in order (GameRuntimeDataRepair.cpp).
    void RepairNumbers(save_json::NoteLog& notes);
    void RepairMaterials(save_json::NoteLog& notes);
    void RepairEquipment(save_json::NoteLog& notes);
    void RepairSkills(save_json::NoteLog& notes);
    void RepairHouseDevices(save_json::NoteLog& notes);
    void RepairBuildings(save_json::NoteLog& notes);
    void RepairMercenaries(save_json::NoteLog& notes);
    void RepairProgress(save_json::NoteLog& notes);
    void ReportDiamond() const;
    // Keeps an unusable or repaired save aside when the load could not; false while it still cannot.
    static bool KeepUnusableSaveAside();
    // FromJson, with what the tolerant parse of the text mended (null when read from a value).
    static std::unique_ptr<GameRuntimeData> Read(const nlohmann::json& json, const eng::JsonMends* mends,
                                                 std::string* error, std::vector<std::string>* repairs);

    enum class Aside { None, Move, Copy };
    static std::unique_ptr<GameRuntimeData> _instance;
    static inline Aside _pendingAside = Aside::None;
    static inline std::string _pendingAsideText;
};
