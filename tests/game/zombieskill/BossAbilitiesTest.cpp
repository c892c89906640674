// The abilities of bosses 64 to 71 in a running battle on the manual clock, with the shipped templates.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Base/Util/MyUtil.h"
#include "Main/Fight/DamageContext.h"
#include "Main/Fight/Effect/EffectModifer.h"
#include "Main/Fight/House/HouseHealther.h"
#include "Main/Fight/HouseEquip/HouseEquipPaoTaController.h"
#include "Main/Fight/JingShi/JingShiCombineInst.h"
#include "Main/Fight/JingShi/JingShiOwnLogicModifiers.h"
#include "Main/Fight/Zombie/ZombieAttackRoleBullet.h"
#include "Main/Fight/Zombie/ZombieBullet.h"
#include "Main/Fight/ZombieSkill/Zombie64SkillHandler.h"
#include "Main/Fight/ZombieSkill/Zombie65SkillHandler.h"
#include "Main/Fight/ZombieSkill/Zombie66SkillHandler.h"
#include "Main/Fight/ZombieSkill/Zombie67SkillHandler.h"
#include "Main/Fight/ZombieSkill/Zombie69SkillHandler.h"
#include "Main/Fight/ZombieSkill/Zombie71SkillHandler.h"
#include "Main/Fight/ZombieSkill/ZombieSkillKeys.h"
#include "Main/Fight/ZombieSkill/ZombieSkillUtil.h"
#include "engine/io/Resources.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Layers.h"
#include "holdout_paths.h"
#include "support/FightFixture.h"

namespace fight {
namespace {

// Counts the boss rewards the abilities ask of the mode.
class RewardMode : public RecordingMode {
public:
    using RecordingMode::RecordingMode;
    // Replaces the base method with a counter, so tests can tell one reward from a repeated one.
    void ShowBossReward() override { ++Rewards; }
    int Rewards = 0;
};

// Drives boss abilities in a running battle, either by waiting for the boss's own timer or by
// calling the ability on the component found under the boss's effect key. Units are pinned in
// place where distances matter, and results are read from the manager's lists, its counters and
// its child objects by name. Expected times carry small margins for the step length and for the
// short runs made before the measurement starts.
class BossAbilitiesTest : public FightTest {
protected:
    void SetUp() override {
        FightTest::SetUp();
        Rewards = std::make_shared<RewardMode>(Events);
        // The mode is swapped after the base set-up but before Start(), so the battle begins with
        // the counting mode. Rewards keeps the typed pointer to the same object.
        Mode = Rewards;
        M = &Start();
        // The hero holds its fire: only the abilities hurt here.
        Hero().SetStopAttack("test", true);
    }
    static ZombieController& Ctl(const ZombieInstPtr& z) {
        return *z->Transform.Get()->GetComponent<ZombieController>();
    }
    static eng::Vector3 Pos(const ZombieInstPtr& z) { return z->Transform.Get()->GetTransform().LocalPosition(); }
    static void MoveTo(const ZombieInstPtr& z, eng::Vector3 p) {
        z->Transform.Get()->GetTransform().SetLocalPosition(p);
    }
    // A zombie of the kind from its shipped template, with its abilities, placed at pos.
    ZombieInstPtr Real(int kind, eng::Vector3 pos) {
        auto z = std::make_shared<ZombieInst>(Row(kind), 1, Mode.get());
        auto tpl = ZombieSkillUtil::ZombieTemplate(kind);
        M->CreateZombie(z, pos, tpl.get(), false);
        // Placed again after creation, so every test starts from exactly pos.
        MoveTo(z, pos);
        return z;
    }
    ZombieInstPtr Standing(int kind, eng::Vector3 pos) {
        ZombieInstPtr z = Real(kind, pos);
        // The stop is keyed "test", so a test can lift it under the same key without touching
        // stops the boss sets for itself. Only walking is blocked; abilities and attacks go on.
        Ctl(z).SetStopMove("test", true);
        return z;
    }
    // A plain walker without abilities, standing.
    ZombieInstPtr Plain(eng::Vector3 pos, int health = 1000) {
        ZombieInstPtr z = Spawn(*M, 2, pos);
        MoveTo(z, pos);
        // Taking the handlers away leaves a passive target whose health changes only through what
        // the test does around it. The health is overwritten too, so halves come out as round
        // numbers.
        z->SkillHandlers.clear();
        z->Health = z->HealthMax = health;
        Ctl(z).SetStopMove("test", true);
        Ctl(z).SetStopAttack("test", true);
        return z;
    }
    static void Kill(const ZombieInstPtr& z) {
        DamageContext hit(0, nullptr, 1e9f);
        Ctl(z).Damage(hit);
    }
    std::vector<ZombieInstPtr> OfKind(int kind) const {
        // Returns a copy, which lets callers kill while looping: a death removes the zombie from
        // M->ZombieInsts and would upset a loop over that list itself.
        std::vector<ZombieInstPtr> out;
        for (auto& z : M->ZombieInsts)
            if (z->ConfigDataId() == kind && !z->IsDead) out.push_back(z);
        return out;
    }
    // The manager's children of that name not yet going.
    std::vector<eng::GameObject*> Objects(const std::string& name) const {
        std::vector<eng::GameObject*> out;
        eng::Transform& root = M->GetTransform();
        for (int i = 0; i < root.ChildCount(); ++i) {
            eng::GameObject* o = root.GetChild(i)->GetGameObject();
            // Objects already marked for destruction are skipped, so a count reflects what is
            // still in play. Only direct children of the manager are searched.
            if (o->Name() == name && !o->IsDestroying()) out.push_back(o);
        }
        return out;
    }
    // A unit on the hero's side (a turret's or mercenary's body) at pos, put in list.
    HealtherPtr SideUnit(std::vector<HealtherPtr>& list, eng::Vector3 pos, const std::string& id) {
        eng::GameObject* object = eng::GameObject::Create(id, &M->GetTransform());
        object->SetLayer(GM::GameLayers::PlayerBody);
        eng::GameObject::Create("Effect", &object->GetTransform());
        object->GetTransform().SetPosition(pos);
        auto record = std::make_shared<Healther>();
        record->Id = id;
        record->Health = record->HealthMax = 100;
        record->Transform = eng::Handle<eng::GameObject>(object);
        // The record and the controller must point at each other: the battle finds the body
        // through the record's Transform, and damage or effects reach the record through the
        // controller.
        object->AddComponent<GM::HouseEquipPaoTaController>()->healther = record;
        auto* box = object->AddComponent<eng::BoxCollider2D>();
        box->SetIsTrigger(true);
        box->SetSize({1.5f, 1.5f});
        box->SetIncludeLayers(eng::Layers::GetMask({"BulletToPlayer"}));
        // The list is the manager's own, passed by reference, so the unit becomes a possible
        // target from here on.
        list.push_back(record);
        return record;
    }
    HealtherController& Hero() const {
        return *M->RoleHealtherInst->Transform.Get()->GetComponent<HealtherController>();
    }
    void PlaceHero(eng::Vector3 p) const { M->RoleHealtherInst->Transform.Get()->GetTransform().SetPosition(p); }
    void AddCrystal(int dataId, float param) {
        auto group = std::make_shared<JingShiCombineInst>();
        group->DataId = dataId;
        // Param is a fraction, 0.25 meaning 25 on the scale of the draws. The modifier is the same
        // class whatever dataId is passed.
        group->Params = {param};
        group->JingShiModifier = std::make_shared<JingShi235Modifier>();
        M->JingShiCombineInstList.push_back(group);
    }
    // Steps until pred holds or limit seconds passed; the battle seconds it took.
    template <class Pred>
    static double RunUntil(Pred pred, double limit, double step = 0.05) {
        // The condition is tested before each step, so the result may overshoot the true moment by
        // up to one step. A result of at least limit means the time ran out, which is why callers
        // assert that it is less.
        const double start = eng::Time::ScaledTime();
        while (!pred() && eng::Time::ScaledTime() - start < limit) Run(step);
        return eng::Time::ScaledTime() - start;
    }

    FightManager* M = nullptr;
    std::shared_ptr<RewardMode> Rewards;
};

// ---- Boss 64 ----

TEST_F(BossAbilitiesTest, NukeBossFiresAVolleyOnlyOnceTheLastNukesAreGone) {
    ZombieInstPtr boss = Standing(64, {0, 3, 0});
    Run(0.05);
    EXPECT_FLOAT_EQ(Ctl(boss).MoveTargetY(), 3);
    EXPECT_EQ(Ctl(boss).attackAnim, "jineng");
    // The first volley: a whole 10 to 14 s, then half of "jineng2" (2 s).
    const double first = RunUntil([&] { return !OfKind(24).empty(); }, 20);
    // 10 to 14 s plus 1 s gives 11 to 15 s. The lower bound is 10.9 because 0.05 s has already
    // passed before the measurement, and both ends allow for the step.
    EXPECT_GE(first, 10.9);
    EXPECT_LE(first, 15.1);
    Run(0.55);  // the hop; the two pulses hold it there
    auto nukes = OfKind(24);
    ASSERT_EQ(nukes.size(), 3u);
    EXPECT_EQ(Ctl(boss).SkillIntValue(ZombieSkillKeys::BossNukesAlive), 3);
    std::vector<float> xs;
    for (auto& n : nukes) {
        xs.push_back(Pos(n).X);
        EXPECT_NEAR(Pos(n).Y, 8, 1e-3f) << "launched 3 above the boss, then 2 up";
    }
    Run(0.7);
    for (auto& n : nukes) {
        // The launched zombies are of kind 24, but health and speed are derived from row 4: ten
        // times its health and half its speed.
        EXPECT_EQ(n->HealthMax, 10 * Row(4).Health);
        EXPECT_FLOAT_EQ(n->InitSpeed, 0.5f * Row(4).MoveSpeed);
        EXPECT_FALSE(n->IsIgnoreNagetiveEffect);
        EXPECT_NEAR(n->Transform.Get()->GetTransform().LocalScale().X, 1, 1e-4f);
        // Held in place so that none reaches the wall during the long wait below, which would
        // lower the count of living nukes.
        Ctl(n).SetStopMove("test", true);
    }
    std::sort(xs.begin(), xs.end());
    EXPECT_NEAR(xs[0], -3, 1e-3f);
    EXPECT_NEAR(xs[1], 0, 1e-3f);
    EXPECT_NEAR(xs[2], 3, 1e-3f);

    // Twice the longest wait of 15 s, so a volley that ignored the living nukes would have
    // appeared by now.
    Run(30);
    EXPECT_EQ(OfKind(24).size(), 3u) << "no volley while nukes live";
    for (auto& n : nukes) Kill(n);
    const double gone =
        RunUntil([&] { return Ctl(boss).SkillIntValue(ZombieSkillKeys::BossNukesAlive) == 0; }, 5, 0.02);
    EXPECT_LT(gone, 5);
    // Measured from the moment the counter reached zero, not from the kills. The full 11 to 15 s
    // must pass again, so the wait starts only when the last nuke is gone.
    const double next = RunUntil([&] { return !OfKind(24).empty(); }, 20, 0.02);
    EXPECT_GE(next, 10.95);
    EXPECT_LE(next, 15.05);
}

TEST_F(BossAbilitiesTest, NukeAtTheWallCostsHalfTheHouseMaximumAndNothingAround) {
    ZombieInstPtr boss = Standing(64, {0, 3, 0});
    Run(0.05);
    auto* mono = Ctl(boss).GetEffectComponent<Zombie64SkillMono>("zs");
    ASSERT_TRUE(mono);
    // Launches at once instead of waiting for the timer. The 1.2 s that follow cover the hop and
    // the two pulses, after which the nukes can be moved.
    mono->TriggerHeDan();
    Run(1.2);
    auto nukes = OfKind(24);
    ASSERT_EQ(nukes.size(), 3u);
    ZombieInstPtr nuke = nukes[0];
    for (auto& n : nukes)
        if (n != nuke) Ctl(n).SetStopMove("test", true);
    ZombieInstPtr near = Plain({0.5f, -7.9f, 0});
    auto& house = *M->HouseHealtherInst;
    // With defense at zero the loss equals exactly half the maximum, cut to a whole number.
    house.Defense = 0;
    const int before = house.Health;
    // Only 0.1 above the melee stop line at -8, so this nuke arrives by itself within the half
    // second while the other two stand still.
    MoveTo(nuke, {0, -7.9f, 0});
    Run(0.5);
    EXPECT_TRUE(nuke->IsDead);
    EXPECT_EQ(std::count(M->ZombieInsts.begin(), M->ZombieInsts.end(), nuke), 0) << "removed at once";
    EXPECT_EQ(before - house.Health, house.HealthMax / 2);
    EXPECT_EQ(near->Health, 1000) << "no area damage at the wall";
    Run(0.5);
    // The counter follows the nuke's removal: one of three is gone and the two held back still
    // count.
    EXPECT_EQ(Ctl(boss).SkillIntValue(ZombieSkillKeys::BossNukesAlive), 2);
}

TEST_F(BossAbilitiesTest, NukeShotDownHurtsZombiesWithinTwoByHalfTheirOwnMaximum) {
    ZombieInstPtr boss = Standing(64, {0, 3, 0});
    Run(0.05);
    Ctl(boss).GetEffectComponent<Zombie64SkillMono>("zs")->TriggerHeDan();
    Run(1.2);
    auto nukes = OfKind(24);
    ASSERT_EQ(nukes.size(), 3u);
    // All three are pinned, because the test depends on exact distances from nukes[0] when it
    // dies.
    for (auto& n : nukes) Ctl(n).SetStopMove("test", true);
    ZombieInstPtr nuke = nukes[0];
    ZombieInstPtr other = nukes[1];
    MoveTo(nuke, {0, 4, 0});  // 1 above the boss
    MoveTo(other, {1.5f, 4, 0});
    ZombieInstPtr inside = Plain({-1.8f, 4, 0}, 1000);
    ZombieInstPtr outside = Plain({-2.5f, 4, 0}, 1000);  // its collider's edge 2.2 away
    Run(0.05);
    // Ground skills miss it; it is never frozen.
    DamageContext ground(Base::Util::TablesUtil::Tables().TbSkill().Get(10000), nullptr, 100);
    Ctl(nuke).Damage(ground);
    EXPECT_TRUE(ground.IsShanBi);
    // The freeze request must simply have no effect.
    Ctl(nuke).SetFroze(true);
    EXPECT_FALSE(Ctl(nuke).IsFroze());

    const int houseBefore = M->HouseHealtherInst->Health;
    const int bossMax = boss->HealthMax, otherMax = other->HealthMax;
    // The blast is applied inside the killing hit, so the checks follow without any time passing.
    // Every zombie in reach loses half of its own maximum, cut down: a maximum of 7 would lose 3
    // and keep 4.
    Kill(nuke);
    EXPECT_EQ(inside->Health, 500);
    EXPECT_EQ(outside->Health, 1000);
    EXPECT_EQ(boss->Health, bossMax - bossMax / 2) << "the boss too";
    EXPECT_EQ(other->Health, otherMax - otherMax / 2);
    EXPECT_EQ(M->HouseHealtherInst->Health, houseBefore);
}

// ---- Boss 65 ----

TEST_F(BossAbilitiesTest, SplitterAtThreeAndAHalfSplitsToOneAndAHalfAndFourPointNine) {
    ZombieInstPtr boss = Standing(65, {3.5f, 2, 0});
    Run(0.05);
    EXPECT_FALSE(boss->IsAddExp);
    EXPECT_TRUE(boss->IsRemote);
    EXPECT_FLOAT_EQ(Ctl(boss).MoveTargetY(), 2);
    // One counter serves the whole family of pieces. It starts at 1 for the boss itself and is
    // what decides when the reward is due.
    EXPECT_EQ(M->KeyToInt[ZombieSkillKeys::SplitBossPieces], 1);
    Kill(boss);
    ASSERT_LT(RunUntil([&] { return OfKind(65).size() == 2; }, 5), 5);
    Run(0.6);
    auto pieces = OfKind(65);
    ASSERT_EQ(pieces.size(), 2u);
    std::vector<float> xs{Pos(pieces[0]).X, Pos(pieces[1]).X};
    std::sort(xs.begin(), xs.end());
    // The left piece lands 2 units from the boss at 3.5. The right one would be at 5.5 by the same
    // distance but must come down at 4.9.
    EXPECT_NEAR(xs[0], 1.5f, 1e-3f);
    EXPECT_NEAR(xs[1], 4.9f, 1e-3f);
    for (auto& p : pieces) {
        // Half of an odd maximum rounds to the even neighbour: 101 gives 50.5 and so 50.
        EXPECT_EQ(p->HealthMax, Base::Util::RoundHalfEven(0.5 * boss->HealthMax));
        EXPECT_NEAR(p->InitSpeed, 1.2f * boss->InitSpeed, 1e-5f);
        EXPECT_NEAR(p->Transform.Get()->GetTransform().LocalScale().X, 0.9f, 1e-5f);
        ASSERT_EQ(p->SkillHandlers.size(), 1u);
        auto handler = std::dynamic_pointer_cast<Zombie65SkillHandler>(p->SkillHandlers[0]);
        ASSERT_TRUE(handler);
        EXPECT_EQ(handler->SplitNo(), 2);
    }
    EXPECT_EQ(Objects("ZombieShot65").size(), 2u) << "each piece shoots once as it lands";
    // The dead boss gives back its one and the two pieces add theirs: 1 - 1 + 2 = 2.
    EXPECT_EQ(M->KeyToInt[ZombieSkillKeys::SplitBossPieces], 2);
}

TEST_F(BossAbilitiesTest, APieceDestroyedBeforeItLandsDoesNotShoot) {
    ZombieInstPtr boss = Standing(65, {0, 2, 0});
    Run(0.05);
    Kill(boss);
    // The finer step catches the pieces soon after they appear, so they are still in flight when
    // they are destroyed below.
    ASSERT_LT(RunUntil([&] { return OfKind(65).size() == 2; }, 5, 0.02), 5);
    Run(0.05);
    // Gone without dying (a dying piece would split and its own pieces shoot).
    for (auto& p : OfKind(65)) eng::Object::Destroy(p->Transform.Get());
    Run(1);
    EXPECT_TRUE(Objects("ZombieShot65").empty());
}

TEST_F(BossAbilitiesTest, TheLastGenerationWalksToTheWallAtFour) {
    ZombieInstPtr piece = Standing(65, {0, 2, 0});
    // Puts the zombie directly into the fourth generation, so its pieces are the fifth and last.
    // They take a fixed speed and walk to the wall instead of stopping to shoot.
    piece->SkillHandlers = {std::make_shared<Zombie65SkillHandler>(4)};
    Run(0.05);
    Kill(piece);
    ASSERT_LT(RunUntil([&] { return OfKind(65).size() == 2; }, 5), 5);
    Run(0.05);
    for (auto& p : OfKind(65)) {
        EXPECT_FLOAT_EQ(p->InitSpeed, 4);
        EXPECT_FALSE(p->IsRemote);
        EXPECT_FLOAT_EQ(Ctl(p).MoveTargetY(), ZombieController::DefaultMoveTargetY);
        EXPECT_NEAR(p->Transform.Get()->GetTransform().LocalScale().X, 0.6f, 1e-5f);
    }
}

TEST_F(BossAbilitiesTest, OneRewardAfterTheThirtyFirstPieceOfTheTree) {
    Standing(65, {0, 2, 0});
    int destroyed = 0;
    for (int round = 0; round < 40 && Rewards->Rewards == 0; ++round) {
        Run(0.1);
        for (auto& z : OfKind(65)) {
            Ctl(z).SetStopMove("test", true);
            Kill(z);
            ++destroyed;
        }
        // Waits until the counter equals the number of living pieces, meaning that no split is
        // still under way. Otherwise the next round could miss pieces about to appear.
        RunUntil([&] { return M->KeyToInt[ZombieSkillKeys::SplitBossPieces] == static_cast<int>(OfKind(65).size()); },
                 5, 0.1);
        if (Rewards->Rewards == 0) {
            EXPECT_GT(M->KeyToInt[ZombieSkillKeys::SplitBossPieces], 0);
        }
    }
    // Five generations of doubling: 1 + 2 + 4 + 8 + 16 = 31 deaths.
    EXPECT_EQ(destroyed, 31);
    EXPECT_EQ(Rewards->Rewards, 1);
    // Time for anything still scheduled by the last deaths to run; it must not bring a second
    // reward.
    Run(2);
    EXPECT_EQ(Rewards->Rewards, 1);
}

// ---- Boss 66 ----

TEST_F(BossAbilitiesTest, CrystalTwoThirtyFiveProtectsFromTheSendAwayAtDrawsUpToItsValue) {
    ZombieInstPtr boss = Standing(66, {0, 2, 0});
    Run(0.05);
    auto* mono = Ctl(boss).GetEffectComponent<Zombie66SkillMono>("zs");
    ASSERT_TRUE(mono);
    HealtherPtr merc = SideUnit(M->YongBingHealthers, {-4, -10, 0}, "YongBing1");
    AddCrystal(235, 0.25f);
    EXPECT_FLOAT_EQ(Zombie66SkillMono::Protection(), 25);
    // The draw is passed in, so no chance is involved. With a protection of 25 both ends of the
    // range 0 to 25 hold and 26 is the first draw that goes through.
    for (int draw : {0, 25}) {
        mono->SendAway(draw);
        EXPECT_EQ(M->YongBingHealthers.size(), 1u) << draw;
        EXPECT_FALSE(merc->IsDead);
    }
    mono->SendAway(26);
    EXPECT_TRUE(M->YongBingHealthers.empty()) << "gone from the list at once";
    EXPECT_TRUE(merc->IsDead);
    EXPECT_EQ(Objects("66_chuansong").size(), 1u);
    Run(1);
    EXPECT_NEAR(merc->Transform.Get()->GetTransform().LocalScale().X, 0.6f, 0.05f) << "shrinking";
    Run(1.1);
    EXPECT_FALSE(merc->Transform.Get()) << "destroyed after 2 s";
    EXPECT_TRUE(Objects("66_chuansong").empty());
}

TEST_F(BossAbilitiesTest, TheBoltParalysesATurretAndNoCrystalBlocksIt) {
    ZombieInstPtr boss = Standing(66, {0, 2, 0});
    Run(0.05);
    auto* mono = Ctl(boss).GetEffectComponent<Zombie66SkillMono>("zs");
    HealtherPtr turret = SideUnit(M->PaoTaHealthers, {3, -7, 0}, "PaoTaRightPaoTa");
    // Full protection by the scale above, where 0.25 gave 25. It covers the send-away only; the
    // bolt must still paralyse.
    AddCrystal(235, 1.0f);
    mono->SendAway(0);  // nothing to send away: turrets stay
    EXPECT_FALSE(turret->IsDead);
    mono->Paralyse();
    auto* unit = turret->Transform.Get()->GetComponent<HealtherController>();
    EXPECT_LT(RunUntil([&] { return unit->IsMaBi(); }, 4.5), 4.5);
    EXPECT_TRUE(unit->HasEffect("zs66"));
    // The 10 s count from when the bolt lands, found above to within one step. The checks at 9.5 s
    // and 10.5 s lie on either side of the end.
    Run(9.5);
    EXPECT_TRUE(unit->IsMaBi());
    Run(1);
    EXPECT_FALSE(unit->IsMaBi()) << "10 s";
}

TEST_F(BossAbilitiesTest, TheControllerTriesOnlyWhileTheSideHasATurretOrMercenary) {
    ZombieInstPtr boss = Standing(66, {0, 2, 0});
    Run(30);
    EXPECT_TRUE(Objects("ZombieSkill66_2").empty());
    HealtherPtr turret = SideUnit(M->PaoTaHealthers, {3, -7, 0}, "PaoTaRightPaoTa");
    auto* unit = turret->Transform.Get()->GetComponent<HealtherController>();
    int bolts = 0;
    for (int i = 0; i < 400; ++i) {
        Run(0.1);
        if (unit->HasEffect("zs66")) {
            ++bolts;
            // Taken off at once so that the next strike can be told from the last. The loop covers
            // 40 s of battle.
            unit->RemoveEffect("zs66");
        }
    }
    EXPECT_GT(bolts, 0) << "a paralysis draw always strikes the turret";
}

// ---- Boss 67 ----

TEST_F(BossAbilitiesTest, TheLaserKillsWhoIsInsideAtThreeSeconds) {
    const struct {
        float EnterAt, LeaveAt;
        bool Dies;
    } cases[] = {{0, 2.9f, false}, {2.9f, 99, true}, {99, 99, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.EnterAt);
        ZombieInstPtr boss = Standing(67, {0, 2, 0});
        // The ability attaches only on reaching the line, so the boss is released 0.05 above its
        // target at 2, walks the rest and is then pinned again.
        Ctl(boss).SetStopMove("test", false);
        MoveTo(boss, {0, 2.05f, 0});
        Run(0.3);
        auto* mono = Ctl(boss).GetEffectComponent<Zombie67SkillMono>("zs");
        ASSERT_TRUE(mono) << "attached at the line";
        Ctl(boss).SetStopMove("test", true);
        const eng::Vector3 in{0, -10, 0}, out{4, -10, 0};
        PlaceHero(c.EnterAt == 0 ? in : out);
        Run(0.05);
        // Aimed where the hero is now; the hero may move off it.
        PlaceHero(in);
        // The aim is fixed by this call, with the hero on the line in every case. Moving the hero
        // first would turn the laser towards the side position.
        mono->TriggerSkill();
        PlaceHero(c.EnterAt == 0 ? in : out);
        ASSERT_EQ(Objects("67_jg").size(), 1u);
        EXPECT_TRUE(Ctl(boss).IsStopAttack());
        float t = 0;
        while (t < 3.2f) {
            if (t >= c.EnterAt && t < c.LeaveAt) PlaceHero(in);
            if (t >= c.LeaveAt) PlaceHero(out);
            Run(0.05);
            t += 0.05f;
        }
        EXPECT_EQ(M->RoleHealtherInst->IsDead, c.Dies);
        Run(1);
        EXPECT_TRUE(Objects("67_jg").empty()) << "gone with its animation";
        // The boss's own attack block must end with the laser, 4.2 s after the trigger; if it
        // stayed, the boss would be silenced for good.
        EXPECT_FALSE(Ctl(boss).IsStopAttack());
        if (c.Dies) break;  // the battle is lost
        // Clears the field, so the next case finds only its own boss and laser.
        Kill(boss);
        Run(2);
    }
}

TEST_F(BossAbilitiesTest, GroundSkillsMissTheLaserBoss) {
    ZombieInstPtr boss = Standing(67, {0, 2, 0});
    DamageContext ground(Base::Util::TablesUtil::Tables().TbSkill().Get(10000), nullptr, 100);
    Ctl(boss).Damage(ground);
    EXPECT_TRUE(ground.IsShanBi);
}

// ---- Boss 69 ----

TEST_F(BossAbilitiesTest, BarrageBossFansNineBoltsEightDegreesApartAndSalvosTenShots) {
    ZombieInstPtr boss = Real(69, {0, 8, 0});
    Run(0.05);
    EXPECT_TRUE(Ctl(boss).IsStopAttack());
    EXPECT_FLOAT_EQ(Ctl(boss).MoveTargetY(), 2);
    // 4.95 s have passed here and 5.05 s after the next short run, which brackets the first fan at
    // 5 s.
    Run(4.9);
    EXPECT_TRUE(Objects("ZombieShot69").empty());
    Run(0.1);
    auto bolts = Objects("ZombieShot69");
    ASSERT_EQ(bolts.size(), 9u) << "fires while walking";
    // The bolts start 5 above the boss. The point is taken right after the shots because the boss
    // keeps walking and would shift the measured angles.
    const eng::Vector3 start = boss->Transform.Get()->GetTransform().Position() + eng::Vector3{0, 5, 0};
    Run(0.5);
    std::vector<float> angles;
    for (auto* b : bolts) {
        EXPECT_TRUE(b->GetComponent<ZombieAttackRoleBullet>());
        const eng::Vector3 d = b->GetTransform().Position() - start;
        angles.push_back(std::atan2(d.Y, d.X) * 57.29578f);
    }
    std::sort(angles.begin(), angles.end());
    // The middle bolt goes straight down, so with 8 degrees between neighbours the nine cover -122
    // to -58 degrees.
    EXPECT_NEAR(angles[4], -90, 0.5f);
    for (size_t i = 1; i < angles.size(); ++i) EXPECT_NEAR(angles[i] - angles[i - 1], 8, 0.5f);

    // The salvo from 7 s: one shot every 0.1 s.
    for (auto* b : Objects("ZombieShot69")) eng::Object::Destroy(b);
    // 5.05 + 0.5 + 1.47 = 7.02 s, so each sample falls 0.02 s after a shot is due. The count
    // climbs to 10 at 7.92 s and stays there at 8.02 s, which shows that the salvo has ended.
    Run(1.47);
    std::vector<size_t> counts;
    for (int i = 0; i < 11; ++i) {
        size_t n = 0;
        // Fan bolts and salvo shots share one object name; only the salvo's carry a ZombieBullet.
        for (auto* b : Objects("ZombieShot69")) n += b->GetComponent<ZombieBullet>() ? 1 : 0;
        counts.push_back(n);
        Run(0.1);
    }
    EXPECT_EQ(counts, (std::vector<size_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10}));
}

// ---- Boss 71 ----

class DiggerTest : public BossAbilitiesTest {
protected:
    // The boss walking from y 6; the hero straight below.
    void SetUp() override {
        BossAbilitiesTest::SetUp();
        Boss = Real(71, {0, 6, 0});
        PlaceHero({0, -10, 0});
        Run(0.02);
        Mono = Ctl(Boss).GetEffectComponent<Zombie71SkillMono>("zs71");
        // A fatal failure in SetUp keeps the test body from running, so the tests can use Mono and
        // the boss's timeline without checking again.
        ASSERT_TRUE(Mono);
    }
    bool Stopped() const { return Ctl(Boss).IsStopMove(); }
    // The warning has the same object name as the laser of boss 67, so the two cannot be told
    // apart by name in a battle with both.
    size_t Warnings() const { return Objects("67_jg").size(); }
    size_t Beams() const { return Objects("71").size(); }

    ZombieInstPtr Boss;
    Zombie71SkillMono* Mono = nullptr;
};

TEST_F(DiggerTest, WalksSweepsThreeTimesDigsInSummonsHealsAndSurfaces) {
    EXPECT_TRUE(Ctl(Boss).IsStopAttack()) << "never attacks the ordinary way";
    PlaceHero({6, -10, 0});
    Run(6.9);
    EXPECT_FALSE(Stopped());
    Run(0.2);  // 7.1
    EXPECT_TRUE(Stopped());
    // Three sweeps: 2 s warning, 2 s beam; each aims where the hero stood, and the hero steps aside.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // The hero changes sides after each aim is taken: the first warning points to x 6 while
        // the hero goes to -6, then the reverse. Staying put would mean being hit.
        PlaceHero({i % 2 == 0 ? -6.0f : 6.0f, -10, 0});
        EXPECT_EQ(Warnings(), 1u);
        EXPECT_EQ(Beams(), 0u);
        Run(2);
        EXPECT_EQ(Warnings(), 0u);
        EXPECT_EQ(Beams(), 1u);
        Run(2);
    }
    EXPECT_EQ(Beams(), 0u);  // 19.1
    EXPECT_TRUE(Stopped());
    EXPECT_FALSE(M->RoleHealtherInst->IsDead);
    // Healing shows only with room below the maximum. Two heals of 2 percent are expected by 26.1
    // s: a maximum of 1000 would go from 500 to 540.
    Boss->Health = Boss->HealthMax / 2;
    const int half = Boss->Health;
    Run(5);  // 24.1: underground
    EXPECT_TRUE(OfKind(22).empty());
    Run(2);  // 26.1
    EXPECT_EQ(OfKind(22).size(), 4u);
    for (auto& z : OfKind(22)) EXPECT_EQ(z->Wave, M->RoleLevel());
    EXPECT_EQ(Boss->Health, half + 2 * Base::Util::RoundHalfEven(0.02 * Boss->HealthMax));
    const eng::Vector3 p = Pos(Boss);
    EXPECT_LE(std::abs(p.X), 2.4f + 1e-3f);
    Run(6);  // 32.1: surfacing with "chu tu" (0.7 s)
    // Summons at 2, 4 and 6 s underground; the one due at 8 s falls with the surfacing, scheduled first.
    EXPECT_EQ(OfKind(22).size(), 12u);
    EXPECT_TRUE(Stopped());
    Run(0.7);
    EXPECT_FALSE(Stopped());
    const eng::Vector3 up = Pos(Boss);
    Run(1);
    EXPECT_LT(Pos(Boss).Y, up.Y) << "walks again";
    Run(5.4);  // 39.2
    // About 7 s after the surfacing began at 32.1 s the boss stops again with a single warning, so
    // the whole cycle repeats.
    EXPECT_TRUE(Stopped());
    EXPECT_EQ(Warnings(), 1u);
}

TEST_F(DiggerTest, ASweepSwingsFiveDegreesFromTheHeroAndKillsOnATouch) {
    Run(7);
    // The beam's pivot, 4.3 above the boss. It is taken once the boss has stopped for the warning,
    // so it also holds for the beam that follows.
    const eng::Vector3 start = Boss->Transform.Get()->GetTransform().Position() + eng::Vector3{0, 4.3f, 0};
    const eng::Vector3 hero{0, -10, 0};
    // The hero steps to where the beam will end; the beam begins 5 degrees away from it.
    const eng::Vector3 end = GM::MyUtil::RotatePointAroundPivot(hero, start, 5);
    PlaceHero(end + eng::Vector3{0, -0.8f, 0});
    Run(2.05);
    auto beams = Objects("71");
    ASSERT_EQ(beams.size(), 1u);
    // The beam is only about 0.05 s old here. At an even pace, 5 degrees in 2 s makes roughly 0.1
    // degree, well inside the tolerance.
    EXPECT_NEAR(beams[0]->GetTransform().Rotation(), GM::MyUtil::RotationDownPic(hero, start), 0.5f);
    EXPECT_FALSE(M->RoleHealtherInst->IsDead);
    Run(2);
    EXPECT_TRUE(M->RoleHealtherInst->IsDead) << "touched at the end of the swing";
}

TEST_F(DiggerTest, ABossKilledMidSweepLeavesNoBeam) {
    PlaceHero({6, -10, 0});
    Run(7.2);
    PlaceHero({-6, -10, 0});  // aside from the warned line
    // About 9.5 s into the battle: the 2 s warning is over and the first beam is partway through
    // its swing, the moment when a death could leave it behind.
    Run(2.3);
    ASSERT_EQ(Beams(), 1u);
    Kill(Boss);
    Run(0.05);
    EXPECT_EQ(Beams(), 0u);
    EXPECT_EQ(Warnings(), 0u);
    PlaceHero({6, -10, 0});  // where the beam swept
    // Long enough for the rest of this sweep and the next one. The hero stands in the swept area,
    // so a beam or timer that outlived the boss would show up as a death.
    Run(5);
    EXPECT_EQ(Beams() + Warnings(), 0u);
    EXPECT_FALSE(M->RoleHealtherInst->IsDead);
    EXPECT_TRUE(OfKind(22).empty());
}

}  // namespace
}  // namespace fight

namespace fight {
namespace {

// Without the templates: a logged error, nothing made that time, and the boss goes on.
TEST_F(BossAbilitiesTest, MissingTemplatesAreLoggedAndTheBossesGoOn) {
    ZombieInstPtr splitter = Standing(65, {0, 2, 0});
    ZombieInstPtr nuker = Standing(64, {2, 3, 0});
    Run(0.05);
    // Cached templates would hide the change of root, so the cache is emptied before the battle
    // asks for them again.
    eng::Templates::ClearCache();
    eng::Resources::SetRoot(Dirs.Root());
    Kill(splitter);
    Run(3);
    Ctl(nuker).GetEffectComponent<Zombie64SkillMono>("zs")->TriggerHeDan();
    Run(0.05);
    // The resource root is shared by all tests, so it is put back before the first check. Emptying
    // the cache again drops whatever was looked up under the other root.
    eng::Resources::SetRoot(std::filesystem::path(HOLDOUT_SOURCE_DIR) / "data" / "Resources");
    eng::Templates::ClearCache();
    EXPECT_TRUE(OfKind(65).empty());
    // Neither piece could be made, so their counts are given back and the family counter reaches
    // zero. That brings the reward, which would otherwise stay out of reach.
    EXPECT_EQ(Rewards->Rewards, 1) << "a piece not made releases its count";
    EXPECT_TRUE(OfKind(24).empty());
    // Likewise for the nukes: a count left standing would block every later volley, since the boss
    // waits for zero.
    EXPECT_EQ(Ctl(nuker).SkillIntValue(ZombieSkillKeys::BossNukesAlive), 0);
    EXPECT_TRUE(Logs.Contains("missing template \"Prefabs/Fight/Zombie/65\"", eng::LogType::Error));
    EXPECT_TRUE(Logs.Contains("missing template \"Prefabs/Fight/Zombie/64_2\"", eng::LogType::Error));
    // The next volley comes as after any other.
    EXPECT_LT(RunUntil([&] { return OfKind(24).size() == 3; }, 16), 16);
}

}  // namespace
}  // namespace fight
