/*
 * Checks which sub-skills a chosen skill offers, where its starting values come from, and how
 * registered modifiers and crystals change its derived numbers. Battle.Choose yields the
 * SkillChooseInfo under test; its answers then depend on the picks in SubIdToNum, on a Gates
 * object registered with SkillFactory and on crystals added to the battle. Further tests cover the
 * timing of interval damage, the cooldown events a trigger sends to the battle, and crystal
 * parameter lookup. Registration, the battle's player and the time scale are shared state, so
 * set-up order matters.
 */
#include <algorithm>

#include "Gen/CfgSkill.h"
#include "Main/Fight/Skill/SkillIntervalDamageMono.h"
#include "Main/Fight/Skill/SkillTrigger.h"
#include "Save/SkillInst.h"
#include "support/UnitsFixture.h"

namespace units {
namespace {

bool Has(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// Scriptable skill modifier. A test keeps its own pointer and flips the fields after registering,
// and the next query sees the change. The shoot number and cooldown changes have no switch: they
// apply wherever this is registered.
class Gates : public SkillModifier {
public:
    bool Allow = true, Waive = false;
    // Negative means the launch size is left alone; zero is a real size and would replace the
    // base.
    float Size = -1;
    bool CanChoose(SkillChooseInfo&, const cfg::CfgSkill&) override { return Allow; }
    bool CheckPrevSkill(SkillChooseInfo&, const cfg::CfgSkill&) override { return Waive; }
    void OnModifySize(SkillChooseInfo&, FloatNumeric& n) override {
        if (Size >= 0) n.SetBase(Size);
    }
    void OnModifyShootNum(SkillChooseInfo&, FloatNumeric& n) override { n.AddModifier(ModifierType::PctAdd, -50.0f); }
    void OnModifyCoolDown(SkillChooseInfo&, FloatNumeric& n) override { n.AddModifier(ModifierType::Add, 1.0f); }
};

// Adds one launch and halves the cooldown. Being a percentage, the cooldown change exposes whether
// it runs before or after the flat second that Gates adds.
class CrystalCounts : public JingShiModifier {
public:
    void OnModifyLaunchContinuousNum(JingShiCombineInst&, FloatNumeric& n) override {
        n.AddModifier(ModifierType::Add, 1.0f);
    }
    void OnModifySkillCoolDown(JingShiCombineInst&, FloatNumeric& n) override {
        n.AddModifier(ModifierType::PctAdd, -50.0f);
    }
};

class Ticker : public SkillIntervalDamageMono {
public:
    int Calls = 0;

protected:
    void OnCauseDamage() override { ++Calls; }
};

}  // namespace

TEST_F(UnitsTest, SubSkillOffersFollowPicksPrerequisitesAndTheModifier) {
    auto& gun = Battle.Choose(14000);
    auto ids = gun.CanChooseSubSkillIds();
    EXPECT_FALSE(Has(ids, 14019)) << "never offered";
    EXPECT_FALSE(Has(ids, 14000));
    EXPECT_TRUE(Has(ids, 14001));
    // Ascending ids stand in for table order here, so a container that shuffles the rows would
    // fail.
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end())) << "table order";
    EXPECT_FALSE(Has(ids, 14007)) << "needs 14005";
    EXPECT_TRUE(Has(ids, 14002));

    // Writing the counts directly skips the normal pick path, so only the offer rules are under
    // test: key is the sub-skill id, value the times it was taken.
    gun.SubIdToNum[14005] = 1;
    gun.SubIdToNum[14002] = 1;  // taken its one time
    gun.SubIdToNum[14001] = 2;  // of three
    ids = gun.CanChooseSubSkillIds();
    EXPECT_TRUE(Has(ids, 14007));
    EXPECT_FALSE(Has(ids, 14008)) << "needs 14007";
    EXPECT_FALSE(Has(ids, 14002));
    EXPECT_TRUE(Has(ids, 14001));
    // The level sums the picks, repeats included: 1 + 1 + 2 = 4.
    EXPECT_EQ(gun.Level(), 4);
    EXPECT_EQ(gun.ChooseNum(14001), 2);
    EXPECT_EQ(gun.ChooseNum(14003), 0);

    auto gates = std::make_shared<Gates>();
    SkillFactory::RegisterSkillModifier(14000, gates);
    // The modifier was registered after the gun was chosen and still counts, so it is looked up at
    // query time. 14007 is still not picked, so only the waiver can let 14008 through.
    gates->Waive = true;
    EXPECT_TRUE(Has(gun.CanChooseSubSkillIds(), 14008)) << "the modifier waives prerequisites";
    // Waive is still true here, which shows that a refusal outranks a waiver.
    gates->Allow = false;
    EXPECT_TRUE(gun.CanChooseSubSkillIds().empty()) << "the modifier refuses every row";
}

TEST_F(UnitsTest, APrerequisiteOfAnotherMainSkillNeedsThatSkillChosen) {
    auto& fire = Battle.Choose(1000);
    EXPECT_FALSE(Has(fire.CanChooseSubSkillIds(), 1006));  // 1006 needs 1004
    fire.SubIdToNum[1004] = 1;
    EXPECT_TRUE(Has(fire.CanChooseSubSkillIds(), 1006));
    EXPECT_TRUE(SkillChooseInfo::isSkillChoose(1000));
    EXPECT_FALSE(SkillChooseInfo::isSkillChoose(2000));
    EXPECT_FALSE(SkillChooseInfo::isSkillChoose(2001));
}

TEST_F(UnitsTest, StartingValuesComeFromThePlayersRecordFirst) {
    const auto& row = Base::Util::TablesUtil::Tables().TbSkill().Get(1000);
    EXPECT_FLOAT_EQ(SkillChooseInfo(1000).CoolDownTime(), row.CoolDown) << "no record: the row";
    auto& player = GameRuntimeData::CreateNew();
    Battle.Player = &player;
    auto owned = player.Skill(1000);
    // The same pointer goes into the list and into owned, because the test later compares record
    // identity and not just values.
    if (!owned) player.SkillInsts.push_back(owned = std::make_shared<SkillInst>(1000));
    // Stops at level 5 or as soon as LevelUp refuses, so a refused level-up cannot make this loop
    // forever.
    while (owned->Level < 5 && owned->LevelUp()) {}
    SkillChooseInfo info(1000);
    EXPECT_FLOAT_EQ(info.CoolDownTime(), owned->CoolDown());
    EXPECT_EQ(info.SkillInst(), owned);
    EXPECT_EQ(SkillChooseInfo(2000).SkillInst()->Level, 1) << "a fresh record when the player has none";
    EXPECT_FLOAT_EQ(SkillChooseInfo(14000).CoolDownTime(), 0.0f) << "the gun line has no starting values";
    // Asking for the main id 14000 resolves to row 14001.
    EXPECT_EQ(SkillChooseInfo(14000).Skill().Id, 14001);
}

TEST_F(UnitsTest, DerivedNumbersPassTheModifiersThenTheCrystals) {
    auto gates = std::make_shared<Gates>();
    SkillFactory::RegisterSkillModifier(1000, gates);
    Battle.AddCrystal(std::make_shared<CrystalCounts>());
    auto& info = Battle.Choose(1000);
    const float cd = Base::Util::TablesUtil::Tables().TbSkill().Get(1000).CoolDown;
    // The flat second comes first, then the halving: a cooldown of 4 would give (4 + 1) * 0.5 =
    // 2.5, whereas the opposite order would give 3.
    EXPECT_FLOAT_EQ(info.CoolDownTime(), (cd + 1.0f) * 0.5f);
    EXPECT_EQ(info.ShootNum(5), 2) << "2.5 rounds to even";
    EXPECT_EQ(info.ShootNum(7), 4) << "3.5 rounds to even";
    EXPECT_EQ(info.LaunchContinuousNum(1), 2);
    // 0.125 and 0.375 are exact in binary, so both are true ties at two decimals. They go to the
    // even digit, 0.12 and 0.38; rounding half up would give 0.13 for the first.
    gates->Size = 0.125f;
    EXPECT_FLOAT_EQ(info.LaunchSize(1), 0.12f);
    gates->Size = 0.375f;
    EXPECT_FLOAT_EQ(info.LaunchSize(1), 0.38f);
    SkillChooseInfo unchosen(1000);
    // Gates is registered for 1000 only. For 3000 the value comes back as it went in, where the
    // halving would have made it 2.
    EXPECT_EQ(SkillFactory::CallModifierValueInt(5, 3000, [](auto& m, auto& i, auto& n) { m.OnModifyShootNum(i, n); }),
              5);
}

TEST_F(UnitsTest, IntervalComponentActsAtOnceThenEveryIntervalUntilDestroyed) {
    Unit u = MakeUnit();
    // The component sits on a named effect child, so removing that effect later is what ends the
    // ticking.
    auto* holder = u.C().AddEffectChild("tick");
    auto* ticker = holder->AddComponent<Ticker>();
    ticker->Set(u.C(), 1.0f);
    EXPECT_EQ(ticker->Calls, 0) << "never inside Set";
    // Far shorter than the 1 s interval, so a call by now can only be the immediate first one.
    Run(0.05);
    EXPECT_EQ(ticker->Calls, 1);
    Run(1.0);
    EXPECT_EQ(ticker->Calls, 2);
    // The interval counts scaled time: three seconds at scale 0 add no call, and the wait resumes
    // once the scale is back at 1.
    eng::Time::SetTimeScale(0);
    Run(3.0);
    EXPECT_EQ(ticker->Calls, 2);
    eng::Time::SetTimeScale(1);
    Run(1.0);
    EXPECT_EQ(ticker->Calls, 3);
    u.C().RemoveEffectObject("tick", 0);
    // From here only the unit is asked, since ticker may point to a destroyed component.
    Run(3.0);
    EXPECT_FALSE(u.C().HasEffectObject("tick"));
}

TEST_F(UnitsTest, TriggerReportsItsCooldownsToTheBattle) {
    struct Events : TestBattle {
        std::vector<std::tuple<int, float, float>> Cool;
        void OnSkillCoolDown(int id, float full, float rest) override { Cool.emplace_back(id, full, rest); }
    } battle;  // installed over the fixture's battle for this test
    auto& info = battle.Choose(1000);
    auto* go = eng::GameObject::Create(SkillTrigger::ObjectName(1000));
    EXPECT_EQ(go->Name(), "SkillTrigger-1000");
    auto* trigger = go->AddComponent<SkillTrigger>();
    trigger->StartTrigger(info, 0.0f);
    EXPECT_FALSE(trigger->IsCoolingDown());
    // A remaining time above zero resumes a cooldown already under way, whereas 0 above left the
    // trigger ready.
    trigger->StartTrigger(info, 1.0f);
    EXPECT_TRUE(trigger->IsCoolingDown());
    EXPECT_TRUE(battle.Cool.empty()) << "a restored cooldown goes on quietly";
    trigger->StartCoolDown();
    ASSERT_EQ(battle.Cool.size(), 1u);
    EXPECT_EQ(std::get<0>(battle.Cool[0]), 1000);
    EXPECT_FLOAT_EQ(std::get<1>(battle.Cool[0]), info.CoolDownTime());
    // Full and remaining time are equal because the event is sent at the very start of the
    // cooldown.
    EXPECT_FLOAT_EQ(std::get<2>(battle.Cool[0]), info.CoolDownTime());
}

}  // namespace units

namespace units {

TEST_F(UnitsTest, CrystalGroupParametersByIndex) {
    JingShiCombineInst group;
    group.Params = {0.1f, 3.0f};
    EXPECT_FLOAT_EQ(group.QualityParam(), 0.1f);
    EXPECT_FLOAT_EQ(group.QualityParamEx(1), 3.0f);
    EXPECT_FLOAT_EQ(group.QualityParamEx(2), 0.0f) << "a crystal with fewer parameters";
    // A negative index gets the same 0 as one past the end, so callers need no range check of
    // their own.
    EXPECT_FLOAT_EQ(group.QualityParamEx(-1), 0.0f);
}

}  // namespace units
