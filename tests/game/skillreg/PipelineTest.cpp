// The registries' fallbacks and the modifier pipeline: family, then global, then (14000) the weapon skill.
#include "Main/Fight/HouseEquip/HouseEquipEmptyModifier.h"
#include "Main/Fight/JingShi/JingShiDamageModifiers.h"
#include "Main/Fight/Skill/EmptySkill.h"
#include "Main/Fight/Skill/SkillZcModifier.h"
#include "support/SkillRegFixture.h"

namespace skillreg {
namespace {

// Checks how SkillFactory finds modifiers and in what order it runs them on a number. The
// registries are shared by all callers, so tests register spies that write to a log and add 1 to a
// duration; the result tells how many ran and the log in which order. A SkillBattle object makes a
// battle current for its lifetime, and learned skills, global modifiers and the weapon come from
// it. DurationHook is the hook most tests send through the pipeline.
const SkillFactory::ModifierHook DurationHook = [](SkillModifier& m, SkillChooseInfo& i, FloatNumeric& n) {
    m.OnModifyDuration(i, n);
};

// The fallbacks differ in ownership. Skill modifiers share a single empty object, whereas crystals
// and unregistered house equipment get a new object per lookup, so state kept in one cannot leak
// into another.
TEST_F(SkillRegTest, UnregisteredIdsGetTheFallbacks) {
    SkillModifier& empty = SkillFactory::SkillModifier(999);
    EXPECT_NE(dynamic_cast<EmptySkill*>(&empty), nullptr);
    EXPECT_EQ(&empty, &SkillFactory::SkillModifier(4009)) << "one shared empty modifier";
    SkillChooseInfo info(1000);
    EXPECT_TRUE(empty.CanChoose(info, Row(1001)));
    EXPECT_FALSE(empty.CheckPrevSkill(info, Row(1001)));

    Log log;
    auto discs = std::make_shared<SpyModifier>("discs", log);
    SkillFactory::RegisterSkillModifier(4010, discs);
    EXPECT_EQ(&SkillFactory::SkillModifier(4010), discs.get());
    EXPECT_EQ(&SkillFactory::SkillModifier(4009), &empty);

    // Neither id is registered at this point, so both must fall back to JingShi1Modifier, with two
    // lookups giving two objects.
    for (int id : {0, 237}) {
        auto a = SkillFactory::JingShiModifier(id), b = SkillFactory::JingShiModifier(id);
        EXPECT_NE(dynamic_cast<JingShi1Modifier*>(a.get()), nullptr) << id;
        EXPECT_NE(a, b) << id;
    }
    // A type local to the test: a successful cast to it can come from nothing but the factory
    // registered on the next line.
    struct Kind12 : JingShiModifier {};
    SkillFactory::RegisterJingShiModifier(12, [] { return std::make_shared<Kind12>(); });
    auto a = SkillFactory::JingShiModifier(12), b = SkillFactory::JingShiModifier(12);
    EXPECT_NE(dynamic_cast<Kind12*>(a.get()), nullptr);
    EXPECT_NE(a, b) << "a new object of the registered class per lookup";

    auto d1 = SkillFactory::HouseEquipModifier(16), d2 = SkillFactory::HouseEquipModifier(16);
    EXPECT_NE(dynamic_cast<HouseEquipEmptyModifier*>(d1.get()), nullptr);
    EXPECT_NE(d1, d2);
    auto s1 = SkillFactory::HouseEquipSkillModifier(3), s2 = SkillFactory::HouseEquipSkillModifier(3);
    EXPECT_NE(dynamic_cast<HouseEquipSkillEmptyModifier*>(s1.get()), nullptr);
    EXPECT_NE(s1, s2);
    auto device = std::make_shared<HouseEquipModifier>();
    SkillFactory::RegisterHouseEquipModifier(1, device);
    EXPECT_EQ(SkillFactory::HouseEquipModifier(1), device) << "registered devices are shared";

    // Init drops what the test registered and installs the game's own modifiers. discs is still
    // held here, so its address cannot be reused by the new 4010 modifier and the comparison stays
    // meaningful. The shared empty modifier keeps its address throughout.
    SkillFactory::Init();
    EXPECT_NE(&SkillFactory::SkillModifier(4010), discs.get()) << "Init empties and refills the registries";
    EXPECT_NE(dynamic_cast<SkillZc4010Modifier*>(&SkillFactory::SkillModifier(4010)), nullptr);
    EXPECT_EQ(&SkillFactory::SkillModifier(4009), &empty);
}

TEST_F(SkillRegTest, WeaponSkillFollowsTheBattlesWeapon) {
    Log log;
    auto gun8 = std::make_shared<SpyModifier>("weapon8", log);
    SkillFactory::RegisterWeaponSkill(8, gun8);
    // Taken before a battle exists, to be compared later with what an unknown weapon gets: both
    // must be the same fallback object.
    WeaponSkill& outside = SkillFactory::WeaponSkill();
    EXPECT_NE(dynamic_cast<EmptyWeaponSkill*>(&outside), nullptr) << "no battle";
    SkillBattle battle;
    // No weapon has been set on the battle, so this also relies on SkillBattle starting with
    // weapon 8.
    EXPECT_EQ(&SkillFactory::WeaponSkill(), gun8.get());
    battle.Weapon = 99;  // no skill is registered for this id
    EXPECT_EQ(&SkillFactory::WeaponSkill(), &outside) << "a weapon without a skill";
}

TEST_F(SkillRegTest, HooksRunFamilyThenGlobalThenWeapon) {
    Log log;
    SkillFactory::RegisterSkillModifier(14000, std::make_shared<SpyModifier>("family", log));
    SkillFactory::RegisterSkillModifier(1000, std::make_shared<SpyModifier>("fire", log));
    SkillFactory::RegisterWeaponSkill(8, std::make_shared<SpyModifier>("weapon", log));
    SkillBattle battle;
    battle.AddGlobalSkillModify(14000, std::make_shared<SpyModifier>("global", log));
    battle.AddGlobalSkillModify(1000, std::make_shared<SpyModifier>("fireGlobal", log));
    // Lookup by id goes through the battle's learned skills, so without these two calls the value
    // would come back unchanged and no spy would run.
    battle.Learn(14000);
    battle.Learn(1000);

    // Three spies add 1 each, 5 to 8. For 1000 the weapon skill stays out although it is
    // registered, so two spies give 7.
    EXPECT_FLOAT_EQ(SkillFactory::CallModifierValue(5.0f, 14000, DurationHook), 8.0f);
    EXPECT_EQ(log, (Log{"family:Duration", "global:Duration", "weapon:Duration"}));
    log.clear();
    EXPECT_FLOAT_EQ(SkillFactory::CallModifierValue(5.0f, 1000, DurationHook), 7.0f);
    EXPECT_EQ(log, (Log{"fire:Duration", "fireGlobal:Duration"})) << "the weapon skill only for 14000";
    log.clear();

    int calls = 0;
    // Counts calls instead of changing the value, which tells a skipped hook apart from one that
    // ran and did nothing. An unlearned id and a null info must both skip it.
    const SkillFactory::ModifierHook counting = [&](SkillModifier&, SkillChooseInfo&, FloatNumeric&) { ++calls; };
    EXPECT_FLOAT_EQ(SkillFactory::CallModifierValue(5.0f, 2000, counting), 5.0f) << "not learned";
    EXPECT_EQ(SkillFactory::CallModifierValueInt(5, 2000, counting), 5);
    EXPECT_FLOAT_EQ(SkillFactory::CallModifierValue(5.0f, nullptr, counting), 5.0f);
    EXPECT_EQ(calls, 0);
    SkillChooseInfo plain(2000);
    EXPECT_FLOAT_EQ(SkillFactory::CallModifierValue(5.0f, &plain, DurationHook), 5.0f) << "no hook changes it";
}

// Weapon 8's skill is registered but no battle is current, so it must not run: 5 becomes 6, not 7.
// A lookup by id finds nothing learned and returns its input.
TEST_F(SkillRegTest, WithoutABattleOnlyTheFamilyModifierRuns) {
    Log log;
    SkillFactory::RegisterSkillModifier(14000, std::make_shared<SpyModifier>("family", log));
    SkillFactory::RegisterWeaponSkill(8, std::make_shared<SpyModifier>("weapon", log));
    SkillChooseInfo gun(14000);
    EXPECT_FLOAT_EQ(SkillFactory::CallModifierValue(5.0f, &gun, DurationHook), 6.0f);
    EXPECT_EQ(log, (Log{"family:Duration"}));
    log.clear();
    EXPECT_FLOAT_EQ(SkillFactory::CallModifierValue(5.0f, 14000, DurationHook), 5.0f) << "by id: nothing learned";
    EXPECT_EQ(SkillFactory::CallModifierValueInt(5, 14000, DurationHook), 5);
    EXPECT_TRUE(log.empty());
    EXPECT_FLOAT_EQ(gun.Duration(), 1.0f) << "a derived number outside a battle: family only, no crystals";
}

// Ties go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4, where std::round would give 3 for
// the first. The values 2.4999 and 2.5001 show that anything off the tie rounds to the nearest
// integer.
TEST_F(SkillRegTest, IntFormsRoundHalfToEven) {
    SkillChooseInfo info(2000);
    for (auto [to, expected] : std::vector<std::pair<float, int>>{
             {2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {0.5f, 0}, {1.5f, 2}, {2.4999f, 2}, {2.5001f, 3}}) {
        // Overwrites the base, so the 5 passed in below has no part in the result.
        const SkillFactory::ModifierHook set = [to](SkillModifier&, SkillChooseInfo&, FloatNumeric& n) {
            n.SetBase(to);
        };
        EXPECT_EQ(SkillFactory::CallModifierValueInt(5, &info, set), expected) << to;
    }
}

TEST_F(SkillRegTest, ALaterGlobalModifierUnderOneKeyReplacesTheEarlier) {
    Log log;
    auto chariot = std::make_shared<SpyModifier>("chariot4009", log);
    auto plane = std::make_shared<SpyModifier>("plane10012", log);
    {
        // The inner block ends this battle before the next one is created, so the later null check
        // shows that global modifiers go with their battle.
        SkillBattle battle;
        battle.Learn(10000);
        battle.AddGlobalSkillModify(10000, chariot);
        battle.AddGlobalSkillModify(10000, plane);
        EXPECT_EQ(battle.GlobalSkillModifier(10000), plane.get());
        SkillFactory::CallModifierValue(1.0f, 10000, DurationHook);
        EXPECT_EQ(log, (Log{"plane10012:Duration"}));
        EXPECT_EQ(battle.GlobalSkillModifier(4000), nullptr);
    }
    SkillBattle next;
    EXPECT_EQ(next.GlobalSkillModifier(10000), nullptr) << "every battle starts without global modifiers";
    // The same two modifiers in reverse order: the last one added wins, whichever it is.
    next.AddGlobalSkillModify(10000, plane);
    next.AddGlobalSkillModify(10000, chariot);
    EXPECT_EQ(next.GlobalSkillModifier(10000), chariot.get());
}

}  // namespace
}  // namespace skillreg
