// The fixed order in which one hit asks its hooks, and where a step ends it early.
#include <algorithm>

#include "Main/Fight/Effect/EffectModifer.h"
#include "Main/Fight/Effect/EffectZhiMangModifier.h"
#include "Main/Fight/HouseEquip/HouseEquipSkillModifier.h"
#include "Save/HouseEquipInst.h"
#include "support/DamageFixture.h"

namespace damage {
namespace {

using Log = std::vector<std::string>;

// Notes every hook in one log; At[name] acts on the hit when that hook runs.
struct Recorder {
    // Names stand in call order and repeats are kept, so a hook asked twice shows up as two
    // entries.
    Log Entries;
    // Keyed by the exact log name, such as "zombie.modify". A name without an action is just
    // logged.
    std::map<std::string, std::function<void(DamageContext&)>> At;
    // The name goes in before the action runs, so a hook that ends the hit is itself in the log. A
    // key in At that matches no hook name does nothing, and the hit then runs its full course.
    void Hit(const std::string& name, DamageContext& hit) {
        Entries.push_back(name);
        if (auto it = At.find(name); it != At.end()) it->second(hit);
    }
    // For hooks that get no DamageContext: they are logged, but At cannot act on the hit through
    // them.
    void Note(const std::string& name) { Entries.push_back(name); }
};

// The hooks just report, except the crit chance one, which also calls CritSkill so that the base
// class keeps its say in the chance. R is null until SetUp fills it, and the hooks use it
// unchecked.
class RecWeapon : public CritSkill {
public:
    Recorder* R = nullptr;
    void OnCauseDamageBefore(DamageContext& hit) override { R->Hit("weapon.before", hit); }
    void OnModifyDamageEx(SkillChooseInfo&, DamageContext& hit) override { R->Hit("weapon.modify", hit); }
    void OnModifyBaoJi(FloatNumeric& v) override {
        R->Note("weapon.crit chance");
        CritSkill::OnModifyBaoJi(v);
    }
    void OnCauseDamageAfter(SkillChooseInfo&, DamageContext& hit, int) override { R->Hit("weapon.after", hit); }
    void OnKill(SkillChooseInfo*, DamageContext& hit) override { R->Hit("weapon.kill", hit); }
};

// One class serves as two modifiers. The name prefix tells "gun.modify", registered under the
// gun's skill id, from "global.modify", which is placed in B.Globals under the same id.
class RecSkill : public SkillModifier {
public:
    RecSkill(Recorder* r, std::string name) : R(r), Name(std::move(name)) {}
    void OnModifyDamageEx(SkillChooseInfo&, DamageContext& hit) override { R->Hit(Name + ".modify", hit); }
    // No expected log holds a ".modify2" entry, so a call to this hook during a compared hit makes
    // the comparison fail.
    void OnModifyDamageEx2(SkillChooseInfo&, const cfg::CfgSkill&, DamageContext& hit) override {
        R->Hit(Name + ".modify2", hit);
    }
    Recorder* R;
    std::string Name;
};

// Intercept is the answer given by OnInterceptModifyDefense. False lets "hero.defense" follow in
// the log; true takes out that one entry and leaves the rest of the order as it was.
class RecCrystal : public JingShiModifier {
public:
    explicit RecCrystal(Recorder* r) : R(r) {}
    void OnModifyBaoji(JingShiCombineInst&, FloatNumeric&) override { R->Note("crystal.crit chance"); }
    void OnModifyZombieDamage(JingShiCombineInst&, DamageContext& hit) override { R->Hit("crystal.zombie", hit); }
    void OnModifyBaojiDamage(JingShiCombineInst&, FloatNumeric&) override { R->Note("crystal.crit bonus"); }
    void OnModifyDamage(JingShiCombineInst&, DamageContext& hit) override { R->Hit("crystal.damage", hit); }
    bool OnInterceptModifyDefense(JingShiCombineInst&, HealtherController&) override {
        R->Note("crystal.intercept");
        return Intercept;
    }
    void OnCauseDamageAfter(JingShiCombineInst&, DamageContext& hit, int) override { R->Hit("crystal.after", hit); }
    void OnKill(JingShiCombineInst&, DamageContext& hit) override { R->Hit("crystal.kill", hit); }
    Recorder* R;
    bool Intercept = false;
};

// The id in the log comes from the call and not from the object, so it proves which affix was
// asked although the two registered objects are alike.
class RecAffix : public HouseEquipSkillModifier {
public:
    explicit RecAffix(Recorder* r) : R(r) {}
    void OnHit(HouseEquipInst&, int id, DamageContext& hit) override { R->Hit("affix " + std::to_string(id), hit); }
    Recorder* R;
};

// The class stands on both sides of a hit. In the expected logs ".cause" and ".defense" come from
// the side that hits, and ".modify", ".reduce" and ".dead" from the side that is hit.
class RecHandler : public ISkillHandler {
public:
    RecHandler(Recorder* r, std::string name) : R(r), Name(std::move(name)) {}
    void OnCauseDamage(HealtherController&, DamageContext& hit) override { R->Hit(Name + ".cause", hit); }
    void OnModifyDamage(HealtherController&, DamageContext& hit) override { R->Hit(Name + ".modify", hit); }
    void OnModifyTargetDefense(HealtherController&, Healther&, FloatNumeric&) override { R->Note(Name + ".defense"); }
    void OnReduceHealth(HealtherController&, DamageContext& hit) override { R->Hit(Name + ".reduce", hit); }
    void OnDead(HealtherController&, DamageContext& hit) override { R->Hit(Name + ".dead", hit); }
    Recorder* R;
    std::string Name;
};

// In the expected logs the attacker's effect adds just "hero.effect.hit"; the damage, defence and
// death entries come from the target's effect. A call on the wrong side adds a name and fails the
// comparison.
class RecEffect : public EffectModifer {
public:
    RecEffect(Recorder* r, std::string name) : R(r), Name(std::move(name)) {}
    bool IsNegative() override { return false; }
    void OnModifyHit(EffectInfo&, HealtherController&, FloatNumeric&) override { R->Note(Name + ".effect.hit"); }
    void OnModifyDamage(EffectInfo&, HealtherController&, FloatNumeric&) override { R->Note(Name + ".effect.damage"); }
    void OnModifyDamageEx(EffectInfo&, DamageContext& hit) override { R->Hit(Name + ".effect.damageEx", hit); }
    void OnModifyDefense(EffectInfo&, HealtherController&, FloatNumeric&) override {
        R->Note(Name + ".effect.defense");
    }
    void OnDead(EffectInfo&, HealtherController&) override { R->Note(Name + ".effect.dead"); }
    Recorder* R;
    std::string Name;
};

// These entries say "unit" and not which unit; in the expected logs they belong to the one being
// hit. R has to be set after Make and before the first damage, because the hooks use it unchecked.
class RecController : public HealtherController {
public:
    Recorder* R = nullptr;

protected:
    void OnReduceHealth(int) override { R->Note("unit.reduce"); }
    void OnHealthChange(int, int, int) override { R->Note("unit.health"); }
    void OnDamage(DamageContext&) override { R->Note("unit.damage"); }
    void OnDead(DamageContext&) override { R->Note("unit.dead"); }
};

// A hero's gun hit on a zombie, every hook in place.
const Log FullHit = {
    "weapon.before",
    "hero.effect.hit",
    "hero.cause",
    "zombie.modify",
    "zombie.effect.damage",
    "zombie.effect.damageEx",
    "gun.modify",
    "global.modify",
    "weapon.modify",
    "weapon.crit chance",
    "crystal.crit chance",
    "crystal.crit bonus",
    "crystal.damage",
    "zombie.effect.defense",
    "crystal.intercept",
    "hero.defense",
    "weapon.after",
    "crystal.after",
    "affix 11",
    "affix 12",
    "unit.reduce",
    "unit.health",
    "zombie.reduce",
    "number",
    "unit.damage",
    "zombie.effect.dead",
    "zombie.dead",
    "weapon.kill",
    "crystal.kill",
    "unit.dead",
};

// Copies FullHit up to and including the named entry, then appends the extra ones:
// Until("hero.effect.hit", {"text 1487"}) gives "weapon.before", "hero.effect.hit", "text 1487".
// For a name that is not in the list the end iterator is kept as it is, and the whole list comes
// back.
Log Until(const std::string& last, std::vector<std::string> then = {}) {
    auto it = std::find(FullHit.begin(), FullHit.end(), last);
    Log out(FullHit.begin(), it == FullHit.end() ? it : it + 1);
    out.insert(out.end(), then.begin(), then.end());
    return out;
}
// Drops every entry with this name and keeps the others in order. An unknown name leaves the full
// list.
Log Without(const std::string& name) {
    Log out = FullHit;
    out.erase(std::remove(out.begin(), out.end(), name), out.end());
    return out;
}

// The recorders hold plain pointers to R, so they must not be asked once the fixture is gone.
class HookOrderTest : public DamageTest {
public:
    void SetUp() override {
        DamageTest::SetUp();
        // Entries such as "number" and "text 1487" are written by no recorder class above. They
        // share this vector, which puts them in one order with the hooks. Fresh assigns to R in
        // place, so the address stays valid.
        B.Log = &R.Entries;
        auto weapon = std::make_shared<RecWeapon>();
        weapon->R = &R;
        Weapon = weapon;
        SkillFactory::RegisterWeaponSkill(B.WeaponId(), weapon);
        ArmWeapon(100);
        // The expected logs are fixed lists, so the crit chance is pinned and not left to a roll.
        weapon->Chance = 100;
        SkillFactory::RegisterSkillModifier(DamageContext::GunSkillId, std::make_shared<RecSkill>(&R, "gun"));
        B.Globals[DamageContext::GunSkillId] = &Global;
        Crystal = std::make_shared<RecCrystal>(&R);
        B.AddCrystal(Crystal);
        SkillFactory::RegisterHouseEquipSkillModifier(11, std::make_shared<RecAffix>(&R));
        SkillFactory::RegisterHouseEquipSkillModifier(12, std::make_shared<RecAffix>(&R));
        auto part = std::make_shared<HousePartInst>(HousePartEnum::HeXin);
        part->EquipInst = std::make_shared<HouseEquipInst>();
        // The two ids are expected in this order, as "affix 11" and then "affix 12".
        part->EquipInst->SkillIds = {11, 12};
        B.Parts = {part, std::make_shared<HousePartInst>(HousePartEnum::JiGuan)};  // an empty slot is passed

        Hero = Make<RecController>(0, "Role", Kind::Role);
        Hero.As<RecController>().R = &R;
        Hero.Rec->SkillHandlers = {std::make_shared<RecHandler>(&R, "hero")};
        Hero.C->AddEffect("watch", 0, std::make_shared<RecEffect>(&R, "hero"));
        B.Role = Hero.Rec;

        Zombie = Make<RecController>(100, "Z", Kind::Zombie);
        Zombie.As<RecController>().R = &R;
        Zombie.Rec->SkillHandlers = {std::make_shared<RecHandler>(&R, "zombie")};
        Zombie.C->AddEffect("watch", 0, std::make_shared<RecEffect>(&R, "zombie"));
        Zombie.Rec->Defense = 5;
    }
    // A new battle and new units for the next case.
    void Fresh() {
        // Also empties At, so an action set by one case cannot reach the next.
        R = Recorder{};
        // SetUp adds a crystal again; one left over from the last case would put its own entries
        // in the same log.
        B.Crystals.clear();
        B.Texts.clear();
        // The test framework has already run SetUp once and runs TearDown at the end, so tearing
        // down first keeps the two calls paired.
        TearDown();
        SetUp();
    }
    DamageContext GunHit(float damage = 1000) {
        DamageContext hit(DamageContext::GunSkillId, Hero.Rec, damage);
        hit.SetWeaponInst(B.Weapon);
        return hit;
    }

    // Declared before Global, whose initialiser takes its address.
    Recorder R;
    RecSkill Global{&R, "global"};
    std::shared_ptr<RecWeapon> Weapon;
    std::shared_ptr<RecCrystal> Crystal;
    Fighter Hero, Zombie;
};

TEST_F(HookOrderTest, OneHitAsksEveryHookInItsFixedOrderAndEachEarlyEndSkipsTheRest) {
    struct Case {
        const char* What;
        std::function<void(HookOrderTest&)> Setup;
        Log Expected;
        bool Hurt;
    };
    // A flag set by a hook is not always acted on at once. IsShanBi is set in "zombie.modify" and
    // IsIgnore in "zombie.effect.damageEx", yet both logs run on to "weapon.modify" before the hit
    // ends. IsIgnore set in "weapon.before" ends it right there.
    const std::vector<Case> cases = {
        {"the whole hit", [](HookOrderTest&) {}, FullHit, true},
        {"the gun's pre-hook drops it silently",
         [](HookOrderTest& t) { t.R.At["weapon.before"] = [](DamageContext& h) { h.IsIgnore = true; }; },
         {"weapon.before"},
         false},
        {"a blinded hero misses",
         [](HookOrderTest& t) { t.Hero.C->AddEffect("blind", 0, std::make_shared<EffectZhiMangModifier>()); },
         Until("hero.effect.hit", {"text 1487"}), false},
        {"a hook drops it after the skill hooks",
         [](HookOrderTest& t) { t.R.At["zombie.effect.damageEx"] = [](DamageContext& h) { h.IsIgnore = true; }; },
         Until("weapon.modify"), false},
        {"the target dodges",
         [](HookOrderTest& t) { t.R.At["zombie.modify"] = [](DamageContext& h) { h.IsShanBi = true; }; },
         Until("weapon.modify", {"text 1487"}), false},
        {"a crystal nullifies it",
         [](HookOrderTest& t) { t.R.At["crystal.damage"] = [](DamageContext& h) { h.IsInvalid = true; }; },
         Until("crystal.damage", {"text 1488"}), false},
        {"an armour point blocks it", [](HookOrderTest& t) { t.Zombie.Rec->Armor = 1; },
         Until("crystal.damage", {"textEx 1488"}), false},
        {"a crystal keeps the hero's abilities off the defence", [](HookOrderTest& t) { t.Crystal->Intercept = true; },
         Without("hero.defense"), true},
        {"the zombie survives", [](HookOrderTest& t) { t.Zombie.Rec->Health = t.Zombie.Rec->HealthMax = 5000; },
         Until("unit.damage"), true},
    };
    for (const auto& c : cases) {
        Fresh();
        c.Setup(*this);
        // Read after Setup, because the surviving case raises Health to 5000; the 1000 damage hit
        // then hurts without killing, and the log stops at "unit.damage".
        const int before = Zombie.Rec->Health;
        // Setup may have caused entries of its own, for instance by adding an effect; the
        // comparison is about the hit alone.
        R.Entries.clear();
        DamageContext hit = GunHit();
        Zombie.C->Damage(hit);
        EXPECT_EQ(R.Entries, c.Expected) << c.What;
        EXPECT_EQ(Zombie.Rec->Health < before, c.Hurt) << c.What;
    }
}

// The weapon's before, modify, after and kill entries are missing here, but "weapon.crit chance"
// is still expected: the crit step also asks it for a zombie's hit. "crystal.zombie" shows up in
// this log and not in FullHit.
TEST_F(HookOrderTest, AZombiesHitSkipsTheWeaponTheAfterHooksTheNumberAndTheKillHooks) {
    Fighter attacker = Make<RecController>(100, "Z2", Kind::Zombie);
    attacker.As<RecController>().R = &R;
    attacker.Rec->SkillHandlers = {std::make_shared<RecHandler>(&R, "attacker")};
    Fighter wall = Make<RecController>(10, "House");
    wall.As<RecController>().R = &R;
    wall.Rec->SkillHandlers = {std::make_shared<RecHandler>(&R, "house")};
    R.Entries.clear();
    // Skill id 0 and no weapon instance, unlike GunHit.
    DamageContext hit(0, attacker.Rec, 50);
    wall.C->Damage(hit);
    EXPECT_EQ(R.Entries, (Log{"attacker.cause", "house.modify", "crystal.zombie", "weapon.crit chance",
                              "crystal.crit chance", "crystal.crit bonus", "crystal.damage", "unit.reduce",
                              "unit.health", "house.reduce", "unit.damage", "house.dead", "unit.dead"}));
}

TEST_F(HookOrderTest, DeathTellsNoStopListenersAndAHitOnTheDeadDoesNothing) {
    // Counts the stop notices. Death must set both stop states below while this count stays at 0.
    struct StopWatch : ISkillHandler {
        int Told = 0;
        void OnStopMove(HealtherController&) override { ++Told; }
    };
    auto watch = std::make_shared<StopWatch>();
    // Added behind the recorder that SetUp installed, which stays in place.
    Zombie.Rec->SkillHandlers.push_back(watch);
    DamageContext kill = GunHit();
    Zombie.C->Damage(kill);
    // An assert, since the checks that follow mean nothing on a living zombie.
    ASSERT_TRUE(Zombie.Rec->IsDead);
    EXPECT_TRUE(Zombie.C->IsStopMove());
    EXPECT_TRUE(Zombie.C->IsStopAttack());
    EXPECT_EQ(watch->Told, 0);

    // The killing hit filled the log, so it is emptied to show that the second hit adds nothing.
    R.Entries.clear();
    DamageContext again = GunHit();
    Zombie.C->Damage(again);
    EXPECT_TRUE(R.Entries.empty());
    EXPECT_FALSE(again.ToController) << "a hit on the dead is not even addressed";
}

}  // namespace
}  // namespace damage
