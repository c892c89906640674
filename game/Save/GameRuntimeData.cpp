#include "Save/GameRuntimeData.h"

#include <stdexcept>

#include "Base/Util/TablesUtil.h"
#include "Base/i18n/I18NTranslation.h"
#include "Base/Util/TimeUtil.h"
#include "Main/GameApp.h"
#include "engine/core/Random.h"
#include "engine/io/Json.h"
#include "engine/io/SaveFile.h"
#include "engine/log/Log.h"

std::unique_ptr<GameRuntimeData> GameRuntimeData::_instance;

namespace {

const cfg::Tables& T() { return Base::Util::TablesUtil::Tables(); }

// Every saved field, in declaration order.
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
    F(GameDuration) F(ShareTime) F(LunTanTime) F(UploadSaveTime)


}  // namespace

// ---- record access ----

GameRuntimeData& GameRuntimeData::Instance() {
    if (_instance) return *_instance;
    if (!eng::SaveFile::Exists(SaveId)) return CreateNew();

    std::string error;
    std::unique_ptr<GameRuntimeData> record;
    if (auto text = eng::SaveFile::ReadText(SaveId)) record = LoadFromJson(*text, &error);
    else error = "the file cannot be read";
    if (record) {
        if (record->RuntimeVersion <= 2) record->RuntimeVersion = RUNTIME_VERSION_LATEST;
        _instance = std::move(record);
        return *_instance;
    }
    auto aside = eng::SaveFile::MoveAside(SaveId);
    eng::Log::Error(std::string("Save \"") + SaveId + "\" is unusable (" + error + "); kept as \"" +
                    aside.value_or("?") + "\", starting a new game");
    return CreateNew();
}

void GameRuntimeData::Clear() { _instance.reset(); }

GameRuntimeData& GameRuntimeData::CreateNew() {
    _instance = std::make_unique<GameRuntimeData>();
    _instance->Init();
    return *_instance;
}

void GameRuntimeData::ClearEvents() {
    OnLevelChange.Clear(); OnExpChange.Clear(); OnTiLiChange.Clear(); OnZuanShiAdd.Clear(); OnJinBiAdd.Clear();
    OnTuZhiChange.Clear(); OnChongZhiChange.Clear(); OnMaterialChange.Clear(); OnJingShiEquip.Clear();
    OnJingShiUnEquip.Clear(); OnJingShiChange.Clear(); OnEquipLevelUp.Clear(); OnEquipLevelUpQuality.Clear();
    OnEquipReset.Clear(); OnSkillLevelUp.Clear(); OnHouseEquipLevelUp.Clear(); OnHouseEquip.Clear();
    OnHouseUnEquip.Clear(); OnHouseEquipChange.Clear(); OnBuildStart.Clear(); OnBuildFinish.Clear();
    OnYongBingLevelUp.Clear(); OnYongBingStageUp.Clear(); OnHeDanNumChange.Clear(); OnUpdateMainTabTip.Clear();
    OnLiLianRemainNumChange.Clear(); OnYueKa2AdNumChange.Clear();
}

// ---- JSON ----

nlohmann::json GameRuntimeData::ToJson() const {
    nlohmann::json j = nlohmann::json::object();
#define GRD_TO_JSON(field) j[#field] = field;
    GAME_RUNTIME_DATA_FIELDS(GRD_TO_JSON)
#undef GRD_TO_JSON
    return j;
}

std::unique_ptr<GameRuntimeData> GameRuntimeData::FromJson(const nlohmann::json& json, std::string* error) {
    auto fail = [&](const std::string& why) -> std::unique_ptr<GameRuntimeData> {
        if (error) *error = why;
        return nullptr;
    };
    if (!json.is_object()) return fail("the text is not a JSON object");
    auto record = std::make_unique<GameRuntimeData>();
    const char* current = "";
    try {
#define GRD_FROM_JSON(field)                                              \
    current = #field;                                                     \
    if (auto it = json.find(#field); it != json.end()) it->get_to(record->field);
        GAME_RUNTIME_DATA_FIELDS(GRD_FROM_JSON)
#undef GRD_FROM_JSON
    } catch (const std::exception& e) {
        return fail(std::string("field ") + current + ": " + e.what());
    }
    if (std::string why = record->Validate(); !why.empty()) return fail(why);
    return record;
}

std::unique_ptr<GameRuntimeData> GameRuntimeData::LoadFromJson(const std::string& text, std::string* error) {
    // Only the whole file is refused here: not JSON, a number beyond range, too large or too deep.
    nlohmann::json json;
    try {
        json = eng::Json::Parse(text, SaveId, {eng::SaveFile::MaxBytes, eng::SaveFile::MaxDepth});
    } catch (const eng::BrokenFile& e) {
        if (error) *error = "the text is not valid JSON: " + e.Reason();
        return nullptr;
    }
    return FromJson(json, error);
}

std::unique_ptr<GameRuntimeData> GameRuntimeData::Load(const std::string& id) {
    auto text = eng::SaveFile::ReadText(id);
    if (!text) return nullptr;
    std::string error;
    auto record = LoadFromJson(*text, &error);
    if (!record) eng::Log::Error("Save \"" + id + "\" is unusable: " + error);
    return record;
}

std::string GameRuntimeData::Validate() const {
    const auto& t = T();
    auto bad = [](const std::string& where, const std::string& what) { return where + ": " + what; };
    if (Id.rfind("Game-", 0) != 0) return bad("Id", eng::Json::Quote(Id) + " does not start with \"Game-\"");
    if (ZuanShi < 0 || ZuanShi > StockMax) return bad("ZuanShi", std::to_string(ZuanShi) + " is out of range");
    if (JinBi < 0 || JinBi > StockMax) return bad("JinBi", std::to_string(JinBi) + " is out of range");
    if (Level < 0 || Exp < 0 || QianGuanZuanShi < 0) return bad("Level/Exp/QianGuanZuanShi", "negative");
    for (size_t i = 0; i < MaterialInsts.size(); ++i) {
        const auto& m = MaterialInsts[i];
        std::string where = "MaterialInsts[" + std::to_string(i) + "]";
        if (!t.TbMaterial().ContainsKey(m.DataId) || m.DataId <= MaterialInst::ID_Exp || m.DataId == MaterialInst::ID_LaJi)
            return bad(where, "unknown material id " + std::to_string(m.DataId));
        if (m.Num < 0) return bad(where, "negative count " + std::to_string(m.Num));
        for (size_t k = 0; k < i; ++k)
            if (MaterialInsts[k].DataId == m.DataId) return bad(where, "second stack of id " + std::to_string(m.DataId));
    }
    auto checkCrystals = [&](const std::vector<JingShiInstPtr>& list, const std::string& where) -> std::string {
        for (size_t i = 0; i < list.size(); ++i) {
            if (!list[i]) return bad(where + "[" + std::to_string(i) + "]", "empty entry");
            if (!t.TbJingShi().ContainsKey(list[i]->DataId))
                return bad(where + "[" + std::to_string(i) + "]", "unknown crystal id " + std::to_string(list[i]->DataId));
        }
        return {};
    };
    auto checkEquip = [&](const EquipInst* e, const std::string& where, bool weapon) -> std::string {
        if (!e) return bad(where, "empty entry");
        bool known = weapon ? t.TbWeapon().ContainsKey(e->DataId) : t.TbEquip().ContainsKey(e->DataId);
        if (!known) return bad(where, std::string("unknown ") + (weapon ? "weapon" : "equipment") + " id " +
                                          std::to_string(e->DataId));
        for (const auto& [key, list] : e->KeyToJingShiInsts)
            if (auto why = checkCrystals(list, where + ".KeyToJingShiInsts[" + key + "]"); !why.empty()) return why;
        return {};
    };
    for (size_t i = 0; i < WeaponInsts.size(); ++i)
        if (auto why = checkEquip(WeaponInsts[i].get(), "WeaponInsts[" + std::to_string(i) + "]", true); !why.empty())
            return why;
    for (size_t i = 0; i < EquipInsts.size(); ++i)
        if (auto why = checkEquip(EquipInsts[i].get(), "EquipInsts[" + std::to_string(i) + "]", false); !why.empty())
            return why;
    if (auto why = checkCrystals(JingShiInsts, "JingShiInsts"); !why.empty()) return why;
    if (WeaponId != 0 && !t.TbWeapon().ContainsKey(WeaponId)) return bad("WeaponId", "unknown weapon id " + std::to_string(WeaponId));
    for (size_t i = 0; i < SkillInsts.size(); ++i)
        if (!SkillInsts[i] || !t.TbSkill().ContainsKey(SkillInsts[i]->DataId))
            return bad("SkillInsts[" + std::to_string(i) + "]", "unknown skill");
    auto checkDevice = [&](const HouseEquipInst* d, const std::string& where) -> std::string {
        if (!d || !t.TbHouseEquip().ContainsKey(d->DataId)) return bad(where, "unknown house device");
        return {};
    };
    for (size_t i = 0; i < HouseEquipInsts.size(); ++i)
        if (auto why = checkDevice(HouseEquipInsts[i].get(), "HouseEquipInsts[" + std::to_string(i) + "]"); !why.empty())
            return why;
    for (size_t i = 0; i < HousePartInsts.size(); ++i) {
        std::string where = "HousePartInsts[" + std::to_string(i) + "]";
        if (!HousePartInsts[i]) return bad(where, "empty entry");
        if (HousePartInsts[i]->EquipInst)
            if (auto why = checkDevice(HousePartInsts[i]->EquipInst.get(), where + ".EquipInst"); !why.empty()) return why;
    }
    for (size_t i = 0; i < BuildInsts.size(); ++i) {
        int type = BuildInsts[i] ? static_cast<int>(BuildInsts[i]->Type) : 0;
        if (type < 1 || type > 10) return bad("BuildInsts[" + std::to_string(i) + "]", "unknown building type");
    }
    for (size_t i = 0; i < YongBingInsts.size(); ++i)
        if (!YongBingInsts[i] || !t.TbYongBing().ContainsKey(YongBingInsts[i]->Id))
            return bad("YongBingInsts[" + std::to_string(i) + "]", "unknown mercenary");
    for (const auto& [id, info] : IdToLevelInfos)
        if (!t.TbLevel().ContainsKey(id) || info.Id != id)
            return bad("IdToLevelInfos", "unknown level id " + std::to_string(id));
    for (const auto& task : TaskInsts)
        if (!t.TbTask().ContainsKey(task.DataId)) return bad("TaskInsts", "unknown task id " + std::to_string(task.DataId));
    for (const auto& a : Achievements)
        if (!t.TbAchievement().ContainsKey(a.Id)) return bad("Achievements", "unknown achievement id " + std::to_string(a.Id));
    return {};
}

// ---- saving ----

bool GameRuntimeData::OpSave() { return SaveToFile(SaveId); }

bool GameRuntimeData::SaveToFile(const std::string& id) {
    Id = id;
    eng::Log::Info("存档中.. id = " + id);
    SaveTime = GM::GameApp::NowTime();
    bool ok = eng::SaveFile::Write(id, ToJson());
    eng::Log::Info("存档结束");
    return ok;
}

bool GameRuntimeData::AutoSave() {
    IsAuto = true;
    return SaveToFile("AutoSave");
}

void GameRuntimeData::Del() {
    if (!Id.empty()) eng::SaveFile::Delete(Id);
    if (_instance.get() == this) _instance.reset();  // `this` is gone after this line
}

// ---- new game ----

void GameRuntimeData::Init() {
    Id = "Game-" + eng::NewGuid();
    UserName = Base::Util::i18n::I18NTranslation::FormatText("1148");
    Level = 0;
    UnlockLevelId = 1;
    XiangLianId = 1;
    ShouTaoId = 2;
    YiFuId = 3;
    YaoDaiId = 4;
    XieZiId = 5;
    WeaponId = 8;
    TiLiMax = 20;
    TiLiLastFinishTime = GM::TimeUtil::BeginOfDay(GM::GameApp::NowTime());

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

    for (int type = 1; type <= 10; ++type)
        BuildInsts.push_back(std::make_shared<::BuildInst>(static_cast<BuildTypeEnum>(type)));

    for (const auto* row : HouseEquipInst::ValidHouseEquip())
        if (row->UnlockLevel == 0) HouseEquipUnlockIds.push_back(row->Id);

    for (const auto& row : T().TbSkill().DataList())
        if (row.Id == row.MainId && row.UnlockLevel == 0) SkillInsts.push_back(std::make_shared<SkillInst>(row.Id));

    RefreshReward();

    for (const auto& row : T().TbBaoXiang().DataList()) StoreBaoXiangMustRemainNum[row.Id] = 10;

    UnlockHouseParts();
}

void GameRuntimeData::UnlockHouseParts() {
    for (int p = 0; p <= static_cast<int>(HousePartEnum::JiGuan); ++p) {
        auto part = static_cast<HousePartEnum>(p);
        if (UnlockLevelId < ::HouseInst::UnlockHousePartLevel(part)) continue;
        bool present = false;
        for (const auto& slot : HousePartInsts) present = present || (slot && slot->Part == part);
        if (!present) HousePartInsts.push_back(std::make_shared<HousePartInst>(part));
    }
}
