/*
 * Tests how SkillFactory passes a value through the hooks for a skill: the skill's own modifier,
 * the battle's global modifier, then the weapon's skill. Small stubs change the FloatNumeric they
 * are handed, and GunBattle supplies the weapon id, the chosen skill and the global modifier.
 * Registrations and the installed battle are shared static state, so the tests that install a
 * battle uninstall it and call Init again at the end.
 */
#include <gtest/gtest.h>

#include "Main/Fight/BattleState.h"
#include "Main/Fight/JingShi/JingShiDamageModifiers.h"
#include "Main/Fight/Skill/SkillFactory.h"

using namespace Main::Fight;

namespace {

class PlusTen : public SkillModifier {
public:
    void OnModifyDamage(SkillChooseInfo&, FloatNumeric& n) override { n.AddModifier(ModifierType::Add, 10.0f); }
};

class DoubleWeapon : public WeaponSkill {
public:
    void OnModifyDamage(SkillChooseInfo&, FloatNumeric& n) override { n.AddModifier(ModifierType::PctAdd, 100.0f); }
};

// Base operations whose order changes the result.
class AddToBase : public WeaponSkill {
public:
    explicit AddToBase(float v) : _v(v) {}
    void OnModifyDamage(SkillChooseInfo&, FloatNumeric& n) override { n.AddBase(_v); }

private:
    float _v;
};

class TripleBase : public SkillModifier {
public:
    // Triples the base as it stands when the hook runs, so earlier additions are multiplied and
    // later ones are not.
    void OnModifyDamage(SkillChooseInfo&, FloatNumeric& n) override { n.SetBase(n.baseValue * 3.0f); }
};

// A battle with weapon 8 whose only chosen skill is the gun line 14000, with one global modifier.
struct GunBattle : BattleState {
    // Both pointers are borrowed from the test's stack and must outlive the installed battle.
    GunBattle(Main::Fight::SkillChooseInfo* g, SkillModifier* m) : gun(g), global(m) {}
    Main::Fight::SkillChooseInfo* gun;
    SkillModifier* global;
    int WeaponId() const override { return 8; }
    Main::Fight::SkillChooseInfo* SkillChooseInfo(int id) const override { return id == 14000 ? gun : nullptr; }
    SkillModifier* GlobalSkillModifier(int id) const override { return id == 14000 ? global : nullptr; }
};

}  // namespace

TEST(SkillFactory, HooksRunSkillThenGlobalThenWeapon) {
    SkillFactory::Init();
    SkillFactory::RegisterSkillModifier(14000, std::make_shared<AddToBase>(10.0f));
    SkillFactory::RegisterWeaponSkill(8, std::make_shared<AddToBase>(1.0f));
    TripleBase global;
    SkillChooseInfo gun;
    gun.Id = 14000;
    GunBattle battle{&gun, &global};
    BattleState::Install(&battle);
    // The skill makes 5 into 15, the global modifier makes that 45, and the weapon adds 1 for 46.
    auto hook = [](SkillModifier& m, SkillChooseInfo& info, FloatNumeric& n) { m.OnModifyDamage(info, n); };
    // Any other order gives 26, 28 or 48.
    EXPECT_FLOAT_EQ(SkillFactory::CallModifierValue(5.0f, 14000, hook), (5.0f + 10.0f) * 3.0f + 1.0f);
    // Uninstall before battle leaves scope, or the static pointer would dangle.
    BattleState::Uninstall(&battle);
    SkillFactory::Init();
}

TEST(SkillFactory, UnregisteredIdsGetNeutralHooks) {
    SkillFactory::Init();
    // Ids without a registration share one neutral object, so it must not hold state for a single
    // skill.
    EXPECT_EQ(&SkillFactory::SkillModifier(1), &SkillFactory::SkillModifier(2));
    EXPECT_NE(SkillFactory::HouseEquipModifier(1), nullptr);
    EXPECT_NE(SkillFactory::HouseEquipSkillModifier(1), nullptr);
    auto a = SkillFactory::JingShiModifier(300), b = SkillFactory::JingShiModifier(300);
    EXPECT_NE(a, b);  // a new object per call
    EXPECT_NE(dynamic_cast<JingShi1Modifier*>(a.get()), nullptr);
}

TEST(SkillFactory, CallModifierValueRunsSkillGlobalAndWeaponHooks) {
    SkillFactory::Init();
    SkillFactory::RegisterSkillModifier(14000, std::make_shared<PlusTen>());
    SkillFactory::RegisterWeaponSkill(8, std::make_shared<DoubleWeapon>());
    PlusTen global;
    SkillChooseInfo gun;
    gun.Id = 14000;
    GunBattle battle{&gun, &global};
    BattleState::Install(&battle);
    auto hook = [](SkillModifier& m, SkillChooseInfo& info, FloatNumeric& n) { m.OnModifyDamage(info, n); };
    // Both additions land in one bucket before the percentage applies, so this result, unlike the
    // base operations above, does not depend on hook order.
    EXPECT_FLOAT_EQ(SkillFactory::CallModifierValue(5.0f, 14000, hook), (5.0f + 20.0f) * 2.0f);
    EXPECT_FLOAT_EQ(SkillFactory::CallModifierValue(5.0f, 1000, hook), 5.0f);  // not chosen: unchanged
    SkillChooseInfo other;
    other.Id = 1000;  // one hook call: its neutral modifier
    // The lambda ignores the modifier it gets and adds 1.5 per call. One call gives 2.5, while a
    // second would give 4.
    EXPECT_EQ(SkillFactory::CallModifierValueInt(
                  1, &other,
                  [](SkillModifier&, SkillChooseInfo&, FloatNumeric& n) { n.AddModifier(ModifierType::Add, 1.5f); }),
              2);  // 2.5 rounds to even
    BattleState::Uninstall(&battle);
    SkillFactory::Init();
}
