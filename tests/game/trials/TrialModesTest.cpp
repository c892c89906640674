// The four trials on the real battle screen over the game scene's canvas: a try taken at the start, each
// trial's set-up, aim, finish and rewards, trial 2's duel, trial 3's glove and trial 4's fog.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

#include "Base/Util/TablesUtil.h"
#include "Gen/CfgLiLian.h"
#include "Gen/CfgZombie.h"
#include "Gen/Tables.h"
#include "Main/Fight/DamageContext.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/House/HouseController.h"
#include "Main/Fight/House/HouseHealther.h"
#include "Main/Fight/HouseEquip/HouseEquipQuanTaoSkill.h"
#include "Main/Fight/Mode/LiLian2FightMode.h"
#include "Main/Fight/Mode/LiLian3FightMode.h"
#include "Main/Fight/Mode/LiLian4FightMode.h"
#include "Main/Fight/Mode/LiLianFightMode.h"
#include "Main/Fight/Mode/LiLianRoleAttack.h"
#include "Main/Fight/Mode/LiLianTrial.h"
#include "Main/Fight/Mode/RewardGenerator.h"
#include "Main/Fight/Role/WeaponBullet.h"
#include "Main/Fight/Skill/SkillFactory.h"
#include "Main/Fight/Utils/BattleDriver.h"
#include "Main/Fight/Utils/FightUtils.h"
#include "Main/Fight/Zombie/ZombieController.h"
#include "Main/UI/FightPanel.h"
#include "Main/UI/LiLian2FightUI.h"
#include "Save/GameRuntimeData.h"
#include "Save/MaterialInst.h"
#include "engine/core/Engine.h"
#include "engine/io/Settings.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/FogOfWar.h"
#include "engine/ui/Text.h"
#include "support/UiScreenFixture.h"

namespace {

using namespace Main::Fight;
using Materials = std::map<int, int>;

// Adds up entries with the same id, so a reward granted in several parts compares equal to one
// granted whole. The order of the entries is lost; a test that cares about it walks MaterialInsts
// itself.
Materials MaterialsOf(const RewardGenerator& g) {
    Materials out;
    for (const MaterialInst& m : g.MaterialInsts()) out[m.DataId] += m.Num;
    return out;
}

int ShardTotal(const Materials& m) {
    int n = 0;
    // Looks ids up with find, because operator[] would not work on a const map and would add empty
    // entries to another.
    for (int id : MaterialInst::YongBingSuiPianIds())
        if (auto it = m.find(id); it != m.end()) n += it->second;
    return n;
}

// A drag held at a fixed offset.
struct HeldTouch : Base::UI::IMoveTouch {
    // Tests change this in the middle of a drag to turn the aim. The mode is given the address of
    // the struct, so the struct has to live until EndDrag.
    eng::Vector2 Vector;
    eng::Vector2 MoveVector() override { return Vector; }
};

// A test starts a trial with Start, then either plays it through Advance and RunToFinish or calls
// the mode's hooks directly with counters it has set itself. One battle can run at a time, so a
// second one in the same test needs the first destroyed or the whole fixture torn down and set up
// again.
class TrialTest : public support::UiScreenTest {
protected:
    void SetUp() override {
        UiScreenTest::SetUp();
        SkillFactory::Init();
        eng::Settings::SetInt("TipWalk", 1);
    }
    static const cfg::CfgLiLian& Row(int id) { return Base::Util::TablesUtil::Tables().TbLiLian().Get(id); }
    static GameRuntimeData& Record() { return GameRuntimeData::Instance(); }
    FightManager& Start(int id, uint64_t seed = 7) {
        // Seeding comes before the start so that draws made while the battle is set up repeat as
        // well.
        BattleDriver::SeedAll(seed);
        FightManager* fm = LiLianTrial::Start(Row(id));
        // A refused start gives null, for example when no try is left; throwing keeps the tests
        // from using it.
        if (!fm) throw std::runtime_error("trial did not start");
        Frames(1);
        return *fm;
    }
    template <class M>
    static M& ModeOf(FightManager& fm) {
        // The cast to a reference throws when the battle runs another mode, so a wrong mode fails
        // the test at once.
        return dynamic_cast<M&>(*fm.FightMode());
    }
    static std::string Label() {
        GM::FightPanel* panel = GM::FightPanel::Instance();
        // Without a panel or label the result is an empty text, which then fails the comparison
        // instead of crashing.
        auto* t = panel ? panel->ChildComponent<eng::Text>("Top/BoChi") : nullptr;
        return t ? t->GetText() : "";
    }
    static void KillAll(FightManager& fm) {
        // Walks a copy, because ZombieDead takes the zombie out of ZombieInsts and would upset a
        // loop over the list itself.
        for (auto z : std::vector<ZombieInstPtr>(fm.ZombieInsts))
            if (z) fm.ZombieDead(*z, 0);
    }
    // Battle seconds until the battle screen has its result (or limit), killing every zombie as it comes
    // when kill is set.
    double RunToFinish(FightManager& fm, double limit, bool kill) {
        double t = 0;
        // Time moves in quarter seconds and the result is looked for before each step, so the
        // returned time can lie up to a step behind the real finish. Reaching the limit is not
        // reported as a failure; callers check FinishType or the returned time.
        for (; t < limit; t += 0.25) {
            if (kill) KillAll(fm);
            if (GM::FightPanel* p = GM::FightPanel::Instance(); p && p->HasFinished()) break;
            Advance(0.25);
        }
        return t;
    }
    // A zombie that is not in the battle's list, meant for calling OnZombieDead directly. It
    // carries an object with the given scale because trial 3 tells big from small kills by it.
    static std::shared_ptr<ZombieInst> FakeZombie(float scale) {
        auto z = std::make_shared<ZombieInst>(Base::Util::TablesUtil::Tables().TbZombie().Get(5), 1);
        eng::GameObject* o = eng::GameObject::Create("FakeZombie");
        o->GetTransform().SetLocalScale({scale, scale, 1});
        z->Transform = eng::Handle<eng::GameObject>(o);
        return z;
    }
};

// ---- What all trials share ----

TEST_F(TrialTest, AStartTakesATrySavesItAndStartsTheRowsModeWithoutSlideIn) {
    int tips = 0;
    GameRuntimeData::OnUpdateMainTabTip.Add([&] { ++tips; });
    ASSERT_EQ(LiLianTrial::RemainNum(2), 3);
    FightManager& fm = Start(2);
    EXPECT_EQ(LiLianTrial::RemainNum(2), 2);
    EXPECT_EQ(tips, 1);
    EXPECT_NE(dynamic_cast<LiLian2FightMode*>(fm.FightMode()), nullptr);
    EXPECT_FALSE(fm.FightMode()->IsSaveFightData());
    EXPECT_EQ(fm.FightMode()->ZombieHealthPctAdd(Base::Util::TablesUtil::Tables().TbZombie().Get(1), 5), 0);
    // A running battle, unknown trials and no try left are refused, taking nothing.
    EXPECT_NE(LiLianTrial::CanStart(1), "");
    EXPECT_EQ(LiLianTrial::Start(Row(1)), nullptr);
    EXPECT_EQ(LiLianTrial::RemainNum(1), 3);
    // With the battle still running, its refusal could hide the ones for unknown ids and missing
    // tries checked next.
    eng::Object::Destroy(fm.GetGameObject());
    Frames(1);
    for (int id : {0, 5}) EXPECT_NE(LiLianTrial::CanStart(id).find("does not exist"), std::string::npos) << id;
    Record().LiLianIdToRemainNum[3] = 0;
    EXPECT_NE(LiLianTrial::CanStart(3).find("no try left"), std::string::npos);
    EXPECT_EQ(LiLianTrial::Start(Row(3)), nullptr);
    EXPECT_EQ(LiLianTrial::RemainNum(3), 0);
    Record().LiLianIdToRemainNum.erase(3);
    EXPECT_EQ(LiLianTrial::RemainNum(3), 0) << "no key counts 0";
}

TEST_F(TrialTest, GivingUpTrialsOneAndTwoGrantsNothing) {
    for (int id : {1, 2}) {
        SCOPED_TRACE(id);
        TearDown();
        SetUp();
        const int before = Record().JinBi;
        BattleOptions options;
        options.Trial = id;
        options.Seed = 3;
        // Two seconds are too short for either trial to finish, so the driver gives up in the
        // middle of the battle.
        options.MaxSeconds = 2;
        BattleDriver driver;
        const BattleReport report = driver.Play(options);
        EXPECT_FALSE(report.Finished);
        EXPECT_TRUE(report.Materials.empty());
        EXPECT_EQ(report.JinBi, 0);
        EXPECT_EQ(Record().JinBi, before);
        // The try is taken at the start and not given back: 3 becomes 2.
        EXPECT_EQ(LiLianTrial::RemainNum(id), 2);
    }
}

// ---- Trial 1 ----

TEST_F(TrialTest, TrialOneRewardsAsATable) {
    // The rewards are worked out from the battle's counters at the moment of the call, so the
    // table writes kills and bullets straight into them and no battle has to be played.
    FightManager& fm = Start(1);
    auto& mode = ModeOf<LiLianFightMode>(fm);
    struct Case {
        FinishTypeEnum Type;
        int Kills, Bullets;
        Materials Expected;
        int Gold;
    };
    const Case cases[] = {
        {FinishTypeEnum::Fail, 0, 4, {{27, 1}}, 0},
        {FinishTypeEnum::Fail, 5, 0, {{27, 2}}, 250},
        {FinishTypeEnum::Perfect, 8, 2, {{28, 2}, {27, 7}}, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Kills);
        fm.KillZombieCount = c.Kills;
        fm.RoleHealtherInst->BulletNum = c.Bullets;
        RewardGenerator g;
        mode.OnGenerateReward(c.Type, g, false);
        EXPECT_EQ(MaterialsOf(g), c.Expected);
        EXPECT_EQ(g.JinBi(), c.Gold);
        RewardGenerator fromPause;
        // Leaving from the pause screen grants nothing, even with the kills of this case counted.
        mode.OnGenerateReward(FinishTypeEnum::Fail, fromPause, true);
        EXPECT_TRUE(fromPause.MaterialInsts().empty());
        EXPECT_EQ(fromPause.JinBi(), 0);
    }
}

TEST_F(TrialTest, TrialOneSetsUpTheWallTheGunAndASwingFromThirtyTowardsOneFifty) {
    FightManager& fm = Start(1);
    auto& mode = ModeOf<LiLianFightMode>(fm);
    EXPECT_EQ(fm.HouseHealtherInst->Health, 1);
    EXPECT_EQ(fm.HouseHealtherInst->Defense, 0);
    EXPECT_EQ(fm.RoleHealtherInst->WeaponId, 8);
    EXPECT_EQ(fm.RoleHealtherInst->BulletNum, 10);
    EXPECT_EQ(fm.RoleHealtherInst->BulletNumMax, 10);
    // The mode registers itself as the battle-wide modifier of the weapon line skill. The cast
    // gives the address of its SkillModifier part, which is what the manager holds.
    EXPECT_EQ(fm.GlobalSkillModifier(FightManager::WeaponLineSkillId), static_cast<SkillModifier*>(&mode));
    EXPECT_FALSE(mode.RoleCanMove());
    EXPECT_EQ(Label(), "1/8");
    LiLianRoleAttack* attack = mode.RoleAttack();
    ASSERT_NE(attack, nullptr);
    ASSERT_NE(attack->Indicator(), nullptr);
    EXPECT_TRUE(attack->IsLeft());
    // Start has already run one frame, so the swing has just left 30 degrees but cannot have gone
    // a full degree.
    EXPECT_GT(attack->Angle(), 30);
    EXPECT_LT(attack->Angle(), 31);
    Advance(4.0);  // 30 degrees a second: past 150 after 4 s
    EXPECT_FALSE(attack->IsLeft());
    // A frame can carry the angle slightly past 150 before the swing turns, hence the small
    // margin.
    EXPECT_LE(attack->Angle(), 150.7f);
    // A tap anywhere on the screen fires one bullet; with none left a tap does nothing.
    ASSERT_TRUE(Click(GM::FightPanel::Instance()->GetGameObject()));
    Frames(2);
    EXPECT_EQ(fm.RoleHealtherInst->BulletNum, 9);
    fm.RoleHealtherInst->BulletNum = 0;
    // Shooting directly with an empty gun must leave the count at 0 and not take it below.
    attack->Shoot();
    EXPECT_EQ(fm.RoleHealtherInst->BulletNum, 0);
}

TEST_F(TrialTest, TrialOneEighthKillWithinTheIntervalWinsAtOnceAndBulletsOutLose) {
    FightManager& fm = Start(1);
    auto& mode = ModeOf<LiLianFightMode>(fm);
    // Each zombie dies as soon as it is seen, so the time of the win depends only on how fast they
    // come.
    const double t = RunToFinish(fm, 60, true);
    EXPECT_TRUE(mode.ZombieGenFinish());
    EXPECT_EQ(fm.KillZombieCount, 8);
    EXPECT_EQ(GM::FightPanel::Instance()->FinishType(), FinishTypeEnum::Perfect);
    // Seven intervals of 6 s, then the 2 s of the finish.
    EXPECT_LT(t, 7 * Row(1).WaveInterval + 3);

    // The first battle is still there and would make the second start fail.
    TearDown();
    SetUp();
    FightManager& fm2 = Start(1);
    // One bullet fired and no kills made: the loss must come from running out of bullets.
    fm2.RoleHealtherInst->BulletNum = 1;
    ModeOf<LiLianFightMode>(fm2).RoleAttack()->Shoot();
    RunToFinish(fm2, 5, false);
    EXPECT_EQ(GM::FightPanel::Instance()->FinishType(), FinishTypeEnum::Fail);
}

// ---- Trial 2 ----

TEST_F(TrialTest, TrialTwoLiveChamberZeroEndsAtTheFirstPull) {
    FightManager& fm = Start(2);
    // The duel is looked up only after a moment of battle time.
    Advance(0.1);
    auto* duel = GM::FightPanel::Instance()->GetGameObject()->GetComponentInChildren<GM::LiLian2FightUI>();
    ASSERT_NE(duel, nullptr);
    EXPECT_EQ(Label(), "1/6");
    // Fixes the draw in place of the random one: the live chamber is 0 and the hero pulls first.
    duel->SetDraw(0, true);
    Advance(4);
    ASSERT_TRUE(duel->IsWaitingSelfShoot());
    EXPECT_EQ(Label(), "1/6");
    ASSERT_TRUE(Click(duel->GetGameObject()));
    RunToFinish(fm, 5, false);
    // The hero wins by holding the live chamber at his own pull.
    EXPECT_EQ(GM::FightPanel::Instance()->FinishType(), FinishTypeEnum::Perfect);
    EXPECT_EQ(duel->NowBulletIndex(), 0);
}

TEST_F(TrialTest, TrialTwoLabelShowsEachPullBeforeItAndTheSixthCanBeLive) {
    FightManager& fm = Start(2);
    Advance(0.1);
    auto* duel = GM::FightPanel::Instance()->GetGameObject()->GetComponentInChildren<GM::LiLian2FightUI>();
    ASSERT_NE(duel, nullptr);
    // The live chamber is the last one and the opponent begins, so the opponent pulls 0, 2 and 4
    // and the hero 1, 3 and 5.
    duel->SetDraw(5, false);
    std::vector<std::string> labels;
    for (double t = 0; t < 40 && !GM::FightPanel::Instance()->HasFinished(); t += 0.1) {
        // Keeps a label only when it differs from the one before, which leaves the order of the
        // labels whatever time each one stays.
        if (labels.empty() || labels.back() != Label()) labels.push_back(Label());
        if (duel->IsWaitingSelfShoot()) {
            // The index counts from 0 and the label from 1: index 5 shows "6/6". The label already
            // names the pull that is about to happen.
            EXPECT_EQ(Label(), std::to_string(duel->NowBulletIndex() + 1) + "/6");
            duel->Shoot();
        }
        Advance(0.1);
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"1/6", "2/6", "3/6", "4/6", "5/6", "6/6"}));
    // The opponent pulled first, so the hero holds the sixth, live, chamber.
    EXPECT_EQ(GM::FightPanel::Instance()->FinishType(), FinishTypeEnum::Perfect);
    (void)fm;
}

TEST_F(TrialTest, TrialTwoDefeatHalvesTheCountsAndRecordsAchievementFifteenOnce) {
    FightManager& fm = Start(2);
    auto& mode = ModeOf<LiLian2FightMode>(fm);
    EXPECT_EQ(Record().Achievement(15).FinishCount, 0);
    RewardGenerator win;
    mode.OnGenerateReward(FinishTypeEnum::Perfect, win, false);
    // The full counts, 5000 of material 1 and 20 of material 2. A win leaves the achievement
    // untouched.
    EXPECT_EQ(MaterialsOf(win), (Materials{{1, 5000}, {2, 20}}));
    EXPECT_EQ(Record().Achievement(15).FinishCount, 0);
    // The second defeat pays the same halves, 2500 and 10, but must not raise the achievement
    // above 1.
    for (int i = 0; i < 2; ++i) {
        RewardGenerator lose;
        mode.OnGenerateReward(FinishTypeEnum::Fail, lose, false);
        EXPECT_EQ(MaterialsOf(lose), (Materials{{1, 2500}, {2, 10}}));
        EXPECT_EQ(Record().Achievement(15).FinishCount, 1);
    }
    RewardGenerator fromPause;
    mode.OnGenerateReward(FinishTypeEnum::Fail, fromPause, true);
    EXPECT_TRUE(fromPause.MaterialInsts().empty());
}

// ---- Trial 3 ----

TEST_F(TrialTest, TrialThreePlacesTheGloveAndItsAimStopsAtNinetyEitherWay) {
    FightManager& fm = Start(3);
    auto& mode = ModeOf<LiLian3FightMode>(fm);
    GM::HouseEquipQuanTaoSkill* glove = mode.QuanTao();
    ASSERT_NE(glove, nullptr);
    // The glove rests at y -7.2, the same origin the reach test passes to Reach.
    EXPECT_NEAR(glove->GetTransform().Position().Y, -7.2f, 1e-4);
    auto* range = glove->GetGameObject()->GetComponent<eng::Collider2D>();
    ASSERT_NE(range, nullptr);
    EXPECT_FALSE(range->Enabled());
    EXPECT_EQ(fm.HouseHealtherInst->Health, 1);
    EXPECT_FALSE(mode.UseTiming());
    EXPECT_EQ(mode.TimeCountDownSecond(), 30);
    EXPECT_FALSE(GM::FightPanel::Instance()->Child("Weapon")->ActiveSelf());
    EXPECT_EQ(Label(), "0/8");

    LiLian3FightModeMono* mono = mode.Mono();
    HeldTouch touch;
    // A drag to the right turns the aim towards -90, one to the left towards 90.
    touch.Vector = {200, 0};
    mono->StartDrag(&touch);
    Advance(2);
    EXPECT_FLOAT_EQ(mono->NowAngle(), -90);
    touch.Vector = {-200, 0};
    // Twice the time of the first turn, because the aim now has 180 degrees to go, from one stop
    // to the other.
    Advance(4);
    EXPECT_FLOAT_EQ(mono->NowAngle(), 90);
    // The direction keeps a length of 7.2: at 90 degrees it points straight left, (-7.2, 0).
    EXPECT_NEAR(mono->Dir().X, -7.2f, 1e-3);
    EXPECT_NEAR(mono->Dir().Y, 0, 1e-3);
    mono->EndDrag();
}

TEST_F(TrialTest, TrialThreeReachIsTheBorderRayLessOne) {
    struct Case {
        eng::Vector2 Dir;
        float Reach;
    };
    // From (0, -7.2) the side borders are 5.4 away, so the reach is 5.4 - 1 = 4.4. On the diagonal
    // the ray goes 5.4 left and 5.4 up, a length of about 7.637, which leaves 6.637. A ray that
    // meets no border gets the fixed 15.
    const Case cases[] = {
        {{0, 7.2f}, 17.9f},  // straight up to the top border
        {{-7.2f, 0}, 4.4f},  // left
        {{7.2f, 0}, 4.4f},   // right
        {{-1, 1}, 6.6367f},  // 45 degrees to the left border at y -1.8
        {{0, -7.2f}, 15},    // no border ahead
    };
    for (const Case& c : cases)
        EXPECT_NEAR(LiLian3FightMode::Reach({0, -7.2f}, c.Dir), c.Reach, 1e-3) << c.Dir.X << "," << c.Dir.Y;
}

TEST_F(TrialTest, TrialThreeCountsBigAndSmallKillsAndGrantsTheFinalCallOnly) {
    FightManager& fm = Start(3);
    auto& mode = ModeOf<LiLian3FightMode>(fm);
    // Three kills at scale 0.6 count as small ones, worth 10 gold each and no ZuanShi.
    for (int i = 0; i < 3; ++i) mode.OnZombieDead(*FakeZombie(0.6f));
    RewardGenerator g;
    // Unlike trials 1 and 2, this trial pays out on leaving from the pause screen too.
    mode.OnGenerateReward(FinishTypeEnum::Fail, g, true);
    EXPECT_EQ(MaterialsOf(g), (Materials{{29, 2}}));
    EXPECT_EQ(g.ZuanShi(), 0);
    EXPECT_EQ(g.JinBi(), 30);
    // Paused again after kills, then finished: the same generator holds the final call only.
    mode.OnZombieDead(*FakeZombie(1));
    mode.OnGenerateReward(FinishTypeEnum::Fail, g, true);
    // A scale a hair above 1 must still count as big, so a test for exactly 1 in the mode would
    // fail here.
    for (int i = 0; i < 7; ++i) mode.OnZombieDead(*FakeZombie(1.0000001f));
    // Only big kills go into the label: one from before the second pause and seven now. The three
    // small ones are not in it.
    EXPECT_EQ(Label(), "8/8");
    mode.OnGenerateReward(FinishTypeEnum::Perfect, g, false);
    // Had the calls added up, the counts from the two pauses would be in here as well. Gold stays
    // at 30 for the same three small kills, and the eight big ones bring 80 ZuanShi.
    EXPECT_EQ(MaterialsOf(g), (Materials{{29, 10}}));
    EXPECT_EQ(g.ZuanShi(), 80);
    EXPECT_EQ(g.JinBi(), 30);
    Frames(2);
    EXPECT_EQ(GM::FightPanel::Instance()->FinishType(), FinishTypeEnum::Perfect);
}

TEST_F(TrialTest, TrialThreeSmallZombiesAreFastSmallAndCountSmall) {
    FightManager& fm = Start(3);
    auto& mode = ModeOf<LiLian3FightMode>(fm);
    // A fresh instance of row 5 gives the plain speed, untouched by what the mode does to its own
    // zombies.
    const float rowSpeed = ZombieInst(Base::Util::TablesUtil::Tables().TbZombie().Get(5), 1).InitSpeed;
    ZombieInstPtr small;
    for (double t = 0; t < 6 && !small; t += 0.25) {
        Advance(0.25);
        // Small zombies have scale 0.6, so 0.7 separates them from the big ones. A zombie without
        // a live object is passed over.
        for (const ZombieInstPtr& z : fm.ZombieInsts)
            if (z && z->Transform.Get() && z->Transform.Get()->GetTransform().LocalScale().X < 0.7f) small = z;
    }
    ASSERT_NE(small, nullptr);
    EXPECT_FLOAT_EQ(small->FinalSpeed, 2 * rowSpeed);
    EXPECT_FLOAT_EQ(small->Transform.Get()->GetTransform().LocalScale().Y, 0.6f);
    EXPECT_EQ(small->Health, 1);
    ASSERT_GT(fm.ZombieInsts.size(), 3u) << "big zombies are about";
    // Goes through the manager, unlike the fake zombies above, so this also checks that a death in
    // the battle reaches the mode's counter.
    fm.ZombieDead(*small, 0);
    EXPECT_EQ(mode.KillSmallCounter(), 1);
    EXPECT_EQ(mode.KillBigCounter(), 0);
}

// ---- Trial 4 ----

TEST_F(TrialTest, TrialFourZombieHitOnTheWallCostsThirtyFivePercentAndCountsAKill) {
    FightManager& fm = Start(4);
    Advance(0.5);
    ASSERT_FALSE(fm.ZombieInsts.empty());
    // A shared pointer of our own keeps the zombie alive after the hit has taken it out of the
    // list.
    ZombieInstPtr z = fm.ZombieInsts.front();
    // Its own handler list, ours last.
    ASSERT_FALSE(z->SkillHandlers.empty());
    EXPECT_NE(dynamic_cast<LiLian4ZombieSkillHandler*>(z->SkillHandlers.back().get()), nullptr);
    auto& wall = *fm.HouseHealtherInst;
    const int before = wall.Health;
    DamageContext hit(0, z, 1);
    fm.House()->Damage(hit);
    const int lost = before - wall.Health;
    // The lower bound allows for the wall's defence and 1 for rounding; the upper one allows a
    // doubled hit without defence. With HealthMax 1000 and Defense 10 the loss must lie between
    // 339 and 701.
    EXPECT_GE(lost, static_cast<int>(0.35f * static_cast<float>(wall.HealthMax)) - wall.Defense - 1);
    EXPECT_LE(lost, static_cast<int>(0.35f * static_cast<float>(wall.HealthMax)) * 2 + 1) << "at most a crit";
    // The hit uses the zombie up: it counts as a kill and leaves the list checked below.
    EXPECT_EQ(fm.KillZombieCount, 1);
    EXPECT_TRUE(std::find(fm.ZombieInsts.begin(), fm.ZombieInsts.end(), z) == fm.ZombieInsts.end());
    EXPECT_TRUE(fm.House()->HasEffect(LiLian4FightMode::WallEffectKey));
}

TEST_F(TrialTest, TrialFourZombiesSprintOnceNearTheirLine) {
    FightManager& fm = Start(4);
    Advance(0.5);
    ASSERT_FALSE(fm.ZombieInsts.empty());
    eng::GameObject* object = fm.ZombieInsts.front()->Transform.Get();
    auto* controller = object->GetComponent<ZombieController>();
    // A handler of the test's own, apart from the one the zombie carries, so its sprint flag
    // surely starts unset. No time passes between the calls, so nothing else moves the zombie
    // meanwhile.
    LiLian4ZombieSkillHandler handler;
    EXPECT_FALSE(handler.OnFixedUpdateMove(*controller)) << "far from the line";
    EXPECT_FALSE(handler.IsAddSpeed());
    // 3.9 above the target line is near enough to set off the sprint.
    object->GetTransform().SetPosition({0, FightManager::ZombieMoveTargetY + 3.9f, 0});
    EXPECT_FALSE(handler.OnFixedUpdateMove(*controller));
    EXPECT_TRUE(handler.IsAddSpeed());
    EXPECT_TRUE(controller->HasEffect(LiLian4ZombieSkillHandler::EffectKey));
    // Taking the effect away by hand shows that the handler remembers the sprint by itself: the
    // next call, at the same place, must not add it again.
    controller->RemoveEffect(LiLian4ZombieSkillHandler::EffectKey);
    handler.OnFixedUpdateMove(*controller);
    EXPECT_FALSE(controller->HasEffect(LiLian4ZombieSkillHandler::EffectKey)) << "one sprint only";
}

TEST_F(TrialTest, TrialFourRewardsAndTheShardSpread) {
    FightManager& fm = Start(4);
    auto& mode = ModeOf<LiLian4FightMode>(fm);
    RewardGenerator lost;
    mode.OnGenerateReward(FinishTypeEnum::Fail, lost, false);
    Materials m = MaterialsOf(lost);
    EXPECT_EQ(ShardTotal(m), 2);
    // Uses count because operator[] would create the missing entry.
    EXPECT_EQ(m.count(30), 0u);
    EXPECT_EQ(lost.JinBi(), 0);
    fm.KillZombieCount = 3;
    RewardGenerator won;
    mode.OnGenerateReward(FinishTypeEnum::Perfect, won, false);
    m = MaterialsOf(won);
    // Which shard ids come up is left to the draw, so only the total is fixed: 4 for the win
    // against 2 for the defeat.
    EXPECT_EQ(ShardTotal(m), 4);
    // One of material 30 and 50 gold for each of the three kills.
    EXPECT_EQ(m[30], 3);
    EXPECT_EQ(won.JinBi(), 150);
    // Shards come in id order, each share above 0.
    int last = 0;
    for (const MaterialInst& x : won.MaterialInsts())
        if (x.DataId != 30) {
            // Strictly greater also means that no shard id comes twice; equal ids must already be
            // merged into one share.
            EXPECT_GT(x.DataId, last);
            EXPECT_GT(x.Num, 0);
            last = x.DataId;
        }
}

TEST_F(TrialTest, TrialFourEighthKillWithinEightSecondsStillWins) {
    FightManager& fm = Start(4);
    const double t = RunToFinish(fm, 80, true);
    EXPECT_EQ(fm.KillZombieCount, 8);
    EXPECT_EQ(GM::FightPanel::Instance()->FinishType(), FinishTypeEnum::Perfect);
    // The bound is 7 * 8 + 3 = 59 s, so the win must not wait for the end of an eighth interval at
    // 64 s.
    EXPECT_LT(t, 7 * 8 + 3);
}

TEST_F(TrialTest, TrialFourFogThickensAtAShotAndClearsAfterTwoToTwoAndAHalfSeconds) {
    FightManager& fm = Start(4);
    auto& mode = ModeOf<LiLian4FightMode>(fm);
    eng::FogOfWar* fog = LiLian4FightMode::Fog();
    ASSERT_NE(fog, nullptr);
    EXPECT_TRUE(fog->IsOn());
    // The battle opens with the fog on but without the extra thickness a shot brings.
    EXPECT_FLOAT_EQ(fog->PartialFog(), 0);
    EXPECT_EQ(fm.RoleHealtherInst->BulletNum, 20);
    mode.RoleControl()->Shoot();
    Frames(1);
    EXPECT_FLOAT_EQ(fog->PartialFog(), 0.5f);
    EXPECT_EQ(fm.RoleHealtherInst->BulletNum, 19);
    // The bullet clears the fog around itself.
    WeaponBullet* bullet = nullptr;
    // Only one shot has been fired, so the last bullet found is the one wanted.
    for (auto* b : fm.GetGameObject()->GetComponentsInChildren<WeaponBullet>(false)) bullet = b;
    ASSERT_NE(bullet, nullptr);
    auto* unit = bullet->GetGameObject()->GetComponent<eng::FogOfWarUnit>();
    ASSERT_NE(unit, nullptr);
    EXPECT_FLOAT_EQ(unit->Radius(), 1);
    // The fog is gone at the bullet's own position although the shot has just thickened it
    // elsewhere.
    EXPECT_EQ(fog->FogAt(bullet->GetTransform().Position().XY()), 0);
    // Still under the shortest delay of 2 s, so the thickness must not have dropped yet.
    Advance(1.9);
    EXPECT_FLOAT_EQ(fog->PartialFog(), 0.5f);
    // 1.9 + 1.2 = 3.1 s in all, just past the latest end of the recovery at 2.5 + 0.5 = 3 s.
    Advance(1.2);  // recovery starts by 2.5 s and takes 0.5 s
    EXPECT_FLOAT_EQ(fog->PartialFog(), 0);
    // The fog object does not belong to the battle and outlives it, so it can still be asked
    // afterwards and has to be switched off explicitly.
    eng::Object::Destroy(fm.GetGameObject());
    Frames(1);
    EXPECT_FALSE(fog->IsOn()) << "switched off with the battle";
}

}  // namespace
