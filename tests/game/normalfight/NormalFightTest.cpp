// The normal level mode, the skill offers and the rewards (the driver's whole levels: tests/release/battles).
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

#include "Gen/CfgZombie.h"
#include "Main/Fight/House/HouseHealther.h"
#include "Main/Fight/JingShi/JingShiCombineInst.h"
#include "Main/Fight/Mode/NormalFightMode.h"
#include "Main/Fight/Mode/RewardGenerator.h"
#include "Main/Fight/Skill/SkillChooseInfo.h"
#include "Main/Fight/Utils/BattleDriver.h"
#include "Main/Fight/Zombie/ZombieInst.h"
#include "Save/FightData.h"
#include "Save/SkillInst.h"
#include "engine/io/SaveFile.h"
#include "engine/io/Settings.h"
#include "support/FightFixture.h"

namespace fight {
namespace {

// Separates the entries in the list fields of a level row, such as wave additions, intervals and
// monster ids.
const std::string C = "\xEF\xBC\x8C";  // the full-width comma

// Returned by value, so a test can change its row without touching the shared tables.
cfg::CfgLevel LevelRow(int id = 1) { return Base::Util::TablesUtil::Tables().TbLevel().Get(id); }

// A level whose zombies all lack templates: its 25 waves pass at once and the field stays empty.
cfg::CfgLevel EmptyLevel(int id = 2) {
    // The fields are written through a cast that removes const. That stays local because this row
    // is a copy.
    cfg::CfgLevel row = LevelRow(id);
    // Twenty fields are enough for 25 waves, since the waves above 20 are built from the entries
    // of wave 20.
    for (int n = 1; n <= 20; ++n)
        *const_cast<std::string*>(row.StringField("Level" + std::to_string(n) + "MonsterId")) = "999999";
    // So long an interval that the timer cannot bring the next wave within a test. If the waves
    // move on, it is because the field is empty.
    row.WaveInterval = "100";
    row.Boss = row.Jingyin1 = row.Jingyin2 = 0;
    row.PreviewMonster.clear();
    return row;
}

// Fixture for battles in the normal mode. StartNormal() copies the row into the fixture, builds
// the mode from that copy and starts the fight, so a test may pass a temporary row. Tests that
// need several battles reset the engine and rebuild the game scene between them, then start again.
class NormalFightTest : public FightTest {
protected:
    std::shared_ptr<NormalFightMode> StartNormal(const cfg::CfgLevel& row) {
        Row_ = std::make_unique<cfg::CfgLevel>(row);
        Normal = std::make_shared<NormalFightMode>(*Row_);
        FightManager::StartFight(Normal, nullptr, 0);
        return Normal;
    }
    // Declared before the mode and therefore destroyed after it, so the row outlives the mode
    // built from it.
    std::unique_ptr<cfg::CfgLevel> Row_;
    std::shared_ptr<NormalFightMode> Normal;
};

TEST_F(NormalFightTest, WaveListsRepeatTheirLastEntry) {
    cfg::CfgLevel row = LevelRow();
    // The lists have three, one and two entries to show the repetition at different lengths. The
    // level's own addition is added on top: wave 1 gives 0.5 + 0.10 = 0.6 health, and wave 25
    // repeats the third entry for 0.5 + 0.30 = 0.8.
    row.WaveHealthAddition = "10%" + C + "20%" + C + "30%";
    row.WaveAttackAddition = "5%";
    row.WaveInterval = "4" + C + "6.5";
    row.HealthAddition = 0.5f;
    row.AttackAddition = 0;
    NormalFightMode mode(row);
    const auto& z = Row(1);
    struct Case {
        int wave;
        float health, attack, interval;
    };
    for (Case c : {Case{1, 0.6f, 0.05f, 4}, Case{2, 0.7f, 0.05f, 6.5f}, Case{3, 0.8f, 0.05f, 6.5f},
                   Case{25, 0.8f, 0.05f, 6.5f}}) {
        EXPECT_NEAR(mode.ZombieHealthPctAdd(z, c.wave), c.health, 1e-5) << c.wave;
        EXPECT_NEAR(mode.ZombieAttackPctAdd(z, c.wave), c.attack, 1e-5) << c.wave;
        EXPECT_FLOAT_EQ(mode.WaveInterval(c.wave), c.interval) << c.wave;
    }
}

TEST_F(NormalFightTest, WavesAboveTwentyDealTheExtraZombiesRound) {
    cfg::CfgLevel row = LevelRow();
    // Wave 20 totals 3 + 4 + 5 = 12 zombies, and each wave above it adds 12 more. Wave 21 deals 12
    // over three groups, 4 each, giving 7, 8, 9. Wave 25 deals 60, 20 each, giving 23, 24, 25.
    row.Level20MonsterId = "1" + C + "2" + C + "3";
    row.Level20MonsterNum = "3" + C + "4" + C + "5";
    NormalFightMode mode(row);
    std::vector<int> ids, nums;
    mode.WaveGroups(21, ids, nums);
    EXPECT_EQ(nums, (std::vector<int>{7, 8, 9}));
    mode.WaveGroups(25, ids, nums);
    EXPECT_EQ(nums, (std::vector<int>{23, 24, 25}));
    // Kills needed: level 20 the wave-20 total plus 12, level 24 plus 60, nothing at the cap.
    EXPECT_EQ(mode.KillsNeeded(20), 12 + 12);
    EXPECT_EQ(mode.KillsNeeded(24), 12 + 60);
    EXPECT_EQ(mode.KillsNeeded(25), 0);
    // At level 1 the kills needed are simply the sum of the first wave's groups.
    std::vector<int> ids1, nums1;
    mode.WaveGroups(1, ids1, nums1);
    int total = 0;
    for (int n : nums1) total += n;
    EXPECT_EQ(mode.KillsNeeded(1), total);
}

TEST_F(NormalFightTest, EliteWavesNeedTheFirstElite) {
    struct Case {
        int j1, j2;
        bool first, second;
    };
    // The three rows are only the second elite, only the first, and both. A second elite alone
    // gets no wave of its own.
    for (Case c : {Case{0, 301, false, false}, Case{301, 0, true, false}, Case{301, 302, true, true}}) {
        eng::Settings::SetInt("TipWalk", 1);
        cfg::CfgLevel row = LevelRow(2);
        row.Jingyin1 = c.j1;
        row.Jingyin2 = c.j2;
        auto mode = StartNormal(row);
        Run(3);
        // With only the second elite configured, the first wave is drawn for an id that spawns nothing.
        EXPECT_GE(mode->EliteWave1(), 12);
        EXPECT_LE(mode->EliteWave1(), 16);
        if (c.second) {
            // The second elite wave comes at least 4 after the first, so a first wave of 16 leaves
            // only 20.
            EXPECT_GE(mode->EliteWave2(), mode->EliteWave1() + 4);
            EXPECT_LE(mode->EliteWave2(), 20);
        } else {
            EXPECT_EQ(mode->EliteWave2(), 0);
        }
        // Clears the finished battle and builds a new scene, so the next case does not start on
        // top of this one.
        eng::Engine::Reset();
        ASSERT_TRUE(GameScene::Build());
    }
}

TEST_F(NormalFightTest, LevelOneWaitsForTheFirstDragAndEmptyFieldsMoveOn) {
    eng::Settings::SetInt("TipWalk", 0);
    auto mode = StartNormal(EmptyLevel(1));
    FightManager& m = *FightManager::Instance();
    int lastWave = 0;
    m.OnWave.Add([&](int w, int) { lastWave = w; });
    // Ten seconds without the first drag must not bring a single wave.
    Run(10);
    EXPECT_EQ(lastWave, 0);
    eng::Settings::SetInt("TipWalk", 1);
    // Every template missing: the field stays empty and each wave starts at once.
    Run(1);
    // All 25 waves pass within a second although the row's interval is 100, so the empty field
    // alone moves them on.
    EXPECT_EQ(lastWave, 25);
    EXPECT_TRUE(mode->ZombieGenFinish());
}

TEST_F(NormalFightTest, PerfectBoundaryAndTheVeto) {
    eng::Settings::SetInt("TipWalk", 1);
    // The wall as the last wave leaves it: Perfect from its maximum x 0.95 rounded half to even.
    struct Case {
        int max, health;
        FinishTypeEnum grade;
    };
    // 200 x 0.95 = 190, so 190 is Perfect and 189 is not. 10 x 0.95 = 9.5 rounds to the even 10,
    // so with a maximum of 10 even 9 is only a Success.
    for (Case c : {Case{200, 190, FinishTypeEnum::Perfect}, Case{200, 189, FinishTypeEnum::Success},
                   Case{10, 10, FinishTypeEnum::Perfect}, Case{10, 9, FinishTypeEnum::Success}}) {
        SCOPED_TRACE(std::to_string(c.health) + " of " + std::to_string(c.max));
        auto mode = StartNormal(EmptyLevel());
        FightManager& m = *FightManager::Instance();
        // Set after the start, on the wall this battle created. Both values are needed, as the
        // grade compares health with the maximum.
        m.HouseHealtherInst->HealthMax = c.max;
        m.HouseHealtherInst->Health = c.health;
        std::vector<FinishTypeEnum> finished;
        m.OnFinish.Add([&](FinishTypeEnum type) { finished.push_back(type); });
        Run(1);
        mode->CheckFinish();
        EXPECT_TRUE(finished.empty()) << "not before the last wave";
        Run(2);
        ASSERT_TRUE(mode->ZombieGenFinish());
        mode->CheckFinish();
        // The finish is reported with a delay, so the listener is read after some seconds and not
        // straight after the check.
        Run(3.5);
        ASSERT_FALSE(finished.empty());
        EXPECT_EQ(finished.front(), c.grade);
        eng::Engine::Reset();
        ASSERT_TRUE(GameScene::Build());
    }
    auto mode = StartNormal(LevelRow(2));
    FightManager& m = *FightManager::Instance();
    // A zombie still registered vetoes a win, never a defeat.
    Spawn(m, 1, {0, 5, 0});
    // True means that the finish is held back.
    EXPECT_TRUE(mode->OnPreFinish(FinishTypeEnum::Success));
    EXPECT_TRUE(mode->OnPreFinish(FinishTypeEnum::Perfect));
    EXPECT_FALSE(mode->OnPreFinish(FinishTypeEnum::Fail));
}

TEST_F(NormalFightTest, TheStoredWallPercentRoundsHalfToEven) {
    struct Case {
        int health, max, pct;
    };
    // The halves show the rounding: 1 of 8 is 12.5 and becomes the even 12, 3 of 8 is 37.5 and
    // becomes 38, 7 of 8 is 87.5 and becomes 88. Thirds round to the nearest as usual, and an
    // empty wall gives 0.
    for (Case c : {Case{1, 3, 33}, Case{2, 3, 67}, Case{1, 8, 12}, Case{3, 8, 38}, Case{7, 8, 88}, Case{0, 5, 0}}) {
        auto mode = StartNormal(LevelRow(1));
        FightManager& m = *FightManager::Instance();
        m.HouseHealtherInst->HealthMax = c.max;
        m.HouseHealtherInst->Health = c.health;
        // Called directly, so the percentage is stored without playing the battle to its end. The
        // result is read from the entry of level 1, the row used here.
        mode->OnFinish(FinishTypeEnum::Perfect, 10);
        EXPECT_EQ(GameRuntimeData::Instance().LevelInfo(1).HouseRemainBloodPct, c.pct) << c.health << " of " << c.max;
        eng::Engine::Reset();
        ASSERT_TRUE(GameScene::Build());
    }
}

TEST_F(NormalFightTest, EliteWavesAreDrawnFromTheirRanges) {
    cfg::CfgLevel both = LevelRow(2), one = LevelRow(2);
    both.Jingyin1 = 301, both.Jingyin2 = 302;
    one.Jingyin1 = 301, one.Jingyin2 = 0;
    std::set<int> firsts, seconds;
    // The seeds are fixed, so each run draws the same 400 pairs. That is enough for the sets below
    // to hold every value of both ranges, not merely values inside them.
    for (uint64_t seed = 1; seed <= 400; ++seed) {
        eng::Random random(seed);
        // Neither output can legitimately be -1, so a value that was not written would show up in
        // the sets.
        int first = -1, second = -1;
        NormalFightMode::DrawEliteWaves(both, random, first, second);
        firsts.insert(first);
        seconds.insert(second);
        EXPECT_GE(second, first + 4);
        NormalFightMode::DrawEliteWaves(one, random, first, second);
        // The variable still holds a second wave of 16 or more from the draw before, so 0 proves
        // that the call wrote it.
        EXPECT_EQ(second, 0);
    }
    EXPECT_EQ(firsts, (std::set<int>{12, 13, 14, 15, 16}));
    EXPECT_EQ(seconds, (std::set<int>{16, 17, 18, 19, 20}));
}

TEST_F(NormalFightTest, AnEnlargedZombieHasThirtyPercentMoreHealthAndATenthMoreSize) {
    auto mode = StartNormal(LevelRow(1));
    FightManager& m = *FightManager::Instance();
    const cfg::CfgZombie& walker = Row(1);
    // Only this type can be enlarged. The test would be meaningless if the row had another one.
    ASSERT_EQ(walker.Type, "1");
    ZombieInstPtr z = Spawn(m, 1, {0, 5, 0});
    // The chance is (d + 1) / 200: over many draws within four deviations of it.
    for (int d : {25, 34}) {
        mode->SeedZombieRandom(static_cast<uint64_t>(d));
        const int n = 100000;
        int enlarged = 0;
        for (int i = 0; i < n; ++i) {
            // Restored before each draw, as every enlargement multiplies the health by 1.3 and
            // repeated ones would compound.
            z->HealthMax = z->Health = 100;
            enlarged += mode->Enlarge(*z, walker, nullptr, d);
        }
        // The standard deviation of a binomial count. For 0.13 it is about 106 in 100000 draws, so
        // the count may be off by roughly 425.
        const double p = (d + 1) / 200.0, sigma = std::sqrt(n * p * (1 - p));
        EXPECT_NEAR(enlarged, n * p, 4 * sigma) << d;
    }
    // Health and maximum x1.3 rounded half to even; the object's scale x1.1. Other types never.
    eng::GameObject* object = z->Transform.Get();
    // 5 x 1.3 = 6.5 goes to the even 6, 15 x 1.3 = 19.5 to the even 20, and 1001 x 1.3 = 1301.3
    // simply rounds down.
    for (auto [health, grown] : {std::pair{5, 6}, std::pair{15, 20}, std::pair{1001, 1301}}) {
        z->HealthMax = z->Health = health;
        object->GetTransform().SetLocalScale({1, 1, 1});
        // With 199 the chance is 200/200, so the enlargement is certain and needs no luck with the
        // draw.
        ASSERT_TRUE(mode->Enlarge(*z, walker, object, 199));
        EXPECT_EQ(z->Health, grown);
        EXPECT_EQ(z->HealthMax, grown);
        EXPECT_NEAR(object->GetTransform().LocalScale().X, 1.1f, 1e-6);
        EXPECT_NEAR(object->GetTransform().LocalScale().Y, 1.1f, 1e-6);
    }
    // A zombie row of another type: even at a certain chance nothing grows, and the health stays
    // at 100.
    const cfg::CfgZombie& other = Row(24);
    ASSERT_NE(other.Type, "1");
    z->HealthMax = z->Health = 100;
    EXPECT_FALSE(mode->Enlarge(*z, other, object, 199));
    EXPECT_EQ(z->Health, 100);
}

TEST_F(NormalFightTest, CountedPausesHoldUntilEverySourceReleases) {
    eng::Settings::SetInt("TipWalk", 1);
    StartNormal(LevelRow(2));
    FightManager& m = *FightManager::Instance();
    GameRuntimeData::Instance().SkillInsts.push_back(std::make_shared<SkillInst>(1000));
    std::vector<int> offered;
    m.OnChooseSkill.Add([&](const std::vector<int>& ids) { offered = ids; });
    // The first of two holds on the battle. The skill offer adds its own, and choosing a skill
    // gives back only that one.
    m.Pause("BossReward");
    m.WaitChooseSkill(0);
    ASSERT_FALSE(offered.empty());
    EXPECT_TRUE(m.IsShowingChooseSkill());
    m.ChooseSkill(offered.front(), 0);
    EXPECT_EQ(eng::Time::TimeScale(), 0) << "the boss dialog still holds the battle";
    // A sub-skill taken by the boss draw while no offer is shown releases nothing.
    m.Pause("Other");
    m.ChooseSkill(14000, 0);
    // One hold, "Other", is left. Had the choice above wrongly released a hold, time would already
    // be running here.
    m.Resume("BossReward");
    EXPECT_EQ(eng::Time::TimeScale(), 0);
    m.Resume("Other");
    // Time goes back to the speed the battle was set to, which need not be 1.
    EXPECT_EQ(eng::Time::TimeScale(), m.CurrentSpeed);
}

// Notes each rise of the hero's battle level it is told of.
class WaveCrystal : public JingShiModifier {
public:
    // The log belongs to the test and is only pointed to, so it must outlive the battle's use of
    // this modifier.
    WaveCrystal(std::string name, std::vector<std::string>* log) : Name(std::move(name)), Log(log) {}
    void OnFinishBoChi(JingShiCombineInst&, int level) override { Log->push_back(Name + " " + std::to_string(level)); }
    std::string Name;
    std::vector<std::string>* Log;
};

TEST_F(NormalFightTest, EachLevelRiseTellsTheCrystalGroupsInOrderTheLevelBefore) {
    eng::Settings::SetInt("TipWalk", 1);
    StartNormal(LevelRow(2));
    FightManager& m = *FightManager::Instance();
    std::vector<std::string> log;
    // Both groups write to the same log, so its order is the order in which they were told.
    for (const char* name : {"A", "B"}) {
        auto group = std::make_shared<JingShiCombineInst>();
        group->JingShiModifier = std::make_shared<WaveCrystal>(name, &log);
        m.JingShiCombineInstList.push_back(group);
    }
    ZombieInst killed(Base::Util::TablesUtil::Tables().TbZombie().DataList().front(), 1);
    // Only a zombie marked this way counts towards experience. It is never spawned; the mode is
    // told of its death directly.
    killed.IsAddExp = true;
    // The bound of 1000 ends the loop if the level never rises, and the assertion after it then
    // reports the failure.
    for (int i = 0; i < 1000 && m.RoleLevel() < 2; ++i) Normal->OnZombieDead(killed);
    ASSERT_EQ(m.RoleLevel(), 2);
    // The number passed is the level just left, 1, although the hero is already at 2.
    EXPECT_EQ(log, (std::vector<std::string>{"A 1", "B 1"}));
}

TEST_F(NormalFightTest, OfferRulesOnAFreshBattle) {
    eng::Settings::SetInt("TipWalk", 1);
    StartNormal(LevelRow(2));
    FightManager& m = *FightManager::Instance();
    // A reference to the live list: what is pushed into it below counts for the next offer.
    auto& owned = GameRuntimeData::Instance().SkillInsts;
    owned.clear();
    // Nothing owned: rule 1 gives one gun upgrade.
    auto ids = m.GenerateChooseSkillIds();
    ASSERT_EQ(ids.size(), 1u);
    EXPECT_EQ(Base::Util::TablesUtil::Tables().TbSkill().Get(ids[0]).MainId, 14000);
    // One main skill owned: that skill and one more card.
    owned.push_back(std::make_shared<SkillInst>(1000));
    ids = m.GenerateChooseSkillIds();
    ASSERT_EQ(ids.size(), 2u);
    // The owned skill comes first; the second card is not fixed, so only the count covers it.
    EXPECT_EQ(ids[0], 1000);
    // A new main skill gets its entry, bonus tables and trigger keyed by the main skill.
    m.ChooseSkill(1000, 0);
    EXPECT_NE(m.SkillChooseInfo(1000), nullptr);
    EXPECT_NE(m.SkillTrigger(1000), nullptr);
    EXPECT_TRUE(m.RoleHealtherInst->SkillIdToAddDamageFactor.contains(1000));
    // Two level-ups due within one second give one offer.
    int shown = 0;
    // The listener chooses at once. An offer holds the battle's time, so leaving it open would
    // keep the clock from reaching a second one.
    m.OnChooseSkill.Add([&](const std::vector<int>& offers) {
        ++shown;
        m.ChooseSkill(offers.front(), 0);
    });
    m.WaitChooseSkill(1);
    Run(0.5);
    // Half a second into the first wait, so this request and the next fall into the one already
    // running. After 2 s more, the single count shows that they were merged.
    m.WaitChooseSkill(1);
    m.WaitChooseSkill();
    Run(2);
    EXPECT_EQ(shown, 1);
    // The wall repair is an extra offer: heals 30 % once.
    m.ExtendWaitChooseSkillIds.insert(100005);
    m.HouseHealtherInst->HealthMax = 1000;
    m.HouseHealtherInst->Health = 100;
    // The heal is 30 % of the maximum, not of what is left: 100 + 300 = 400.
    m.ChooseSkill(100005, 0);
    EXPECT_EQ(m.HouseHealtherInst->Health, 400);
}

TEST_F(NormalFightTest, RewardTable) {
    cfg::CfgLevel row = LevelRow(5);
    row.Jinbi = 500;
    row.MaterialSkill = 30;
    row.MaterialEquiptz = 40;
    // Equal to the level played, so it is not yet passed and a win pays 50 diamonds. Raising this
    // to 6 at the end marks it as passed, and the win pays 30.
    GameRuntimeData::Instance().UnlockLevelId = 5;
    struct Case {
        FinishTypeEnum type;
        int killWave, gold, diamonds, equip;
    };
    // A defeat pays 20 gold for each wave killed: 1 gives 20, 12 gives 240. A win pays the row's
    // full 500 gold and 40 equipment materials, even with only 3 waves given.
    for (Case c : {Case{FinishTypeEnum::Fail, 0, 0, 0, 0}, Case{FinishTypeEnum::Fail, 1, 20, 1, 1},
                   Case{FinishTypeEnum::Fail, 12, 240, 14, 24}, Case{FinishTypeEnum::Success, 3, 500, 50, 40}}) {
        RewardGenerator g;
        g.GenerateReward(c.type, row, c.killWave);
        EXPECT_EQ(g.Exp(), 15);
        EXPECT_EQ(g.JinBi(), c.gold) << c.killWave;
        EXPECT_EQ(g.ZuanShi(), c.diamonds) << c.killWave;
        // The materials may be spread over several entries, so the amounts are summed before
        // comparing.
        int equip = 0, skill = 0;
        for (auto& m : g.EquipMaterialInsts()) equip += m.Num;
        for (auto& m : g.SkillMaterialInsts()) skill += m.Num;
        EXPECT_EQ(equip, c.equip) << c.killWave;
        // A defeat before the first wave is cleared still gives one skill material, but no
        // JingShi.
        if (c.type == FinishTypeEnum::Fail && c.killWave == 0) {
            EXPECT_EQ(skill, 1);
            EXPECT_TRUE(g.JingShiRewards().empty());
        }
        // Read before doubling, as DoubleReward() changes the generator's own amounts.
        const int gold = g.JinBi(), exp = g.Exp();
        g.DoubleReward();
        EXPECT_EQ(g.JinBi(), 2 * gold);
        EXPECT_EQ(g.Exp(), 2 * exp);
    }
    // A passed level pays 30.
    GameRuntimeData::Instance().UnlockLevelId = 6;
    RewardGenerator g;
    g.GenerateReward(FinishTypeEnum::Perfect, row, 20);
    EXPECT_EQ(g.ZuanShi(), 30);
}

TEST_F(NormalFightTest, BossRewardsAreListedButGrantedOnce) {
    eng::Settings::SetInt("TipWalk", 1);
    auto mode = StartNormal(LevelRow(2));
    Goods boss;
    boss.MaterialInsts.emplace_back(MaterialInst::ID_ZuanShi, 20);
    boss.MaterialInsts.emplace_back(14, 3);
    // These goods are to appear in the reward list, but Grant() must leave them out. The checks
    // below therefore take off the 20 diamonds and the 3 pieces of material 14.
    mode->AddBossReward(boss);
    RewardGenerator g;
    mode->OnGenerateReward(FinishTypeEnum::Fail, g, false);
    const int shown = g.ZuanShi();
    EXPECT_GE(shown, 20);
    GameRuntimeData& player = GameRuntimeData::Instance();
    const int piggyBefore = player.QianGuanZuanShi;
    // Null when the player has none of the material, which counts as 0. It is looked up again
    // after the grant, which may have added the entry.
    auto* manual = player.MaterialInst(14);
    const int manualBefore = manual ? manual->Num : 0;
    int listed14 = 0;
    // Going through a const reference selects the const accessors, whose results fit the pointers
    // to const lists in the loop.
    const RewardGenerator& cg = g;
    for (const std::vector<MaterialInst>* list : {&cg.MaterialInsts(), &cg.SkillMaterialInsts()})
        for (auto& m : *list) listed14 += m.DataId == 14 ? m.Num : 0;
    g.Grant(player);
    // The diamonds go into a store that holds at most 600, so the expected rise is capped there.
    EXPECT_EQ(player.QianGuanZuanShi - piggyBefore, std::min(600, shown - 20) - 0);
    manual = player.MaterialInst(14);
    EXPECT_EQ((manual ? manual->Num : 0) - manualBefore, listed14 - 3);
    EXPECT_EQ(mode->BossRewards().front().MaterialInsts.front().Num, 20) << "stored goods unchanged";
}

TEST_F(NormalFightTest, SnapshotOutsideTheHeroLevelsIsRefused) {
    FightData d;
    d.LevelId = 1;
    // The values just outside the valid range of 1 to 25, one on each side. Validate() returns a
    // text, and an empty one means that the snapshot is accepted.
    for (int level : {0, 26}) {
        d.RoleLevel = level;
        EXPECT_FALSE(d.Validate().empty()) << level;
    }
    d.RoleLevel = 25;
    EXPECT_TRUE(d.Validate().empty());
    // The hero level is valid at this point, so the refusal can only come from the level id.
    d.LevelId = 987654;
    EXPECT_FALSE(d.Validate().empty());
}

}  // namespace
}  // namespace fight
