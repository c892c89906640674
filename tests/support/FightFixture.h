/*
 * Sets up a seeded battle scene for each test and records what the battle asks of its mode and its
 * screen. Both recorders write to the same Events log, so a test can check the order of calls
 * across the two. SetUp builds the scene but starts no battle: a test calls Start, places zombies
 * with Spawn and moves time on with Run. The recording mode generates no zombies of its own, which
 * leaves the field to the test.
 */
#pragma once
// The shipped tables and templates, the game scene, a battle-screen slot and a fight mode that log what
// the battle asks of them, and zombies made from a small test template.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Base/Util/TablesUtil.h"
#include "Gen/Tables.h"
#include "Main/Common/GameLayers.h"
#include "Main/Fight/BattleState.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/House/HouseController.h"
#include "Main/Fight/House/Map.h"
#include "Main/Fight/Skill/SkillFactory.h"
#include "Main/Fight/Utils/FightComponents.h"
#include "Main/Fight/Utils/GameScene.h"
#include "Main/Fight/Zombie/ZombieController.h"
#include "Main/Fight/ZombieSkill/ISkillHandler.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/res/Template.h"
#include "engine/time/Time.h"
#include "support/SaveFixture.h"

namespace fight {

using namespace Main::Fight;
using Log = std::vector<std::string>;

// A battle mode that logs every call the battle makes.
class RecordingMode : public IFightMode {
public:
    explicit RecordingMode(std::shared_ptr<Log> log) : L(std::move(log)) {}
    void OnInit(FightData* data) override {
        L->push_back(std::string("OnInit") + (data ? " with data" : ""));
        if (OnInitHook) OnInitHook();
    }
    void OnZombieDead(ZombieInst&) override { L->push_back("OnZombieDead"); }
    // The answer comes from Veto, so a test can set what the battle is told here.
    bool OnPreFinish(FinishTypeEnum type) override {
        L->push_back("OnPreFinish " + std::to_string(static_cast<int>(type)));
        return Veto;
    }
    // Hands on only whether data was given, so the coroutine never holds the pointer.
    eng::Routine OnGenZombie(FightData* data, int start) override { return Gen(this, data != nullptr, start); }
    void OnInitZombie(ZombieInst&) override { L->push_back("OnInitZombie"); }
    // Counted in Saves rather than logged, so saves add no entries to the event log.
    void OnSaveFightData(FightData&) override { ++Saves; }
    bool IsSaveFightData() override {
        L->push_back("IsSaveFightData");
        return SaveData;
    }
    bool IsStartDfy() override {
        L->push_back("IsStartDfy");
        return false;
    }

    std::shared_ptr<Log> L;
    bool Veto = false, SaveData = false;
    int Saves = 0;
    // Runs inside OnInit, after its log entry, so a test can look at or change the battle at that
    // moment.
    std::function<void()> OnInitHook;

private:
    static eng::Routine Gen(RecordingMode* self, bool withData, int start) {
        self->L->push_back("OnGenZombie " + std::to_string(start) + (withData ? " with data" : ""));
        co_return;
    }
};

// The battle screen's slot.
class RecordingScreen : public BattleState::FightScreenSlot {
public:
    explicit RecordingScreen(std::shared_ptr<Log> log) : L(std::move(log)) {}
    eng::GameObject* ShowPanel(const std::string& path, float delay) override {
        // to_string writes six decimals, and the first three characters keep one of them for
        // delays below 10: 0.5 becomes 0.500000 and is logged as 0.5.
        L->push_back("ShowPanel " + path + " " + std::to_string(delay).substr(0, 3));
        return nullptr;
    }
    void SlideIn(const std::string& child, eng::Vector2 offset, float delay, float duration) override {
        L->push_back("SlideIn " + child + " " + std::to_string(static_cast<int>(offset.X)) + "," +
                     std::to_string(static_cast<int>(offset.Y)) + " after " + std::to_string(delay).substr(0, 3) +
                     " for " + std::to_string(duration).substr(0, 3));
    }
    std::shared_ptr<Log> L;
};

// Counts hits and runs an action on the first one.
class HitCounter : public ISkillHandler {
public:
    int Hits = 0;
    std::function<void()> OnFirstHit;
    void OnModifyDamage(HealtherController&, DamageContext&) override {
        ++Hits;
        if (Hits == 1 && OnFirstHit) {
            // The action is moved out and the member cleared before the call, so the action may
            // itself replace OnFirstHit. If it causes another hit, Hits is already 2 and the
            // action does not run again.
            auto action = std::move(OnFirstHit);
            OnFirstHit = nullptr;
            action();
        }
    }
};

class FightTest : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        eng::Engine::Reset();
        GM::GameLayers::Register();
        RegisterFightComponents();
        SkillFactory::Init();
        // Drops templates cached by earlier tests, so each test loads its own.
        eng::Templates::ClearCache();
        eng::Time::SetTimeScale(1);
        // Fixes the seed before any battle starts, so that runs are repeatable. TearDown sets it
        // back to 0 to keep it from reaching later tests.
        FightManager::SetNextSeed(20261229);
        BattleState::SetFightScreen(&Screen);
        // If the scene cannot be built, this ends SetUp and GoogleTest skips the test body, though
        // TearDown still runs.
        ASSERT_TRUE(GameScene::Build());
        Mode = std::make_shared<RecordingMode>(Events);
    }
    void TearDown() override {
        eng::Engine::Reset();
        eng::Time::SetTimeScale(1);
        // Screen is a member of the fixture, so the battle state must drop its pointer before the
        // fixture is destroyed.
        BattleState::SetFightScreen(nullptr);
        FightManager::SetNextSeed(0);
        SaveTest::TearDown();
    }

    // Starts without fight data. The result is dereferenced at once, so this relies on SetUp
    // having succeeded.
    FightManager& Start(float animDuration = 0) {
        FightManager* m = FightManager::StartFight(Mode, nullptr, animDuration);
        return *m;
    }
    static void Run(double seconds) { eng::Engine::RunSeconds(seconds); }
    static const cfg::CfgZombie& Row(int id) { return Base::Util::TablesUtil::Tables().TbZombie().Get(id); }

    // A zombie template: controller, "Skin" with "Talk", "Effect", a circle collider on "Zombie".
    static std::shared_ptr<const eng::Template> ZombieTemplate() {
        // The JSON is parsed once and kept, while the template is parsed from it anew on each
        // call.
        static const nlohmann::json doc = nlohmann::json::parse(R"({
            "Name": "Zombie", "Layer": "Zombie",
            "Components": [{"Type": "ZombieController"}, {"Type": "CircleCollider2D", "IsTrigger": true, "Radius": 0.3}],
            "Children": [{"Name": "Skin", "Children": [{"Name": "Talk"}]}, {"Name": "Effect"}]
        })");
        return eng::Templates::Parse(doc, "Tests/Zombie");
    }
    // A zombie of kind id placed by the manager at pos.
    ZombieInstPtr Spawn(FightManager& m, int id, eng::Vector3 pos, bool bossEnter = false) {
        auto z = std::make_shared<ZombieInst>(Row(id), 1, Mode.get());
        auto tpl = ZombieTemplate();
        // The manager receives a raw pointer, and the local tpl keeps the template alive during
        // the call.
        m.CreateZombie(z, pos, tpl.get(), bossEnter);
        return z;
    }
    // This and House dereference what they find, so they need the scene that SetUp builds.
    static eng::GameObject* MapObject() { return eng::FindObjectOfType<Map>(true)->GetGameObject(); }
    static HouseController& House() { return *eng::FindObjectOfType<HouseController>(true); }

    // Must be declared before Screen, whose initialiser copies this pointer; members are
    // initialised in declaration order.
    std::shared_ptr<Log> Events = std::make_shared<Log>();
    RecordingScreen Screen{Events};
    std::shared_ptr<RecordingMode> Mode;
};

}  // namespace fight
