// The house and hero sums, device damage and cooldown, and the affix that slows every non-zombie hit.
#include "Gen/Tables.h"
#include "Main/Fight/House/HouseHealther.h"
#include "Main/Fight/HouseEquip/HouseEquipSkillBase.h"
#include "Main/Fight/HouseEquip/HouseEquipSkillModifiers.h"
#include "Main/Fight/Mode/NormalFightMode.h"
#include "Main/Fight/Role/RoleInst.h"
#include "Main/Fight/Utils/FightUtils.h"
#include "game/houseequip/HouseEquipFixture.h"

namespace houseequip {
namespace {

using GM::HouseEquipSkillBase;

// Checks the arithmetic of house devices at three levels: the totals of the player record, the
// damage and cooldown of a single device, and the slow that affix 7 lays on struck units. The
// totals are read once with nothing fitted; each case then fits one device, states the expected
// change, and requires a started battle to show the same numbers. The damage and cooldown cases
// use loose HouseEquipInst objects that sit in no slot, so their own quality and affixes act
// without any mounting. Expected values are written out as numbers and must move together with the
// device table.
struct Sums {
    int Health, Defense, Attack;
};

Sums RecordSums() {
    auto& r = GameRuntimeData::Instance();
    return {r.HouseInst.FinalHealth(), r.HouseInst.FinalDefense(), r.TotalAttack()};
}

class SumsTest : public HouseEquipTest {};

TEST_F(SumsTest, CoresAndAffixesCountInTheRecordsSumsInEveryMode) {
    // Taken before any device is fitted. The slots must be empty at this point, because the loop
    // empties them for each case and measures the change from here.
    const Sums none = RecordSums();
    struct Case {
        const char* Name;
        std::function<void()> Fit;
        std::function<Sums(const Sums&, const HouseEquipInst&)> Expected;
    };
    // d: the device fitted; every device adds its own attack to the total.
    const std::vector<Case> cases = {
        {"core 19 adds its text to its own health", [] { Put(HousePartEnum::HeXin, 19, 3); },
         [](const Sums& s, const HouseEquipInst& d) {
             return Sums{s.Health + d.Health + 900, s.Defense, s.Attack + d.Attack};
         }},
        {"core 20 adds its text to the defence", [] { Put(HousePartEnum::HeXin, 20, 2); },
         [](const Sums& s, const HouseEquipInst& d) {
             return Sums{s.Health + d.Health, s.Defense + 4, s.Attack + d.Attack};
         }},
        {"affix 5 adds to the health", [] { Put(HousePartEnum::HeXin, 22, 4, {5}); },
         [](const Sums& s, const HouseEquipInst& d) {
             return Sums{s.Health + d.Health + 500, s.Defense, s.Attack + d.Attack};
         }},
        {"affix 6 adds to the defence", [] { Put(HousePartEnum::HeXin, 22, 5, {6}); },
         [](const Sums& s, const HouseEquipInst& d) {
             return Sums{s.Health + d.Health, s.Defense + 6, s.Attack + d.Attack};
         }},
        {"affix 4 raises the total attack", [] { Put(HousePartEnum::LeftPaoTa, 9, 7, {4}); },
         [](const Sums& s, const HouseEquipInst& d) {
             // The percentage covers the sum, the device's own attack included, and is rounded
             // once at the end: 90 and 13 give 103 x 1.08 = 111.24, so 111.
             return Sums{s.Health, s.Defense, RoundHalfEven((s.Attack + d.Attack) * 1.08)};
         }},
        {"affix 3 and an unknown affix change nothing",
         [] {
             // The same device and quality as in the case before, so the affixes are the only
             // difference between the two.
             Put(HousePartEnum::LeftPaoTa, 9, 7, {3, 99});
         },
         [](const Sums& s, const HouseEquipInst& d) {
             return Sums{s.Health, s.Defense, s.Attack + d.Attack};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Put replaces only the slot it is given, so without this a core from an earlier case
        // would still count when a turret slot is filled.
        for (auto& s : GameRuntimeData::Instance().HousePartInsts) s->EquipInst.reset();
        c.Fit();
        const HouseEquipInst* fitted = nullptr;
        // One slot at most is filled here, so the search is unambiguous. The slot keeps owning the
        // device, and the pointer holds until the next case resets it.
        for (auto& slot : GameRuntimeData::Instance().HousePartInsts)
            if (slot->EquipInst) fitted = slot->EquipInst.get();
        ASSERT_NE(fitted, nullptr);
        const Sums want = c.Expected(none, *fitted);
        const Sums got = RecordSums();
        EXPECT_EQ(got.Health, want.Health);
        EXPECT_EQ(got.Defense, want.Defense);
        EXPECT_EQ(got.Attack, want.Attack);
        // A normal level mounts the devices; a mode that mounts nothing (the trials) keeps the same sums.
        for (bool normal : {true, false}) {
            SCOPED_TRACE(normal ? "normal level" : "nothing mounted");
            const cfg::CfgLevel& level = Base::Util::TablesUtil::Tables().TbLevel().Get(1);
            // StartMounted would not do here: it overwrites the hero's attack, and the attack
            // check below needs the value the battle derived itself.
            FightManager* m =
                normal ? FightManager::StartFight(std::make_shared<NormalFightMode>(level), nullptr, 0) : &Start();
            EXPECT_EQ(m->HouseHealtherInst->HealthMax, want.Health);
            EXPECT_EQ(m->HouseHealtherInst->Defense, want.Defense);
            EXPECT_EQ(static_cast<int>(m->RoleHealtherInst->Attack), want.Attack);
            EXPECT_EQ(m->HousePartInstList.size(), normal ? 1u : 0u);
            // Each battle is taken down and given a moment to go before the next one starts, so
            // that no two overlap.
            eng::Object::Destroy(m->GetGameObject());
            Run(0.05);
        }
    }
}

class DeviceRulesTest : public HouseEquipTest {};

TEST_F(DeviceRulesTest, ADeviceHitInheritsAQualityShareOfTheHerosAttackAndAffixOne) {
    StartMounted(1000);
    struct Case {
        int Quality;
        std::vector<int> Affixes;
        float Damage;
    };
    // factor 2: quality 1 x 0.25, quality 7 x 0.55; affix 1 gives +3 % at quality 1, +20 % at quality 7
    for (const Case& c :
         {Case{1, {}, 500}, Case{1, {1}, 515}, Case{7, {}, 1100}, Case{7, {1}, 1320}, Case{7, {3}, 1100}}) {
        SCOPED_TRACE(c.Quality);
        HouseEquipInst device(10, c.Quality);
        device.SkillIds = c.Affixes;
        // The hero's 1000 times factor 2 times 0.25 is 500. Affix 1 multiplies that product: 1100
        // x 1.2 = 1320, whereas adding 0.2 to the share of 0.55 would give 1500.
        DamageContext hit = FightUtils::Damage(device, 2);
        EXPECT_NEAR(hit.Damage.Update(), c.Damage, 0.01);
        EXPECT_EQ(hit.DamageType, DamageTypeEnum(3));
        EXPECT_EQ(hit.SourceSkillId, 0);
        // The source is a weak reference, so it is locked to compare it. A device's hit counts as
        // the hero's.
        EXPECT_EQ(hit.From.lock(), FightManager::Instance()->RoleHealtherInst);
    }
}

TEST_F(DeviceRulesTest, TheCooldownTakesItsOwnAffixesWeaponFourteenAndTheBattlesHookOnlyInABattle) {
    FightManager& m = StartMounted();
    HouseEquipInst affixed(10, 5);  // affix 2 at quality 5: -10 %
    affixed.SkillIds = {2};
    HouseEquipInst plain(10, 5);
    EXPECT_FLOAT_EQ(HouseEquipSkillBase::CoolDownOf(affixed, 2, true), 1.8f);
    m.RoleHealtherInst->WeaponId = 14;
    m.RoleHealtherInst->IsWeaponSkill3Unlock = true;
    // Percentages add up before they are applied: 2 x (1 - 0.1 - 0.2) = 1.4. Applied one after the
    // other they would give 1.44.
    EXPECT_FLOAT_EQ(HouseEquipSkillBase::CoolDownOf(affixed, 2, true), 1.4f);
    // Two devices do not share their affixes.
    EXPECT_FLOAT_EQ(HouseEquipSkillBase::CoolDownOf(plain, 2, true), 1.6f);
    int asked = 0;
    m.HouseEquipCoolDownModifierEvent.Add([&](FloatNumeric& v) {
        ++asked;
        v.AddModifier(Base::Util::ModifierType::PctAdd, -50);
    });
    // The hook's -50 joins the same sum: 2 x (1 - 0.1 - 0.2 - 0.5) = 0.4. One cooldown query must
    // ask the hook exactly once.
    EXPECT_FLOAT_EQ(HouseEquipSkillBase::CoolDownOf(affixed, 2, true), 0.4f);
    EXPECT_EQ(asked, 1);
    // A preview: the affixes alone, no weapon term, no hook.
    EXPECT_FLOAT_EQ(HouseEquipSkillBase::CoolDownOf(affixed, 2, false), 1.8f);
    EXPECT_EQ(asked, 1);
    // Affixes that take it to 0 or below keep the floor; a base of 0 stays 0.
    HouseEquipInst huge(10, 7);
    huge.SkillIds = {2, 2, 2, 2, 2, 2, 2, 2};  // -120 %
    // Eight affixes of -15 % would make 2 s into -0.4 s, so the result is held at MinCoolDown.
    EXPECT_FLOAT_EQ(HouseEquipSkillBase::CoolDownOf(huge, 2, false), HouseEquipSkillBase::MinCoolDown);
    EXPECT_FLOAT_EQ(HouseEquipSkillBase::CoolDownOf(huge, 0, true), 0);
}

class SlowAffixTest : public HouseEquipTest {};

TEST_F(SlowAffixTest, EveryNonZombieHitSlowsItsTargetAKillingOneTooNeverAZombiesHit) {
    // Filled before StartMounted, because the mode mounts the slots it finds filled when it
    // initialises.
    Put(HousePartEnum::RightPaoTa, 9, 3, {7});  // 1 s at quality 3
    FightManager& m = StartMounted();
    // Built by hand with no scene object: an id and a place in the battle's list are all this
    // source is given.
    auto mercenary = std::make_shared<Healther>();
    mercenary->Id = "YongBing1";
    m.YongBingHealthers.push_back(mercenary);
    const cfg::CfgSkill& skill = Base::Util::TablesUtil::Tables().TbSkill().Get(1000);
    HouseEquipInst device(10, 1);
    struct Case {
        const char* Name;
        // A function, so that each case builds its own hit inside the loop; Damage takes the
        // context by a reference it may change.
        std::function<DamageContext()> Hit;
        bool Slowed;
    };
    const std::vector<Case> cases = {
        {"hero", [&] { return DamageContext(0, m.RoleHealtherInst, 1); }, true},
        {"skill", [&] { return DamageContext(skill, m.RoleHealtherInst, 1); }, true},
        {"device", [&] { return FightUtils::Damage(device, 0.001f); }, true},
        {"mercenary", [&] { return DamageContext(0, mercenary, 1); }, true},
        {"killing", [&] { return DamageContext(0, m.RoleHealtherInst, 1e9f); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new zombie for each case, so an effect left by an earlier hit cannot make a later one
        // pass.
        ZombieInstPtr z = Spawn(m, 1, {0, 5, 0});
        HealtherController& unit = Unit(z);
        DamageContext hit = c.Hit();
        unit.Damage(hit);
        EXPECT_EQ(unit.HasEffect(GM::HouseEquipSkill7Modifier::EffectKey), c.Slowed);
        // The killing hit must leave the effect too, but speed is compared only on survivors.
        if (!z->IsDead) {
            EXPECT_LT(z->FinalSpeed, z->InitSpeed);
        }
    }
    // A zombie striking the wall or another unit slows nothing.
    ZombieInstPtr striker = Spawn(m, 1, {1, 5, 0});
    ZombieInstPtr other = Spawn(m, 1, {-1, 5, 0});
    // Affix 7 is still mounted and a zombie is the target as before; only the source differs, so
    // the source must decide.
    DamageContext onOther(0, striker, 1);
    Unit(other).Damage(onOther);
    EXPECT_FALSE(Unit(other).HasEffect(GM::HouseEquipSkill7Modifier::EffectKey));
    DamageContext onWall(0, striker, 1);
    House().Damage(onWall);
    EXPECT_FALSE(House().HasEffect(GM::HouseEquipSkill7Modifier::EffectKey));
}

}  // namespace
}  // namespace houseequip
