// The crystal registry, the classes that change nothing yet, and the wall-loss trigger base.
#include <set>

#include "Base/Util/TablesUtil.h"
#include "Gen/CfgSkill.h"
#include "Main/Fight/JingShi/JingShiHouseReduceBloodTriggerSkillModifierBase.h"
#include "Main/Fight/JingShi/JingShiRegistry.h"
#include "Save/JingShiInst.h"
#include "game/crystals/CrystalFixture.h"

namespace crystals {
namespace {

// The class each id should get.
std::map<int, std::string> ExpectedClasses() {
    // The id groups below don't overlap: 23 + 22 + 90 + 60 + 14 + 1 + 6 + 1 + 19 makes 236. If an
    // edit assigns an id twice, the later line silently overwrites the earlier one and the map's
    // size falls below 236, which the size check in the first test catches.
    std::map<int, std::string> want;
    auto own = [&](int id) { want[id] = "JingShi" + std::to_string(id) + "Modifier"; };
    for (int id = 1; id <= 23; ++id) own(id);
    for (int id : {26, 27, 48, 49, 73, 74, 76, 77, 78, 79, 94, 95, 97, 101, 102, 117, 118, 123, 124, 233, 235, 236})
        own(id);
    for (int id = 137; id <= 226; ++id) own(id);
    // Five blocks of twelve ids reuse the classes 12 to 23 in order: 35 gets class 12, 46 gets
    // class 23, and 57 starts again at class 12.
    for (int start : {35, 57, 80, 103, 125})
        for (int k = 0; k < 12; ++k) want[start + k] = "JingShi" + std::to_string(12 + k) + "Modifier";
    // Each pair is an id and the number of the class it borrows, so id 96 expects
    // JingShi73Modifier.
    const std::pair<int, int> shared[] = {{25, 1}, {50, 1},  {31, 4},   {54, 4},  {33, 6},   {55, 6},   {34, 7},
                                          {56, 7}, {96, 73}, {119, 73}, {99, 76}, {121, 76}, {100, 77}, {122, 77}};
    for (auto [id, kind] : shared) want[id] = "JingShi" + std::to_string(kind) + "Modifier";
    want[70] = "JingShiYongBingModifier";
    for (int id = 227; id <= 232; ++id) want[id] = "JingShiHouseHealthModifier";
    want[234] = "JingShiIgnoreRemoteAttackModifier";
    // These names have no digit after "JingShi". KindsWithoutHooksChangeNothing picks its ids by
    // that, so a new entry here also changes the count of nineteen it expects.
    const std::pair<const char*, std::vector<int>> none[] = {{"JingShiBaoShangModifier", {24, 47}},
                                                             {"JingShiJYBossModifier", {28, 51}},
                                                             {"JingShiPunctureModifier", {29, 52}},
                                                             {"JingShiDirectKillModifier", {30, 53}},
                                                             {"JingShiSkillLaunchContinuousNumModifier", {32}},
                                                             {"JingShiSkillCoolDownModifier", {69, 92, 115}},
                                                             {"JingShiBoChiModifier", {71, 93, 116}},
                                                             {"JingShiNewSkillModifier", {72}},
                                                             {"JingShiHouseInvincibleModifier", {75, 98, 120}}};
    for (const auto& [name, ids] : none)
        for (int id : ids) want[id] = name;
    return want;
}

// Sorted ids with no equal neighbours, 236 of them, running from 1 to 236, leave no room for a
// gap. The four checks together therefore prove that each id is registered exactly once.
TEST_F(CrystalTest, EveryIdFromOneTo236HasItsClassOnceAndOthersActAsCrystalOne) {
    const auto want = ExpectedClasses();
    ASSERT_EQ(want.size(), 236u);
    std::vector<int> ids;
    for (const auto& e : JingShiRegistry::Entries()) ids.push_back(e.DataId);
    std::vector<int> sorted = ids;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "an id registered twice";
    EXPECT_EQ(sorted.size(), 236u);
    EXPECT_EQ(sorted.front(), 1);
    EXPECT_EQ(sorted.back(), 236);
    for (const auto& [id, name] : want) {
        auto a = SkillFactory::JingShiModifier(id), b = SkillFactory::JingShiModifier(id);
        EXPECT_EQ(ClassName(*a), name) << id;
        EXPECT_NE(a, b) << id << ": a new object per lookup";
    }
    // Ids just below and just above the range, and one far beyond it, fall back to crystal 1
    // instead of giving no modifier.
    for (int id : {0, 237, 300}) EXPECT_EQ(ClassName(*SkillFactory::JingShiModifier(id)), "JingShi1Modifier") << id;
    EXPECT_EQ(ClassName(*JingShiInst(300, 1).CreateModifier()), "JingShi1Modifier");
}

// Asks every hook of m with a spread of inputs; the numbers, answers and hit flags it came to.
std::vector<float> Battery(CrystalTest& t, JingShiModifier& m, JingShiCombineInst& g) {
    // The answers go into one flat list in a fixed order, so two runs can be compared with a plain
    // ==. A hook added here shifts the positions for both runs alike, but a push that depends on
    // the modifier would make the lists incomparable.
    std::vector<float> out;
    const auto& skills = Base::Util::TablesUtil::Tables().TbSkill().DataList();
    using M = JingShiModifier;
    using Value = void (M::*)(JingShiCombineInst&, FloatNumeric&);
    using OfRow = void (M::*)(JingShiCombineInst&, const cfg::CfgSkill&, FloatNumeric&);
    using OfInfo = void (M::*)(JingShiCombineInst&, SkillChooseInfo&, FloatNumeric&);
    // OnModifySkillCoolDown is overloaded, so its address needs the cast to choose a signature;
    // the SkillChooseInfo form is asked further down.
    for (Value hook : {&M::OnModifyAttack, &M::OnModifyHouseHealth, &M::OnModifyHouseDefense, &M::OnModifyBaoji,
                       &M::OnModifyBaojiDamage, &M::OnModifyNagativeEffectDuration, &M::OnModifyLaunchContinuousNum,
                       static_cast<Value>(&M::OnModifySkillCoolDown)}) {
        // A new base of 10 for each hook keeps one hook's change from leaking into the next. Being
        // neither 0 nor 1, it shows both an added amount and a factor.
        FloatNumeric v(10);
        (m.*hook)(g, v);
        out.push_back(v.Update());
    }
    for (const auto& row : skills) {
        for (OfRow hook :
             {&M::OnModifyLaunchNum, &M::OnModifySize, &M::OnModifyExplosionRange, &M::OnModifyDuration,
              &M::OnModifyPuncture, &M::OnModifyReduceSpeedTime, &M::OnModifyMaBiTime, &M::OnModifyZhiMangTime,
              &M::OnModifySkillMoveSpeed, &M::OnModifyJianSheRange, &M::OnModifyDefeatDistance, &M::OnModifyVertigoTime,
              &M::OnModifyEffectValue, &M::OnModifyIgnitionTime}) {
            FloatNumeric v(10);
            (m.*hook)(g, row, v);
            out.push_back(v.Update());
        }
        FloatNumeric prop(10);
        m.OnModifyProp(g, &row, prop);
        out.push_back(prop.Update());
        // The hooks that take a SkillChooseInfo are asked only for rows that are their own main
        // skill.
        if (row.Id != row.MainId) continue;
        SkillChooseInfo info(row.Id);
        for (OfInfo hook : {&M::OnModifyFrozeTime, static_cast<OfInfo>(&M::OnModifySkillCoolDown),
                            &M::OnModifyIgnitionDamageFactor}) {
            FloatNumeric v(10);
            (m.*hook)(g, info, v);
            out.push_back(v.Update());
        }
    }
    FloatNumeric noRow(10);
    m.OnModifyProp(g, nullptr, noRow);
    out.push_back(noRow.Update());
    for (Kind from : {Kind::Plain, Kind::Role, Kind::Zombie}) {
        Fighter unit = t.Make(1000, "Z", Kind::Zombie);
        // The target is a boss with armour that has entered a skill, so hooks that test for those
        // conditions find them met. The hooks are called directly, not through Damage.
        unit.Rec->IsBoss = true;
        unit.Rec->Armor = 1;
        unit.Rec->EnterSkillId(6000);
        for (const auto& row : skills) {
            DamageContext hit(row, CrystalTest::Record(from), 100);
            hit.SetTo(*unit.C);
            hit.IsBaoji = hit.IsExplosion = hit.IsJianShe = hit.IsRemote = hit.IsRebound = true;
            if (from == Kind::Zombie) m.OnModifyZombieDamage(g, hit);
            m.OnModifyDamage(g, hit);
            m.OnCauseDamageAfter(g, hit, 100);
            m.OnKill(g, hit);
            out.push_back(hit.Damage.Update());
            // Packs four answers into one number: the three flags take the bits 1, 2 and 4, and
            // the puncture bonus counts in eights. Ignored armour with a bonus of 1 gives 2 + 8 =
            // 10.
            out.push_back(hit.IsInvalid + 2 * hit.IsIgnoreArmor + 4 * hit.IsDirectKill + 8 * hit.PunctureAdd);
            m.OnHit(g, row, *unit.Rec);
        }
        SkillChooseInfo info(2000);
        auto target = m.OnModifySkillTarget(g, info, unit.Rec);
        out.push_back(target == unit.Rec);
        // The loss goes in as a negative amount, the gain as a positive one.
        FloatNumeric heal(10), hurt(-10);
        m.OnModifyAddHealth(g, *unit.C, heal);
        m.OnModifyReduceHealth(g, *unit.C, hurt);
        out.push_back(heal.Update());
        out.push_back(hurt.Update());
        out.push_back(m.OnInterceptModifyDefense(g, *unit.C));
        m.OnHouseReducePctHealth(g, *unit.C, 50);
        // Reads the wall-loss counter a member of quality 5 would have left: data id 5 gives the
        // key 200000 + 50000 + 5 = 250005. A crystal that only counts, without triggering, still
        // shows up here.
        out.push_back(static_cast<float>(unit.C->SkillIntValue(200000 + g.DataId * 10000 + 5)));
        eng::Object::Destroy(unit.Object);
    }
    m.OnStartFight(g);
    m.OnFinishBoChi(g, 3);
    // Only the number of stored entries is compared, so a hook that adds data to its group is
    // noticed, while one that overwrites an existing entry is not.
    out.push_back(static_cast<float>(g.IntData.size() + g.FloatData.size()));
    return out;
}

// The kinds whose effect another part reads from their group, and the no-effect kinds, have no hooks.
// Asked everything, they answer as the interface's defaults do.
TEST_F(CrystalTest, KindsWithoutHooksChangeNothing) {
    const auto want = ExpectedClasses();
    // A plain base object supplies the reference answers, so the test follows the interface's
    // defaults if they change.
    JingShiModifier defaults;
    auto neutralGroup = Group(5, {0.5f, 0.25f});
    const auto neutral = Battery(*this, defaults, *neutralGroup);
    // Ids with a numbered class of their own that still answer as the defaults do; the name filter
    // below can't find them, so they are listed by hand.
    const std::set<int> ownLogic = {5, 171, 190, 213, 216, 226, 235};
    std::set<int> ids = ownLogic;
    // Index 7 is the first character after "JingShi". A digit there means a numbered class; of the
    // rest, the three named classes do have effects and are left out.
    for (const auto& [id, name] : want)
        if (name.find("JingShi") == 0 && !std::isdigit(static_cast<unsigned char>(name[7])) &&
            name != "JingShiYongBingModifier" && name != "JingShiHouseHealthModifier" &&
            name != "JingShiIgnoreRemoteAttackModifier")
            ids.insert(id);
    EXPECT_EQ(ids.size(), ownLogic.size() + 19) << "the nineteen ids of the no-effect classes";
    for (int id : ids) {
        auto g = Group(id, {0.5f, 0.25f});
        EXPECT_EQ(Battery(*this, *g->JingShiModifier, *g), neutral) << id << " " << ClassName(*g->JingShiModifier);
    }
    // And the battery sees a plain crystal's one change.
    auto attack = Group(12, {0.5f});
    EXPECT_NE(Battery(*this, *attack->JingShiModifier, *attack), neutral);
}

// Counts each trigger and takes its step from the member's quality (quality 0: a step of 0).
class StepCrystal : public JingShiHouseReduceBloodTriggerSkillModifierBase {
public:
    // Quality 2 gives a step of 10 % and quality 3 a step of 15 %.
    int TriggerPct(JingShiInst& member, HealtherController&) override { return member.Quality * 5; }
    void OnTrigger(JingShiInst& member, HealtherController&) override { Triggers.push_back(member.Quality); }
    std::vector<int> Triggers;
};

TEST_F(CrystalTest, WallLossTriggersPerMemberStepAndKeepsTheRest) {
    StepCrystal crystal;
    JingShiCombineInst group;
    group.DataId = 73;
    auto q2 = std::make_shared<JingShiInst>(73, 2), q3 = std::make_shared<JingShiInst>(73, 3);
    group.MergeInsts = {q2, q3};
    Fighter wall = Make(1000, "House");
    // Each member keeps its own counter on the wall. A loss of 25 holds two steps of 10 with 5
    // left over, and one step of 15 with 10 left over; the members are served in the order of
    // MergeInsts.
    crystal.OnHouseReducePctHealth(group, *wall.C, 25);  // steps of 10 and 15
    EXPECT_EQ(crystal.Triggers, (std::vector<int>{2, 2, 3}));
    EXPECT_EQ(wall.C->SkillIntValue(JingShiHouseReduceBloodTriggerSkillModifierBase::CounterKey(*q2)), 5);
    // The key spelled out: 730000 + 3 + 200000 = 930003. It pins the layout itself, where the line
    // above goes through CounterKey.
    EXPECT_EQ(wall.C->SkillIntValue(73 * 10000 + 3 + 200000), 10);
    crystal.Triggers.clear();
    // The kept 5 and 10 grow to exactly 10 and 15, so reaching a step is enough to trigger; it
    // need not be passed.
    crystal.OnHouseReducePctHealth(group, *wall.C, 5);  // 10 and 15: one step each
    EXPECT_EQ(crystal.Triggers, (std::vector<int>{2, 3}));

    // Two members of one data id and quality share one counter, so it fills twice per loss.
    StepCrystal twins;
    JingShiCombineInst pair;
    pair.MergeInsts = {std::make_shared<JingShiInst>(97, 2), std::make_shared<JingShiInst>(97, 2)};
    // A new wall starts with empty counters. The group's DataId is left unset because the key
    // comes from the member.
    Fighter other = Make(1000, "House");
    twins.OnHouseReducePctHealth(pair, *other.C, 6);
    EXPECT_EQ(twins.Triggers, (std::vector<int>{2})) << "6, then 12: one step of 10";

    // A step below 1 would trigger without end: it never triggers, and says so.
    StepCrystal broken;
    JingShiCombineInst zero;
    zero.MergeInsts = {std::make_shared<JingShiInst>(73, 0)};
    // The wall is reused, but data id 73 with quality 0 has a different key from the twins' 97
    // with quality 2, so their remainder plays no part.
    broken.OnHouseReducePctHealth(zero, *other.C, 3);
    EXPECT_TRUE(broken.Triggers.empty());
    EXPECT_TRUE(Logs.Contains("a step of 0 % never triggers"));
}

}  // namespace
}  // namespace crystals
