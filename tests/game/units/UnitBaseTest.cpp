/*
 * Exercises a unit through its HealtherController: stop flags, healing, knock-back, facing, attack
 * cooldown, effects and animation, plus weapon targeting, the ability factories and the mercenary
 * record. MakeUnit supplies a record, a controller and a handler that log what reaches them, and
 * the tests compare those logs with the unit's state. Run advances engine time, which tweens,
 * cooldowns and destroyed objects need before their result shows. The battle, the time scale and
 * the handler registry are shared, so tests that change the last two put them back.
 */
#include "Gen/CfgZombie.h"
#include "Main/Fight/DamageContext.h"
#include "Main/Fight/Effect/EffectReduceSpeedModifier.h"
#include "Main/Fight/HealtherAttackAI.h"
#include "Main/Fight/HeroSkill/HeroSkillFactory.h"
#include "Main/Fight/SkillWeapon/WeaponSkill.h"
#include "Main/Fight/YongBing/YongBingHealther.h"
#include "Main/Fight/ZombieSkill/ZombieSkillHandlerFactory.h"
#include "engine/tween/Tweens.h"
#include "support/UnitsFixture.h"

namespace units {
namespace {

// Logs the crystal heal hooks it sees.
class HealLog : public JingShiModifier {
public:
    // The log is held by reference so that several crystals write into one list and their order
    // can be compared. It must outlive the last heal.
    HealLog(std::vector<std::string>& log, std::string name) : _log(log), _name(std::move(name)) {}
    void OnModifyAddHealth(JingShiCombineInst&, HealtherController&, FloatNumeric& v) override {
        _log.push_back(_name + ":add");
        v.AddModifier(ModifierType::Add, 1.0f);
    }
    // Only logs and leaves the amount as it is, unlike the add hook, which raises it by 1.
    void OnModifyReduceHealth(JingShiCombineInst&, HealtherController&, FloatNumeric&) override {
        _log.push_back(_name + ":reduce");
    }

private:
    std::vector<std::string>& _log;
    std::string _name;
};

// Counts attacks and ready prompts without doing damage, so the cooldown logic can be watched
// alone.
class CountingAttack : public HealtherAttackAI {
public:
    int Attacks = 0, Ready = 0;

protected:
    void OnAttack(const HealtherPtr&, float) override { ++Attacks; }
    void OnAttackReady() override { ++Ready; }
};

}  // namespace

TEST_F(UnitsTest, StopFlagsNotifyOnlyWhenTheCombinedStateChanges) {
    Unit u = MakeUnit();
    u.C().SetStopMove("a", true);
    u.C().SetStopMove("b", true);
    // Each reason has its own key, so with "b" still set the unit stays stopped and the handler
    // hears nothing new.
    u.C().SetStopMove("a", false);
    EXPECT_TRUE(u.C().IsStopMove());
    EXPECT_EQ(u.Handler->Log, (std::vector<std::string>{"stop"}));
    u.C().SetStopMove("b", false);
    // Clearing a key that was never set must not send a second "recover".
    u.C().SetStopMove("never", false);
    EXPECT_EQ(u.Handler->Log, (std::vector<std::string>{"stop", "recover"}));

    u.C().SetStopAttack("x", true);
    // Keys are not counted: setting "x" twice is one stop, and the single clear below ends it.
    u.C().SetStopAttack("x", true);
    EXPECT_EQ(u.Controller->StopAttackCalls, 1);
    u.C().SetStopAttack("x", false);
    EXPECT_EQ(u.Controller->ResumeAttackCalls, 1);
}

TEST_F(UnitsTest, HealsRunTheBattleHookThenTheCrystalsInOrderAndStopAtTheCap) {
    std::vector<std::string> log;
    Battle.HealHook = [&](HealtherController&, FloatNumeric& v) {
        log.push_back("battle");
        v.AddModifier(ModifierType::Add, 1.0f);
    };
    Battle.AddCrystal(std::make_shared<HealLog>(log, "c1"));
    Battle.AddCrystal(std::make_shared<HealLog>(log, "c2"));
    Unit u = MakeUnit(100);
    u.Record->Health = 97;
    // The battle hook and the two crystals each add 1, so 10 becomes 13. 97 + 13 = 110 is then cut
    // to the maximum of 100.
    u.C().AddHealth(10);
    EXPECT_EQ(log, (std::vector<std::string>{"battle", "c1:add", "c2:add"}));
    EXPECT_EQ(u.Record->Health, 100);
    ASSERT_EQ(u.Controller->Changes.size(), 1u);
    EXPECT_EQ(u.Controller->Changes[0].Old, 97);
    EXPECT_EQ(u.Controller->Changes[0].New, 100);
    EXPECT_EQ(u.Controller->Changes[0].Add, 13);  // the amount after the hooks, not the capped change

    log.clear();
    // Zero does not count as a heal. It takes the reduction path, where the crystals' reduce hooks
    // run and the battle's heal hook does not.
    u.C().AddHealth(0);
    EXPECT_EQ(log, (std::vector<std::string>{"c1:reduce", "c2:reduce"}));
}

TEST_F(UnitsTest, AReductionNeverKillsAndADeadUnitIgnoresHeals) {
    Unit u = MakeUnit(100);
    u.Record->Health = 3;
    // 3 - 5 is stored as -2, without a floor at zero. The unit is not marked dead and no death
    // call is made; the controller is told the loss as a positive 5.
    u.C().AddHealth(-5);
    EXPECT_EQ(u.Record->Health, -2);
    EXPECT_EQ(u.Controller->Reduced, (std::vector<int>{5}));
    EXPECT_FALSE(u.Record->IsDead);
    EXPECT_EQ(u.Controller->DeadCalls, 0);

    // The flag decides, not the health value: at -2 with IsDead false the unit was not yet treated
    // as dead. Once set, neither call moves health or the maximum.
    u.Record->IsDead = true;
    u.C().AddHealth(50);
    u.C().AddInitHealth(50);
    EXPECT_EQ(u.Record->Health, -2);
    EXPECT_EQ(u.Record->HealthMax, 100);
}

TEST_F(UnitsTest, KnockBackSkipsImmuneUnitsAndIsNotRestarted) {
    const eng::Vector3 up{0, 1, 0};
    // Prepare puts a fresh unit into one state before the push; Moves says whether that state
    // still lets it travel.
    struct Case {
        const char* What;
        std::function<void(Unit&)> Prepare;
        bool Moves;
    };
    const Case cases[] = {
        {"plain unit", [](Unit&) {}, true},
        {"boss", [](Unit& u) { u.Record->IsBoss = true; }, false},
        {"elite", [](Unit& u) { u.Record->IsJingYing = true; }, false},
        {"frozen", [](Unit& u) { u.C().SetFroze(true); }, false},
        {"handler veto", [](Unit& u) { u.Handler->VetoDefeat = true; }, false},
    };
    for (const auto& c : cases) {
        Unit u = MakeUnit(100, c.What);
        c.Prepare(u);
        u.C().Defeat(up, 2.0f, 0.5f);
        // Twice the 0.5 s push, so the final position is read after any movement has ended.
        Run(1.0);
        EXPECT_FLOAT_EQ(u.Object->GetTransform().Position().Y, c.Moves ? 2.0f : 0.0f) << c.What;
        eng::Object::Destroy(u.Object);
        // Gives the destroy a frame to take effect before the next case makes its unit.
        Run(0.02);
    }

    Unit u = MakeUnit();
    u.C().Defeat(up, 2.0f, 0.5f);
    Run(0.1);
    // Sent 0.1 s into a 0.5 s push. Had it been accepted, the unit would have ended somewhere
    // other than 2.
    u.C().Defeat(up, 5.0f, 0.5f);  // a running knock-back is neither restarted nor extended
    EXPECT_TRUE(u.C().IsStopMove());
    Run(1.0);
    EXPECT_FLOAT_EQ(u.Object->GetTransform().Position().Y, 2.0f);
    EXPECT_FALSE(u.C().IsStopMove());
    // A single pair shows that the ignored second push did not add a stop of its own.
    EXPECT_EQ(u.Handler->Log, (std::vector<std::string>{"stop", "recover"}));

    u.Record->IsBoss = true;
    // The unit already stands at 2 from the first push, so one more unit of distance ends at 3.
    u.C().DefeatForce(up, 1.0f, 0.2f, false);  // forced: bosses too, unless asked to spare them
    Run(0.5);
    EXPECT_FLOAT_EQ(u.Object->GetTransform().Position().Y, 3.0f);
}

TEST_F(UnitsTest, FacingFollowsTheLowestPriorityRequest) {
    Unit u = MakeUnit();
    eng::Transform* skin = u.Object->GetTransform().Find("Skin");
    // Do changes the requests, while the other two fields are the state expected right afterwards.
    struct Step {
        std::function<void()> Do;
        bool Left;
        float ScaleX;
    };
    // The steps build on each other, so their order matters. Requests are keyed by priority, one
    // per number: after 2 = right and 1 = left the lower number wins and the unit faces left.
    // Setting Move replaces entry 1, and Attack then outranks it until removed.
    const Step steps[] = {
        {[] {}, false, 1},
        {[&] { u.C().SetRotate(2, false); }, false, 1},
        {[&] { u.C().SetRotate(1, true); }, true, -1},
        {[&] { u.C().SetRotate(RotatePriority::Move, false); }, false, 1},  // Move is 1: replaces it
        {[&] { u.C().SetRotate(RotatePriority::Attack, true); }, true, -1},
        {[&] { u.C().RemoveRotate(RotatePriority::Attack); }, false, 1},
        {[&] { u.C().RemoveRotate(1); }, false, 1},
        {[&] {
             // Left at 5 has no effect while 2 is present; dropping 2 makes it the lowest one
             // remaining.
             u.C().SetRotate(5, true);
             u.C().RemoveRotate(2);
         },
         true, -1},
        {[&] { u.C().RemoveRotate(5); }, false, -1},  // no request left: the facing stays
    };
    int i = 0;
    for (const auto& s : steps) {
        s.Do();
        // The query and the skin's scale are checked separately because they part in the last
        // step: with no requests the query answers false, yet the skin stays mirrored at -1.
        EXPECT_EQ(u.C().IsRotateLeft(), s.Left) << "step " << i;
        EXPECT_FLOAT_EQ(skin->LocalScale().X, s.ScaleX) << "step " << i;
        ++i;
    }
}

TEST_F(UnitsTest, AttackCooldownIsScaledTimeAndFreezesAtTimeScaleZero) {
    Unit u = MakeUnit();
    Unit target = MakeUnit(100, "t");
    auto* ai = u.Object->AddComponent<CountingAttack>();
    ASSERT_EQ(ai->Controller(), u.Controller);

    // A target with this flag off is refused before the cooldown starts, so the attack stays
    // ready.
    target.Record->IsFight1 = false;
    ai->Attack(target.Record);
    EXPECT_EQ(ai->Attacks, 0);
    EXPECT_TRUE(ai->IsAttackReady());
    target.Record->IsFight1 = true;

    ai->Attack(target.Record);  // cooldown 1 s (the base record)
    EXPECT_EQ(ai->Attacks, 1);
    EXPECT_FALSE(ai->IsAttackReady());
    // The cooldown runs on scaled time, so five seconds at scale 0 bring it no closer to its end.
    eng::Time::SetTimeScale(0);
    Run(5.0);
    EXPECT_FALSE(ai->IsAttackReady());
    eng::Time::SetTimeScale(1);
    Run(0.5);
    EXPECT_FALSE(ai->IsAttackReady());
    // 0.5 + 0.6 = 1.1 s of scaled time, just past the 1 s cooldown. The prompt comes once.
    Run(0.6);
    EXPECT_TRUE(ai->IsAttackReady());
    EXPECT_EQ(ai->Ready, 1);

    // Stopped at the end of the cooldown: ready, but not prompted.
    ai->Attack(target.Record);
    // The stop is set after the attack, so the cooldown is already running. It still finishes
    // within the 1.2 s, but the ready count stays at 1.
    u.C().SetStopAttack("vertigo", true);
    Run(1.2);
    EXPECT_TRUE(ai->IsAttackReady());
    EXPECT_EQ(ai->Ready, 1);
}

TEST_F(UnitsTest, TargetMapKeepsInsertionOrderAndDropsGoneUnits) {
    Unit u = MakeUnit();
    auto* ai = u.Object->AddComponent<CountingAttack>();
    auto a = std::make_shared<Healther>(), b = std::make_shared<Healther>(), c = std::make_shared<Healther>();
    // The ids are deliberately out of alphabetical order, so a container sorted by id would give
    // itself away.
    a->Id = "z9";
    b->Id = "z1";
    c->Id = "z5";
    ai->AddTarget(a);
    ai->AddTarget(b);
    ai->AddTarget(c);
    // Adding a known id must neither duplicate it nor move it to the back.
    ai->AddTarget(a);  // replaced in place
    // This drops the last owner of the record. The target map does not keep units alive, so the
    // entry for "z1" vanishes from the list.
    b.reset();
    ASSERT_EQ(ai->Targets().size(), 2u);
    EXPECT_EQ(ai->Targets()[0].first, "z9");
    EXPECT_EQ(ai->Targets()[1].first, "z5");
    ai->RemoveTarget(*a);
    EXPECT_EQ(ai->Targets().size(), 1u);
}

TEST_F(UnitsTest, ScratchValuesTellNeverSetFromZero) {
    Unit u = MakeUnit();
    EXPECT_EQ(u.C().SkillFloatValue(1000), 0.0f);
    EXPECT_FALSE(u.C().HasSkillFloatValue(1000));
    // Zero is a legitimate stored value, which is why callers need the Has query: the plain read
    // returns 0 in both cases.
    u.C().SetSkillFloatValue(1000, 0.0f);  // hit at engine time 0
    EXPECT_TRUE(u.C().HasSkillFloatValue(1000));
    EXPECT_EQ(u.C().AddSkillIntValue(7, 2), 2);
    // The return value is the new total, 2 + 3 = 5, and an absent key starts from 0.
    EXPECT_EQ(u.C().AddSkillIntValue(7, 3), 5);
    EXPECT_TRUE(u.C().HasSkillIntValue(7));
    // Init clears the float and int values alike, so nothing carries over when a unit is set up
    // again.
    u.C().Init();
    EXPECT_FALSE(u.C().HasSkillFloatValue(1000));
    EXPECT_EQ(u.C().SkillIntValue(7), 0);
}

TEST_F(UnitsTest, SizesWithoutASkeletonAndTheTopOfTheHead) {
    // The last argument asks for a unit without a skeleton, which forces the fallback sizes.
    Unit u = MakeUnit(100, "u1", false);
    EXPECT_FLOAT_EQ(u.C().SkinWidth(), HealtherController::DefaultSkinSize);
    EXPECT_EQ(u.C().TouDingLocalPos(), (eng::Vector3{0, 1.2f, 0}));
    EXPECT_EQ(u.C().EffectScaleVec(1.2f, 1.5f), (eng::Vector3{1.2f, 1.2f, 0}));
    // A child with this name takes over from the fixed fallback height, even when it is added
    // after the first query.
    auto* top = eng::GameObject::Create("TouDing", &u.Object->GetTransform());
    top->GetTransform().SetLocalPosition({0, 2, 0});
    EXPECT_EQ(u.C().TouDingLocalPos(), (eng::Vector3{0, 2, 0}));
}

TEST_F(UnitsTest, EffectComponentIsReusedWhateverItsChildIsCalled) {
    Unit u = MakeUnit();
    auto* first = u.C().AddEffectComponent<CountingAttack>("a");
    ASSERT_NE(first, nullptr);
    // Reuse goes by component type: asking under a new name returns the existing component and
    // creates no child "b". GetEffectComponent, by contrast, looks under the given name and so
    // finds nothing there.
    EXPECT_EQ(u.C().AddEffectComponent<CountingAttack>("b"), first);
    EXPECT_FALSE(u.C().HasEffectObject("b"));
    EXPECT_EQ(u.C().GetEffectComponent<CountingAttack>("a"), first);
    EXPECT_EQ(u.C().GetEffectComponent<CountingAttack>("b"), nullptr);
}

TEST_F(UnitsTest, ManagedTweensDieWithTheUnit) {
    Unit u = MakeUnit();
    float value = 0;
    // Ten seconds long, so after about half a second only the destruction of the unit can have
    // ended it.
    auto tween = eng::Tweens::Value(0, 1, 10, [&](float v) { value = v; });
    u.C().ManageTween(tween);
    Run(0.5);
    eng::Object::Destroy(u.Object);
    Run(0.05);
    EXPECT_FALSE(tween->IsActive());
}

TEST_F(UnitsTest, DefaultWeaponTargetIsTheNearestToTheHero) {
    auto at = [](float x, float y, const char* id) {
        auto h = std::make_shared<Healther>();
        h->Id = id;
        auto* go = eng::GameObject::Create(id);
        go->GetTransform().SetPosition({x, y, 0});
        h->Transform = go;
        return h;
    };
    // Distances from the role at (0, -10): "far" is 15 away, while n1 and n2 are both 5 away (3
    // across, 4 up).
    Battle.Role = at(0, -10, "Role");
    auto far = at(0, 5, "far"), near1 = at(3, -6, "n1"), near2 = at(-3, -6, "n2");
    // A record without a transform has no position to measure, so it must be skipped instead of
    // chosen or read.
    auto gone = std::make_shared<Healther>();  // no transform
    WeaponSkill weapon;
    EXPECT_EQ(weapon.OnChooseTarget({far, gone, near1, near2}), near1);  // a tie keeps the earlier
    EXPECT_EQ(weapon.OnChooseTarget({far}), far);
    EXPECT_EQ(weapon.OnChooseTarget({}), nullptr);
}

}  // namespace units

namespace units {

TEST_F(UnitsTest, OneOffAnimationsReturnToTheMoveAnimationAtItsSpeed) {
    Unit u = MakeUnit(100, "z", true, "Spine/Zombie/1/飞头僵尸_SkeletonData");
    auto* skin = u.C().Skin();
    ASSERT_NE(skin, nullptr);
    EXPECT_GT(u.C().SkinWidth(), 0.0f);
    // With a base speed of 1, the animation's time scale equals the slowed fraction directly.
    u.Record->InitSpeed = 1.0f;

    u.C().PlayMoveAnim("yidong");
    ASSERT_NE(skin->Current(0), nullptr);
    EXPECT_EQ(skin->Current(0)->Animation(), "yidong");
    EXPECT_TRUE(skin->Current(0)->Loop);
    EXPECT_EQ(u.C().PlayTempAnim("no such animation"), nullptr);

    auto attack = u.C().PlayAttackAnim("gongji", 1.0f);
    ASSERT_NE(attack, nullptr);
    // The move animation is queued behind the attack as soon as the attack starts.
    ASSERT_NE(attack->Next(), nullptr);
    EXPECT_EQ(attack->Next()->Animation(), "yidong");
    // The slow arrives after the return animation was queued at full speed. The 0.5 expected below
    // therefore needs the speed to be brought up to date, not kept from the time of queueing.
    u.C().AddEffect("slow", 0, std::make_shared<EffectReduceSpeedModifier>(50));
    Run(1.0);  // "gongji" lasts 0.9 s
    EXPECT_EQ(skin->Current(0)->Animation(), "yidong");
    EXPECT_FLOAT_EQ(skin->Current(0)->TimeScale, 0.5f);

    u.C().SetFroze(true);
    // Freezing works on the skeleton's own time scale, which is separate from the track entry's
    // speed checked above.
    EXPECT_EQ(skin->TimeScale, 0.0f);
    u.C().SetFroze(false);
    EXPECT_EQ(skin->TimeScale, 1.0f);
}

}  // namespace units

namespace units {

TEST_F(UnitsTest, AbilityFactoriesMakeANewHandlerPerUnitOrNone) {
    // Two kinds whose table line names no handler (kinds 2 and 3).
    const auto& all = Base::Util::TablesUtil::Tables().TbZombie().DataList();
    std::vector<cfg::CfgZombie> zombies;
    for (const auto& z : all)
        if (z.Id == 2 || z.Id == 3) zombies.push_back(z);
    // Guards the two indexes used below; if the table lost either kind, the test ends here.
    ASSERT_EQ(zombies.size(), 2u);
    // The registry is global, so handlers registered earlier must go first. It is cleared again at
    // the end for the sake of later tests.
    ZombieSkillHandlerFactory::Clear();
    EXPECT_EQ(ZombieSkillHandlerFactory::CreateSkillHandler(zombies[0]), nullptr);
    ZombieSkillHandlerFactory::Register(zombies[0].Id, [] { return std::make_shared<RecordingHandler>(); });
    auto a = ZombieSkillHandlerFactory::CreateSkillHandler(zombies[0]);
    auto b = ZombieSkillHandlerFactory::CreateSkillHandler(zombies[0]);
    EXPECT_NE(a, nullptr);
    // Each call runs the registered function anew, so two units of one kind never share handler
    // state.
    EXPECT_NE(a, b);
    EXPECT_EQ(ZombieSkillHandlerFactory::CreateSkillHandler(zombies[1]), nullptr);
    ZombieSkillHandlerFactory::Clear();
    EXPECT_EQ(HeroSkillFactory::Create(1), nullptr);
}

TEST_F(UnitsTest, MercenaryRecordReadsItsKindAndQuality) {
    YongBingInst inst(1);
    // Set before the record is built, because the unlock flags are plain fields on it. At quality
    // 4, skills 3 and 4 are open and 5 is not.
    inst.Quality = 4;
    YongBingHealther record(inst);
    EXPECT_EQ(record.ConfigDataId(), 1);
    EXPECT_TRUE(record.IsSkill3Unlock);
    EXPECT_TRUE(record.IsSkill4Unlock);
    EXPECT_FALSE(record.IsSkill5Unlock);
    EXPECT_FLOAT_EQ(record.FinalAttackCdTime(), inst.Data().Skill1Cooldown);
}

}  // namespace units
