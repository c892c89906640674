/*
 * Drives the house wall through health changes and hits in a running battle and checks what
 * follows: percent hooks, sprite states, the low-health offer, health events, defeat, shaking and
 * talk bubbles. The fixture sets up recording doubles before the battle starts and attaches them
 * through the mode's init hook, so the battle calls them like its own skills. Tests then change
 * health directly or send a hit through the damage path, and read the recorders, the scene's
 * children and the manager's events. Effects that last or come late are checked by running battle
 * time forward.
 */
#include "Main/Fight/DamageContext.h"
#include "Main/Fight/House/HouseHealther.h"
#include "Main/Fight/JingShi/JingShiCombineInst.h"
#include "Main/Fight/JingShi/JingShiModifier.h"
#include "Save/GameRuntimeData.h"
#include "Save/HouseEquipInst.h"
#include "engine/platform/Vibration.h"
#include "engine/render/SpriteRenderer.h"
#include "support/FightFixture.h"

namespace fight {
namespace {

// Keeps the percentages in call order, so a test sees both how often the hook ran and with what
// value.
class PctWeaponSkill : public WeaponSkill {
public:
    std::vector<int> Pcts;
    void OnHouseReducePctHealth(HealtherController&, int pct) override { Pcts.push_back(pct); }
};

// Same recorder, reached through a crystal group instead of the weapon, so the two hook routes can
// be compared.
class PctCrystal : public JingShiModifier {
public:
    std::vector<int> Pcts;
    void OnHouseReducePctHealth(JingShiCombineInst&, HealtherController&, int pct) override { Pcts.push_back(pct); }
};

class StateDevice : public HouseEquipModifier {
public:
    std::vector<HouseStateEnum> States;
    int Hits = 0;
    void OnHouseDamage(HouseEquipInst&, DamageContext&) override { ++Hits; }
    void OnHouseStateChange(HouseEquipInst&, HouseStateEnum s) override { States.push_back(s); }
};

// A battle whose wall has 1000 health and no defence, with a recording weapon skill, crystal and device.
class HouseTest : public FightTest {
protected:
    // The doubles are registered and the hook is installed before Start(), which builds the battle
    // that uses them.
    void SetUp() override {
        FightTest::SetUp();
        SkillFactory::RegisterWeaponSkill(GameRuntimeData::Instance().WeaponId, Weapon);
        SkillFactory::RegisterHouseEquipModifier(9002, Device);
        // The hook goes through Instance() because M stays null until Start() has returned.
        Mode->OnInitHook = [this] {
            auto part = std::make_shared<HousePartInst>(HousePartEnum::HeXin);
            part->EquipInst = std::make_shared<HouseEquipInst>();
            // Same id as Device is registered under, which ties this part to the recorder.
            part->EquipInst->DataId = 9002;
            FightManager::Instance()->HousePartInstList.push_back(part);
            auto group = std::make_shared<JingShiCombineInst>();
            group->JingShiModifier = Crystal;
            FightManager::Instance()->JingShiCombineInstList.push_back(group);
        };
        M = &Start();
        Wall = M->HouseHealtherInst;
        Wall->HealthMax = Wall->Health = 1000;
        Wall->Defense = 0;
        // The maximum was replaced after the battle had started, so Init runs again to make the
        // house work from 1000. One percent is then 10 health.
        House().Init();
        // Subscribed last, so that nothing raised by the setup above lands in HealthEvents.
        M->OnHouseHealthChange.Add([this](int h, int max, int add) { HealthEvents.push_back({h, max, add}); });
    }
    // Turns a target into a signed change: 975 from 1000 becomes AddHealth(-25), and a higher
    // target heals. No attacker is involved.
    void SetHealth(int health) { House().AddHealth(health - Wall->Health); }
    // Joins the names of all active state children with a plus, so two sprites left on together
    // fail the comparison instead of the first one hiding the second. None active gives an empty
    // string.
    static std::string ActiveStateChild() {
        std::string out;
        for (const char* name : HouseController::StateChildren)
            if (House().GetTransform().Find(name)->GetGameObject()->ActiveSelf())
                out += out.empty() ? name : std::string("+") + name;
        return out;
    }
    // Counts the bubbles attached now, not those ever shown.
    static int HeroBubbles() {
        auto* hero = FightManager::Instance()->RoleHealther()->Transform.Get();
        return hero->GetTransform().Find("Skin/Talk")->ChildCount();
    }
    // Goes through the house's damage path, where the attacker matters; by default there is none.
    void Hit(float damage, const HealtherPtr& from = nullptr) {
        DamageContext hit(0, from, damage);
        House().Damage(hit);
    }

    std::shared_ptr<PctWeaponSkill> Weapon = std::make_shared<PctWeaponSkill>();
    std::shared_ptr<PctCrystal> Crystal = std::make_shared<PctCrystal>();
    std::shared_ptr<StateDevice> Device = std::make_shared<StateDevice>();
    FightManager* M = nullptr;
    std::shared_ptr<HouseHealther> Wall;
    struct Event {
        int Health, Max, Add;
    };
    std::vector<Event> HealthEvents;
};

// One more point after exactly 10 makes 11, which reports 1 and leaves 1. A loss of several
// percent arrives as one call with the sum, not as several calls.
TEST_F(HouseTest, EveryWholePercentLostRaisesTheHooks) {
    SetHealth(975);  // 25 lost: 2 % and 5 kept
    EXPECT_EQ(Weapon->Pcts, std::vector<int>{2});
    EXPECT_EQ(House().ReduceCounter(), 5);
    SetHealth(970);  // the counter holds 10, not more than the step
    EXPECT_EQ(Weapon->Pcts, std::vector<int>{2});
    EXPECT_EQ(House().ReduceCounter(), 10);
    SetHealth(969);
    EXPECT_EQ(Weapon->Pcts, (std::vector<int>{2, 1}));
    EXPECT_EQ(House().ReduceCounter(), 1);
    EXPECT_EQ(Crystal->Pcts, Weapon->Pcts);
}

// One percent of 50 is only half a point. Although 80 % of the wall is lost, no hook runs and the
// whole loss of 40 stays in the counter.
TEST_F(HouseTest, ASmallWallRaisesNoPercentHooks) {
    Wall->HealthMax = Wall->Health = 50;
    House().Init();
    SetHealth(10);
    EXPECT_TRUE(Weapon->Pcts.empty());
    EXPECT_EQ(House().ReduceCounter(), 40);
}

// Each threshold belongs to the lower band: 801 is still "100" and 800 is already "80". The rows
// run in order on one wall, so each starts from the health the previous one left.
TEST_F(HouseTest, DamageStatesFollowHealthBands) {
    struct Step {
        int Health;
        const char* Child;
        HouseStateEnum State;
    };
    const Step steps[] = {
        {801, "100", HouseStateEnum::H_100}, {800, "80", HouseStateEnum::H_80},
        {501, "80", HouseStateEnum::H_80},   {500, "50", HouseStateEnum::H_50},
        {201, "50", HouseStateEnum::H_50},   {200, "20", HouseStateEnum::H_20},
        {150, "20", HouseStateEnum::H_20},   {900, "100", HouseStateEnum::H_100},
        {0, "0", HouseStateEnum::H_100},  // at 0 the sprite shows "0" and the state stays
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.Health);
        SetHealth(s.Health);
        EXPECT_EQ(ActiveStateChild(), s.Child);
        EXPECT_EQ(House().HouseState(), s.State);
    }
    // Rows that stay inside a band add nothing, and the jump from 150 to 900 gives one entry, not
    // one for each band passed.
    EXPECT_EQ(Device->States, (std::vector<HouseStateEnum>{HouseStateEnum::H_80, HouseStateEnum::H_50,
                                                           HouseStateEnum::H_20, HouseStateEnum::H_100}));
    // The voice line and the dizzy bubble came once, the first time at 20 %.
    EXPECT_EQ(HeroBubbles(), 1);
}

// The offer comes at 40 % or less: absent at 401, present at 400. Emptying the set and falling
// again does not bring it back, so the once-only rule cannot rest on the set's contents.
TEST_F(HouseTest, TheLowHealthOfferIsAddedOnce) {
    SetHealth(401);
    EXPECT_EQ(M->ExtendWaitChooseSkillIds.count(100005), 0u);
    SetHealth(400);
    EXPECT_EQ(M->ExtendWaitChooseSkillIds.count(100005), 1u);
    M->ExtendWaitChooseSkillIds.clear();  // offered and taken
    SetHealth(900);
    SetHealth(300);
    EXPECT_EQ(M->ExtendWaitChooseSkillIds.count(100005), 0u);
}

// The event reports 0 at the lowest, while the wall's own Health keeps the negative value.
TEST_F(HouseTest, TheHealthEventNeverReportsBelowZero) {
    SetHealth(990);
    ASSERT_FALSE(HealthEvents.empty());
    EXPECT_EQ(HealthEvents.back().Health, 990);
    EXPECT_EQ(HealthEvents.back().Max, 1000);
    EXPECT_EQ(HealthEvents.back().Add, -10);
    Hit(1e6f);
    EXPECT_EQ(HealthEvents.back().Health, 0);
    EXPECT_LT(Wall->Health, 0);
}

// The failure event carries the delay of 2 at the moment of death, and the finish follows once
// that time has run: nothing after 1.5 s, Fail by 2.1 s.
TEST_F(HouseTest, TheFallenWallExplodesAndLosesTheBattleAfterTwoSeconds) {
    std::vector<float> fails;
    std::vector<FinishTypeEnum> finishes;
    M->OnFightFail.Add([&](float d) { fails.push_back(d); });
    M->OnFinish.Add([&](FinishTypeEnum t) { finishes.push_back(t); });
    Hit(1e6f);
    ASSERT_TRUE(Wall->IsDead);
    EXPECT_EQ(fails, std::vector<float>{2});
    EXPECT_EQ(HeroBubbles(), 1);
    // Must hold before the lookup below, since operator[] would insert an empty pointer for a
    // missing key.
    ASSERT_EQ(M->PrefabToExplosion.count("EffectExplosion"), 1u);
    auto& pool = *M->PrefabToExplosion["EffectExplosion"];
    EXPECT_EQ(pool.CountAll(), 1);
    Run(1.5);
    EXPECT_EQ(std::count(Events->begin(), Events->end(), "OnPreFinish 1"), 0);
    EXPECT_GE(pool.CountAll(), 2);
    EXPECT_LE(pool.CountAll(), 8);
    Run(0.6);
    EXPECT_EQ(finishes, std::vector<FinishTypeEnum>{FinishTypeEnum::Fail});
}

TEST_F(HouseTest, BossHitsShakeHardAndInterruptALightShake) {
    // The counter is shared beyond this test, so it starts from zero here.
    eng::Vibration::Silent().ResetCount();
    auto boss = std::make_shared<Healther>();
    boss->IsBoss = true;
    auto zombie = std::make_shared<Healther>();
    Hit(1, zombie);
    EXPECT_TRUE(House().IsShaking());
    EXPECT_FALSE(House().IsBossDamageShaking());
    Hit(1, boss);  // a boss during a light shake: the strong one starts at once
    EXPECT_TRUE(House().IsBossDamageShaking());
    EXPECT_EQ(eng::Vibration::Silent().Count(), 1);
    Run(0.3);
    EXPECT_FALSE(House().IsShaking());
    Hit(1, zombie);  // a zombie during a strong shake starts nothing
    EXPECT_FALSE(House().IsShaking());
    Run(0.3);
    EXPECT_FALSE(House().IsBossDamageShaking());
    // The hit that started no shake still reached the device.
    EXPECT_EQ(Device->Hits, 3);
}

// The first hit uses up the chance even with nobody there to speak, so a mercenary who joins
// before the second hit stays silent.
TEST_F(HouseTest, NoMercenaryNoAngryBubbleAndTheChanceIsGone) {
    Hit(1);
    auto mercenary = std::make_shared<Healther>();
    mercenary->Transform = eng::Handle<eng::GameObject>(eng::GameObject::Create("merc"));
    M->YongBingHealthers.push_back(mercenary);
    Hit(1);
    EXPECT_EQ(BattleState::TalkParent()->ChildCount(), 0);
}

TEST_F(HouseTest, TheFirstHitWithMercenariesShowsAnAngryBubble) {
    auto mercenary = std::make_shared<Healther>();
    mercenary->Transform = eng::Handle<eng::GameObject>(eng::GameObject::Create("merc"));
    M->YongBingHealthers.push_back(mercenary);
    Hit(1);
    Hit(1);
    EXPECT_EQ(BattleState::TalkParent()->ChildCount(), 1);
    Run(4.1);
    EXPECT_EQ(BattleState::TalkParent()->ChildCount(), 0);  // bubbles last 4 s
}

// The sprite's height is twice the argument, so 3 gives 6.
TEST_F(HouseTest, RangeLineAndMarker) {
    eng::Transform* range = House().GetTransform().Find("Range");
    EXPECT_FLOAT_EQ(Wall->RangeY(), range->Position().Y);
    House().ShowRange(3);
    EXPECT_TRUE(range->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(range->GetGameObject()->GetComponent<eng::SpriteRenderer>()->Size().Y, 6);
    House().HideRange();
    EXPECT_FALSE(range->GetGameObject()->ActiveSelf());
}

// 100 of 1000 health puts the sprite on "20" first, so the reset has something to change.
TEST_F(HouseTest, TheMapResetsTheHouseSprites) {
    SetHealth(100);
    eng::FindObjectOfType<Map>(true)->ResetHouse();
    EXPECT_EQ(ActiveStateChild(), "100");
}

}  // namespace
}  // namespace fight
