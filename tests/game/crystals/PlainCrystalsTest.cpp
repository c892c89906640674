// The plain crystals: one change to one number, under one condition, as one table of cases; and the
// parameters each class reads, held against the data check's table.
#include <cmath>
#include <functional>
#include <map>
#include <set>

#include "Base/Util/TablesUtil.h"
#include "Gen/CfgSkill.h"
#include "Gen/JingShiParamReads.h"
#include "Main/Fight/Effect/EffectModifer.h"
#include "Main/Fight/YongBing/YongBingHealther.h"
#include "Save/GameRuntimeData.h"
#include "Save/SkillInst.h"
#include "game/crystals/CrystalFixture.h"

namespace crystals {
namespace {

// Checks one crystal hook at a time by handing it a known number and reading what comes out. A
// case ties crystal ids to a getter, a closure that builds its own input, calls the hook and
// returns the updated value; the small functions before the table make these closures. Two tests
// run the same table: one compares each result with the expected number, the other moves the
// parameters one by one and holds the ones that matter against the data check's table. A crystal
// without a case therefore goes unnoticed by the first test and is caught by the count in the
// second.
class PlainCrystalTest : public CrystalTest {
public:
    const cfg::CfgSkill& Row(int id) { return Base::Util::TablesUtil::Tables().TbSkill().Get(id); }
};

using Getter = std::function<float(PlainCrystalTest&, JingShiModifier&, JingShiCombineInst&)>;

// The ids in a case share one rule and must all give the same Expected. That number holds for the
// two parameters named below, so changing those means working out the whole table again.
struct Case {
    std::vector<int> Ids;
    const char* Rule;
    Getter Get;
    float Expected;  // with P1 = 0.5 and P2 = 0.25
};

using ValueHook = void (JingShiModifier::*)(JingShiCombineInst&, FloatNumeric&);
using RowHook = void (JingShiModifier::*)(JingShiCombineInst&, const cfg::CfgSkill&, FloatNumeric&);
using LearnedHook = void (JingShiModifier::*)(JingShiCombineInst&, SkillChooseInfo&, FloatNumeric&);

// A base of 10 tells the kinds of change apart. With P1 = 0.5, a percentage gives 10 · 1.5 = 15, a
// plain addition gives 10.5, and an addition of 100 · P1 points gives 60. With P2 = 0.25 the first
// two become 12.5 and 10.25.
Getter Value(ValueHook hook, float base = 10) {
    return [=](PlainCrystalTest&, JingShiModifier& m, JingShiCombineInst& g) {
        FloatNumeric v(base);
        (m.*hook)(g, v);
        return v.Update();
    };
}
// For hooks that choose by skill row. The row is looked up when the getter runs, not when the
// table is built, because it needs the fixture.
Getter OfRow(RowHook hook, int row) {
    return [=](PlainCrystalTest& t, JingShiModifier& m, JingShiCombineInst& g) {
        FloatNumeric v(10);
        (m.*hook)(g, t.Row(row), v);
        return v.Update();
    };
}
// The info is made from the skill id alone and nothing is chosen in the battle, so the hook sees
// the id and default values.
Getter Learned(LearnedHook hook, int skillId, float base = 10) {
    return [=](PlainCrystalTest&, JingShiModifier& m, JingShiCombineInst& g) {
        SkillChooseInfo info(skillId);
        FloatNumeric v(base);
        (m.*hook)(g, info, v);
        return v.Update();
    };
}
Getter Prop(int row) {  // 0: no row
    return [=](PlainCrystalTest& t, JingShiModifier& m, JingShiCombineInst& g) {
        FloatNumeric v(10);
        // This hook takes the row by pointer, and null is a real input: some crystals must ignore
        // it and 233 must still act on it.
        m.OnModifyProp(g, row ? &t.Row(row) : nullptr, v);
        return v.Update();
    };
}
// The hook has two overloads, one with the skill info and one with the value alone. The cast picks
// the first; a bare member address would be ambiguous where the type is deduced.
const LearnedHook CoolDown = static_cast<LearnedHook>(&JingShiModifier::OnModifySkillCoolDown);

// A hit of 100 on a unit of 1000 health, shaped by `shape`; the crystal's OnModifyDamage (or, for
// zombie hits, OnModifyZombieDamage first, as the pipeline asks them) and the damage it comes to.
struct HitShape {
    // The table fills this struct by position, as in {Kind::Plain, 1000, 0, nullptr}, so the order
    // of the fields matters. Mercenary overrides From, and a nonzero SkillRow overrides SourceId.
    Kind From = Kind::Plain;
    int SkillRow = 0;  // a skill row as the hit's source (0: none)
    int SourceId = 0;  // the source id without a row
    std::function<void(DamageContext&, Fighter&, PlainCrystalTest&)> Then;
    bool Mercenary = false;
};
Getter Hit(HitShape shape) {
    return [=](PlainCrystalTest& t, JingShiModifier& m, JingShiCombineInst& g) {
        // Seeded anew on every call, so a crystal that draws gets the same first draw each time.
        // The expected value can then repeat that draw, and a result that moves with a parameter
        // moved because of the parameter.
        t.B.Rng = eng::Random(20261229);
        Fighter unit = t.Make(1000, "Z", Kind::Zombie);
        HealtherPtr from;
        if (shape.Mercenary)
            from = std::make_shared<YongBingHealther>(YongBingInst(1));
        else
            from = CrystalTest::Record(shape.From);
        DamageContext hit =
            shape.SkillRow ? DamageContext(t.Row(shape.SkillRow), from, 100) : DamageContext(shape.SourceId, from, 100);
        // Runs after the context exists and before it is bound to the unit, so a case may change
        // the hit, the unit, or even replace the unit's record.
        if (shape.Then) shape.Then(hit, unit, t);
        hit.SetTo(*unit.C);
        if (hit.IsFromZombie()) m.OnModifyZombieDamage(g, hit);
        // Zombie hits get this call too. A zombie case that expects an unchanged 100 therefore
        // shows that neither hook acted.
        m.OnModifyDamage(g, hit);
        const float out = hit.Damage.Update();
        // The battle lives through the whole table, so each getter removes its unit and the next
        // case does not meet it.
        eng::Object::Destroy(unit.Object);
        return out;
    };
}
// Gives the hit a bare source id and no skill row, for crystals that compare ids.
HitShape Source(int id) { return {Kind::Plain, 0, id, nullptr}; }
// A null function is allowed, since Hit tests it before the call; With(nullptr, Kind::Role)
// changes nothing but the attacker.
HitShape With(std::function<void(DamageContext&, Fighter&, PlainCrystalTest&)> then, Kind from = Kind::Plain) {
    return {from, 0, 0, std::move(then)};
}

// An effect that counts as negative, which is what crystals 1, 25, 50 and 200 look for on the
// struck unit.
class Negative : public EffectModifer {
public:
    bool IsNegative() override { return true; }
};
// No time passes between adding the effect and asking the hook, so its 5 seconds cannot run out
// first.
void Slowed(DamageContext&, Fighter& u, PlainCrystalTest&) { u.C->AddEffect("slow", 5, std::make_shared<Negative>()); }

// The kind belongs to the unit being healed: crystal 222 halves 10 to 5 for a zombie and leaves 10
// for others.
Getter Heal(bool zombie) {
    return [=](PlainCrystalTest& t, JingShiModifier& m, JingShiCombineInst& g) {
        Fighter unit = t.Make(1000, "U", zombie ? Kind::Zombie : Kind::Plain);
        FloatNumeric v(10);
        m.OnModifyAddHealth(g, *unit.C, v);
        eng::Object::Destroy(unit.Object);
        return v.Update();
    };
}

// Each run lists the kinds in the same order, so a kind keeps its distance from the start of the
// run: 13 gives 13, 36, 58, 81, 104 and 126. A first outside 12 to 23 would land on ids of other
// kinds.
std::vector<int> Run12(int first) {  // a kind of 12 to 23 and its five runs
    std::vector<int> ids = {first};
    for (int start : {35, 57, 80, 103, 125}) ids.push_back(start + first - 12);
    return ids;
}

std::vector<Case> Cases() {
    using M = JingShiModifier;
    // Hits start at 100 and come out at 150 when P1 acts as a percentage, or 125 for P2. Limits
    // are tested from both sides: wall health 299 and 300 of 1000 for the 30 % rule, unit health
    // 700 and 699 for the 70 % rule.
    std::vector<Case> c = {
        {Run12(12), "attack", Value(&M::OnModifyAttack), 15},
        {{227, 228, 229, 230, 231, 232}, "wall health", Value(&M::OnModifyHouseHealth), 10.5f},
        {{227, 228, 229, 230, 231, 232}, "wall defence", Value(&M::OnModifyHouseDefense), 10.25f},
        {Run12(13), "crit chance in points", Value(&M::OnModifyBaoji), 10.5f},
        {Run12(23), "effect duration", Value(&M::OnModifyNagativeEffectDuration), 15},

        {{1, 25, 50, 200}, "a unit under a negative effect", Hit(With(Slowed)), 150},
        {{1, 25, 50, 200}, "a unit without one", Hit({}), 100},
        {{1, 25, 50, 200}, "a zombie's hit on it", Hit(With(Slowed, Kind::Zombie)), 100},
        {{2}, "a boss", Hit(With([](auto&, Fighter& u, auto&) { u.Rec->IsBoss = true; })), 150},
        {{2}, "an elite", Hit(With([](auto&, Fighter& u, auto&) { u.Rec->IsJingYing = true; })), 150},
        {{2}, "an ordinary zombie", Hit({}), 100},
        {{3}, "a gun hit", Hit(Source(14000)), 100},
        {{3}, "a skill's hit: the battle's first draw from -0.2 to P1", Hit({Kind::Plain, 1000, 0, nullptr}),
         100 * (1 + eng::Random(20261229).Range(-0.2f, 0.5f))},
        {{4, 31, 54}, "a critical hit", Hit(With([](DamageContext& h, auto&, auto&) { h.IsBaoji = true; })), 600},
        {{4, 31, 54}, "a plain hit", Hit({}), 100},
        {{4, 31, 54}, "a zombie's critical hit",
         Hit(With([](DamageContext& h, auto&, auto&) { h.IsBaoji = true; }, Kind::Zombie)), 100},
        {{6, 33, 55}, "the wall below 30 %", Hit(With([](auto&, auto&, PlainCrystalTest& t) { t.House->Health = 299; })), 150},
        {{6, 33, 55}, "the wall at 30 %", Hit(With([](auto&, auto&, PlainCrystalTest& t) { t.House->Health = 300; })), 100},
        {{6, 33, 55}, "a zombie's hit, the wall low",
         Hit(With([](auto&, auto&, PlainCrystalTest& t) { t.House->Health = 10; }, Kind::Zombie)), 100},
        {{7, 34, 56}, "a ranged zombie", Hit(With([](auto&, Fighter& u, auto&) {
             // Being ranged is a virtual answer of the record, so the record itself is replaced.
             // The controller and the Fighter must both point to the new one, and it needs the
             // same 1000 health as the unit had.
             auto ranged = std::make_shared<RangedRecord>();
             ranged->Remote = true;
             ranged->HealthMax = ranged->Health = 1000;
             u.C->healther = ranged;
             u.Rec = ranged;
         })), 150},
        {{7, 34, 56}, "a melee zombie", Hit({}), 100},
        {Run12(21), "an explosion", Hit(With([](DamageContext& h, auto&, auto&) { h.IsExplosion = true; })), 150},
        {Run12(21), "a zombie's explosion",
         Hit(With([](DamageContext& h, auto&, auto&) { h.IsExplosion = true; }, Kind::Zombie)), 100},
        {Run12(22), "a unit at 70 %", Hit(With([](auto&, Fighter& u, auto&) { u.Rec->Health = 700; })), 150},
        {Run12(22), "a unit below 70 %", Hit(With([](auto&, Fighter& u, auto&) { u.Rec->Health = 699; })), 100},
        {{70}, "a mercenary's hit", Hit({Kind::Plain, 0, 0, nullptr, true}), 150},
        {{70}, "the hero's hit", Hit(With(nullptr, Kind::Role)), 100},
        {{94}, "every hit: 4 % of the struck unit", Hit({}), 140},
        {{94}, "a zombie's hit", Hit(With(nullptr, Kind::Zombie)), 100},
        {{139}, "the shell's explosion", Hit({Kind::Plain, 1000, 0, [](DamageContext& h, auto&, auto&) { h.IsExplosion = true; }}), 150},
        {{139}, "the shell's plain hit", Hit({Kind::Plain, 1000, 0, nullptr}), 100},
        {{139}, "the missile's explosion", Hit({Kind::Plain, 2000, 0, [](DamageContext& h, auto&, auto&) { h.IsExplosion = true; }}), 100},
        {{139}, "the shell's explosion size", OfRow(&M::OnModifyExplosionRange, 1000), 15},
        {{139}, "another explosion size", OfRow(&M::OnModifyExplosionRange, 2000), 10},
        {{152}, "the chain not learned", Hit(Source(3000)), 100},
        {{152}, "the chain learned at level 1",
         Hit({Kind::Plain, 0, 3000, [](auto&, auto&, PlainCrystalTest& t) { t.B.Choose(3000); }}), 110},
        {{152}, "the chain learned at level 26", Hit({Kind::Plain, 0, 3000, [](auto&, auto&, PlainCrystalTest& t) {
             // The level comes from the player's own copy of the skill, so the battle is given a
             // player who has it. Nothing here takes back the choice or the player, so the rows
             // for 152 depend on their order: not learned, level 1, level 26.
             t.B.Choose(3000);
             auto& player = GameRuntimeData::CreateNew();
             t.B.Player = &player;
             auto owned = player.Skill(3000);
             // A new player may not own the skill yet; it is then added, so the level is set on an
             // instance the player holds.
             if (!owned) player.SkillInsts.push_back(owned = std::make_shared<SkillInst>(3000));
             owned->Level = 26;
         }}), 100},
        {{170}, "a unit inside the black hole", Hit(With([](auto&, Fighter& u, auto&) { u.Rec->EnterSkillId(6000); })), 150},
        {{170}, "a unit outside it", Hit({}), 100},
        {{175}, "ice storm damage", Hit(Source(7000)), 150},
        {{175}, "ice storm size", OfRow(&M::OnModifySize, 7000), 12.5f},
        {{182}, "a lightning splash", Hit({Kind::Plain, 0, 8000, [](DamageContext& h, auto&, auto&) { h.IsJianShe = true; }}), 125},
        {{182}, "the lightning's own hit", Hit(Source(8000)), 100},
        {{182}, "lightning splash size", OfRow(&M::OnModifyJianSheRange, 8000), 15},
        {{186}, "whirlwind damage", Hit(Source(9000)), 150},
        {{186}, "whirlwind knock-back", OfRow(&M::OnModifyDefeatDistance, 9000), 12.5f},
        {{192}, "plane damage", Hit(Source(10000)), 150},
        {{192}, "plane explosion size", OfRow(&M::OnModifyExplosionRange, 10000), 12.5f},
        {{198}, "hurricane damage", Hit(Source(11000)), 150},
        {{198}, "hurricane effect: P2 itself, not 100·P2", OfRow(&M::OnModifyEffectValue, 11000), 10.025f},
        {{206}, "fire mine damage", Hit(Source(12007)), 150},
        {{206}, "the flame's own damage", Hit(Source(12000)), 100},
        {{219}, "refracted branch damage", Hit(Source(15003)), 150},
        {{207}, "fire mine explosion size", OfRow(&M::OnModifyExplosionRange, 12007), 15},
        {{224}, "a bullet sent back", Hit(With([](DamageContext& h, auto&, auto&) { h.IsRebound = true; }, Kind::Zombie)), 50},
        {{224}, "a zombie's own hit", Hit(With(nullptr, Kind::Zombie)), 100},
        {{236}, "a zombie's hit", Hit(With(nullptr, Kind::Zombie)), 50},
        {{236}, "the hero's hit", Hit(With(nullptr, Kind::Role)), 100},
        {{222}, "a zombie's heal", Heal(true), 5},
        {{222}, "another unit's heal", Heal(false), 10},
        {{117}, "every skill's speed", OfRow(&M::OnModifySkillMoveSpeed, 2000), 15},
        {{210}, "the blade's speed", OfRow(&M::OnModifySkillMoveSpeed, 13000), 15},
        {{210}, "another skill's speed", OfRow(&M::OnModifySkillMoveSpeed, 2000), 10},
        {{147}, "the missile's freeze", Learned(&M::OnModifyFrozeTime, 2000), 10.5f},
        {{147}, "another skill's freeze", Learned(&M::OnModifyFrozeTime, 7000), 10},
        {{137}, "the shell's burning", Learned(&M::OnModifyIgnitionDamageFactor, 1000), 10.5f},
        {{233}, "a skill's side effect", Prop(4002), 60},
        {{233}, "with no skill row", Prop(0), 60},
        {{146}, "a cooldown shorter than P1 stops at 0", Learned(CoolDown, 2000, 0.3f), 0},
        {{146}, "the value-only cooldown hook", Value(static_cast<ValueHook>(&M::OnModifySkillCoolDown)), 10},
    };
    // Crystal id, then the skill whose hits it strengthens.
    const std::pair<int, int> damage[] = {{9, 1000},    {10, 2000},   {11, 3000},  {26, 4000}, {27, 5000},
                                          {48, 6000},   {49, 7000},   {78, 8000},  {79, 9000}, {101, 10000},
                                          {102, 11000}, {123, 12000}, {124, 13000}};
    for (auto [id, skill] : damage) {
        c.push_back({{id}, "its skill's hit", Hit(Source(skill)), 150});
        // The contrast is skill 1000, except for the crystal that belongs to 1000, which is tried
        // with 2000.
        c.push_back({{id}, "another skill's hit", Hit(Source(skill == 1000 ? 2000 : 1000)), 100});
    }
    const std::pair<int, DamageTypeEnum> types[] = {{14, DamageTypeEnum::Bing},  {15, DamageTypeEnum::Huo},
                                                    {16, DamageTypeEnum::Dian},  {17, DamageTypeEnum::Feng},
                                                    {18, DamageTypeEnum::WuLi},  {19, DamageTypeEnum::NengLiang},
                                                    {20, DamageTypeEnum::Weapon}};
    // Every kind here stands for six ids, its own and those of the five later runs.
    for (auto [id, type] : types) {
        c.push_back({Run12(id), "its damage type",
                     Hit(With([type](DamageContext& h, auto&, auto&) { h.DamageType = type; })), 150});
        // The contrast type is Huo, or Bing for the crystal whose own type is Huo, so it cannot
        // match by accident.
        c.push_back({Run12(id), "another type", Hit(With([type](DamageContext& h, auto&, auto&) {
                         h.DamageType = type == DamageTypeEnum::Huo ? DamageTypeEnum::Bing : DamageTypeEnum::Huo;
                     })),
                     100});
    }
    // One hook with the crystals that change it, each paired with the row it answers to.
    struct RowCase {
        RowHook Hook;
        std::vector<std::pair<int, int>> IdRow;
    };
    const RowCase rows[] = {
        {&M::OnModifyDuration, {{172, 6000}, {203, 12000}, {218, 15000}}},
        {&M::OnModifyPuncture, {{141, 1000}, {178, 7010}, {189, 9000}}},
        {&M::OnModifyReduceSpeedTime, {{144, 2000}, {156, 4000}, {164, 5002}}},
        {&M::OnModifyMaBiTime, {{151, 3000}, {184, 8000}}},
        {&M::OnModifyZhiMangTime, {{195, 10011}}},
        {&M::OnModifyVertigoTime, {{194, 10000}, {201, 11003}}},
        {&M::OnModifyEffectValue,
         {{159, 4004}, {162, 5007}, {165, 5004}, {166, 5011}, {188, 9008}, {217, 15003}, {220, 15007}}},
        {&M::OnModifyIgnitionTime, {{205, 12004}}},
        {&M::OnModifyLaunchNum, {{145, 2000}, {149, 3010}, {154, 3000}}},
    };
    for (const auto& r : rows)
        for (auto [id, row] : r.IdRow) {
            // P1 is added as it stands: 10 + 0.5, not 100 · P1 points and not a percentage.
            c.push_back({{id}, "its row", OfRow(r.Hook, row), 10.5f});
            // Row 2000 is the contrast, or 1000 for crystals such as 144 and 145 that belong to
            // 2000.
            c.push_back({{id}, "another row", OfRow(r.Hook, row == 2000 ? 1000 : 2000), 10});
        }
    for (auto [id, row] : std::vector<std::pair<int, int>>{
             {155, 4002}, {168, 6011}, {169, 6010}, {176, 7007}, {183, 8010}, {187, 9002}, {208, 12007}}) {
        // A chance counts in points, so P1 = 0.5 adds 50 to the 10. Another row, or none, must
        // leave 10.
        c.push_back({{id}, "its row's chance", Prop(row), 60});
        c.push_back({{id}, "another row's chance", Prop(2000), 10});
        c.push_back({{id}, "no row (the boss bolt)", Prop(0), 10});
    }
    for (auto [id, skill] : std::vector<std::pair<int, int>>{{146, 2000},
                                                             {150, 3000},
                                                             {157, 4000},
                                                             {161, 5000},
                                                             {167, 6000},
                                                             {173, 7000},
                                                             {179, 8000},
                                                             {185, 9000},
                                                             {191, 10000},
                                                             {197, 11000},
                                                             {204, 12000},
                                                             {209, 13000},
                                                             {215, 15000}}) {
        // P1 is taken off as seconds: 10 - 0.5 = 9.5. The table above also covers 146 from a base
        // of 0.3, where the same step would end below zero and stops at 0.
        c.push_back({{id}, "its skill's cooldown", Learned(CoolDown, skill), 9.5f});
        // Skill 2000 is the contrast, or 3000 for the crystal that belongs to 2000.
        c.push_back({{id}, "another skill's cooldown", Learned(CoolDown, skill == 2000 ? 3000 : 2000), 10});
    }
    return c;
}

TEST_F(PlainCrystalTest, EachPlainCrystalChangesItsNumberUnderItsCondition) {
    for (const auto& c : Cases()) {
        for (int id : c.Ids) {
            // The class is fetched through the factory by id, so this also tests that each id is
            // registered to a class that behaves as its case says.
            auto g = Group(id, {0.5f, 0.25f});
            EXPECT_NEAR(c.Get(*this, *g->JingShiModifier, *g), c.Expected, 1e-3)
                << id << " (" << ClassName(*g->JingShiModifier) << "): " << c.Rule;
        }
    }
}

// Which parameters change a class's numbers, found by moving each one, must be what the data check asks
// the rows to give.
TEST_F(PlainCrystalTest, TheDataChecksReadTableIsWhatEachClassReads) {
    // Crystal id to the parameter positions that changed a result in at least one of its cases. A
    // case whose condition is not met shows nothing, so the sets are joined over all cases of an
    // id.
    std::map<int, std::set<int>> read;
    for (const auto& c : Cases()) {
        for (int id : c.Ids) {
            auto base = Group(id, {0.5f, 0.25f});
            const float plain = c.Get(*this, *base->JingShiModifier, *base);
            // Creates the entry even if no parameter turns out to matter. Such a crystal is then
            // compared as an empty set and still counted at the end.
            read[id];
            for (int i : {0, 1}) {
                // Moves one parameter by half and keeps the other: 0.5 to 0.75, or 0.25 to 0.375.
                auto moved = Group(id, {i == 0 ? 0.75f : 0.5f, i == 1 ? 0.375f : 0.25f});
                // The limit has to stay below the weakest effect in the table. For crystal 198, P2
                // moves the result from 10.025 to 10.0375, a difference of 0.0125.
                if (std::fabs(c.Get(*this, *moved->JingShiModifier, *moved) - plain) > 1e-4f) read[id].insert(i);
            }
        }
    }
    for (const auto& [id, parts] : read) {
        // The generated table gives a number of leading parameters, so 1 means {0} and 2 means {0,
        // 1}. A class that reads the second without the first cannot match.
        const int expected = cfg::JingShiParamPartsRead(cfg::JingShiParamReadOf(id));
        std::set<int> want;
        for (int i = 0; i < expected; ++i) want.insert(i);
        EXPECT_EQ(parts, want) << "crystal " << id;
    }
    std::string ids;
    for (const auto& [id, parts] : read) ids += std::to_string(id) + " ";
    // Pins the coverage: a crystal dropped from Cases() or newly added there changes the count,
    // which must then be updated along with it.
    EXPECT_EQ(read.size(), 172u) << "every plain crystal has a case: " << ids;
}

TEST_F(PlainCrystalTest, CrystalThreeDrawsFromMinusPointTwoToP1OnTheBattlesGenerator) {
    auto g = Group(3, {0.5f});
    // Same seed as the one Hit sets, so this generator's first draw is the one the crystal will
    // get.
    eng::Random mirror(20261229);
    const float first = mirror.Range(-0.2f, 0.5f);
    const Getter skillHit = Hit({Kind::Plain, 1000, 0, nullptr});
    EXPECT_NEAR(skillHit(*this, *g->JingShiModifier, *g), 100 * (1 + first), 1e-3);
    // From here the generator runs on without reseeding. That is why the loop builds its hits by
    // hand: calling Hit would restart it and give the same draw 400 times.
    B.Rng = eng::Random(5);
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) {
        Fighter unit = Make(1000, "Z", Kind::Zombie);
        DamageContext hit(Row(2000), CrystalTest::Record(Kind::Plain), 100);
        hit.SetTo(*unit.C);
        g->JingShiModifier->OnModifyDamage(*g, hit);
        const float out = hit.Damage.Update();
        EXPECT_GE(out, 80 - 1e-3);
        EXPECT_LE(out, 150 + 1e-3);
        // Sorts results into seven bins ten wide, 80 to 150. A result of exactly 150 would fall in
        // an eighth, so min puts it in the last.
        seen.insert(std::min(6, static_cast<int>((out - 80) / 10)));
        eng::Object::Destroy(unit.Object);
    }
    EXPECT_EQ(seen.size(), 7u) << "draws over the whole range, 80 to 150";
}

TEST_F(PlainCrystalTest, ChainCrystalAboveSixTenthsLowersTheDamage) {
    B.Choose(3000);
    // The outcomes fit 60 - 100 · P1: +10 at P1 = 0.5 in the table, -20 at 0.8 here. The skill
    // must be chosen first, or the hit would stay at 100.
    auto g = Group(152, {0.8f});
    EXPECT_NEAR(Hit(Source(3000))(*this, *g->JingShiModifier, *g), 80, 1e-3) << "PctAdd -20";
}

TEST_F(PlainCrystalTest, OnlyTheLargestSentBackCutCounts) {
    auto big = Group(224, {0.5f}), small = Group(224, {0.25f});
    Fighter unit = Make(1000, "Wall");
    DamageContext hit(0, Record(Kind::Zombie), 100);
    hit.SetTo(*unit.C);
    hit.IsRebound = true;
    // Small, big, small tests both directions: a larger cut replaces a smaller one, and a smaller
    // one arriving later does not replace the larger. Added up, 25 + 50 + 25 would leave nothing
    // of the hit.
    small->JingShiModifier->OnModifyZombieDamage(*small, hit);
    big->JingShiModifier->OnModifyZombieDamage(*big, hit);
    small->JingShiModifier->OnModifyZombieDamage(*small, hit);
    EXPECT_FLOAT_EQ(hit.Damage.Update(), 50) << "-50 under key \"224\", not -100";
}

}  // namespace
}  // namespace crystals
