#include <climits>
#include <fstream>

#include "SaveFixture.h"
#include "engine/io/Files.h"
#include "engine/io/SaveFile.h"

namespace {

std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Sets every saved field to a value that differs from a new record's.
void SetEveryField(GameRuntimeData& r) {
    r.RuntimeVersion = 3; r.IsAuto = true; r.UserName = "名字"; r.UserId = "u1"; r.HeroId = 2;
    r.Level = 7; r.Exp = 12; r.ZuanShi = 999999; r.JinBi = 321; r.QianGuanZuanShi = 600;
    r.TiLiMax = 25; r.TiLiStartRecoverTime = 1700000000; r.TiLiYanFaStartTime = 1700000001; r.TiLiLastFinishTime = 5;
    r.FaDianJiInsts = {{1700003600, true}};
    r.MaterialInsts = {{46, 3}, {12, 9}};
    r.WeaponId = 3; r.ShouTaoId = 7; r.XiangLianId = 6; r.XieZiId = 9; r.YiFuId = 8; r.YaoDaiId = 10;
    r.NowJingShiKey = "2";
    auto crystal = std::make_shared<JingShiInst>(1, 4);
    crystal->Id = "c-1"; crystal->isNew = true; crystal->IsLock = true;
    auto weapon = std::make_shared<WeaponInst>(3);
    weapon->IsNew = true; weapon->Level = 4; weapon->QualityStar = 1; weapon->KeyToJingShiInsts["2"] = {crystal};
    r.WeaponInsts = {weapon};
    auto piece = std::make_shared<EquipInst>(2, EquipTypeEnum::ShouTao);
    piece->Level = 2;
    r.EquipInsts = {piece};
    r.SkillInsts = {std::make_shared<SkillInst>(1000)};
    r.SkillInsts[0]->Level = 3;
    r.JingShiInsts = {std::make_shared<JingShiInst>(2, 5)};
    auto device = std::make_shared<HouseEquipInst>();
    device->Id = "d-1"; device->DataId = 1; device->Level = 3; device->Quality = 2; device->isNew = true;
    device->Attack = 11; device->Health = 99; device->SkillIds = {1, 2};
    r.HouseEquipInsts = {device};
    auto slot = std::make_shared<HousePartInst>(HousePartEnum::HeXin);
    slot->EquipInst = std::make_shared<HouseEquipInst>(*device);
    r.HousePartInsts = {slot};
    auto build = std::make_shared<BuildInst>(BuildTypeEnum::HeDan);
    build->IsBuild = true; build->BuildStartTime = 10; build->BuildTime = 20; build->PosX = 1.5f; build->PosY = -2.25f;
    build->Level = 2; build->Num = 3; build->GenHour = 4; build->LastGenTime = 30; build->IsBuildingHeDan = true;
    r.BuildInsts = {build};
    auto merc = std::make_shared<YongBingInst>();
    merc->Id = 2; merc->Level = 5; merc->Attack = 40; merc->Quality = 3; merc->QualityStar = 1;
    merc->UpPos = YongBingUpPosEnum::Right;
    r.YongBingInsts = {merc};
    r.HouseInst.Health = 4000; r.HouseInst.Defense = 5; r.HouseInst.Level = 6;
    r.HouseEquipUnlockIds = {1, 2};
    r.UnlockLevelId = 9;
    LevelInfo info(3);
    info.IsPlayed = true; info.FinishType = FinishTypeEnum::Perfect; info.FinishSecond = 99;
    info.HouseRemainBloodPct = 80; info.IsReceiveReward1 = info.IsReceiveReward2 = info.IsReceiveReward3 = true;
    r.IdToLevelInfos = {{3, info}};
    r.LastFightLevelId = 8; r.LastFightHasUnlock = true; r.FightFailTipCounter = 2; r.FightRewardDoubleRemainNum = 1;
    r.SaoDangRemainNum = 9; r.SaoDangAdRemainNum = 8;
    r.LiLianIdToRemainNum = {{1, 4}}; r.LiLianIdToAdRemainNUm = {{1, 1}};
    r.ZombieUnlockIds = {1, 4}; r.ZombieRewardReceivedIds = {1}; r.KillMonsterCount = 5000000000LL;
    r.RewardLastRefreshTime = 77; r.DayAdCount = 3; r.MapKeyToBuyTime = {{"yk1", 1700000000}, {"yk2", 4102444800LL}};
    r.YueKaLastReceiveTime = 1700000002; r.YueKa2Level = 2;
    r.MaterialIdToBuyAdRemainNum = {{46, 1}}; r.MaterialIdToBuyZuanshiRemainNum = {{49, 2}};
    r.IsShouConged = true; r.ShouCongTip = false;
    r.JiJin1ReceivedLevels = {1}; r.JiJin2ReceivedLevels = {2}; r.JiJin3ReceivedLevels = {3};
    r.JiJin2IsUnlock = true; r.JiJin3IsUnlock = true; r.BaoXiangIdToAdRemainNum = {{1, 0}};
    r.SignSeniorIsUnlock = true; r.SignDayIndex = 6; r.SignLastTime = 123; r.SignIsWaitNext = true;
    r.SignReceivedIndexs = {0, 1}; r.StoreLevelLiBaoBuyedIds = {2};
    r.StoreMaterialStoreIdRemainBuyNum = {{1, 2}}; r.StoreJinBiStoreIdLookedAd = {{1, true}};
    r.StoreBaoXiangMustRemainNum = {{1, 3}}; r.StoreZuanShiStoreIdBuyed = {{1, true}};
    r.StoreZuanShiStoreIdAdRemainNum = {{1, 9}}; r.StoreZuanShiStoreIdBuyRemainNum = {{2, 1}};
    TaskInst task(2);
    task.FinishNum = 1; task.IsReceived = true;
    r.TaskInsts = {task};
    HuoDongDayRoundChongZhiInst round;
    round.DayToChongZhiInsts[1700000000].Num = 60;
    round.DayToChongZhiInsts[1700000000].DataIdToReceived[0] = true;
    round.SummationDayToReceived[2] = true;
    r.HuoDongDayRound60ChongZhiInsts = {round}; r.HuoDongDayRound300ChongZhiInsts = {round, round};
    r.HuoDongTotalChongZhi = 700; r.HuoDongTotalChongZhiInsts = {HuoDongChongZhiInst{5, {{1, true}}}};
    AchievementInst a(1);
    a.FinishCount = 1; a.IsReceived = true;
    r.Achievements = {a};
    r.GoodsIdToAdNum = {{"Ifrit", 4}}; r.JingHeComposeCount = 6; r.BaoXiangOpenCount = 7; r.GameDuration = 3600;
    r.ShareTime = 1; r.LunTanTime = 2; r.UploadSaveTime = 3;
}

}  // namespace

TEST_F(SaveTest, FirstStartCreatesTheNewGameStock) {
    auto& r = GameRuntimeData::Instance();
    EXPECT_EQ(r.Id.rfind("Game-", 0), 0u);
    EXPECT_EQ(r.Id.size(), 5u + 36u);
    EXPECT_EQ(r.MaterialNum(MaterialInst::ID_TILI), 40);
    EXPECT_EQ(r.MaterialNum(MaterialInst::ID_Build), 100);
    EXPECT_EQ(r.MaterialInsts.size(), 2u);
    EXPECT_EQ(r.WeaponId, 8);
    ASSERT_EQ(r.WeaponInsts.size(), 1u);
    EXPECT_EQ(r.WeaponInsts[0]->DataId, 8);
    std::vector<int> pieces, equipped{r.XiangLianId, r.ShouTaoId, r.YiFuId, r.YaoDaiId, r.XieZiId};
    for (const auto& e : r.EquipInsts) pieces.push_back(e->DataId);
    EXPECT_EQ(pieces, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(equipped, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(r.EquipInsts[1]->Type, EquipTypeEnum::ShouTao);
    EXPECT_EQ(r.UnlockLevelId, 1);
    ASSERT_EQ(r.HousePartInsts.size(), 1u);
    EXPECT_EQ(r.HousePartInsts[0]->Part, HousePartEnum::LeftPaoTa);
    EXPECT_EQ(r.HouseInst.Health, 3000);
    EXPECT_EQ(r.HouseInst.Defense, 1);
    EXPECT_EQ(r.HouseInst.Level, 1);
    EXPECT_EQ(r.TiLiMax, 20);
    EXPECT_EQ(r.BuildInsts.size(), 10u);
    EXPECT_EQ(r.BuildInsts[9]->Type, BuildTypeEnum::GongHui);
    const auto& t = Base::Util::TablesUtil::Tables();
    EXPECT_EQ(r.StoreBaoXiangMustRemainNum.size(), t.TbBaoXiang().DataList().size());
    for (const auto& [id, n] : r.StoreBaoXiangMustRemainNum) EXPECT_EQ(n, 10) << id;
    EXPECT_EQ(r.TaskInsts.size(), t.TbTask().DataList().size());
    EXPECT_EQ(r.SaoDangRemainNum, 3);
    EXPECT_TRUE(r.ShouCongTip);
    for (const auto& s : r.SkillInsts) EXPECT_EQ(t.TbSkill().Get(s->DataId).UnlockLevel, 0);
    for (int id : r.HouseEquipUnlockIds) EXPECT_EQ(t.TbHouseEquip().Get(id).UnlockLevel, 0);
    EXPECT_FALSE(eng::SaveFile::Exists("Game-Save"));  // Init does not save

    ASSERT_TRUE(r.OpSave());
    EXPECT_EQ(r.Id, "Game-Save");
    GameRuntimeData::Clear();
    EXPECT_EQ(GameRuntimeData::Instance().Id, "Game-Save");
    EXPECT_EQ(GameRuntimeData::Instance().MaterialNum(MaterialInst::ID_TILI), 40);
}

TEST_F(SaveTest, RecordWithEveryFieldSetReadsBackUnchanged) {
    auto& r = GameRuntimeData::Instance();
    nlohmann::json fresh = r.ToJson();
    SetEveryField(r);
    ASSERT_TRUE(r.OpSave());
    nlohmann::json saved = r.ToJson();
    for (const auto& [key, value] : saved.items()) {
        if (key != "RuntimeVersion") {
            EXPECT_NE(value, fresh[key]) << "field not set by the test: " << key;
        }
    }

    GameRuntimeData::Clear();
    auto& back = GameRuntimeData::Instance();
    EXPECT_EQ(back.ToJson(), saved);
    EXPECT_EQ(back.HousePartInsts[0]->EquipInst->SkillIds, (std::vector<int>{1, 2}));
    EXPECT_TRUE(back.WeaponInsts[0]->IsNew);
    EXPECT_EQ(back.KillMonsterCount, 5000000000LL);
}

TEST_F(SaveTest, OldLayoutVersionsReadAsCurrent) {
    for (int version : {1, 2}) {
        GameRuntimeData::Clear();
        auto& r = GameRuntimeData::CreateNew();
        r.RuntimeVersion = version;
        r.JinBi = 42;
        ASSERT_TRUE(r.OpSave());
        GameRuntimeData::Clear();
        EXPECT_EQ(GameRuntimeData::Instance().RuntimeVersion, 3);
        EXPECT_EQ(GameRuntimeData::Instance().JinBi, 42);
    }
}

TEST_F(SaveTest, UnusableSaveIsKeptAsideAndANewGameStarts) {
    struct Case {
        const char* Name;
        std::function<std::string(nlohmann::json)> Make;
        const char* Logged;
    };
    auto edit = [](std::function<void(nlohmann::json&)> f) {
        return [f](nlohmann::json j) {
            f(j);
            return j.dump();
        };
    };
    const Case cases[] = {
        {"not JSON", [](nlohmann::json j) { return j.dump().substr(0, 40); }, "not valid JSON"},
        {"unknown material", edit([](auto& j) { j["MaterialInsts"] = {{{"DataId", 9999}, {"Num", 1}}}; }), "9999"},
        {"unknown weapon", edit([](auto& j) { j["WeaponInsts"][0]["DataId"] = 777; }), "777"},
        {"unknown level", edit([](auto& j) { j["IdToLevelInfos"] = {{5000, {{"Id", 5000}}}}; }), "5000"},
        {"wrong type", edit([](auto& j) { j["JinBi"] = "lots"; }), "JinBi"},
        {"negative stack", edit([](auto& j) { j["MaterialInsts"][0]["Num"] = -5; }), "negative"},
        {"foreign id", edit([](auto& j) { j["Id"] = "Other-Save"; }), "Game-"},
    };
    for (const auto& c : cases) {
        GameRuntimeData::Clear();
        std::filesystem::remove_all(Dirs.DataDir());
        std::filesystem::create_directories(Dirs.DataDir());
        auto& old = GameRuntimeData::CreateNew();
        old.JinBi = 777777;
        ASSERT_TRUE(old.OpSave());
        std::string text = c.Make(old.ToJson());
        ASSERT_TRUE(eng::Files::WriteAtomic(Dirs.DataDir() / "Game-Save", text));
        GameRuntimeData::Clear();
        Logs.Clear();

        auto& fresh = GameRuntimeData::Instance();
        EXPECT_EQ(fresh.JinBi, 0) << c.Name;
        EXPECT_EQ(fresh.Id.rfind("Game-", 0), 0u) << c.Name;
        EXPECT_FALSE(eng::SaveFile::Exists("Game-Save")) << c.Name;
        EXPECT_EQ(ReadFile(Dirs.DataDir() / "Game-Save.corrupt"), text) << c.Name;
        EXPECT_TRUE(Logs.Contains(c.Logged, eng::LogType::Error)) << c.Name;
        EXPECT_TRUE(Logs.Contains("Game-Save.corrupt", eng::LogType::Error)) << c.Name;
    }
}

TEST_F(SaveTest, KillBeforeRenameLeavesThePreviousSave) {
    auto& r = GameRuntimeData::Instance();
    r.JinBi = 100;
    ASSERT_TRUE(r.OpSave());
    r.JinBi = 200;
    eng::Files::SetFailBeforeRename(true);
    EXPECT_FALSE(r.OpSave());
    eng::Files::SetFailBeforeRename(false);
    GameRuntimeData::Clear();
    EXPECT_EQ(GameRuntimeData::Instance().JinBi, 100);
}
