/*
 * Builds fighting units and a battle for them to query, without running a real fight. TestBattle
 * answers the units' questions from public members that a test fills in. MakeUnit assembles an
 * object, its record, a recording controller and a recording handler, and returns handles to all
 * four. The test then acts on the controller, calls Run to let time pass, and reads what the
 * recorders collected.
 */
#pragma once
// Shipped tables, a fresh engine, a small battle state installed as the running battle, and units built
// with the children a fighting unit binds.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Base/Util/FloatNumeric.h"
#include "Main/Fight/BattleState.h"
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/JingShi/JingShiCombineInst.h"
#include "Main/Fight/Skill/SkillChooseInfo.h"
#include "Main/Fight/Skill/SkillFactory.h"
#include "Main/Fight/ZombieSkill/ISkillHandler.h"
#include "engine/core/Engine.h"
#include "engine/time/Time.h"
#include "support/SaveFixture.h"

namespace units {

using namespace Main::Fight;

// The running battle as the units see it.
class TestBattle : public BattleState {
public:
    // As a member of the fixture, the battle is installed before SetUp and uninstalled after
    // TearDown, so it is still there while the engine resets.
    TestBattle() { Install(this); }
    ~TestBattle() override { Uninstall(this); }

    const JingShiCombineList& JingShiCombineInsts() const override { return Crystals; }
    Main::Fight::SkillChooseInfo* SkillChooseInfo(int id) const override {
        // Looks up with find because operator[] would add an empty entry; an id never chosen gives
        // null. The map keeps ownership of the result.
        auto it = Chosen.find(id);
        return it == Chosen.end() ? nullptr : it->second.get();
    }
    SkillModifier* GlobalSkillModifier(int id) const override {
        auto it = Globals.find(id);
        return it == Globals.end() ? nullptr : it->second;
    }
    HealtherPtr RoleHealther() const override { return Role; }
    HealtherPtr HouseRecord() const override { return House; }
    GameRuntimeData* PlayerRecord() const override { return Player; }
    void AddHealthModifier(HealtherController& unit, FloatNumeric& value) override {
        // The hook gets value by reference and may change it; with no hook set, value stays as it
        // was.
        if (HealHook) HealHook(unit, value);
    }
    eng::Random& Random() override { return Rng; }

    // Choosing the same id again replaces the old object and leaves earlier references to it
    // dangling. References for other ids stay valid.
    Main::Fight::SkillChooseInfo& Choose(int id) {
        auto& slot = Chosen[id];
        slot = std::make_unique<Main::Fight::SkillChooseInfo>(id);
        return *slot;
    }
    // A crystal group whose behaviour object is modifier.
    void AddCrystal(std::shared_ptr<JingShiModifier> modifier) {
        // Only the modifier is set on the group; its other fields keep their defaults.
        auto group = std::make_shared<JingShiCombineInst>();
        group->JingShiModifier = std::move(modifier);
        Crystals.push_back(group);
    }

    JingShiCombineList Crystals;
    std::map<int, std::unique_ptr<Main::Fight::SkillChooseInfo>> Chosen;
    // Not owned: the test must keep each modifier alive for as long as it is listed here.
    std::map<int, SkillModifier*> Globals;
    HealtherPtr Role = std::make_shared<Healther>();
    HealtherPtr House;  // the wall's record; none unless a test sets one
    GameRuntimeData* Player = nullptr;
    std::function<void(HealtherController&, FloatNumeric&)> HealHook;
    // The seed is fixed and gtest builds a new fixture for each test, so every test starts from
    // the same random sequence.
    eng::Random Rng{20261229};
};

// A controller that records what the base reports to its kinds.
class RecordingController : public HealtherController {
public:
    int StopAttackCalls = 0, ResumeAttackCalls = 0, DeadCalls = 0;
    std::vector<int> Reduced;
    struct Change {
        int Old, New, Add;
    };
    std::vector<Change> Changes;

protected:
    // These overrides only record; they do not call the base versions.
    void OnStopAttack() override { ++StopAttackCalls; }
    void OnResumeAttack() override { ++ResumeAttackCalls; }
    void OnReduceHealth(int reduce) override { Reduced.push_back(reduce); }
    void OnHealthChange(int o, int n, int add) override { Changes.push_back({o, n, add}); }
    void OnDead(DamageContext&) override { ++DeadCalls; }
};

// An ability handler that logs and vetoes on request.
class RecordingHandler : public ISkillHandler {
public:
    std::vector<std::string> Log;
    // The flags are returned as they stand and can be switched in mid-test. Veto questions are not
    // logged, so Log holds just stops and recoveries, in order.
    bool VetoEffect = false, VetoDefeat = false, VetoFroze = false;
    void OnStopMove(HealtherController&) override { Log.push_back("stop"); }
    void OnRecoveryMove(HealtherController&) override { Log.push_back("recover"); }
    bool OnPrevEffect(HealtherController&, bool) override { return VetoEffect; }
    bool OnPrevDefeat(HealtherController&) override { return VetoDefeat; }
    bool OnPrevFroze(HealtherController&) override { return VetoFroze; }
};

// Object and Controller are plain pointers to things the engine holds, so they are invalid after
// Engine::Reset; Record and Handler are shared and live on. C() needs a unit from MakeUnit, as
// Controller starts out null.
struct Unit {
    eng::GameObject* Object = nullptr;
    RecordingController* Controller = nullptr;
    HealtherPtr Record;
    std::shared_ptr<RecordingHandler> Handler;
    HealtherController& C() const { return *Controller; }
};

class UnitsTest : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        eng::Engine::Reset();
        SkillFactory::Init();
    }
    // Undoes SetUp in reverse: the units go before the save fixture they may rely on. The time
    // scale is global, so it is put back for the next test.
    void TearDown() override {
        eng::Engine::Reset();
        eng::Time::SetTimeScale(1);
        SaveTest::TearDown();
    }

    // A unit with "Effect" (and "Skin" when asked) children, a record of the given health and one handler.
    // skeletonPath: the skeleton data the "Skin" child plays (none when empty).
    Unit MakeUnit(int health = 100, const std::string& id = "u1", bool withSkin = true,
                  const std::string& skeletonPath = "") {
        Unit u;
        u.Object = eng::GameObject::Create(id);
        // The children are made before the controller is added, so they can already be found when
        // it binds them.
        eng::GameObject::Create(HealtherController::EffectChild, &u.Object->GetTransform());
        if (withSkin) {
            auto* skin = eng::GameObject::Create(HealtherController::SkinChild, &u.Object->GetTransform());
            if (!skeletonPath.empty()) skin->AddComponent<eng::SkeletonAnimation>()->Initialize(skeletonPath);
        }
        u.Record = std::make_shared<Healther>();
        u.Record->Id = id;
        // Starts at full health: MakeUnit(50) gives 50 out of 50.
        u.Record->HealthMax = u.Record->Health = health;
        u.Record->Transform = u.Object;
        u.Handler = std::make_shared<RecordingHandler>();
        // The record and the returned Unit share this handler, so setting u.Handler->VetoFroze
        // affects the live unit.
        u.Record->SkillHandlers.push_back(u.Handler);
        u.Controller = u.Object->AddComponent<RecordingController>();
        // Assigned after AddComponent, so code that runs during the add does not see this record
        // yet.
        u.Controller->healther = u.Record;
        return u;
    }
    static void Run(double seconds) { eng::Engine::RunSeconds(seconds); }

    TestBattle Battle;
};

}  // namespace units
