/*
 * Runs purchases, battle snapshots and the settlement of interrupted battles against the shared
 * player record and the files behind it. Purchases go through BuyFinish by numeric id and are
 * checked by their effect on the record. A snapshot is saved to its own file, and
 * SettleInterrupted later turns it into rewards, writes the record and deletes the snapshot. Clear
 * drops the record held in memory, so the next Instance call acts as a new start that loads what
 * is on disk. The later tests break that sequence at different points and check that the reward is
 * paid once or not at all.
 */
#include "SDK/IAPHandler.h"
#include "SDK/IAPManager.h"
#include "Save/FightData.h"
#include "engine/io/Files.h"
#include "engine/io/SaveFile.h"
#include "support/SaveFixture.h"

using GM::IAPHandler;
using GM::IAPManager;

TEST_F(SaveTest, GoodsGrantWhatTheyListOnce) {
    auto& r = GameRuntimeData::Instance();
    std::vector<std::vector<MaterialInst>> shown;
    IAPHandler::ShowGranted = [&](const std::vector<MaterialInst>& items) { shown.push_back(items); };

    const auto& gift = Base::Util::TablesUtil::Tables().TbLiBao().Get(1);
    // Material3 holds an id and then a count. The amount is read before the purchase, so the check
    // below measures what was added and not the total.
    int before2 = r.MaterialNum(gift.Material3[0]);
    ASSERT_EQ(gift.Material2[0], 2);  // the shipped first gift's second entry is diamonds
    const int diamonds = r.ZuanShi;
    IAPHandler::BuyFinish(12);
    // The repeat must change nothing: one entry in shown and one gift's worth of diamonds prove
    // that the second call stopped early.
    IAPHandler::BuyFinish(12);
    EXPECT_TRUE(r.IsShouConged);
    EXPECT_NE(r.Weapon(4), nullptr);
    EXPECT_EQ(r.ZuanShi, diamonds + gift.Material2[1]);
    EXPECT_EQ(r.MaterialNum(gift.Material3[0]), before2 + gift.Material3[1]);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], (std::vector<MaterialInst>{MaterialInst(100004, 1), MaterialInst(2, gift.Material2[1]),
                                                   MaterialInst(gift.Material3[0], gift.Material3[1])}));
    EXPECT_TRUE(eng::SaveFile::Exists("Game-Save"));

    // Each weapon id is the goods id minus 5, so 14 gives weapon 9 and 19 gives weapon 14.
    for (int id = 14; id <= 19; ++id) IAPHandler::BuyFinish(id);
    for (int weapon = 9; weapon <= 14; ++weapon) {
        ASSERT_NE(r.Weapon(weapon), nullptr) << weapon;
        EXPECT_TRUE(r.Weapon(weapon)->IsNew);
    }

    IAPHandler::BuyFinish(9);
    IAPHandler::BuyFinish(10);
    IAPHandler::BuyFinish(11);
    EXPECT_TRUE(r.JiJin2IsUnlock && r.JiJin3IsUnlock && r.SignSeniorIsUnlock);

    // Balances are read again here because the first gift has already raised the diamonds.
    int zuanShi = r.ZuanShi, jinBi = r.JinBi;
    IAPHandler::BuyFinish(8);
    EXPECT_EQ(r.ZuanShi, zuanShi + 30 + 300);
    EXPECT_EQ(r.JinBi, jinBi + 300);
    EXPECT_NE(r.BuyTime("yk1"), 0);
    EXPECT_EQ(r.YueKaLastReceiveTime, r.BuyTime("yk1"));

    // Comparing the whole serialized record catches a change in any saved field, not just in the
    // balances.
    nlohmann::json state = r.ToJson();
    for (int id : {13, 0, 6, 21, -1}) IAPHandler::BuyFinish(id);
    EXPECT_EQ(r.ToJson(), state);
    // The callback refers to the local vector, so it has to be removed before that vector goes out
    // of scope.
    IAPHandler::ShowGranted = nullptr;
}

TEST_F(SaveTest, PrivilegeCardLevels) {
    auto& r = GameRuntimeData::Instance();
    int tiLi = 0;
    GameRuntimeData::OnTiLiChange.Add([&] { ++tiLi; });
    const int sweeps = r.SaoDangRemainNum;
    EXPECT_EQ(IAPManager::Instance().GoodsAdNum("PrivilegeCard1"), 100);
    IAPHandler::BuyFinish(7);
    EXPECT_EQ(r.YueKa2Level, 1);
    EXPECT_EQ(r.SaoDangRemainNum, sweeps + 3);
    // The ad count depends on the card's level: 100 without a card, 200 once level 1 is owned.
    EXPECT_EQ(IAPManager::Instance().GoodsAdNum("PrivilegeCard1"), 200);
    EXPECT_EQ(r.TiLiFinalMax(), r.TiLiMax + 20);
    IAPHandler::BuyFinish(7);  // already at level 1: nothing
    EXPECT_EQ(r.SaoDangRemainNum, sweeps + 3);

    auto& fresh = GameRuntimeData::CreateNew();
    tiLi = 0;
    IAPHandler::BuyFinish(20);  // without a card: level 1 first, then 2
    EXPECT_EQ(fresh.YueKa2Level, 2);
    // A new record starts from the same sweep count, so the old base still serves: level 1 adds 3
    // and level 2 adds 2 more, 5 in all.
    EXPECT_EQ(fresh.SaoDangRemainNum, sweeps + 5);
    // One notification per level gained, so going from none to level 2 in a single purchase fires
    // twice.
    EXPECT_EQ(tiLi, 2);
    EXPECT_EQ(fresh.TiLiFinalMax(), fresh.TiLiMax + 30);
    IAPHandler::BuyFinish(20);
    EXPECT_EQ(fresh.SaoDangRemainNum, sweeps + 5);
}

TEST_F(SaveTest, GoodsCatalogue) {
    const auto& weapons = Base::Util::TablesUtil::Tables().TbWeapon();
    auto& iap = IAPManager::Instance();
    for (const auto& row : weapons.DataList()) {
        // Qualities 2, 3 and 4 give 10, 15 and 20; any other quality gives 30.
        int expected = row.Quality == 2 ? 10 : row.Quality == 3 ? 15 : row.Quality == 4 ? 20 : 30;
        EXPECT_EQ(iap.GoodsAdNum("weapon" + std::to_string(row.Id)), expected) << row.Id;
    }
    // A weapon id that is not in the table, or is not a number, still gets 30. Only a name with no
    // known form falls to 0, as "nothing" does below.
    EXPECT_EQ(iap.GoodsAdNum("weapon999"), 30);
    EXPECT_EQ(iap.GoodsAdNum("weaponx"), 30);
    EXPECT_EQ(iap.GoodsAdNum("cfz"), 10);
    EXPECT_EQ(iap.GoodsAdNum("yb1"), 30);
    EXPECT_EQ(iap.GoodsAdNum("Ifrit"), 30);
    EXPECT_EQ(iap.GoodsAdNum("nothing"), 0);
    // Having an ad count does not imply a numeric id: "cfz" has the count 10 but the id 0.
    EXPECT_EQ(iap.GoodsIntId("cfz"), 0);
    EXPECT_EQ(iap.GoodsIntId("FirstPurchase"), 12);
    EXPECT_EQ(iap.GoodsIntId("Diamond3"), 3);
}

namespace {

// Leaves Id empty and ZombieInfos without entries; Save fills in the key. Callers that compare a
// saved snapshot with a new one must copy the key over first.
FightData Snapshot(int levelId, int roleLevel) {
    FightData d;
    d.LevelId = levelId;
    d.RoleLevel = roleLevel;
    d.RoleBulletNum = 3;
    d.RoleBulletNumMax = 14;
    d.HouseHealth = 2500;
    d.GameTime = 31.5f;
    // Nonzero on purpose: this field is not written to the file, and only a value other than 0 can
    // show that it was lost on reading.
    d.ZombieWaitWaveStartTime = 12.0f;
    d.ZombieNextWaveRemainTime = 4.25f;
    FightSkillChooseInfo skill(14000);
    skill.SubIdToNum = {{14001, 2}};
    // Larger than 32 bits can hold (about 4.29 billion unsigned), so a narrowing anywhere on the
    // way to disk and back would show.
    skill.TotalDamage = 12345678901LL;
    skill.ElapsedTime = 20.0f;
    skill.ElapsedCoolDownTime = 1.5f;
    d.SkillChooseInfos = {skill};
    return d;
}

}  // namespace

TEST_F(SaveTest, SnapshotSavesReadsAndDeletes) {
    EXPECT_FALSE(FightData::Exist());
    EXPECT_EQ(FightData::Read(), nullptr);
    FightData::Del();  // nothing to delete
    ASSERT_TRUE(Snapshot(2, 5).Save());
    EXPECT_TRUE(FightData::Exist());
    auto json = eng::SaveFile::Read("fightData");
    ASSERT_TRUE(json);
    EXPECT_FALSE(json->contains("ZombieWaitWaveStartTime"));
    EXPECT_TRUE((*json)["ZombieInfos"].empty());
    auto back = FightData::Read();
    ASSERT_NE(back, nullptr);
    FightData expected = Snapshot(2, 5);
    expected.Id = back->Id;
    EXPECT_FALSE(back->Id.empty());  // the first save gives the battle its key
    // The documents match although the wait start is 12 in one object and 0 in the other, because
    // serialization leaves that field out.
    EXPECT_EQ(nlohmann::json(*back), nlohmann::json(expected));
    EXPECT_EQ(back->ZombieWaitWaveStartTime, 0.0f);
    EXPECT_EQ(back->SkillChooseInfos[0].TotalDamage, 12345678901LL);
    FightData::Del();
    EXPECT_FALSE(FightData::Exist());
}

TEST_F(SaveTest, TheSnapshotsTextIsTheDumpOfItsDocument) {
    FightData data = Snapshot(2, 5);
    data.Id = "battle-1";
    for (int i = 0; i < 3; ++i) {
        FightZombieInfo zombie;
        zombie.Id = "z" + std::to_string(i);
        zombie.DataId = 3 + i;
        zombie.Wave = i;
        // Gives -1, 99 and 199, so a negative number is covered too.
        zombie.Health = 100 * i - 1;
        zombie.Position = {0.1f * static_cast<float>(i), -7.25f, 1e10f};
        data.ZombieInfos.push_back(zombie);
    }
    data.SkillChooseInfos[0].SubIdToNum = {{1001, 2}, {-5, 1}};
    // One third has no exact binary form, so ToText has to pick the same digits as the library's
    // dump.
    data.GameTime = 1.0f / 3.0f;
    const std::string text = save_json::ToText(data);
    EXPECT_EQ(text, nlohmann::json(data).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    FightData empty;
    EXPECT_EQ(save_json::ToText(empty), nlohmann::json(empty).dump());

    ASSERT_TRUE(data.Save());
    ASSERT_TRUE(eng::SaveFile::Flush());
    auto back = FightData::Read();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(nlohmann::json(*back), nlohmann::json(data));
    FightData::Del();
}

TEST_F(SaveTest, InterruptedBattleSettlesAsADefeat) {
    struct Case {
        const char* Name;
        int LevelId, RoleLevel;
        bool Granted;
        const char* Logged;
    };
    const Case cases[] = {
        {"unlocked level", 1, 5, true, nullptr},
        {"locked level", 2, 5, false, nullptr},
        {"unknown level", 9999, 5, false, "unknown level id 9999"},
        {"hero level 0", 1, 0, false, "outside 1..25"},
        {"hero level 26", 1, 26, false, "outside 1..25"},
        {"top hero level", 1, 25, true, nullptr},
    };
    // A new record has level 1 unlocked, so level 1 passes and level 2 is refused. Hero levels 1
    // and 25 bound the accepted range, and 0 and 26 lie just outside it.
    for (const auto& c : cases) {
        GameRuntimeData::Clear();
        auto& r = GameRuntimeData::Instance();  // UnlockLevelId 1
        ASSERT_TRUE(Snapshot(c.LevelId, c.RoleLevel).Save());
        Logs.Clear();
        // The -1 values survive only if the reward callback is never called, which is how the
        // refused cases are checked.
        int calledLevel = -1, calledWave = -1;
        auto rewards = [&](int levelId, int killWave) {
            calledLevel = levelId;
            calledWave = killWave;
            FightSettlement s;
            s.Materials = {{12, 4}};
            s.JingShis = {std::make_shared<JingShiInst>(1, 2)};
            s.JinBi = 50;
            s.ZuanShi = 20;
            s.Exp = 5;
            return s;
        };
        EXPECT_EQ(FightData::SettleInterrupted(r, rewards),
                  c.Granted ? FightData::Settled::Granted : FightData::Settled::NothingDue)
            << c.Name;
        // The snapshot goes even when nothing is due, so a refused battle is not tried again at
        // each start.
        EXPECT_FALSE(FightData::Exist()) << c.Name;
        EXPECT_EQ(r.JinBi, c.Granted ? 50 : 0) << c.Name;
        // The 20 diamonds land in QianGuanZuanShi, while ZuanShi stays at 0.
        EXPECT_EQ(r.QianGuanZuanShi, c.Granted ? 20 : 0) << c.Name;
        EXPECT_EQ(r.ZuanShi, 0) << c.Name;
        EXPECT_EQ(r.MaterialNum(12), c.Granted ? 4 : 0) << c.Name;
        EXPECT_EQ(r.JingShiInsts.size(), c.Granted ? 1u : 0u) << c.Name;
        EXPECT_EQ(eng::SaveFile::Exists("Game-Save"), c.Granted) << c.Name;
        if (c.Granted) {
            EXPECT_EQ(calledLevel, c.LevelId);
            // The wave passed on is the hero level minus one: level 5 reports 4, level 25 reports
            // 24.
            EXPECT_EQ(calledWave, c.RoleLevel - 1);
            EXPECT_FALSE(r.JingShiInsts[0]->Id.empty());
        } else {
            EXPECT_EQ(calledLevel, -1) << c.Name;
        }
        if (c.Logged) {
            EXPECT_TRUE(Logs.Contains(c.Logged, eng::LogType::Error)) << c.Name;
        }
        // Clear empties only memory. With this file left behind, the next case would load a record
        // that already holds 50 gold.
        std::filesystem::remove(Dirs.DataDir() / "Game-Save");
    }
}

namespace {

FightSettlement FiftyGold(int, int) {
    FightSettlement s;
    s.Materials = {{12, 4}};
    s.JinBi = 50;
    s.ZuanShi = 20;
    return s;
}

// A type of its own, so that EXPECT_THROW cannot mistake another exception for the simulated kill.
struct Killed {};

}  // namespace

TEST_F(SaveTest, AKillAtAnyStepOfSettlementGrantsTheRewardOnce) {
    // Count the file steps of one settlement, then kill the process at each of them in turn.
    int steps = 0;
    {
        GameRuntimeData::Clear();
        // The record is on disk before counting, as it is in each later round, so both settlements
        // go through the same file steps.
        ASSERT_TRUE(GameRuntimeData::Instance().OpSave());
        auto snapshot = Snapshot(1, 5);
        ASSERT_TRUE(snapshot.Save());
        eng::Files::SetFaultHook([&](eng::Files::Step, const std::filesystem::path&) { ++steps; });
        EXPECT_EQ(FightData::SettleInterrupted(GameRuntimeData::Instance(), FiftyGold), FightData::Settled::Granted);
        eng::Files::SetFaultHook(nullptr);
        // Keeps the loop below from passing on an empty or nearly empty range.
        ASSERT_GT(steps, 4);
    }
    for (int killAt = 1; killAt <= steps; ++killAt) {
        GameRuntimeData::Clear();
        eng::SaveFile::Flush();  // nothing still queued lands in the emptied folder
        std::filesystem::remove_all(Dirs.DataDir());
        std::filesystem::create_directories(Dirs.DataDir());
        ASSERT_TRUE(GameRuntimeData::Instance().OpSave());
        auto snapshot = Snapshot(1, 5);
        ASSERT_TRUE(snapshot.Save());

        int step = 0;
        eng::Files::SetFaultHook([&](eng::Files::Step, const std::filesystem::path&) {
            // The counter rises before the comparison, so killAt 1 throws at the first step and
            // killAt equal to steps at the last.
            if (++step == killAt) throw Killed{};
        });
        EXPECT_THROW(FightData::SettleInterrupted(GameRuntimeData::Instance(), FiftyGold), Killed) << killAt;
        eng::Files::SetFaultHook(nullptr);

        // The next start loads what is on disk and settles whatever is left.
        GameRuntimeData::Clear();
        auto& r = GameRuntimeData::Instance();
        // The result is left unchecked because it depends on the kill point: a kill before the
        // record was written leaves the reward to be granted here, a later one leaves only
        // cleaning up.
        FightData::SettleInterrupted(r, FiftyGold);
        EXPECT_FALSE(FightData::Exist()) << killAt;
        EXPECT_EQ(r.JinBi, 50) << "kill at step " << killAt;
        EXPECT_EQ(r.MaterialNum(12), 4) << killAt;
        EXPECT_EQ(r.QianGuanZuanShi, 20) << killAt;
        // And a third start grants nothing more.
        GameRuntimeData::Clear();
        // None means that no snapshot was found, while NothingDue means that one was found but
        // paid nothing.
        EXPECT_EQ(FightData::SettleInterrupted(GameRuntimeData::Instance(), FiftyGold), FightData::Settled::None);
        EXPECT_EQ(GameRuntimeData::Instance().JinBi, 50) << killAt;
    }
}

TEST_F(SaveTest, ASnapshotSettledBeforeItsFileWasDeletedIsOnlyDeleted) {
    auto& r = GameRuntimeData::Instance();
    auto snapshot = Snapshot(1, 5);
    ASSERT_TRUE(snapshot.Save());
    // Sets up by hand the state between two steps: the record already names this battle as
    // settled, but the snapshot file is still there.
    r.FightDataSettledId = snapshot.Id;
    EXPECT_EQ(FightData::SettleInterrupted(r, FiftyGold), FightData::Settled::NothingDue);
    EXPECT_EQ(r.JinBi, 0);
    EXPECT_FALSE(FightData::Exist());

    // A snapshot of an older layout, without a key, is keyed by its text: settled once as well.
    nlohmann::json old = Snapshot(1, 5);
    old.erase("Id");
    ASSERT_TRUE(eng::SaveFile::Write("fightData", old));
    ASSERT_EQ(FightData::SettleInterrupted(r, FiftyGold), FightData::Settled::Granted);
    ASSERT_TRUE(eng::SaveFile::Write("fightData", old));  // as if the deletion had been lost
    EXPECT_EQ(FightData::SettleInterrupted(r, FiftyGold), FightData::Settled::NothingDue);
    EXPECT_EQ(r.JinBi, 50);
}

TEST_F(SaveTest, ASettlementWhoseRecordGrewPastTheSaveBoundFailsAndKeepsThePreviousFile) {
    auto& r = GameRuntimeData::Instance();
    ASSERT_TRUE(r.OpSave());
    ASSERT_TRUE(Snapshot(1, 5).Save());
    // The name alone fills the bound, so the quotes and the other fields push the document past
    // it.
    r.UserName = std::string(eng::SaveFile::MaxBytes, 'n');
    Logs.Clear();
    EXPECT_EQ(FightData::SettleInterrupted(r, FiftyGold), FightData::Settled::SaveFailed);
    EXPECT_EQ(r.JinBi, 0);
    EXPECT_TRUE(FightData::Exist());
    EXPECT_TRUE(Logs.Contains("a save may hold", eng::LogType::Error));
    GameRuntimeData::Clear();
    EXPECT_LT(GameRuntimeData::Instance().UserName.size(), 100u);  // the previous file loads
    EXPECT_TRUE(Logs.Contains("not settled", eng::LogType::Error));
}

TEST_F(SaveTest, ASettlementWhoseSaveFailsReportsItAndKeepsTheSnapshot) {
    auto& r = GameRuntimeData::Instance();
    ASSERT_TRUE(r.OpSave());
    auto snapshot = Snapshot(1, 5);
    ASSERT_TRUE(snapshot.Save());
    // Switched on only after both setup saves, which would otherwise fail as well.
    eng::Files::SetFailBeforeRename(true);
    EXPECT_EQ(FightData::SettleInterrupted(r, FiftyGold), FightData::Settled::SaveFailed);
    eng::Files::SetFailBeforeRename(false);
    // Nothing granted only in memory; the snapshot waits for the next start.
    EXPECT_EQ(r.JinBi, 0);
    EXPECT_EQ(r.MaterialNum(12), 0);
    // The settled key has to be rolled back with the rewards. If it stayed, the retry below would
    // answer NothingDue and the reward would be lost.
    EXPECT_TRUE(r.FightDataSettledId.empty());
    EXPECT_TRUE(FightData::Exist());
    EXPECT_TRUE(Logs.Contains("cannot be saved", eng::LogType::Error));
    EXPECT_EQ(FightData::SettleInterrupted(r, FiftyGold), FightData::Settled::Granted);
    EXPECT_EQ(r.JinBi, 50);
}
