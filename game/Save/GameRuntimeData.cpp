/*
 * Creates, loads, saves and deletes the player's progress record. Instance returns the cached
 * record; otherwise it reads the saved text, parses it tolerantly, fills the fields and repairs
 * them, and starts a new game when no usable record results. One macro list of field names drives
 * the reader and both writers, so a member left out of it is neither saved nor loaded. When a
 * damaged save could not be kept aside at load, a static pending state makes SaveToFile retry that
 * before it may replace "Game-Save".
 */
#include "Save/GameRuntimeData.h"

#include <cmath>
#include <stdexcept>

#include "Base/Util/TablesUtil.h"
#include "Base/Util/TimeUtil.h"
#include "Base/i18n/I18NTranslation.h"
#include "Save/RecordHooks.h"
#include "Save/RecordLookups.h"
#include "engine/core/Random.h"
#include "engine/io/Json.h"
#include "engine/io/SaveFile.h"
#include "engine/log/Log.h"

// Sole owner of the cached record. References handed out by Instance dangle once Clear, CreateNew
// or Del resets or replaces it.
std::unique_ptr<GameRuntimeData> GameRuntimeData::_instance;

namespace {

const cfg::Tables& T() { return Base::Util::TablesUtil::Tables(); }

// Every saved field, in declaration order.
// clang-format off
#define GAME_RUNTIME_DATA_FIELDS(F)                                                                              \
    F(RuntimeVersion) F(Id) F(SaveTime) F(IsAuto) F(UserName) F(UserId) F(HeroId) F(Level) F(Exp) F(ZuanShi)     \
    F(JinBi) F(QianGuanZuanShi) F(TiLiMax) F(TiLiStartRecoverTime) F(TiLiYanFaStartTime) F(TiLiLastFinishTime)   \
    F(FaDianJiInsts) F(MaterialInsts) F(WeaponId) F(ShouTaoId) F(XiangLianId) F(XieZiId) F(YiFuId) F(YaoDaiId)   \
    F(NowJingShiKey) F(WeaponInsts) F(EquipInsts) F(SkillInsts) F(JingShiInsts) F(HouseEquipInsts)               \
    F(HousePartInsts) F(BuildInsts) F(YongBingInsts) F(HouseInst) F(HouseEquipUnlockIds) F(UnlockLevelId)        \
    F(IdToLevelInfos) F(LastFightLevelId) F(LastFightHasUnlock) F(FightFailTipCounter)                           \
    F(FightRewardDoubleRemainNum) F(SaoDangRemainNum) F(SaoDangAdRemainNum) F(LiLianIdToRemainNum)               \
    F(LiLianIdToAdRemainNUm) F(ZombieUnlockIds) F(ZombieRewardReceivedIds) F(KillMonsterCount)                   \
    F(RewardLastRefreshTime) F(DayAdCount) F(MapKeyToBuyTime) F(YueKaLastReceiveTime) F(YueKa2Level)             \
    F(MaterialIdToBuyAdRemainNum) F(MaterialIdToBuyZuanshiRemainNum) F(IsShouConged) F(ShouCongTip)              \
    F(JiJin1ReceivedLevels) F(JiJin2ReceivedLevels) F(JiJin3ReceivedLevels) F(JiJin2IsUnlock) F(JiJin3IsUnlock)  \
    F(BaoXiangIdToAdRemainNum) F(SignSeniorIsUnlock) F(SignDayIndex) F(SignLastTime) F(SignIsWaitNext)           \
    F(SignReceivedIndexs) F(StoreLevelLiBaoBuyedIds) F(StoreMaterialStoreIdRemainBuyNum)                         \
    F(StoreJinBiStoreIdLookedAd) F(StoreBaoXiangMustRemainNum) F(StoreZuanShiStoreIdBuyed)                       \
    F(StoreZuanShiStoreIdAdRemainNum) F(StoreZuanShiStoreIdBuyRemainNum) F(TaskInsts)                            \
    F(HuoDongDayRound60ChongZhiInsts) F(HuoDongDayRound300ChongZhiInsts) F(HuoDongTotalChongZhi)                 \
    F(HuoDongTotalChongZhiInsts) F(Achievements) F(GoodsIdToAdNum) F(JingHeComposeCount) F(BaoXiangOpenCount)    \
    F(GameDuration) F(ShareTime) F(LunTanTime) F(UploadSaveTime) F(FightDataSettledId)
// clang-format on

}  // namespace

// ---- record access ----

GameRuntimeData& GameRuntimeData::Instance() {
    if (_instance) return *_instance;
    if (!eng::SaveFile::Exists(SaveId)) return CreateNew();

    std::string error;
    std::vector<std::string> repairs;
    std::unique_ptr<GameRuntimeData> record;
    // The text stays alive to the end of the load because a repaired save is copied aside from
    // exactly what was read, not from the record.
    auto text = eng::SaveFile::ReadText(SaveId);
    if (text)
        record = LoadFromJson(*text, &error, &repairs);
    else
        error = "the file cannot be read";
    if (record) {
        // Versions 2 and below are raised to 3, higher ones are kept: 1 becomes 3, 4 stays 4.
        if (record->RuntimeVersion <= 2) record->RuntimeVersion = RUNTIME_VERSION_LATEST;
        if (!repairs.empty()) {
            for (const auto& line : repairs) eng::Log::Error(std::string("Save \"") + SaveId + "\": " + line);
            // The file as read is kept before any repaired record replaces it.
            if (!eng::SaveFile::CopyAside(SaveId, *text)) {
                // The repaired record is still used for play; only writing is held back. The text
                // is kept in memory so that SaveToFile can retry the copy later.
                _pendingAside = Aside::Copy;
                _pendingAsideText = *text;
                eng::Log::Error(std::string("Save \"") + SaveId +
                                "\" cannot be copied aside; it is not overwritten until it is");
            }
        }
        _instance = std::move(record);
        return *_instance;
    }
    // An empty result means the broken file is still in place under its name, so the new game must
    // not be saved over it until a later move succeeds.
    auto aside = eng::SaveFile::MoveAside(SaveId);
    eng::Log::Error(
        std::string("Save \"") + SaveId + "\" is unusable (" + error + "); " +
        (aside ? "kept as \"" + *aside + "\"" : std::string("it cannot be moved aside and is not overwritten")) +
        ", starting a new game");
    CreateNew();
    if (!aside) _pendingAside = Aside::Move;
    return *_instance;
}

// Retries what Instance could not do at load. The pending state is cleared only after success, so
// a failed attempt is repeated at the next save to "Game-Save".
bool GameRuntimeData::KeepUnusableSaveAside() {
    switch (_pendingAside) {
        case Aside::None: return true;
        case Aside::Move:
            // If the file has disappeared in the meantime there is nothing left to protect, and
            // the retry counts as done. The same holds for the copy below.
            if (eng::SaveFile::Exists(SaveId) && !eng::SaveFile::MoveAside(SaveId)) return false;
            break;
        case Aside::Copy:
            if (eng::SaveFile::Exists(SaveId) && !eng::SaveFile::CopyAside(SaveId, _pendingAsideText)) return false;
            break;
    }
    _pendingAside = Aside::None;
    _pendingAsideText.clear();
    return true;
}

// Changes not yet saved are lost. The pending state can go too, because the next Instance reads
// the file again and sets it anew if keeping it aside still fails.
void GameRuntimeData::Clear() {
    _instance.reset();
    _pendingAside = Aside::None;
    _pendingAsideText.clear();
}

GameRuntimeData& GameRuntimeData::CreateNew() {
    // The record is cached before Init runs, so code reached from Init that asks for Instance gets
    // this record instead of starting another load. An earlier record is destroyed here.
    _instance = std::make_unique<GameRuntimeData>();
    _instance->Init();
    return *_instance;
}

// The events are static and outlive any record, so Clear and CreateNew leave subscribers attached.
// The list is kept by hand: a new event has to be added here as well.
void GameRuntimeData::ClearEvents() {
    OnLevelChange.Clear();
    OnExpChange.Clear();
    OnTiLiChange.Clear();
    OnZuanShiAdd.Clear();
    OnJinBiAdd.Clear();
    OnTuZhiChange.Clear();
    OnChongZhiChange.Clear();
    OnMaterialChange.Clear();
    OnJingShiEquip.Clear();
    OnJingShiUnEquip.Clear();
    OnJingShiChange.Clear();
    OnEquipLevelUp.Clear();
    OnEquipLevelUpQuality.Clear();
    OnEquipReset.Clear();
    OnSkillLevelUp.Clear();
    OnHouseEquipLevelUp.Clear();
    OnHouseEquip.Clear();
    OnHouseUnEquip.Clear();
    OnHouseEquipChange.Clear();
    OnBuildStart.Clear();
    OnBuildFinish.Clear();
    OnYongBingLevelUp.Clear();
    OnYongBingStageUp.Clear();
    OnHeDanNumChange.Clear();
    OnUpdateMainTabTip.Clear();
    OnLiLianRemainNumChange.Clear();
    OnYueKa2AdNumChange.Clear();
}

// ---- JSON ----

nlohmann::json GameRuntimeData::ToJson() const {
    nlohmann::json j = nlohmann::json::object();
// The JSON key is the member's own name, so renaming a member changes the save format and old
// saves no longer fill it.
#define GRD_TO_JSON(field) j[#field] = field;
    GAME_RUNTIME_DATA_FIELDS(GRD_TO_JSON)
#undef GRD_TO_JSON
    return j;
}

std::string GameRuntimeData::ToText() const {
    // Built once, on the first call; the lambdas take the record as an argument, so one table
    // serves all records. The fields are sorted because nlohmann::json keeps object keys in order
    // by default, and this text has to match ToJson's dump.
    static const save_json::FieldTable fields = save_json::SortedFields({
#define GRD_FIELD_WRITER(field)                                                 \
    {#field, [](save_json::Writer& w, const void* self) {                       \
         save_json::Write(w, static_cast<const GameRuntimeData*>(self)->field); \
     }},
        GAME_RUNTIME_DATA_FIELDS(GRD_FIELD_WRITER)
#undef GRD_FIELD_WRITER
    });
    save_json::Writer w;
    save_json::WriteFields(w, this, fields);
    return w.Take();
}

std::unique_ptr<GameRuntimeData> GameRuntimeData::FromJson(const nlohmann::json& json, std::string* error,
                                                           std::vector<std::string>* repairs) {
    // No mends are passed: in an already parsed value, keys given twice have been merged and can't
    // be reported.
    return Read(json, nullptr, error, repairs);
}

// Checks the shape and the Id first, then fills the fields, then repairs them as a whole. On
// failure the result is null, the error is set and the caller's repairs list is left as it was.
std::unique_ptr<GameRuntimeData> GameRuntimeData::Read(const nlohmann::json& json, const eng::JsonMends* mends,
                                                       std::string* error, std::vector<std::string>* repairs) {
    auto fail = [&](const std::string& why) -> std::unique_ptr<GameRuntimeData> {
        if (error) *error = why;
        return nullptr;
    };
    if (!json.is_object()) return fail("the text is not a JSON object");
    auto id = json.find("Id");
    // The string test comes before get, which would throw on another type. Searching backwards
    // from position 0 can match only at the start: "Game-Save" passes, "My-Game-1" does not.
    if (id == json.end() || !id->is_string() || id->get<std::string>().rfind("Game-", 0) != 0)
        return fail("it is not a player record (no \"Id\" starting with \"Game-\")");
    auto record = std::make_unique<GameRuntimeData>();
    save_json::NoteSink sink;
    if (mends) {
        for (const auto& path : mends->DuplicateKeys)
            sink.Notes.Add(path + ": key given twice; the last value is kept");
        // The count can exceed the paths listed: 25 duplicates with 20 paths add a note for 5
        // more. The comparison also keeps the unsigned subtraction from wrapping.
        if (mends->DuplicateCount > mends->DuplicateKeys.size())
            sink.Notes.Add(std::to_string(mends->DuplicateCount - mends->DuplicateKeys.size()) +
                           " more keys given twice; the last values are kept");
    }
#define GRD_FROM_JSON(field) save_json::Field(json, #field, record->field);
    GAME_RUNTIME_DATA_FIELDS(GRD_FROM_JSON)
#undef GRD_FROM_JSON
    try {
        // An exception here rejects the whole record, so a half-repaired one is never returned.
        record->Repair(sink.Notes);
    } catch (const std::exception& e) {
        return fail(std::string("its entries cannot be repaired: ") + e.what());
    }
    if (repairs) *repairs = sink.Notes.Lines();
    return record;
}

std::unique_ptr<GameRuntimeData> GameRuntimeData::LoadFromJson(const std::string& text, std::string* error,
                                                               std::vector<std::string>* repairs) {
    // Only the whole file is refused here: not JSON, too large or too deep. A number beyond range reads as a
    // marker that its entry does not fit.
    nlohmann::json json;
    eng::JsonMends mends;
    try {
        json = eng::Json::ParseTolerant(text, SaveId, {eng::SaveFile::MaxBytes, eng::SaveFile::MaxDepth}, &mends);
    } catch (const eng::BrokenFile& e) {
        if (error) *error = "the text is not valid JSON: " + e.Reason();
        return nullptr;
    }
    return Read(json, &mends, error, repairs);
}

// Leaves the cached record alone and moves no file. A missing file gives null silently, an
// unusable one is logged first.
std::unique_ptr<GameRuntimeData> GameRuntimeData::Load(const std::string& id) {
    auto text = eng::SaveFile::ReadText(id);
    if (!text) return nullptr;
    std::string error;
    std::vector<std::string> repairs;
    auto record = LoadFromJson(*text, &error, &repairs);
    if (!record) eng::Log::Error("Save \"" + id + "\" is unusable: " + error);
    for (const auto& line : repairs) eng::Log::Error("Save \"" + id + "\": " + line);
    return record;
}

// ---- saving ----

bool GameRuntimeData::OpSave() { return SaveToFile(SaveId); }

bool GameRuntimeData::SaveToFile(const std::string& id) {
    // Checked before anything changes, so a refused save leaves the record untouched. Other ids,
    // such as "AutoSave", replace a different file and skip the check.
    if (id == SaveId && !KeepUnusableSaveAside()) {
        eng::Log::Error(std::string("Save \"") + SaveId +
                        "\" not written: the file it would replace is not kept aside yet");
        return false;
    }
    // A non-finite position would be written as null and not read back: the default place instead.
    for (const auto& b : BuildInsts) {
        // One bad coordinate resets both: with X not a number and Y at 3, the building goes to its
        // default X and Y, not to a mix. The live record changes too, not just the text.
        if (!b || (std::isfinite(b->PosX) && std::isfinite(b->PosY))) continue;
        eng::Log::Error("building " + std::to_string(static_cast<int>(b->Type)) +
                        ": position is not a number; default place saved");
        const eng::Vector3 pos = RecordLookups::BuildDefaultPos(b->Type);
        b->PosX = pos.X;
        b->PosY = pos.Y;
    }
    // Id and SaveTime must be set before ToText, which writes them. A new game's "Game-" plus GUID
    // thus becomes "Game-Save" at its first OpSave, and both keep their new values even if the
    // write fails.
    Id = id;
    eng::Log::Info("存档中.. id = " + id);
    SaveTime = RecordHooks::Now();
    bool ok = eng::SaveFile::WriteText(id, ToText());
    eng::Log::Info("存档结束");
    return ok;
}

bool GameRuntimeData::AutoSave() {
    IsAuto = true;
    return SaveToFile("AutoSave");
}

void GameRuntimeData::Del() {
    // Id is read first because the reset below destroys this object. For a record that is not the
    // cached one, only the file is deleted.
    if (!Id.empty()) eng::SaveFile::Delete(Id);
    if (_instance.get() == this) _instance.reset();  // `this` is gone after this line
}

// ---- new game ----

void GameRuntimeData::Init() {
    // Expects a freshly constructed record: the lists below are appended to without being cleared,
    // so a second run would duplicate their entries. Read accepts only ids with this prefix.
    Id = "Game-" + eng::NewGuid();
    UserName = Base::Util::i18n::I18NTranslation::FormatText("1148");
    Level = 0;
    // Level 1 is open and not yet passed: IsLevelUnlock(1) tests 1 >= 1, IsLevelPass(1) tests 1 <
    // 1.
    UnlockLevelId = 1;
    // These equipped ids must match the pieces and the weapon added below, for example XiangLian 1
    // and weapon 8; otherwise a slot names an item the player does not own.
    XiangLianId = 1;
    ShouTaoId = 2;
    YiFuId = 3;
    YaoDaiId = 4;
    XieZiId = 5;
    WeaponId = 8;
    TiLiMax = 20;
    TiLiLastFinishTime = GM::TimeUtil::BeginOfDay(RecordHooks::Now());

    MaterialInsts.emplace_back(MaterialInst::ID_TILI, 40);
    MaterialInsts.emplace_back(MaterialInst::ID_Build, 100);

    WeaponInsts.push_back(std::make_shared<WeaponInst>(8));
    HouseInst.Health = 3000;
    HouseInst.Defense = 1;
    EquipInsts.push_back(std::make_shared<EquipInst>(1, EquipTypeEnum::XiangLian));
    EquipInsts.push_back(std::make_shared<EquipInst>(2, EquipTypeEnum::ShouTao));
    EquipInsts.push_back(std::make_shared<EquipInst>(3, EquipTypeEnum::YiFu));
    EquipInsts.push_back(std::make_shared<EquipInst>(4, EquipTypeEnum::YaoDai));
    EquipInsts.push_back(std::make_shared<EquipInst>(5, EquipTypeEnum::XieZi));

    // The types are cast from 1 to 10, so the enum values must cover that range. Inside the class,
    // BuildInst names the method, hence the leading :: for the type.
    for (int type = 1; type <= 10; ++type)
        BuildInsts.push_back(std::make_shared<::BuildInst>(static_cast<BuildTypeEnum>(type)));

    for (const auto* row : HouseEquipInst::ValidHouseEquip())
        if (row->UnlockLevel == 0) HouseEquipUnlockIds.push_back(row->Id);

    // Only a row that is its own main row qualifies: if rows 101 and 102 both have MainId 101,
    // only 101 can be added.
    for (const auto& row : T().TbSkill().DataList())
        if (row.Id == row.MainId && row.UnlockLevel == 0) SkillInsts.push_back(std::make_shared<SkillInst>(row.Id));

    RefreshReward();

    for (const auto& row : T().TbBaoXiang().DataList()) StoreBaoXiangMustRemainNum[row.Id] = 10;

    // Needs UnlockLevelId, set above; with its default of 0, parts that open at level 1 would be
    // missed.
    UnlockHouseParts();
}

// Adds missing parts and removes none, so it can be called again after each rise of UnlockLevelId
// without creating duplicates.
void GameRuntimeData::UnlockHouseParts() {
    // Relies on the part values running without gaps from 0 to JiGuan; a part numbered after
    // JiGuan would never be unlocked here.
    for (int p = 0; p <= static_cast<int>(HousePartEnum::JiGuan); ++p) {
        auto part = static_cast<HousePartEnum>(p);
        // The limit is inclusive: a part with level 5 is skipped at UnlockLevelId 4 and added at
        // 5.
        if (UnlockLevelId < ::HouseInst::UnlockHousePartLevel(part)) continue;
        bool present = false;
        // Null slots are skipped rather than dereferenced, and they do not count as the part being
        // present.
        for (const auto& slot : HousePartInsts) present = present || (slot && slot->Part == part);
        if (!present) HousePartInsts.push_back(std::make_shared<HousePartInst>(part));
    }
}
