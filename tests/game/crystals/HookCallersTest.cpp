// Where each crystal hook is asked: two spy groups per caller, asked in group order, the number passed
// on from one to the next, and the veto hooks stopping at the first true answer.
#include "Main/Fight/Effect/EffectInfo.h"
#include "Main/Fight/Effect/EffectModifer.h"
#include "Main/Fight/Zombie/ZombieBullet.h"
#include "Save/GameRuntimeData.h"
#include "Save/WeaponInst.h"
#include "engine/physics/Collider2D.h"
#include "game/crystals/CrystalFixture.h"

namespace crystals {
namespace {

using Log = std::vector<std::string>;

// Logs "<name>:<hook>" for every hook it is asked and adds Add to each number it is handed (1 to the
// number, 10 to a hit's damage); its veto hooks answer Veto.
class SpyGroup : public JingShiModifier {
public:
    // Several spies can share one log, which is what makes the order between groups visible. The
    // spy keeps a bare pointer, so the log has to outlive it.
    SpyGroup(std::string name, Log* log) : Name(std::move(name)), L(log) {}

    void OnModifyAttack(JingShiCombineInst&, FloatNumeric& v) override { Num("Attack", v); }
    void OnModifyHouseHealth(JingShiCombineInst&, FloatNumeric& v) override { Num("HouseHealth", v); }
    void OnModifyHouseDefense(JingShiCombineInst&, FloatNumeric& v) override { Num("HouseDefense", v); }
    void OnModifyBaoji(JingShiCombineInst&, FloatNumeric& v) override { Num("Baoji", v); }
    // Unlike the other number hooks this adds nothing: the call is logged while the crit bonus
    // keeps its value.
    void OnModifyBaojiDamage(JingShiCombineInst&, FloatNumeric& v) override {
        Note("BaojiDamage");
        v.AddBase(0);
    }
    void OnModifyNagativeEffectDuration(JingShiCombineInst&, FloatNumeric& v) override { Num("EffectDuration", v); }
    void OnModifyDamage(JingShiCombineInst&, DamageContext& hit) override { Hit("Damage", hit); }
    void OnModifyZombieDamage(JingShiCombineInst&, DamageContext& hit) override { Hit("ZombieDamage", hit); }
    void OnModifyAddHealth(JingShiCombineInst&, HealtherController&, FloatNumeric& v) override { Num("AddHealth", v); }
    void OnModifyReduceHealth(JingShiCombineInst&, HealtherController&, FloatNumeric& v) override {
        Num("ReduceHealth", v);
    }
    // The note comes before the answer, so a group that vetoes is still in the log, and a group
    // missing from it was not asked.
    bool OnInterceptModifyDefense(JingShiCombineInst&, HealtherController&) override {
        Note("Intercept");
        return Veto;
    }
    bool OnPrevDamageFromZombieBullet(JingShiCombineInst&, HealtherController&, ZombieBullet&) override {
        Note("PrevZombieBullet");
        return Veto;
    }
    // The damage goes into the text so that a test can compare what two groups were given.
    void OnCauseDamageAfter(JingShiCombineInst&, DamageContext&, int damage) override {
        Note("CauseDamageAfter " + std::to_string(damage));
    }
    void OnKill(JingShiCombineInst&, DamageContext&) override { Note("Kill"); }
    void OnStartFight(JingShiCombineInst&) override { Note("StartFight"); }
    void OnFinishBoChi(JingShiCombineInst&, int n) override { Note("FinishBoChi " + std::to_string(n)); }

    std::string Name;
    Log* L;
    bool Veto = false;

private:
    void Note(const std::string& hook) { L->push_back(Name + ":" + hook); }
    // A flat 1 makes the result count the groups: two of them raise a number by 2 whatever its
    // base.
    void Num(const std::string& hook, FloatNumeric& v) {
        Note(hook);
        v.AddModifier(ModifierType::Add, 1);
    }
    void Hit(const std::string& hook, DamageContext& hit) {
        Note(hook);
        hit.Damage.AddModifier(ModifierType::Add, 10);
    }
};

class HookCallersTest : public CrystalTest {
protected:
    // Puts A before B in the battle's list, the order the expected logs rely on. The groups carry
    // no id or parameters because the spies ignore the group they are handed.
    void SetUp() override {
        CrystalTest::SetUp();
        A = std::make_shared<SpyGroup>("A", &L);
        Bs = std::make_shared<SpyGroup>("B", &L);
        for (auto& spy : {A, Bs}) {
            auto g = std::make_shared<JingShiCombineInst>();
            g->JingShiModifier = spy;
            B.Crystals.push_back(g);
        }
    }
    Log L;
    std::shared_ptr<SpyGroup> A, Bs;
};

TEST_F(HookCallersTest, TheTotalsAskFreshGroupsOfTheRecordInGroupOrder) {
    // Fresh groups: the record's crystals, each group's object made by its first member's class.
    auto& player = GameRuntimeData::CreateNew();
    Log fresh;
    SkillFactory::RegisterJingShiModifier(12, [&] { return std::make_shared<SpyGroup>("weapon", &fresh); });
    SkillFactory::RegisterJingShiModifier(35, [&] { return std::make_shared<SpyGroup>("necklace", &fresh); });
    // Taken before anything is equipped, so later totals can be stated as these plus 1 for each
    // group.
    const int attack = player.TotalAttack(), health = player.HouseInst.FinalHealth(),
              defense = player.HouseInst.FinalDefense();
    auto necklace = std::make_shared<JingShiInst>(35, 1), weapon = std::make_shared<JingShiInst>(12, 1);
    player.AddJingShis({necklace, weapon});
    // The necklace goes in first on purpose: the group must still take the weapon's class, not
    // that of the crystal equipped earliest.
    ASSERT_TRUE(player.EquipJingShi(necklace));
    ASSERT_TRUE(player.EquipJingShi(weapon));
    // 12 and 35 share a group id: one group, the weapon's class.
    EXPECT_EQ(player.TotalAttack(), attack + 1);
    EXPECT_EQ(fresh, (Log{"weapon:Attack"}));
    SkillFactory::RegisterJingShiModifier(35, nullptr);
    auto other = std::make_shared<JingShiInst>(26, 1);  // a necklace kind of its own
    SkillFactory::RegisterJingShiModifier(26, [&] { return std::make_shared<SpyGroup>("26", &fresh); });
    player.AddJingShis({other});
    ASSERT_TRUE(player.EquipJingShi(other));
    // Leaves just the next three totals in the log, each of which asks both groups.
    fresh.clear();
    EXPECT_EQ(player.TotalAttack(), attack + 2);
    EXPECT_EQ(player.HouseInst.FinalHealth(), health + 2);
    EXPECT_EQ(player.HouseInst.FinalDefense(), defense + 2);
    EXPECT_EQ(fresh, (Log{"weapon:Attack", "26:Attack", "weapon:HouseHealth", "26:HouseHealth", "weapon:HouseDefense",
                          "26:HouseDefense"}));
    EXPECT_TRUE(L.empty()) << "the battle's groups are not asked for the totals";
}

TEST_F(HookCallersTest, TheCritRollPassesItsChanceThroughEveryGroup) {
    ArmWeapon(-1);
    ::WeaponInst weapon(1);
    // The weapon skill sets the chance to -1; two groups of +1 bring it to 1, which a draw of 0 or 1 meets.
    int crits = 0;
    // Each roll asks two groups, so 200 rolls leave 400 entries. Some crits show that the groups'
    // changes reach the roll; fewer than 20 show that the chance stays small.
    for (int i = 0; i < 200; ++i) crits += weapon.RandomBaoji(B.Crystals);
    EXPECT_EQ(L.size(), 400u);
    EXPECT_EQ(L[0], "A:Baoji");
    EXPECT_EQ(L[1], "B:Baoji");
    EXPECT_GT(crits, 0);
    EXPECT_LT(crits, 20);
}

TEST_F(HookCallersTest, OneHitAsksTheGroupsInOrderAndTheirChangesAddUp) {
    // A chance of 100 makes the hit critical, so the crit-damage hooks are asked as well.
    ArmWeapon(100);
    Fighter device = Make(1000, "Device");  // an attacker with a living unit, so the defence hook is asked
    Fighter zombie = Make(100000, "Z", Kind::Zombie);
    zombie.Rec->Defense = 5;
    DamageContext hit(0, device.Rec, 100);
    zombie.C->Damage(hit);
    const Log expected = {"A:Baoji",  "B:Baoji",  "A:BaojiDamage", "B:BaojiDamage",
                          "A:Damage", "B:Damage", "A:Intercept",   "B:Intercept"};
    // Guards the indexing below: eight fixed entries, then one after-damage entry from each group.
    ASSERT_GE(L.size(), expected.size() + 2);
    EXPECT_EQ(Log(L.begin(), L.begin() + 8), expected);
    // The first 19 characters are the name, the hook and the space; the damage that follows
    // depends on the crit bonus and is not fixed here. Cutting two characters instead drops just
    // the name, which leaves hook and damage to compare.
    EXPECT_EQ(L[8].substr(0, 19), "A:CauseDamageAfter ");
    EXPECT_EQ(L[9].substr(0, 19), "B:CauseDamageAfter ");
    EXPECT_EQ(L[8].substr(2), L[9].substr(2)) << "both get the same final damage";
    EXPECT_EQ(L.size(), 10u) << "the unit survives: no kill hook";

    // The first true interception stops the asking; a kill reaches both groups.
    L.clear();
    A->Veto = true;
    // Ten health cannot withstand a hit of 100 against a defence of 5, so this one kills.
    Fighter weak = Make(10, "W", Kind::Zombie);
    weak.Rec->Defense = 5;
    DamageContext kill(0, device.Rec, 100);
    weak.C->Damage(kill);
    EXPECT_EQ(std::count(L.begin(), L.end(), "A:Intercept"), 1);
    EXPECT_EQ(std::count(L.begin(), L.end(), "B:Intercept"), 0);
    // Read from the end of the log, because the kill hooks come last however many entries precede
    // them.
    EXPECT_EQ(L.back(), "B:Kill");
    EXPECT_EQ(L[L.size() - 2], "A:Kill");

    // A zombie's hit: the zombie-damage hook first, then the damage hook; no after or kill hooks.
    L.clear();
    A->Veto = false;
    Fighter wall = Make(100000, "House");
    // A bare record with no unit in the scene, unlike the device above; the log expected below has
    // no Intercept entries.
    auto attacker = Record(Kind::Zombie);
    DamageContext zombieHit(0, attacker, 100);
    wall.C->Damage(zombieHit);
    EXPECT_EQ(L, (Log{"A:ZombieDamage", "B:ZombieDamage", "A:Baoji", "B:Baoji", "A:BaojiDamage", "B:BaojiDamage",
                      "A:Damage", "B:Damage"}));
    // The damage is worked out inside the context that was passed in, so its final value can be
    // read back and compared with the health lost.
    EXPECT_EQ(wall.Rec->Health, 100000 - RoundHalfEven(static_cast<double>(zombieHit.Damage.Value)));
    EXPECT_GE(zombieHit.Damage.Value, 140.0f) << "100 and four changes of 10 before the crit bonus";
}

TEST_F(HookCallersTest, EffectDurationsAndHealsPassBothGroups) {
    Fighter unit = Make(1000, "U");
    unit.Rec->Health = 500;
    // 10 becomes 12 on its way through the two groups: 500 + 12 = 512.
    unit.C->AddHealth(10);
    EXPECT_EQ(unit.Rec->Health, 512);
    // A loss reaches the hooks as a negative number, so adding 1 twice weakens it: -10 becomes -8,
    // and 512 becomes 504.
    unit.C->AddHealth(-10);
    EXPECT_EQ(unit.Rec->Health, 504);
    EXPECT_EQ(L, (Log{"A:AddHealth", "B:AddHealth", "A:ReduceHealth", "B:ReduceHealth"}));
    L.clear();
    class Timed : public EffectModifer {};
    // The duration grows by 1 per group, from 3 to 5.
    unit.C->AddEffect("slow", 3, std::make_shared<Timed>());
    EXPECT_EQ(L, (Log{"A:EffectDuration", "B:EffectDuration"}));
    ASSERT_EQ(unit.C->EffectInfos().size(), 1u);
    EXPECT_FLOAT_EQ(unit.C->EffectInfos().front().second->duration, 5.0f);
}

TEST_F(HookCallersTest, AZombieProjectileStopsAtTheFirstGroupThatCancelsIt) {
    Fighter wall = Make(1000, "House");
    auto* collider = wall.Object->AddComponent<eng::CircleCollider2D>();
    auto* shotObject = eng::GameObject::Create("shot");
    auto* shot = shotObject->AddComponent<ZombieBullet>();
    A->Veto = true;
    // The trigger is called by hand, so the result does not depend on a physics step or on where
    // the objects stand.
    shot->OnTriggerEnter2D(*collider);
    EXPECT_EQ(L, (Log{"A:PrevZombieBullet"}));
    EXPECT_EQ(wall.Rec->Health, 1000);
    EXPECT_FALSE(shotObject->IsDestroying()) << "a cancelled hit leaves the projectile in flight";
    L.clear();
    A->Veto = false;
    Bs->Veto = true;
    // The same projectile can hit again because the first hit was cancelled. This time A lets it
    // pass and B is asked too.
    shot->OnTriggerEnter2D(*collider);
    EXPECT_EQ(L, (Log{"A:PrevZombieBullet", "B:PrevZombieBullet"}));
}

}  // namespace
}  // namespace crystals
