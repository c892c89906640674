// The abilities that act through the battle: the bomber's blast, the splitter's pieces, the reviver, and
// the finish check that waits for zombies still to come back.
#include <algorithm>

#include "Main/Fight/DamageContext.h"
#include "Main/Fight/House/HouseHealther.h"
#include "Main/Fight/JingShi/JingShiCombineInst.h"
#include "Main/Fight/Mode/NormalFightMode.h"
#include "Main/Fight/ZombieSkill/Zombie4SkillHandler.h"
#include "Main/Fight/ZombieSkill/Zombie51SkillHandler.h"
#include "Main/Fight/ZombieSkill/Zombie9SkillHandler.h"
#include "Main/Fight/ZombieSkill/ZombieSkillKeys.h"
#include "engine/io/Resources.h"
#include "engine/io/Settings.h"
#include "engine/tween/Tweens.h"
#include "support/FightFixture.h"

namespace fight {
namespace {

// Logs the boss reward too.
class RewardMode : public RecordingMode {
public:
    using RecordingMode::RecordingMode;
    // Writes into the log that Count searches, so a test can tell whether the reward has been
    // shown yet, and how often.
    void ShowBossReward() override { L->push_back("ShowBossReward"); }
};

// Fixture for abilities that play out over time. Tests spawn zombies, kill them through Kill, then
// advance the clock with Run to just before and just after the moment an effect is due.
class DeathAbilitiesTest : public FightTest {
protected:
    void SetUp() override {
        FightTest::SetUp();
        Mode = std::make_shared<RewardMode>(Events);
    }
    // A zombie from its shipped template.
    ZombieInstPtr SpawnReal(FightManager& m, int id, eng::Vector3 pos) {
        // The zombie gets a raw pointer to the mode, and the fixture's shared pointer is what
        // keeps that mode alive.
        auto z = std::make_shared<ZombieInst>(Row(id), 1, Mode.get());
        auto tpl = eng::Templates::Load("Prefabs/Fight/Zombie/" + std::to_string(id));
        m.CreateZombie(z, pos, tpl.get(), false);
        return z;
    }
    // A zombie of kind 1 that neither walks nor strikes, with a collider of radius 0.01 (a point).
    ZombieInstPtr SpawnPoint(FightManager& m, eng::Vector3 pos) {
        // Parsed once and shared by all calls. The tiny radius makes a blast's reach depend almost
        // purely on the distance between centres.
        static const nlohmann::json doc = nlohmann::json::parse(R"({
            "Name": "Zombie", "Layer": "Zombie",
            "Components": [{"Type": "ZombieController"}, {"Type": "CircleCollider2D", "IsTrigger": true, "Radius": 0.01}],
            "Children": [{"Name": "Skin"}, {"Name": "Effect"}]
        })");
        auto tpl = eng::Templates::Parse(doc, "Tests/PointZombie");
        auto z = std::make_shared<ZombieInst>(Row(1), 1, Mode.get());
        // A round 1000 makes percentage damage easy to read: 20 % leaves 800 and 30 % leaves 700.
        z->HealthMax = z->Health = 1000;
        m.CreateZombie(z, pos, tpl.get(), false);
        // The controller is reached through the object that CreateZombie attaches, so these two
        // stops have to come after it.
        Ctl(z).SetStopMove("test", true);
        Ctl(z).SetStopAttack("test", true);
        return z;
    }
    // Dereferences without a check, so the zombie's object must still exist. After a death, that
    // holds until the object is destroyed.
    static ZombieController& Ctl(const ZombieInstPtr& z) {
        return *z->Transform.Get()->GetComponent<ZombieController>();
    }
    // destroyDelay: seconds the dead object stays (the black hole's kill keeps it 2 s).
    static void Kill(const ZombieInstPtr& z, bool canSplit = true, float destroyDelay = 0) {
        // Not a direct kill, which elites shrug off.
        DamageContext hit(0, nullptr, 1e9f);
        hit.CanSplit = canSplit;
        hit.DelayDestoryTime = destroyDelay;
        Ctl(z).Damage(hit);
    }
    // Looks through the manager's current list, so a dead zombie no longer appears even if its
    // object is still there. Results keep the list's order, which the splitter test relies on to
    // tell the left piece from the right.
    static std::vector<ZombieInstPtr> OfKind(FightManager& m, int kind) {
        std::vector<ZombieInstPtr> out;
        for (auto& z : m.ZombieInsts)
            if (z->ConfigDataId() == kind) out.push_back(z);
        return out;
    }
    int Count(const std::string& entry) const {
        return static_cast<int>(std::count(Events->begin(), Events->end(), entry));
    }
};

TEST_F(DeathAbilitiesTest, BomberAtItsStopLineCountsAsKilledAndBlowsUpAfterOneAndAHalfSeconds) {
    FightManager& m = Start();
    auto& house = *m.HouseHealtherInst;
    house.HealthMax = house.Health = 10000;
    auto bomber = SpawnReal(m, 4, {0, -7.98f, 0});
    // The two points bracket the reach of 1.6: 1.55 is inside, while 1.7 stays outside even after
    // taking off its radius of 0.01.
    auto near = SpawnPoint(m, {1.55f, -8, 0});
    auto far = SpawnPoint(m, {-1.7f, -8, 0});
    Run(0.2);
    EXPECT_TRUE(bomber->IsDead);
    EXPECT_EQ(Count("OnZombieDead"), 1);
    EXPECT_EQ(m.KillZombieCount, 1);
    // Death takes the zombie off the list at once, while its object lives on to play the animation
    // and carry the blast.
    EXPECT_EQ(std::count(m.ZombieInsts.begin(), m.ZombieInsts.end(), bomber), 0);
    ASSERT_TRUE(bomber->Transform.Get()) << "its object stays until the blast";
    EXPECT_EQ(Ctl(bomber).Skin()->Current(0)->Animation(), "gongji");
    EXPECT_EQ(house.Health, 10000) << "it never strikes the wall";

    // Brings the total to 1.6 s, just past the blast at 1.5 s.
    Run(1.4);
    EXPECT_FALSE(bomber->Transform.Get());
    // 5 % of the wall's maximum, then the wall's defence; 20 % of their own maximum to zombies within 1.6.
    const int raw = 500, def = house.Defense;
    // Worked through: a defence of 0 costs the wall 500, a defence of 100 costs it 400, and a
    // defence of 500 or more still lets 10 through.
    EXPECT_EQ(10000 - house.Health, def > 0 ? (raw - def > 0 ? raw - def : 10) : raw);
    EXPECT_EQ(near->Health, 800);
    EXPECT_EQ(far->Health, 1000);
}

TEST_F(DeathAbilitiesTest, EliteBomberKilledGivesNoExperienceAndShowsTheRewardWithItsBlast) {
    FightManager& m = Start();
    auto bomber = SpawnReal(m, 27, {0, 5, 0});
    Run(0.05);
    EXPECT_FALSE(bomber->IsAddExp);
    // At a distance of 2.0 this point would be missed by the ordinary bomber's 1.6, so a hit shows
    // the elite's wider reach.
    auto near = SpawnPoint(m, {2.0f, 5, 0});
    Kill(bomber);
    EXPECT_EQ(Count("OnZombieDead"), 1);
    EXPECT_EQ(Count("ShowBossReward"), 0);
    // Stops 0.1 s short of the blast. Neither reward nor damage may have come yet, and the next
    // 0.2 s must bring both.
    Run(1.4);
    EXPECT_EQ(Count("ShowBossReward"), 0);
    EXPECT_EQ(near->Health, 1000);
    Run(0.2);
    EXPECT_EQ(Count("ShowBossReward"), 1);
    EXPECT_EQ(near->Health, 700) << "30 % within 2.2";
}

TEST_F(DeathAbilitiesTest, SplitterBreaksIntoTwoPiecesThatHopApart) {
    FightManager& m = Start();
    auto splitter = SpawnReal(m, 9, {-4.5f, 3, 0});
    Run(0.05);
    // It may have walked during the short run. Putting it back fixes the start from which the
    // landing ranges below are worked out.
    splitter->Transform.Get()->GetTransform().SetLocalPosition({-4.5f, 3, 0});
    Kill(splitter);
    // One splitter counts as 1 here, not as its two pieces.
    EXPECT_EQ(m.ZombiesToCome(), 1) << "the pieces count before they exist";
    Run(0.02);
    EXPECT_EQ(m.ZombiesToCome(), 0);
    auto pieces = OfKind(m, 23);
    ASSERT_EQ(pieces.size(), 2u);
    for (auto& p : pieces) {
        EXPECT_FALSE(p->IsAddExp);
        EXPECT_TRUE(Ctl(p).IsStopMove()) << "hopping";
        EXPECT_EQ(Ctl(p).attackAnim, "tougongji");
        EXPECT_EQ(Ctl(p).Skin()->Current(0)->Animation(), "touyidong");
    }
    EXPECT_FALSE(Ctl(pieces[0]).IsRotateLeft());
    EXPECT_TRUE(Ctl(pieces[1]).IsRotateLeft()) << "the right piece faces left";
    Run(0.5);
    EXPECT_GT(pieces[0]->Transform.Get()->GetTransform().LocalPosition().Y, 3.5f) << "up the curve";
    // About 1.07 s after the death the hop is over. Pieces land 1 to 1.5 to either side, so from
    // -4.5 the right one ends between -3.5 and -3, and the left one would pass the edge at -4.9.
    Run(0.55);
    const eng::Vector3 left = pieces[0]->Transform.Get()->GetTransform().LocalPosition();
    const eng::Vector3 right = pieces[1]->Transform.Get()->GetTransform().LocalPosition();
    EXPECT_FLOAT_EQ(left.X, -4.9f) << "drawn from -6 to -5.5, held at the edge";
    EXPECT_GE(right.X, -3.5f - 1e-4f);
    EXPECT_LE(right.X, -3.0f + 1e-4f);
    // The tolerance leaves room for the first steps after landing, as the piece is already walking
    // again.
    EXPECT_NEAR(left.Y, 3, 0.05f);
    for (auto& p : pieces) EXPECT_FALSE(Ctl(p).IsStopMove()) << "walking on";

    // Pieces give no experience: their deaths are plain kills with IsAddExp false.
    Kill(pieces[0]);
    EXPECT_FALSE(pieces[0]->IsAddExp);
}

TEST_F(DeathAbilitiesTest, NoPiecesWithoutCanSplitAndAPieceGoneMidHopLeavesNoTween) {
    FightManager& m = Start();
    auto kept = SpawnReal(m, 32, {0, 3, 0});
    Run(0.05);
    Kill(kept, false);
    EXPECT_EQ(m.ZombiesToCome(), 0);
    Run(0.1);
    EXPECT_TRUE(OfKind(m, 46).empty());

    auto splitter = SpawnReal(m, 32, {0, 3, 0});
    Run(0.05);
    Kill(splitter);
    Run(0.02);
    auto pieces = OfKind(m, 46);
    ASSERT_EQ(pieces.size(), 2u);
    Run(0.3);
    eng::GameObject* first = pieces[0]->Transform.Get();
    // Taken while the object still exists, so the tween itself can be asked afterwards whether it
    // has stopped.
    const auto hops = eng::Tweens::TweensOf(first);
    ASSERT_EQ(hops.size(), 1u);
    eng::Handle<eng::GameObject> gone(first);
    eng::Object::Destroy(first);
    // Lets the destruction take effect before the handle and the tween are checked.
    Run(0.02);
    EXPECT_FALSE(gone);
    EXPECT_FALSE(hops[0]->IsActive());
    // The other piece must finish its own hop undisturbed and be released to walk.
    Run(1);
    EXPECT_FALSE(Ctl(pieces[1]).IsStopMove());
}

TEST_F(DeathAbilitiesTest, ReviverRisesOnceWithoutAbilities) {
    FightManager& m = Start();
    auto reviver = SpawnReal(m, 51, {1, 4, 0});
    Run(0.05);
    EXPECT_FALSE(reviver->IsAddExp) << "no crystal 226";
    Kill(reviver);
    EXPECT_EQ(m.ZombiesToCome(), 1);
    // The revival falls 2 to 3 s after the object is gone. 1.9 s is just too early, and the
    // further 1.2 s reaches 3.1 s, past the latest moment.
    Run(1.9);
    EXPECT_TRUE(OfKind(m, 51).empty());
    Run(1.2);
    auto risen = OfKind(m, 51);
    ASSERT_EQ(risen.size(), 1u);
    EXPECT_EQ(m.ZombiesToCome(), 0);
    EXPECT_TRUE(risen[0]->IsAddExp);
    // With no handlers the risen zombie has nothing to raise it again, which is what makes its
    // second death final.
    EXPECT_TRUE(risen[0]->SkillHandlers.empty());
    EXPECT_NEAR(risen[0]->Transform.Get()->GetTransform().LocalPosition().X, 1, 1e-4);
    // Rising: out of every target choice and standing until "fuhuo" ends.
    EXPECT_FALSE(risen[0]->IsFight1);
    EXPECT_TRUE(Ctl(risen[0]).IsStopMove());
    // The length is read from the skeleton, so the wait follows the animation data if that
    // changes.
    Run(Ctl(risen[0]).Skin()->AnimationDuration("fuhuo") + 0.1);
    EXPECT_TRUE(risen[0]->IsFight1);
    EXPECT_FALSE(Ctl(risen[0]).IsStopMove());
    // Its death is final.
    Kill(risen[0]);
    // Longer than the 3 s a revival can take, so an empty list here means none is pending.
    Run(4);
    EXPECT_TRUE(OfKind(m, 51).empty());
    EXPECT_EQ(m.ZombiesToCome(), 0);
}

TEST_F(DeathAbilitiesTest, CrystalTwoTwentySixKeepsAboutItsShareOfRevivers) {
    auto crystal = std::make_shared<JingShiCombineInst>();
    crystal->DataId = Zombie51SkillHandler::CrystalId;
    crystal->Params = {0.3f};
    FightManager& m = Start();
    m.JingShiCombineInstList.push_back(crystal);
    std::vector<ZombieInstPtr> revivers;
    // With a share of 0.3, about 120 of 400 are kept. The standard deviation is roughly 9, so the
    // bounds of 90 and 150 lie over three deviations away and a random draw rarely crosses them.
    for (int i = 0; i < 400; ++i) revivers.push_back(SpawnReal(m, 51, {0, 6, 0}));
    Run(0.05);
    const auto kept = std::count_if(revivers.begin(), revivers.end(), [](auto& z) { return z->IsAddExp; });
    EXPECT_GT(kept, 90);
    EXPECT_LT(kept, 150);
    // The kept ones stay dead.
    int keptKilled = 0;
    // Walks the test's own list, since a kill removes the zombie from the manager's.
    for (auto& z : revivers)
        if (z->IsAddExp && keptKilled < 5) {
            Kill(z);
            ++keptKilled;
        }
    Run(0.05);
    EXPECT_EQ(m.ZombiesToCome(), 0);
}

TEST_F(DeathAbilitiesTest, AMissingRevivalTemplateIsLoggedAndReleasesTheCount) {
    FightManager& m = Start();
    auto reviver = SpawnReal(m, 58, {0, 4, 0});
    Run(0.05);
    Kill(reviver);
    // Both steps are needed: a cached template would still be found after the root has moved.
    eng::Templates::ClearCache();
    eng::Resources::SetRoot(Dirs.Root());
    Run(3.1);
    // Put back before the checks, because the root is shared state that later loads depend on.
    eng::Resources::SetRoot(std::filesystem::path(HOLDOUT_SOURCE_DIR) / "data" / "Resources");
    EXPECT_TRUE(OfKind(m, 58).empty());
    EXPECT_EQ(m.ZombiesToCome(), 0);
}

// The normal mode with every wave empty, so the generator is done at once.
class VetoTest : public DeathAbilitiesTest {
protected:
    std::shared_ptr<NormalFightMode> StartEmptyLevel() {
        eng::Settings::SetInt("TipWalk", 1);
        // A private copy of the row, so blanking its waves leaves the shared table untouched.
        Level = std::make_unique<cfg::CfgLevel>(Base::Util::TablesUtil::Tables().TbLevel().Get(2));
        for (int n = 1; n <= 20; ++n)
            *const_cast<std::string*>(Level->StringField("Level" + std::to_string(n) + "MonsterId")) = "999999";
        Level->Boss = Level->Jingyin1 = Level->Jingyin2 = 0;
        Level->PreviewMonster.clear();
        auto mode = std::make_shared<NormalFightMode>(*Level);
        // Counts finishes rather than setting a flag, so a battle that ended twice would show as
        // 2.
        FightManager::StartFight(mode, nullptr, 0)->OnFinish.Add([this](FinishTypeEnum) { ++Finished; });
        Run(2.5);
        EXPECT_TRUE(mode->ZombieGenFinish());
        return mode;
    }
    std::unique_ptr<cfg::CfgLevel> Level;
    int Finished = 0;
};

TEST_F(VetoTest, ABattleIsNotWonWhileItsLastZombieIsStillToRise) {
    auto mode = StartEmptyLevel();
    FightManager& m = *FightManager::Instance();
    // Built by hand because SpawnReal would attach the recording mode, and this zombie has to
    // belong to the mode that runs the battle.
    auto reviver = std::make_shared<ZombieInst>(Row(51), 1, mode.get());
    m.CreateZombie(reviver, {0, 4, 0}, eng::Templates::Load("Prefabs/Fight/Zombie/51").get(), false);
    Run(0.05);
    // Its object stays 2 s, so it rises 4 to 5 s after its death, after the finish's 3 s delay.
    Kill(reviver, true, 2);
    // True means the finish is held back.
    EXPECT_TRUE(mode->OnPreFinish(FinishTypeEnum::Success)) << "one still to come";
    // The 2 s delay plus at most 3 s of waiting gives 5 s, so by 6 s it has risen, and the
    // finish's own 3 s have passed without a win.
    Run(6);
    EXPECT_EQ(Finished, 0);
    auto risen = OfKind(m, 51);
    ASSERT_EQ(risen.size(), 1u);
    Kill(risen[0]);
    // Just over the finish's 3 s delay, now that nobody is left to come.
    Run(3.5);
    EXPECT_EQ(Finished, 1);
}

TEST_F(VetoTest, WithoutATemplateForTheRevivalTheBattleStillFinishes) {
    auto mode = StartEmptyLevel();
    FightManager& m = *FightManager::Instance();
    auto reviver = std::make_shared<ZombieInst>(Row(51), 1, mode.get());
    m.CreateZombie(reviver, {0, 4, 0}, eng::Templates::Load("Prefabs/Fight/Zombie/51").get(), false);
    Run(0.05);
    Kill(reviver);
    eng::Templates::ClearCache();
    eng::Resources::SetRoot(Dirs.Root());
    // Past the latest revival moment, so the failed load has happened and must have given its
    // place in the count back. Otherwise the battle would wait forever.
    Run(3.1);
    eng::Resources::SetRoot(std::filesystem::path(HOLDOUT_SOURCE_DIR) / "data" / "Resources");
    EXPECT_EQ(m.ZombiesToCome(), 0);
    // The finish delay can start as late as that release, so a full 3 s and a margin are allowed
    // after it.
    Run(3.5);
    EXPECT_EQ(Finished, 1);
}

}  // namespace
}  // namespace fight
